#pragma once
// The owners in the other property formats: "长租公寓" (long-rent apartments) and "冰雪"
// (ice-and-snow properties) as two owner lists side by side, switched only by the two-item menu
// in the navigation bar (a sideways drag moves nothing). Each list asks for its own owners when
// the page's view loads, both at once. The opener sets the scope before the view loads. Created
// by name ("PLPocketZOtherViewController"). Main thread only.
#include <memory>
#include <string>

#include "analytics/PLPocketPropertyRecommendOneSuiteViewController.h"
#include "platform/ui/ScrollView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLMenuView.h"

class PLPocketZOtherViewController : public PLRootBackViewController,
                                     public ui::ScrollViewDelegate {
 public:
  using SuitePage = PLPocketPropertyRecommendOneSuiteViewController;

  PLPocketZOtherViewController();
  ~PLPocketZOtherViewController() override;

  const std::string& companyIdString() const { return companyIdString_; }
  void setCompanyIdString(std::string id) { companyIdString_ = std::move(id); }
  const std::string& areaIdString() const { return areaIdString_; }
  void setAreaIdString(std::string id) { areaIdString_ = std::move(id); }
  const std::string& projectIdString() const { return projectIdString_; }
  void setProjectIdString(std::string id) { projectIdString_ = std::move(id); }
  const std::string& stageIdString() const { return stageIdString_; }
  void setStageIdString(std::string id) { stageIdString_ = std::move(id); }
  ui::ScrollView& bgScrollView() const { return *bgScrollView_; }
  const std::shared_ptr<PLMenuView>& navigationBarTopView() const { return navigationBarTopView_; }
  const std::shared_ptr<SuitePage>& longRentVC() const { return longRentVC_; }
  const std::shared_ptr<SuitePage>& iceSnowVC() const { return iceSnowVC_; }

  void viewDidLoad() override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;

 private:
  std::string companyIdString_;
  std::string areaIdString_;
  std::string projectIdString_;
  std::string stageIdString_;
  std::shared_ptr<ui::ScrollView> bgScrollView_;
  std::shared_ptr<PLMenuView> navigationBarTopView_;
  std::shared_ptr<SuitePage> longRentVC_;
  std::shared_ptr<SuitePage> iceSnowVC_;
};
