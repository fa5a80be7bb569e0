/*
 * Pairs a tab strip in the navigation bar with a paged container and supplies its two approval
 * lists. The container asks Lists for a page, Lists asks makeList, and that creates the list
 * controller or returns the one made earlier. A list's index is both its tab position and the
 * indexNum that selects pending or decided records, so the order of the tab titles matters.
 */
#include "quotes/PLApprovalAndOfferViewController.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Screen.h"
#include "ui/style/PLConstants.h"

namespace {
// Being at namespace scope, this object registers the class during static initialisation, before
// any screen looks it up by name.
os::RegisterClass<PLApprovalAndOfferViewController> PLApprovalAndOfferViewControllerRegistration(
    "PLApprovalAndOfferViewController");
}  // namespace

// Stands between the container and the screen, so the screen itself needn't expose the data source
// methods. It overrides nothing for the tab strip, whose delegate methods keep their defaults.
class PLApprovalAndOfferViewController::Lists final : public ui::PagedListContainerDataSource,
                                                      public ui::TabStripDelegate {
 public:
  explicit Lists(PLApprovalAndOfferViewController& screen) : screen_(screen) {}

  // Must equal the number of titles given to the tab strip in setupUI.
  int64_t numberOfListsInListContainerView(ui::PagedListContainer&) override { return 2; }
  std::shared_ptr<ui::View> listContainerViewInitListForIndex(ui::PagedListContainer&,
                                                              int64_t index) override {
    auto list = screen_.makeList(index);
    // makeList sets the index before view() is asked for here, which matters because loading the
    // view reads it to build the query and the menu.
    return list ? list->view() : nullptr;
  }

 private:
  // A plain reference, since the screen owns this object and a shared pointer back would keep both
  // alive. It is valid only while the screen exists.
  PLApprovalAndOfferViewController& screen_;
};

PLApprovalAndOfferViewController::PLApprovalAndOfferViewController()
    : lists_(std::make_shared<Lists>(*this)) {}

PLApprovalAndOfferViewController::~PLApprovalAndOfferViewController() = default;

PLApprovalAndOfferTableViewController* PLApprovalAndOfferViewController::listAtIndex(
    int64_t index) const {
  // Uses find rather than the index operator, which would insert an empty entry for a list not
  // made yet.
  const auto found = children_.find(index);
  return found == children_.end() ? nullptr : found->second.get();
}

void PLApprovalAndOfferViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setupUI();
}

void PLApprovalAndOfferViewController::viewWillAppear(bool animated) {
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController(); nav && nav->isNavigationBarHidden())
    nav->setNavigationBarHidden(false, animated);
}

void PLApprovalAndOfferViewController::setupUI() {
  const double width = ui::Screen::main().bounds().width();
  const double height = ui::Screen::main().bounds().height();
  // The strip starts at 40 and is 168 narrower than the screen; at a width of 375 it is 207 wide
  // and ends at 247.
  categoryView_ = std::make_shared<ui::TabStrip>(ui::Rect(40, 0, width - 168, 50));
  categoryView_->setBackgroundColor(ui::Color::whiteColor());
  categoryView_->setTitles({"待审批", "已审批"});
  categoryView_->setTitleColor(PLColorFromHex("#333333"));
  categoryView_->setTitleSelectedColor(PLColorFromHex(PLMainGreenHex));
  categoryView_->setTitleFont(ui::Font::systemFont(18, ui::FontWeight::Black));
  categoryView_->setAverageCellSpacingEnabled(true);
  categoryView_->setIndicatorLineColor(PLColorFromHex(PLMainGreenHex));
  categoryView_->setDelegate(lists_);
  navigationItem().setTitleView(categoryView_);

  listContainerView_ = std::make_shared<ui::PagedListContainer>(lists_);
  const double status = ui::Application::shared().statusBarFrame().height();
  listContainerView_->setFrame(
      ui::Rect(0, 0, width, std::max(0.0, height - ui::NavigationBar::kHeight - status)));
  // The container and the strip start at the same index, so the marked tab matches the visible
  // page.
  listContainerView_->setDefaultSelectedIndex(0);
  categoryView_->setDefaultSelectedIndex(0);
  categoryView_->setListContainer(listContainerView_);
  plView()->addSubview(listContainerView_);
}

std::shared_ptr<PLApprovalAndOfferTableViewController> PLApprovalAndOfferViewController::makeList(
    int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  // Returning the kept list preserves its rows, filters and scroll position when the user switches
  // tabs.
  if (auto found = children_.find(index); found != children_.end()) return found->second;
  auto list = std::make_shared<PLApprovalAndOfferTableViewController>();
  list->setIndexNum(index);
  addChildViewController(list);
  list->didMoveToParentViewController(this);
  // The map holds the list for the life of the screen, which is what lets listAtIndex hand out a
  // plain pointer.
  children_[index] = list;
  return list;
}
