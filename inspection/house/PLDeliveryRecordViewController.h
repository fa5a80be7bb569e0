#pragma once
// The recorded delivery of a room ("交付信息"), read-only: the panel of PLDeliveryRecordCell in a
// scroll view, with the stored or downloaded signature. Made from the storyboard "Main", opened
// by the room detail's segue "deliveryRecord". Main thread only.
#include <memory>

#include "inspection/house/PLDeliveryRecordCell.h"
#include "platform/ui/ScrollView.h"
#include "storage/db/house/PLRealRoomModel.h"
#include "storage/db/house/PLReceptioninfoModel.h"
#include "ui/base/PLRootBackViewController.h"

class PLDeliveryRecordViewController : public PLRootBackViewController {
 public:
  std::shared_ptr<PLRealRoomModel> relRoomModel;
  std::shared_ptr<PLDeliveryModel> deliveryModel;  // nil without a delivery row

  // The panel's height for the record: remark height + 480, 100 less without signature.
  static double panelHeight(const PLDeliveryModel* delivery);

  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
  const std::shared_ptr<PLDeliveryRecordCell>& panel() const { return panel_; }

  void viewDidLoad() override;

 private:
  void setupUI();

  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<PLDeliveryRecordCell> panel_;
};
