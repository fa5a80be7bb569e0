#pragma once
// A root screen with a back button: the button pops (dismissing a loading indicator that is
// still playing) and marks the screen as left, so request callbacks can skip their work; the
// edge swipe back keeps working although the button is a custom item. As a pop gesture's
// delegate (a subclass installs it) it refuses touches from 160 to 230 points down the view.
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/GestureRecognizer.h"
#include "ui/base/PLRootViewController.h"

class PLRootBackViewController : public PLRootViewController, public ui::GestureRecognizerDelegate {
 public:
  PLRootBackViewController();
  ~PLRootBackViewController() override;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void didReceiveMemoryWarning() override;

  // A title view in "PingFangSC-Semibold" 20, as wide as the text.
  void initBarButtonWithTitle(const std::string& text);
  virtual void popWhereFrom();
  void hiddenBackBtn();
  bool gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) override;
  void setNavBarShadow();
  void setNavBarLine();
  // A "全选" / "取消全选" button as the right item; the caller toggles it and does the selecting.
  std::shared_ptr<ui::Button> setRightAllSelectBarButtonItem();

  // What every way of leaving does first (the back button's pop, a chooser's dismissal): a
  // loading indicator still playing is dismissed and the screen is marked as left.
  void prepareToLeave();

  bool hasPopViewController() const { return hasPopViewController_; }
  void setHasPopViewController(bool popped) { hasPopViewController_ = popped; }

 private:
  bool hasPopViewController_ = false;
};
