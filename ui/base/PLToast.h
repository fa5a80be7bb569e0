#pragma once
// The one toast of the process: a dark box with white text near the bottom of the application's
// window, shown for two seconds, through which every part of the application reports failures
// and confirmations. A new text replaces the one on screen at once; there is no queue.
//
// The toast also keeps the page state of the root screens (class name to "1" on screen, "0" not),
// so that a request callback can show its text only while the screen that sent the request is
// still on screen.
//
// shareInstance and the showMessage operations may be called from any thread: the display is
// always queued on the main queue. Everything else is main-thread only. Creating the toast makes
// it the one that the foundation and the offline engine reach through PLUIServices.
#include <map>
#include <memory>
#include <string>

#include "foundation/net/PLObject.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Timer.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"

class PLToast final : public PLObject {
 public:
  static PLToast& shareInstance();
  PLToast();
  ~PLToast() override;

  // Shows the text only while the screen's class is marked on screen in viewControllersStateDic;
  // a screen that has disappeared ("0") or was destroyed (no entry) gets nothing.
  void showMessage(const std::string& text, const ui::ViewController& viewController);
  // Shows the text for `seconds` instead of the default two; the interval travels with this
  // display only, so later toasts last two seconds again.
  void showMessage(const std::string& text, double seconds);
  // Queues the display of the text on the main queue; an empty text is ignored and the current
  // toast stays.
  void showMessage(const std::string& text);
  // Stops the running timer and takes the box out of the window.
  void hide();

  // The box (built on first read: clipped, corner radius 16, black at alpha 0.7, hidden) and its
  // label (white "PingFangSC-Regular" 14 on clear).
  std::shared_ptr<ui::View> view();
  void setView(std::shared_ptr<ui::View> view) {
    OS_ASSERT_MAIN_THREAD();
    view_ = std::move(view);
  }
  std::shared_ptr<ui::Label> label();
  void setLabel(std::shared_ptr<ui::Label> label) {
    OS_ASSERT_MAIN_THREAD();
    label_ = std::move(label);
  }

  // Screen class name to "1" (on screen) or "0" (not); written by the root screens.
  std::map<std::string, std::string>& viewControllersStateDic() {
    OS_ASSERT_MAIN_THREAD();
    return viewControllersStateDic_;
  }
  void setViewControllersStateDic(std::map<std::string, std::string> states) {
    OS_ASSERT_MAIN_THREAD();
    viewControllersStateDic_ = std::move(states);
  }
  // The key of a screen in viewControllersStateDic: its class name ("PLMissionListViewController").
  static std::string pageKey(const ui::ViewController& viewController);

 private:
  void display(const std::string& text, double seconds);

  std::shared_ptr<os::Timer> timer_;
  std::shared_ptr<ui::View> view_;
  std::shared_ptr<ui::Label> label_;
  std::map<std::string, std::string> viewControllersStateDic_;
};
