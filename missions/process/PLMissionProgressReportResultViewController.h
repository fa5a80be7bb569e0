#pragma once
// For now a stand-in for the progress-report result: an empty screen. It keeps what it is given,
// for the screens that open it. The screen itself comes with its feature. Made from the storyboard
// "MissionDetail" with the identifier "PLMissionProgressReportResultViewController". Main thread
// only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "missions/detail/records/PLMissionActionReportModel.h"
#include "platform/ui/ViewController.h"
#include "property_files/PLPropertyFileSearchKeywordOwnerListModel.h"

class PLMissionProgressReportResultViewController : public ui::ViewController {
 public:
  const std::optional<std::string>& taskId() const { return taskId_; }
  void setTaskId(const std::optional<std::string>& value) { taskId_ = value; }
  const std::optional<std::string>& reportId() const { return reportId_; }
  void setReportId(const std::optional<std::string>& value) { reportId_ = value; }
  const std::optional<std::string>& navTitle() const { return navTitle_; }
  void setNavTitle(const std::optional<std::string>& value) { navTitle_ = value; }
  std::optional<std::string> orderType;
  std::optional<std::vector<PLPropertyFileSearchKeywordOwnerListModel>> ownerList;
  std::shared_ptr<PLMissionActionReportModel> model;

  void viewDidLoad() override;

 private:
  std::optional<std::string> taskId_;
  std::optional<std::string> reportId_;
  std::optional<std::string> navTitle_;
};
