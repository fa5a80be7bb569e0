#pragma once
// For now a stand-in for the income-change approval result: an empty screen. It keeps what it is
// given, for the screens that open it. The screen itself comes with its feature. Created with its
// plain constructor. Main thread only.
#include <optional>
#include <string>

#include "platform/ui/ViewController.h"

class PLOrderCenterIncomeApproveResultViewController : public ui::ViewController {
 public:
  const std::optional<std::string>& progressId() const { return progressId_; }
  void setProgressId(const std::optional<std::string>& value) { progressId_ = value; }
  void viewDidLoad() override;

 private:
  std::optional<std::string> progressId_;
};
