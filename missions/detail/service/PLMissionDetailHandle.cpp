#include "missions/detail/service/PLMissionDetailHandle.h"

#include <utility>

#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "missions/detail/records/PLMissionDetailRequestModel.h"
#include "missions/detail/service/PLMissionDetailRequest.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "quotes/PLMissonOfferDetailModel.h"

namespace {

constexpr const char* kOfferListPath = "/pc/cs/order/app/csOrderOfferList";

// The "imgUrl" texts of a list of image objects; elements without one are left out.
os::Value imageUrls(const os::Value& list) {
  os::Value urls = os::Value::array();
  if (!list.is_array()) return urls;
  for (const auto& element : list)
    if (auto url = os::stringValue(os::member(element, "imgUrl"))) urls.push_back(*url);
  return urls;
}

std::optional<std::string> textOf(const os::Value& object, const char* key) {
  return os::stringValue(os::member(object, key));
}

template <typename Record>
std::vector<std::shared_ptr<PLRootModel>> records(const os::Value& list) {
  std::vector<std::shared_ptr<PLRootModel>> out;
  if (!list.is_array()) return out;
  for (auto& record : Record::fromArray(list)) out.push_back(record);
  return out;
}

bool empty(const std::optional<std::string>& text) {
  return !text || text->empty();
}

}  // namespace

const std::shared_ptr<PLMissionDetailDataModel>& PLMissionDetailHandle::dataModel() {
  if (!dataModel_) {
    dataModel_ = std::make_shared<PLMissionDetailDataModel>();
    dataModel_->detailModel = PLMissionDetailInfoModel::model();
    dataModel_->roomDetailMap = PLRoomDetailMapModel::model();
  }
  return dataModel_;
}

std::uint64_t PLMissionDetailHandle::startLoad(std::int64_t key) {
  return ++loads_[key];
}

bool PLMissionDetailHandle::stands(std::int64_t key, std::uint64_t ticket) const {
  auto it = loads_.find(key);
  return it != loads_.end() && it->second == ticket;
}

// ---- loads ----

void PLMissionDetailHandle::fetchDataWithID(const std::string& missionId, Done success,
                                            Failure failure) {
  OS_ASSERT_MAIN_THREAD();
  auto body = std::make_shared<PLMissionDetailRequestModel>();
  body->id = missionId;
  auto request = std::make_shared<PLMissionDetailRequest>(body, PLMissionDetailRequest::TaskInfo);
  const auto ticket = startLoad(PLMissionDetailRequest::TaskInfo);
  auto weak = weakSelf<PLMissionDetailHandle>();
  request->fetchResponNoticeLetterListRequest(
      [weak, ticket, success](const os::Value& result) {
        auto self = weak.lock();
        if (!self || !self->stands(PLMissionDetailRequest::TaskInfo, ticket)) return;
        self->dealInfoModel(result);
        if (success) success();
      },
      [weak, ticket, failure](const std::optional<std::string>& message) {
        auto self = weak.lock();
        if (!self || !self->stands(PLMissionDetailRequest::TaskInfo, ticket)) return;
        if (failure) failure(message);
      });
}

void PLMissionDetailHandle::getList(const std::string& missionId, std::int64_t kind, Done success,
                                    Failure failure) {
  OS_ASSERT_MAIN_THREAD();
  auto body = std::make_shared<PLMissionDetailRequestModel>();
  body->orderId = os::textIntegerValue(missionId);
  auto request = std::make_shared<PLMissionDetailRequest>(body, kind);
  const auto ticket = startLoad(kind);
  auto weak = weakSelf<PLMissionDetailHandle>();
  request->getRequest(
      [weak, kind, ticket, success](const os::Value& result) {
        auto self = weak.lock();
        if (!self || !self->stands(kind, ticket)) return;
        self->dealListResult(kind, result);
        if (success) success();
      },
      [weak, kind, ticket, failure](const std::optional<std::string>& message) {
        auto self = weak.lock();
        if (!self || !self->stands(kind, ticket)) return;
        if (failure) failure(message);
      });
}

