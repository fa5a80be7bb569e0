#pragma once
// The service behind the mission processing: sends a submission by kind. For now kind 0, a new
// contact record (also what the mission detail records after a call). Shows nothing itself:
// failures go to the caller with the request layer's text. Main thread only; blocks run there.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/net/PLObject.h"
#include "foundation/net/PLRequest.h"
#include "missions/process/PLMissionProcessRequestModel.h"

class PLMissionProcessHandle final : public PLObject {
 public:
  using Done = std::function<void()>;
  using Failure = PLRequest::Failure;

  // The "id" of the last successful submission's answer.
  const std::optional<std::string>& reportID() const { return reportID_; }

  // Sends the body as a submission of the kind; either block may be empty. Holds the handle
  // until the answer. Create with make_shared.
  void submitByType(std::int64_t type, std::shared_ptr<PLMissionProcessRequestModel> body,
                    Done success, Failure failure);

 private:
  std::optional<std::string> reportID_;
};
