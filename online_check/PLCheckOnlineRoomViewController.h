#pragma once
// For now a stand-in for the remote room check: an empty screen that keeps the room it was given.
// The screen itself comes with its feature. Made from the storyboard "Main" with the identifier
// "OnlineCheckRoomVC". Main thread only.
#include <memory>

#include "platform/ui/ViewController.h"
#include "storage/db/house/PLRealRoomModel.h"

class PLCheckOnlineRoomViewController : public ui::ViewController {
 public:
  const std::shared_ptr<PLRealRoomModel>& roomModel() const { return roomModel_; }
  void setRoomModel(std::shared_ptr<PLRealRoomModel> room) { roomModel_ = std::move(room); }
  void viewDidLoad() override;

 private:
  std::shared_ptr<PLRealRoomModel> roomModel_;
};
