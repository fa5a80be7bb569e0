#pragma once
// The service behind the mission processing screens. It sends the process submissions and
// look-ups by kind (see PLMissionProcessRequest), keeps what their answers hold in its properties
// for the screen to read after the success block, keeps the last plan templates, evaluation
// dimensions and close reasons per signed-in account so that a screen can show them before the
// server answers, and offers the direct operations of the quote, material and team screens.
//
// Kind operations call their success blocks without a value; direct operations hand over the
// answer's "result". Failure blocks get the request layer's text; a failure changes nothing and
// shows nothing. Either block may be empty. Answers hold the handle weakly: a handle released
// before its answer stores and caches nothing, and the caller's block still runs.
//
// Main thread only; answers arrive there. Cache files are read on the caller's thread and written
// on the global queue, for the account signed in when the write was asked for. Create with
// make_shared; each screen owns its own.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLObject.h"
#include "foundation/net/PLRequest.h"
#include "foundation/net/PLRequestRootModel.h"
#include "missions/detail/records/PLMissionActionReportModel.h"
#include "missions/process/PLMissionAddNewWorkerRequestModel.h"
#include "missions/process/PLMissionEstimateCategoryModel.h"
#include "missions/process/PLMissionMaintenanceWokersModel.h"
#include "missions/process/PLMissionPPlanRequestModel.h"
#include "missions/process/PLMissionProcessRequestModel.h"
#include "platform/os/Value.h"

class PLMissionProcessHandle final : public PLObject {
 public:
  using Done = std::function<void()>;
  using Result = PLRequest::Success;
  using Failure = PLRequest::Failure;
  using Body = std::shared_ptr<PLRequestRootModel>;
  using Workers = std::vector<std::shared_ptr<PLMissionMaintenanceWokersModel>>;
  using Categories = std::vector<std::shared_ptr<PLMissionEstimateCategoryModel>>;
  using PlanTree = std::vector<std::shared_ptr<PLMissionPPlanRequestModel>>;

  // The per-account cache files.
  enum HistoryType : std::int64_t {
    PlanHistory = 10009,        // the plan templates as the server sent them
    EvaluateHistory = 10010,    // the evaluation dimensions as the server sent them
    CloseReasonHistory = 10013  // the close reasons
  };

  // An estimate-category answer split by code: JC wins over PG; a record with neither code is
  // only in `all`.
  struct CategorySplit {
    Categories all;
    Categories pg;
    Categories jc;
  };

  PLMissionProcessHandle() = default;
  PLMissionProcessHandle(const PLMissionProcessHandle&) = delete;
  PLMissionProcessHandle& operator=(const PLMissionProcessHandle&) = delete;

  // ---- properties: the last answer of each kind ----

  const std::optional<std::string>& reportID() const { return reportID_; }
  // The body of the worker and evaluation look-ups other than kind 4; set before calling.
  const std::shared_ptr<PLMissionProcessRequestModel>& requestModel() const {
    return requestModel_;
  }
  void setRequestModel(std::shared_ptr<PLMissionProcessRequestModel> body) {
    requestModel_ = std::move(body);
  }
  const Categories& basicPGJCModels() const { return basicPGJCModels_; }
  const Categories& categoryPGModels() const { return categoryPGModels_; }
  const Categories& categoryJCModels() const { return categoryJCModels_; }
  const Categories& buildersArray() const { return buildersArray_; }
  // The body of the builder-worker look-up (kind 4); set before calling.
  const std::shared_ptr<PLMissionAddNewWorkerRequestModel>& workersModel() const {
    return workersModel_;
  }
  void setWorkersModel(std::shared_ptr<PLMissionAddNewWorkerRequestModel> body) {
    workersModel_ = std::move(body);
  }
  const Workers& workerArray() const { return workerArray_; }
  // Shared nodes: the plan editor changes their hours in place.
  const PlanTree& planDataArrary() const { return planDataArrary_; }
  const std::shared_ptr<PLMissionActionReportModel>& reportModel() const { return reportModel_; }
  // Dictionary entries as the server sends them.
  const os::Value& closeResons() const { return closeResons_; }
  // The dimension entries: as the server sent them after an answer; after a cache read, each as
  // a PLMissionWorkerLatitudeModel reads and writes it.
  const os::Value& evaluateInfos() const { return evaluateInfos_; }
  const std::optional<std::string>& mouldID() const { return mouldID_; }
  const Workers& choosedWorkerArray() const { return choosedWorkerArray_; }
  const std::optional<std::string>& choosedWorkerArrayIDS() const { return choosedWorkerArrayIDS_; }

  // ---- kind operations ----

