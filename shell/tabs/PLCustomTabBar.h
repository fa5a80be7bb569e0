#pragma once
// The signed-in shell's tab bar: opaque and white, with a soft shadow falling above it instead of
// the platform's hairline, and always on the bottom edge of its container whatever frame it is
// given. Main thread only.
#include <memory>

#include "platform/ui/TabBar.h"

class PLCustomTabBar : public ui::TabBar {
 public:
  explicit PLCustomTabBar(const ui::Rect& frame = ui::Rect());

  // Moves the frame down or up so that its bottom is the superview's bottom.
  void setFrame(const ui::Rect& frame) override;

 private:
  std::shared_ptr<ui::View> topLineCover_;
};
