#pragma once
// For now a stand-in for the rectification detail: an empty screen that keeps what its opener
// gave it. Made from the storyboard "HouseOnline" with the identifier "ProblemRepairDetail".
// Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ui/base/PLRootBackViewController.h"

class PLProblemRepairDetailViewController : public PLRootBackViewController {
 public:
  PLProblemRepairDetailViewController();
  ~PLProblemRepairDetailViewController() override;

  std::optional<std::string> isActivateOrder;
  std::string assignStatus;  // "1" when the problem is dispatched, else "0"
  std::int64_t problemId = 0;
  std::optional<std::string> approveStatus;  // the row's deliverStatus
  // Called after the detail's action succeeded and it closed itself.
  std::function<void()> successBlock;
};
