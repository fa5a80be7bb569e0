/*
 * Reads the base tables of the current batch and keeps the lists that a room's screens work from:
 * positions, their parts, the parts' problem types, builders and scopes. Queries go through read()
 * and readModels(), which separate "could not read" from "no rows"; on the former the cached lists
 * stay as they were and no completion is called. The mutex database_ serialises database access
 * and state_ guards the cached lists and selection. The two are never held together, and
 * completions run with neither held, so a completion may call back into this object.
 * queryHouseBaseInfo fills the cache in dependency order, after which the select functions work on
 * it without the database.
 */
#include "storage/db/house/PLQueryInfoControl.h"

#include <unicode/coll.h>

#include <algorithm>
#include <utility>

#include "foundation/session/PLSingleton.h"
#include "foundation/text/IcuText.h"
#include "foundation/text/PLString.h"
#include "platform/os/Format.h"
#include "storage/db/house/PLBaseInfoModel.h"

namespace {

constexpr const char* kPositions = "base_position";
constexpr const char* kPosProductions = "base_pos_production";
constexpr const char* kProblems = "base_problem";
constexpr const char* kBuilders = "base_builder";

// Larger sort_field values come first.
constexpr const char* kBySortField = " ORDER BY sort_field DESC";

// Ids are bound as the decimal text a quoted literal holds, so they match the rows the literal
// would under each column's affinity.
os::Value decimal(std::int64_t id) {
  return os::format("%ld", id);
}

std::vector<os::Value> decimals(const std::vector<std::int64_t>& ids) {
  std::vector<os::Value> values;
  values.reserve(ids.size());
  for (std::int64_t id : ids) values.push_back(decimal(id));
  return values;
}

// Only the exact text "0" makes a row inactive; a missing status or "2" counts as active. This is
// looser than the queries that demand status = 1. The model's status must be an optional text, so
// PLBuilderModel, whose status is a number, does not fit this template.
template <typename Model>
bool isActive(const Model& row) {
  return !(row.status && *row.status == "0");
}

template <typename Model>
std::vector<std::shared_ptr<Model>> active(std::vector<std::shared_ptr<Model>> rows) {
  // remove_if keeps the order of the remaining rows, which byName then relies on for equal names.
  // Rows are dereferenced without a test because readModels has already dropped null models.
  rows.erase(
      std::remove_if(rows.begin(), rows.end(), [](const auto& row) { return !isActive(*row); }),
      rows.end());
  return rows;
}

// By `name` under the Chinese collation (pinyin for Han characters), ascending; rows of equal
// names keep their order.
template <typename Model>
std::vector<std::shared_ptr<Model>> byName(std::vector<std::shared_ptr<Model>> rows) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(
      icu::Collator::createInstance(icu::Locale::getChinese(), status));
  // Without a collator the rows are returned in the order in which they were read.
  if (U_FAILURE(status) || !collator) return rows;
  std::vector<std::pair<icu::UnicodeString, std::shared_ptr<Model>>> keyed;
  keyed.reserve(rows.size());
  // Names are converted once here and not at each comparison. A missing name sorts as an empty
  // text.
  for (auto& row : rows) keyed.emplace_back(icu_text::toIcu(row->name.value_or("")), row);
  std::stable_sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
    // A fresh code for each comparison, because ICU calls do nothing when they are handed one that
    // already holds a failure.
    UErrorCode error = U_ZERO_ERROR;
    return collator->compare(a.first, b.first, error) == UCOL_LESS;
  });
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = std::move(keyed[i].second);
  return rows;
}

template <typename Model>
std::vector<std::int64_t> idsOf(const std::vector<std::shared_ptr<Model>>& rows) {
  std::vector<std::int64_t> ids;
  ids.reserve(rows.size());
  for (const auto& row : rows) ids.push_back(row->ID);
  return ids;
}

}  // namespace

void PLQueryInfoControl::init() {
  PLRootModelControl::init();
  setupDB();
}

void PLQueryInfoControl::setupDB() {
  auto current = PLSingleton::shareInstance().currentInfoModel();
  // Without a current batch an empty path is passed on, and the queries below then test for a
  // missing database themselves.
  openBatchDatabase(current ? current->path() : std::nullopt);
}

