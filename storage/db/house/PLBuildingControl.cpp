/*
 * Loads the rooms of the current inspection batch, groups them into floor rows for the screens,
 * and records problems, receptions, deliveries and refusal reasons. Reads work mostly on the room
 * list loaded at initialisation, and the grid and its counts are rebuilt from it. A write changes
 * the caller's object, stores image files, then runs its row changes in one transaction through
 * commitWrites. When a step fails, the rows are rolled back, new files are removed and the objects
 * get their earlier values back. After a commit the upload callback is told that there is
 * something to send.
 */
#include "storage/db/house/PLBuildingControl.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <unordered_map>

#include "foundation/net/PLCurrentTimeInterval.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLLocalObjectFiles.h"
#include "foundation/text/IcuText.h"
#include "foundation/text/PLString.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Format.h"
#include "storage/db/PLBatchListArray.h"
#include "storage/db/PLPhotosControl.h"
#include "storage/db/house/PLRelroomControl.h"
#include "storage/merge/PLMergeWriter.h"

namespace {

constexpr const char* kRoomTable = "hi_inspection_room";
constexpr const char* kProblemTable = "hi_order";
constexpr const char* kPhotoTable = "hi_order_img";
constexpr const char* kReceptionTable = "hi_reception_record";
constexpr const char* kDeliveryTable = "hi_delivery_record";
constexpr const char* kUnacceptedTable = "hi_unaccepted_record";
// Values of `img_type` in photo rows. An edit replaces photos of one type only, so a problem's
// photos of the other type stay as they are.
constexpr std::int64_t kProblemPhoto = 10;
constexpr std::int64_t kRecheckPhoto = 30;

std::uint64_t nowMilliseconds() {
  // The cast cuts any fraction of a millisecond: 12.3456 seconds gives 12345.
  return static_cast<std::uint64_t>(PLCurrentTimeInterval() * 1000);
}

std::string newUnid() {
  return PLString::generateUuidStringNeedRemovePartition(true);
}

std::optional<std::string> userAccountId() {
  auto user = PLSingleton::shareInstance().user();
  return user ? user->accountId : std::nullopt;
}

// Problem rows store the account id as a number.
std::int64_t userAccountNumber() {
  return os::integerValue(os::Value(userAccountId().value_or("")));
}

os::Value textValue(const std::optional<std::string>& text) {
  // An unset text becomes an empty value, not "", so the two stay distinct in the dictionary.
  return text ? os::Value(*text) : os::Value();
}

// A row's dictionary for an insert or an update by another key: the server's id is never sent.
os::Value withoutID(const PLDBBaseModel& row) {
  os::Value dictionary = row.toDictionary();
  dictionary.erase("id");
  return dictionary;
}

// Repaired on the spot: passed at once, the finishing times kept when already set.
void finishOnTheSpot(PLProblemlogModel& problem, std::uint64_t now) {
  problem.status = "ZT40";
  // Zero stands for "not set". A problem finished at 5000 and edited later keeps 5000; one with 0
  // gets `now`.
  if (problem.finished_time == 0) problem.finished_time = now;
  if (problem.fixed_finished_time == 0) problem.fixed_finished_time = now;
  // Unlike the finishing times, the recheck time and both engineers are overwritten on each call,
  // so they belong to the latest save.
  problem.recheck_time = nowMilliseconds();
  problem.fixed_engineer_id = userAccountNumber();
  problem.recheck_engineer_id = problem.fixed_engineer_id;
}

// The object's state before a write, put back when the write answers NO.
template <typename Model>
bool restoredUnless(bool stored, Model& model, const Model& before) {
  // Assigning into the same object lets everyone who holds it see the old values again. The result
  // is passed through so that callers can end with this call.
  if (!stored) model = before;
  return stored;
}

bool isNoUnit(const std::string& unit) {
  // A room may carry no unit or the placeholder text itself; both count as "no unit".
  return unit.empty() || unit == PLBuildingControl::kNoUnit;
}

// The key must be the same placeholder that floorsOf appends, or rooms without a floor would find
// no row. It is static because a reference is returned, and a temporary string would be gone by
// then.
const std::string& floorKey(const PLRealRoomModel& room) {
  static const std::string noFloor = PLBuildingControl::kNoFloor;
  return room.floor_no.empty() ? noFloor : room.floor_no;
}

// The leading decimal number of a text after blanks, with its sign; 0 without one.
long long leadingInteger(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  // The sign is consumed only directly before the digits: " -2" gives -2, "12A" gives 12, and "B1"
  // gives 0 because the first character is no digit.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    const int digit = text[i] - '0';
    // Tested before multiplying, since signed overflow is undefined. A number too long for the
    // type is pinned to the largest or smallest value and so still sorts at the proper end.
    if (value > (LLONG_MAX - digit) / 10) return negative ? LLONG_MIN : LLONG_MAX;
    value = value * 10 + digit;
  }
  return negative ? -value : value;
}

}  // namespace

void PLBuildingControl::init() {
  PLRootModelControl::init();
  // The database has to be open before the rooms are read from it.
  setupDB();
  queryInit();
}

