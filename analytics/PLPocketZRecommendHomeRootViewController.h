#pragma once
// "成功推荐购房": the owners who bought on a recommendation of one, two and three homes, as three
// list pages side by side in a paging scroll view under a tab menu. The page only hands its scope
// to the three lists (the area only to an "AP04" user's) and keeps menu and pager in step; each
// list asks for its own rows when its view loads, all three at once. Its opener sets the scope
// before the view loads. Created by name ("PLPocketZRecommendHomeRootViewController"). Main
// thread only.
#include <memory>
#include <string>

#include "analytics/PLPocketPropertyRecommendOneSuiteViewController.h"
#include "platform/ui/ScrollView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLMenuView.h"

class PLPocketZRecommendHomeRootViewController : public PLRootBackViewController,
                                                 public ui::ScrollViewDelegate {
 public:
  PLPocketZRecommendHomeRootViewController();
  ~PLPocketZRecommendHomeRootViewController() override;

  const std::string& companyIdString() const { return companyIdString_; }
  void setCompanyIdString(std::string id) { companyIdString_ = std::move(id); }
  const std::string& projectIdString() const { return projectIdString_; }
  void setProjectIdString(std::string id) { projectIdString_ = std::move(id); }
  const std::string& stageIdString() const { return stageIdString_; }
  void setStageIdString(std::string id) { stageIdString_ = std::move(id); }
  const std::string& areaIdString() const { return areaIdString_; }
  void setAreaIdString(std::string id) { areaIdString_ = std::move(id); }
  // Kept, never shown or handed on.
  const std::string& areaNameString() const { return areaNameString_; }
  void setAreaNameString(std::string name) { areaNameString_ = std::move(name); }
  const std::shared_ptr<PLMenuView>& navigationBarTopView() const { return navigationBarTopView_; }
  ui::ScrollView& bgScrollView() const { return *bgScrollView_; }
  using SuitePage = PLPocketPropertyRecommendOneSuiteViewController;
  const std::shared_ptr<SuitePage>& oneSuiteVC() const { return oneSuiteVC_; }
  const std::shared_ptr<SuitePage>& towSuiteVC() const { return towSuiteVC_; }
  const std::shared_ptr<SuitePage>& threeSuiteVC() const { return threeSuiteVC_; }

  void viewDidLoad() override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;

 private:
  std::string companyIdString_;
  std::string projectIdString_;
  std::string stageIdString_;
  std::string areaIdString_;
  std::string areaNameString_;
  std::shared_ptr<ui::ScrollView> bgScrollView_;
  std::shared_ptr<PLMenuView> navigationBarTopView_;
  std::shared_ptr<SuitePage> oneSuiteVC_;
  std::shared_ptr<SuitePage> towSuiteVC_;
  std::shared_ptr<SuitePage> threeSuiteVC_;
};
