/*
 * Builds a condition, reads the matching rows of one table into models, closes the database and
 * only then hands the answer on. The two list queries also store their rows with setList, while
 * the visit-time update reads the same way but leaves that list alone. The shared read() uses the
 * database handle without testing it, so its callers check dbm() first.
 */
#include "storage/db/house/PLDeliveryinfoControl.h"

#include "foundation/session/PLSingleton.h"
#include "platform/os/Clock.h"
#include "platform/os/Format.h"
#include "storage/db/house/PLBaseInfoModel.h"

namespace {

constexpr const char* kTable = "hi_delivery_record";

// Values are bound as the decimal text a quoted literal would hold, so that they match exactly
// the rows the literal matches under each column's affinity.
PLSqlCondition liveRowsOfRoom(std::int64_t roomId) {
  // In SQL a NULL compared with 1 is not true, so a row whose is_deleted is NULL is left out as
  // well.
  return PLSqlCondition("\"inspection_room_id\" = ? AND \"is_deleted\" <> 1",
                        {os::format("%ld", roomId)});
}

}  // namespace

void PLDeliveryinfoControl::init() {
  PLRootModelControl::init();
  setupDB();
}

void PLDeliveryinfoControl::setupDB() {
  auto current = PLSingleton::shareInstance().currentInfoModel();
  openBatchDatabase(current ? current->path() : std::nullopt);
}

PLDeliveryinfoControl::Deliveries PLDeliveryinfoControl::read(const PLSqlCondition& condition) {
  Deliveries rows;
  dbm()->query("*", kTable, condition, [&](PLResultSet& result) {
    while (result.next())
      rows.push_back(PLDeliveryModel::fromDictionary(result.resultDictionary()));
    result.close();
  });
  return rows;
}

void PLDeliveryinfoControl::queryDeliveryInfoByStatus__c(const std::string& statusCode,
                                                         const ListResult& result) {
  if (!dbm()) return;
  const bool delivered = statusCode == "JT30" || statusCode == "JT40";
  PLSqlCondition condition;
  if (delivered && PLSingleton::shareInstance().isT0Company()) {
    condition.where("\"status_code\" = ?", {statusCode});
  } else if (delivered) {
    condition.where("\"status_code\" IN (?, ?)", {"JT30", "JT40"});
  } else {
    // A row with a NULL status_code matches neither IN nor NOT IN, so no branch returns it.
    condition.where("\"status_code\" NOT IN (?, ?)", {"JT30", "JT40"});
  }
  condition.where("\"is_deleted\" <> 1");
  // The rows are complete models by now, so the database can be closed before the completion runs.
  const Deliveries rows = read(condition);
  setList(upcast(rows));
  dbm()->close();
  if (result) result(rows);
}

void PLDeliveryinfoControl::queryDeliveryInfo(std::int64_t roomId, const ListResult& result) {
  if (!dbm()) return;
  const Deliveries rows = read(liveRowsOfRoom(roomId));
  setList(upcast(rows));
  dbm()->close();
  if (result) result(rows);
}

void PLDeliveryinfoControl::updateDeliveryVisitTime(std::int64_t roomId,
                                                    const std::function<void(bool)>& result) {
  if (!dbm()) return;
  const Deliveries rows = read(liveRowsOfRoom(roomId));
  bool written = false;
  // A time that is already set stays: a second call for the same room writes nothing and answers
  // false.
  if (!rows.empty() && rows.back()->visit_time == 0) {
    const auto& delivery = rows.back();
    // Multiplying before the cast keeps the fraction's first three digits: 12.3456 becomes 12345.
    delivery->visit_time = static_cast<std::uint64_t>(os::Clock::now() * 1000.0);
    delivery->setUpFlag(2);
    // Only the row that was read: the room may also hold deleted delivery rows, which must keep
    // their own values.
    written = dbm()->updateTable(kTable, delivery->toDictionary(),
                                 {{"id", delivery->ID}, {"inspection_room_id", roomId}});
  }
  dbm()->close();
  if (result) result(written);
}
