#include "missions/process/PLMissionProcessHandle.h"

#include <utility>

#include "foundation/session/PLHistorySearchFileManager.h"
#include "foundation/session/PLSingleton.h"
#include "missions/process/PLMissionProcessCloseApprovalModel.h"
#include "missions/process/PLMissionProcessRequest.h"
#include "missions/process/PLMissionWorkerLatitudeModel.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "ui/base/PLToast.h"

namespace {

constexpr const char* kNoPlanData = "方案工序数据无";
constexpr const char* kNoCloseReasons = "非正常关闭原因数据无";

// The body of the quote detail: its id goes through the query encoder like any other value.
class QuoteIdBody final : public PLModel<QuoteIdBody, PLRequestRootModel> {
 public:
  std::optional<std::string> id;
  static Fields fields() { return {PL_FIELD(id)}; }
};

bool isNonEmptyDictionary(const os::Value& value) {
  return value.is_object() && !value.empty();
}

std::string signedInAccount() {
  auto user = PLSingleton::shareInstance().user();
  return user ? user->accountId.value_or("") : "";
}

os::Value readCache(std::int64_t type) {
  auto stored =
      PLHistorySearchFileManager::readHistorySearchDataWithSearchType(type, signedInAccount());
  return stored ? *stored : os::Value::array();
}

}  // namespace

// ---- kind operations ----

void PLMissionProcessHandle::sendKind(std::int64_t type, Body body,
                                      void (PLMissionProcessHandle::*deal)(std::int64_t,
                                                                           const os::Value&),
                                      Done success, Failure failure) {
  auto request = std::make_shared<PLMissionProcessRequest>(std::move(body), type);
  auto weak = weakSelf<PLMissionProcessHandle>();
  request->fetchInfoRequest(
      [weak, type, deal, success = std::move(success)](const os::Value& result) {
        if (auto self = weak.lock()) ((*self).*deal)(type, result);
        if (success) success();
      },
      [failure = std::move(failure)](const std::optional<std::string>& message) {
        if (failure) failure(message);
      });
}

void PLMissionProcessHandle::submitByType(std::int64_t type,
                                          std::shared_ptr<PLMissionProcessRequestModel> body,
                                          Done success, Failure failure) {
  OS_ASSERT_MAIN_THREAD();
  sendKind(type, std::move(body), &PLMissionProcessHandle::dealSubmitResult, std::move(success),
           std::move(failure));
}

void PLMissionProcessHandle::fetchWorkersByType(std::int64_t type, Done success, Failure failure) {
  OS_ASSERT_MAIN_THREAD();
  Body body = type == PLMissionProcessRequest::MaintenanceWorker ? Body(workersModel_)
                                                                 : Body(requestModel_);
  sendKind(type, std::move(body), &PLMissionProcessHandle::dealWorkersResult, std::move(success),
           std::move(failure));
}

void PLMissionProcessHandle::getListType(std::int64_t type, Body body, Done success,
                                         Failure failure) {
  OS_ASSERT_MAIN_THREAD();
  switch (type) {
    case PLMissionProcessRequest::ProcessList:
    case PLMissionProcessRequest::CloseApproval:
    case PLMissionProcessRequest::CloseReasons:
    case PLMissionProcessRequest::EstimateCategories:
    case PLMissionProcessRequest::ResponsibilityParties:
      break;
    default:
      return;
  }
  sendKind(type, std::move(body), &PLMissionProcessHandle::dealListResult, std::move(success),
           std::move(failure));
}

// ---- reading answers into the properties ----

void PLMissionProcessHandle::dealSubmitResult(std::int64_t, const os::Value& result) {
  if (isNonEmptyDictionary(result)) reportID_ = os::stringValue(os::member(result, "id"));
}

void PLMissionProcessHandle::dealWorkersResult(std::int64_t type, const os::Value& result) {
  switch (type) {
    case PLMissionProcessRequest::MaintenanceWorker:
      workerArray_ =
          PLMissionMaintenanceWokersModel::fromArray(os::member(result, "maintenanceList"));
      break;
    case PLMissionProcessRequest::EvaluateTemplate: {
      if (!result.is_object()) break;
      const os::Value& dimensions = os::member(result, "dimensions");
      if (dimensions.is_array()) {
        writeHistoryType(EvaluateHistory, dimensions);
        evaluateInfos_ = dimensions;
      } else {
        evaluateInfos_ = os::Value::array();
      }
      if (result.contains("id")) mouldID_ = os::stringValue(result["id"]);
      break;
    }
    case PLMissionProcessRequest::Maintener:
      choosedWorkerArray_ = choosedWorkersFrom(result);
      if (result.is_array()) choosedWorkerArrayIDS_ = joinedIds(choosedWorkerArray_);
      break;
    case PLMissionProcessRequest::Dimension:
      choosedWorkerArray_ = evaluatedWorkersFrom(result);
      break;
    default:
      break;
  }
}

