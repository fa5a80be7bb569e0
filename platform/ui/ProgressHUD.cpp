/*
 * Builds a box of stacked parts and shows or hides it over a view. Mode, custom view and
 * visibility changes go through refresh, which sets the indicator and asks for layout;
 * layoutSubviews then sizes the box to its parts. The shown_ flag lets a finished fade-out see
 * that the HUD was shown again, and hideGeneration_ makes older delayed hides lapse.
 */
#include "platform/ui/ProgressHUD.h"

#include <algorithm>

#include "platform/os/MainQueue.h"

namespace ui {

namespace {
constexpr double kFade = 0.3;
}

ProgressHUD::ProgressHUD(const Rect& frame) : View(frame) {
  setAutoresizingMask(FlexibleWidth | FlexibleHeight);
  bezel_ = std::make_shared<View>();
  bezel_->setBackgroundColor(Color::white(0.8, 0.95));
  bezel_->layer().setCornerRadius(5);
  addSubview(bezel_);
  indicator_ = std::make_shared<ActivityIndicatorView>(ActivityIndicatorStyle::Large);
  // Stopping the spinner also hides it, which is how refresh takes it away in the other modes.
  indicator_->setHidesWhenStopped(true);
  bezel_->addSubview(indicator_);
  label_ = std::make_shared<Label>();
  label_->setFont(Font::boldSystemFont(16));
  label_->setTextAlignment(TextAlignment::Center);
  label_->setNumberOfLines(0);
  details_ = std::make_shared<Label>();
  details_->setFont(Font::boldSystemFont(12));
  details_->setTextAlignment(TextAlignment::Center);
  details_->setNumberOfLines(0);
  bezel_->addSubview(label_);
  bezel_->addSubview(details_);
  setHidden(true);
}

std::shared_ptr<ProgressHUD> ProgressHUD::showOn(View& view, bool animated) {
  auto hud = std::make_shared<ProgressHUD>(view.bounds());
  view.addSubview(hud);
  hud->show(animated);
  return hud;
}

ProgressHUD* ProgressHUD::hudFor(const View& view) {
  const auto& subs = view.subviews();
  // Goes from the last subview, the topmost, backwards. A HUD that is already fading out has
  // shown_ false and is passed over.
  for (auto it = subs.rbegin(); it != subs.rend(); ++it)
    if (auto* hud = dynamic_cast<ProgressHUD*>(it->get()); hud && hud->shown_) return hud;
  return nullptr;
}

bool ProgressHUD::hideFor(View& view, bool animated) {
  ProgressHUD* hud = hudFor(view);
  if (!hud) return false;
  // Overrides the HUD's own setting, so one hidden this way leaves the view.
  hud->setRemoveFromSuperViewOnHide(true);
  hud->hide(animated);
  return true;
}

void ProgressHUD::setMode(HUDMode m) {
  mode_ = m;
  refresh();
}

void ProgressHUD::setCustomView(std::shared_ptr<View> v) {
  if (custom_) custom_->removeFromSuperview();
  custom_ = std::move(v);
  if (custom_) bezel_->addSubview(custom_);
  refresh();
}

void ProgressHUD::setProgress(double p) { progress_ = std::clamp(p, 0.0, 1.0); }

void ProgressHUD::refresh() {
  if (mode_ == HUDMode::Indeterminate && shown_)
    indicator_->startAnimating();
  else
    indicator_->stopAnimating();
  if (custom_) custom_->setHidden(mode_ != HUDMode::CustomView);
  setNeedsLayout();
}

void ProgressHUD::show(bool animated) {
  // Cancels a delayed hide that is still waiting, so it cannot close this new showing.
  ++hideGeneration_;
  shown_ = true;
  setHidden(false);
  refresh();
  if (animated) {
    setAlpha(0);
    View::animate(kFade, [this] { setAlpha(1); });
  } else {
    setAlpha(1);
  }
}

void ProgressHUD::hide(bool animated) {
  if (!shown_) return;
  shown_ = false;
  ++hideGeneration_;
  // The strong reference keeps the HUD alive through the fade and its removal from the superview.
  auto self = std::static_pointer_cast<ProgressHUD>(shared_from_this());
  auto finish = [self](bool) {
    // Shown again during the fade: it stays visible and the completion block does not run.
    if (self->shown_) return;
    self->setHidden(true);
    self->indicator_->stopAnimating();
    if (self->removeOnHide_) self->removeFromSuperview();
    // Calls a copy, so the block may replace completionBlock while it runs.
    if (auto c = self->completionBlock) c();
  };
  if (animated)
    View::animate(kFade, [self] { self->setAlpha(0); }, finish);
  else
    finish(true);
}

void ProgressHUD::hide(bool animated, double afterDelay) {
  // If this call makes the generation 2 and a show before the delay ends makes it 3, the timer
  // finds a mismatch and does nothing. A later hide that takes effect has the same result.
  unsigned generation = ++hideGeneration_;
  std::weak_ptr<ProgressHUD> weak = std::static_pointer_cast<ProgressHUD>(shared_from_this());
  os::MainQueue::after(afterDelay, [weak, generation, animated] {
    auto self = weak.lock();
    if (self && self->hideGeneration_ == generation) self->hide(animated);
  });
}

void ProgressHUD::layoutSubviews() {
  View::layoutSubviews();
  Rect b = bounds();
  // Two margins go inside the box and two stay outside: 320 wide with margin 20 allows 240 for
  // text, so a 280 box.
  double maxText = b.width() - 4 * margin_;
  double w = 0, h = 0;
  std::vector<std::pair<View*, Size>> parts;
  View* top = nullptr;
  if (mode_ == HUDMode::Indeterminate) top = indicator_.get();
  if (mode_ == HUDMode::CustomView && custom_) top = custom_.get();
  if (top) parts.push_back({top, top == indicator_.get() ? indicator_->intrinsicContentSize() : top->frame().size});
  for (Label* l : {label_.get(), details_.get()}) {
    // An empty label is hidden and adds neither height nor a gap.
    l->setHidden(l->text().empty());
    if (!l->text().empty()) parts.push_back({l, l->sizeThatFits({maxText, kGreatestFiniteMagnitude})});
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    w = std::max(w, parts[i].second.width);
    // The gap of 4 comes between parts, not before the first. Parts of 40x40 and 100x20 give w 100
    // and h 64; with margin 20 and no larger minimum the box is 140x104, and the parts start at y
    // 20 and 64.
    h += parts[i].second.height + (i > 0 ? 4 : 0);
  }
  Size box{std::max(w + 2 * margin_, minSize_.width), std::max(h + 2 * margin_, minSize_.height)};
  bezel_->setFrame(Rect((b.width() - box.width) / 2 + offset_.x, (b.height() - box.height) / 2 + offset_.y, box.width, box.height));
  double y = (box.height - h) / 2;
  for (auto& [view, size] : parts) {
    view->setFrame(Rect((box.width - size.width) / 2, y, size.width, size.height));
    y += size.height + 4;
  }
}

}  // namespace ui
