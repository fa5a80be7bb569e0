/*
 * Builds the two-button bar in one call: a local helper makes both buttons, and they report taps
 * through one shared callback.
 */
#include "quotes/PLApprovalDecisionBar.h"

#include "foundation/media/PLColor.h"
#include "platform/ui/Screen.h"
#include "ui/style/PLConstants.h"

std::shared_ptr<ui::View> PLApprovalDecisionBar::add(
    ui::View& content, const std::string& light, long lightTag, const std::string& green,
    long greenTag, std::function<void(const ui::Button&)> action) {
  const ui::Rect bounds = content.bounds();
  auto bar =
      std::make_shared<ui::View>(ui::Rect(0, bounds.height() - kHeight, bounds.width(), kHeight));
  bar->setBackgroundColor(ui::Color::whiteColor());
  // The flexible top margin keeps the bar at the foot of the content when its height changes.
  bar->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleTopMargin);
  // The 50 is 20 at each side and 10 between. On a screen 375 wide each button gets 162.5: the
  // first starts at 20, the second at 192.5 and ends at 355.
  const double width = (ui::Screen::main().bounds().width() - 50) / 2;
  // Both buttons' handlers outlive this call, so they share one heap copy of the callback.
  auto shared = std::make_shared<std::function<void(const ui::Button&)>>(std::move(action));
  auto make = [&](const std::string& title, long tag, double x, ui::Color titleColor,
                  ui::Color background) {
    auto button = std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(x, 13, width, 46));
    button->setTitle(title);
    button->setTag(tag);
    button->setTitleColor(titleColor);
    button->setBackgroundColor(background);
    button->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 16));
    button->layer().setCornerRadius(8);
    button->layer().setMasksToBounds(true);
    button->addAction(
        [shared](ui::Control& control) {
          // An empty action is allowed: the tap then does nothing.
          if (auto* b = dynamic_cast<ui::Button*>(&control); b && *shared) (*shared)(*b);
        },
        ui::TouchUpInside);
    bar->addSubview(button);
  };
  make(light, lightTag, 20, PLColorFromHex(PLMainGreenHex), PLColorFromHex("#F2F2F7"));
  make(green, greenTag, 30 + width, ui::Color::whiteColor(), PLColorFromHex(PLMainGreenHex));
  content.addSubview(bar);
  return bar;
}