void PLBuildingControl::setupDB() {
  // The batch is captured here and serves the later reads for its id and record type. It comes
  // first because the database path is taken from it.
  batch_ = PLSingleton::shareInstance().currentInfoModel();
  openBatchDatabase(batch_ ? batch_->path() : std::nullopt);
  receptionControl_ = PLReceptioninfoControl::modelControl();
  deliverControl_ = PLDeliveryinfoControl::modelControl();
}

void PLBuildingControl::queryInit() {
  // Rooms already loaded are handed on again without touching the database, so the same room
  // objects stay in use.
  if (!allList_.empty()) {
    setList(upcast(allList_));
    return;
  }
  Rooms rooms;
  if (dbm()) {
    dbm()->query("*", kRoomTable, PLSqlCondition("\"is_deleted\" <> 1"),
                 " ORDER BY floor_no DESC, room_num", [&](PLResultSet& rows) {
                   while (rows.next()) {
                     if (auto room = PLRealRoomModel::fromDictionary(rows.resultDictionary()))
                       rooms.push_back(std::move(room));
                   }
                   rows.close();
                 });
    dbm()->close();
  }
  // The base list is filled before the move, which leaves `rooms` without its content.
  setList(upcast(rooms));
  allList_ = std::move(rooms);
}

// ---- rooms ----

void PLBuildingControl::query(const std::function<void(const Rooms&)>& block) const {
  // Answers at once from the loaded list, without a database read.
  if (block) block(allList_);
}

void PLBuildingControl::queryUnit(const std::optional<std::string>& unit,
                                  const std::function<void(const Rooms&)>& result) const {
  if (result) result(filterWithUnit(unit, allList_));
}

PLBuildingControl::Rooms PLBuildingControl::filterWithUnit(const std::optional<std::string>& unit,
                                                           const Rooms& /*list*/) const {
  // No unit means all rooms. Otherwise this is a containing match, not equality as in inUnit: "1"
  // also takes rooms of unit "11", and an empty text takes every room. The list argument is
  // ignored in favour of the loaded rooms.
  if (!unit) return allList_;
  Rooms rooms;
  for (const auto& room : allList_) {
    if (room->unit_no.find(*unit) != std::string::npos) rooms.push_back(room);
  }
  return rooms;
}

std::vector<std::string> PLBuildingControl::queryUnits() {
  // The units are collected once and then served from the cache, so the result reflects the rooms
  // loaded at the first call.
  if (unitList_) return *unitList_;
  std::vector<std::string> units;
  bool withoutUnit = false;
  for (const auto& room : allList_) {
    if (room->unit_no.empty()) {
      withoutUnit = true;
    } else if (std::find(units.begin(), units.end(), room->unit_no) == units.end()) {
      units.push_back(room->unit_no);
    }
  }
  // Added once however many rooms lack a unit, and before the sort, so its place follows from its
  // text and is not fixed at the end.
  if (withoutUnit) units.push_back(kNoUnitEntry);
  std::stable_sort(units.begin(), units.end(), [](const std::string& a, const std::string& b) {
    // Case is folded for the order only. "a" and "A" remain two units, in the order they were met,
    // because the sort is stable.
    return icu_text::toIcu(a).caseCompare(icu_text::toIcu(b), U_FOLD_CASE_DEFAULT) < 0;
  });
  unitList_ = units;
  return units;
}

bool PLBuildingControl::inUnit(const PLRealRoomModel& room,
                               const std::optional<std::string>& unit) {
  // An absent or empty unit accepts all rooms; the placeholder accepts only rooms without a unit;
  // anything else must be equal, so "1" does not take "11".
  if (!unit || unit->empty()) return true;
  if (*unit == kNoUnit) return isNoUnit(room.unit_no);
  return room.unit_no == *unit;
}

std::vector<std::string>& PLBuildingControl::bubbleSequenceWithArray(
    std::vector<std::string>& floors) {
  // Compares by number, not by text: "10", "2", "-1" become "-1", "2", "10". Floors with equal
  // numbers keep their given order, and names without a leading number count as 0.
  std::stable_sort(floors.begin(), floors.end(), [](const std::string& a, const std::string& b) {
    return leadingInteger(a) < leadingInteger(b);
  });
  return floors;
}

std::vector<std::string> PLBuildingControl::floorsOf(const Rooms& rooms) {
  std::vector<std::string> floors;
  std::unordered_map<std::string, bool> seen;
  bool withoutFloor = false;
  for (const auto& room : rooms) {
    if (room->floor_no.empty()) {
      withoutFloor = true;
    } else if (seen.emplace(room->floor_no, true).second) {
      // Added only at the first sight of a floor, so each name appears once.
      floors.push_back(room->floor_no);
    }
  }
  bubbleSequenceWithArray(floors);
  // Appended after the sort to keep rooms without a floor last; sorted with the others, the
  // placeholder would be placed by its leading number. Floors "3", "" and "1" give "1", "3" and
  // the placeholder.
  if (withoutFloor) floors.push_back(kNoFloor);
  return floors;
}