// ---- reading ----

std::optional<std::vector<os::Value>> PLQueryInfoControl::read(const std::string& table,
                                                               const PLSqlCondition& condition,
                                                               const std::string& tail) {
  // Stays empty when there is no database or the callback is never called, as for a missing table.
  // Callers depend on this being different from a list with no rows.
  std::optional<std::vector<os::Value>> rows;
  const auto db = dbm();
  if (!db) return rows;
  // Held while the callback runs, so the callback must not call read() or hasTable(): the mutex is
  // not recursive.
  std::lock_guard<std::mutex> lock(database_);
  db->query("*", table, condition, tail, [&](PLResultSet& set) {
    // Marks the query as run before the first row, so a table with no matches gives an empty list
    // and not nullopt.
    rows.emplace();
    while (set.next()) rows->push_back(set.resultDictionary());
    set.close();
  });
  return rows;
}

// Lets the queries that take an id list detect a missing table even when the list is empty and
// they would otherwise not touch the database.
bool PLQueryInfoControl::hasTable(const std::string& table) {
  const auto db = dbm();
  if (!db) return false;
  std::lock_guard<std::mutex> lock(database_);
  return db->open() && db->tableExists(table);
}

template <typename Model>
std::optional<std::vector<std::shared_ptr<Model>>> PLQueryInfoControl::readModels(
    const std::string& table, const PLSqlCondition& condition, const std::string& tail) {
  const auto rows = read(table, condition, tail);
  if (!rows) return std::nullopt;
  std::vector<std::shared_ptr<Model>> models;
  models.reserve(rows->size());
  for (const auto& row : *rows) {
    // Rows that give no model are dropped, so the result holds no null pointers and can be shorter
    // than the rows read.
    if (auto model = Model::fromDictionary(row)) models.push_back(std::move(model));
  }
  return models;
}

std::optional<PLQueryInfoControl::Positions> PLQueryInfoControl::readPositions(
    const PLSqlCondition& condition, const std::string& tail, bool firstOnly) {
  auto rows = readModels<PLPositionModel>(kPositions, condition, tail);
  if (!rows) return std::nullopt;
  Positions positions;
  for (auto& position : *rows) {
    if (!isActive(*position)) continue;
    // Overwritten in memory whatever the row holds; the table is not changed. findPostionWithID
    // does not pass through here and returns the stored flag.
    position->flag = "1";
    positions.push_back(std::move(position));
    // Placed after the active test, so an inactive row ahead of the first active one does not use
    // up the single place.
    if (firstOnly) break;
  }
  return positions;
}

// ---- layouts and positions ----

void PLQueryInfoControl::queryHouseLayoutId(const Completion<Layouts>& completion,
                                            std::int64_t layoutId) {
  // Only answers the rows; the cached residenceDesignModel_ is set by its own setter.
  const auto rows = readModels<PLResidenceDesignModel>(
      "base_project_layout",
      PLSqlCondition("\"id\" = ? AND \"is_deleted\" <> 1", {decimal(layoutId)}));
  if (rows && completion) completion(*rows);
}

void PLQueryInfoControl::queryPositionCoordinates(const Completion<Coordinates>& completion,
                                                  std::int64_t layoutId) {
  const auto rows = readModels<PLCoordinateModel>(
      "base_layout_coordinate",
      PLSqlCondition("\"layout_id\" = ? AND \"is_deleted\" <> 1", {decimal(layoutId)}));
  // A failed read keeps the earlier outlines, while a layout without outlines replaces them with
  // an empty list.
  if (!rows) return;
  {
    // The inner block releases the lock before the completion, which may itself call
    // roomCoordinateList() and would otherwise deadlock.
    std::lock_guard<std::mutex> lock(state_);
    roomCoordinateList_ = *rows;
  }
  if (completion) completion(*rows);
}

