/*
 * Builds a two-page pager and keeps its title menu and scroll position in step. viewDidLoad copies
 * the scope strings into both child pages before asking for their views, then wires the menu. A
 * menu tap moves the scroll view; scrolling moves the menu's line, and the end of deceleration
 * sets the selected button. A tap on a page's title strip opens the chooser, whose answer is
 * stored here for the next opening and passed on to the child pages.
 */
#include "analytics/PLOwnerRootViewController.h"

#include <algorithm>
#include <cmath>

#include "analytics/PLPocketZScope.h"
#include "analytics/PocketPropertySelectable.h"
#include "foundation/session/PLUtilities.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/NavigationController.h"
#include "ui/style/PLConstants.h"

namespace {

// Runs during static initialization; the string is the key the class is looked up by, so it has to
// match what openers ask for.
os::RegisterClass<PLOwnerRootViewController> PLOwnerRootViewControllerRegistration(
    "PLOwnerRootViewController");

}  // namespace

// The scroll view and both pages exist from construction, so their accessors work before the view
// loads. The title menu stays null until viewDidLoad.
PLOwnerRootViewController::PLOwnerRootViewController()
    : bgScrollView_(std::make_shared<ui::ScrollView>()),
      pocketZSurveyVC_(std::make_shared<PLPocketZSurveyViewController>()),
      pocketZPropertyVC_(std::make_shared<PLPorkcetZPropertyViewController>()) {}

PLOwnerRootViewController::~PLOwnerRootViewController() = default;

// ---- building the view ----

void PLOwnerRootViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);
  PLUtilities::track("proprietor_overview");
  const double width = PLScreenWidth();
  // 92 is the sum of the two 46-wide items given below; on a 375-wide screen the menu starts at
  // 141.5.
  navigationBarTopView_ = std::make_shared<PLMenuView>(ui::Rect((width - 92) / 2, 0, 92, 44));
  navigationItem().setTitleView(navigationBarTopView_);

  auto content = plView();
  bgScrollView_->setDelegate(weakSelf<PLOwnerRootViewController>());
  bgScrollView_->setPagingEnabled(true);
  bgScrollView_->setScrollEnabled(true);
  bgScrollView_->setShowsHorizontalScrollIndicator(false);
  bgScrollView_->setShowsVerticalScrollIndicator(false);
  content->addSubview(bgScrollView_);
  bgScrollView_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(*content); });
  auto container = std::make_shared<ui::View>();
  container->setBackgroundColor(ui::Color::rgba255(255, 204, 0));
  bgScrollView_->addSubview(container);
  container->makeConstraints([&](ui::ConstraintMaker& make) {
    // Pinning the edges makes the container define the scrollable area, and the equal height keeps
    // that area from scrolling vertically.
    make.edges().equalTo(*bgScrollView_);
    make.height().equalTo(*bgScrollView_);
    // Two pages wide, stated here too: the pages' own widths do not size their container.
    make.width().equalTo(*bgScrollView_).multipliedBy(2);
  });

  auto& survey = *pocketZSurveyVC_;
  auto& property = *pocketZPropertyVC_;
  // The scope goes in before survey.view() and property.view() are called below, since asking for
  // a view can load it and a page must find its scope by then.
  survey.setCompanyNameString(companyName_);
  survey.setCompanyIdString(companyId_);
  survey.setProjectIdString(projectId_);
  survey.setProjectNameString(projectName_);
  survey.setStageIdString(stageId_);
  survey.setStageNameString(stageName_);
  property.setCompanyNameString(companyName_);
  property.setCompanyIdString(companyId_);
  property.setProjectIdString(projectId_);
  property.setProjectNameString(projectName_);
  property.setStageIdString(stageId_);
  property.setStageNameString(stageName_);
  // Without this permission the pages' area fields are left as they were, even if the opener set
  // an area here.
  if (PLPocketZPermissionIs("AP04")) {
    survey.setAreaNameString(areaName_);
    survey.setAreaIdString(areaId_);
    property.setAreaNameString(areaName_);
    property.setAreaIdString(areaId_);
  }
  auto weak = weakSelf<PLOwnerRootViewController>();
  // The block is kept by bars that belong to pages this screen owns, so a strong capture would
  // form a cycle and keep the screen alive.
  auto openChooser = [weak](std::int64_t, bool) {
    if (auto screen = weak.lock()) screen->openPropertyChooser();
  };
  survey.shiftNavBar().setDidSelectItemBlock(openChooser);
  property.shiftNavBar().setDidSelectItemBlock(openChooser);

  // The order of these two calls is also the order in which the child pages receive a chooser
  // answer.
  addChildViewController(pocketZSurveyVC_);
  addChildViewController(pocketZPropertyVC_);
  auto surveyView = survey.view();
  auto propertyView = property.view();
  container->addSubview(surveyView);
  container->addSubview(propertyView);
  survey.didMoveToParentViewController(this);
  property.didMoveToParentViewController(this);
  surveyView->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().bottom().equalTo(*container);
    make.width().equalTo(*content);
  });
  propertyView->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().right().bottom().equalTo(*container);
    make.left().equalTo(surveyView->rightAnchor());
    make.width().equalTo(*surveyView);
  });

  navigationBarTopView_->setItemLeftMargin(0, 0, {46, 46}, {"概览", "属性"}, "C8C8C8", "000000",
                                           PLFont(PLFontNameType::semibold, 17), 0,
                                           [weak](std::int64_t number) {
                                             if (auto screen = weak.lock())
                                               screen->menuTapped(number);
                                           });
  navigationBarTopView_->setLineBottomMargin(2.5, 16, 3, "#00BA91");
  navigationBarTopView_->makeButtonsSelectedChangingWithResultScrollViewPage(0);
}