void PLMissionProcessHandle::dealListResult(std::int64_t type, const os::Value& result) {
  switch (type) {
    case PLMissionProcessRequest::ProcessList: {
      planDataArrary_.clear();
      if (isNonEmptyDictionary(result)) {
        const os::Value& templates = os::member(result, "maintenanceTypeList");
        if (templates.is_array()) writeHistoryType(PlanHistory, templates);
        planDataArrary_ = dealPlanData(templates);
      }
      if (planDataArrary_.empty()) PLToast::shareInstance().showMessage(kNoPlanData);
      break;
    }
    case PLMissionProcessRequest::CloseApproval:
      if (auto report = reportFromCloseApproval(result)) reportModel_ = std::move(report);
      break;
    case PLMissionProcessRequest::CloseReasons:
      if (result.is_array()) {
        writeHistoryType(CloseReasonHistory, result);
        closeResons_ = result;
      } else {
        closeResons_ = os::Value::array();
      }
      if (closeResons_.empty()) PLToast::shareInstance().showMessage(kNoCloseReasons);
      break;
    case PLMissionProcessRequest::EstimateCategories: {
      auto split = splitEstimateCategories(result);
      basicPGJCModels_ = std::move(split.all);
      categoryPGModels_ = std::move(split.pg);
      categoryJCModels_ = std::move(split.jc);
      break;
    }
    case PLMissionProcessRequest::ResponsibilityParties:
      buildersArray_ = PLMissionEstimateCategoryModel::fromArray(os::member(result, "builderInfo"));
      break;
    default:
      break;
  }
}

// ---- caches ----

void PLMissionProcessHandle::readPlanHistorySuccess(Done block) {
  readHistoryType(PlanHistory, std::move(block));
}

void PLMissionProcessHandle::readHistoryType(std::int64_t type, Done block) {
  OS_ASSERT_MAIN_THREAD();
  planDataArrary_ = dealPlanData(readCache(type));
  if (block) block();
}

void PLMissionProcessHandle::writeHistoryType(std::int64_t type, const os::Value& array) {
  OS_ASSERT_MAIN_THREAD();
  // The account is taken now: read on the global queue it could already be the next user's.
  os::DispatchQueue::global()->async([type, array, account = signedInAccount()] {
    PLHistorySearchFileManager::writeHistorySearchData(array, type, account);
  });
}

void PLMissionProcessHandle::readEvaluateHistorySuccess() {
  OS_ASSERT_MAIN_THREAD();
  os::Value entries = os::Value::array();
  for (const auto& record : PLMissionWorkerLatitudeModel::fromArray(readCache(EvaluateHistory)))
    entries.push_back(record->toDictionary());
  evaluateInfos_ = std::move(entries);
}

void PLMissionProcessHandle::readColseReasons() {
  OS_ASSERT_MAIN_THREAD();
  closeResons_ = readCache(CloseReasonHistory);
}

// ---- reading answers ----

PLMissionProcessHandle::PlanTree PLMissionProcessHandle::dealPlanData(const os::Value& list) {
  // Each node is made once, from its own element, and appended to its parent as it is met.
  PlanTree types;
  if (!list.is_array()) return types;
  types.reserve(list.size());
  for (const auto& typeEntry : list) {
    if (!typeEntry.is_object()) continue;
    auto type = PLMissionPPlanRequestModel::fromDictionary(typeEntry);
    const os::Value& processes = os::member(typeEntry, "maintenanceProcessList");
    if (processes.is_array()) {
      type->array.reserve(processes.size());
      for (const auto& processEntry : processes) {
        if (!processEntry.is_object()) continue;
        auto process = PLMissionPPlanRequestModel::fromDictionary(processEntry);
        const os::Value& crafts = os::member(processEntry, "maintenanceCraftList");
        if (crafts.is_array()) {
          process->array.reserve(crafts.size());
          for (const auto& craftEntry : crafts) {
            if (!craftEntry.is_object()) continue;
            auto craft = PLMissionPPlanRequestModel::fromDictionary(craftEntry);
            craft->repairStagesTime = craft->extra;
            process->array.push_back(std::move(craft));
          }
        }
        type->array.push_back(std::move(process));
      }
    }
    types.push_back(std::move(type));
  }
  return types;
}

