#include "missions/list/service/PLMissionListHandle.h"

#include <cctype>
#include <limits>
#include <utility>

#include "foundation/text/PLStringDate.h"
#include "missions/list/records/PLMissionRoomTexts.h"
#include "missions/list/records/PLNameSfidListModel.h"
#include "missions/list/records/PLRovocationEraningsChangeRequestModel.h"
#include "missions/list/service/PLMissionListRequest.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Utf16.h"
#include "ui/base/PLLocalizedText.h"

namespace {

constexpr std::int64_t kPageSize = 20;
constexpr const char* kFilterDateFormat = "yyyy-MM-dd";
constexpr const char* kAcceptFormat = "yyyy-MM-dd HH:mm:ss";
constexpr const char* kRevocationPath = "app/scramble/revocationEarningsChange";

bool isEmptyText(const std::optional<std::string>& text) {
  return PLString::isNilOrEmpty(text);
}

// The leading integer of a text, as a number reading of it would give: blanks, a sign, digits;
// 0 without digits, clamped at the ends of the range.
std::int64_t leadingInteger(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t value = 0;
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    const int digit = text[i] - '0';
    if (value > (kMax - digit) / 10)
      return negative ? std::numeric_limits<std::int64_t>::min() : kMax;
    value = value * 10 + digit;
  }
  return negative ? -value : value;
}

// A time stamp of the filter as a body date; absent when the filter has none.
std::optional<std::string> filterDate(const std::optional<std::string>& stamp) {
  if (isEmptyText(stamp)) return std::nullopt;
  return PLString::timeWithTimeIntervalString(stamp, kFilterDateFormat);
}

// The source codes of the labels named in the filter's text, in the codes' order.
std::string sourceCodes(const std::optional<std::string>& labels) {
  if (PLString::isIDEmpty(labels)) return std::string();
  std::string codes;
  for (const auto& source : kPLMissionSourceCodes) {
    if (labels->find(source.label) == std::string::npos) continue;
    if (!codes.empty()) codes += ",";
    codes += source.code;
  }
  return codes;
}

// "pendingQuery" when one comma-separated item is exactly the set-aside pseudo-status.
std::string pendingOf(const std::string& statuses) {
  size_t start = 0;
  while (true) {
    const size_t comma = statuses.find(',', start);
    const std::string item =
        statuses.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (item == kPLMissionSetAsideStatus) return "pendingQuery";
    if (comma == std::string::npos) return std::string();
    start = comma + 1;
  }
}

bool isEndStatus(const std::optional<std::string>& status) {
  if (!status) return false;
  for (const char* end : kPLMissionEndStatuses)
    if (*status == end) return true;
  return false;
}

std::string listKey(std::int64_t listType) {
  return "list:" + std::to_string(listType);
}

std::string errorText(std::int64_t code) {
  switch (code) {
    case -1011:
    case 90006:
      return "服务器数据异常!";
    case -1001:
      return "请求超时，请稍后再试！";
    case 3840:
      return "数据解析异常！";
    default:
      return "网络异常，请检查网络！";
  }
}

}  // namespace

PLMissionListHandle::~PLMissionListHandle() {
  for (auto& [key, list] : pending_)
    for (auto& disposable : list) disposable.dispose();
}

const std::shared_ptr<PLMissionListFilterResultModel>& PLMissionListHandle::todoResult() {
  if (!todoResult_) todoResult_ = PLMissionListFilterResultModel::model();
  return todoResult_;
}

const std::shared_ptr<PLMissionListFilterResultModel>& PLMissionListHandle::haveDoneResult() {
  if (!haveDoneResult_) haveDoneResult_ = PLMissionListFilterResultModel::model();
  return haveDoneResult_;
}

// ---- building the requests ----

