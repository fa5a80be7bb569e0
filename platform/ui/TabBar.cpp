/*
 * Mirrors a list of tab items as a row of equally wide buttons. setItems builds one button per
 * item and subscribes to the item's changes; each change, like a new selection, runs refresh,
 * which copies the items' look to the buttons and asks for layout. items_ and buttons_ run in
 * parallel, so the same index must mean the same tab in both.
 */
#include "platform/ui/TabBar.h"

#include <algorithm>

#include "platform/ui/Appearance.h"

namespace ui {

TabBar::TabBar() {
  setBackgroundColor(Color::white(0.97));
  // The item title colours the application set for every tab bar.
  const auto& look = Appearance::tabBarItem();
  normalTitleColor_ = look.normalTitleColor;
  selectedTitleColor_ = look.selectedTitleColor;
}

TabBar::~TabBar() {
  // The handlers capture this, and shared items may outlive the bar.
  for (auto& item : items_) item->setChangeHandler(nullptr);
}

void TabBar::setItems(std::vector<std::shared_ptr<TabBarItem>> items) {
  for (auto& item : items_) item->setChangeHandler(nullptr);
  for (auto& b : buttons_) b->removeFromSuperview();
  buttons_.clear();
  items_ = std::move(items);
  // selected_ does not own its item, so it is cleared unless the item is in the new list.
  if (std::none_of(items_.begin(), items_.end(),
                   [&](const auto& i) { return i.get() == selected_; }))
    selected_ = nullptr;
  for (auto& item : items_) {
    item->setChangeHandler([this] { refresh(); });
    auto button = std::make_shared<Button>(ButtonType::Custom);
    TabBarItem* raw = item.get();
    button->addAction(
        [this, raw](Control&) {
          if (!raw->isEnabled()) return;
          if (onSelect_) {
            // The copy keeps the callable alive should it replace the handler while running. With
            // a handler set, the bar leaves the selection to it.
            auto handler = onSelect_;
            handler(*raw);
          } else {
            setSelectedItem(raw);
          }
        },
        TouchUpInside);
    buttons_.push_back(button);
    addSubview(button);
  }
  refresh();
}

void TabBar::setSelectedItem(TabBarItem* item) {
  selected_ = item;
  refresh();
}

Button* TabBar::buttonForItem(const TabBarItem* item) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].get() == item) return buttons_[i].get();
  return nullptr;
}

void TabBar::refresh() {
  for (size_t i = 0; i < items_.size(); ++i) {
    auto& item = items_[i];
    auto& button = buttons_[i];
    bool selected = item.get() == selected_;
    button->setTitle(item->title().empty() ? std::nullopt
                                           : std::optional<std::string>(item->title()));
    // The item's own colour comes first, then the appearance colour, then the tint for that state.
    const Color own = item->titleColor(selected);
    if (own)
      button->setTitleColor(own);
    else if (selected)
      button->setTitleColor(selectedTitleColor_ ? selectedTitleColor_ : tintColor());
    else
      button->setTitleColor(normalTitleColor_ ? normalTitleColor_ : unselectedTint_);
    button->setImage(selected && item->selectedImage() ? item->selectedImage() : item->image());
    button->setImageEdgeInsets(item->imageInsets());
    button->setSelected(selected);
    button->setEnabled(item->isEnabled());
    button->titleLabel().setFont(item->titleFont(selected).value_or(Font::systemFont(10)));
  }
  setNeedsLayout();
}

void TabBar::layoutSubviews() {
  View::layoutSubviews();
  if (buttons_.empty()) return;
  // With 390 points and 5 items each button is 78 wide, the third starting at 156.
  double w = bounds().width() / buttons_.size();
  for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setFrame(Rect(w * i, 0, w, kHeight));
}

}  // namespace ui
