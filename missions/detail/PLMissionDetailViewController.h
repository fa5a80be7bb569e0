#pragma once
// For now a stand-in for the mission detail: an empty screen. It keeps what it is given, for the
// screens that open it. The screen itself comes with its feature. Made from the storyboard
// "MissionDetail" with the identifier "PLMissionDetailViewController". Main thread only.
#include <optional>
#include <string>

#include "platform/ui/ViewController.h"

class PLMissionDetailViewController : public ui::ViewController {
 public:
  const std::optional<std::string>& taskID() const { return taskID_; }
  void setTaskID(const std::optional<std::string>& value) { taskID_ = value; }
  void viewDidLoad() override;

 private:
  std::optional<std::string> taskID_;
};