PLBuildingControl::Grid PLBuildingControl::rowsByFloor(const Rooms& rooms,
                                                       const std::vector<std::string>& floors) {
  // One pass into buckets instead of a scan per floor: buildings hold thousands of rooms.
  std::unordered_map<std::string, Rooms> byFloor;
  // Each room lands in exactly one bucket, but only the buckets named in `floors` reach the grid.
  // A room on a floor missing from that list is therefore not shown.
  for (const auto& room : rooms) byFloor[floorKey(*room)].push_back(room);
  Grid grid;
  for (const auto& floor : floors) {
    auto found = byFloor.find(floor);
    // A floor without rooms gives no row, so a row's index in the grid is not its index in
    // `floors`.
    if (found == byFloor.end() || found->second.empty()) continue;
    Rooms row = std::move(found->second);
    // A floor named twice by the floor order still gives its rooms once.
    byFloor.erase(found);
    // Orders the rooms within the floor by the shared name comparison. A missing room number is
    // compared as an empty text.
    std::stable_sort(row.begin(), row.end(), [](const Room& a, const Room& b) {
      return PLArray::compareBuildingNames(a->room_num.value_or(""), b->room_num.value_or("")) < 0;
    });
    grid.push_back(std::move(row));
  }
  return grid;
}

PLBuildingControl::Grid PLBuildingControl::sortArrayByFloorWithUnit(
    const std::optional<std::string>& unit, const Rooms& rooms, bool useAllList) {
  // The counts describe the grid being built, so they restart here; otherwise a second call would
  // add to the first.
  resetCount();
  Rooms ofUnit;
  for (const auto& room : useAllList ? allList_ : rooms) {
    if (room && inUnit(*room, unit)) ofUnit.push_back(room);
  }
  // Stays empty when there is no database or no usable floor order, and that selects the numeric
  // order of floorsOf below.
  std::vector<std::string> floorOrder;
  queryRealRoomBySortFloor(batch_ ? os::format("%ld", batch_->batchId) : "0",
                           [&](const std::vector<std::string>& floors) { floorOrder = floors; });
  for (const auto& room : ofUnit) staticsticStatus(room->status_code);
  Grid grid = rowsByFloor(ofUnit, floorOrder.empty() ? floorsOf(ofUnit) : floorOrder);
  // Kept as the source for filterFloorArrayWithStatus, which narrows this grid without sorting
  // again.
  sortedArrayList_ = grid;
  return grid;
}

void PLBuildingControl::queryRealRoomBySortFloor(
    const std::string& batchId,
    const std::function<void(const std::vector<std::string>&)>& result) {
  if (!dbm()) return;
  bool answered = false;
  std::vector<std::string> floors;
  // One row per floor_sort value, in ascending order; a floor without a positive sort means the
  // batch has no usable floor order at all. Only the two columns read go into the grouping.
  dbm()->query("floor_no, floor_sort", kRoomTable,
               PLSqlCondition("\"batch_id\" = ? AND \"is_deleted\" <> 1", {batchId}),
               " GROUP BY floor_sort ORDER BY floor_sort", [&](PLResultSet& rows) {
                 answered = true;
                 while (rows.next()) {
                   const auto room = PLRealRoomModel::fromDictionary(rows.resultDictionary());
                   if (!room) continue;
                   // Ascending order brings zero and negative values first, so the loop usually
                   // stops at its first row. Clearing the list tells the caller that there is no
                   // floor order, where a partial one would drop rooms from the grid.
                   if (room->floor_sort <= 0) {
                     floors.clear();
                     break;
                   }
                   floors.push_back(room->floor_no);
                 }
                 rows.close();
               });
  // The callback runs only if the query delivered a result set. An empty list then means "no
  // usable order", while a failed query makes no call at all.
  if (answered && result) result(floors);
}

std::optional<PLBuildingControl::Grid> PLBuildingControl::filterFloorArrayWithStatus(
    const std::string& statusCode) const {
  // Before the first grid has been built there is nothing to filter; that is answered by no value,
  // distinct from an empty grid, which means that no room matched.
  if (!sortedArrayList_) return std::nullopt;
  Grid grid;
  for (const auto& row : *sortedArrayList_) {
    Rooms kept;
    for (const auto& room : row) {
      // The code is compared literally, so the "0" of the first state tab has no special meaning
      // here. A room without a code never matches.
      if (room->status_code && *room->status_code == statusCode) kept.push_back(room);
    }
    if (!kept.empty()) grid.push_back(std::move(kept));
  }
  return grid;
}

// ---- counts and state tabs ----

void PLBuildingControl::resetCount() {
  totCount_ = checkCount_ = changeCount_ = doneCount_ = passCount_ = 0;
  onlineCheckRoomCounts_.fill(0);
}

// Sorts a state code into one of four groups and adds it to the total. Codes outside the groups
// are not counted anywhere, so the total is always the sum of the four. YZ10, YZ20, YZ20 and an
// unknown code add 3 to the total, 1 to check and 2 to change.
void PLBuildingControl::staticsticStatus(const std::optional<std::string>& statusCode) {
  if (!statusCode) return;
  const std::string& code = *statusCode;
  if (code == "YZ10" || code == "YZ50" || code == "YZ60") {
    ++checkCount_;
  } else if (code == "YZ20") {
    ++changeCount_;
  } else if (code == "YZ30" || code == "YZ70") {
    ++doneCount_;
  } else if (code == "YZ40" || code == "YZ80") {
    ++passCount_;
  } else {
    return;
  }
  ++totCount_;
}

