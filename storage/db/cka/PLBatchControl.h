#pragma once
// The local-database control of the opened check-acceptance batch, held by the session as
// `batchControl`. It works on the database of the batch that was current when it was
// initialised.
//
// Queries take typed arguments and build constant SQL with bound values; each binds a number
// as its decimal text, so that a column of any type affinity matches the same rows as a number
// written into the SQL would. Rows whose is_deleted is 1 (or NULL) are left out unless a query
// says otherwise. A query hands its rows to the completion before it returns and then closes
// the database; without a database it does nothing and the completion never runs. A missing
// table gives an empty list. Used on the main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "storage/db/PLRootModelControl.h"
#include "storage/db/cka/PLCkaBatchInfoModel.h"
#include "storage/db/cka/PLCkaOrderModel.h"

class PLBatchControl : public PLModelControl<PLBatchControl> {
 public:
  template <typename Record>
  using Result = std::function<void(const std::vector<std::shared_ptr<Record>>& rows)>;

  void init() override;
  // Opens the database at the `path` of the session's current check-acceptance batch; without
  // one the control has no database.
  void setupDB();

  // Called with true right before every write of a problem or a review, whether or not the write
  // then succeeds; the task list marks the batch's list row as holding local changes.
  const std::function<void(bool)>& shouldUpdateToServer() const { return shouldUpdateToServer_; }
  void setShouldUpdateToServer(std::function<void(bool)> block) {
    shouldUpdateToServer_ = std::move(block);
  }

  // ---- batch side ----
  void queryCkaBatchInfo(std::int64_t batchID, const Result<PLCkaBatchInfoModel>& result);
  void queryCkaBatchSys(std::int64_t batchID, const Result<PLCkaBatchSysModel>& result);
  void queryCkaBatchSysByIDAndCheckStatus(std::int64_t batchID, std::int64_t checkStatus,
                                          const Result<PLCkaBatchSysModel>& result);
  // The systems whose check status is below `checkStatus`.
  void queryCkaBatchSysByCheckStatus(std::int64_t batchID, std::int64_t checkStatus,
                                     const Result<PLCkaBatchSysModel>& result);
  void queryCkaBatchSysBySysID(std::int64_t sysID, const Result<PLCkaBatchSysModel>& result);
  void queryCkaBatchEngineerSys(std::int64_t batchID, std::int64_t sysID, std::int64_t step,
                                const std::string& accountID,
                                const Result<PLCkaBatchEngineerSysModel>& result);
  void queryCkaBatchEngineerSysGetID(std::int64_t batchID, std::int64_t sysID, std::int64_t step,
                                     const Result<PLCkaBatchEngineerSysModel>& result);
  void queryCkaBatchEngineerSysByAccountID(std::int64_t batchID, std::int64_t sysID,
                                           std::int64_t step, std::int64_t accountID,
                                           const Result<PLCkaBatchEngineerSysModel>& result);
  // Every assignment of the batch, all systems and steps, in stored order.
  void queryCkaBatchEngineerSysOfBatch(std::int64_t batchID,
                                       const Result<PLCkaBatchEngineerSysModel>& result);
  // Every engineer row, in stored order.
  void queryCkaBatchEngineers(const Result<PLCkaBatchEngineerModel>& result);
  // The property-side engineers (engineer_owner "0") assigned to the system, one assignment per
  // account (the first stored), in the order of those assignments.
  void queryCkaBatchEngineer(std::int64_t batchID, std::int64_t sysID,
                             const Result<PLCkaBatchEngineerModel>& result);
  void queryCkaBatchEngineer(std::int64_t accountID, const Result<PLCkaBatchEngineerModel>& result);
  void queryCkaBatchEngineerByProperty(std::int64_t owner,
                                       const Result<PLCkaBatchEngineerModel>& result);
  void queryCkaBatchManager(std::int64_t batchID, const Result<PLCkaBatchManagerModel>& result);
  void queryCkaBatchBuilding(std::int64_t batchID, const Result<PLCkaBatchBuildingModel>& result);