// ---- reactions ----

void PLOwnerRootViewController::menuTapped(std::int64_t number) {
  // Menu numbers start at 1 and pages at 0: on a 375-wide screen item 2 scrolls to x = 375.
  bgScrollView_->setContentOffset({PLScreenWidth() * static_cast<double>(number - 1), 0}, true);
  PLUtilities::track(number == 1 ? "proprietor_overview" : "proprietor_attribute");
}

void PLOwnerRootViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
  // Scroll events from another scroll view must not move this menu.
  if (&scrollView != bgScrollView_.get() || !navigationBarTopView_) return;
  // The ratio is the offset over the width of both pages, so it runs from 0 to 0.5 between them.
  // At 375 wide, x = 187.5 gives 0.25 and reports no page, while x = 375 gives 0.5 and reports the
  // second.
  const double ratio = scrollView.contentOffset().x / (2 * PLScreenWidth());
  navigationBarTopView_->makeBottomLineMovingWithScrollViewRatio(ratio);
  if (ratio == 0) PLUtilities::track("proprietor_overview");
  if (ratio >= 0.5) PLUtilities::track("proprietor_attribute");
}

void PLOwnerRootViewController::scrollViewDidEndDecelerating(ui::ScrollView& scrollView) {
  if (&scrollView != bgScrollView_.get() || !navigationBarTopView_) return;
  // Rounding down counts a partly scrolled position as the left page: at 375 wide, x = 374 is page
  // 0 and x = 375 is page 1.
  const auto page =
      static_cast<std::int64_t>(std::floor(scrollView.contentOffset().x / PLScreenWidth()));
  navigationBarTopView_->makeButtonsSelectedChangingWithResultScrollViewPage(page);
}

void PLOwnerRootViewController::openPropertyChooser() {
  OS_ASSERT_MAIN_THREAD();
  auto chooser = std::make_shared<PLMissionChoosePropertyController>();
  // The row is raised to at least 0 before the cast, because a negative value would turn into a
  // huge unsigned one.
  chooser->setType(static_cast<std::uint64_t>(std::max<std::int64_t>(houseLastSelectRow_, 0)));
  chooser->viewType = 2;
  chooser->reportRange = "1";
  chooser->delegate = weakSelf<PLOwnerRootViewController>();
  chooser->lastSelectDic = lastSelectPropertyDict_;
  if (auto* nav = navigationController()) nav->pushViewController(chooser, true);
}

void PLOwnerRootViewController::propertyHasCompletedSelectionResultsDictionary(
    const PLMissionChoosePropertyResult& result) {
  OS_ASSERT_MAIN_THREAD();
  // Leaving before anything is stored keeps the previous choice as the chooser's preset and the
  // pages unchanged.
  if (!result.lastIndex) return;
  lastSelectPropertyDict_ = result;
  houseLastSelectRow_ = *result.lastIndex;
  // Works on a local copy of the child list. A child that does not implement
  // PocketPropertySelectable is passed over, so a new page takes part by implementing it.
  const auto children = childViewControllers();
  for (const auto& child : children)
    if (auto* page = dynamic_cast<PocketPropertySelectable*>(child.get()))
      page->applyPropertySelection(result);
}
