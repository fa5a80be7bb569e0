#pragma once
// The white bar at the foot of the quote entry screens: an outlined button (tag 0) 20 points from
// the left and a green one (tag 1) 10 points to its right, each half the screen width less 25
// and 46 high, 15 above the bar's bottom. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/View.h"

class PLQuoteBottomBar {
 public:
  static constexpr double kHeight = 70;

  // Adds the bar across the bottom of `content`; `action` gets the button on `events`.
  static std::shared_ptr<ui::View> add(ui::View& content, const std::string& outlined,
                                       const std::string& filled, unsigned events,
                                       std::function<void(ui::Button&)> action);
};