std::shared_ptr<PLHaveDoneListRequestModel> PLMissionListHandle::pageBody(
    std::int64_t listType, const PLHaveDoneListRequestModel& f, std::int64_t page) const {
  auto body = PLHaveDoneListRequestModel::model();
  body->appAccount = f.appAccount;
  body->orderTypeCodeStr = isEmptyText(f.orderTypeCodeStr) ? std::string() : f.orderTypeCodeStr;
  body->keyword = f.keyword;
  body->orderByField = f.orderByField;
  body->createdStartTime = filterDate(f.createdStartTime);
  body->createdEndTime = filterDate(f.createdEndTime);
  if (f.projectId && *f.projectId != 0) body->projectId = f.projectId;
  if (f.stageId && *f.stageId != 0) body->stageId = f.stageId;
  if (!PLString::isIDEmpty(f.buildingIds)) body->buildingIds = f.buildingIds;
  if (!PLString::isIDEmpty(f.buliderIds)) body->buliderIds = f.buliderIds;
  body->sortOrder = f.sortOrder;
  body->permission = f.permission;
  body->requestSourceTypeId = sourceCodes(f.requestSourceTypeId);
  body->isPage = true;
  body->pageNo = page;
  body->pageSize = kPageSize;

  if (listType == HaveDone) {
    body->closedStartTime = filterDate(f.closedStartTime);
    body->closedEndTime = filterDate(f.closedEndTime);
    body->orderStatusCodeStr =
        isEmptyText(f.orderStatusCodeStr) ? std::string() : f.orderStatusCodeStr;
    return body;
  }

  body->isActivate = f.isActivate;
  body->isRemind = f.isRemind;
  body->orderWayStr = f.orderWayStr;
  if (isEmptyText(f.orderStatusCodeStr)) {
    body->orderStatusCodeStr = std::string();
    body->isPendingStr = std::string();
  } else {
    body->orderStatusCodeStr = f.orderStatusCodeStr;
    body->isPendingStr = pendingOf(*f.orderStatusCodeStr);
  }
  if (listType == CreatedByMe) {
    body->permission.reset();
    body->appAccount.reset();
    body->orderStatusCodeStr.reset();
    body->requestSourceTypeId.reset();
    body->isPendingStr.reset();
    body->orderByField = std::string("createdTime");
  }
  return body;
}

PLSignal PLMissionListHandle::signalOf(const std::shared_ptr<PLRequest>& request) const {
  // The request's own signal, its value wrapped as a one-element array.
  return PLSignal([request](std::shared_ptr<PLSubscriber> subscriber) -> std::function<void()> {
    auto inner = request->signal().subscribe(
        [subscriber](const os::Value& result) {
          os::Value tuple = os::Value::array();
          tuple.push_back(result);
          subscriber->sendNext(tuple);
        },
        [subscriber](const PLSignalError& error) { subscriber->sendError(error); },
        [subscriber] { subscriber->sendCompleted(); });
    return [inner]() mutable { inner.dispose(); };
  });
}

std::optional<PLSignal> PLMissionListHandle::requestSignalWith(
    std::int64_t listType, const std::shared_ptr<PLHaveDoneListRequestModel>& model) {
  std::shared_ptr<PLMissionListRequest> request;
  switch (listType) {
    case ToDo:
    case CreatedByMe:
    case HaveDone: {
      const std::int64_t counter = listType == HaveDone ? haveDoneStart_ : toDoStart_;
      const auto filter = model ? *model : PLHaveDoneListRequestModel();
      request = std::make_shared<PLMissionListRequest>(
          pageBody(listType, filter, counter == 0 ? 1 : counter),
          listType == ToDo       ? PLMissionListRequest::NotHandled
          : listType == HaveDone ? PLMissionListRequest::Completed
                                 : PLMissionListRequest::CreatedRecord);
      break;
    }
    case ResponsibleParties:
      request =
          std::make_shared<PLMissionListRequest>(model, PLMissionListRequest::ResponsibleParty);
      break;
    case Search:
      request = std::make_shared<PLMissionListRequest>(model, PLMissionListRequest::Keyword);
      break;
    default:
      return std::nullopt;
  }
  return signalOf(request);
}

// ---- loading lists ----

void PLMissionListHandle::fetchDataListType(
    std::int64_t listType, const std::shared_ptr<PLHaveDoneListRequestModel>& model, Done success,
    Failure failure) {
  OS_ASSERT_MAIN_THREAD();
  // The page this request asks for decides how its answer is taken, whatever the counters say
  // by the time it arrives.
  const std::int64_t counter = listType == HaveDone ? haveDoneStart_ : toDoStart_;
  const std::int64_t page = counter == 0 ? 1 : counter;
  auto signal = requestSignalWith(listType, model);
  if (!signal) return;

  std::string modelType = model && model->type ? *model->type : std::string();
  std::string key;
  bool supersedes = true;
  switch (listType) {
    case ResponsibleParties:
      key = "parties:" + std::string(modelType == "1" ? "done" : "todo");
      break;
    case Search:
      key = "search";
      break;
    default:
      key = listKey(listType);
      supersedes = page == 1;
  }
  if (supersedes) supersede(key);

  auto weak = weakSelf<PLMissionListHandle>();
  auto disposable = signal->subscribe(
      [weak, listType, page, modelType, success](const os::Value& value) {
        auto self = weak.lock();
        if (!self) return;
        const os::Value result = value.is_array() && !value.empty() ? value.at(0) : os::Value();
        self->handleValue(listType, page, modelType, result);
        if (success) success();
      },
      [weak, listType, failure](const PLSignalError& error) {
        auto self = weak.lock();
        if (!self) return;
        self->handleError(error, failure, listType);
      });
  track(key, std::move(disposable));
}

