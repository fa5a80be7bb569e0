/*
 * Sends the message centre's three requests and keeps their records in msgDataArrary_. A list
 * request notes listGeneration_ when it is sent and compares it when the answer comes, so
 * supersedeListRequests makes older answers fall away without cancelling them. Accepted answers go
 * through mergedList before the caller's block runs, so the block already sees the new records.
 * The status update touches no records, and the approval query replaces them all.
 */
#include "workbench/PLMessageCenterHandel.h"

#include "foundation/net/PLRequest.h"
#include "order_centre/PLOrderCenterIncomApproveResultModel.h"
#include "platform/os/MainQueue.h"

namespace {

constexpr const char* kListPath = "/app/home/queryBaseMsg";
constexpr const char* kUpdatePath = "/app/home/updateMsg";
constexpr const char* kIncomeApprovePath = "/app/scramble/appQueryCsGrabEarningsChangingTasks";

// Used by the two POST requests; the approval query builds its own request and leaves the body
// flag alone.
std::shared_ptr<PLRequest> jsonRequest(std::shared_ptr<PLRequestRootModel> body, const char* path) {
  auto request = std::make_shared<PLRequest>(std::move(body));
  request->setUrl(std::string(path));
  request->setIsNeedBodyToSendParas(true);
  return request;
}

// Wraps the caller's block because it may be empty, and calling an empty std::function throws.
PLRequest::Failure passOn(PLMessageCenterHandel::Failed faild) {
  return [faild = std::move(faild)](const std::optional<std::string>& message) {
    if (faild) faild(message);
  };
}

}  // namespace

std::shared_ptr<PLHomeMessageListModel> PLMessageCenterHandel::messageAt(std::size_t index) const {
  if (index >= msgDataArrary_.size()) return nullptr;
  // The records share a base type, so after the approval query an index can be in range and still
  // give nullptr, as its record is not read as a message.
  return std::dynamic_pointer_cast<PLHomeMessageListModel>(msgDataArrary_[index]);
}

// Works on copies and leaves `current` untouched. With 20 records held, a reply of 5 gives 25 for
// page 2 but 5 for page 1. An empty array on page 1 empties the list, whereas a reply without the
// array keeps it.
PLMessageCenterHandel::Records PLMessageCenterHandel::mergedList(const Records& current,
                                                                 int64_t pageNo,
                                                                 const os::Value& result) {
  if (!result.is_object()) return current;
  const auto list = result.find("resultList");
  if (list == result.end() || !list->is_array()) return current;
  Records merged;
  if (pageNo >= 2) merged = current;
  for (const auto& element : *list) {
    // An element that is no object still makes a (blank) message, so rows and messages agree.
    merged.push_back(PLHomeMessageListModel::fromDictionary(
        element.is_object() ? element : os::Value::object()));
  }
  return merged;
}

void PLMessageCenterHandel::messageCenterRequest(std::shared_ptr<PLMessageCenterRequestModel> body,
                                                 Success success, Failed faild) {
  OS_ASSERT_MAIN_THREAD();
  // Read before the body is moved into the request below; without a body the reply is treated as
  // page 1.
  const int64_t pageNo = body ? body->pageNo : 1;
  const uint64_t generation = listGeneration_;
  std::weak_ptr<PLMessageCenterHandel> weak = weakSelf<PLMessageCenterHandel>();
  // Gives the object only if it still exists and no reload has superseded this request; both
  // answer blocks ask it first.
  auto current = [weak, generation]() -> std::shared_ptr<PLMessageCenterHandel> {
    auto self = weak.lock();
    return self && self->listGeneration_ == generation ? self : nullptr;
  };
  jsonRequest(std::move(body), kListPath)
      ->startRequest(
          [current, pageNo, success = std::move(success)](const os::Value& result) {
            auto self = current();
            if (!self) return;
            // The merge uses the list as it is when the answer comes, not as it was when the
            // request was sent.
            self->msgDataArrary_ = mergedList(self->msgDataArrary_, pageNo, result);
            if (success) success();
          },
          [current, faild = std::move(faild)](const std::optional<std::string>& message) {
            if (!current()) return;
            if (faild) faild(message);
          });
}

// Needs no instance, so the answer reaches the blocks even if the handel that the caller used is
// gone.
void PLMessageCenterHandel::updateMessageCenterStatus(
    std::shared_ptr<PLUpdateMessageStatusRequestModel> body, Success success, Failed faild) {
  OS_ASSERT_MAIN_THREAD();
  jsonRequest(std::move(body), kUpdatePath)
      ->startRequest(
          [success = std::move(success)](const os::Value&) {
            if (success) success();
          },
          passOn(std::move(faild)));
}

void PLMessageCenterHandel::messageCenterIncomApproveRequest(
    std::shared_ptr<PLOrderCenterIncomeApproveRequestModel> body, Success success, Failed faild) {
  OS_ASSERT_MAIN_THREAD();
  std::weak_ptr<PLMessageCenterHandel> weak = weakSelf<PLMessageCenterHandel>();
  auto request = std::make_shared<PLRequest>(std::move(body));
  request->setUrl(std::string(kIncomeApprovePath));
  request->getRequest(
      [weak, success = std::move(success)](const os::Value& result) {
        auto self = weak.lock();
        if (!self) return;
        // A result that is no object still leaves exactly one record, built from an empty
        // dictionary. This query does not look at listGeneration_, so supersedeListRequests has no
        // effect on it.
        self->msgDataArrary_ = {PLOrderCenterIncomApproveResultModel::fromDictionary(
            result.is_object() ? result : os::Value::object())};
        if (success) success();
      },
      passOn(std::move(faild)));
}
