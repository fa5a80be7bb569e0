#pragma once
// Screens side by side behind a tab bar. Selecting another tab gives the old screen its
// disappear calls and the new one its appear calls (will, will, did, did). The tab bar hides
// while the selected navigation stack shows a screen that asked to hide it when pushed. The bar
// can be replaced by a subclass (setTabBar). The selected screen runs under a translucent bar (its
// safe area clears the bar) and ends at the top of an opaque one.
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/TabBar.h"
#include "platform/ui/ViewController.h"

namespace ui {

class TabBarController;

class TabBarControllerDelegate {
 public:
  virtual ~TabBarControllerDelegate() = default;
  virtual bool shouldSelectViewController(TabBarController& tab, ViewController& vc) {
    (void)tab;
    (void)vc;
    return true;
  }
  virtual void didSelectViewController(TabBarController& tab, ViewController& vc) {
    (void)tab;
    (void)vc;
  }
};

class TabBarController : public ViewController {
 public:
  TabBarController();

  const std::vector<std::shared_ptr<ViewController>>& viewControllers() const {
    return controllers_;
  }
  void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers);
  size_t selectedIndex() const { return selected_; }
  void setSelectedIndex(size_t index);
  ViewController* selectedViewController() const;
  void setSelectedViewController(const ViewController* vc);
  TabBar& tabBar() const { return *tabBar_; }
  std::shared_ptr<TabBar> tabBarPtr() const { return tabBar_; }
  void setTabBar(std::shared_ptr<TabBar> bar);
  std::weak_ptr<TabBarControllerDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<TabBarControllerDelegate> d) { delegate_ = std::move(d); }
  // Whether the bar shows now (hidden below a screen pushed with hidesBottomBarWhenPushed).
  bool isTabBarVisible() const;

  void loadView() override;
  void viewWillLayoutSubviews() override;
  ViewController* shownChildViewController() const override { return selectedViewController(); }
  EdgeInsets childInsets(const ViewController& child) const override;
  bool shouldAutomaticallyForwardAppearanceMethods() const override { return false; }
  // The user tapped an item of the bar (the controller is the bar's delegate); runs before the
  // selection changes, also for the tab already selected.
  virtual void didSelectItem(TabBar& tabBar, TabBarItem& item) {
    (void)tabBar;
    (void)item;
  }

 protected:
  void appearanceWillChange(bool appearing, bool animated) override;
  void appearanceDidChange(bool appearing, bool animated) override;

 private:
  void userSelected(TabBarItem& item);
  void show(size_t index);
  void bindBar();
  std::vector<std::shared_ptr<ViewController>> controllers_;
  size_t selected_ = 0;
  std::shared_ptr<TabBar> tabBar_;
  std::weak_ptr<TabBarControllerDelegate> delegate_;
};

}  // namespace ui