std::shared_ptr<PLMissionActionReportModel> PLMissionProcessHandle::reportFromCloseApproval(
    const os::Value& result) {
  if (!result.is_object()) return nullptr;
  auto approval =
      PLMissionProcessCloseApprovalModel::fromDictionary(os::member(result, "closeAproval"));
  auto report = PLMissionActionReportModel::model();
  report->approvalNote = approval->approvalNote;
  report->closeReasonVal = approval->closeReasonVal;
  report->approvalStatus = approval->approvalStatus;
  report->approvalName = approval->approverName;
  report->id = approval->id;
  report->maintenanceList = approval->imgUrlList;
  report->progressDescrible = approval->progressDescrible;
  report->voice = approval->voiceList;
  report->orderTitle = approval->orderTitle;
  if (approval->signedFileUrl && !approval->signedFileUrl->empty())
    report->signedResourceId = os::Value::array({*approval->signedFileUrl});
  report->beforeMaintenanceList = approval->repairList;
  report->timeoutRemark = approval->timeOutRemark;
  report->progressStatus =
      PLMissionProcessRequestModel::progressStatusText(approval->progressStatus);
  return report;
}

PLMissionProcessHandle::Workers PLMissionProcessHandle::choosedWorkersFrom(
    const os::Value& result) {
  return PLMissionMaintenanceWokersModel::fromArray(result);
}

PLMissionProcessHandle::Workers PLMissionProcessHandle::evaluatedWorkersFrom(
    const os::Value& result) {
  Workers workers;
  if (!result.is_array()) return workers;
  for (const auto& entry : result) {
    if (!entry.is_object()) continue;
    auto worker = PLMissionMaintenanceWokersModel::model();
    worker->name = os::stringValue(os::member(entry, "name"));
    worker->phone = os::stringValue(os::member(entry, "phone"));
    worker->starArray.emplace();
    const os::Value& details = os::member(entry, "evaluateResultDetail");
    if (details.is_array()) {
      for (const auto& detail : details) {
        auto star = PLMissionWorkerLatitudeModel::model();
        star->name = os::stringValue(os::member(detail, "dimensionName"));
        star->scoreValue = os::stringValue(os::member(detail, "scoreValue"));
        worker->starArray->push_back(std::move(star));
      }
    }
    workers.push_back(std::move(worker));
  }
  return workers;
}

std::optional<std::string> PLMissionProcessHandle::joinedIds(const Workers& workers) {
  if (workers.empty()) return std::string();
  std::optional<std::string> ids = workers.front()->id;
  for (size_t i = 1; i < workers.size(); ++i) ids = os::format("%@,%@", ids, workers[i]->id);
  return ids;
}

PLMissionProcessHandle::CategorySplit PLMissionProcessHandle::splitEstimateCategories(
    const os::Value& result) {
  CategorySplit split;
  split.all = PLMissionEstimateCategoryModel::fromArray(os::member(result, "contractInfo"));
  auto filled = [](const std::optional<std::string>& code) { return code && !code->empty(); };
  for (const auto& category : split.all) {
    if (filled(category->jcplCode)) {
      split.jc.push_back(category);
    } else if (filled(category->pgplCode)) {
      split.pg.push_back(category);
    }
  }
  return split;
}

// ---- direct operations ----

enum class PLMissionProcessHandle::Direct {
  TagOperLog,
  ConfirmRelation,
  FlowsByProject,
  OfferAdd,
  OfferApproveRecord,
  OfferDetail,
  OfferApprove,
  OfferSmsCode,
  TeamBySelective,
  AssignBuilderEngineer,
  MaterialClassify,
  SearchMaterial,
  ProjectClassify,
  AgreementDetailList,
};

namespace {

struct DirectRow {
  const char* path;
  PLRequestVerb verb;
  bool sendsBody = true;
};

constexpr DirectRow kDirect[] = {
    {"/app/base/visitCust/getTagOperLogByCustomerId", PLRequestVerb::Post},
    // The server's path, without a leading "/".
    {"yqxbase/api/base/confirm/relation/isExistConfirmRelationByProblemId", PLRequestVerb::Get},
    {"/pc/cs/order/app/queryFlowsByProject", PLRequestVerb::Post},
    {"/pc/cs/order/app/csOrderOfferAdd", PLRequestVerb::Post},
    {"/pc/cs/order/app/csOrderOfferApproveRecord", PLRequestVerb::Post},
    {"/pc/cs/order/app/csOrderOfferDetail", PLRequestVerb::Get},
    {"/pc/cs/order/app/csOrderOfferApprove", PLRequestVerb::Post},
    {"/pc/cs/order/app/sendOfferSmsCode", PLRequestVerb::Get, false},
    {"/yqxbase/projectTeam/queryTeamBySelective", PLRequestVerb::Post},
    {"/pc/cs/order/app/assignBuilderEngineer", PLRequestVerb::Post},
    {"/cs/repair_material/getClassify", PLRequestVerb::Get},
    {"/cs/repair_material/search", PLRequestVerb::Get},
    {"/cs/task/getProjectClassify", PLRequestVerb::Post},
    {"/cs/task/getAgreementDetailList", PLRequestVerb::Post},
};

}  // namespace

