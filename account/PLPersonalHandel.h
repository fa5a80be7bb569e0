#pragma once
// The personal-centre requests, one per type: 0 sign-out (GET, the body's fields in the query),
// 1 feedback submission (JSON), 2 the user's feedback records (form), 3 saving profile fields
// (JSON). Any other type sends nothing and calls neither block. Own it by shared_ptr; one request
// per call. Main thread; the blocks run on the main queue.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/PLFeedbackListModel.h"
#include "foundation/net/PLRequest.h"

class PLPersonalHandel final : public PLRequest {
 public:
  enum HandelType : std::int64_t { LoginOut = 0, Feedback = 1, FeedbackList = 2, SaveAppUser = 3 };
  using SuccessBlock = std::function<void()>;
  using FailedBlock = std::function<void(const std::optional<std::string>& message)>;

  PLPersonalHandel() = default;
  // `body` may be null (type 2 sends none).
  explicit PLPersonalHandel(std::shared_ptr<PLRequestRootModel> body);

  // Sends the request of `type` at once. The result of types 0, 1 and 3 is not looked at; type 2
  // takes the "feedbackList" of a dictionary result into dataArrary and keeps the earlier records
  // for any other result. Both blocks are required.
  void personalSeetingRequestWithHandelType(std::int64_t type, SuccessBlock success,
                                            FailedBlock failed);

  // The records of a type-2 result: one per object element of its "feedbackList" array (none when
  // that is missing or not an array); nullopt when the result is not a dictionary.
  static std::optional<std::vector<std::shared_ptr<PLFeedbackListModel>>> feedbackRecordsFromResult(
      const os::Value& result);

  // The records of the last type-2 answer that carried a dictionary.
  const std::vector<std::shared_ptr<PLFeedbackListModel>>& dataArrary() const {
    return dataArrary_;
  }

 private:
  std::vector<std::shared_ptr<PLFeedbackListModel>> dataArrary_;
};
