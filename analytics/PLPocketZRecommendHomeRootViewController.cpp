/*
 * Builds a pager of three list pages under a tab menu and keeps the two in step. viewDidLoad()
 * copies the scope into the lists, then loads their views and lays them out in one row three
 * screens wide. A tap on the menu scrolls the pager; dragging the pager moves the menu's line
 * through scrollViewDidScroll() and picks the tab in scrollViewDidEndDecelerating(). The scope is
 * copied once, so a setter called after loading does not reach the lists.
 */
#include "analytics/PLPocketZRecommendHomeRootViewController.h"

#include <cmath>

#include "analytics/PLPocketZScope.h"
#include "foundation/media/PLColor.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

namespace {

// A namespace-scope object, so the name is registered during static initialisation without a
// caller. Changing the string breaks openers that create the page by it.
os::RegisterClass<PLPocketZRecommendHomeRootViewController>
    PLPocketZRecommendHomeRootViewControllerRegistration(
        "PLPocketZRecommendHomeRootViewController");

}  // namespace

// The pager and lists exist from construction, so their accessors work before the view loads;
// navigationBarTopView_ stays null until viewDidLoad().
PLPocketZRecommendHomeRootViewController::PLPocketZRecommendHomeRootViewController()
    : bgScrollView_(std::make_shared<ui::ScrollView>()),
      oneSuiteVC_(std::make_shared<SuitePage>()),
      towSuiteVC_(std::make_shared<SuitePage>()),
      threeSuiteVC_(std::make_shared<SuitePage>()) {}

PLPocketZRecommendHomeRootViewController::~PLPocketZRecommendHomeRootViewController() = default;

// ---- building the view ----

void PLPocketZRecommendHomeRootViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("成功推荐购房");
  auto content = plView();
  const double width = PLScreenWidth();

  navigationBarTopView_ = std::make_shared<PLMenuView>(ui::Rect(0, 0, width, 40));
  content->addSubview(navigationBarTopView_);
  navigationBarTopView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().top().right().equalTo(*content);
    make.height().equalTo(40);
  });
  auto separator = std::make_shared<ui::View>();
  separator->setBackgroundColor(PLColorFromHex("F0F0F0"));
  navigationBarTopView_->addSubview(separator);
  separator->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(*navigationBarTopView_);
    make.height().equalTo(0.5);
  });

  bgScrollView_->setDelegate(weakSelf<PLPocketZRecommendHomeRootViewController>());
  bgScrollView_->setPagingEnabled(true);
  bgScrollView_->setShowsHorizontalScrollIndicator(false);
  bgScrollView_->setShowsVerticalScrollIndicator(false);
  content->addSubview(bgScrollView_);
  bgScrollView_->makeConstraints([&](ui::ConstraintMaker& make) {
    // The top inset of 40 equals the menu's height above; change both together, or the pages slide
    // under the menu or leave a gap.
    make.edges().equalTo(*content).insets({40, 0, 0, 0});
  });
  auto pages = std::make_shared<ui::View>();
  bgScrollView_->addSubview(pages);
  pages->makeConstraints([&](ui::ConstraintMaker& make) {
    make.edges().equalTo(*bgScrollView_);
    make.height().equalTo(*bgScrollView_);
    // Three pages wide, stated here too: the pages' own widths do not size their container.
    make.width().equalTo(*bgScrollView_).multipliedBy(3);
  });

  // suites and kinds are matched by index, and this order is also the order of the menu titles and
  // of the pages from left to right.
  const std::shared_ptr<SuitePage> suites[] = {oneSuiteVC_, towSuiteVC_, threeSuiteVC_};
  const SuitePage::viewType kinds[] = {SuitePage::viewType::oneSuite, SuitePage::viewType::towSuite,
                                       SuitePage::viewType::threeSuite};
  for (int i = 0; i < 3; ++i) {
    suites[i]->setProjectIdString(projectIdString_);
    suites[i]->setStageIdString(stageIdString_);
    suites[i]->setCompanyIdString(companyIdString_);
    suites[i]->setItemType(kinds[i]);
  }
  if (PLPocketZPermissionIs("AP04"))
    for (const auto& suite : suites) suite->setAreaIdString(areaIdString_);
  // The scope and item type are set before this point because view() below loads each list, and a
  // list requests its rows as it loads.
  for (const auto& suite : suites) addChildViewController(suite);
  for (const auto& suite : suites) pages->addSubview(suite->view());
  auto first = oneSuiteVC_->view();
  auto second = towSuiteVC_->view();
  auto third = threeSuiteVC_->view();
  // The widths form a chain: first equals second, second equals third, and third equals the
  // content view, so each page is one screen wide.
  first->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().bottom().equalTo(*pages);
    make.height().equalTo(*pages);
    make.width().equalTo(*second);
  });
  second->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().bottom().equalTo(*pages);
    make.height().equalTo(*pages);
    make.left().equalTo(first->rightAnchor());
    make.width().equalTo(*third);
  });
  third->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().right().bottom().equalTo(*pages);
    make.left().equalTo(second->rightAnchor());
    make.width().equalTo(*content);
  });
  // Completes the containment begun by addChildViewController(), once the views are in the
  // hierarchy.
  for (const auto& suite : suites) suite->didMoveToParentViewController(this);

  // The menu belongs to this page and keeps the block, so a strong pointer here would form a cycle
  // and keep the page alive.
  auto weak = weakSelf<PLPocketZRecommendHomeRootViewController>();
  navigationBarTopView_->setItemLeftMargin(
      3, 0, {83, 83, 83}, {"推荐1套房", "推荐2套房", "推荐3套房"}, "B4B4B4", "000000",
      PLFont(PLFontNameType::semibold, 16), 0, [weak](std::int64_t tag) {
        auto page = weak.lock();
        if (!page) return;
        // Tags count from 1 and pages from 0: on a screen 375 wide, tag 3 scrolls to 375 * 2 =
        // 750, the third page.
        page->bgScrollView_->setContentOffset({PLScreenWidth() * static_cast<double>(tag - 1), 0},
                                              true);
      });
  navigationBarTopView_->setLineBottomMargin(2.5, 16, 3, "#00BA91");
  navigationBarTopView_->makeButtonsSelectedChangingWithResultScrollViewPage(0);
}

// ---- reactions ----

void PLPocketZRecommendHomeRootViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
  // Ignores callbacks from other scroll views, and those that come before the menu exists.
  if (&scrollView != bgScrollView_.get() || !navigationBarTopView_) return;
  // The ratio is the offset over the full width of three pages: 375 / 1125 puts the line a third
  // of the way along.
  navigationBarTopView_->makeBottomLineMovingWithScrollViewRatio(scrollView.contentOffset().x /
                                                                 (PLScreenWidth() * 3));
  // A page's content view keeps to its safe area, which moves with the pager.
  for (const auto* suite : {&oneSuiteVC_, &towSuiteVC_, &threeSuiteVC_})
    if (auto* page = (*suite)->viewIfLoaded()) page->setNeedsLayout();
}

void PLPocketZRecommendHomeRootViewController::scrollViewDidEndDecelerating(
    ui::ScrollView& scrollView) {
  if (&scrollView != bgScrollView_.get() || !navigationBarTopView_) return;
  // Truncates to a zero-based page: 750 / 375 gives 2, the third tab.
  const auto page =
      static_cast<std::int64_t>(std::trunc(scrollView.contentOffset().x / PLScreenWidth()));
  navigationBarTopView_->makeButtonsSelectedChangingWithResultScrollViewPage(page);
}
