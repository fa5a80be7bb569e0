#pragma once
// The delivery of a room of a delivery batch ("交付信息"): the outer screen with the submit bar
// and the submit checks over the embedded form (segue "receiveInfo"). Submitting writes the
// room's delivery row, queues the online "finish" notice and offers to upload the batch. Made from
// the storyboard "Main", opened by the room detail's segue "deliveryHouse". Main thread only.
#include <memory>

#include "inspection/house/PLDeliveryHouseListViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/PopupPresenter.h"
#include "storage/db/house/PLRealRoomModel.h"
#include "storage/db/house/PLReceptioninfoModel.h"
#include "ui/base/PLRootBackViewController.h"

class PLDeliveryHouseDelegate {
 public:
  virtual ~PLDeliveryHouseDelegate() = default;
  virtual void haveDeliveryHouse() {}
};

class PLDeliveryHouseViewController : public PLRootBackViewController {
 public:
  std::shared_ptr<PLRealRoomModel> relRoomModel;
  std::shared_ptr<PLDeliveryModel> deliveryModel;  // nil without a delivery row
  std::weak_ptr<PLDeliveryHouseDelegate> delegate;

  const std::shared_ptr<PLDeliveryHouseListViewController>& receiveListVC() const {
    return receiveListVC_;
  }
  ui::View& bottomView() const { return *bottomView_; }
  ui::Button& submitButton() const { return *submitButton_; }
  const std::shared_ptr<ui::PopupPresenter>& tipPresenter() const { return tipPresenter_; }

  void viewDidLoad() override;
  void prepareForSegue(ui::StoryboardSegue& segue, os::Object* sender) override;
  void submitInfos();
  // Answers whether the row and the room were written.
  bool updateDeliveryInfo();

 private:
  void setupUI();

  std::shared_ptr<PLDeliveryHouseListViewController> receiveListVC_;
  std::shared_ptr<ui::View> bottomView_;
  std::shared_ptr<ui::Button> submitButton_;
  std::shared_ptr<ui::PopupPresenter> tipPresenter_;
  std::shared_ptr<ui::PopupPresenter> uploadPresenter_;
};
