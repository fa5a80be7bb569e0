#pragma once
// The request service of the home pages and the workbench: the engineer and administrator home
// figures, the satisfaction indexes, the T0 company list, the workbench function list, the count
// of quotes waiting for approval, and the stored last property choice of the property file.
//
// Cached requests (engineer home 10004, administrator home 10005, T0 list 10016, function list
// 10020) keep the last good "result" in a history file of the signed-in account and hand that
// copy over first, at once, before the network answers; the live answer follows. A failure
// reaches the caller only when no stored copy was handed over. Replies are mapped and stored on
// the global queue; the records are then assigned and the result block called together on the
// main thread, so homeModel() and homeOtherModel() only ever change on the main thread.
//
// Operations are called on the main thread; blocks run there. A started request keeps the
// service alive until its answer is handed over, so own it by std::shared_ptr.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLObject.h"
#include "foundation/net/PLRequestRootModel.h"
#include "manager_home/PLHomeAdministratorRequestModel.h"
#include "missions/list/records/PLMissionPropertyInfoModel.h"
#include "platform/os/Value.h"
#include "workbench/home/PLHomeOtherModel.h"
#include "workbench/home/PLHomeResultModel.h"
#include "workbench/home/PLHomeSatisfactionModel.h"

class PLHomeHandel final : public PLObject {
 public:
  using Done = std::function<void()>;
  using Result = std::function<void(const os::Value& result)>;
  using Failure = std::function<void(const std::optional<std::string>& message)>;
  // "account" and "company", each present only when the answer had its list.
  using SatisfactionLists =
      std::map<std::string, std::vector<std::shared_ptr<PLHomeSatisfactionModel>>>;
  using SatisfactionResult = std::function<void(const std::optional<SatisfactionLists>& lists)>;
  // Level key ("companyModel", "projectModel", "stageModel", "buildingModel", "unitModel",
  // "floorModel") to the property chosen at that level.
  using PropertyChoice = std::map<std::string, std::shared_ptr<PLMissionPropertyInfoModel>>;

  // History types of the cached answers.
  static constexpr int64_t kEngineerHomeHistory = 10004;
  static constexpr int64_t kAdministratorHomeHistory = 10005;
  static constexpr int64_t kCompanyT0History = 10016;
  static constexpr int64_t kFunctionListHistory = 10020;

  // The last administrator / engineer home answer, stored or live; nullptr before the first.
  std::shared_ptr<PLHomeResultModel> homeModel() const;
  std::shared_ptr<PLHomeOtherModel> homeOtherModel() const;

  // The administrator home: a stored copy goes into homeModel() without calling `result`; the
  // live answer replaces it and then `result` runs. The caller reads homeModel(). The answer of a
  // load that a later call superseded is dropped (neither stored nor handed over; neither block
  // runs for it).
  void homeRequest(std::shared_ptr<PLHomeAdministratorRequestModel> body, Done result,
                   Failure failt);
  // The engineer home: `result` runs for the stored copy and for the live answer, each time after
  // homeOtherModel() holds it. The answer of a load that a later call superseded is dropped
  // (neither stored nor handed over; neither block runs for it). The first argument is not read.
  void homeOtherRequest(const os::Value& unused, Done result, Failure failt);
  // The satisfaction indexes of the user and of the company, each list by ascending `number`;
  // nullopt when the answer's result is not an object. Not cached.
  static void homeDegreeOfSatisfaction(std::shared_ptr<PLRequestRootModel> body,
                                       SatisfactionResult result, Failure faild);
  // The T0 companies: the stored dictionary, then the live "result" as it came (only a
  // dictionary is stored). The first argument is not read.
  void homeToGetCompanyT0(const os::Value& unused, Result result, Failure failt);
  // The workbench function items of an enterprise: the stored list, then the live "result" as it
  // came (only an array is stored).
  void GetAppFuncListByEnterpriseId(const std::optional<std::string>& enterpriseId, Result result,
                                    Failure failt);
  // The count of quotes waiting for approval, as the answer's "result". Not cached. The first
  // argument is not read.
  void GetWaitingApprovalOfferNum(const os::Value& unused, Result result, Failure failt);

  // The last property chosen for the property file, per history kind 0, 1 or 2, for the signed-in
  // account. Writing keeps only the level keys and answers whether the file was written (NO, and
  // nothing written, for another kind). Reading answers an empty choice when nothing is stored
  // and nullopt for another kind. Any thread.
  static bool writePropertyFileHouseInformationHistory(const PropertyChoice& choice,
                                                       int64_t historyType);
  static std::optional<PropertyChoice> readPropertyFileHouseInformationHistory(int64_t historyType);
  // The level keys of a stored dictionary whose values are objects, as records.
  static PropertyChoice configProjectInfoData(const os::Value& dictionary);

  // The satisfaction lists of an answer's result, as homeDegreeOfSatisfaction hands them over.
  static std::optional<SatisfactionLists> satisfactionListsFromResult(const os::Value& result);

 private:
  std::shared_ptr<PLHomeResultModel> homeModel_;
  std::shared_ptr<PLHomeOtherModel> homeOtherModel_;
  // Read by the background mapping too.
  std::atomic<uint64_t> engineerLoads_ = 0;
  std::atomic<uint64_t> administratorLoads_ = 0;
};
