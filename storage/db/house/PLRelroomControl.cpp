#include "storage/db/house/PLRelroomControl.h"

#include "foundation/session/PLSingleton.h"
#include "platform/os/Format.h"
#include "storage/db/house/PLBaseInfoModel.h"

namespace {

struct ProblemCounts {
  int open = 0;       // ZT10, ZT20
  int rectified = 0;  // ZT30
  int passed = 0;     // ZT40
  int voided = 0;     // ZT50
  int closed = 0;     // ZT60
  int all = 0;        // every row with a state
};

}  // namespace

void PLRelroomControl::init() {
  PLRootModelControl::init();
  setupDB();
}

void PLRelroomControl::setupDB() {
  auto current = PLSingleton::shareInstance().currentInfoModel();
  openBatchDatabase(current ? current->path() : std::nullopt);
}

std::shared_ptr<PLRelroomControl> PLRelroomControl::controlOnDatabase(
    std::shared_ptr<PLDBManager> db) {
  auto control = std::make_shared<PLRelroomControl>();
  control->PLRootModelControl::init();
  control->setDbm(std::move(db));
  return control;
}

std::optional<std::string> PLRelroomControl::queryType(std::int64_t kind,
                                                       const PLRealRoomModel& room) {
  ProblemCounts counts;
  if (dbm()) {
    // The room id bound as decimal text, matching the rows a quoted literal would.
    dbm()->query("\"status\"", "hi_order",
                 PLSqlCondition("\"inspection_room_id\" = ?", {os::format("%ld", room.ID)}),
                 [&](PLResultSet& set) {
                   while (set.next()) {
                     const auto status = os::stringValue(set.resultDictionary()["status"]);
                     if (!status) continue;
                     ++counts.all;
                     if (*status == "ZT10" || *status == "ZT20") ++counts.open;
                     if (*status == "ZT30") ++counts.rectified;
                     if (*status == "ZT40") ++counts.passed;
                     if (*status == "ZT50") ++counts.voided;
                     if (*status == "ZT60") ++counts.closed;
                   }
                   set.close();
                 });
    // Closing would roll back the writer's transaction.
    if (!dbm()->inTransaction()) dbm()->close();
  }
  const bool received = hadRecepted || room.hadRecepted;
  const bool delivered = hadDelivered || room.hadDelivered;
  // No problems count as all void.
  const bool allVoid = counts.all == counts.voided;
  switch (kind) {
    case 1:
      if (allVoid) return received ? "YZ80" : "YZ50";
      if (counts.open > 0) return "YZ20";
      if (counts.rectified > 0) return "YZ70";
      return received ? "YZ80" : "YZ70";
    case 2:
      if (allVoid) return "YZ10";
      if (counts.open > 0) return "YZ20";
      if (counts.rectified > 0) return "YZ30";
      return "YZ40";
    case 3:
      if (allVoid) return delivered ? "YZ80" : "YZ60";
      if (counts.open > 0) return "YZ20";
      if (counts.rectified > 0) return "YZ70";
      return delivered ? "YZ80" : "YZ70";
    default:
      return room.status_code;
  }
}
