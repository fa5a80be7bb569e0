#pragma once
// For now a stand-in for the income-change application: an empty screen that keeps the mission it
// is opened for. The screen itself comes with its feature. Created with its plain constructor and
// registered under its class name. Main thread only.
#include <optional>
#include <string>

#include "platform/ui/ViewController.h"

class PLOrderIncomeVaryAppleforViewController : public ui::ViewController {
 public:
  const std::optional<std::string>& taskId() const { return taskId_; }
  void setTaskId(const std::optional<std::string>& value) { taskId_ = value; }
  void viewDidLoad() override;

 private:
  std::optional<std::string> taskId_;
};
