#pragma once
// For now a stand-in for the overview of a served project: an empty screen that keeps the project
// it was opened for. The screen itself comes with its feature. Registered in the class registry
// as "PLPocketZServeClientViewController". Main thread only.
#include <string>

#include "platform/ui/ViewController.h"

class PLPocketZServeClientViewController : public ui::ViewController {
 public:
  const std::string& projectIdString() const { return projectIdString_; }
  void setProjectIdString(std::string id) { projectIdString_ = std::move(id); }
  const std::string& projectNameString() const { return projectNameString_; }
  void setProjectNameString(std::string name) { projectNameString_ = std::move(name); }

  void viewDidLoad() override;

 private:
  std::string projectIdString_;
  std::string projectNameString_;
};
