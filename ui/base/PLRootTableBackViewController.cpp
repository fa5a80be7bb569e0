/*
 * Puts a back item and, on request, a title view into the navigation item of a table screen.
 * Loading the view builds the item, and a tap on it ends in the virtual popWhereFrom, so a
 * subclass changes how the screen is left by overriding that one method.
 */
#include "ui/base/PLRootTableBackViewController.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "ui/base/PLRootBackItems.h"

PLRootTableBackViewController::PLRootTableBackViewController(ui::TableViewStyle style)
    : PLRootTableViewController(style) {}

PLRootTableBackViewController::~PLRootTableBackViewController() = default;

void PLRootTableBackViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootTableViewController::viewDidLoad();
  initBarButton();
}

void PLRootTableBackViewController::initBarButton() {
  OS_ASSERT_MAIN_THREAD();
  // The screen owns its navigation item, so a strong reference in the item's tap block would keep
  // both alive.
  std::weak_ptr<PLRootTableBackViewController> weak = weakSelf<PLRootTableBackViewController>();
  navigationItem().setLeftBarButtonItems({PLRootBackItem([weak] {
    if (auto screen = weak.lock()) screen->popWhereFrom();
  })});
}

void PLRootTableBackViewController::popWhereFrom() {
  OS_ASSERT_MAIN_THREAD();
  if (auto* nav = navigationController()) nav->popViewController(true);
}

void PLRootTableBackViewController::initBarButtonWithTitle(const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  navigationItem().setTitleView(PLRootTitleView(text));
}

void PLRootTableBackViewController::didReceiveMemoryWarning() {
  PLRootTableViewController::didReceiveMemoryWarning();
}
