#include "storage/db/rx/PLRXBatchControl.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "foundation/net/PLCurrentTimeInterval.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Format.h"
#include "platform/os/Log.h"
#include "storage/db/PLBatchListArray.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"
#include "storage/merge/PLMergeWriter.h"

namespace {

constexpr const char* kRoomTable = "rx_cka_batch_room";
constexpr const char* kStandardTable = "rx_cka_batch_preset_room_standard_relation";
constexpr const char* kRecordTable = "rx_cka_batch_check_record";
constexpr const char* kOrderTable = "rx_cka_batch_check_order";
constexpr const char* kImageTable = "rx_cka_batch_check_img";
constexpr const char* kEquipmentTable = "rx_cka_batch_room_equipment_info";
constexpr const char* kEngineerTable = "rx_cka_batch_engineer_major_info";
constexpr const char* kMajorItemTable = "rx_cka_all_major_item";
constexpr const char* kCorpusTable = "cka_corpus";

constexpr const char* kPublicFacilities = "公共设施";
constexpr const char* kNoUnitName = "无";
constexpr const char* kNotDeleted = "\"is_deleted\" <> 1";
constexpr const char* kNewestFirst = " ORDER BY created_time DESC";
constexpr std::size_t kCorpusLimit = 10;

using Lock = std::lock_guard<std::recursive_mutex>;

bool isEmpty(const std::optional<std::string>& text) {
  return !text || text->empty();
}

// The names of a list joined by ",", split as the screens joined them (empty names included).
std::vector<os::Value> splitNames(const std::string& joined) {
  std::vector<os::Value> names;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = joined.find(',', start);
    names.emplace_back(joined.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return names;
}

// A value the stored condition writes bare: its integer when the text is one, else the text,
// which then matches only itself.
os::Value bareNumber(const std::string& text) {
  const std::int64_t number = os::integerValue(os::Value(text));
  if (std::to_string(number) == text) return number;
  return text;
}

// The leading integer of a floor label ("12F" 12, "-1" -1, "B1" 0), as the floor order reads it.
std::int64_t leadingInteger(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::int64_t value = 0;
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    const int digit = text[i] - '0';
    value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
  }
  return negative ? -value : value;
}

std::string floorKey(const PLRXCkaBatchRoom& room) {
  return isEmpty(room.sales_floor) ? PLRXBatchControl::kNoFloor : *room.sales_floor;
}

bool inUnit(const PLRXCkaBatchRoom& room, const std::optional<std::string>& unit) {
  if (isEmpty(unit)) return true;
  if (*unit == kNoUnitName) return isEmpty(room.unit_name) || *room.unit_name == kNoUnitName;
  return room.unit_name == *unit || room.unit_name == kPublicFacilities;
}

template <typename R>
void sortNewestFirst(PLRXBatchControl::Rows<R>& rows) {
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a->created_time > b->created_time; });
}

template <typename R>
void keepEquipment(PLRXBatchControl::Rows<R>& rows, const std::string& equipmentCode) {
  if (equipmentCode.empty()) return;
  std::erase_if(rows, [&](const auto& row) { return row->equipment_code != equipmentCode; });
}

template <typename R>
void answer(const std::optional<PLRXBatchControl::Rows<R>>& rows,
            const PLRXBatchControl::Result<R>& result) {
  if (rows && result) result(*rows);
}

std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

void PLRXBatchControl::init() {
  PLRootModelControl::init();
  setupDB();
}

void PLRXBatchControl::setupDB() {
  auto current = PLSingleton::shareInstance().currentRXInfoModel();
  Lock lock(mutex_);
  batchId_ = current ? std::to_string(current->batchId) : "0";
  companyId_ = current ? std::to_string(current->companyId) : "0";
  openBatchDatabase(current ? current->path() : std::nullopt);
}

// ---- state ----

std::optional<std::string> PLRXBatchControl::room_type() const {
  Lock lock(mutex_);
  return room_type_;
}

void PLRXBatchControl::setRoom_type(const std::string& type) {
  Lock lock(mutex_);
  room_type_ = type;
  queryInit();
}

std::optional<PLRXBatchControl::Rooms> PLRXBatchControl::allList() const {
  Lock lock(mutex_);
  return allList_;
}

PLRXBatchControl::FloorGroups PLRXBatchControl::floorList() const {
  Lock lock(mutex_);
  return list_;
}

std::uint64_t PLRXBatchControl::totCount() const {
  Lock lock(mutex_);
  return totCount_;
}
std::uint64_t PLRXBatchControl::checkCount() const {
  Lock lock(mutex_);
  return checkCount_;
}
std::uint64_t PLRXBatchControl::changeCount() const {
  Lock lock(mutex_);
  return changeCount_;
}
std::uint64_t PLRXBatchControl::doneCount() const {
  Lock lock(mutex_);
  return doneCount_;
}
std::uint64_t PLRXBatchControl::passCount() const {
  Lock lock(mutex_);
  return passCount_;
}

