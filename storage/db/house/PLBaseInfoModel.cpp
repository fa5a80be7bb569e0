#include "storage/db/house/PLBaseInfoModel.h"

#include "storage/db/PLBatchDatabasePath.h"

std::optional<std::string> PLBaseInfoModel::path() const {
  return PLBatchDatabasePath(dbUrl);
}
