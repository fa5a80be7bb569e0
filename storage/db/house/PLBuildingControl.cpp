#include "storage/db/house/PLBuildingControl.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <unordered_map>

#include "foundation/session/PLSingleton.h"
#include "foundation/text/IcuText.h"
#include "platform/os/Format.h"
#include "storage/db/PLBatchListArray.h"

namespace {

constexpr const char* kRoomTable = "hi_inspection_room";

bool isNoUnit(const std::string& unit) {
  return unit.empty() || unit == PLBuildingControl::kNoUnit;
}

const std::string& floorKey(const PLRealRoomModel& room) {
  static const std::string noFloor = PLBuildingControl::kNoFloor;
  return room.floor_no.empty() ? noFloor : room.floor_no;
}

// The leading decimal number of a text after blanks, with its sign; 0 without one.
long long leadingInteger(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    const int digit = text[i] - '0';
    if (value > (LLONG_MAX - digit) / 10) return negative ? LLONG_MIN : LLONG_MAX;
    value = value * 10 + digit;
  }
  return negative ? -value : value;
}

}  // namespace

void PLBuildingControl::init() {
  PLRootModelControl::init();
  setupDB();
  queryInit();
}

void PLBuildingControl::setupDB() {
  batch_ = PLSingleton::shareInstance().currentInfoModel();
  openBatchDatabase(batch_ ? batch_->path() : std::nullopt);
  receptionControl_ = PLReceptioninfoControl::modelControl();
  deliverControl_ = PLDeliveryinfoControl::modelControl();
}

void PLBuildingControl::queryInit() {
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
  setList(upcast(rooms));
  allList_ = std::move(rooms);
}

// ---- rooms ----

void PLBuildingControl::query(const std::function<void(const Rooms&)>& block) const {
  if (block) block(allList_);
}

void PLBuildingControl::queryUnit(const std::optional<std::string>& unit,
                                  const std::function<void(const Rooms&)>& result) const {
  if (result) result(filterWithUnit(unit, allList_));
}

PLBuildingControl::Rooms PLBuildingControl::filterWithUnit(const std::optional<std::string>& unit,
                                                           const Rooms& /*list*/) const {
  if (!unit) return allList_;
  Rooms rooms;
  for (const auto& room : allList_) {
    if (room->unit_no.find(*unit) != std::string::npos) rooms.push_back(room);
  }
  return rooms;
}

std::vector<std::string> PLBuildingControl::queryUnits() {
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
  if (withoutUnit) units.push_back(kNoUnitEntry);
  std::stable_sort(units.begin(), units.end(), [](const std::string& a, const std::string& b) {
    return icu_text::toIcu(a).caseCompare(icu_text::toIcu(b), U_FOLD_CASE_DEFAULT) < 0;
  });
  unitList_ = units;
  return units;
}

bool PLBuildingControl::inUnit(const PLRealRoomModel& room,
                               const std::optional<std::string>& unit) {
  if (!unit || unit->empty()) return true;
  if (*unit == kNoUnit) return isNoUnit(room.unit_no);
  return room.unit_no == *unit;
}

std::vector<std::string>& PLBuildingControl::bubbleSequenceWithArray(
    std::vector<std::string>& floors) {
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
      floors.push_back(room->floor_no);
    }
  }
  bubbleSequenceWithArray(floors);
  if (withoutFloor) floors.push_back(kNoFloor);
  return floors;
}

PLBuildingControl::Grid PLBuildingControl::rowsByFloor(const Rooms& rooms,
                                                       const std::vector<std::string>& floors) {
  // One pass into buckets instead of a scan per floor: buildings hold thousands of rooms.
  std::unordered_map<std::string, Rooms> byFloor;
  for (const auto& room : rooms) byFloor[floorKey(*room)].push_back(room);
  Grid grid;
  for (const auto& floor : floors) {
    auto found = byFloor.find(floor);
    if (found == byFloor.end() || found->second.empty()) continue;
    Rooms row = std::move(found->second);
    // A floor named twice by the floor order still gives its rooms once.
    byFloor.erase(found);
    std::stable_sort(row.begin(), row.end(), [](const Room& a, const Room& b) {
      return PLArray::compareBuildingNames(a->room_num.value_or(""), b->room_num.value_or("")) < 0;
    });
    grid.push_back(std::move(row));
  }
  return grid;
}

PLBuildingControl::Grid PLBuildingControl::sortArrayByFloorWithUnit(
    const std::optional<std::string>& unit, const Rooms& rooms, bool useAllList) {
  resetCount();
  Rooms ofUnit;
  for (const auto& room : useAllList ? allList_ : rooms) {
    if (room && inUnit(*room, unit)) ofUnit.push_back(room);
  }
  std::vector<std::string> floorOrder;
  queryRealRoomBySortFloor(batch_ ? os::format("%ld", batch_->batchId) : "0",
                           [&](const std::vector<std::string>& floors) { floorOrder = floors; });
  for (const auto& room : ofUnit) staticsticStatus(room->status_code);
  Grid grid = rowsByFloor(ofUnit, floorOrder.empty() ? floorsOf(ofUnit) : floorOrder);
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
                   if (room->floor_sort <= 0) {
                     floors.clear();
                     break;
                   }
                   floors.push_back(room->floor_no);
                 }
                 rows.close();
               });
  if (answered && result) result(floors);
}

std::optional<PLBuildingControl::Grid> PLBuildingControl::filterFloorArrayWithStatus(
    const std::string& statusCode) const {
  if (!sortedArrayList_) return std::nullopt;
  Grid grid;
  for (const auto& row : *sortedArrayList_) {
    Rooms kept;
    for (const auto& room : row) {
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
  return {totCount_, checkCount_, changeCount_, doneCount_, passCount_};
}

std::vector<std::string> PLBuildingControl::roomStatusArrayWithType(std::int64_t recordType) {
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
  for (std::int64_t state = 0; state < 4; ++state) {
    const Rooms rooms = onlineCheckRoomListWithUnit(unit, state);
    onlineCheckRoomCounts_[static_cast<std::size_t>(state)] = rooms.size();
    onlineCheckDataSource_[state] = dataSourceWithRoomList(rooms);
  }
}

PLBuildingControl::Rooms PLBuildingControl::onlineCheckRoomListWithUnit(
    const std::optional<std::string>& unit, std::int64_t approveStatus) const {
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
  return rowsByFloor(rooms, floorsOf(rooms));
}

std::vector<std::uint64_t> PLBuildingControl::onlineCheckRoomNumArray() const {
  return {onlineCheckRoomCounts_.begin(), onlineCheckRoomCounts_.end()};
}

PLBuildingControl::Grid PLBuildingControl::dataSourceWithApproveStatus(
    std::int64_t approveStatus) const {
  auto found = onlineCheckDataSource_.find(approveStatus);
  return found == onlineCheckDataSource_.end() ? Grid() : found->second;
}

// ---- other reads ----

void PLBuildingControl::queryHouseImageUrlWithRoom(
    const PLRealRoomModel& room, const std::function<void(const std::string&)>& result) {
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