std::vector<std::uint64_t> PLBuildingControl::roomNumArray() const {
  // The order matches the tabs of roomStatusArrayWithType and roomStatusTextArrayWithType: total
  // first, then check, change, done and pass. A change in one of them has to be made in all three.
  return {totCount_, checkCount_, changeCount_, doneCount_, passCount_};
}

std::vector<std::string> PLBuildingControl::roomStatusArrayWithType(std::int64_t recordType) {
  // Each code lies in the counting group of its position: the second entry counts as check, the
  // third as change, the fourth as done and the fifth as pass. An unknown record type gives no
  // tabs.
  switch (recordType) {
    case 1:
      return {"0", "YZ50", "YZ20", "YZ70", "YZ80"};
    case 2:
      return {"0", "YZ10", "YZ20", "YZ30", "YZ40"};
    case 3:
      return {"0", "YZ60", "YZ20", "YZ70", "YZ80"};
    default:
      return {};
  }
}

std::vector<std::string> PLBuildingControl::roomStatusTextArrayWithType(std::int64_t recordType) {
  // Labels are paired with the codes of roomStatusArrayWithType by index, so both lists need the
  // same length and order for each record type.
  switch (recordType) {
    case 1:
      return {"全部", "待接待", "待整改", "待确认", "已关闭"};
    case 2:
      return {"全部", "待检查", "待整改", "已整改", "已通过"};
    case 3:
      return {"全部", "待验房", "待整改", "待确认", "已关闭"};
    default:
      return {};
  }
}

// ---- online check ----

void PLBuildingControl::refreshOnlineCheckDataWithUnit(const std::optional<std::string>& unit) {
  // The state serves as array index and as map key. A room whose approval state lies outside 0 to
  // 3 enters none of the four lists.
  for (std::int64_t state = 0; state < 4; ++state) {
    const Rooms rooms = onlineCheckRoomListWithUnit(unit, state);
    onlineCheckRoomCounts_[static_cast<std::size_t>(state)] = rooms.size();
    onlineCheckDataSource_[state] = dataSourceWithRoomList(rooms);
  }
}

PLBuildingControl::Rooms PLBuildingControl::onlineCheckRoomListWithUnit(
    const std::optional<std::string>& unit, std::int64_t approveStatus) const {
  // Works on all loaded rooms, not on the last grid. Only an absent unit means "all units" here;
  // an empty text is compared like any other, unlike in inUnit.
  Rooms rooms;
  for (const auto& room : allList_) {
    if (room->online_inspection_materials_status != approveStatus) continue;
    // Exactly the unit, as the grid takes it: unit "1" must not collect the rooms of "11".
    if (unit && !(*unit == kNoUnit ? isNoUnit(room->unit_no) : room->unit_no == *unit)) continue;
    rooms.push_back(room);
  }
  return rooms;
}

PLBuildingControl::Grid PLBuildingControl::dataSourceWithRoomList(const Rooms& rooms) {
  for (const auto& room : rooms) staticsticStatus(room->status_code);
  // The floors are taken from the given rooms themselves, so none of them is lost for want of a
  // floor row.
  return rowsByFloor(rooms, floorsOf(rooms));
}

std::vector<std::uint64_t> PLBuildingControl::onlineCheckRoomNumArray() const {
  return {onlineCheckRoomCounts_.begin(), onlineCheckRoomCounts_.end()};
}

PLBuildingControl::Grid PLBuildingControl::dataSourceWithApproveStatus(
    std::int64_t approveStatus) const {
  auto found = onlineCheckDataSource_.find(approveStatus);
  // A state that was not refreshed yet, or is unknown, gives an empty grid.
  return found == onlineCheckDataSource_.end() ? Grid() : found->second;
}

// ---- other reads ----

void PLBuildingControl::queryHouseImageUrlWithRoom(
    const PLRealRoomModel& room, const std::function<void(const std::string&)>& result) {
  // Remembers whether a row answered, so that the callback is called with "" when there is no
  // database or no matching layout. A caller waiting for the image therefore gets an answer in
  // each case.
  bool found = false;
  if (dbm()) {
    dbm()->query("*", "base_project_layout",
                 PLSqlCondition("\"id\" = ? AND \"is_deleted\" <> 1",
                                {os::format("%ld", room.house_layout_id)}),
                 [&](PLResultSet& rows) {
                   while (rows.next()) {
                     const auto layout =
                         os::stringValue(os::member(rows.resultDictionary(), "img_url"));
                     found = true;
                     if (result) result(layout.value_or(""));
                   }
                   rows.close();
                 });
    dbm()->close();
  }
  if (!found && result) result("");
}

bool PLBuildingControl::queryExistColumnKeyInTable(const std::string& table,
                                                   const std::string& columnKey) {
  return dbm() && dbm()->queryExistColumnKeyInTable(table, columnKey);
}

void PLBuildingControl::checkRealRoomStatus(PLRealRoomModel& room) {
  // Only the record that belongs to the batch's kind is looked up: a reception for type 1, a
  // delivery for type 3. Without a record the room's flag keeps its current value.
  const std::int64_t recordType = batch_ ? batch_->recordType : 0;
  if (recordType == 1 && receptionControl_) {
    receptionControl_->queryReceptionInfo(room.ID, [&](const auto& records) {
      if (!records.empty() && records.front()) room.hadRecepted = records.front()->status == 2;
    });
  } else if (recordType == 3 && deliverControl_) {
    deliverControl_->queryDeliveryInfo(room.ID, [&](const auto& records) {
      if (!records.empty() && records.front())
        room.hadDelivered = records.front()->status_code.value_or("") == "JT30";
    });
  }
}

