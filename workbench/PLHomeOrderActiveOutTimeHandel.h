#pragma once
// The order service of the home figures: loads the lists of missions about to time out, of
// customer activations and of missions not handled yet, and keeps the rows of the last answer in
// one of two lists, left and right, as rows ready for the shared mission-list cells.
//
// Main thread only: answers are handled, and the blocks called, on the main queue. A request for
// page 1 (or without paging) supersedes the unanswered requests aimed at the same list: their
// answers store no rows and reach neither block. A later page supersedes nothing.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLObject.h"
#include "foundation/net/PLRequest.h"
#include "missions/list/records/PLMissionListModel.h"
#include "missions/list/service/PLHaveDoneListRequestModel.h"

class PLHomeOrderActiveOutTimeHandel final : public PLObject {
 public:
  using Rows = std::vector<std::shared_ptr<PLMissionListModel>>;
  using Done = std::function<void()>;
  using Failure = PLRequest::Failure;

  PLHomeOrderActiveOutTimeHandel() = default;
  PLHomeOrderActiveOutTimeHandel(const PLHomeOrderActiveOutTimeHandel&) = delete;
  PLHomeOrderActiveOutTimeHandel& operator=(const PLHomeOrderActiveOutTimeHandel&) = delete;

  // POST "/app/home/queryOrder" with the body as JSON: the rows of "maxList" replace the left
  // list when the body's `type` is odd, else the right list; then `success`. A failure passes the
  // request layer's text.
  void homeOrderActiveHandel(const std::shared_ptr<PLHaveDoneListRequestModel>& body, Done success,
                             Failure faild);
  // POST "/app/home/getCsNoHandle" with form parameters: the rows of "resultList" replace the
  // left list; then `success`.
  void homeOrderNotProcessedYet(const std::shared_ptr<PLHaveDoneListRequestModel>& body,
                                Done success, Failure faild);

  // The rows of the row dictionaries in their order: the room texts, the requester (the row's
  // creator when it has no room list) and the handling time as its accept date ("无" without one).
  static Rows dealListInfo(const os::Value& rows);

  const Rows& dataLeftArrary() const { return dataLeftArrary_; }
  const Rows& dataRightArrary() const { return dataRightArrary_; }

 private:
  enum class Side { Left, Right };
  void send(const std::shared_ptr<PLHaveDoneListRequestModel>& body, const char* path, bool json,
            Side side, const char* listKey, Done success, Failure failure);

  Rows dataLeftArrary_;
  Rows dataRightArrary_;
  // The number of the latest superseding request per list; an answer is taken only while the
  // number it was sent under is still the latest.
  std::map<Side, std::uint64_t> generation_;
};
