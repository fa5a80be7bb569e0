#include "missions/detail/postponement/PLRemindAffirmAlertView.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr double kCardWidth = 280;
constexpr double kCardHeight = 365;
constexpr double kButtonHeight = 50;
}  // namespace

std::shared_ptr<PLRemindAffirmAlertView> PLRemindAffirmAlertView::initWithFrame(
    const ui::Rect&, const std::string& tileName) {
  auto view = std::make_shared<PLRemindAffirmAlertView>();
  view->setFrame(ui::Screen::main().bounds());
  view->build(tileName);
  return view;
}

PLRemindAffirmAlertView::PLRemindAffirmAlertView() {
  setBackgroundColor(ui::Color(0, 0, 0, 0.65));
}

void PLRemindAffirmAlertView::build(const std::string& title) {
  const ui::Rect screen = bounds();
  bgView_ = std::make_shared<ui::View>(ui::Rect((screen.width() - kCardWidth) / 2,
                                                (screen.height() - kCardHeight) / 2, kCardWidth,
                                                kCardHeight));
  bgView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  bgView_->layer().setCornerRadius(6);
  bgView_->setClipsToBounds(true);
  addSubview(bgView_);

  title_ = std::make_shared<ui::Label>(ui::Rect(15, 20, kCardWidth - 30, 25));
  title_->setFont(PLSemiboldFont(18));
  title_->setTextAlignment(ui::TextAlignment::Center);
  title_->setText(title);
  bgView_->addSubview(title_);

  struct Choice {
    const char* key;
    const char* color;
    long tag;
  };
  const Choice choices[] = {{"pl_common_cancel", "#000000", 10},
                            {"pl_task_edite_sure", PLMainGreenHex, 11}};
  double x = 0;
  auto weak = weakSelf<PLRemindAffirmAlertView>();
  for (const auto& c : choices) {
    auto button = std::make_shared<ui::Button>();
    button->setFrame(ui::Rect(x, kCardHeight - kButtonHeight, kCardWidth / 2, kButtonHeight));
    button->setTitle(PLLocalizedText(c.key));
    button->setTitleColor(PLColorFromHex(c.color));
    button->titleLabel().setFont(PLRegularFont(16));
    button->setTag(c.tag);
    button->addAction(
        [weak](ui::Control& sender) {
          if (auto self = weak.lock()) self->didSelectButtonIndex(static_cast<ui::Button&>(sender));
        },
        ui::TouchUpInside);
    bgView_->addSubview(button);
    x += kCardWidth / 2;
  }
}

void PLRemindAffirmAlertView::show() {
  OS_ASSERT_MAIN_THREAD();
  if (auto window = ui::Application::shared().keyWindowPtr()) window->addSubview(self<View>());
}

void PLRemindAffirmAlertView::didSelectButtonIndex(ui::Button& button) {
  OS_ASSERT_MAIN_THREAD();
  // Kept: the block may let go of the card.
  auto keep = self<PLRemindAffirmAlertView>();
  if (didSelectIndex_) didSelectIndex_(button.tag() - 10);
  hiddenItem();
}

void PLRemindAffirmAlertView::hiddenItem() {
  removeFromSuperview();
}
