#include "order_centre/PLHomeOrderCenterViewController.h"

#include "order_centre/PLHomeOrderCollectViewController.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Timer.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace {

os::RegisterClass<PLHomeOrderCenterViewController> PLHomeOrderCenterViewControllerRegistration(
    "PLHomeOrderCenterViewController");

// Holds its container at two of its own widths by its own height, so the content is exactly two
// pages wide and never scrolls vertically.
class PLOrderCenterPager final : public ui::ScrollView {
 public:
  void setPages(std::weak_ptr<ui::View> pages) { pages_ = std::move(pages); }
  void layoutSubviews() override {
    ui::ScrollView::layoutSubviews();
    auto pages = pages_.lock();
    if (!pages) return;
    const ui::Size all{2 * bounds().width(), bounds().height()};
    if (!(pages->frame() == ui::Rect({0, 0}, all))) pages->setFrame(ui::Rect({0, 0}, all));
    if (!(contentSize() == all)) setContentSize(all);
  }

 private:
  std::weak_ptr<ui::View> pages_;
};

// The pool at the left, the ranking at the right, each half the container.
class PLOrderCenterPages final : public ui::View {
 public:
  void layoutSubviews() override {
    const double width = bounds().width() / 2;
    double x = 0;
    for (const auto& page : subviews()) {
      const ui::Rect frame(x, 0, width, bounds().height());
      if (!(page->frame() == frame)) page->setFrame(frame);
      x += width;
    }
    ui::View::layoutSubviews();
  }
};

}  // namespace

PLHomeOrderCenterViewController::PLHomeOrderCenterViewController()
    : scambleCenterVC_(std::make_shared<PLHomeScambleCenterViewController>()),
      scrambleListVC_(std::make_shared<PLHomeScrambleListViewController>()) {}

// ---- building the view ----

void PLHomeOrderCenterViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);
  auto weak = weakSelf<PLHomeOrderCenterViewController>();
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(
      ui::Image::named("home_order_center_excel"), ui::BarButtonItemStyle::Plain,
      [weak](ui::BarButtonItem&) {
        if (auto screen = weak.lock()) screen->pushStatistics();
      }));
  setupSubviews();
}

void PLHomeOrderCenterViewController::setupSubviews() {
  navigationBarTopView_ = std::make_shared<PLMenuView>(ui::Rect(0, 0, 153, 44));
  navigationItem().setTitleView(navigationBarTopView_);
  navigationBarTopView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.width().equalTo(153);
    make.height().equalTo(44);
  });

  auto content = plView();
  auto pager = std::make_shared<PLOrderCenterPager>();
  bgScrollView_ = pager;
  bgScrollView_->setDelegate(weakSelf<PLHomeOrderCenterViewController>());
  bgScrollView_->setPagingEnabled(true);
  bgScrollView_->setShowsHorizontalScrollIndicator(false);
  bgScrollView_->setShowsVerticalScrollIndicator(false);
  content->addSubview(bgScrollView_);
  bgScrollView_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(*content); });

  auto container = std::make_shared<PLOrderCenterPages>();
  bgScrollView_->addSubview(container);
  pager->setPages(container);

  addChildViewController(scambleCenterVC_);
  addChildViewController(scrambleListVC_);
  container->addSubview(scambleCenterVC_->view());
  container->addSubview(scrambleListVC_->view());
  scambleCenterVC_->didMoveToParentViewController(this);
  scrambleListVC_->didMoveToParentViewController(this);

  auto weak = weakSelf<PLHomeOrderCenterViewController>();
  navigationBarTopView_->setItemLeftMargin(
      7.5, 0, {69, 69},
      {PLLocalizedText("pl_home_order_navbar_title_order_pool"),
       PLLocalizedText("pl_home_order_navbar_title_order_list")},
      "C8C8C8", "000000", PLFont(PLFontNameType::semibold, 16), 0, [weak](int64_t tag) {
        if (auto screen = weak.lock()) screen->menuChosen(tag);
      });
  navigationBarTopView_->setLineBottomMargin(6.5, 16, 3, "#00BA91");
  navigationBarTopView_->makeButtonsSelectedChangingWithResultScrollViewPage(0);
}

// ---- reactions ----

void PLHomeOrderCenterViewController::menuChosen(int64_t tag) {
  OS_ASSERT_MAIN_THREAD();
  bgScrollView_->setContentOffset({PLScreenWidth() * static_cast<double>(tag - 1), 0}, true);
  removeRankingDropDown(true);
}

void PLHomeOrderCenterViewController::removeRankingDropDown(bool release) {
  const auto& dropDown = scrambleListVC_->siftView();
  if (!dropDown) return;
  dropDown->removeFromSuperview();
  if (release) scrambleListVC_->setSiftView(nullptr);
}

void PLHomeOrderCenterViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
  if (&scrollView != bgScrollView_.get() || !navigationBarTopView_) return;
  navigationBarTopView_->makeBottomLineMovingWithScrollViewRatio(scrollView.contentOffset().x /
                                                                 (2 * PLScreenWidth()));
}

void PLHomeOrderCenterViewController::scrollViewDidEndDecelerating(ui::ScrollView& scrollView) {
  if (&scrollView != bgScrollView_.get() || !navigationBarTopView_) return;
  const auto page = static_cast<int64_t>(scrollView.contentOffset().x / PLScreenWidth());
  navigationBarTopView_->makeButtonsSelectedChangingWithResultScrollViewPage(page);
}

void PLHomeOrderCenterViewController::pushStatistics() {
  OS_ASSERT_MAIN_THREAD();
  auto statistics = std::make_shared<PLHomeOrderCollectViewController>();
  statistics->setProjectArray(scrambleListVC_->listProjectArray());
  if (auto* nav = navigationController()) nav->pushViewController(statistics, true);
}

void PLHomeOrderCenterViewController::popWhereFrom() {
  PLRootBackViewController::popWhereFrom();
  if (const auto& countdown = scambleCenterVC_->disSourcesTime()) countdown->invalidate();
}

void PLHomeOrderCenterViewController::viewWillDisappear(bool animated) {
  PLRootBackViewController::viewWillDisappear(animated);
  // The ranking keeps its reference: a title tap or the ranking itself clears it later.
  removeRankingDropDown(false);
}