std::vector<std::shared_ptr<PLHousePhotosModel>> PLBuildingControl::queryImageModelsWithProblemUnid(
    const std::string& problemUnid, std::int64_t imageType) {
  std::vector<std::shared_ptr<PLHousePhotosModel>> photos;
  if (!dbm()) return photos;
  PLSqlCondition condition;
  // Limited to upload flag 2, the value the writes below give to their rows.
  // queryImagePathsWithProblemUnid has no such limit and lists photos with other flags too.
  condition.equal("order_unid", problemUnid)
      .notEqual("is_deleted", 1)
      .equal("img_type", imageType)
      .equal("upflag", 2);
  dbm()->query("*", "hi_order_img", condition, [&](PLResultSet& rows) {
    while (rows.next())
      photos.push_back(PLHousePhotosModel::fromDictionary(rows.resultDictionary()));
  });
  return photos;
}

std::vector<std::string> PLBuildingControl::queryImagePathsWithProblemUnid(
    const std::string& problemUnid, std::int64_t imageType) {
  std::vector<std::string> paths;
  if (!dbm()) return paths;
  PLSqlCondition condition;
  condition.equal("order_unid", problemUnid).notEqual("is_deleted", 1).equal("img_type", imageType);
  // Sorting by `rowid` gives a repeatable order. A row without a path still adds an empty text, so
  // the result has one entry per photo row.
  dbm()->query("\"img_url\"", kPhotoTable, condition, " ORDER BY rowid", [&](PLResultSet& rows) {
    while (rows.next())
      paths.push_back(os::stringValue(os::member(rows.resultDictionary(), "img_url")).value_or(""));
    rows.close();
  });
  return paths;
}

// ---- writes ----

std::int64_t PLBuildingControl::currentRecordType() {
  // Asks the session on each call, where the reads above use the batch captured in setupDB.
  // Without a batch the type is 0.
  auto batch = PLSingleton::shareInstance().currentInfoModel();
  return batch ? batch->recordType : 0;
}

bool PLBuildingControl::commitWrites(PLRealRoomModel* room,
                                     const std::optional<RoomRefresh>& refresh,
                                     const std::vector<std::string>& files,
                                     const std::function<bool()>& writes) {
  // Taken before `writes` runs, since the callbacks change the room themselves. A null room means
  // that no room is affected, and then nothing is refreshed or restored.
  const std::optional<PLRealRoomModel> roomBefore =
      room ? std::optional<PLRealRoomModel>(*room) : std::nullopt;
  auto db = dbm();
  // An open transaction on this connection is refused: its later rollback would undo these rows
  // after success had been reported.
  bool begun = db && db->open() && !db->inTransaction();
  if (begun) {
    // A background refresh of the same file may hold the write lock for a while.
    const double savedTimeout = db->busyTimeout();
    db->setBusyTimeout(PLMergeWriter::kBusyTimeout);
    // An immediate transaction takes the write lock at the start. The waiting happens here, which
    // is why the longer timeout is needed for this call only and is put back right after it.
    begun = db->beginImmediateTransaction();
    db->setBusyTimeout(savedTimeout);
  }
  bool stored = begun && writes();
  // Runs after the row changes and before the commit, so the room state is worked out from the new
  // rows and stored together with them or not at all.
  if (stored && room && refresh) stored = refreshRoom(*room, *refresh);
  if (stored) stored = db->commit();
  if (!stored) {
    // A failed commit can leave the transaction open or already closed, so the connection is
    // asked. If it never began, only the files and the room need undoing.
    if (begun && db->inTransaction()) db->rollback();
    for (const auto& file : files) os::fs::removeItem(file);
    if (room) *room = *roomBefore;
    return false;
  }
  // Called after the commit, so an upload started by it can read the new rows. The local copy
  // keeps the function alive even if the callback replaces the member.
  if (auto block = shouldUpdateToServer_) block(true);
  return true;
}

bool PLBuildingControl::refreshRoom(PLRealRoomModel& room, const RoomRefresh& refresh) {
  // Through this connection: the rule must count the problems this transaction wrote.
  auto rule = PLRelroomControl::controlOnDatabase(dbm());
  // The rule object is new, so the flags that a write wants to be considered have to be passed to
  // it before the query.
  rule->hadChecked = refresh.hadChecked;
  rule->hadRecepted = refresh.hadRecepted;
  rule->hadDelivered = refresh.hadDelivered;
  room.status_code = rule->queryType(refresh.type, room);
  room.setUpFlag(2);
  // Writes only the state and the upload flag, leaving the room's other columns as stored. If the
  // room has no row, this fails and takes the whole transaction with it.
  return updateRow(kRoomTable, {{"status_code", textValue(room.status_code)}, {"upflag", 2}},
                   {{"id", room.ID}});
}

