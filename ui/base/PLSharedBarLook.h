#pragma once
// The navigation bar belongs to the whole stack: a screen that changes its tint or bar tint keeps
// what the bar had before its first change and gives it back when it leaves the stack, so the
// screens below show their own colours again. The screen calls keep() just before it changes the
// bar and giveBack() from willMoveToParentViewController(nullptr), which runs both when it is
// popped from the top and when a pop to the root takes it from below. Main thread only.
#include <optional>

#include "platform/ui/Color.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"

class PLSharedBarLook final {
 public:
  // Remembers the bar's colours unless they are remembered already.
  void keep(ui::NavigationBar& bar) {
    if (!before_) before_ = Look{bar.tintColor(), bar.barTintColor()};
  }
  // Puts back what keep() remembered; nothing when nothing was.
  void giveBack(ui::NavigationController* nav) {
    if (!nav || !before_) return;
    auto& bar = nav->navigationBar();
    bar.setTintColor(before_->tint);
    bar.setBarTintColor(before_->barTint);
    before_.reset();
  }

 private:
  struct Look {
    ui::Color tint;
    ui::Color barTint;
  };
  std::optional<Look> before_;
};