std::vector<std::uint64_t> PLRXBatchControl::roomNumArray() const {
  Lock lock(mutex_);
  return {totCount_, checkCount_, changeCount_, doneCount_, passCount_};
}

PLRXBatchControl::FloorGroups PLRXBatchControl::allRoomArray() const {
  Lock lock(mutex_);
  return allRoomArray_;
}
void PLRXBatchControl::setAllRoomArray(FloorGroups groups) {
  Lock lock(mutex_);
  allRoomArray_ = std::move(groups);
}
PLRXBatchControl::Standards PLRXBatchControl::allMajorList() const {
  Lock lock(mutex_);
  return allMajorList_;
}
void PLRXBatchControl::setAllMajorList(Standards list) {
  Lock lock(mutex_);
  allMajorList_ = std::move(list);
}
PLRXBatchControl::Standards PLRXBatchControl::allItemList() const {
  Lock lock(mutex_);
  return allItemList_;
}
void PLRXBatchControl::setAllItemList(Standards list) {
  Lock lock(mutex_);
  allItemList_ = std::move(list);
}
PLRXBatchControl::MajorItems PLRXBatchControl::completeMajor() const {
  Lock lock(mutex_);
  return completeMajor_;
}
void PLRXBatchControl::setCompleteMajor(MajorItems list) {
  Lock lock(mutex_);
  completeMajor_ = std::move(list);
}
PLRXBatchControl::MajorItems PLRXBatchControl::completeItem() const {
  Lock lock(mutex_);
  return completeItem_;
}
void PLRXBatchControl::setCompleteItem(MajorItems list) {
  Lock lock(mutex_);
  completeItem_ = std::move(list);
}

std::function<void(bool)> PLRXBatchControl::shouldUpdateToServer() const {
  Lock lock(mutex_);
  return shouldUpdateToServer_;
}
void PLRXBatchControl::setShouldUpdateToServer(std::function<void(bool)> block) {
  Lock lock(mutex_);
  shouldUpdateToServer_ = std::move(block);
}
std::function<void(bool)> PLRXBatchControl::shouldUpdateFromServer() const {
  Lock lock(mutex_);
  return shouldUpdateFromServer_;
}
void PLRXBatchControl::setShouldUpdateFromServer(std::function<void(bool)> block) {
  Lock lock(mutex_);
  shouldUpdateFromServer_ = std::move(block);
}

// ---- the road of a query (lock held) ----

template <typename R>
std::optional<PLRXBatchControl::Rows<R>> PLRXBatchControl::read(const std::string& table,
                                                                const PLSqlCondition& condition,
                                                                const std::string& tail) {
  const auto& db = dbm();
  if (!db || !db->open() || !db->tableExists(table)) return std::nullopt;
  Rows<R> rows;
  // Each row becomes a record as it is read: no dictionary per row.
  const bool read = db->forEachRowWhere(
      "SELECT * FROM " + PLDatabase::quoteIdentifier(table), condition, tail,
      [&](const os::Value& dictionary) { rows.push_back(R::fromDictionary(dictionary)); });
  if (!read) rows.clear();
  return rows;
}

std::optional<std::string> PLRXBatchControl::columnOf(const std::string& table,
                                                      const std::string& column) {
  const std::string wanted = lowered(column);
  for (const auto& name : dbm()->columnNames(table)) {
    if (lowered(name) == wanted) return PLDatabase::quoteIdentifier(name);
  }
  return std::nullopt;
}

// One row per distinct value of `column` (`group`) or every row, shorter values first. A name
// that is not a column of the table makes the statement fail: an empty list.
template <typename R>
std::optional<PLRXBatchControl::Rows<R>> PLRXBatchControl::readGrouped(
    const std::string& table, const PLSqlCondition& condition, const std::string& column,
    bool group) {
  const auto& db = dbm();
  if (!db || !db->open() || !db->tableExists(table)) return std::nullopt;
  const auto quoted = columnOf(table, column);
  if (!quoted) {
    os::logWarning("no column \"%@\" in %@", column, table);
    return Rows<R>{};
  }
  PLSqlCondition where = condition;
  if (where.empty()) where.where(*quoted + " IS NOT NULL");
  const std::string tail = (group ? " GROUP BY " + *quoted : std::string()) + " ORDER BY length(" +
                           *quoted + "), " + *quoted + " ASC";
  return read<R>(table, where, tail);
}

// ---- rooms ----

