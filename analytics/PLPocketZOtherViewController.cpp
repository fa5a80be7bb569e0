/*
 * Hosts two owner lists as child controllers in a pager twice as wide as the page. viewDidLoad
 * builds the menu and the pager, passes the scope to both lists and only then takes their views. A
 * menu tap scrolls the pager, and the pager's scroll callback moves the menu's underline, so the
 * line follows the animation.
 */
#include "analytics/PLPocketZOtherViewController.h"

#include "analytics/PLPocketZScope.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

namespace {

// Constructing this namespace-scope object is what registers the class, so nothing has to refer to
// it by name.
os::RegisterClass<PLPocketZOtherViewController> PLPocketZOtherViewControllerRegistration(
    "PLPocketZOtherViewController");

}  // namespace

// The pager and both lists exist from construction on, so their accessors work before the view
// loads. The menu is made in viewDidLoad and is null until then.
PLPocketZOtherViewController::PLPocketZOtherViewController()
    : bgScrollView_(std::make_shared<ui::ScrollView>()),
      longRentVC_(std::make_shared<SuitePage>()),
      iceSnowVC_(std::make_shared<SuitePage>()) {}

PLPocketZOtherViewController::~PLPocketZOtherViewController() = default;

// ---- building the view ----

void PLPocketZOtherViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  navigationBarTopView_ = std::make_shared<PLMenuView>(ui::Rect(0, 0, 126, 40));
  navigationItem().setTitleView(navigationBarTopView_);
  navigationBarTopView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.width().equalTo(126);
    make.height().equalTo(44);
  });

  auto content = plView();
  bgScrollView_->setDelegate(weakSelf<PLPocketZOtherViewController>());
  bgScrollView_->setPagingEnabled(true);
  // Dragging is off; the pager moves only through setContentOffset in the menu callback.
  bgScrollView_->setScrollEnabled(false);
  bgScrollView_->setShowsHorizontalScrollIndicator(false);
  bgScrollView_->setShowsVerticalScrollIndicator(false);
  content->addSubview(bgScrollView_);
  bgScrollView_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(*content); });
  auto pages = std::make_shared<ui::View>();
  pages->setBackgroundColor(ui::Color::rgba255(255, 204, 0));
  bgScrollView_->addSubview(pages);
  pages->makeConstraints([&](ui::ConstraintMaker& make) {
    make.edges().equalTo(*bgScrollView_);
    make.height().equalTo(*bgScrollView_);
    // Two pages wide, stated here too: the pages' own widths do not size their container.
    make.width().equalTo(*bgScrollView_).multipliedBy(2);
  });

  // Type and scope must be set before view() is called below, because that call loads a list's
  // view and the list requests its owners then. Ids set on this page later do not reach the lists.
  longRentVC_->setItemType(SuitePage::viewType::longRent);
  iceSnowVC_->setItemType(SuitePage::viewType::iceSnow);
  // Without this permission the lists' area id is left untouched, even if the opener has set one
  // here.
  const bool area = PLPocketZPermissionIs("AP04");
  for (const auto& list : {longRentVC_, iceSnowVC_}) {
    list->setCompanyIdString(companyIdString_);
    list->setProjectIdString(projectIdString_);
    list->setStageIdString(stageIdString_);
    if (area) list->setAreaIdString(areaIdString_);
  }
  // Keeps the usual containment order: add the child, insert its view, then tell it that the move
  // is done.
  addChildViewController(longRentVC_);
  addChildViewController(iceSnowVC_);
  auto left = longRentVC_->view();
  auto right = iceSnowVC_->view();
  pages->addSubview(left);
  pages->addSubview(right);
  longRentVC_->didMoveToParentViewController(this);
  iceSnowVC_->didMoveToParentViewController(this);
  left->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().bottom().equalTo(*pages);
    make.width().equalTo(*content);
  });
  // The second page starts where the first ends and copies its width, so on a page 375 wide it
  // covers 375 to 750.
  right->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().right().bottom().equalTo(*pages);
    make.left().equalTo(left->rightAnchor());
    make.width().equalTo(*left);
  });

  // The page owns the menu and the menu keeps this callback; a strong reference here would keep
  // both alive for good.
  auto weak = weakSelf<PLPocketZOtherViewController>();
  navigationBarTopView_->setItemLeftMargin(
      0, 0, {80, 46}, {"长租公寓", "冰雪"}, "C8C8C8", "000000",
      PLFont(PLFontNameType::semibold, 17), 0, [weak](std::int64_t tag) {
        auto page = weak.lock();
        if (!page) return;
        // Tags count from 1: tag 1 scrolls to 0 and tag 2 to one screen width.
        page->bgScrollView_->setContentOffset({PLScreenWidth() * static_cast<double>(tag - 1), 0},
                                              true);
      });
  navigationBarTopView_->setLineBottomMargin(2.5, 16, 3, "#00BA91");
  navigationBarTopView_->makeButtonsSelectedChangingWithResultScrollViewPage(0);
}

// ---- reactions ----

void PLPocketZOtherViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
  // Scrolling can be reported before the menu exists, and other scroll views are ignored.
  if (&scrollView != bgScrollView_.get() || !navigationBarTopView_) return;
  // The ratio is taken over both pages, so it runs from 0 on the first page to 0.5 on the second.
  navigationBarTopView_->makeBottomLineMovingWithScrollViewRatio(scrollView.contentOffset().x /
                                                                 (2 * PLScreenWidth()));
  // A page's content view keeps to its safe area, which moves with the pager.
  for (const auto* list : {&longRentVC_, &iceSnowVC_})
    if (auto* page = (*list)->viewIfLoaded()) page->setNeedsLayout();
}