bool PLBuildingControl::updateRow(const std::string& table, const os::Value& values,
                                  const os::Value& condition) {
  // An update that matches no row succeeds in SQL but stores nothing, so it is treated as a
  // failure here. SQLite counts matched rows even when their values stay the same. The database
  // must be open, which commitWrites has ensured for its callbacks.
  return dbm()->updateTable(table, values, condition) && dbm()->changes() > 0;
}

bool PLBuildingControl::updateProblemRow(const PLProblemlogModel& problem) {
  // Without its id: a stale object must not take back the id an upload gave the row.
  return problem.unid && updateRow(kProblemTable, withoutID(problem), {{"unid", *problem.unid}});
}

bool PLBuildingControl::writeProblem(PLProblemlogModel& problem, PLRealRoomModel& room,
                                     const RoomRefresh& refresh,
                                     const std::vector<std::string>& files) {
  // The problem row goes first, because the room state is derived from the stored problems.
  return commitWrites(&room, refresh, files, [&] { return updateProblemRow(problem); });
}

bool PLBuildingControl::savePhotoFiles(const std::string& problemUnid, const Images& images,
                                       std::int64_t imageType,
                                       std::vector<std::shared_ptr<PLHousePhotosModel>>& rows,
                                       std::vector<std::string>& files) {
  Images present;
  std::vector<std::string> names;
  for (const auto& image : images) {
    // Missing images are skipped in all lists alike; `present`, `names`, `files` and `rows` stay
    // parallel.
    if (!image) continue;
    auto photo = PLHousePhotosModel::model();
    photo->unid = newUnid();
    photo->order_unid = problemUnid;
    photo->img_type = imageType;
    // File and row share one new id: for "ab12" the file is named "ab12.png" and the key is the
    // problem folder followed by that name. New photos therefore do not overwrite earlier ones.
    photo->img_url = os::format("%@/%@.png", PLPhotosControl::kProblemFolder, *photo->unid);
    photo->photo_url = photo->img_url;
    photo->setUpFlag(2);
    names.push_back(*photo->unid + ".png");
    files.push_back(os::fs::join(PLCurrentUserFilesPath(), *photo->img_url));
    present.push_back(image);
    rows.push_back(std::move(photo));
  }
  // Without images there is nothing to store, and that counts as success.
  if (present.empty() || PLPhotosControl::modelControl()->savePhotos(present, problemUnid, names))
    return true;
  // A failure may come after some files were written, so all planned paths are removed. On success
  // the list is left to the caller, who hands it to commitWrites for the case that the rows fail.
  for (const auto& file : files) os::fs::removeItem(file);
  return false;
}

bool PLBuildingControl::insertPhotoRows(
    const std::vector<std::shared_ptr<PLHousePhotosModel>>& rows) {
  for (const auto& row : rows) {
    // Stops at the first failure. Rows inserted before it disappear with the rollback in
    // commitWrites.
    if (!dbm()->insertInTable(kPhotoTable, withoutID(*row))) return false;
  }
  return true;
}

bool PLBuildingControl::saveSignature(const ui::ImagePtr& image,
                                      const std::optional<std::string>& key, bool forDelivery,
                                      std::vector<std::string>& files) {
  // A record may be saved without a new signature; no file is then written and the key is not
  // needed. With an image, a missing key or path is a failure.
  if (!image) return true;
  const auto path = key ? PLLocalObjectFiles::currentUserPathForKey(*key) : std::nullopt;
  if (!path) return false;
  // A signature written over an earlier one is not removed on failure.
  const bool existed = os::fs::exists(*path);
  auto store = PLPhotosControl::modelControl();
  if (!(forDelivery ? store->saveDeliveryPhoto(image, *key)
                    : store->saveReceptionPhoto(image, *key)))
    return false;
  // Only a file that was new is listed for removal. The existence test must come before the save,
  // after which the file would always be there.
  if (!existed) files.push_back(*path);
  return true;
}

bool PLBuildingControl::insertProblemlog(PLProblemlogModel& problem, const Images& photoArray,
                                         PLRealRoomModel& room) {
  if (!dbm()) return false;
  // Copied before the first change. A failed insert thus gives back the problem without its new
  // id, and another attempt starts with a fresh one.
  const PLProblemlogModel before = problem;
  const auto batch = PLSingleton::shareInstance().currentInfoModel();
  const std::uint64_t now = nowMilliseconds();
  problem.unid = newUnid();
  problem.accepted_time = now;
  std::vector<std::shared_ptr<PLHousePhotosModel>> photos;
  std::vector<std::string> files;
  // Files before rows: the uploader takes a photo row whose file is missing as sent.
  if (!savePhotoFiles(*problem.unid, photoArray, kProblemPhoto, photos, files))
    return restoredUnless(false, problem, before);
  if (problem.is_onsite_finished != 0) {
    finishOnTheSpot(problem, now);
  } else {
    // An unfinished problem starts as ZT20 in an online batch and as ZT10 otherwise, also when
    // there is no batch.
    problem.status = batch && batch->isOnline == 1 ? "ZT20" : "ZT10";
  }
  problem.setUpFlag(2);
  const RoomRefresh refresh{true, room.hadRecepted, room.hadDelivered, currentRecordType()};
  const bool stored = commitWrites(&room, refresh, files, [&] {
    // Photos and problem share one transaction, so no photo row is stored without its problem.
    return insertPhotoRows(photos) && dbm()->insertInTable(kProblemTable, withoutID(problem));
  });
  return restoredUnless(stored, problem, before);
}