void PLRXBatchControl::queryInit() {
  Lock lock(mutex_);
  if (!dbm()) {
    allList_ = loaded_;
    return;
  }
  std::shared_ptr<PLRXCkaBatchEngineerMajorInfo> engineer;
  if (auto rows = engineerMajors(batchId_); rows && !rows->empty()) engineer = rows->front();
  const auto rooms =
      read<PLRXCkaBatchRoom>(kRoomTable,
                             PLSqlCondition("room_type = ? AND is_deleted <> 1 AND 1=1",
                                            {bareNumber(room_type_.value_or(""))}),
                             " ORDER BY sales_floor DESC, space_point_type");
  for (const auto& room : rooms.value_or(Rooms{})) {
    const std::string kind = room->space_point_type.value_or("");
    bool keep = !engineer;
    if (!keep) {
      const auto ofMajors = standardsOfMajors(engineer->major_names.value_or(""),
                                              engineer->batch_id.value_or(""), kind);
      keep = ofMajors && !ofMajors->empty();
    }
    if (!keep) {
      const auto ofKind =
          standardsOfCompany(room->batch_id.value_or(""), room->company_id.value_or(""), kind);
      keep = !ofKind || ofKind->empty();
    }
    if (keep) loaded_.push_back(room);
  }
  dbm()->close();
  allList_ = loaded_;
}

void PLRXBatchControl::query(const Result<PLRXCkaBatchRoom>& result) {
  const Rooms rooms = allList().value_or(Rooms{});
  if (result) result(rooms);
}

std::optional<std::vector<std::string>> PLRXBatchControl::floorKeysBySortFloor(
    const std::string& batch_id, const std::string& company_id) {
  const auto floors = read<PLRXCkaBatchRoom>(kRoomTable,
                                             PLSqlCondition()
                                                 .equal("batch_id", batch_id)
                                                 .equal("company_id", company_id)
                                                 .where(kNotDeleted),
                                             " GROUP BY floor_sort ORDER BY floor_sort");
  if (!floors) return std::nullopt;
  std::vector<std::string> keys;
  for (const auto& floor : *floors) {
    if (floor->floor_sort <= 0) return std::vector<std::string>{};
    const std::string label = floor->sales_floor.value_or("");
    // Two floors under one label would list their rooms twice.
    if (std::find(keys.begin(), keys.end(), label) != keys.end()) continue;
    if (label == kPublicFacilities) {
      keys.insert(keys.begin(), label);
    } else {
      keys.push_back(label);
    }
  }
  return keys;
}

void PLRXBatchControl::queryCkaBatchRoomBySortFloor(
    const std::string& batch_id, const std::string& company_id,
    const std::function<void(const std::vector<std::string>&)>& result) {
  std::optional<std::vector<std::string>> keys;
  {
    Lock lock(mutex_);
    keys = floorKeysBySortFloor(batch_id, company_id);
  }
  if (keys && result) result(*keys);
}

std::optional<PLRXBatchControl::FloorGroups> PLRXBatchControl::sortArrayByFloorWithUnit(
    const std::optional<std::string>& unit, const Rooms& filterArray, bool useAllList) {
  Lock lock(mutex_);
  if (!allList_) return std::nullopt;
  list_.clear();
  totCount_ = checkCount_ = changeCount_ = doneCount_ = passCount_ = 0;

  Rooms rooms;
  for (const auto& room : useAllList ? *allList_ : filterArray) {
    if (room && inUnit(*room, unit)) rooms.push_back(room);
  }

  std::vector<std::string> keys =
      floorKeysBySortFloor(batchId_, companyId_).value_or(std::vector<std::string>{});
  if (keys.empty()) {
    bool unlabelled = false;
    for (const auto& room : rooms) {
      if (isEmpty(room->sales_floor)) {
        unlabelled = true;
      } else if (std::find(keys.begin(), keys.end(), *room->sales_floor) == keys.end()) {
        keys.push_back(*room->sales_floor);
      }
    }
    std::stable_sort(keys.begin(), keys.end(), [](const std::string& a, const std::string& b) {
      return leadingInteger(a) < leadingInteger(b);
    });
    if (unlabelled) keys.push_back(kNoFloor);
  }

  for (const auto& key : keys) {
    Rooms floor;
    for (const auto& room : rooms) {
      if (floorKey(*room) != key) continue;
      floor.push_back(room);
      const std::string state = room->check_status.value_or("");
      std::uint64_t* count = state == "1"   ? &checkCount_
                             : state == "2" ? &changeCount_
                             : state == "3" ? &doneCount_
                                            : nullptr;
      if (!count) continue;
      ++*count;
      ++totCount_;
    }
    if (floor.empty()) continue;
    std::stable_sort(floor.begin(), floor.end(), [](const auto& a, const auto& b) {
      return PLArray::compareBuildingNames(a->space_point_type.value_or(""),
                                           b->space_point_type.value_or("")) < 0;
    });
    list_.push_back(std::move(floor));
  }
  sortedFloors_ = list_;
  return list_;
}

std::optional<PLRXBatchControl::FloorGroups> PLRXBatchControl::filterFloorArrayWithStatus(
    const std::string& status) const {
  Lock lock(mutex_);
  if (!sortedFloors_) return std::nullopt;
  FloorGroups filtered;
  for (const auto& floor : *sortedFloors_) {
    Rooms kept;
    for (const auto& room : floor) {
      if (room->check_status == status) kept.push_back(room);
    }
    if (!kept.empty()) filtered.push_back(std::move(kept));
  }
  return filtered;
}

