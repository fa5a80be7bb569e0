#pragma once
// The requests about a repair party's workers, by kind: a new maintenance worker (0) and the
// project stages a builder serves (1), both POSTed with the body as JSON. Any other kind has no
// path. A request serves one send. Main thread only; blocks run on the main queue.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/net/PLRequest.h"
#include "missions/list/records/PLNameSfidListModel.h"
#include "missions/process/PLMissionAddNewWorkerRequestModel.h"

class PLMissionAddNewWorkerHandel final : public PLRequest {
 public:
  enum Kind : std::int64_t {
    NewMaintenanceWorker = 0,
    BuilderScope = 1,
  };
  using Rows = std::vector<std::shared_ptr<PLNameSfidListModel>>;

  PLMissionAddNewWorkerHandel(std::shared_ptr<PLMissionAddNewWorkerRequestModel> body,
                              std::int64_t type);

  // Sends the request. Success gets the answer's "stageList" as rows whose projectId and
  // projectName repeat their stage's id and name (none when the answer holds no list); failure
  // gets the error text.
  void missionAddNewWorkProject(std::function<void(const Rows& rows)> success, Failure failed);
};
