#pragma once
// The page container: a screen that renders the page script at its address into a page of the
// script runtime and tells the page when it comes on screen and when it leaves (the state names
// to the page's state listener, the appeared / disappeared events to its root element). It
// renders when its view loads and again when a page-script patch is installed at once, but only
// while it is on screen. Without an address it stays a white screen. Main thread.
#include <memory>
#include <optional>
#include <string>

#include "platform/device/ScriptPageInstance.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"

class PLWeexViewController final : public ui::ViewController, public ui::GestureRecognizerDelegate {
 public:
  // initWithSourceURL: the bottom bar is hidden when the container is pushed.
  explicit PLWeexViewController(std::optional<std::string> sourceURL);
  ~PLWeexViewController() override;

  const std::optional<std::string>& sourceURL() const { return sourceURL_; }
  std::shared_ptr<os::ScriptPageInstance> instance() const { return instance_; }
  std::shared_ptr<ui::View> weexView() const { return weexView_; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  bool gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) override;

  // A new page instance for the address, replacing the current one.
  void render();
  // Renders again when the view is loaded and in a window.
  void incrementalUpdating();
  // Calls the page's state listener with {"state": state}.
  void fireInstanceState(const std::string& state);
  // Sets the instance's state, firing "viewappear" / "viewdisappear" on the page's root element
  // when it changes.
  void updateInstanceState(os::ScriptInstanceState state);

 private:
  std::optional<std::string> sourceURL_;
  std::shared_ptr<os::ScriptPageInstance> instance_;
  std::shared_ptr<ui::View> weexView_;
  os::ObserverBag observers_;
};