std::optional<std::vector<std::string>> PLRXBatchControl::queryUnits() {
  Lock lock(mutex_);
  if (units_) return units_;
  if (!allList_) return std::nullopt;
  std::vector<std::string> units;
  bool withoutUnit = false;
  for (const auto& room : *allList_) {
    if (isEmpty(room->unit_name)) {
      withoutUnit = true;
      continue;
    }
    if (*room->unit_name == kPublicFacilities) continue;
    if (std::find(units.begin(), units.end(), *room->unit_name) == units.end())
      units.push_back(*room->unit_name);
  }
  if (withoutUnit) units.push_back(kNoUnit);
  std::stable_sort(units.begin(), units.end(), [](const std::string& a, const std::string& b) {
    return lowered(a) < lowered(b);
  });
  units_ = units;
  return units_;
}

// ---- standards ----

void PLRXBatchControl::queryCkaBatchPresetRoomStandard(
    const std::string& batch_id, const std::string& preset_room_name,
    const Result<PLRXCkaBatchPresetRoomStandardRelation>& result) {
  std::optional<Standards> rows;
  {
    Lock lock(mutex_);
    rows = read<PLRXCkaBatchPresetRoomStandardRelation>(
        kStandardTable,
        PLSqlCondition()
            .equal("batch_id", batch_id)
            .equal("preset_room_name", preset_room_name)
            .where(kNotDeleted),
        " ORDER BY length(major_name), major_name ASC, length(item_name), item_name ASC,"
        " standard_name ASC");
  }
  answer(rows, result);
}

void PLRXBatchControl::queryCkaBatchPresetRoomStandardBytype(
    const std::string& column, const std::string& batch_id, const std::string& preset_room_name,
    const Result<PLRXCkaBatchPresetRoomStandardRelation>& result) {
  std::optional<Standards> rows;
  {
    Lock lock(mutex_);
    rows = readGrouped<PLRXCkaBatchPresetRoomStandardRelation>(
        kStandardTable,
        PLSqlCondition()
            .equal("batch_id", batch_id)
            .equal("preset_room_name", preset_room_name)
            .where(kNotDeleted),
        column, true);
  }
  answer(rows, result);
}

std::optional<PLRXBatchControl::Standards> PLRXBatchControl::standardsOfMajors(
    const std::string& major_names, const std::string& batch_id,
    const std::string& preset_room_name) {
  return read<PLRXCkaBatchPresetRoomStandardRelation>(
      kStandardTable,
      PLSqlCondition()
          .equal("batch_id", batch_id)
          .equal("preset_room_name", preset_room_name)
          .where(kNotDeleted)
          .in("major_name", splitNames(major_names)),
      " GROUP BY \"major_name\"");
}

void PLRXBatchControl::queryCkaBatchPresetRoomStandardByMajor(
    const std::string& major_names, const std::string& batch_id,
    const std::string& preset_room_name,
    const Result<PLRXCkaBatchPresetRoomStandardRelation>& result) {
  std::optional<Standards> rows;
  {
    Lock lock(mutex_);
    rows = standardsOfMajors(major_names, batch_id, preset_room_name);
  }
  answer(rows, result);
}

void PLRXBatchControl::queryCkaBatchPresetRoomStandardByMajor(
    const std::string& major_name, const std::string& batch_id, const std::string& preset_room_name,
    const std::string& room_id, const Result<PLRXCkaBatchPresetRoomStandardRelation>& result) {
  Standards list;
  {
    Lock lock(mutex_);
    if (!dbm()) return;
    const auto items = read<PLRXCkaBatchPresetRoomStandardRelation>(
        kStandardTable,
        PLSqlCondition()
            .equal("batch_id", batch_id)
            .equal("preset_room_name", preset_room_name)
            .equal("major_name", major_name)
            .where(kNotDeleted),
        " GROUP BY item_name");
    for (const auto& standard : items.value_or(Standards{})) {
      if (standard->is_equipment != "1") {
        list.push_back(standard);
        continue;
      }
      const auto equipment = read<PLRXCkaBatchRoomEquipmentInfo>(
          kEquipmentTable, PLSqlCondition()
                               .equal("batch_id", batch_id)
                               .equal("room_id", room_id)
                               .equal("name", standard->item_name.value_or(""))
                               .where(kNotDeleted));
      if (!equipment || equipment->empty()) {
        list.push_back(standard);
        continue;
      }
      for (const auto& piece : *equipment) {
        auto copy = standard->copy();
        copy->equipment_code = piece->code;
        list.push_back(copy);
      }
    }
  }
  if (result) result(list);
}

