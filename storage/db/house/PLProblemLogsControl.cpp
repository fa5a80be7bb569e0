/*
 * Reads a room's problems from the batch database and, separately, derives the lists of states
 * used for filtering. The query replaces the control's list and then calls the completion. The
 * state functions are pure: they pick from the two constant lists by record type and touch no
 * database.
 */
#include "storage/db/house/PLProblemLogsControl.h"

#include <algorithm>

#include "foundation/session/PLSingleton.h"
#include "platform/os/Format.h"
#include "storage/db/house/PLBaseInfoModel.h"

namespace {

// The first four entries of kAll, in the same order.
const std::vector<std::string> kUsual = {"ZT10", "ZT20", "ZT30", "ZT40"};
// appendSingles and appendLabels take entries by position from the front, so the order matters and
// their count must not exceed the six entries here.
const std::vector<std::string> kAll = {"ZT10", "ZT20", "ZT30", "ZT40", "ZT50", "ZT60"};

// The type is unsigned, so a negative number converted to it becomes huge and fails the upper
// bound.
bool isRecordType(std::uint64_t type) {
  return type >= 1 && type <= 3;
}

// One single-state list for each of the first `count` states.
void appendSingles(std::vector<std::vector<std::string>>& groups, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) groups.push_back({kAll[i]});
}

void appendLabels(std::vector<std::string>& texts, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i)
    texts.push_back(PLProblemlogModel::problemStatus(kAll[i]));
}

}  // namespace

void PLProblemLogsControl::init() {
  PLRootModelControl::init();
  setupDB();
}

// The path is that of the batch current at this moment; in this class only init calls this.
void PLProblemLogsControl::setupDB() {
  auto current = PLSingleton::shareInstance().currentInfoModel();
  openBatchDatabase(current ? current->path() : std::nullopt);
}

void PLProblemLogsControl::queryProblemLogsListWithHouseBatch_id(
    std::int64_t batchId, std::int64_t roomId,
    const std::function<void(const std::optional<Problems>&)>& result) {
  // Tested before the database, so this answer comes even when none is open.
  if (roomId == 0) {
    if (result) result(std::nullopt);
    return;
  }
  if (!dbm()) return;
  // Ids bound as decimal text, matching the rows a quoted literal would.
  PLSqlCondition condition;
  if (batchId != 0) condition.where("\"batch_id\" = ?", {os::format("%ld", batchId)});
  condition.where("\"room_id\" = ? AND \"is_deleted\" <> 1", {os::format("%ld", roomId)});
  // Cleared before the query, so a missing table leaves an empty list and not the rows of the room
  // asked for earlier.
  setList({});
  // Set only inside the query's callback. It tells a table without matching rows, which completes
  // with an empty list, from a query that never ran, which returns silently.
  bool ran = false;
  Problems rows;
  dbm()->query("*", "hi_order", condition, [&](PLResultSet& set) {
    ran = true;
    while (set.next()) rows.push_back(PLProblemlogModel::fromDictionary(set.resultDictionary()));
    set.close();
  });
  if (!ran) return;
  setList(upcast(rows));
  if (result) result(rows);
}

PLProblemLogsControl::StatusList PLProblemLogsControl::statusCustomArrayWithType(
    std::uint64_t type) {
  return isRecordType(type) ? kUsual : StatusList{};
}

PLProblemLogsControl::StatusList PLProblemLogsControl::statusAllArrayWithType(std::uint64_t type) {
  return isRecordType(type) ? kAll : StatusList{};
}

PLProblemLogsControl::StatusList PLProblemLogsControl::flagStatusArrayListWithType(
    std::uint64_t type, const StatusList& statuses) {
  if (!isRecordType(type)) return {};
  // One such state is enough: "ZT10" with "ZT50" gives all six, while "ZT20" alone or an empty
  // choice gives the usual four.
  const bool closed = std::any_of(statuses.begin(), statuses.end(),
                                  [](const std::string& s) { return s == "ZT50" || s == "ZT60"; });
  return closed ? kAll : kUsual;
}

std::vector<PLProblemLogsControl::StatusList> PLProblemLogsControl::statusArrayListWithType(
    std::uint64_t type) {
  std::vector<StatusList> groups;
  switch (type) {
    case 0:
      // Two empty groups hold the places that the usual and full lists take for types 1 and 2, so
      // the single-state groups start at index 2 for each of these types.
      groups = {{}, {}};
      appendSingles(groups, 6);
      break;
    case 1:
      groups = {kUsual, kAll};
      appendSingles(groups, 6);
      break;
    case 2:
      groups = {kUsual, kAll};
      appendSingles(groups, 5);
      break;
    default:
      break;
  }
  return groups;
}

std::vector<std::string> PLProblemLogsControl::statusTextArrayListWithType(std::uint64_t type) {
  if (type > 2) return {};
  std::vector<std::string> texts = {"常用状态", "全部状态"};
  appendLabels(texts, type == 0 ? 5 : 6);
  return texts;
}
