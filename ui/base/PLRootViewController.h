#pragma once
// The base of nearly every screen: page analytics, the page state that the toast consults, the
// content view plView (inside the safe area), the empty-state view, portrait only, the bar's
// title style, and a shake that shows the id of the newest server request when the settings
// switch for it is on. Main thread only.
#include <memory>
#include <string>

#include "platform/ui/ViewController.h"
#include "ui/base/PLNoContentInfromationView.h"

class PLRequestIdStatusView;

// The user-defaults switch of the settings screen that lets a shake show the request id.
inline constexpr const char* kPLShakeShowsRequestIdKey = "plCommonSharkItOffUserDefulteKey";

class PLRootViewController : public ui::ViewController {
 public:
  PLRootViewController();
  ~PLRootViewController() override;

  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidLoad() override;
  void didReceiveMemoryWarning() override;

  // The content view, built on first read.
  std::shared_ptr<ui::View> plView();
  void setPlView(std::shared_ptr<ui::View> view) { plView_ = std::move(view); }
  // The empty-state view, built on first read (0, 0, 200, 150).
  std::shared_ptr<PLNoContentInfromationView> noContentView();
  void setNoContentView(std::shared_ptr<PLNoContentInfromationView> view) {
    noContentView_ = std::move(view);
  }
  // Shows or hides the empty state; always puts the empty image and text back (a retry block
  // stays).
  void setHiddenNoContentView(bool hidden);
  bool hiddenNoContentView() const { return hiddenNoContentView_; }

  bool shouldAutorotate() const override { return false; }
  unsigned supportedInterfaceOrientations() const override { return ui::OrientationMaskPortrait; }
  ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override {
    return ui::InterfaceOrientation::Portrait;
  }

  void motionBegan(ui::MotionType motion) override;
  bool canBecomeFirstResponder() const override { return true; }

 protected:
  // The class name under which the toast keeps the page state.
  const std::string& pageName();

 private:
  std::shared_ptr<ui::View> plView_;
  std::shared_ptr<PLNoContentInfromationView> noContentView_;
  bool hiddenNoContentView_ = false;
  std::shared_ptr<PLRequestIdStatusView> statusShakeView_;
  // Taken while the screen's full type is known: a destructor sees only this base.
  std::string pageName_;
};
