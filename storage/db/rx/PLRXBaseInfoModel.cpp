#include "storage/db/rx/PLRXBaseInfoModel.h"

#include "storage/db/PLBatchDatabasePath.h"

std::optional<std::string> PLRXBaseInfoModel::path() const {
  return PLBatchDatabasePath(dbUrl);
}
