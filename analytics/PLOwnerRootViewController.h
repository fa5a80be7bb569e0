#pragma once
// For now a stand-in for the owner dashboard of a project: an empty screen that keeps the project
// it was opened for. The screen itself comes with its feature. Registered in the class registry
// as "PLOwnerRootViewController". Main thread only.
#include <string>

#include "platform/ui/ViewController.h"

class PLOwnerRootViewController : public ui::ViewController {
 public:
  const std::string& projectId() const { return projectId_; }
  void setProjectId(std::string id) { projectId_ = std::move(id); }
  const std::string& projectName() const { return projectName_; }
  void setProjectName(std::string name) { projectName_ = std::move(name); }

  void viewDidLoad() override;

 private:
  std::string projectId_;
  std::string projectName_;
};
