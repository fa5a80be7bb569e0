/*
 * Builds the bar, pins it to the foot of the given view and routes both buttons to one callback,
 * which tells them apart by tag. The bar is returned already added, with its buttons placed by
 * fixed frames rather than constraints.
 */
#include "quotes/PLQuoteBottomBar.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

std::shared_ptr<ui::View> PLQuoteBottomBar::add(ui::View& content, const std::string& outlined,
                                                const std::string& filled, unsigned events,
                                                std::function<void(ui::Button&)> action) {
  OS_ASSERT_MAIN_THREAD();
  auto bar = std::make_shared<ui::View>();
  bar->setBackgroundColor(ui::Color::whiteColor());
  content.addSubview(bar);
  bar->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(content);
    make.height().equalTo(kHeight);
  });
  // On a 375-point screen each button is 162.5 wide: the first spans 20 to 182.5, the second 192.5
  // to 355, leaving 20 at the right.
  const double width = PLScreenWidth() / 2 - 25;
  // Both buttons call this single callable, so any state it captures is common to them rather than
  // copied per button.
  auto shared = std::make_shared<std::function<void(ui::Button&)>>(std::move(action));
  for (long tag : {0L, 1L}) {
    auto button = std::make_shared<ui::Button>(
        ui::ButtonType::Custom, ui::Rect(tag == 0 ? 20 : 30 + width, kHeight - 15 - 46, width, 46));
    button->setTag(tag);
    button->setTitle(tag == 0 ? outlined : filled);
    button->titleLabel().setFont(PLRegularFont(16));
    button->layer().setCornerRadius(5);
    if (tag == 0) {
      button->setBackgroundColor(ui::Color::whiteColor());
      button->setTitleColor(PLColorFromHex("#00BA91"));
      button->layer().setBorderWidth(1);
      button->layer().setBorderColor(PLColorFromHex("#F0F0F0"));
    } else {
      button->setBackgroundColor(PLColorFromHex("#00BA91"));
      button->setTitleColor(PLColorFromHex("#FFFFFF"));
    }
    button->addAction(
        [shared](ui::Control& control) {
          // An empty callback is allowed; the buttons then do nothing.
          if (*shared) (*shared)(static_cast<ui::Button&>(control));
        },
        events);
    bar->addSubview(button);
  }
  return bar;
}
