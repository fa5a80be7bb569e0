#pragma once
// "服务项目总览": for the scope (whole group, area, company, project or stage) the counts of
// companies, projects, stages, buildings and rooms, and four sections of served-project
// statistics — "认购", "签约", "工地开放", "交付" — in a paging scroll view under a section menu.
// The scope's title strip opens the property chooser; a choice reloads all four sections, the one
// on show with the loading indicator. The counts come from section 0's record.
//
// The opener sets the scope before the view loads (a project from the engineer home, a company or
// an area from the manager home). A section's new request supersedes that section's unanswered
// one: a superseded answer, success or failure, changes nothing and shows no toast; the indicator
// a request showed goes with its answer unless a newer request of the section showed it again.
// Created by name ("PLPocketZServeClientViewController"). Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "analytics/PLHomePockertZServerProjectModel.h"
#include "analytics/PLPocketZLatestLoad.h"
#include "analytics/PLPocketZServerProjectOfferBuyView.h"
#include "missions/list/choosers/PLMissionChoosePropertyController.h"
#include "order_centre/PLScrambleListShiftView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLMenuView.h"

class PLPocketZServeClientViewController : public PLRootBackViewController,
                                           public PLMissionChoosePropertyResultDelegate,
                                           public ui::ScrollViewDelegate {
 public:
  using Record = std::shared_ptr<PLHomePockertZServerProjectModel>;

  PLPocketZServeClientViewController();
  ~PLPocketZServeClientViewController() override;

  const std::string& areaId() const { return areaId_; }
  void setAreaId(std::string t) { areaId_ = std::move(t); }
  const std::string& areaName() const { return areaName_; }
  void setAreaName(std::string t) { areaName_ = std::move(t); }
  const std::string& companyId() const { return companyId_; }
  void setCompanyId(std::string t) { companyId_ = std::move(t); }
  const std::string& companyName() const { return companyName_; }
  void setCompanyName(std::string t) { companyName_ = std::move(t); }
  const std::string& projectIdString() const { return projectIdString_; }
  void setProjectIdString(std::string t) { projectIdString_ = std::move(t); }
  const std::string& projectNameString() const { return projectNameString_; }
  void setProjectNameString(std::string t) { projectNameString_ = std::move(t); }
  const std::string& stageIdString() const { return stageIdString_; }
  void setStageIdString(std::string t) { stageIdString_ = std::move(t); }
  const std::string& stageNameString() const { return stageNameString_; }
  void setStageNameString(std::string t) { stageNameString_ = std::move(t); }

  ui::Label& projectCountLab() const { return *projectCountLab_; }
  // Made on first use.
  PLScrambleListShiftView& siftNavBar();
  const std::shared_ptr<PLMenuView>& navigationBarTopView() const { return navigationBarTopView_; }
  const std::optional<PLMissionChoosePropertyResult>& projectDic() const { return projectDic_; }
  ui::ScrollView& scrollView() const { return *scrollView_; }
  // Section i's view and record (0 "认购", 1 "签约", 2 "工地开放", 3 "交付").
  PLPocketZServerProjectOfferBuyView& sectionView(std::size_t section) const {
    return *sectionViews_.at(section);
  }
  const Record& sectionData(std::size_t section) const { return sectionData_.at(section); }
  const Record& offerBuyData() const { return sectionData_[0]; }
  std::int64_t lastSelectIndexProject() const { return lastSelectIndexProject_; }

  // Whether the user's permission text is exactly "AP03" or "AP04".
  bool isGroupOrAreaUser() const;
  std::string scopeTitle(const std::optional<PLMissionChoosePropertyResult>& answer) const;

  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;
  // Asks for one section (0 to 3), with the indicator when asked to.
  void requestSection(bool withLoading, std::int64_t type);
  // Writes the counts from section 0's record.
  void refreshProjectCount();
  void openPropertyChooser();
  // An answer without "lastIndex" is ignored.
  void applyPropertySelection(const PLMissionChoosePropertyResult& answer);
  void propertyHasCompletedSelectionResultsDictionary(
      const PLMissionChoosePropertyResult& result) override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;
  // After a swipe came to rest: selects the menu item of the page and records its key.
  void settleOnPage(ui::ScrollView& scrollView);

 private:
  void setupUI();
  void buildCounts();
  void showSection(std::int64_t index);

  std::string areaId_;
  std::string areaName_;
  std::string companyId_;
  std::string companyName_;
  std::string projectIdString_;
  std::string projectNameString_;
  std::string stageIdString_;
  std::string stageNameString_;
  std::shared_ptr<ui::Label> projectCountLab_;
  std::shared_ptr<PLScrambleListShiftView> siftNavBar_;
  std::shared_ptr<PLMenuView> navigationBarTopView_;
  std::shared_ptr<ui::View> scrollBackgroundView_;
  std::optional<PLMissionChoosePropertyResult> projectDic_;
  std::shared_ptr<ui::ScrollView> scrollView_;
  std::array<std::shared_ptr<PLPocketZServerProjectOfferBuyView>, 4> sectionViews_;
  std::array<Record, 4> sectionData_;
  std::int64_t lastSelectIndexProject_ = 0;
  std::shared_ptr<ui::View> countBar_;
  std::shared_ptr<ui::View> countsCard_;
  std::array<PLPocketZLatestLoad, 4> loads_;
};
