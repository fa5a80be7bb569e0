#pragma once
// The reception of a room of a site-opening batch ("接待信息"): records that the customer was
// received, with the customer's signature (`type` 1), or shows a recorded reception read-only
// (`type` 0). Recording writes the room's reception row, queues the online "finish" notice and
// offers to upload the batch. Made in code. Main thread only.
#include <cstdint>
#include <memory>

#include "inspection/house/PLReceptionHouseContentCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/PopupPresenter.h"
#include "storage/db/house/PLRealRoomModel.h"
#include "storage/db/house/PLReceptioninfoModel.h"
#include "ui/base/PLRootBackViewController.h"

class PLReceptionHouseDelegate {
 public:
  virtual ~PLReceptionHouseDelegate() = default;
  virtual void haveReceptionHouse() {}
};

class PLReceptionHouseViewController : public PLRootBackViewController,
                                       public PLReceptionSignImageDelegate {
 public:
  std::shared_ptr<PLRealRoomModel> relRoomModel;
  std::shared_ptr<PLReceptioninfoModel> receptionModel;  // nil without a reception row
  std::int64_t type = 0;                                 // 0 read-only, 1 records
  std::weak_ptr<PLReceptionHouseDelegate> delegate;

  const std::shared_ptr<PLReceptionHouseContentCell>& contentCell() const { return contentCell_; }
  const std::shared_ptr<ui::Button>& bottomBtnIfMade() const { return bottomBtn_; }
  const std::shared_ptr<ui::PopupPresenter>& tipPresenter() const { return tipPresenter_; }

  void viewDidLoad() override;
  void configUIInfo();
  void customerHasClickSignImage() override;
  void submit();
  void updateReceptionInfo();

 private:
  std::shared_ptr<ui::Button> bottomBtn();

  std::shared_ptr<PLReceptionHouseContentCell> contentCell_;
  std::shared_ptr<ui::Button> bottomBtn_;
  std::shared_ptr<ui::PopupPresenter> tipPresenter_;
  std::shared_ptr<ui::PopupPresenter> uploadPresenter_;
  bool signDrawn_ = false;  // the customer signed on this screen
};
