#pragma once
// The white bar at the foot of the quote approval screens, 82 high: a light button at the left
// (green title on "#F2F2F7") and a green one at its right (white title), each half the screen
// width less 25 and 46 high, 13 below the bar's top, with the tags given. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/View.h"

class PLApprovalDecisionBar {
 public:
  static constexpr double kHeight = 82;

  // Adds the bar across the bottom of `content`; `action` gets the tapped button.
  static std::shared_ptr<ui::View> add(ui::View& content, const std::string& light, long lightTag,
                                       const std::string& green, long greenTag,
                                       std::function<void(const ui::Button&)> action);
};
