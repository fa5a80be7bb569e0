/*
 * Derives the local database path from `dbUrl` on each call, without caching, and formats a
 * one-line debug text.
 */
#include "storage/db/house/PLBaseInfoModel.h"

#include "platform/os/Format.h"
#include "storage/db/PLBatchDatabasePath.h"

std::optional<std::string> PLBaseInfoModel::path() const {
  return PLBatchDatabasePath(dbUrl);
}

std::string PLBaseInfoModel::description() const {
  return os::format("类型%ld：批次名称%ld%@，更新时间%lu", operateType, batchId, batchName,
                    last_modified_time);
}