  // A contact record (0), dispatch (1), plan (2) or progress report (3). The answer's "id", when
  // it is a non-empty dictionary, becomes reportID.
  void submitByType(std::int64_t type, std::shared_ptr<PLMissionProcessRequestModel> body,
                    Done success, Failure failure);
  // A worker or evaluation look-up: kind 4 sends workersModel, every other kind requestModel.
  // 4 fills workerArray; 9 evaluateInfos (and its cache) and mouldID; 10 choosedWorkerArray and
  // choosedWorkerArrayIDS; 11 choosedWorkerArray with each worker's ratings.
  void fetchWorkersByType(std::int64_t type, Done success, Failure failure);
  // A list look-up: 5 planDataArrary (and its cache), 7 reportModel, 8 closeResons (and its
  // cache; sent without a body whatever is given), 13 the three category lists, 14 buildersArray.
  // An empty plan tree or close-reason list is toasted. Any other kind sends nothing and calls
  // neither block: no caller asks for one.
  void getListType(std::int64_t type, Body body, Done success, Failure failure);

  // ---- caches ----

  // Reads the plan templates' cache into planDataArrary, then runs the block.
  void readPlanHistorySuccess(Done block);
  // Reads the cached list of `type` now, sets planDataArrary to its tree, then runs the block
  // when one is given.
  void readHistoryType(std::int64_t type, Done block);
  // Writes the list for the account signed in now, later, on the global queue.
  void writeHistoryType(std::int64_t type, const os::Value& array);
  // evaluateInfos from its cache, each entry read as a PLMissionWorkerLatitudeModel.
  void readEvaluateHistorySuccess();
  // closeResons from its cache as stored.
  void readColseReasons();

  // ---- reading answers (no state; any thread) ----

  // The plan tree of a template list: repair types, their "maintenanceProcessList", their
  // "maintenanceCraftList", in the list's order at every level, each craft's hours its extra.
  // One pass over the input.
  static PlanTree dealPlanData(const os::Value& list);
  // The progress report of a report-read answer; nullptr when the answer is not a dictionary.
  static std::shared_ptr<PLMissionActionReportModel> reportFromCloseApproval(
      const os::Value& result);
  // The workers of a kind-10 answer, empty when it is not a list.
  static Workers choosedWorkersFrom(const os::Value& result);
  // The workers of a kind-11 answer with their ratings, empty when it is not a list.
  static Workers evaluatedWorkersFrom(const os::Value& result);
  // The ids joined by "," (a missing id reads "(null)"); "" for no workers.
  static std::optional<std::string> joinedIds(const Workers& workers);
  static CategorySplit splitEstimateCategories(const os::Value& result);

  // ---- direct operations: the answer's "result" goes to the success block ----

  void fetchReportProgressDetailTagsInfoByModel(Body body, Result success, Failure failure);
  void fetchMissionConfirmPlanWithModel(Body body, Result success, Failure failure);
  void fetchMissionQueryFlowsByProjectWithModel(Body body, Result success, Failure failure);
  void fetchMissionOrderOfferAdd(Body body, Result success, Failure failure);
  void fetchMissionOrderOfferApproveRecord(Body body, Result success, Failure failure);
  // The quote travels as the query value "id", encoded, whatever it holds.
  void fetchMissionOrderOfferDetail(const std::string& quoteId, Result success, Failure failure);
  void fetchMissionOrderOfferApprove(Body body, Result success, Failure failure);
  // Sent without a body, whatever is given: the server texts the signed-in account's phone.
  void fetchMissionOfferSmsCode(Body body, Result success, Failure failure);
  void fetchMissionuQeryTeamBySelective(Body body, Result success, Failure failure);
  void fetchMissionAssignBuilderEngineer(Body body, Result success, Failure failure);
  void fetchMissionGetClassify(Body body, Result success, Failure failure);
  // Paged: a body with isPage carries its page in the URL query.
  void fetchMissionSearchMaterial(Body body, Result success, Failure failure);
  void fetchMissionGetProjectClassify(Body body, Result success, Failure failure);
  void fetchMissionGetAgreementDetailList(Body body, Result success, Failure failure);

 private:
  enum class Direct;
  void sendDirect(Direct operation, Body body, Result success, Failure failure);
  // Sends one kind; `deal` runs with the answer while the handle lives, then the success block.
  void sendKind(std::int64_t type, Body body,
                void (PLMissionProcessHandle::*deal)(std::int64_t, const os::Value&), Done success,
                Failure failure);
  void dealSubmitResult(std::int64_t type, const os::Value& result);
  void dealWorkersResult(std::int64_t type, const os::Value& result);
  void dealListResult(std::int64_t type, const os::Value& result);

  std::optional<std::string> reportID_;
  std::shared_ptr<PLMissionProcessRequestModel> requestModel_;
  Categories basicPGJCModels_;
  Categories categoryPGModels_;
  Categories categoryJCModels_;
  Categories buildersArray_;
  std::shared_ptr<PLMissionAddNewWorkerRequestModel> workersModel_;
  Workers workerArray_;
  PlanTree planDataArrary_;
  std::shared_ptr<PLMissionActionReportModel> reportModel_;
  os::Value closeResons_ = os::Value::array();
  os::Value evaluateInfos_ = os::Value::array();
  std::optional<std::string> mouldID_;
  Workers choosedWorkerArray_;
  std::optional<std::string> choosedWorkerArrayIDS_;
};
