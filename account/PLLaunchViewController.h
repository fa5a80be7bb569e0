#pragma once
// The guide pages shown at the first start of a new installation: horizontal pages with a page
// indicator whose mark follows the scrolling, and a try-now button that hands over to the native
// application delegate's sign-in (the tab shell with a stored user, else the sign-in screen).
// Registered in the class registry as "PLLaunchViewController". Main thread only.
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"
#include "ui/base/PLRootViewController.h"

class PLLaunchViewController : public PLRootViewController, public ui::ScrollViewDelegate {
 public:
  PLLaunchViewController();
  ~PLLaunchViewController() override;

  void viewDidLoad() override;
  void scrollViewDidScroll(ui::ScrollView& scrollView) override;
  void fastTryClick();

  ui::ScrollView& scrollView() const { return *scrollView_; }
  ui::Button& fastTryBtn() const { return *fastTryBtn_; }
  // The page indicator's moving mark; its x is `progressViewLeading`.
  ui::View& progressView() const { return *progressView_; }
  double lanchViewWidth() const { return lanchViewWidth_; }
  double indicatorViewTop() const { return indicatorViewTop_; }
  double progressViewLeading() const { return progressViewLeading_; }

 private:
  void applyLayout();

  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<ui::Button> fastTryBtn_;
  std::shared_ptr<ui::View> indicatorView_;
  std::shared_ptr<ui::View> progressView_;
  // The interface file's layout constraints.
  double lanchViewWidth_ = 375;
  double indicatorViewTop_ = 0;
  double progressViewLeading_ = 0;
};
