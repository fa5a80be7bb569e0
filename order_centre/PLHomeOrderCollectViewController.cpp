#include "order_centre/PLHomeOrderCollectViewController.h"

#include <utility>

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/NavigationItem.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/style/PLConstants.h"

namespace {

os::RegisterClass<PLHomeOrderCollectViewController> PLHomeOrderCollectViewControllerRegistration(
    "PLHomeOrderCollectViewController");

// The paging arithmetic counts in screen widths, not in the content view's width.
double collectScreenWidth() {
  return PLScreenWidth();
}

// The two pages side by side, each half the container wide and as high as it.
class PLOrderCollectPages final : public ui::View {
 public:
  void layoutSubviews() override {
    const double width = bounds().width() / 2;
    const double height = bounds().height();
    double x = 0;
    for (const auto& page : subviews()) {
      const ui::Rect frame(x, 0, width, height);
      if (!(page->frame() == frame)) page->setFrame(frame);
      x += width;
    }
    ui::View::layoutSubviews();
  }
};

// Holds the pages' container at two of its own widths by its own height, and scrolls over it.
class PLOrderCollectPager final : public ui::ScrollView {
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

}  // namespace

PLHomeOrderCollectViewController::PLHomeOrderCollectViewController()
    : addUpVC_(std::make_shared<PLHomeOrderCenterAddUpViewController>()),
      grabOrderVC_(std::make_shared<PLHomeOrderCenerMonthGrabViewController>()) {}

// ---- building the view ----

void PLHomeOrderCollectViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();

  navigationBarTopView_ = std::make_shared<PLMenuView>(ui::Rect(0, 0, 215, 44));
  navigationItem().setTitleView(navigationBarTopView_);
  navigationBarTopView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.width().equalTo(215);
    make.height().equalTo(48);
  });

  auto content = plView();
  auto pager = std::make_shared<PLOrderCollectPager>();
  bgScrollView_ = pager;
  bgScrollView_->setPagingEnabled(true);
  bgScrollView_->setShowsHorizontalScrollIndicator(false);
  bgScrollView_->setShowsVerticalScrollIndicator(false);
  bgScrollView_->setDelegate(weakSelf<PLHomeOrderCollectViewController>());
  content->addSubview(bgScrollView_);
  bgScrollView_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(*content); });
  content->bringSubviewToFront(bgScrollView_.get());

  container_ = std::make_shared<PLOrderCollectPages>();
  bgScrollView_->addSubview(container_);
  pager->setPages(container_);

  // The pages read the projects when their views load, which adding them here does.
  addUpVC_->setProjectArray(projectArray_);
  grabOrderVC_->setProjectArray(projectArray_);
  addChildViewController(addUpVC_);
  addChildViewController(grabOrderVC_);
  container_->addSubview(addUpVC_->view());
  container_->addSubview(grabOrderVC_->view());
  addUpVC_->didMoveToParentViewController(this);
  grabOrderVC_->didMoveToParentViewController(this);

  auto weak = weakSelf<PLHomeOrderCollectViewController>();
  navigationBarTopView_->setItemLeftMargin(
      7.5, 0, {100, 100},
      {PLLocalizedText("pl_home_order_center_add_up_statistics"),
       PLLocalizedText("pl_home_order_center_month_grab_statistics")},
      "C8C8C8", "000000", PLFontNamed("PingFangSC-Semibold", 16), 0, [weak](int64_t tag) {
        if (auto page = weak.lock()) page->menuChosen(tag);
      });
  navigationBarTopView_->setLineBottomMargin(6.5, 16, 3, "#00BA91");
  navigationBarTopView_->makeButtonsSelectedChangingWithResultScrollViewPage(0);
}

// ---- reactions ----

void PLHomeOrderCollectViewController::menuChosen(int64_t tag) {
  OS_ASSERT_MAIN_THREAD();
  bgScrollView_->setContentOffset({static_cast<double>(tag - 1) * collectScreenWidth(), 0}, true);
}

void PLHomeOrderCollectViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
  if (&scrollView != bgScrollView_.get()) return;
  navigationBarTopView_->makeBottomLineMovingWithScrollViewRatio(scrollView.contentOffset().x /
                                                                 (2 * collectScreenWidth()));
  addUpVC_->viewWillAppear(true);
  grabOrderVC_->viewWillAppear(true);
}

void PLHomeOrderCollectViewController::scrollViewDidEndDecelerating(ui::ScrollView& scrollView) {
  if (&scrollView != bgScrollView_.get()) return;
  const auto page = static_cast<int64_t>(scrollView.contentOffset().x / collectScreenWidth());
  navigationBarTopView_->makeButtonsSelectedChangingWithResultScrollViewPage(page);
}
