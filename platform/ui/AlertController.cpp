/*
 * Shows alerts and action sheets from a title, message, text fields and actions kept as plain
 * data. Changes to that data go through rebuild, which remakes the buttons and asks for layout.
 * Layout stacks the content to find its height, then places the box at the bottom for a sheet or
 * centred for an alert. Button taps, and taps on a sheet's dimmed area when it has a cancel
 * action, go through tapAction, which dismisses first and runs the handler afterwards.
 */
#include "platform/ui/AlertController.h"

#include <algorithm>

#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"

namespace ui {

namespace {
constexpr double kAlertWidth = 270;
constexpr double kButtonHeight = 44;
constexpr double kSheetButtonHeight = 57;
}  // namespace

void AlertAction::setEnabled(bool e) {
  enabled_ = e;
  // Before a button exists only the flag changes; rebuild passes it on to the button it creates.
  if (button_) button_->setEnabled(e);
}

AlertController::AlertController(std::optional<std::string> title, std::optional<std::string> message,
                                 AlertControllerStyle style)
    : title_(std::move(title)), message_(std::move(message)), style_(style) {
  setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
}

void AlertController::setAlertTitle(std::optional<std::string> t) {
  title_ = std::move(t);
  rebuild();
}

void AlertController::setMessage(std::optional<std::string> m) {
  message_ = std::move(m);
  rebuild();
}

void AlertController::addAction(AlertActionPtr action) {
  if (!action) return;
  actions_.push_back(std::move(action));
  rebuild();
}

void AlertController::addTextField(const std::function<void(TextField&)>& configure) {
  if (style_ != AlertControllerStyle::Alert) return;
  auto field = std::make_shared<TextField>();
  field->setFont(Font::systemFont(13));
  field->setBorderStyle(TextBorderStyle::Line);
  // Runs after the default font and border are set, so the caller's choices override them.
  if (configure) configure(*field);
  textFields_.push_back(field);
  rebuild();
}

AlertActionPtr AlertController::actionNamed(const std::string& title) const {
  for (auto& a : actions_)
    if (a->title() == title) return a;
  return nullptr;
}

void AlertController::tapAction(AlertAction& action) {
  if (!action.isEnabled() || acting_) return;
  // Set before dismissing and not cleared again, so one controller runs at most one action however
  // many taps arrive.
  acting_ = true;
  // Shares ownership of the action until the dismissal ends, since the handler runs later. An
  // action that is not in this controller's list still dismisses it, but its handler is not run.
  AlertActionPtr keep;
  for (auto& a : actions_)
    if (a.get() == &action) keep = a;
  dismiss(true, [keep] {
    if (keep) keep->run();
  });
}

void AlertController::loadView() {
  auto root = std::make_shared<View>(Screen::main().bounds());
  setView(root);
  dim_ = std::make_shared<View>();
  dim_->setBackgroundColor(Color(0, 0, 0, 0.4));
  root->addSubview(dim_);
  std::weak_ptr<AlertController> weak = std::static_pointer_cast<AlertController>(weak_from_this().lock());
  dim_->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([weak](GestureRecognizer&) {
    auto self = weak.lock();
    if (!self || self->style_ != AlertControllerStyle::ActionSheet) return;
    for (auto& a : self->actions_)
      if (a->style() == AlertActionStyle::Cancel) {
        self->tapAction(*a);
        return;
      }
  }));
  // Layout reads the keyboard's frame, so showing or hiding it has to trigger a new pass.
  for (const char* name : {kKeyboardWillShowNotification, kKeyboardWillHideNotification})
    keyboardObservers_.observe(name, [weak](const os::Notification&) {
      if (auto self = weak.lock())
        if (View* v = self->viewIfLoaded()) v->setNeedsLayout();
    });
  box_ = std::make_shared<View>();
  box_->setBackgroundColor(Color::white(0.97));
  box_->layer().setCornerRadius(13);
  box_->setClipsToBounds(true);
  root->addSubview(box_);
  titleLabel_ = std::make_shared<Label>();
  titleLabel_->setFont(Font::systemFont(17, FontWeight::Semibold));
  titleLabel_->setTextAlignment(TextAlignment::Center);
  titleLabel_->setNumberOfLines(0);
  messageLabel_ = std::make_shared<Label>();
  messageLabel_->setFont(Font::systemFont(13));
  messageLabel_->setTextAlignment(TextAlignment::Center);
  messageLabel_->setNumberOfLines(0);
  box_->addSubview(titleLabel_);
  box_->addSubview(messageLabel_);
  // Picks up the title, actions and fields set before loading, when rebuild returned early for
  // want of a box.
  rebuild();
}