void PLQueryInfoControl::queryCheckPositions(const Completion<CheckPositions>& completion,
                                             std::int64_t layoutId) {
  const auto rows = readModels<PLCheckPositionModel>(
      "base_check_position",
      PLSqlCondition("\"project_layout_Id\" = ? AND \"is_deleted\" <> 1", {decimal(layoutId)}));
  if (!rows) return;
  {
    std::lock_guard<std::mutex> lock(state_);
    checkPostionList_ = *rows;
  }
  if (completion) completion(*rows);
}

void PLQueryInfoControl::queryPositionsWithPositions(const std::vector<std::int64_t>& positionIds,
                                                     const Completion<Positions>& completion) {
  if (!hasTable(kPositions)) return;
  Positions positions;
  // No ids means no query: the completion still gets an empty list, provided the table exists.
  if (!positionIds.empty()) {
    PLSqlCondition condition;
    condition.in("id", decimals(positionIds)).where("\"is_deleted\" <> 1");
    auto rows = readPositions(condition, kBySortField);
    if (!rows) return;
    // A long id list is read in chunks, each ordered on its own.
    std::stable_sort(rows->begin(), rows->end(),
                     [](const auto& a, const auto& b) { return a->sort_field > b->sort_field; });
    positions = std::move(*rows);
  }
  if (completion) completion(positions);
}

void PLQueryInfoControl::queryPositionsWithResult(const std::string& productType,
                                                  const Completion<Positions>& completion) {
  // The search runs the reverse way: the product type must occur within the list text, so "商铺" is
  // found in the first list, and so would be a fragment such as "商". An empty type would be found
  // at offset 0 of any text, so it is ruled out first and reaches the last branch.
  auto containedIn = [&](std::string_view list) {
    return !productType.empty() && list.find(productType) != std::string_view::npos;
  };
  std::optional<Positions> rows;
  if (containedIn("商业、商铺、写字楼")) {
    rows = readPositions(
        PLSqlCondition("\"status\" = 1 AND \"classify\" = ? AND \"is_deleted\" <> 1", {"PT06"}),
        kBySortField);
  } else if (productType == "车位") {
    // This exact test has to come before the next one, whose list also contains "车位"; otherwise a
    // parking space would get every "PT02" position and not just the first active one of that
    // name.
    rows = readPositions(PLSqlCondition("\"status\" = 1 AND \"classify\" = ? AND \"name\" = ? AND "
                                        "\"is_deleted\" <> 1",
                                        {"PT02", "车位"}),
                         kBySortField, true);
  } else if (containedIn("住宅、公寓、酒店、其他、车位")) {
    rows = readPositions(
        PLSqlCondition("\"status\" = 1 AND \"classify\" = ? AND \"is_deleted\" <> 1", {"PT02"}),
        kBySortField);
  } else {
    // Any other type, including an empty one, gets the positions of every class, highest id first.
    rows = readPositions(PLSqlCondition("\"status\" = 1 AND \"is_deleted\" <> 1"),
                         " ORDER BY id DESC");
  }
  // The rows are not cached here; queryHouseBaseInfo stores them through its completion.
  if (rows && completion) completion(*rows);
}

void PLQueryInfoControl::queryAllPositionsWithResult(const Completion<Positions>& completion) {
  const auto rows =
      readPositions(PLSqlCondition("\"status\" = 1 AND \"is_deleted\" <> 1"), kBySortField);
  if (rows && completion) completion(*rows);
}

// ---- parts and problem types ----

void PLQueryInfoControl::queryPosproductions(const Completion<PosProductions>& completion,
                                             const std::vector<std::int64_t>& positionIds) {
  if (!hasTable(kPosProductions)) return;
  PosProductions parts;
  if (!positionIds.empty()) {
    PLSqlCondition condition;
    condition.in("position_id", decimals(positionIds)).where("\"is_deleted\" <> 1");
    auto rows = readModels<PLPosProductionModel>(kPosProductions, condition);
    if (!rows) return;
    // Inactive parts are removed after reading and not in the SQL, so a part with a missing status
    // is kept here, though findPosProductionArrayWithPositonID would leave it out.
    parts = byName(active(std::move(*rows)));
  }
  {
    // Reached with an empty id list too, which clears the cached parts.
    std::lock_guard<std::mutex> lock(state_);
    roomPosProductList_ = parts;
  }
  if (completion) completion(parts);
}

