#pragma once
// The message centre's requests: the message list, page by page, merged into msgDataArrary; the
// read update of one message or of all of them; and the income-change approval query, whose
// one result record replaces msgDataArrary. Success blocks take no argument, failure blocks the
// failure text. Main thread only; blocks run on the main queue.
//
// A list request can be superseded (supersedeListRequests): its answer is then neither merged
// nor handed to its blocks, so a reload from the first page is never followed by the rows or the
// failure of a page asked for before it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLObject.h"
#include "foundation/net/PLRootModel.h"
#include "order_centre/PLOrderCenterIncomeApproveRequestModel.h"
#include "platform/os/Value.h"
#include "workbench/PLMessageCenterRequestModel.h"
#include "workbench/PLUpdateMessageStatusRequestModel.h"
#include "workbench/home/PLHomeMessageListModel.h"

class PLMessageCenterHandel final : public PLObject {
 public:
  using Records = std::vector<std::shared_ptr<PLRootModel>>;
  using Success = std::function<void()>;
  using Failed = std::function<void(const std::optional<std::string>& message)>;

  // Messages loaded so far, all pages in order; after the approval query its one result.
  const Records& msgDataArrary() const { return msgDataArrary_; }
  // The message at `index`, or nullptr when there is none (out of range, or not a message).
  std::shared_ptr<PLHomeMessageListModel> messageAt(std::size_t index) const;

  // POST "/app/home/queryBaseMsg" (JSON body, the page in the query); the reply is merged, then
  // `success` runs.
  void messageCenterRequest(std::shared_ptr<PLMessageCenterRequestModel> body, Success success,
                            Failed faild);
  // Every list request not answered yet is dropped when its answer comes.
  void supersedeListRequests() { ++listGeneration_; }
  // POST "/app/home/updateMsg" with a JSON body.
  static void updateMessageCenterStatus(std::shared_ptr<PLUpdateMessageStatusRequestModel> body,
                                        Success success, Failed faild);
  // GET "/app/scramble/appQueryCsGrabEarningsChangingTasks" with `progressId`; the result object
  // becomes the one element of msgDataArrary.
  void messageCenterIncomApproveRequest(
      std::shared_ptr<PLOrderCenterIncomeApproveRequestModel> body, Success success, Failed faild);

  // The list after a page's reply: without an array under "resultList" the list stays; page 1
  // starts afresh, later pages append. Elements are read as messages (any thread).
  static Records mergedList(const Records& current, int64_t pageNo, const os::Value& result);

 private:
  Records msgDataArrary_;
  uint64_t listGeneration_ = 0;
};
