#pragma once
// The navigation bar: shows the top item's title (or title view), its left and right bar button
// items and, below the first screen, a back button that pops. 44 points tall under the status
// area. Look: bar tint, title attributes, translucency, background and shadow images, and the
// standard and scroll-edge appearances.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/ui/AttributedString.h"
#include "platform/ui/NavigationItem.h"

namespace ui {

struct NavigationBarAppearance {
  Color backgroundColor;
  Color shadowColor;
  ImagePtr backgroundImage;
  ImagePtr shadowImage;
  TextAttributes titleTextAttributes;
  void configureWithOpaqueBackground() {
    backgroundColor = Color::whiteColor();
    shadowColor = Color::black().withAlpha(0.3);
  }
  void configureWithTransparentBackground() {
    backgroundColor = Color::clear();
    shadowColor = Color::clear();
  }
};

class NavigationBar : public View {
 public:
  static constexpr double kHeight = 44;
  // The space between the bar's edges and its items, and between items.
  static constexpr double kMargin = 8;
  NavigationBar();
  ~NavigationBar() override;

  const std::vector<std::shared_ptr<NavigationItem>>& items() const { return items_; }
  void setItems(std::vector<std::shared_ptr<NavigationItem>> items);
  NavigationItem* topItem() const { return items_.empty() ? nullptr : items_.back().get(); }
  NavigationItem* backItem() const {
    return items_.size() < 2 ? nullptr : items_[items_.size() - 2].get();
  }
  // Called when the back button is tapped.
  void setBackAction(std::function<void()> action) { backAction_ = std::move(action); }

  Color barTintColor() const { return barTintColor_; }
  void setBarTintColor(Color c) {
    barTintColor_ = c;
    setBackgroundColor(c);
  }
  const TextAttributes& titleTextAttributes() const { return titleAttributes_; }
  void setTitleTextAttributes(const TextAttributes& a);
  bool isTranslucent() const { return translucent_; }
  void setTranslucent(bool t);
  ImagePtr shadowImage() const { return shadowImage_; }
  void setShadowImage(ImagePtr i) { shadowImage_ = std::move(i); }
  ImagePtr backgroundImage() const { return backgroundImage_; }
  void setBackgroundImage(ImagePtr i) { backgroundImage_ = std::move(i); }
  const std::optional<NavigationBarAppearance>& standardAppearance() const { return standard_; }
  void setStandardAppearance(const NavigationBarAppearance& a);
  const std::optional<NavigationBarAppearance>& scrollEdgeAppearance() const { return scrollEdge_; }
  void setScrollEdgeAppearance(const NavigationBarAppearance& a) { scrollEdge_ = a; }

  // What the bar shows now.
  Label& titleLabel() const { return *titleLabel_; }
  Button* backButton() const { return backButton_.get(); }

  void layoutSubviews() override;
  void subviewFrameChanged(View& view) override;
  Size sizeThatFits(Size size) const override { return {size.width, kHeight}; }
  void draw(GraphicsContext& ctx, const Rect& rect) const override;

 private:
  void rebuild();
  std::vector<std::shared_ptr<NavigationItem>> items_;
  std::vector<std::shared_ptr<View>> leftViews_;
  std::vector<std::shared_ptr<View>> rightViews_;
  std::shared_ptr<View> titleView_;
  std::shared_ptr<Label> titleLabel_;
  std::shared_ptr<Button> backButton_;
  std::function<void()> backAction_;
  Color barTintColor_;
  TextAttributes titleAttributes_;
  bool translucent_ = true;
  bool placing_ = false;  // in layoutSubviews, which sets the frames it is told of
  ImagePtr shadowImage_;
  ImagePtr backgroundImage_;
  std::optional<NavigationBarAppearance> standard_;
  std::optional<NavigationBarAppearance> scrollEdge_;
};

}  // namespace ui