void AlertController::rebuild() {
  if (!box_) return;
  titleLabel_->setText(title_.value_or(""));
  titleLabel_->setHidden(!title_ || title_->empty());
  messageLabel_->setText(message_.value_or(""));
  messageLabel_->setHidden(!message_ || message_->empty());
  for (auto& b : buttons_) b->removeFromSuperview();
  buttons_.clear();
  for (auto& f : textFields_) box_->addSubview(f);
  // Action sheets list the cancel action last.
  std::vector<AlertActionPtr> ordered = actions_;
  // The stable partition keeps the other actions in the order they were added: Cancel, A, B
  // becomes A, B, Cancel. Alerts keep the added order untouched.
  if (style_ == AlertControllerStyle::ActionSheet)
    std::stable_partition(ordered.begin(), ordered.end(), [](const auto& a) { return a->style() != AlertActionStyle::Cancel; });
  std::weak_ptr<AlertController> weak = std::static_pointer_cast<AlertController>(weak_from_this().lock());
  for (auto& action : ordered) {
    auto button = std::make_shared<Button>(ButtonType::System);
    button->setTitle(action->title());
    if (action->style() == AlertActionStyle::Destructive) button->setTitleColor(Color::redColor());
    button->titleLabel().setFont(Font::systemFont(17, action->style() == AlertActionStyle::Cancel ? FontWeight::Semibold
                                                                                                  : FontWeight::Regular));
    button->setEnabled(action->isEnabled());
    // The button's handler must own neither the action nor the controller, because the controller
    // holds the button and a strong pointer back would be a cycle.
    std::weak_ptr<AlertAction> weakAction = action;
    button->addAction([weak, weakAction](Control&) {
      auto self = weak.lock();
      auto a = weakAction.lock();
      if (self && a) self->tapAction(*a);
    }, TouchUpInside);
    action->button_ = button.get();
    buttons_.push_back(button);
    box_->addSubview(button);
  }
  if (View* v = viewIfLoaded()) v->setNeedsLayout();
}

void AlertController::viewWillLayoutSubviews() {
  View* root = viewIfLoaded();
  if (!root || !box_) return;
  Rect b = root->bounds();
  dim_->setFrame(b);
  bool sheet = style_ == AlertControllerStyle::ActionSheet;
  double width = sheet ? b.width() - 16 : kAlertWidth;
  double y = 0;
  double textWidth = width - 32;
  auto place = [&](Label& l) {
    if (l.isHidden()) return;
    Size s = l.sizeThatFits({textWidth, kGreatestFiniteMagnitude});
    // The first visible text gets 20 points above it and a second one 4, so a message without a
    // title still has the full top padding.
    y += (y == 0 ? 20 : 4);
    l.setFrame(Rect(16, y, textWidth, s.height));
    y += s.height;
  };
  place(*titleLabel_);
  place(*messageLabel_);
  for (auto& f : textFields_) {
    y += 8;
    f->setFrame(Rect(16, y, textWidth, 24));
    y += 24;
  }
  // With no texts or fields the buttons start at the very top of the box, without padding.
  if (y > 0) y += 20;
  double rowHeight = sheet ? kSheetButtonHeight : kButtonHeight;
  // Two alert buttons share one row, 135 points each in the 270-point box; other counts, and
  // sheets of any count, are stacked.
  if (!sheet && buttons_.size() == 2) {
    buttons_[0]->setFrame(Rect(0, y, width / 2, rowHeight));
    buttons_[1]->setFrame(Rect(width / 2, y, width / 2, rowHeight));
    y += rowHeight;
  } else {
    for (auto& button : buttons_) {
      button->setFrame(Rect(0, y, width, rowHeight));
      y += rowHeight;
    }
  }
  if (sheet) {
    double bottom = b.height() - 8 - (root->window() ? root->window()->safeAreaInsets().bottom : 0);
    box_->setFrame(Rect(8, bottom - y, width, y));
  } else {
    double free = b.height(), top = 0;
    if (Window* w = root->window(); w && Keyboard::shared().isVisible()) {
      // The keyboard's frame is in screen coordinates, so its top edge is converted to the window
      // and then to the root view before being compared with the root's height.
      const Point keyboard = w->pointFromScreen(Keyboard::shared().frame().origin);
      free = std::min(free, root->convertPointFrom(keyboard, nullptr).y);
      top = w->safeAreaInsets().top;
    }
    // Centres the box in the free height: with the keyboard's top at 407 and a box 200 high it
    // starts at 103.5. A box too tall for that space is held at the top limit and extends
    // downwards instead.
    box_->setFrame(Rect((b.width() - width) / 2, std::max(top, (free - y) / 2), width, y));
  }
}

}  // namespace ui
