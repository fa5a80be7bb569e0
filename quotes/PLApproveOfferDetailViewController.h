#pragma once
// For now a stand-in for the approval detail of a quote: an empty screen. It keeps what it is
// given, for the screens that open it. The screen itself comes with its feature. Created with its
// plain constructor and registered under its class name. Main thread only.
#include <memory>

#include "platform/ui/ViewController.h"
#include "quotes/PLOrderOfferApproveRecordModel.h"

class PLApproveOfferDetailViewController : public ui::ViewController {
 public:
  bool noApproval = false;
  bool isApproval = false;
  std::shared_ptr<PLOrderOfferApproveRecordModel> model;

  void viewDidLoad() override;
};
