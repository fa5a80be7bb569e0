#pragma once
// For now a stand-in for the reasons screen (not received, void, abnormal close): an empty
// screen that keeps what its opener hands it. Made in code. Main thread only.
#include <cstdint>
#include <memory>

#include "storage/db/house/PLRealRoomModel.h"
#include "ui/base/PLRootBackViewController.h"

class PLDeliveryNotReceiveViewController : public PLRootBackViewController {
 public:
  void viewDidLoad() override;

  // 1 voids the problem.
  std::uint64_t type = 0;
  std::shared_ptr<PLRealRoomModel> relRoomModel;
  std::shared_ptr<PLProblemlogModel> problemlogModel;
};