bool PLBuildingControl::updateProblemlog(PLProblemlogModel& problem, const Images& photoArray,
                                         PLRealRoomModel& room,
                                         const std::vector<std::string>& keptPaths) {
  if (!dbm() || !problem.unid) return false;
  const PLProblemlogModel before = problem;
  // Decided before finishOnTheSpot can set ZT40. A ZT10 problem now marked as repaired on site
  // thus still replaces its type 10 photos; only one that was ZT40 on entry uses type 30.
  const std::int64_t imageType = problem.status == "ZT40" ? kRecheckPhoto : kProblemPhoto;
  std::vector<std::shared_ptr<PLHousePhotosModel>> photos;
  std::vector<std::string> files;
  // No restoring is needed on this path, as the problem has not been changed yet.
  if (!savePhotoFiles(*problem.unid, photoArray, imageType, photos, files)) return false;
  problem.setUpFlag(2);
  if (problem.is_onsite_finished != 0) finishOnTheSpot(problem, nowMilliseconds());
  PLSqlCondition dropped;
  // Without kept paths these two conditions stand alone, and all photos of this type are marked as
  // deleted.
  dropped.equal("order_unid", *problem.unid).equal("img_type", imageType);
  if (!keptPaths.empty()) {
    // One placeholder per kept path; the text is ours, the paths are bound.
    std::string placeholders;
    // Three kept paths give "?, ?, ?". The separate NULL test is needed because NULL NOT IN (...)
    // is not true in SQL, and a row without a path would otherwise escape the mark.
    for (std::size_t i = 0; i < keptPaths.size(); ++i) placeholders += i ? ", ?" : "?";
    dropped.where("(\"img_url\" IS NULL OR \"img_url\" NOT IN (" + placeholders + "))",
                  std::vector<os::Value>(keptPaths.begin(), keptPaths.end()));
  }
  const RoomRefresh refresh{true, room.hadRecepted, room.hadDelivered, currentRecordType()};
  const bool stored = commitWrites(&room, refresh, files, [&] {
    // Marked only: the mark keeps its upload flag, and a photo row is never removed.
    return dbm()->executeUpdateWhere(
               "UPDATE " + PLDatabase::quoteIdentifier(kPhotoTable) + " SET \"is_deleted\" = 1", {},
               dropped) &&
           insertPhotoRows(photos) && updateProblemRow(problem);
  });
  return restoredUnless(stored, problem, before);
}

bool PLBuildingControl::passDoneProblemlog(PLProblemlogModel& problem,
                                           const std::vector<os::Data>& photoArray,
                                           PLRealRoomModel& room) {
  if (!dbm() || !problem.unid) return false;
  const PLProblemlogModel before = problem;
  std::vector<std::string> files;
  // The paths are collected even for a failed save and removed here, since commitWrites, which
  // otherwise cleans up, has not been reached.
  if (!PLPhotosControl::modelControl()->saveDonePhotos(photoArray, problem.unid, &files)) {
    for (const auto& file : files) os::fs::removeItem(file);
    return false;
  }
  problem.status = "ZT40";
  problem.setUpFlag(2);
  const RoomRefresh refresh{true, room.hadRecepted, room.hadDelivered, currentRecordType()};
  // The arguments are evaluated first, so the write has finished before its result decides whether
  // the problem is restored.
  return restoredUnless(writeProblem(problem, room, refresh, files), problem, before);
}

bool PLBuildingControl::passProblemlog(PLProblemlogModel& problem, PLRealRoomModel& room) {
  const PLProblemlogModel before = problem;
  // Sets the same state as a pass with photos but stores no files. A problem without `unid` fails
  // in updateProblemRow and is restored.
  problem.status = "ZT40";
  problem.setUpFlag(2);
  const RoomRefresh refresh{true, room.hadRecepted, room.hadDelivered, currentRecordType()};
  return restoredUnless(writeProblem(problem, room, refresh, {}), problem, before);
}

bool PLBuildingControl::closeProblemlog(PLProblemlogModel& problem, const std::string& reason,
                                        PLRealRoomModel& room) {
  const PLProblemlogModel before = problem;
  const std::uint64_t now = nowMilliseconds();
  // Closing also fills in the finishing times, but only where they are 0, so a repair finished
  // earlier keeps its own time.
  if (problem.finished_time == 0) problem.finished_time = now;
  if (problem.fixed_finished_time == 0) problem.fixed_finished_time = now;
  problem.abnormal_closed_time = now;
  problem.abnormal_closed_reason = reason;
  problem.abnormal_closed_engineer_id = userAccountNumber();
  problem.status = "ZT60";
  problem.setUpFlag(2);
  // The room rule is told that no check took place, unlike when a problem is added, edited, passed
  // or cancelled.
  const RoomRefresh refresh{false, room.hadRecepted, room.hadDelivered, currentRecordType()};
  return restoredUnless(writeProblem(problem, room, refresh, {}), problem, before);
}

