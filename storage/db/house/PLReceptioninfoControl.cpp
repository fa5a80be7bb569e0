/*
 * Runs filtered reads of the reception records and hands over the rows. Both queries only build a
 * condition; `run` does the reading, replaces the control's list and then calls the result.
 */
#include "storage/db/house/PLReceptioninfoControl.h"

#include "foundation/session/PLSingleton.h"
#include "platform/os/Format.h"
#include "storage/db/house/PLBaseInfoModel.h"

void PLReceptioninfoControl::init() {
  PLRootModelControl::init();
  setupDB();
}

void PLReceptioninfoControl::setupDB() {
  auto current = PLSingleton::shareInstance().currentInfoModel();
  openBatchDatabase(current ? current->path() : std::nullopt);
}

// Numbers are bound as decimal text, matching the rows a quoted literal would.
void PLReceptioninfoControl::queryReceptionInfoByStatus(std::int64_t status,
                                                        const ListResult& result) {
  // In SQL a NULL `is_deleted` makes `<> 1` not true, so such a row is left out as well.
  run(PLSqlCondition("\"status\" = ? AND \"is_deleted\" <> 1", {os::format("%ld", status)}),
      result);
}

void PLReceptioninfoControl::queryReceptionInfo(std::int64_t roomId, const ListResult& result) {
  run(PLSqlCondition("\"inspection_room_id\" = ? AND \"is_deleted\" <> 1",
                     {os::format("%ld", roomId)}),
      result);
}

void PLReceptioninfoControl::run(const PLSqlCondition& condition, const ListResult& result) {
  if (!dbm()) return;
  // Stays empty when no row matches; the list is then replaced by an empty one and the result
  // still called.
  Receptions rows;
  dbm()->query("*", "hi_reception_record", condition, [&](PLResultSet& set) {
    while (set.next()) rows.push_back(PLReceptioninfoModel::fromDictionary(set.resultDictionary()));
    set.close();
  });
  setList(upcast(rows));
  dbm()->close();
  // Called last, after the close, with rows already in memory; without a callback the list is
  // still updated.
  if (result) result(rows);
}