  // ---- check lists (only rows with status 1) ----
  void queryCkaCheckProject(std::int64_t checkSysID, const Result<PLCkaCheckProjectModel>& result);
  void queryCkaCheckProjectWithID(std::int64_t projectID,
                                  const Result<PLCkaCheckProjectModel>& result);
  // Every standard for a project id of 0.
  void queryCkaCheckStandard(std::int64_t projectID, const Result<PLCkaCheckStandardModel>& result);
  void queryCkaCheckStandardByID(std::int64_t standardID,
                                 const Result<PLCkaCheckStandardModel>& result);
  void queryCkaCheckStandardByCheckProjectId(std::int64_t projectID,
                                             const Result<PLCkaCheckStandardModel>& result);
  // Every typical problem for a standard id of 0.
  void queryCkaCheckProblem(std::int64_t standardID, const Result<PLCkaCheckProblemModel>& result);

  // ---- problems (ordered by status, newest first within one) ----
  void queryCkaOrder(std::int64_t sysID, const Result<PLCkaOrderModel>& result);
  // Days as "yyyy-MM-dd" in the device's time zone, both included; nothing leaves that side open.
  void queryCkaOrder(std::int64_t sysID, const std::optional<std::string>& startTime,
                     const std::optional<std::string>& endTime,
                     const Result<PLCkaOrderModel>& result);
  void queryCkaOrder(std::int64_t sysID, std::int64_t problemID,
                     const Result<PLCkaOrderModel>& result);
  // The problems waiting for upload; the second also those deleted on the device.
  void queryCkaOrderByUpflag(std::int64_t sysID, const Result<PLCkaOrderModel>& result);
  void queryCkaOrderByUpflagContainDeleted(std::int64_t sysID,
                                           const Result<PLCkaOrderModel>& result);
  // The reviews of a problem, newest change first.
  void queryCkaOrderCheckLog(const std::string& orderUnid,
                             const Result<PLCkaOrderCheckLogModel>& result);

  // ---- writes ----
  // Batch-side rows by id. Their models never hold the stored upload flag (see
  // PLCkaBatchInfoModel), so the flag is written only when the model carries 2; otherwise the
  // stored flag stays.
  bool updateBatchBySysID(const PLCkaBatchSysModel& model);
  bool updatCkaBatchSysModel(const PLCkaBatchSysModel& model);
  bool updateCkaBatchInfo(const PLCkaBatchInfoModel& model);
  // Calls shouldUpdateToServer, then writes every value into the problem with the model's unid.
  bool updateCkaOrder(const PLCkaOrderModel& model);
  // The same on `db`, another connection to this batch's file whose open transaction the write
  // joins (the photo store's, so that a record and its photos are stored together); `db` stays
  // open. A problem that is not there answers NO.
  bool updateCkaOrder(const PLCkaOrderModel& model, PLDBManager& db);
  // Clear the signatures of one system and step: of every engineer, or of one account only (a
  // failure of the latter is shown as a toast).
  bool updateBatchEngneerySys(std::int64_t batchInfoID, std::int64_t sysID, std::int64_t step);
  bool updateBatchEngneerySysDeleteSign(std::int64_t batchInfoID, std::int64_t sysID,
                                        std::int64_t step, const std::string& accountID);
  // Insert or update by unid (deleted rows included). An empty unid ("0" too) writes nothing and
  // does not call shouldUpdateToServer; otherwise it is called before the write. The database
  // stays open.
  bool saveObjByProblemDBModel(const PLCkaOrderModel& model, const std::string& table);
  bool saveObjByOrderCheckLogDBModel(const PLCkaOrderCheckLogModel& model,
                                     const std::string& table);
  // The same two on `db`, joining its open transaction as updateCkaOrder(model, db) does.
  bool saveObjByProblemDBModel(const PLCkaOrderModel& model, const std::string& table,
                               PLDBManager& db);
  bool saveObjByOrderCheckLogDBModel(const PLCkaOrderCheckLogModel& model, const std::string& table,
                                     PLDBManager& db);

 private:
  template <typename Record>
  std::vector<std::shared_ptr<Record>> readRows(const std::string& table,
                                                const PLSqlCondition& condition,
                                                const std::string& tail = "");
  template <typename Record>
  void queryRows(const std::string& table, const PLSqlCondition& condition,
                 const Result<Record>& result, const std::string& tail = "");
  template <typename Record>
  void finish(const std::vector<std::shared_ptr<Record>>& rows, const Result<Record>& result);
  bool updateBatchSide(const PLDBBaseModel& model, const std::string& table);
  bool saveByUnid(PLDBManager* db, const PLDBBaseModel& model,
                  const std::optional<std::string>& unid, const std::string& table);
  bool clearSignatures(const std::string& sql, const std::vector<os::Value>& arguments);

  std::function<void(bool)> shouldUpdateToServer_;
};
