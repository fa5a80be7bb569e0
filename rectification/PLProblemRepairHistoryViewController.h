#pragma once
// For now a stand-in for the rectification history of one problem: an empty screen that keeps the
// problem it was opened for. Made from the storyboards "HouseOnline" and "Main" with the identifier
// "PLProblemRepairHistoryViewController". Main thread only.
#include <cstdint>

#include "ui/base/PLRootBackViewController.h"

class PLProblemRepairHistoryViewController : public PLRootBackViewController {
 public:
  PLProblemRepairHistoryViewController();
  ~PLProblemRepairHistoryViewController() override;

  std::int64_t problemId = 0;
};
