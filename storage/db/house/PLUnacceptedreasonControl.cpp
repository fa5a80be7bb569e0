#include "storage/db/house/PLUnacceptedreasonControl.h"

#include "foundation/session/PLSingleton.h"
#include "platform/os/Format.h"
#include "storage/db/house/PLBaseInfoModel.h"

void PLUnacceptedreasonControl::init() {
  PLRootModelControl::init();
  setupDB();
}

void PLUnacceptedreasonControl::setupDB() {
  auto current = PLSingleton::shareInstance().currentInfoModel();
  openBatchDatabase(current ? current->path() : std::nullopt);
}

void PLUnacceptedreasonControl::queryUnacceptedreasonWithRoomId(
    std::int64_t roomId, const std::function<void(const Reasons&)>& result) {
  if (!dbm()) return;
  Reasons rows;
  // The room id bound as decimal text, matching the rows a quoted literal would.
  dbm()->query("*", "hi_unaccepted_record",
               PLSqlCondition("\"inspection_room_id\" = ?", {os::format("%ld", roomId)}),
               [&](PLResultSet& set) {
                 while (set.next())
                   rows.push_back(PLUnacceptedReasonModel::fromDictionary(set.resultDictionary()));
                 set.close();
               });
  setList(upcast(rows));
  dbm()->close();
  if (result) result(rows);
}
