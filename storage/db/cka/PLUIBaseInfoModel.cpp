/*
 * Derives the local database path from `db_file` on each call and finds a batch in a list by its
 * text key, passing over null rows.
 */
#include "storage/db/cka/PLUIBaseInfoModel.h"

#include "storage/db/PLBatchDatabasePath.h"

std::optional<std::string> PLUIBaseInfoModel::path() const {
  return PLBatchDatabasePath(db_file);
}

namespace PLArray {

std::shared_ptr<PLUIBaseInfoModel> filterByBatchID(
    const std::vector<std::shared_ptr<PLUIBaseInfoModel>>& rows, const std::string& batchID) {
  for (const auto& row : rows) {
    if (row && row->batchID == batchID) return row;
  }
  return nullptr;
}

}  // namespace PLArray
