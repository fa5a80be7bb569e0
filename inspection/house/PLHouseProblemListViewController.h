#pragma once
// For now a stand-in for the problem list of a room: an empty screen that keeps what the room
// detail hands it and counts the refreshes it asks for. Made from the storyboard "Main" with the
// identifier "HouseProblemListID". Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "storage/db/house/PLQueryInfoControl.h"
#include "storage/db/house/PLRealRoomModel.h"
#include "ui/base/PLRootBackViewController.h"

class PLHouseProblemListViewController : public PLRootBackViewController {
 public:
  void viewDidLoad() override;

  // The room's problems changed elsewhere; originalArray holds them anew.
  void refreshDataWithProblemStatusChange();
  int refreshCount() const { return refreshCount_; }

  std::int64_t positionId = 0;
  std::shared_ptr<PLRealRoomModel> realRoom;
  std::vector<std::shared_ptr<PLProblemlogModel>> originalArray;
  std::shared_ptr<PLQueryInfoControl> knowledgeControl;

 private:
  int refreshCount_ = 0;
};