bool PLBuildingControl::nullifyProblemlog(PLProblemlogModel& problem, const std::string& reason,
                                          PLRealRoomModel& room) {
  const PLProblemlogModel before = problem;
  // Cancelling has its own reason, engineer and time and leaves the finishing times alone, unlike
  // closing.
  problem.cancelled_reason = reason;
  problem.cancelled_engineer_id = userAccountNumber();
  problem.cancelled_time = nowMilliseconds();
  problem.status = "ZT50";
  problem.setUpFlag(2);
  const RoomRefresh refresh{true, room.hadRecepted, room.hadDelivered, currentRecordType()};
  return restoredUnless(writeProblem(problem, room, refresh, {}), problem, before);
}

bool PLBuildingControl::updateReception(PLReceptioninfoModel& reception,
                                        const ui::ImagePtr& signImage, PLRealRoomModel& room) {
  if (!dbm()) return false;
  // Everything set from here on is undone if the signature or the rows cannot be stored.
  const PLReceptioninfoModel before = reception;
  reception.status = 2;
  reception.setUpFlag(2);
  reception.engineer_id = userAccountId();
  reception.reception_time = nowMilliseconds();
  std::vector<std::string> files;
  if (!saveSignature(signImage, reception.signed_file_url, false, files))
    return restoredUnless(false, reception, before);
  const auto batch = PLSingleton::shareInstance().currentInfoModel();
  // The working mode doubles as the rule's kind: 1 while the reception is being recorded.
  const RoomRefresh refresh{false, true, room.hadDelivered, batch ? batch->operateType : 0};
  const bool stored = commitWrites(&room, refresh, files, [&] {
    // Set inside the callback, after commitWrites has copied the room, so a failure takes the flag
    // back. It is also in place when the room rule runs.
    room.hadRecepted = true;
    return updateRow(kReceptionTable, reception.toDictionary(), {{"id", reception.ID}});
  });
  return restoredUnless(stored, reception, before);
}

bool PLBuildingControl::updateDelivery(PLDeliveryModel& delivery, const ui::ImagePtr& signImage,
                                       PLRealRoomModel& room) {
  if (!dbm()) return false;
  const PLDeliveryModel before = delivery;
  delivery.status_code = PLSingleton::shareInstance().isT0Company() ? "JT40" : "JT30";
  delivery.setUpFlag(2);
  if (deliverControl_) {
    deliverControl_->queryDeliveryInfo(delivery.inspection_room_id, [&](const auto& records) {
      // A visit time already stored wins over the one in the caller's object; 0 means that none
      // was recorded, and the caller's value stays.
      if (!records.empty() && records.front() && records.front()->visit_time != 0)
        delivery.visit_time = records.front()->visit_time;
    });
  }
  std::vector<std::string> files;
  if (!saveSignature(signImage, delivery.signed_file_url, true, files))
    return restoredUnless(false, delivery, before);
  // The rule is told that both reception and delivery took place, whatever the room's own flags
  // say.
  const RoomRefresh refresh{false, true, true, currentRecordType()};
  const bool stored = commitWrites(&room, refresh, files, [&] {
    room.hadDelivered = true;
    return updateRow(kDeliveryTable, delivery.toDictionary(), {{"id", delivery.ID}});
  });
  return restoredUnless(stored, delivery, before);
}

bool PLBuildingControl::insertUnacceptedReason(PLUnacceptedReasonModel& reason,
                                               PLRealRoomModel& /*room*/) {
  const PLUnacceptedReasonModel before = reason;
  reason.unid = newUnid();
  reason.setUpFlag(2);
  // No room is passed, so a refusal reason changes neither the room's state nor its upload flag.
  // Without a database commitWrites returns false, and the reason loses its new id again.
  const bool stored = commitWrites(nullptr, std::nullopt, {}, [&] {
    return dbm()->insertInTable(kUnacceptedTable, withoutID(reason));
  });
  return restoredUnless(stored, reason, before);
}

bool PLBuildingControl::updateUnacceptedReason(PLUnacceptedReasonModel& reason,
                                               PLRealRoomModel& /*room*/) {
  // The row is addressed by `unid`, so a reason that was never inserted cannot be updated.
  if (!reason.unid) return false;
  const PLUnacceptedReasonModel before = reason;
  reason.setUpFlag(2);
  const bool stored = commitWrites(nullptr, std::nullopt, {}, [&] {
    return updateRow(kUnacceptedTable, withoutID(reason), {{"unid", *reason.unid}});
  });
  return restoredUnless(stored, reason, before);
}

bool PLBuildingControl::passRealRoom(PLRealRoomModel& room) {
  return commitWrites(&room, std::nullopt, {}, [&] {
    // The state is set directly, without the room rule, so open problems are not considered.
    // Record type 2 gives YZ40 and the others YZ80; staticsticStatus counts both as passed.
    room.status_code = currentRecordType() == 2 ? "YZ40" : "YZ80";
    room.setUpFlag(2);
    return updateRow(kRoomTable, {{"status_code", textValue(room.status_code)}, {"upflag", 2}},
                     {{"id", room.ID}});
  });
}

bool PLBuildingControl::checkARoomModel(PLRealRoomModel& room) {
  auto rule = PLRelroomControl::modelControl();
  auto code = rule->queryType(currentRecordType(), room);
  // True means that the room already had the right state. On false the object has been corrected,
  // but nothing is written to the database, so storing it is left to the caller.
  if (code == room.status_code) return true;
  room.status_code = std::move(code);
  return false;
}
