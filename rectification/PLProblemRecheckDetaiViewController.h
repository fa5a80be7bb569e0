#pragma once
// For now a stand-in for the recheck detail: an empty screen that keeps what its opener gave it.
// Made from the storyboard "HouseOnline" with the identifier
// "PLProblemRecheckDetaiViewController". Main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "ui/base/PLRootBackViewController.h"

class PLProblemRecheckDetaiViewController : public PLRootBackViewController {
 public:
  PLProblemRecheckDetaiViewController();
  ~PLProblemRecheckDetaiViewController() override;

  std::optional<std::string> isActivateOrder;
  std::int64_t problemId = 0;
  std::int64_t batchId = 0;
};