void PLMissionProcessHandle::sendDirect(Direct operation, Body body, Result success,
                                        Failure failure) {
  OS_ASSERT_MAIN_THREAD();
  const DirectRow& row = kDirect[static_cast<size_t>(operation)];
  auto request = std::make_shared<PLRequest>(row.sendsBody ? std::move(body) : nullptr);
  request->setUrl(std::string(row.path));
  auto answer = [success = std::move(success)](const os::Value& result) {
    if (success) success(result);
  };
  auto failed = [failure = std::move(failure)](const std::optional<std::string>& message) {
    if (failure) failure(message);
  };
  if (row.verb == PLRequestVerb::Get) {
    request->getRequest(std::move(answer), std::move(failed));
  } else {
    request->setIsNeedBodyToSendParas(true);
    request->startRequest(std::move(answer), std::move(failed));
  }
}

void PLMissionProcessHandle::fetchReportProgressDetailTagsInfoByModel(Body body, Result success,
                                                                      Failure failure) {
  sendDirect(Direct::TagOperLog, std::move(body), std::move(success), std::move(failure));
}

void PLMissionProcessHandle::fetchMissionConfirmPlanWithModel(Body body, Result success,
                                                              Failure failure) {
  sendDirect(Direct::ConfirmRelation, std::move(body), std::move(success), std::move(failure));
}

void PLMissionProcessHandle::fetchMissionQueryFlowsByProjectWithModel(Body body, Result success,
                                                                      Failure failure) {
  sendDirect(Direct::FlowsByProject, std::move(body), std::move(success), std::move(failure));
}

void PLMissionProcessHandle::fetchMissionOrderOfferAdd(Body body, Result success, Failure failure) {
  sendDirect(Direct::OfferAdd, std::move(body), std::move(success), std::move(failure));
}

void PLMissionProcessHandle::fetchMissionOrderOfferApproveRecord(Body body, Result success,
                                                                 Failure failure) {
  sendDirect(Direct::OfferApproveRecord, std::move(body), std::move(success), std::move(failure));
}

void PLMissionProcessHandle::fetchMissionOrderOfferDetail(const std::string& quoteId,
                                                          Result success, Failure failure) {
  auto body = std::make_shared<QuoteIdBody>();
  body->id = quoteId;
  sendDirect(Direct::OfferDetail, std::move(body), std::move(success), std::move(failure));
}

void PLMissionProcessHandle::fetchMissionOrderOfferApprove(Body body, Result success,
                                                           Failure failure) {
  sendDirect(Direct::OfferApprove, std::move(body), std::move(success), std::move(failure));
}

void PLMissionProcessHandle::fetchMissionOfferSmsCode(Body body, Result success, Failure failure) {
  sendDirect(Direct::OfferSmsCode, std::move(body), std::move(success), std::move(failure));
}

void PLMissionProcessHandle::fetchMissionuQeryTeamBySelective(Body body, Result success,
                                                              Failure failure) {
  sendDirect(Direct::TeamBySelective, std::move(body), std::move(success), std::move(failure));
}

void PLMissionProcessHandle::fetchMissionAssignBuilderEngineer(Body body, Result success,
                                                               Failure failure) {
  sendDirect(Direct::AssignBuilderEngineer, std::move(body), std::move(success),
             std::move(failure));
}

void PLMissionProcessHandle::fetchMissionGetClassify(Body body, Result success, Failure failure) {
  sendDirect(Direct::MaterialClassify, std::move(body), std::move(success), std::move(failure));
}

void PLMissionProcessHandle::fetchMissionSearchMaterial(Body body, Result success,
                                                        Failure failure) {
  sendDirect(Direct::SearchMaterial, std::move(body), std::move(success), std::move(failure));
}

void PLMissionProcessHandle::fetchMissionGetProjectClassify(Body body, Result success,
                                                            Failure failure) {
  sendDirect(Direct::ProjectClassify, std::move(body), std::move(success), std::move(failure));
}

void PLMissionProcessHandle::fetchMissionGetAgreementDetailList(Body body, Result success,
                                                                Failure failure) {
  sendDirect(Direct::AgreementDetailList, std::move(body), std::move(success), std::move(failure));
}
