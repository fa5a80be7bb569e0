#pragma once
// The application's delegate, named to the application loop as "PLEntryAppDelegate". It owns
// nothing: every life-cycle call goes to the launcher, which hands it to the application's two
// halves. Its window is always the launcher's. It also holds the landscape flag that wide screens
// set, and answers the window's orientations from it (portrait, plus landscape-right while set).
// Main thread.
#include <memory>

#include "foundation/net/PLObject.h"
#include "platform/ui/Application.h"
#include "ui/base/PLStatusBarLandscape.h"

class PLEntryAppDelegate final : public PLObject,
                                 public ui::ApplicationDelegate,
                                 public PLStatusBarLandscapeHolder {
 public:
  PLEntryAppDelegate();

  // The launcher's window; never a window of its own.
  std::shared_ptr<ui::Window> window() const override;

  bool isStatusBarLandscape() const { return isStatusBarLandscape_; }
  void setIsStatusBarLandscape(bool landscape) override;

 private:
  bool isStatusBarLandscape_ = false;
};