void PLRXBatchControl::queryCkaBatchPresetRoomStandardByItemAndMajor(
    const std::string& batch_id, const std::string& preset_room_name, const std::string& item_name,
    const std::string& major_name, const Result<PLRXCkaBatchPresetRoomStandardRelation>& result) {
  std::optional<Standards> rows;
  {
    Lock lock(mutex_);
    rows = read<PLRXCkaBatchPresetRoomStandardRelation>(
        kStandardTable, PLSqlCondition()
                            .equal("batch_id", batch_id)
                            .equal("preset_room_name", preset_room_name)
                            .equal("major_name", major_name)
                            .equal("item_name", item_name)
                            .where(kNotDeleted));
  }
  answer(rows, result);
}

namespace {

// A row of our own with every field of the stored one, as a fresh read would give.
template <typename R>
std::shared_ptr<R> ownRow(const std::shared_ptr<R>& row) {
  return std::make_shared<R>(*row);
}

}  // namespace

PLRXBatchControl::RoomStandards PLRXBatchControl::queryRoomStandards(
    const std::string& batch_id, const std::string& preset_room_name, const std::string& room_id) {
  RoomStandards found;
  Lock lock(mutex_);
  if (!dbm()) return found;
  const auto ofKind = [&] {
    return PLSqlCondition()
        .equal("batch_id", batch_id)
        .equal("preset_room_name", preset_room_name)
        .where(kNotDeleted);
  };
  // Grouped by discipline and item, each item's row is the one the discipline's own grouped
  // query picks, and the items of one discipline keep that query's order.
  const auto items = read<PLRXCkaBatchPresetRoomStandardRelation>(
      kStandardTable, ofKind(), " GROUP BY major_name, item_name");
  for (const auto& row : items.value_or(Standards{}))
    if (row->major_name) found.items_[*row->major_name].push_back(row);
  const auto equipment = read<PLRXCkaBatchRoomEquipmentInfo>(
      kEquipmentTable,
      PLSqlCondition().equal("batch_id", batch_id).equal("room_id", room_id).where(kNotDeleted));
  for (const auto& piece : equipment.value_or(Rows<PLRXCkaBatchRoomEquipmentInfo>{}))
    if (piece->name) found.equipment_[*piece->name].push_back(piece);
  const auto standards = read<PLRXCkaBatchPresetRoomStandardRelation>(kStandardTable, ofKind());
  for (const auto& row : standards.value_or(Standards{}))
    if (row->major_name && row->item_name)
      found.standards_[{*row->major_name, *row->item_name}].push_back(row);
  const auto records = read<PLRXCkaBatchCheckRecord>(
      kRecordTable,
      PLSqlCondition().equal("batch_id", batch_id).equal("room_id", room_id).where(kNotDeleted));
  for (const auto& row : records.value_or(Rows<PLRXCkaBatchCheckRecord>{}))
    if (row->major_name && row->item_name && row->standard_name)
      found.records_[{*row->major_name, *row->item_name, *row->standard_name}].push_back(row);
  return found;
}

PLRXBatchControl::Standards PLRXBatchControl::RoomStandards::itemsOfMajor(
    const std::string& major_name) const {
  Standards list;
  const auto items = items_.find(major_name);
  if (items == items_.end()) return list;
  for (const auto& stored : items->second) {
    const auto pieces = equipment_.find(stored->item_name.value_or(""));
    if (stored->is_equipment != "1" || pieces == equipment_.end()) {
      list.push_back(ownRow(stored));
      continue;
    }
    for (const auto& piece : pieces->second) {
      auto copy = stored->copy();
      copy->equipment_code = piece->code;
      list.push_back(std::move(copy));
    }
  }
  return list;
}

PLRXBatchControl::Standards PLRXBatchControl::RoomStandards::standardsOfItem(
    const std::string& major_name, const std::string& item_name) const {
  Standards list;
  const auto standards = standards_.find({major_name, item_name});
  if (standards == standards_.end()) return list;
  list.reserve(standards->second.size());
  for (const auto& stored : standards->second) list.push_back(ownRow(stored));
  return list;
}

std::shared_ptr<PLRXCkaBatchCheckRecord> PLRXBatchControl::RoomStandards::firstRecord(
    const std::string& major_name, const std::string& item_name, const std::string& standard_name,
    const std::string& equipment_code) const {
  const auto records = records_.find({major_name, item_name, standard_name});
  if (records == records_.end()) return nullptr;
  for (const auto& record : records->second)
    if (equipment_code.empty() || record->equipment_code == equipment_code) return record;
  return nullptr;
}

std::optional<PLRXBatchControl::Standards> PLRXBatchControl::standardsOfCompany(
    const std::string& batch_id, const std::string& company_id,
    const std::string& preset_room_name) {
  return read<PLRXCkaBatchPresetRoomStandardRelation>(
      kStandardTable, PLSqlCondition()
                          .equal("batch_id", batch_id)
                          .equal("company_id", company_id)
                          .equal("preset_room_name", preset_room_name)
                          .where(kNotDeleted));
}