void PLMissionDetailHandle::fetchMissionOrderOfferList(std::shared_ptr<PLRequestRootModel> body,
                                                       Done success, Failure failure) {
  OS_ASSERT_MAIN_THREAD();
  auto request = std::make_shared<PLRequest>(std::move(body));
  request->setUrl(std::string(kOfferListPath));
  request->setIsNeedBodyToSendParas(true);
  // Held until the answer, as the screen may let go of the handle first.
  auto keep = self<PLMissionDetailHandle>();
  request->startRequest(
      [keep, success](const os::Value& result) {
        keep->dataModel()->offerArray =
            modelChangeToFrameModel(records<PLMissonOfferDetailModel>(result));
        if (success) success();
      },
      [failure](const std::optional<std::string>& message) {
        if (failure) failure(message);
      });
}

// ---- actions ----

void PLMissionDetailHandle::sendAction(std::int64_t kind, std::shared_ptr<PLRequestRootModel> body,
                                       Done success, Failure failure) {
  auto request = std::make_shared<PLMissionDetailRequest>(std::move(body), kind);
  request->fetchResponNoticeLetterListRequest(
      [success](const os::Value&) {
        if (success) success();
      },
      [failure](const std::optional<std::string>& message) {
        if (failure) failure(message);
      });
}

void PLMissionDetailHandle::upDataOrderGoOnDoing(const std::string& missionId, Done success,
                                                 Failure failure) {
  OS_ASSERT_MAIN_THREAD();
  auto body = std::make_shared<PLMissionDetailRequestModel>();
  body->orderId = os::textIntegerValue(missionId);
  sendAction(PLMissionDetailRequest::GoOnDoing, body, std::move(success), std::move(failure));
}

void PLMissionDetailHandle::acceptPeopleOperate(const std::string& type,
                                                const std::optional<std::string>& remark,
                                                std::int64_t orderId, bool firstAcceptPeople,
                                                Done success, Failure failure) {
  OS_ASSERT_MAIN_THREAD();
  auto body = std::make_shared<PLMissionDetailRequestModel>();
  body->type = type;
  body->orderId = orderId;
  if (remark) body->remark = remark;
  sendAction(firstAcceptPeople ? PLMissionDetailRequest::FirstAcceptPeopleOperate
                               : PLMissionDetailRequest::AcceptPeopleOperate,
             body, std::move(success), std::move(failure));
}

void PLMissionDetailHandle::orderAcceptOrReceiveById(const std::string& missionId,
                                                     std::int64_t acceptOrReceiveType, Done success,
                                                     Failure failure) {
  OS_ASSERT_MAIN_THREAD();
  auto body = std::make_shared<PLMissionDetailRequestModel>();
  body->id = missionId;
  body->acceptOrReceiveType = acceptOrReceiveType;
  sendAction(PLMissionDetailRequest::AcceptOrReceive, body, std::move(success), std::move(failure));
}

void PLMissionDetailHandle::orderRevokeCompleted(const std::string& missionId, Done success,
                                                 Failure failure) {
  OS_ASSERT_MAIN_THREAD();
  auto body = std::make_shared<PLMissionDetailRequestModel>();
  body->id = missionId;
  sendAction(PLMissionDetailRequest::RevokeCompleted, body, std::move(success), std::move(failure));
}

void PLMissionDetailHandle::orderUpdateIsSupportFeeById(const std::string& missionId,
                                                        std::int64_t isSupportFee, Done success,
                                                        Failure failure) {
  OS_ASSERT_MAIN_THREAD();
  auto body = std::make_shared<PLMissionDetailRequestModel>();
  body->id = missionId;
  body->isSupportFee = isSupportFee;
  sendAction(PLMissionDetailRequest::UpdateIsSupportFee, body, std::move(success),
             std::move(failure));
}