PLQueryInfoControl::PosProductions PLQueryInfoControl::findPosProductionArrayWithPositonID(
    std::int64_t positionId) {
  auto rows = readModels<PLPosProductionModel>(
      kPosProductions,
      PLSqlCondition("\"position_id\" = ? AND \"status\" = 1 AND \"is_deleted\" <> 1",
                     {decimal(positionId)}));
  // A failed read and a position without parts both come back as an empty list. The cache is not
  // touched.
  return rows ? byName(std::move(*rows)) : PosProductions();
}

void PLQueryInfoControl::queryProblems(const Completion<Problems>& completion,
                                       const std::vector<std::int64_t>& posProductionIds) {
  if (!hasTable(kProblems)) return;
  Problems problems;
  if (!posProductionIds.empty()) {
    PLSqlCondition condition;
    condition.in("pos_production_id", decimals(posProductionIds)).where("\"is_deleted\" <> 1");
    auto rows = readModels<PLProblemModel>(kProblems, condition);
    if (!rows) return;
    // Same looser status rule as for parts: a missing status stays, "0" goes.
    problems = byName(active(std::move(*rows)));
  }
  {
    std::lock_guard<std::mutex> lock(state_);
    // Replaced as a whole, so the list covers just the parts of the latest call.
    roomProblemList_ = problems;
  }
  if (completion) completion(problems);
}

PLQueryInfoControl::Problems PLQueryInfoControl::findProblemArrayWithPosProductionID(
    std::int64_t posProductionId) {
  auto rows = readModels<PLProblemModel>(
      kProblems,
      PLSqlCondition("\"pos_production_id\" = ? AND \"status\" = 1 AND \"is_deleted\" <> 1",
                     {decimal(posProductionId)}));
  return rows ? byName(std::move(*rows)) : Problems();
}

// ---- look-ups by id ----

std::shared_ptr<PLPositionModel> PLQueryInfoControl::findPostionWithID(
    const std::string& positionId) {
  // The id is bound as the text given, and status is not tested, so a position no longer in use
  // can still be found by id.
  const auto rows = readModels<PLPositionModel>(
      kPositions, PLSqlCondition("\"id\" = ? AND \"is_deleted\" <> 1", {positionId}), kBySortField);
  return rows && !rows->empty() ? rows->back() : nullptr;
}

std::shared_ptr<PLPosProductionModel> PLQueryInfoControl::findPosProductionWithID(
    std::int64_t posProductionId) {
  const auto rows = readModels<PLPosProductionModel>(
      kPosProductions, PLSqlCondition("\"id\" = ? AND \"status\" = 1 AND \"is_deleted\" <> 1",
                                      {decimal(posProductionId)}));
  // Null stands for both no match and a failed read.
  return rows && !rows->empty() ? rows->back() : nullptr;
}

std::shared_ptr<PLProblemModel> PLQueryInfoControl::findProblemWithID(std::int64_t problemId) {
  const auto rows = readModels<PLProblemModel>(
      kProblems, PLSqlCondition("\"id\" = ? AND \"status\" = 1 AND \"is_deleted\" <> 1",
                                {decimal(problemId)}));
  return rows && !rows->empty() ? rows->back() : nullptr;
}

void PLQueryInfoControl::answerBuilder(std::int64_t builderId, const BuilderResult& result) {
  const auto rows = readModels<PLBuilderModel>(
      kBuilders, PLSqlCondition("\"id\" = ? AND \"is_deleted\" <> 1 AND \"status\" = 1",
                                {decimal(builderId)}));
  // A builder that is absent, deleted or not in use is answered with null; if the table could not
  // be read, the completion is not called.
  if (rows && result) result(rows->empty() ? nullptr : rows->back());
}

void PLQueryInfoControl::findBuilderWithID(std::int64_t builderId, const BuilderResult& result) {
  answerBuilder(builderId, result);
}

void PLQueryInfoControl::findOrderActivateLogWithOrderId(std::int64_t orderId,
                                                         const ActivateLogResult& result) {
  // Deleted rows are not filtered out here, and without an ORDER BY the answer is simply the last
  // row read.
  const auto rows = readModels<PLOrderActivateLogModel>(
      "hi_order_activate_log", PLSqlCondition("\"order_id\" = ?", {decimal(orderId)}));
  if (rows && result) result(rows->empty() ? nullptr : rows->back());
}

