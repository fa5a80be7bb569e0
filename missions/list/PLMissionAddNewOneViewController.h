#pragma once
// For now a stand-in for the new-mission screen: an empty screen that keeps the mission it is
// opened from (its room and its detail). The screen itself comes with its feature. Made from the
// storyboard "MissonNewOne" with the identifier "PLMissionAddNewOneViewController". Main thread
// only.
#include <memory>

#include "missions/detail/records/PLMissionDetailInfoModel.h"
#include "missions/detail/records/PLRoomDetailMapModel.h"
#include "platform/ui/ViewController.h"

class PLMissionAddNewOneViewController : public ui::ViewController {
 public:
  const std::shared_ptr<PLRoomDetailMapModel>& modle() const { return modle_; }
  void setModle(std::shared_ptr<PLRoomDetailMapModel> room) { modle_ = std::move(room); }
  const std::shared_ptr<PLMissionDetailInfoModel>& detailModel() const { return detailModel_; }
  void setDetailModel(std::shared_ptr<PLMissionDetailInfoModel> detail) {
    detailModel_ = std::move(detail);
  }
  void viewDidLoad() override;

 private:
  std::shared_ptr<PLRoomDetailMapModel> modle_;
  std::shared_ptr<PLMissionDetailInfoModel> detailModel_;
};