// ---- reading answers ----

void PLMissionDetailHandle::dealInfoModel(const os::Value& result) {
  OS_ASSERT_MAIN_THREAD();
  auto& data = *dataModel();
  if (!result.is_object()) return;

  if (auto it = result.find("InfoMap"); it != result.end() && it->is_object()) {
    auto info = PLMissionDetailInfoModel::fromDictionary(*it);
    auto user = PLSingleton::shareInstance().user();
    if (user) user->isSupportFee = info->isSupportFee;
    info->problemImgList = imageUrls(info->problemImgList);
    if (info->isActivate) info->activateImgList = imageUrls(info->activateImgList);
    data.detailModel = info;
    const std::string permission = user ? user->permission() : std::string();
    if (info->ownerList && !info->ownerList->empty() &&
        permission.find("AP02") == std::string::npos &&
        permission.find("AP07") == std::string::npos)
      info->couldUpdateCustomerInfo = "1";
  }
  auto& detail = *data.detailModel;

  if (auto it = result.find("offerMap"); it != result.end() && it->is_object())
    data.offerModel = PLMissionDetailInfoModel::fromDictionary(*it);

  if (auto it = result.find("noticeList"); it != result.end() && it->is_object()) {
    detail.isMnOpen = textOf(*it, "isMnOpen").value_or("0");
    detail.isDnOpen = textOf(*it, "isDnOpen").value_or("0");
    detail.proCompanyName = textOf(*it, "proCompanyName").value_or("");
    data.builderArray = modelChangeToFrameModel(
        records<PLMissionActionSendOrderBuilderModel>(os::member(*it, "list")));
  }

  if (auto it = result.find("progressReportList"); it != result.end()) {
    auto reports = PLMissionActionReportModel::fromArray(it->is_array() ? *it : os::Value::array());
    std::vector<std::shared_ptr<PLRootModel>> rows;
    for (auto& report : reports) {
      if (detail.couldUpdateCustomerInfo == "1") report->couldUpdateCustomerInfo = "1";
      rows.push_back(report);
    }
    data.reportArray = modelChangeToFrameModel(rows);
    for (auto& row : data.reportArray) {
      auto& report = *row->reportModel();
      report.maintenanceList = imageUrls(report.maintenanceList);
      report.maintainBeforeUrlList = imageUrls(report.maintainBeforeUrlList);
      report.proofList = imageUrls(report.proofList);
      report.signedResourceId = imageUrls(report.signedResourceId);
      report.implementDateStr = stringFromAcceptTimeStamp(report.implementDate);
    }
  }

  if (auto it = result.find("notDeal"); it != result.end() && it->is_object()) {
    detail.nextVisitTimeStamp = textOf(*it, "createdTime");
    detail.approvalTimeStamp = textOf(*it, "approvalDate");
    detail.activateTimeStamp = textOf(*it, "autoActiveDate");
    detail.notDealExplain = textOf(*it, "remark");
    detail.notDealReason = textOf(*it, "pendingReason");
    if (auto status = textOf(*it, "approvalStatus")) detail.approvalStatus = status;
    detail.approverName = textOf(*it, "approverName");
  }

  if (auto it = result.find("roomDetailMap"); it != result.end()) {
    const bool rooms = detail.roomList && !detail.roomList->empty();
    if (detail.isProprietor != "2" && !rooms) {
      // A public area: the place comes from the detail, whose stage name is "project-stage".
      auto room = PLRoomDetailMapModel::model();
      room->projectName = "";
      room->stageName = "";
      if (!empty(detail.stageName)) {
        std::vector<std::string> parts;
        size_t start = 0;
        for (;;) {
          const size_t dash = detail.stageName->find('-', start);
          parts.push_back(detail.stageName->substr(start, dash - start));
          if (dash == std::string::npos) break;
          start = dash + 1;
        }
        if (parts.size() == 2) {
          room->projectName = parts[0];
          room->stageName = parts[1];
        }
      }
      room->projectId = detail.projectId;
      room->stageId = detail.stageId;
      room->contactManName = detail.serviceRequester;
      room->contactManPhone = detail.contactPhone;
      if (!empty(detail.contactPhone)) {
        detail.phoneArray = std::vector<std::string>{*detail.contactPhone};
        detail.nameArray = std::vector<std::string>{detail.serviceRequester.value_or("")};
      }
      room->requestSourceType = detail.requestSourceType;
      room->isProprietor = detail.isProprietor;
      data.roomDetailMap = room;
    } else {
      auto room = PLRoomDetailMapModel::fromDictionary(it->is_object() ? *it : os::Value::object());
      room->requestSourceType = detail.requestSourceType;
      room->isProprietor = detail.isProprietor;
      if (rooms) {
        room->contactManName = detail.roomList->front().serviceRequester;
        room->contactManPhone = detail.roomList->front().contactPhone;
      }
      data.roomDetailMap = room;
    }
  }
}