void PLQueryInfoControl::findDefaultBuilderWithPosProductionID(std::int64_t posProductionId,
                                                               std::int64_t buildingId,
                                                               const BuilderResult& result) {
  // Copied out under the lock so that the builder query below runs after state_ is released. The
  // search covers only the cached scopes, so qureyScoperesponsibilits or queryHouseBaseInfo must
  // have run before.
  std::optional<std::int64_t> builderId;
  {
    std::lock_guard<std::mutex> lock(state_);
    for (const auto& scope : roomScoperesponsibilitList_) {
      // Part and building must both match; the first such scope wins.
      if (scope->pos_production_id == posProductionId && scope->building_id == buildingId) {
        builderId = scope->builder_id;
        break;
      }
    }
  }
  // No scope answers null at once, without a query.
  if (!builderId) {
    if (result) result(nullptr);
    return;
  }
  answerBuilder(*builderId, result);
}

// ---- builders and scopes ----

void PLQueryInfoControl::qureyBuildersWithKeyWord(const std::optional<std::string>& keyword,
                                                  const Completion<Builders>& completion) {
  const bool all = PLString::isNilOrEmpty(keyword);
  PLSqlCondition condition;
  // The typed text is a bound LIKE pattern with its wildcards escaped: quotes, "%" and "_" in a
  // name are matched as themselves.
  if (!all) condition.contains("name", *keyword);
  condition.where("\"status\" = 1 AND \"is_deleted\" <> 1");
  const auto rows = readModels<PLBuilderModel>(kBuilders, condition);
  if (!rows) return;
  // Only the full list goes into the cache. A keyword search answers its caller and leaves both
  // lists alone, so a narrowed result never replaces them.
  if (all) {
    std::lock_guard<std::mutex> lock(state_);
    roomBuilderList_ = *rows;
    // Both lists point to the same model objects, so a change made to a builder through one is
    // seen through the other.
    roomResponsibleorgList_ = *rows;
  }
  if (completion) completion(*rows);
}

void PLQueryInfoControl::qureyScoperesponsibilits(const Completion<Scopes>& completion) {
  const auto rows = readModels<PLScopeResponsibilitModel>("base_scope_responsibilit",
                                                          PLSqlCondition("\"is_deleted\" <> 1"));
  if (!rows) return;
  {
    std::lock_guard<std::mutex> lock(state_);
    // The list that findDefaultBuilderWithPosProductionID searches.
    roomScoperesponsibilitList_ = *rows;
  }
  if (completion) completion(*rows);
}

// ---- the room cache ----

void PLQueryInfoControl::queryHouseBaseInfo(const std::string& productType) {
  // Each step takes the ids the cache holds after the step before: a step that could not read
  // leaves its list, and the next one works on that.
  queryPositionsWithResult(productType, [&](const Positions& rows) { setRoomPositionList(rows); });
  // This works because each query has stored its list by the time it returns. Positions 5 and 6,
  // for example, lead to the parts whose position_id is 5 or 6, and the ids of those parts then
  // select the problem types.
  queryPosproductions(nullptr, idsOf(roomPositionList()));
  queryProblems(nullptr, idsOf(roomPosProductList()));
  qureyScoperesponsibilits(nullptr);
  // Taken only now, since the steps above lock state_ themselves. The selection is cleared even
  // when a step could not read, as the old indexes may no longer fit the lists.
  std::lock_guard<std::mutex> lock(state_);
  positionAtIndex_ = 0;
  posProductAtIndex_ = 0;
  roomCurrentPosProductList_.clear();
}

