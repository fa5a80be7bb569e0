#pragma once
// The shared edit menu (cut, copy, paste, select...): shown over a rectangle of a view, hidden
// again by a choice, a tap elsewhere or the code. Main thread only; reset with the process.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Geometry.h"

namespace ui {

class View;

class MenuController final {
 public:
  static MenuController& shared();

  bool isMenuVisible() const { return visible_; }
  void setMenuVisible(bool visible, bool animated = false);
  void showMenu(const Rect& target, View* inView);
  void hideMenu() { setMenuVisible(false); }
  // The edit actions the menu offers ("cut:", "copy:", "paste:", "select:", "selectAll:").
  const std::vector<std::string>& actions() const { return actions_; }
  void setActions(std::vector<std::string> actions) { actions_ = std::move(actions); }
  Rect targetRect() const { return target_; }
  // nullptr once the view is gone.
  View* targetView() const;

 private:
  bool visible_ = false;
  std::vector<std::string> actions_;
  Rect target_;
  std::weak_ptr<View> view_;
};

}  // namespace ui
