/*
 * Turns bar button items into the views a navigation bar shows, and announces changes to a
 * screen's set of items. Setters such as setTitle() store a value and then call refresh(), which
 * copies the stored state to the button once view() has made one; a tap comes back through
 * trigger() to the action. A navigation item only stores what it is given and then calls its
 * change handler, if one is set.
 */
#include "platform/ui/NavigationItem.h"

namespace ui {

BarButtonItem::BarButtonItem(std::string title, BarButtonItemStyle style, Action action)
    : title_(std::move(title)), style_(style), action_(std::move(action)) {}

BarButtonItem::BarButtonItem(ImagePtr image, BarButtonItemStyle style, Action action)
    : image_(std::move(image)), style_(style), action_(std::move(action)) {}

BarButtonItem::BarButtonItem(std::shared_ptr<View> customView) : customView_(std::move(customView)) {}

// Done and Save also take the Done style; the other titles keep the default Plain. The two space
// kinds get no title, only the flag that makes view() return nullptr.
BarButtonItem::BarButtonItem(BarButtonSystemItem system, Action action) : action_(std::move(action)) {
  switch (system) {
    case BarButtonSystemItem::Done: title_ = "完成"; style_ = BarButtonItemStyle::Done; break;
    case BarButtonSystemItem::Cancel: title_ = "取消"; break;
    case BarButtonSystemItem::Edit: title_ = "编辑"; break;
    case BarButtonSystemItem::Save: title_ = "存储"; style_ = BarButtonItemStyle::Done; break;
    case BarButtonSystemItem::Add: title_ = "+"; break;
    case BarButtonSystemItem::Close: title_ = "关闭"; break;
    case BarButtonSystemItem::FlexibleSpace:
    case BarButtonSystemItem::FixedSpace: space_ = true; break;
  }
}

void BarButtonItem::setTitle(const std::string& t) {
  title_ = t;
  refresh();
}

void BarButtonItem::setImage(ImagePtr image) {
  image_ = std::move(image);
  refresh();
}

void BarButtonItem::setCustomView(std::shared_ptr<View> v) { customView_ = std::move(v); }

void BarButtonItem::setEnabled(bool e) {
  enabled_ = e;
  refresh();
}

void BarButtonItem::setTintColor(Color c) {
  tintColor_ = c;
  refresh();
}

void BarButtonItem::trigger() {
  if (!enabled_ || !action_) return;
  // The action may drop the last owner of this item or replace its own action through setAction().
  // The strong reference and the copied function keep both alive until the call returns.
  auto keep = weak_from_this().lock();
  auto action = action_;
  action(*this);
}

std::shared_ptr<View> BarButtonItem::view() {
  if (customView_) return customView_;
  if (space_) return nullptr;
  if (!button_) {
    button_ = std::make_shared<Button>(ButtonType::System);
    // The item owns the button and the button owns this closure, so a strong capture would be a
    // cycle that never frees either.
    std::weak_ptr<BarButtonItem> weak = std::static_pointer_cast<BarButtonItem>(weak_from_this().lock());
    button_->addAction([weak](Control&) {
      if (auto item = weak.lock()) item->trigger();
    }, TouchUpInside);
    // Setters called before now found no button and only stored their values; this call brings
    // them over.
    refresh();
  }
  return button_;
}

void BarButtonItem::refresh() {
  if (!button_) return;
  button_->setTitle(title_.empty() ? std::nullopt : std::optional<std::string>(title_));
  button_->setImage(image_);
  button_->setEnabled(enabled_);
  if (tintColor_) button_->setTintColor(tintColor_);
  Size s = button_->intrinsicContentSize();
  // A positive width_ wins over the natural width, and 44 is the least: a title 30 wide gives 44,
  // while width_ 60 gives 60. The origin is kept, since placing the button is not decided here.
  button_->setFrame(Rect(button_->frame().origin, {std::max(width_ > 0 ? width_ : s.width, 44.0), 44}));
}

void NavigationItem::setTitle(const std::string& t) {
  title_ = t;
  changed();
}
void NavigationItem::setTitleView(std::shared_ptr<View> v) {
  titleView_ = std::move(v);
  changed();
}
void NavigationItem::setLeftBarButtonItems(std::vector<BarButtonItemPtr> items) {
  left_ = std::move(items);
  changed();
}
void NavigationItem::setLeftBarButtonItem(BarButtonItemPtr item) {
  // A null item becomes an empty list, not a list holding a null entry.
  setLeftBarButtonItems(item ? std::vector<BarButtonItemPtr>{item} : std::vector<BarButtonItemPtr>{});
}
void NavigationItem::setRightBarButtonItems(std::vector<BarButtonItemPtr> items) {
  right_ = std::move(items);
  changed();
}
void NavigationItem::setRightBarButtonItem(BarButtonItemPtr item) {
  setRightBarButtonItems(item ? std::vector<BarButtonItemPtr>{item} : std::vector<BarButtonItemPtr>{});
}
void NavigationItem::setBackBarButtonItem(BarButtonItemPtr item) {
  back_ = std::move(item);
  changed();
}
void NavigationItem::setHidesBackButton(bool h) {
  hidesBackButton_ = h;
  changed();
}
void NavigationItem::setLeftItemsSupplementBackButton(bool on) {
  supplementBack_ = on;
  changed();
}

}  // namespace ui