void PLRXBatchControl::queryCkaBatchRoomByPresetRoomName(
    const std::string& batch_id, const std::string& company_id, const std::string& preset_room_name,
    const Result<PLRXCkaBatchPresetRoomStandardRelation>& result) {
  std::optional<Standards> rows;
  {
    Lock lock(mutex_);
    rows = standardsOfCompany(batch_id, company_id, preset_room_name);
  }
  answer(rows, result);
}

// ---- check records and problems ----

namespace {

PLSqlCondition ofStandard(const std::string& batch_id, const std::string& room_id,
                          const std::string& major_name, const std::string& item_name,
                          const std::string& standard_name) {
  PLSqlCondition condition;
  condition.equal("batch_id", batch_id)
      .equal("room_id", room_id)
      .equal("major_name", major_name)
      .equal("item_name", item_name)
      .equal("standard_name", standard_name)
      .where(kNotDeleted);
  return condition;
}

}  // namespace

void PLRXBatchControl::queryCkaCheckRecord(const std::string& batch_id, const std::string& room_id,
                                           const std::string&, const std::string& major_name,
                                           const std::string& item_name,
                                           const std::string& standard_name,
                                           const std::string& equipment_code,
                                           const Result<PLRXCkaBatchCheckRecord>& result) {
  std::optional<Rows<PLRXCkaBatchCheckRecord>> rows;
  {
    Lock lock(mutex_);
    rows = read<PLRXCkaBatchCheckRecord>(
        kRecordTable, ofStandard(batch_id, room_id, major_name, item_name, standard_name));
  }
  if (rows) keepEquipment(*rows, equipment_code);
  answer(rows, result);
}

void PLRXBatchControl::queryCkaCheckOrder(const std::string& batch_id, const std::string& room_id,
                                          const std::string&, const std::string& major_name,
                                          const std::string& item_name,
                                          const std::string& standard_name,
                                          const std::string& equipment_code,
                                          const Result<PLRXCkaBatchCheckOrder>& result) {
  std::optional<Rows<PLRXCkaBatchCheckOrder>> rows;
  {
    Lock lock(mutex_);
    rows = read<PLRXCkaBatchCheckOrder>(
        kOrderTable, ofStandard(batch_id, room_id, major_name, item_name, standard_name),
        kNewestFirst);
  }
  if (rows) keepEquipment(*rows, equipment_code);
  answer(rows, result);
}

void PLRXBatchControl::queryCkaCheckOrder(const std::string& batch_id, const std::string& room_id,
                                          const std::string&, bool standardNull,
                                          const Result<PLRXCkaBatchCheckOrder>& result) {
  std::optional<Rows<PLRXCkaBatchCheckOrder>> rows;
  {
    Lock lock(mutex_);
    rows = read<PLRXCkaBatchCheckOrder>(
        kOrderTable,
        PLSqlCondition().equal("batch_id", batch_id).equal("room_id", room_id).where(kNotDeleted),
        kNewestFirst);
  }
  if (rows) {
    std::erase_if(*rows,
                  [&](const auto& row) { return isEmpty(row->standard_name) != standardNull; });
  }
  answer(rows, result);
}

void PLRXBatchControl::queryCkaCheckOrderByMajor(const std::string& batch_id,
                                                 const std::string& room_id, const std::string&,
                                                 const std::string& major_names,
                                                 const Result<PLRXCkaBatchCheckOrder>& result) {
  std::optional<Rows<PLRXCkaBatchCheckOrder>> rows;
  {
    Lock lock(mutex_);
    rows = read<PLRXCkaBatchCheckOrder>(kOrderTable,
                                        PLSqlCondition()
                                            .equal("batch_id", batch_id)
                                            .equal("room_id", room_id)
                                            .where(kNotDeleted)
                                            .where("\"standard_name\" IS NOT NULL")
                                            .in("major_name", splitNames(major_names)),
                                        kNewestFirst);
  }
  if (rows) {
    std::erase_if(*rows, [](const auto& row) { return isEmpty(row->standard_name); });
    // A long list is read in chunks, each ordered on its own.
    sortNewestFirst(*rows);
  }
  answer(rows, result);
}

void PLRXBatchControl::queryCkaBatchCheckOrder(const std::string& table,
                                               const Result<PLRXCkaBatchCheckOrder>& result) {
  std::optional<Rows<PLRXCkaBatchCheckOrder>> rows;
  {
    Lock lock(mutex_);
    rows = read<PLRXCkaBatchCheckOrder>(table, PLSqlCondition("upflag = ?", {2}));
  }
  answer(rows, result);
}

void PLRXBatchControl::queryCkaBatchCheckRecord(const std::string& table,
                                                const Result<PLRXCkaBatchCheckRecord>& result) {
  std::optional<Rows<PLRXCkaBatchCheckRecord>> rows;
  {
    Lock lock(mutex_);
    rows = read<PLRXCkaBatchCheckRecord>(table, PLSqlCondition("upflag = ?", {2}));
  }
  answer(rows, result);
}

