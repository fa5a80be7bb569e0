#pragma once
// The owner analytics screen: the owner survey page ("概览") and the property page ("属性") side by
// side in a horizontally paging scroll view, switched by a two-item title menu. It holds the
// opening scope (set by its opener before the view loads: a project from the engineer home, a
// company or an area from the manager home), hands it to both pages, and opens the property
// chooser when either page's title strip is tapped; each chooser answer goes to the survey page,
// then to the property page. Created by name ("PLOwnerRootViewController"). Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "analytics/PLPocketZSurveyViewController.h"
#include "analytics/PLPorkcetZPropertyViewController.h"
#include "missions/list/choosers/PLMissionChoosePropertyController.h"
#include "platform/ui/ScrollView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLMenuView.h"

class PLOwnerRootViewController : public PLRootBackViewController,
                                  public PLMissionChoosePropertyResultDelegate,
                                  public ui::ScrollViewDelegate {
 public:
  PLOwnerRootViewController();
  ~PLOwnerRootViewController() override;

  const std::string& projectId() const { return projectId_; }
  void setProjectId(std::string id) { projectId_ = std::move(id); }
  const std::string& projectName() const { return projectName_; }
  void setProjectName(std::string name) { projectName_ = std::move(name); }
  const std::string& stageId() const { return stageId_; }
  void setStageId(std::string id) { stageId_ = std::move(id); }
  const std::string& stageName() const { return stageName_; }
  void setStageName(std::string name) { stageName_ = std::move(name); }
  const std::string& companyId() const { return companyId_; }
  void setCompanyId(std::string id) { companyId_ = std::move(id); }
  const std::string& companyName() const { return companyName_; }
  void setCompanyName(std::string name) { companyName_ = std::move(name); }
  const std::string& areaId() const { return areaId_; }
  void setAreaId(std::string id) { areaId_ = std::move(id); }
  const std::string& areaName() const { return areaName_; }
  void setAreaName(std::string name) { areaName_ = std::move(name); }

  ui::ScrollView& bgScrollView() const { return *bgScrollView_; }
  const std::shared_ptr<PLMenuView>& navigationBarTopView() const { return navigationBarTopView_; }
  const std::shared_ptr<PLPocketZSurveyViewController>& pocketZSurveyVC() const {
    return pocketZSurveyVC_;
  }
  const std::shared_ptr<PLPorkcetZPropertyViewController>& pocketZPropertyVC() const {
    return pocketZPropertyVC_;
  }
  const PLMissionChoosePropertyResult& lastSelectPropertyDict() const {
    return lastSelectPropertyDict_;
  }
  std::int64_t houseLastSelectRow() const { return houseLastSelectRow_; }

  void viewDidLoad() override;
  // Pushes the property chooser, preset with the last answer.
  void openPropertyChooser();
  // An answer without "lastIndex" is ignored.
  void propertyHasCompletedSelectionResultsDictionary(
      const PLMissionChoosePropertyResult& result) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;

 private:
  void menuTapped(std::int64_t number);

  std::string projectId_;
  std::string projectName_;
  std::string stageId_;
  std::string stageName_;
  std::string companyId_;
  std::string companyName_;
  std::string areaId_;
  std::string areaName_;
  std::shared_ptr<ui::ScrollView> bgScrollView_;
  std::shared_ptr<PLMenuView> navigationBarTopView_;
  std::shared_ptr<PLPocketZSurveyViewController> pocketZSurveyVC_;
  std::shared_ptr<PLPorkcetZPropertyViewController> pocketZPropertyVC_;
  PLMissionChoosePropertyResult lastSelectPropertyDict_;
  std::int64_t houseLastSelectRow_ = 0;
};
