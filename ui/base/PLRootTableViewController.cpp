/*
 * Gives table screens their analytics calls, fixed section spacing and the shared bar look.
 * Appearing and disappearing report the same page name, so a subclass that overrides either has to
 * call through to keep begin and end paired.
 */
#include "ui/base/PLRootTableViewController.h"

#include "foundation/session/PLAnalytics.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/NavigationController.h"
#include "ui/base/PLRootBarAppearance.h"
#include "ui/base/PLToast.h"

PLRootTableViewController::PLRootTableViewController(ui::TableViewStyle style)
    : ui::TableViewController(style) {}

PLRootTableViewController::~PLRootTableViewController() {
  os::NotificationCenter::defaultCenter().removeObserver(this);
}

// Worked out from the object's dynamic type on every call; in a destructor the type would already
// be this base.
std::string PLRootTableViewController::pageName() {
  return PLToast::pageKey(*this);
}

void PLRootTableViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::TableViewController::viewDidLoad();
  auto table = tableView();
  table->setSectionHeaderHeight(16);
  // Practically no footer, which leaves the 16-point header as the gap between sections.
  table->setSectionFooterHeight(0.01);
  table->setBackgroundColor(ui::Color::whiteColor());
  if (auto* nav = navigationController()) PLApplyRootBarAppearance(nav->navigationBar());
}

void PLRootTableViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLAnalytics::trackPageBegin(pageName(), "");
  ui::TableViewController::viewWillAppear(animated);
}

void PLRootTableViewController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLAnalytics::trackPageEnd(pageName(), "");
  ui::TableViewController::viewWillDisappear(animated);
}

void PLRootTableViewController::didReceiveMemoryWarning() {
  ui::TableViewController::didReceiveMemoryWarning();
}