void PLMissionListHandle::supersede(const std::string& key) {
  auto it = pending_.find(key);
  if (it == pending_.end()) return;
  for (auto& disposable : it->second) disposable.dispose();
  pending_.erase(it);
}

void PLMissionListHandle::track(const std::string& key, PLDisposable disposable) {
  auto& list = pending_[key];
  std::erase_if(list, [](const PLDisposable& d) { return d.isDisposed(); });
  if (!disposable.isDisposed()) list.push_back(std::move(disposable));
}

void PLMissionListHandle::handleValue(std::int64_t listType, std::int64_t page,
                                      const std::string& modelType, const os::Value& result) {
  OS_ASSERT_MAIN_THREAD();
  switch (listType) {
    case ResponsibleParties: {
      if (!result.is_object()) return;
      auto it = result.find("orgList");
      if (it == result.end()) return;
      auto& side = modelType == "1" ? haveDoneResult() : todoResult();
      side->buildersArray = PLNameSfidListModel::fromArray(*it);
      return;
    }
    case Search: {
      const os::Value rows = result.is_object() ? os::member(result, "resultList") : os::Value();
      todoResult()->searchArray = dealListInfo(rows);
      return;
    }
    default:
      handlePage(listType, page, result);
  }
}

void PLMissionListHandle::handlePage(std::int64_t listType, std::int64_t page,
                                     const os::Value& result) {
  auto& side = listType == HaveDone ? haveDoneResult_ : todoResult_;
  if (!side) side = PLMissionListFilterResultModel::model();
  // The request layer hands a null result on as "": anything but an object carries no page.
  if (!result.is_object()) {
    // A page beyond the first without a result: the rows loaded so far stay, and no more came.
    if (page != 1) side->currentCount = 0;
    return;
  }
  auto fresh = PLMissionListFilterResultModel::fromDictionary(result);
  if (page != 1) {
    // The next page: the rows, the option lists and the search rows loaded so far go on.
    fresh->filterDataArray = side->filterDataArray;
    fresh->buildersArray = side->buildersArray;
    fresh->projectsArray = side->projectsArray;
    fresh->stagesArray = side->stagesArray;
    fresh->buildingsArray = side->buildingsArray;
    fresh->searchArray = side->searchArray;
  }
  auto it = result.find("resultList");
  if (it != result.end()) {
    auto rows = dealListInfo(*it);
    fresh->currentCount = static_cast<std::int64_t>(rows.size());
    fresh->filterDataArray.insert(fresh->filterDataArray.end(), rows.begin(), rows.end());
  } else {
    fresh->currentCount = 0;
  }
  side = std::move(fresh);
}

// ---- rows ----

PLMissionListHandle::Rows PLMissionListHandle::dealListInfo(const os::Value& rows) const {
  Rows out;
  if (!rows.is_array()) return out;
  for (const auto& dictionary : rows) {
    if (!dictionary.is_object()) continue;
    auto row = PLMissionListModel::fromDictionary(dictionary);
    if (auto room = PLFillMissionRoomTexts(*row, dictionary)) row->buildingId = room->buildingId;
    if (isEndStatus(row->orderStatus)) row->acceptTimeStamp = row->finishedTimeStamp;
    row->acceptDate = stringFromAcceptTimeStamp(row->acceptTimeStamp);
    out.push_back(std::move(row));
  }
  return out;
}

std::string PLMissionListHandle::stringFromAcceptTimeStamp(const PLString::Nullable& stamp) const {
  if (PLString::isNilOrEmpty(stamp)) return std::string();
  const std::string& text = stamp.text();
  std::int64_t seconds = leadingInteger(text);
  if (os::utf16Length(text) >= 11) seconds /= 1000;
  return PLString::formatSeconds(static_cast<double>(seconds), kAcceptFormat);
}

