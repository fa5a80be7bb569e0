#pragma once
// What a screen shows in the navigation bar: title or title view, left and right bar button items
// and the back item. Bar button items are a title, image or custom view with an action; the bar
// shows each as a button (made once per item, so tests can keep hold of it).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"

namespace ui {

class NavigationBar;

enum class BarButtonItemStyle { Plain, Done };
enum class BarButtonSystemItem { Done, Cancel, Edit, Save, Add, FlexibleSpace, FixedSpace, Close };

class BarButtonItem : public os::Object {
 public:
  using Action = std::function<void(BarButtonItem&)>;
  BarButtonItem() = default;
  BarButtonItem(std::string title, BarButtonItemStyle style, Action action);
  BarButtonItem(ImagePtr image, BarButtonItemStyle style, Action action);
  explicit BarButtonItem(std::shared_ptr<View> customView);
  BarButtonItem(BarButtonSystemItem system, Action action);

  const std::string& title() const { return title_; }
  void setTitle(const std::string& t);
  ImagePtr image() const { return image_; }
  void setImage(ImagePtr image);
  BarButtonItemStyle style() const { return style_; }
  std::shared_ptr<View> customView() const { return customView_; }
  void setCustomView(std::shared_ptr<View> v);
  double width() const { return width_; }
  void setWidth(double w) { width_ = w; }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool e);
  Color tintColor() const { return tintColor_; }
  void setTintColor(Color c);
  long tag() const { return tag_; }
  void setTag(long t) { tag_ = t; }
  void setAction(Action a) { action_ = std::move(a); }
  bool isSpace() const { return space_; }
  // Runs the action (what a tap on the item's button does).
  void trigger();
  // The view the bar shows: the custom view, or a button made for the item.
  std::shared_ptr<View> view();

 private:
  void refresh();
  std::string title_;
  ImagePtr image_;
  BarButtonItemStyle style_ = BarButtonItemStyle::Plain;
  std::shared_ptr<View> customView_;
  std::shared_ptr<Button> button_;
  double width_ = 0;
  bool enabled_ = true;
  bool space_ = false;
  Color tintColor_;
  long tag_ = 0;
  Action action_;
};

using BarButtonItemPtr = std::shared_ptr<BarButtonItem>;

class NavigationItem final {
 public:
  const std::string& title() const { return title_; }
  void setTitle(const std::string& t);
  std::shared_ptr<View> titleView() const { return titleView_; }
  void setTitleView(std::shared_ptr<View> v);
  const std::vector<BarButtonItemPtr>& leftBarButtonItems() const { return left_; }
  void setLeftBarButtonItems(std::vector<BarButtonItemPtr> items);
  void setLeftBarButtonItem(BarButtonItemPtr item);
  BarButtonItemPtr leftBarButtonItem() const { return left_.empty() ? nullptr : left_.front(); }
  const std::vector<BarButtonItemPtr>& rightBarButtonItems() const { return right_; }
  void setRightBarButtonItems(std::vector<BarButtonItemPtr> items);
  void setRightBarButtonItem(BarButtonItemPtr item);
  BarButtonItemPtr rightBarButtonItem() const { return right_.empty() ? nullptr : right_.front(); }
  BarButtonItemPtr backBarButtonItem() const { return back_; }
  void setBackBarButtonItem(BarButtonItemPtr item);
  bool hidesBackButton() const { return hidesBackButton_; }
  void setHidesBackButton(bool h);
  bool leftItemsSupplementBackButton() const { return supplementBack_; }
  void setLeftItemsSupplementBackButton(bool on);

  // The bar showing this item hears about changes.
  void setChangeHandler(std::function<void()> h) { changed_ = std::move(h); }

 private:
  void changed() {
    if (changed_) changed_();
  }
  std::string title_;
  std::shared_ptr<View> titleView_;
  std::vector<BarButtonItemPtr> left_;
  std::vector<BarButtonItemPtr> right_;
  BarButtonItemPtr back_;
  bool hidesBackButton_ = false;
  bool supplementBack_ = false;
  std::function<void()> changed_;
};

}  // namespace ui