std::optional<PLRXBatchControl::Rows<PLRXCkaBatchEngineerMajorInfo>>
PLRXBatchControl::engineerMajors(const std::string& batch_id) {
  auto user = PLSingleton::shareInstance().user();
  auto rows = read<PLRXCkaBatchEngineerMajorInfo>(
      kEngineerTable, PLSqlCondition()
                          .equal("batch_id", batch_id)
                          .equal("company_id", companyId_)
                          .equal("account_id", user ? user->accountId.value_or("") : "")
                          .where(kNotDeleted));
  if (rows) std::erase_if(*rows, [](const auto& row) { return isEmpty(row->major_names); });
  return rows;
}

void PLRXBatchControl::queryCkaBatchEngineerMajorInfo(
    const std::string& batch_id, const Result<PLRXCkaBatchEngineerMajorInfo>& result) {
  std::optional<Rows<PLRXCkaBatchEngineerMajorInfo>> rows;
  {
    Lock lock(mutex_);
    rows = engineerMajors(batch_id);
  }
  answer(rows, result);
}

bool PLRXBatchControl::saveObjByUnid(const Row& model, const std::string& table) {
  Lock lock(mutex_);
  return PLRootModelControl::saveObjByUnid(model, table);
}

bool PLRXBatchControl::saveObj(const Row& model, const std::string& table) {
  Lock lock(mutex_);
  return PLRootModelControl::saveObj(model, table);
}

// ---- photos ----

bool PLRXBatchControl::savePhotos(const Images& images, const std::optional<std::string>& unid,
                                  const std::vector<std::string>& imageNameArray) {
  if (isEmpty(unid)) return true;
  const std::string folder = os::fs::join(PLCurrentUserFilesPath(), kPhotoFolder);
  os::fs::createDirectories(folder);
  const std::size_t count = std::min(images.size(), imageNameArray.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (!images[i]) continue;
    // A refused name stores nothing either: the caller must not record the photo.
    const auto path = os::fs::confinedJoin(folder, imageNameArray[i]);
    const os::Data png = images[i]->pngData();
    if (!path ||
        !os::fs::writeFileDurably(
            *path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()))) {
      os::logWarning("photo not written: \"%@\"", imageNameArray[i]);
      return false;
    }
  }
  return true;
}

bool PLRXBatchControl::beginWriting() {
  auto& db = *dbm();
  if (!db.open() || db.inTransaction()) return false;
  // A background merge of the same file may hold the write lock for a while.
  const double savedTimeout = db.busyTimeout();
  db.setBusyTimeout(PLMergeWriter::kBusyTimeout);
  const bool begun = db.beginImmediateTransaction();
  db.setBusyTimeout(savedTimeout);
  return begun;
}

bool PLRXBatchControl::saveInTransaction(const std::function<bool()>& work) {
  std::function<void(bool)> hook;
  bool saved = false;
  {
    Lock lock(mutex_);
    if (!dbm() || !work || joined_ || !beginWriting()) return false;
    joined_.emplace(Joined{{}, false});
    saved = work();
    auto& db = *dbm();
    if (saved) saved = db.inTransaction() && db.commit();
    if (!saved && db.inTransaction()) db.rollback();
    if (!saved)
      for (const auto& file : joined_->files) os::fs::removeItem(file);
    if (saved && joined_->hookDue) hook = shouldUpdateToServer_;
    joined_.reset();
  }
  if (hook) hook(true);
  return saved;
}

bool PLRXBatchControl::storePhotoRows(const std::string& owner,
                                      const Rows<PLRXCkaBatchCheckImg>& photos,
                                      const std::vector<std::string>& keptPaths) {
  auto& db = *dbm();
  const bool own = !joined_;
  if (own ? !beginWriting() : !db.inTransaction()) return false;

  PLSqlCondition others;
  others.equal("relation_unid", owner);
  if (!keptPaths.empty()) {
    // One placeholder per kept key; the text is ours, the keys are bound.
    std::string placeholders;
    for (std::size_t i = 0; i < keptPaths.size(); ++i) placeholders += i ? ", ?" : "?";
    others.where("(\"img_url\" IS NULL OR \"img_url\" NOT IN (" + placeholders + "))",
                 std::vector<os::Value>(keptPaths.begin(), keptPaths.end()));
  }
  bool stored = db.executeUpdateWhere(
      "UPDATE " + PLDatabase::quoteIdentifier(kImageTable) + " SET is_deleted = 1, upflag = 2", {},
      others);
  for (const auto& photo : photos) {
    if (!stored) break;
    os::Value dictionary = photo->toDictionary();
    dictionary.erase("id");
    stored = db.insertInTable(kImageTable, dictionary);
  }
  if (!own) return stored;
  if (stored) stored = db.commit();
  if (!stored && db.inTransaction()) db.rollback();
  return stored;
}

