#pragma once
// The order centre: the grab pool and the grab ranking as two horizontally paged screens, with a
// two-title menu in the navigation bar whose underline follows the paging, and a spreadsheet
// button that opens the grab statistics with the ranking's projects. The ranking's open project
// drop-down lives on the key window: a title tap or covering the screen removes it. Only the
// back button stops the pool's countdown. Registered in the class registry as
// "PLHomeOrderCenterViewController". Main thread only.
#include <memory>

#include "order_centre/PLHomeScambleCenterViewController.h"
#include "order_centre/PLHomeScrambleListViewController.h"
#include "platform/ui/ScrollView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLMenuView.h"

class PLHomeOrderCenterViewController : public PLRootBackViewController,
                                        public ui::ScrollViewDelegate {
 public:
  PLHomeOrderCenterViewController();

  void viewDidLoad() override;
  void viewWillDisappear(bool animated) override;
  void popWhereFrom() override;

  const std::shared_ptr<ui::ScrollView>& bgScrollView() const { return bgScrollView_; }
  const std::shared_ptr<PLMenuView>& navigationBarTopView() const { return navigationBarTopView_; }
  const std::shared_ptr<PLHomeScambleCenterViewController>& scambleCenterVC() const {
    return scambleCenterVC_;
  }
  const std::shared_ptr<PLHomeScrambleListViewController>& scrambleListVC() const {
    return scrambleListVC_;
  }

  // The spreadsheet button's action: pushes the statistics with the ranking's projects.
  void pushStatistics();

  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;

 private:
  void setupSubviews();
  void menuChosen(int64_t tag);
  void removeRankingDropDown(bool release);

  std::shared_ptr<ui::ScrollView> bgScrollView_;
  std::shared_ptr<PLMenuView> navigationBarTopView_;
  std::shared_ptr<PLHomeScambleCenterViewController> scambleCenterVC_;
  std::shared_ptr<PLHomeScrambleListViewController> scrambleListVC_;
};
