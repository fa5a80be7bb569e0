/*
 * Reads and writes the check-acceptance tables of the session's current batch database. A query
 * method builds a condition and passes it through queryRows to readRows, which turns rows into
 * records; finish then closes the connection, replaces the control's list and calls the receiver,
 * all before the query method returns. Each finished query overwrites that one list. Writes go by
 * id through updateBatchSide or by unid through updateCkaOrder and saveByUnid. The overloads that
 * take a PLDBManager work inside the caller's transaction and leave its connection open.
 */
#include "storage/db/cka/PLBatchControl.h"

#include <algorithm>
#include <charconv>

#include "foundation/hooks/PLUIServices.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"

namespace {

// One day in milliseconds, 24 * 60 * 60 * 1000, the unit in which created_time is compared below.
constexpr std::int64_t kOneDay = 86'400'000;

// In SQL a comparison with NULL is not true, so a row whose is_deleted is NULL is left out just
// like a deleted one.
constexpr const char* kNotDeleted = "\"is_deleted\" <> 1";
constexpr const char* kActive = "\"status\" = 1";
// The leading space matters because the text is appended straight to the statement. Rows with
// (status, created_time) of (2, 100), (1, 50) and (1, 80) come out as (1, 80), (1, 50), (2, 100).
constexpr const char* kProblemOrder = " ORDER BY status, created_time DESC";
// Rows of one system and step that are not deleted (NULL counts as deleted here too).
constexpr const char* kClearSignatures =
    "UPDATE cka_batch_engineer_sys SET sign_path = NULL, local_sign_path = NULL, sign_time = NULL,"
    " sign_by_account_id = NULL WHERE batch_info_id = ? AND sys_id = ? AND step = ? AND"
    " is_deleted = 0";

// A number bound as its decimal text, which every column compares as a number written into the
// SQL text between quotes: an integer column converts it, a text column compares it as text, a
// column without a type matches only a stored text.
os::Value decimal(std::int64_t value) {
  return std::to_string(value);
}

std::optional<std::int64_t> parseInteger(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, value);
  // The whole text must be one number that fits 64 bits: "12" gives 12, while "12a" stops at the
  // letter and gives nothing. An empty text, a leading space or plus sign, and an overflowing
  // value give nothing too.
  if (error != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// The three columns that pick out one step of one system in a batch. Deleted rows are not excluded
// here; callers add that test themselves.
PLSqlCondition engineerSysOfStep(std::int64_t batchID, std::int64_t sysID, std::int64_t step) {
  PLSqlCondition condition;
  condition.equal("batch_info_id", decimal(batchID))
      .equal("sys_id", decimal(sysID))
      .equal("step", decimal(step));
  return condition;
}

}  // namespace

void PLBatchControl::init() {
  PLRootModelControl::init();
  setupDB();
}

void PLBatchControl::setupDB() {
  // Takes the path from the session at the moment of the call. Without a current batch no path is
  // passed on, so the methods below test dbm() before they use it.
  auto current = PLSingleton::shareInstance().currentUIInfoModel();
  openBatchDatabase(current ? current->path() : std::nullopt);
}

// ---- the road of a query ----

template <typename Record>
std::vector<std::shared_ptr<Record>> PLBatchControl::readRows(const std::string& table,
                                                              const PLSqlCondition& condition,
                                                              const std::string& tail) {
  // Needs a non-null dbm(), which both callers check. The connection is left open on return so
  // that two reads can follow each other; finish closes it.
  std::vector<std::shared_ptr<Record>> rows;
  // A database that cannot be opened or lacks the table gives an empty result, and the receiver is
  // still called with it.
  if (!dbm()->open() || !dbm()->tableExists(table)) return rows;
  // Each row becomes a record as it is read: no dictionary per row.
  const bool read = dbm()->forEachRowWhere("SELECT * FROM " + PLDatabase::quoteIdentifier(table),
                                           condition, tail, [&](const os::Value& dictionary) {
                                             // A row from which no record can be made is skipped
                                             // without ending the read.
                                             if (auto row = Record::fromDictionary(dictionary))
                                               rows.push_back(std::move(row));
                                           });
  // A read that breaks off after three rows answers none, so the receiver never takes part of a
  // result for the whole.
  if (!read) rows.clear();
  return rows;
}

template <typename Record>
void PLBatchControl::finish(const std::vector<std::shared_ptr<Record>>& rows,
                            const Result<Record>& result) {
  // The order lets the receiver start another query on this control: the connection is already
  // closed and the list already set. It is handed rows and not the list, so a nested query that
  // replaces the list does not change what it is looking at.
  dbm()->close();
  setList(upcast(rows));
  if (result) result(rows);
}

template <typename Record>
void PLBatchControl::queryRows(const std::string& table, const PLSqlCondition& condition,
                               const Result<Record>& result, const std::string& tail) {
  // Without a database the list stays as it was and the receiver is not called, so nothing may
  // wait for that call.
  if (!dbm()) return;
  finish(readRows<Record>(table, condition, tail), result);
}

// ---- batch side ----

void PLBatchControl::queryCkaBatchInfo(std::int64_t batchID,
                                       const Result<PLCkaBatchInfoModel>& result) {
  // The record type is deduced from the result callback, here and in the queries below. Table name
  // and callback type therefore have to be matched by hand; the compiler does not connect them.
  queryRows("cka_batch_info", PLSqlCondition().equal("id", decimal(batchID)).where(kNotDeleted),
            result);
}

void PLBatchControl::queryCkaBatchSys(std::int64_t batchID,
                                      const Result<PLCkaBatchSysModel>& result) {
  queryRows("cka_batch_sys",
            PLSqlCondition().equal("batch_id", decimal(batchID)).where(kNotDeleted), result);
}

void PLBatchControl::queryCkaBatchSysByIDAndCheckStatus(std::int64_t batchID,
                                                        std::int64_t checkStatus,
                                                        const Result<PLCkaBatchSysModel>& result) {
  queryRows("cka_batch_sys",
            PLSqlCondition()
                .equal("batch_id", decimal(batchID))
                .equal("check_status", decimal(checkStatus))
                .where(kNotDeleted),
            result);
}

// Takes the same arguments as queryCkaBatchSysByIDAndCheckStatus but compares with less-than. For
// rows with check_status 0, 1 and 2, a checkStatus of 2 gives the first two here and only the last
// one there.
void PLBatchControl::queryCkaBatchSysByCheckStatus(std::int64_t batchID, std::int64_t checkStatus,
                                                   const Result<PLCkaBatchSysModel>& result) {
  queryRows("cka_batch_sys",
            PLSqlCondition()
                .equal("batch_id", decimal(batchID))
                .lessThan("check_status", decimal(checkStatus))
                .where(kNotDeleted),
            result);
}

// Not limited to a batch: any row of the table with this sys_id that is not deleted is returned.
void PLBatchControl::queryCkaBatchSysBySysID(std::int64_t sysID,
                                             const Result<PLCkaBatchSysModel>& result) {
  queryRows("cka_batch_sys", PLSqlCondition().equal("sys_id", decimal(sysID)).where(kNotDeleted),
            result);
}

// The account id is bound exactly as given. queryCkaBatchEngineerSysByAccountID starts from a
// number, so its text never has leading zeros.
void PLBatchControl::queryCkaBatchEngineerSys(std::int64_t batchID, std::int64_t sysID,
                                              std::int64_t step, const std::string& accountID,
                                              const Result<PLCkaBatchEngineerSysModel>& result) {
  queryRows(
      "cka_batch_engineer_sys",
      engineerSysOfStep(batchID, sysID, step).equal("account_id", accountID).where(kNotDeleted),
      result);
}

// Leaves the account open, so the rows of all accounts assigned to this step come back together.
void PLBatchControl::queryCkaBatchEngineerSysGetID(
    std::int64_t batchID, std::int64_t sysID, std::int64_t step,
    const Result<PLCkaBatchEngineerSysModel>& result) {
  queryRows("cka_batch_engineer_sys", engineerSysOfStep(batchID, sysID, step).where(kNotDeleted),
            result);
}

void PLBatchControl::queryCkaBatchEngineerSysOfBatch(
    std::int64_t batchID, const Result<PLCkaBatchEngineerSysModel>& result) {
  queryRows("cka_batch_engineer_sys",
            PLSqlCondition().equal("batch_info_id", decimal(batchID)).where(kNotDeleted), result);
}

// Has no batch condition: it lists the engineers of the whole opened database that are not
// deleted.
void PLBatchControl::queryCkaBatchEngineers(const Result<PLCkaBatchEngineerModel>& result) {
  queryRows("cka_batch_engineer", PLSqlCondition().where(kNotDeleted), result);
}

void PLBatchControl::queryCkaBatchEngineerSysByAccountID(
    std::int64_t batchID, std::int64_t sysID, std::int64_t step, std::int64_t accountID,
    const Result<PLCkaBatchEngineerSysModel>& result) {
  queryRows("cka_batch_engineer_sys",
            engineerSysOfStep(batchID, sysID, step)
                .equal("account_id", decimal(accountID))
                .where(kNotDeleted),
            result);
}

void PLBatchControl::queryCkaBatchEngineer(std::int64_t batchID, std::int64_t sysID,
                                           const Result<PLCkaBatchEngineerModel>& result) {
  // Tested here because readRows is called directly, without the check that queryRows makes.
  if (!dbm()) return;
  // One assignment per account: the first stored.
  const auto assignments = readRows<PLCkaBatchEngineerSysModel>(
      "cka_batch_engineer_sys", PLSqlCondition()
                                    .equal("batch_info_id", decimal(batchID))
                                    .equal("sys_id", decimal(sysID))
                                    .where(kNotDeleted));
  std::vector<std::string> accounts;
  std::vector<os::Value> accountValues;
  for (const auto& assignment : assignments) {
    const std::string account = std::to_string(assignment->account_id);
    // The search through the list drops repeats while keeping the order in which accounts first
    // appear: assignments for 7, 3, 7 give "7", "3". A sorted set would lose that order.
    if (std::find(accounts.begin(), accounts.end(), account) != accounts.end()) continue;
    accounts.push_back(account);
    accountValues.emplace_back(account);
  }
  std::vector<std::shared_ptr<PLCkaBatchEngineerModel>> kept;
  // Without accounts the second read is skipped, but finish still runs, so the receiver gets an
  // empty list.
  if (!accounts.empty()) {
    // Every assignment found carries this batch id, so one statement reads all their engineers.
    const auto engineers = readRows<PLCkaBatchEngineerModel>(
        "cka_batch_engineer", PLSqlCondition()
                                  .equal("batch_info_id", decimal(batchID))
                                  .in("account_id", accountValues)
                                  .where(kNotDeleted));
    // Accounts form the outer loop so that the result follows the assignments and not the engineer
    // table: with accounts 7, 3 and engineers stored as 3, 7, the answer is 7, 3. An account with
    // several matching engineer rows contributes each of them.
    for (const auto& account : accounts) {
      for (const auto& engineer : engineers) {
        // Both fields are compared as text. An engineer whose owner is anything but "0" is dropped
        // here, after the read, not by the SQL.
        if (engineer->account_id == account && engineer->engineer_owner == "0")
          kept.push_back(engineer);
      }
    }
  }
  // Closes the connection once, after both reads. The list ends up with the engineers; the
  // assignments are not published.
  finish(kept, result);
}

// With a single id the argument is an account, not a batch as in the overload above, and the owner
// is not looked at.
void PLBatchControl::queryCkaBatchEngineer(std::int64_t accountID,
                                           const Result<PLCkaBatchEngineerModel>& result) {
  queryRows("cka_batch_engineer",
            PLSqlCondition().equal("account_id", decimal(accountID)).where(kNotDeleted), result);
}

void PLBatchControl::queryCkaBatchEngineerByProperty(
    std::int64_t owner, const Result<PLCkaBatchEngineerModel>& result) {
  queryRows("cka_batch_engineer",
            PLSqlCondition().equal("engineer_owner", decimal(owner)).where(kNotDeleted), result);
}

void PLBatchControl::queryCkaBatchManager(std::int64_t batchID,
                                          const Result<PLCkaBatchManagerModel>& result) {
  queryRows("cka_batch_manager",
            PLSqlCondition().equal("batch_info_id", decimal(batchID)).where(kNotDeleted), result);
}

// The batch column is batch_id here, as in cka_batch_sys; the engineer and manager tables call
// theirs batch_info_id.
void PLBatchControl::queryCkaBatchBuilding(std::int64_t batchID,
                                           const Result<PLCkaBatchBuildingModel>& result) {
  queryRows("cka_batch_building",
            PLSqlCondition().equal("batch_id", decimal(batchID)).where(kNotDeleted), result);
}

// ---- check lists ----

void PLBatchControl::queryCkaCheckProject(std::int64_t checkSysID,
                                          const Result<PLCkaCheckProjectModel>& result) {
  queryRows(
      "cka_check_project",
      PLSqlCondition().equal("check_sys_id", decimal(checkSysID)).where(kNotDeleted).where(kActive),
      result);
}

// Asking by id does not get round the filters: a project that is deleted or whose status is not 1
// gives an empty list.
void PLBatchControl::queryCkaCheckProjectWithID(std::int64_t projectID,
                                                const Result<PLCkaCheckProjectModel>& result) {
  queryRows("cka_check_project",
            PLSqlCondition().equal("id", decimal(projectID)).where(kNotDeleted).where(kActive),
            result);
}

void PLBatchControl::queryCkaCheckStandard(std::int64_t projectID,
                                           const Result<PLCkaCheckStandardModel>& result) {
  PLSqlCondition condition(kActive);
  condition.where(kNotDeleted);
  // A projectID of 0 means no project filter, so all active standards are returned.
  // queryCkaCheckStandardByCheckProjectId has no such rule and looks for the value 0 itself.
  if (projectID != 0) condition.equal("check_project_id", decimal(projectID));
  queryRows("cka_check_standard", condition, result);
}

void PLBatchControl::queryCkaCheckStandardByID(std::int64_t standardID,
                                               const Result<PLCkaCheckStandardModel>& result) {
  queryRows("cka_check_standard",
            PLSqlCondition().equal("id", decimal(standardID)).where(kNotDeleted).where(kActive),
            result);
}

void PLBatchControl::queryCkaCheckStandardByCheckProjectId(
    std::int64_t projectID, const Result<PLCkaCheckStandardModel>& result) {
  queryRows("cka_check_standard",
            PLSqlCondition()
                .equal("check_project_id", decimal(projectID))
                .where(kNotDeleted)
                .where(kActive),
            result);
}

void PLBatchControl::queryCkaCheckProblem(std::int64_t standardID,
                                          const Result<PLCkaCheckProblemModel>& result) {
  PLSqlCondition condition(kNotDeleted);
  condition.where(kActive);
  // As with the standards, 0 lifts the filter and returns the active problems of all standards.
  if (standardID != 0) condition.equal("check_standard_id", decimal(standardID));
  queryRows("cka_check_problem", condition, result);
}

// ---- problems ----

void PLBatchControl::queryCkaOrder(std::int64_t sysID, const Result<PLCkaOrderModel>& result) {
  queryRows("cka_order", PLSqlCondition().equal("sys_id", decimal(sysID)).where(kNotDeleted),
            result, kProblemOrder);
}

void PLBatchControl::queryCkaOrder(std::int64_t sysID, const std::optional<std::string>& startTime,
                                   const std::optional<std::string>& endTime,
                                   const Result<PLCkaOrderModel>& result) {
  PLSqlCondition condition;
  condition.equal("sys_id", decimal(sysID));
  // Local midnight of the first day, and of the day after the last one (included: the whole
  // last day up to and including the midnight that ends it).
  if (startTime) {
    // The converted date is expected to be a whole number of milliseconds. A start that does not
    // parse counts as 0, which puts the lower bound at the beginning of the epoch.
    const auto start = parseInteger(PLString::utcDateTransformToLocalDateSp(*startTime));
    condition.where("\"created_time\" >= ?", {decimal(start.value_or(0))});
  }
  if (endTime) {
    const auto end = parseInteger(PLString::utcDateTransformToLocalDateSp(*endTime));
    // The end date is moved on by a day because its conversion gives the start of that day: a
    // midnight of 1,000,000,000 becomes a bound of 1,086,400,000. Without this, problems created
    // during the last day would be missing.
    condition.where("\"created_time\" <= ?", {decimal(end.value_or(0) + kOneDay)});
  }
  condition.where(kNotDeleted);
  queryRows("cka_order", condition, result, kProblemOrder);
}

// Both ids have to match, so a problem that belongs to another system gives an empty list.
void PLBatchControl::queryCkaOrder(std::int64_t sysID, std::int64_t problemID,
                                   const Result<PLCkaOrderModel>& result) {
  queryRows("cka_order",
            PLSqlCondition()
                .equal("sys_id", decimal(sysID))
                .equal("id", decimal(problemID))
                .where(kNotDeleted),
            result, kProblemOrder);
}

// Takes rows with any flag other than 0; a NULL flag does not pass. No sort order is given, unlike
// in the queryCkaOrder overloads.
void PLBatchControl::queryCkaOrderByUpflag(std::int64_t sysID,
                                           const Result<PLCkaOrderModel>& result) {
  queryRows(
      "cka_order",
      PLSqlCondition().equal("sys_id", decimal(sysID)).where("\"upflag\" <> 0").where(kNotDeleted),
      result);
}

// Leaves out the deletion test on purpose of its result: problems deleted locally whose flag is
// not 0 are found here and not by queryCkaOrderByUpflag.
void PLBatchControl::queryCkaOrderByUpflagContainDeleted(std::int64_t sysID,
                                                         const Result<PLCkaOrderModel>& result) {
  queryRows("cka_order", PLSqlCondition().equal("sys_id", decimal(sysID)).where("\"upflag\" <> 0"),
            result);
}

void PLBatchControl::queryCkaOrderCheckLog(const std::string& orderUnid,
                                           const Result<PLCkaOrderCheckLogModel>& result) {
  queryRows("cka_order_checklog",
            PLSqlCondition().equal("order_unid", orderUnid).where(kNotDeleted), result,
            " ORDER BY last_modified_time DESC");
}

// ---- writes ----

bool PLBatchControl::updateBatchSide(const PLDBBaseModel& model, const std::string& table) {
  if (!dbm()) return false;
  os::Value values = model.toDictionary();
  // A model read from the table holds 0, not the stored flag: writing it would drop a pending
  // upload of earlier local edits.
  if (model.upFlag() != 2) values.erase("upFlag");
  // The row is picked by the model's id. The answer tells whether the update ran; the number of
  // changed rows is not tested here.
  const bool written = dbm()->updateTable(table, values, {{"id", model.ID}});
  dbm()->close();
  return written;
}

// Despite the name, the row is found by the model's ID and not by its sys_id.
bool PLBatchControl::updateBatchBySysID(const PLCkaBatchSysModel& model) {
  return updateBatchSide(model, "cka_batch_sys");
}

bool PLBatchControl::updatCkaBatchSysModel(const PLCkaBatchSysModel& model) {
  return updateBatchSide(model, "cka_batch_sys");
}

bool PLBatchControl::updateCkaBatchInfo(const PLCkaBatchInfoModel& model) {
  return updateBatchSide(model, "cka_batch_info");
}

bool PLBatchControl::updateCkaOrder(const PLCkaOrderModel& model) {
  // The hook is called before the checks and the write, so its call does not mean that a row was
  // stored.
  if (shouldUpdateToServer_) shouldUpdateToServer_(true);
  if (!dbm() || !model.unid) return false;
  // Unlike updateBatchSide, this writes the model's dictionary as it is, upload flag included, and
  // finds the row by unid instead of id.
  const bool written =
      dbm()->updateTable("cka_order", model.toDictionary(), {{"unid", *model.unid}});
  dbm()->close();
  return written;
}

// The connection belongs to the caller and is not closed here, since closing it would end the
// transaction this update is part of.
bool PLBatchControl::updateCkaOrder(const PLCkaOrderModel& model, PLDBManager& db) {
  if (shouldUpdateToServer_) shouldUpdateToServer_(true);
  // Inside another write's transaction a problem that is not there must fail that write.
  return model.unid && db.updateTable("cka_order", model.toDictionary(), {{"unid", *model.unid}}) &&
         db.changes() > 0;
}

bool PLBatchControl::clearSignatures(const std::string& sql,
                                     const std::vector<os::Value>& arguments) {
  if (!dbm()) return false;
  // The arguments must follow the order of the placeholders in the statement. The result is kept
  // in a variable so that the connection is closed on success and failure alike.
  const bool cleared = dbm()->open() && dbm()->executeUpdate(sql, arguments);
  dbm()->close();
  return cleared;
}

bool PLBatchControl::updateBatchEngneerySys(std::int64_t batchInfoID, std::int64_t sysID,
                                            std::int64_t step) {
  return clearSignatures(kClearSignatures, {batchInfoID, sysID, step});
}

bool PLBatchControl::updateBatchEngneerySysDeleteSign(std::int64_t batchInfoID, std::int64_t sysID,
                                                      std::int64_t step,
                                                      const std::string& accountID) {
  // Returning here keeps the message below for a statement that was tried and failed; without a
  // database nothing is shown.
  if (!dbm()) return false;
  // An account id is compared as the number it spells, as with the other ids of this statement.
  const auto number = parseInteger(accountID);
  // "12" is bound as the number 12; an id such as "a12" does not parse and is bound as text.
  const os::Value account = number ? os::Value(*number) : os::Value(accountID);
  // The added condition brings the fourth placeholder, so the account has to be the last argument.
  const bool cleared = clearSignatures(std::string(kClearSignatures) + " AND account_id = ?",
                                       {batchInfoID, sysID, step, account});
  if (!cleared) PLUIServices::showToast("删除失败，请手动更新批次");
  return cleared;
}

bool PLBatchControl::saveByUnid(PLDBManager* db, const PLDBBaseModel& model,
                                const std::optional<std::string>& unid, const std::string& table) {
  // The unid is the only key used to find an earlier row, so a model without one is turned away
  // before the database or the hook is touched.
  if (PLString::isIDEmpty(unid)) return false;
  const os::Value values = model.toDictionary();
  bool stored = false;
  if (db) {
    db->query("*", table, PLSqlCondition().equal("unid", *unid), [&](PLResultSet& rows) {
      // One row is enough to decide between update and insert, so the cursor is closed after the
      // first step. Deleted rows count as well: saving a problem again under its unid updates the
      // old row instead of adding a second one.
      stored = rows.next();
      rows.close();
    });
  }
  // Called after the lookup and before the write, and also when there is no database, so it
  // announces an attempt and not a stored row.
  if (shouldUpdateToServer_) shouldUpdateToServer_(true);
  if (!db) return false;
  if (stored) return db->updateTable(table, values, {{"unid", *unid}});
  return db->insertInTable(table, values);
}

bool PLBatchControl::saveObjByProblemDBModel(const PLCkaOrderModel& model,
                                             const std::string& table) {
  // Uses the control's own connection, which may be null and is checked in saveByUnid. It is left
  // open afterwards, unlike in updateCkaOrder.
  return saveByUnid(dbm().get(), model, model.unid, table);
}

bool PLBatchControl::saveObjByOrderCheckLogDBModel(const PLCkaOrderCheckLogModel& model,
                                                   const std::string& table) {
  return saveByUnid(dbm().get(), model, model.unid, table);
}

// Saves on the connection it is given, so the row shares the fate of the caller's transaction.
// This makes it usable inside the alongside function of a photo replacement, where a false answer
// undoes the photos too.
bool PLBatchControl::saveObjByProblemDBModel(const PLCkaOrderModel& model, const std::string& table,
                                             PLDBManager& db) {
  return saveByUnid(&db, model, model.unid, table);
}

// The same for a review: its row and its photos can be stored in one transaction or not at all.
bool PLBatchControl::saveObjByOrderCheckLogDBModel(const PLCkaOrderCheckLogModel& model,
                                                   const std::string& table, PLDBManager& db) {
  return saveByUnid(&db, model, model.unid, table);
}