bool PLRXBatchControl::unid(const std::string& unid, const Images& photoArray,
                            const std::vector<std::string>& keptPaths) {
  auto user = PLSingleton::shareInstance().user();
  const auto now = static_cast<std::uint64_t>(PLCurrentTimeInterval() * 1000);
  Rows<PLRXCkaBatchCheckImg> photos;
  std::vector<std::string> names;
  for (std::size_t i = 0; i < photoArray.size(); ++i) {
    auto photo = PLRXCkaBatchCheckImg::model();
    photo->unid = PLString::generateUuidStringNeedRemovePartition(true);
    photo->relation_unid = unid;
    photo->created_time = now;
    photo->img_url = os::format("%@/%@.png", kPhotoFolder, *photo->unid);
    photo->local_url = photo->img_url;
    photo->setUpFlag(2);
    photo->company_id = user ? user->companyCode() : std::nullopt;
    names.push_back(os::format("%@.png", *photo->unid));
    photos.push_back(std::move(photo));
  }
  // Files first: a row never names a file that was not written, and a file that cannot be
  // written fails the save.
  if (!savePhotos(photoArray, unid, names)) {
    const std::string folder = os::fs::join(PLCurrentUserFilesPath(), kPhotoFolder);
    for (const auto& name : names) os::fs::removeItem(os::fs::join(folder, name));
    return false;
  }

  std::function<void(bool)> hook;
  {
    Lock lock(mutex_);
    if (!dbm()) return photoArray.empty();
    const std::string folder = os::fs::join(PLCurrentUserFilesPath(), kPhotoFolder);
    if (!storePhotoRows(unid, photos, keptPaths)) {
      for (const auto& name : names) os::fs::removeItem(os::fs::join(folder, name));
      return false;
    }
    if (joined_) {
      // The transaction's owner commits, or rolls back and removes these files.
      for (const auto& name : names) joined_->files.push_back(os::fs::join(folder, name));
      joined_->hookDue = true;
      return true;
    }
    hook = shouldUpdateToServer_;
  }
  if (hook) hook(true);
  return true;
}

std::vector<std::string> PLRXBatchControl::queryImagePathsWithProblemUnid(const std::string& unid) {
  std::vector<std::string> paths;
  Lock lock(mutex_);
  const auto rows =
      read<PLRXCkaBatchCheckImg>(kImageTable, PLSqlCondition().equal("relation_unid", unid));
  for (const auto& row : rows.value_or(Rows<PLRXCkaBatchCheckImg>{})) {
    // A NULL or empty mark reads as 0.
    if (row->is_deleted == 0) paths.push_back(row->img_url.value_or(""));
  }
  return paths;
}

// ---- updates, choices and phrases ----

bool PLRXBatchControl::updateCkaModel(const std::shared_ptr<PLDBBaseModel>& model,
                                      const std::string& tableName) {
  std::function<void(bool)> hook;
  {
    Lock lock(mutex_);
    if (!dbm() || !model) return false;
    hook = shouldUpdateToServer_;
  }
  if (hook) hook(true);
  Lock lock(mutex_);
  if (!dbm()) return false;
  const auto unid = keyText(*model, "unid");
  const bool updated =
      unid && dbm()->updateTable(tableName, model->toDictionary(), {{"unid", *unid}});
  dbm()->close();
  return updated;
}

void PLRXBatchControl::queryCompleteMajorAndItemBytype(const std::string& column,
                                                       const Result<PLRXCkaAllMajorItem>& result) {
  std::optional<MajorItems> rows;
  {
    Lock lock(mutex_);
    rows = readGrouped<PLRXCkaAllMajorItem>(kMajorItemTable, PLSqlCondition(), column, true);
  }
  answer(rows, result);
}

void PLRXBatchControl::queryCompleteItemBytype(const std::string& column,
                                               const Result<PLRXCkaAllMajorItem>& result) {
  std::optional<MajorItems> rows;
  {
    Lock lock(mutex_);
    rows = readGrouped<PLRXCkaAllMajorItem>(kMajorItemTable, PLSqlCondition(), column, false);
  }
  answer(rows, result);
}

std::string PLRXBatchControl::addPercentEscapes(const std::string& text) {
  std::string pattern = "%";
  std::size_t i = 0;
  while (i < text.size()) {
    // One character: a UTF-8 lead byte and its continuation bytes.
    std::size_t next = i + 1;
    while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
    const std::string character = text.substr(i, next - i);
    if (character == "%" || character == "_" || character == "\\") pattern += '\\';
    pattern += character + "%";
    i = next;
  }
  return pattern;
}

void PLRXBatchControl::queryCkaCorpus(const std::string& text,
                                      const Result<PLRXCkaCorpus>& result) {
  if (text.empty()) return;
  std::optional<Rows<PLRXCkaCorpus>> rows;
  {
    Lock lock(mutex_);
    rows = read<PLRXCkaCorpus>(
        kCorpusTable,
        PLSqlCondition("\"problem_desc\" LIKE ? ESCAPE '\\'", {addPercentEscapes(text)})
            .where(kNotDeleted),
        " ORDER BY use_times DESC, last_modified_time DESC LIMIT " + std::to_string(kCorpusLimit));
  }
  answer(rows, result);
}