// ---- failures ----

void PLMissionListHandle::handleError(const PLSignalError& error, const Failure& failure,
                                      std::int64_t listType) const {
  if (error.code == 1000) return;
  std::string prefix;
  switch (listType) {
    case ToDo:
      prefix = PLLocalizedText("pl_mission_list_state_toDo");
      break;
    case HaveDone:
      prefix = PLLocalizedText("pl_mission_list_state_haveDone");
      break;
    case ResponsibleParties:
      prefix = PLLocalizedText("pl_mission_detail_sendorderTypeResponsibleParty");
      break;
    default:
      break;
  }
  if (failure) failure(os::format("%@%@", prefix, errorText(error.code)));
}

// ---- option lists and grab-order earnings ----

void PLMissionListHandle::getProjectsInfos(std::int64_t type,
                                           const std::shared_ptr<PLHaveDoneListRequestModel>& model,
                                           bool status, Done success, Failure failure) {
  OS_ASSERT_MAIN_THREAD();
  const std::int64_t kind = type == Projects ? PLMissionListRequest::AllProjects
                            : type == Stages ? PLMissionListRequest::StagesOfProject
                                             : PLMissionListRequest::BuildingsOfStage;
  auto request = std::make_shared<PLMissionListRequest>(model, static_cast<std::uint64_t>(kind));
  if (kind == PLMissionListRequest::AllProjects) request->setIsNeedBodyToSendParas(true);

  const std::string key = "option:" + std::to_string(kind) + (status ? ":todo" : ":done");
  const std::uint64_t serial = ++optionSerial_;
  latestOption_[key] = serial;
  auto weak = weakSelf<PLMissionListHandle>();
  auto isLatest = [weak, key, serial] {
    auto self = weak.lock();
    if (!self) return std::shared_ptr<PLMissionListHandle>();
    auto it = self->latestOption_.find(key);
    return it != self->latestOption_.end() && it->second == serial
               ? self
               : std::shared_ptr<PLMissionListHandle>();
  };
  request->requestProjectsInfoWithRequestType(
      kind == PLMissionListRequest::AllProjects ? 1 : 0,
      [isLatest, key, kind, status, success](const os::Value& result) {
        auto self = isLatest();
        if (!self) return;
        self->latestOption_.erase(key);
        if (result.is_object()) {
          const char* listKey = kind == PLMissionListRequest::AllProjects       ? "projectList"
                                : kind == PLMissionListRequest::StagesOfProject ? "stageList"
                                                                                : "buildingList";
          auto it = result.find(listKey);
          if (it != result.end()) {
            auto& side = status ? self->todoResult() : self->haveDoneResult();
            auto rows = PLNameSfidListModel::fromArray(*it);
            if (kind == PLMissionListRequest::AllProjects)
              side->projectsArray = std::move(rows);
            else if (kind == PLMissionListRequest::StagesOfProject)
              side->stagesArray = std::move(rows);
            else
              side->buildingsArray = std::move(rows);
          }
        }
        if (success) success();
      },
      [isLatest, key, failure](const std::optional<std::string>& message) {
        auto self = isLatest();
        if (!self) return;
        self->latestOption_.erase(key);
        if (failure) failure(message);
      });
}

void PLMissionListHandle::queryGrabEarningNotAppLySuccess(
    std::function<void(const os::Value& changes)> success, Failure failure) {
  OS_ASSERT_MAIN_THREAD();
  auto request =
      std::make_shared<PLMissionListRequest>(nullptr, PLMissionListRequest::GrabEarnings);
  request->getRequest(
      [success](const os::Value& result) {
        if (success) success(result.is_array() ? result : os::Value::array());
      },
      std::move(failure));
}

void PLMissionListHandle::revocationEarningsChangeByOrderId(
    const std::optional<std::string>& orderId, const std::optional<std::string>& type, Done succes,
    Failure failure) {
  OS_ASSERT_MAIN_THREAD();
  auto body = PLRovocationEraningsChangeRequestModel::model();
  body->orderId = orderId;
  body->invalid = type;
  auto request = std::make_shared<PLRequest>(std::move(body));
  request->setUrl(std::string(kRevocationPath));
  request->getRequest(
      [succes](const os::Value&) {
        if (succes) succes();
      },
      std::move(failure));
}