void PLQueryInfoControl::selectPositionAtIndex(std::size_t n) {
  std::lock_guard<std::mutex> lock(state_);
  // The index counts from 1, and 0 means no position. With three positions, 3 selects the last one
  // and 4 is ignored, leaving the earlier selection in place.
  if (n > roomPositionList_.size()) return;
  positionAtIndex_ = n;
  // The part index refers to the list rebuilt below, so it cannot survive a change of position.
  posProductAtIndex_ = 0;
  roomCurrentPosProductList_.clear();
  if (n == 0) return;
  // Positions carry a numeric id but parts store theirs as text, so id 12 is compared as "12".
  // Parts without a position id are passed over.
  const std::string positionId = os::format("%ld", roomPositionList_[n - 1]->ID);
  for (const auto& part : roomPosProductList_) {
    if (part->position_id && *part->position_id == positionId)
      roomCurrentPosProductList_.push_back(part);
  }
}

void PLQueryInfoControl::selectPosProductAtIndex(std::size_t n) {
  std::lock_guard<std::mutex> lock(state_);
  // Also counted from 1, with 0 for none, within the parts of the selected position. A larger
  // index changes nothing, so any index other than 0 is refused until a position with parts is
  // selected.
  if (n <= roomCurrentPosProductList_.size()) posProductAtIndex_ = n;
}

// ---- cached state ----

std::shared_ptr<PLResidenceDesignModel> PLQueryInfoControl::residenceDesignModel() const {
  std::lock_guard<std::mutex> lock(state_);
  return residenceDesignModel_;
}

void PLQueryInfoControl::setResidenceDesignModel(std::shared_ptr<PLResidenceDesignModel> model) {
  std::lock_guard<std::mutex> lock(state_);
  residenceDesignModel_ = std::move(model);
}

PLQueryInfoControl::Coordinates PLQueryInfoControl::roomCoordinateList() const {
  // This and the list getters below return a copy made under the lock, so a caller can walk it
  // while a query replaces the cached list. The models themselves are shared, not copied.
  std::lock_guard<std::mutex> lock(state_);
  return roomCoordinateList_;
}

PLQueryInfoControl::CheckPositions PLQueryInfoControl::checkPostionList() const {
  std::lock_guard<std::mutex> lock(state_);
  return checkPostionList_;
}

PLQueryInfoControl::Positions PLQueryInfoControl::roomPositionList() const {
  std::lock_guard<std::mutex> lock(state_);
  return roomPositionList_;
}

// Leaves the parts and the selection as they are; queryHouseBaseInfo refreshes both after calling
// this.
void PLQueryInfoControl::setRoomPositionList(Positions list) {
  std::lock_guard<std::mutex> lock(state_);
  roomPositionList_ = std::move(list);
}

PLQueryInfoControl::PosProductions PLQueryInfoControl::roomPosProductList() const {
  std::lock_guard<std::mutex> lock(state_);
  return roomPosProductList_;
}

PLQueryInfoControl::Problems PLQueryInfoControl::roomProblemList() const {
  std::lock_guard<std::mutex> lock(state_);
  return roomProblemList_;
}

PLQueryInfoControl::Builders PLQueryInfoControl::roomBuilderList() const {
  std::lock_guard<std::mutex> lock(state_);
  return roomBuilderList_;
}

PLQueryInfoControl::Builders PLQueryInfoControl::roomResponsibleorgList() const {
  std::lock_guard<std::mutex> lock(state_);
  return roomResponsibleorgList_;
}

PLQueryInfoControl::Scopes PLQueryInfoControl::roomScoperesponsibilitList() const {
  std::lock_guard<std::mutex> lock(state_);
  return roomScoperesponsibilitList_;
}

PLQueryInfoControl::PosProductions PLQueryInfoControl::roomCurrentPosProductList() const {
  std::lock_guard<std::mutex> lock(state_);
  // Empty until selectPositionAtIndex picks a position, and again after queryHouseBaseInfo.
  return roomCurrentPosProductList_;
}

std::size_t PLQueryInfoControl::positionAtIndex() const {
  std::lock_guard<std::mutex> lock(state_);
  // Subtract 1 to index roomPositionList(), after ruling out 0.
  return positionAtIndex_;
}

std::size_t PLQueryInfoControl::posProductAtIndex() const {
  std::lock_guard<std::mutex> lock(state_);
  // Refers to roomCurrentPosProductList(), not to the full list of parts, and needs the same
  // subtraction.
  return posProductAtIndex_;
}
