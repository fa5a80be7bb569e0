#pragma once
// For now a stand-in for the problem summary of one system of the current check-acceptance
// batch: an empty screen that keeps what its opener gave it. The screen itself comes with its
// feature. Registered in the class registry as "PLProblemListViewController". Main thread only.
#include <cstdint>

#include "ui/base/PLRootBackViewController.h"

class PLProblemListViewController : public PLRootBackViewController {
 public:
  std::int64_t sys_id = 0;
  std::int64_t step = 0;

  void viewDidLoad() override;
};