void PLMissionDetailHandle::dealListResult(std::int64_t kind, const os::Value& result) {
  OS_ASSERT_MAIN_THREAD();
  auto& data = *dataModel();
  switch (kind) {
    case PLMissionDetailRequest::DispatchList:
      data.repairArray = modelChangeToFrameModel(
          records<PLMissionActionSendOrderRepairModel>(os::member(result, "dispatchList")));
      return;
    case PLMissionDetailRequest::PlanList: {
      std::vector<std::shared_ptr<PLRootModel>> plans;
      const os::Value& list = os::member(result, "repairPlanList");
      if (list.is_array())
        for (auto& plan : PLMissionActionPlanModel::fromArray(list)) {
          plan->maintainDate = stringFromAcceptTimeStamp(plan->maintainDate);
          plans.push_back(plan);
        }
      data.planArray = modelChangeToFrameModel(plans);
      return;
    }
    default:
      data.contactArray = modelChangeToFrameModel(
          records<PLMissionActionContactModel>(os::member(result, "contactRecordList")));
  }
}

PLMissionDetailHandle::Rows PLMissionDetailHandle::modelChangeToFrameModel(
    const std::vector<std::shared_ptr<PLRootModel>>& records) {
  Rows rows;
  for (const auto& record : records) {
    auto row = std::make_shared<PLMissonActionContactFrameModle>();
    if (auto contact = std::dynamic_pointer_cast<PLMissionActionContactModel>(record))
      row->setContactModel(contact);
    else if (auto letter = std::dynamic_pointer_cast<PLMissionActionSendOrderBuilderModel>(record))
      row->setSendOrderBuilderModel(letter);
    else if (auto dispatch = std::dynamic_pointer_cast<PLMissionActionSendOrderRepairModel>(record))
      row->setSendOrderRepairModel(dispatch);
    else if (auto plan = std::dynamic_pointer_cast<PLMissionActionPlanModel>(record))
      row->setPlanModel(plan);
    else if (auto report = std::dynamic_pointer_cast<PLMissionActionReportModel>(record))
      row->setReportModel(report);
    else if (auto offer = std::dynamic_pointer_cast<PLMissonOfferDetailModel>(record))
      row->setOfferModel(offer);
    rows.push_back(row);
  }
  return rows;
}

std::string PLMissionDetailHandle::stringFromAcceptTimeStamp(
    const std::optional<std::string>& stamp) {
  if (PLString::isNilOrEmpty(stamp)) return "";
  const double seconds = stamp->size() >= 11
                             ? static_cast<double>(os::textIntegerValue(*stamp) / 1000)
                             : static_cast<double>(os::textIntegerValue(*stamp));
  return PLString::formatSeconds(seconds, "yyyy-MM-dd HH:mm:ss");
}
