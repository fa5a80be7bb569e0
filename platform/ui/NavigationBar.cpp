#include "platform/ui/NavigationBar.h"

#include <algorithm>

#include "platform/ui/Appearance.h"
#include "platform/ui/GraphicsContext.h"

namespace ui {

NavigationBar::NavigationBar() {
  titleLabel_ = std::make_shared<Label>();
  titleLabel_->setFont(Font::systemFont(17, FontWeight::Semibold));
  titleLabel_->setTextAlignment(TextAlignment::Center);
  addSubview(titleLabel_);
  backButton_ = std::make_shared<Button>(ButtonType::System);
  backButton_->addAction(
      [this](Control&) {
        if (backAction_) {
          auto action = backAction_;
          action();
        }
      },
      TouchUpInside);
  backButton_->setHidden(true);
  // The back control reaches the bar's leading edge, as a phone's does, with its title still at
  // the margin: a tap at the screen's edge goes back.
  backButton_->setContentEdgeInsets({0, kMargin, 0, 0});
  addSubview(backButton_);
  setBackgroundColor(Color::white(0.97));
  // The look the application set for every navigation bar.
  const auto& look = Appearance::navigationBar();
  if (look.translucent) translucent_ = *look.translucent;
  if (look.tintColor) setTintColor(look.tintColor);
  if (look.barTintColor) setBarTintColor(look.barTintColor);
  if (look.titleTextAttributes) setTitleTextAttributes(*look.titleTextAttributes);
  if (look.backgroundImage) backgroundImage_ = *look.backgroundImage;
  if (look.shadowImage) shadowImage_ = *look.shadowImage;
}

NavigationBar::~NavigationBar() {
  for (auto& item : items_) item->setChangeHandler(nullptr);
}

void NavigationBar::setItems(std::vector<std::shared_ptr<NavigationItem>> items) {
  for (auto& old : items_) old->setChangeHandler(nullptr);
  items_ = std::move(items);
  if (!items_.empty()) items_.back()->setChangeHandler([this] { rebuild(); });
  rebuild();
}

void NavigationBar::setTitleTextAttributes(const TextAttributes& a) {
  titleAttributes_ = a;
  rebuild();
}

void NavigationBar::setTranslucent(bool t) {
  translucent_ = t;
  if (superview()) superview()->setNeedsLayout();
}

void NavigationBar::setStandardAppearance(const NavigationBarAppearance& a) {
  standard_ = a;
  if (a.backgroundColor) setBackgroundColor(a.backgroundColor);
  rebuild();
}

void NavigationBar::rebuild() {
  for (auto& v : leftViews_) v->removeFromSuperview();
  for (auto& v : rightViews_) v->removeFromSuperview();
  if (titleView_) titleView_->removeFromSuperview();
  leftViews_.clear();
  rightViews_.clear();
  titleView_.reset();
  NavigationItem* top = topItem();
  if (!top) {
    titleLabel_->setText("");
    backButton_->setHidden(true);
    setNeedsLayout();
    return;
  }
  for (auto& item : top->leftBarButtonItems())
    if (auto v = item->view()) leftViews_.push_back(v);
  for (auto& item : top->rightBarButtonItems())
    if (auto v = item->view()) rightViews_.push_back(v);
  for (auto& v : leftViews_) addSubview(v);
  for (auto& v : rightViews_) addSubview(v);
  titleView_ = top->titleView();
  if (titleView_) addSubview(titleView_);
  // A bar with an appearance takes its title's look from the appearance alone, as a phone's
  // does: the legacy title attributes no longer count once one is set.
  const TextAttributes& attrs = standard_ ? standard_->titleTextAttributes : titleAttributes_;
  titleLabel_->setFont(attrs.font ? *attrs.font : Font::systemFont(17, FontWeight::Semibold));
  titleLabel_->setTextColor(attrs.foregroundColor ? attrs.foregroundColor : Color::black());
  titleLabel_->setText(titleView_ ? "" : top->title());
  titleLabel_->setHidden(titleView_ != nullptr);
  bool showBack = backItem() && !top->hidesBackButton() &&
                  (leftViews_.empty() || top->leftItemsSupplementBackButton());
  if (showBack) {
    NavigationItem* back = backItem();
    std::string title = back->backBarButtonItem()
                            ? back->backBarButtonItem()->title()
                            : (back->title().empty() ? "返回" : back->title());
    backButton_->setTitle(title);
  }
  backButton_->setHidden(!showBack);
  setNeedsLayout();
}

void NavigationBar::subviewFrameChanged(View& view) {
  // The bar places its title view and items: one given a new frame (a title view resized to a
  // new text) is centred again, as a phone's bar does.
  if (placing_) return;
  const bool placed = &view == titleView_.get() ||
                      std::any_of(leftViews_.begin(), leftViews_.end(),
                                  [&](auto& v) { return v.get() == &view; }) ||
                      std::any_of(rightViews_.begin(), rightViews_.end(),
                                  [&](auto& v) { return v.get() == &view; });
  if (placed) setNeedsLayout();
}

void NavigationBar::layoutSubviews() {
  placing_ = true;
  struct Placed {
    bool& flag;
    ~Placed() { flag = false; }
  } placed{placing_};
  View::layoutSubviews();
  Rect b = bounds();
  double x = kMargin;
  if (!backButton_->isHidden()) {
    Size s = backButton_->intrinsicContentSize();
    backButton_->setFrame(Rect(0, 0, std::max(s.width, kMargin + 44), b.height()));
    x = backButton_->frame().maxX() + kMargin;
  }
  for (auto& v : leftViews_) {
    Size s = v->frame().size;
    if (s.width <= 0) s = v->intrinsicContentSize();
    double h = s.height > 0 ? std::min(s.height, b.height()) : b.height();
    v->setFrame(Rect(x, (b.height() - h) / 2, std::max(s.width, 0.0), h));
    x = v->frame().maxX() + kMargin;
  }
  double right = b.width() - kMargin;
  for (auto& v : rightViews_) {
    Size s = v->frame().size;
    if (s.width <= 0) s = v->intrinsicContentSize();
    double h = s.height > 0 ? std::min(s.height, b.height()) : b.height();
    double w = std::max(s.width, 0.0);
    v->setFrame(Rect(right - w, (b.height() - h) / 2, w, h));
    right = v->frame().minX() - kMargin;
  }
  View* title = titleView_ ? titleView_.get() : titleLabel_.get();
  Size s = titleView_ ? titleView_->frame().size : titleLabel_->intrinsicContentSize();
  double room = std::max(0.0, std::min(b.width() / 2 - x, right - b.width() / 2) * 2);
  double w = std::min(s.width, room);
  double h = s.height > 0 ? std::min(s.height, b.height()) : b.height();
  title->setFrame(Rect((b.width() - w) / 2, (b.height() - h) / 2, w, h));
}

void NavigationBar::draw(GraphicsContext& ctx, const Rect&) const {
  const Rect b = bounds();
  const NavigationBarAppearance* look = standard_ ? &*standard_ : nullptr;
  // The background image covers the bar over its colour, stretched as a phone stretches it.
  ImagePtr background = look && look->backgroundImage ? look->backgroundImage : backgroundImage_;
  if (background) ctx.drawImage(*background, b);
  // The shadow line hangs below the bar at the image's own height, across the whole width; an
  // empty image hides it. An appearance without an image draws a hairline of its shadow colour.
  ImagePtr shadow = look && look->shadowImage ? look->shadowImage : shadowImage_;
  if (shadow) {
    if (shadow->size().height > 0)
      ctx.drawImage(*shadow, Rect(0, b.height(), b.width(), shadow->size().height));
  } else if (look && look->shadowColor && look->shadowColor.alpha() > 0) {
    ctx.setFillColor(look->shadowColor);
    ctx.fillRect(Rect(0, b.height(), b.width(), 1 / ctx.scale()));
  }
}

}  // namespace ui
