/*
 * Shows the selected child's view beneath a tab bar and passes appearance calls on to it by hand,
 * since the class turns automatic forwarding off. A tap goes from the bar's handler through the
 * overridable hook and the delegate to the switch routine; setting the index from code reaches
 * that routine without asking either. The bar's items are built in the order of the child list, so
 * one selected index serves both. Layout places the bar first and the child second, and the
 * child's insets are read from those frames.
 */
#include "platform/ui/TabBarController.h"

#include <algorithm>

#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"

namespace ui {

TabBarController::TabBarController() : tabBar_(std::make_shared<TabBar>()) {}

void TabBarController::loadView() {
  auto root = std::make_shared<View>(Screen::main().bounds());
  root->setBackgroundColor(Color::whiteColor());
  setView(root);
  root->addSubview(tabBar_);
  bindBar();
  if (ViewController* vc = selectedViewController())
    root->insertSubviewBelow(vc->view(), tabBar_.get());
}

void TabBarController::bindBar() {
  // The controller owns the bar and the bar keeps this handler, so a strong capture would be a
  // cycle that frees neither.
  std::weak_ptr<TabBarController> weak =
      std::static_pointer_cast<TabBarController>(weak_from_this().lock());
  tabBar_->setSelectionHandler([weak](TabBarItem& item) {
    if (auto tab = weak.lock()) tab->userSelected(item);
  });
  std::vector<std::shared_ptr<TabBarItem>> items;
  for (auto& vc : controllers_) items.push_back(vc->tabBarItemPtr());
  tabBar_->setItems(items);
  tabBar_->setSelectedItem(selected_ < items.size() ? items[selected_].get() : nullptr);
}

void TabBarController::setTabBar(std::shared_ptr<TabBar> bar) {
  // A null bar is refused because the rest of the class dereferences tabBar_ without a check.
  if (!bar) return;
  if (tabBar_) tabBar_->removeFromSuperview();
  tabBar_ = std::move(bar);
  if (View* v = viewIfLoaded()) {
    v->addSubview(tabBar_);
    bindBar();
    v->setNeedsLayout();
  }
}

void TabBarController::setViewControllers(std::vector<std::shared_ptr<ViewController>> list) {
  OS_ASSERT_MAIN_THREAD();
  ViewController* old = selectedViewController();
  bool shown = isViewLoaded() && viewIfLoaded()->window() && isAppeared();
  for (auto& c : controllers_) {
    if (std::find(list.begin(), list.end(), c) != list.end()) continue;
    if (shown && c.get() == old) {
      // The leaving screen gets its disappear calls while its view is still in place and its
      // parent still set.
      c->beginAppearanceTransition(false, false);
      c->endAppearanceTransition();
    }
    if (c->isViewLoaded() && c->viewIfLoaded()->superview() == viewIfLoaded())
      c->viewIfLoaded()->removeFromSuperview();
    c->willMoveToParentViewController(nullptr);
    c->removeFromParentViewController();
  }
  controllers_ = std::move(list);
  for (auto& c : controllers_)
    if (c->parentViewController() != this) {
      addChildViewController(c);
      c->didMoveToParentViewController(this);
    }
  // The index is kept rather than the screen: index 2 falls back to 0 in a list of two, while
  // index 1 then means whichever screen is second.
  if (selected_ >= controllers_.size()) selected_ = 0;
  if (isViewLoaded()) {
    bindBar();
    if (ViewController* vc = selectedViewController()) {
      viewIfLoaded()->insertSubviewBelow(vc->view(), tabBar_.get());
      if (shown && vc != old) {
        vc->beginAppearanceTransition(true, false);
        vc->endAppearanceTransition();
      }
    }
    viewIfLoaded()->setNeedsLayout();
  }
}

ViewController* TabBarController::selectedViewController() const {
  return selected_ < controllers_.size() ? controllers_[selected_].get() : nullptr;
}

void TabBarController::setSelectedViewController(const ViewController* vc) {
  OS_ASSERT_MAIN_THREAD();
  for (size_t i = 0; i < controllers_.size(); ++i)
    if (controllers_[i].get() == vc) setSelectedIndex(i);
}

void TabBarController::setSelectedIndex(size_t index) {
  OS_ASSERT_MAIN_THREAD();
  if (index >= controllers_.size() || index == selected_) return;
  show(index);
}

void TabBarController::userSelected(TabBarItem& item) {
  didSelectItem(*tabBar_, item);
  for (size_t i = 0; i < controllers_.size(); ++i) {
    if (controllers_[i]->tabBarItemPtr().get() != &item) continue;
    auto d = delegate_.lock();
    // The delegate can refuse the tap. Once it accepts, it is told of the choice even when the tab
    // was already selected and nothing is switched.
    if (d && !d->shouldSelectViewController(*this, *controllers_[i])) return;
    if (i != selected_) show(i);
    if (d) d->didSelectViewController(*this, *controllers_[i]);
    return;
  }
}

void TabBarController::show(size_t index) {
  // Shared pointers hold both screens through the callbacks below, even if one of them replaces
  // the list. The index must already be in range.
  auto old = selectedViewController() ? controllers_[selected_] : nullptr;
  auto next = controllers_[index];
  bool shown = isViewLoaded() && viewIfLoaded()->window() && isAppeared();
  // Moved before the callbacks, so code they run that asks for the selection gets the new screen.
  selected_ = index;
  if (isViewLoaded()) {
    next->view();  // the new tab loads before the appearance calls
    if (shown && old) old->beginAppearanceTransition(false, false);
    if (shown) next->beginAppearanceTransition(true, false);
    if (old && old->isViewLoaded()) old->viewIfLoaded()->removeFromSuperview();
    viewIfLoaded()->insertSubviewBelow(next->view(), tabBar_.get());
    if (shown && old) old->endAppearanceTransition();
    if (shown) next->endAppearanceTransition();
    tabBar_->setSelectedItem(next->tabBarItemPtr().get());
    viewIfLoaded()->setNeedsLayout();
  }
}

bool TabBarController::isTabBarVisible() const {
  ViewController* vc = selectedViewController();
  if (auto* nav = dynamic_cast<NavigationController*>(vc)) {
    const auto& stack = nav->viewControllers();
    // The search starts at 1, so the root's own wish is ignored; a flagged screen at 1 hides the
    // bar for those pushed above it too.
    for (size_t i = 1; i < stack.size(); ++i)
      if (stack[i]->hidesBottomBarWhenPushed()) return false;
  }
  return true;
}

void TabBarController::viewWillLayoutSubviews() {
  View* v = viewIfLoaded();
  if (!v) return;
  Rect b = v->bounds();
  double bottom = 0;
  if (Window* w = v->window())
    bottom = w->safeAreaInsets().bottom;
  else
    bottom = Screen::main().safeAreaInsets().bottom;
  double h = TabBar::kHeight + bottom;
  // With a view 800 high and h at 83, the bar's top is at 717; an opaque bar then cuts the child
  // to 717, a translucent one leaves it at 800.
  tabBar_->setFrame(Rect(0, b.height() - h, b.width(), h));
  tabBar_->setHidden(!isTabBarVisible());
  if (ViewController* vc = selectedViewController(); vc && vc->isViewLoaded()) {
    // An opaque bar is not seen through: the screen ends at its top, unless it asked to run
    // under opaque bars too.
    Rect content = b;
    if (!tabBar_->isHidden() && !tabBar_->isTranslucent() &&
        !vc->extendedLayoutIncludesOpaqueBars())
      content.size.height = std::max(0.0, tabBar_->frame().minY() - b.minY());
    vc->viewIfLoaded()->setFrame(content);
  }
}

EdgeInsets TabBarController::childInsets(const ViewController& child) const {
  EdgeInsets in;
  if (!isTabBarVisible() || !child.isViewLoaded()) return in;
  // This is the overlap of child and bar: a child reaching 800 under a bar that starts at 717 gets
  // 83, one that ends at 717 gets 0.
  in.bottom = std::max(0.0, child.viewIfLoaded()->frame().maxY() - tabBar_->frame().minY());
  return in;
}

void TabBarController::appearanceWillChange(bool appearing, bool animated) {
  ViewController::appearanceWillChange(appearing, animated);
  // Opens the transition that appearanceDidChange closes; the selected child hears of the whole
  // tab controller coming or going through this pair.
  if (ViewController* vc = selectedViewController())
    vc->beginAppearanceTransition(appearing, animated);
}

void TabBarController::appearanceDidChange(bool appearing, bool animated) {
  ViewController::appearanceDidChange(appearing, animated);
  if (ViewController* vc = selectedViewController()) vc->endAppearanceTransition();
}

}  // namespace ui
