#pragma once
// The tab bar: one button per item (title, image, selected image, badge) along the bottom, 49
// points tall above the home indicator. A tap selects the item and tells the delegate. A
// controller's tab bar can be replaced by a subclass.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"

namespace ui {

class TabBarItem final {
 public:
  TabBarItem() = default;
  TabBarItem(std::string title, ImagePtr image, ImagePtr selectedImage)
      : title_(std::move(title)),
        image_(std::move(image)),
        selectedImage_(std::move(selectedImage)) {}
  const std::string& title() const { return title_; }
  void setTitle(const std::string& t) {
    title_ = t;
    changed();
  }
  ImagePtr image() const { return image_; }
  void setImage(ImagePtr i) {
    image_ = std::move(i);
    changed();
  }
  ImagePtr selectedImage() const { return selectedImage_; }
  void setSelectedImage(ImagePtr i) {
    selectedImage_ = std::move(i);
    changed();
  }
  const std::optional<std::string>& badgeValue() const { return badge_; }
  void setBadgeValue(std::optional<std::string> b) {
    badge_ = std::move(b);
    changed();
  }
  Color badgeColor() const { return badgeColor_; }
  void setBadgeColor(Color c) { badgeColor_ = c; }
  long tag() const { return tag_; }
  void setTag(long t) { tag_ = t; }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool e) {
    enabled_ = e;
    changed();
  }
  // Title look per state (normal or selected); unset: the bar's own colours and font.
  Color titleColor(bool selected) const { return selected ? selectedTitleColor_ : titleColor_; }
  void setTitleColor(Color c, bool selected = false) {
    (selected ? selectedTitleColor_ : titleColor_) = c;
    changed();
  }
  std::optional<Font> titleFont(bool selected) const {
    return selected ? selectedTitleFont_ : titleFont_;
  }
  void setTitleFont(Font f, bool selected = false) {
    (selected ? selectedTitleFont_ : titleFont_) = f;
    changed();
  }
  // Moves the image inside its button.
  EdgeInsets imageInsets() const { return imageInsets_; }
  void setImageInsets(const EdgeInsets& insets) {
    imageInsets_ = insets;
    changed();
  }
  void setChangeHandler(std::function<void()> h) { changed_ = std::move(h); }

 private:
  void changed() {
    if (changed_) changed_();
  }
  std::string title_;
  ImagePtr image_;
  ImagePtr selectedImage_;
  std::optional<std::string> badge_;
  Color badgeColor_ = Color::redColor();
  long tag_ = 0;
  bool enabled_ = true;
  Color titleColor_;
  Color selectedTitleColor_;
  std::optional<Font> titleFont_;
  std::optional<Font> selectedTitleFont_;
  EdgeInsets imageInsets_;
  std::function<void()> changed_;
};

class TabBar : public View {
 public:
  static constexpr double kHeight = 49;
  TabBar();
  ~TabBar() override;

  const std::vector<std::shared_ptr<TabBarItem>>& items() const { return items_; }
  virtual void setItems(std::vector<std::shared_ptr<TabBarItem>> items);
  TabBarItem* selectedItem() const { return selected_; }
  virtual void setSelectedItem(TabBarItem* item);
  // Told when the user taps an item.
  void setSelectionHandler(std::function<void(TabBarItem&)> h) { onSelect_ = std::move(h); }
  Color unselectedItemTintColor() const { return unselectedTint_; }
  void setUnselectedItemTintColor(Color c) {
    unselectedTint_ = c;
    refresh();
  }
  Color barTintColor() const { return barTint_; }
  void setBarTintColor(Color c) {
    barTint_ = c;
    setBackgroundColor(c);
  }
  ImagePtr backgroundImage() const { return backgroundImage_; }
  void setBackgroundImage(ImagePtr i) { backgroundImage_ = std::move(i); }
  ImagePtr shadowImage() const { return shadowImage_; }
  void setShadowImage(ImagePtr i) { shadowImage_ = std::move(i); }
  bool isTranslucent() const { return translucent_; }
  void setTranslucent(bool t) { translucent_ = t; }
  // The button showing an item (nullptr when the item is not shown).
  Button* buttonForItem(const TabBarItem* item) const;

  void layoutSubviews() override;
  void tintColorDidChange() override { refresh(); }

 protected:
  // Refreshes the buttons from the items.
  virtual void refresh();

 private:
  std::vector<std::shared_ptr<TabBarItem>> items_;
  std::vector<std::shared_ptr<Button>> buttons_;
  TabBarItem* selected_ = nullptr;
  std::function<void(TabBarItem&)> onSelect_;
  Color unselectedTint_ = Color::gray();
  Color barTint_;
  ImagePtr backgroundImage_;
  ImagePtr shadowImage_;
  bool translucent_ = true;
  Color normalTitleColor_;    // from the appearance store; no colour: the unselected tint
  Color selectedTitleColor_;  // no colour: the tint colour
};

}  // namespace ui
