#include "online_check/PLCheckOnlineContainerViewController.h"

#include "foundation/media/PLColor.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "ui/style/PLConstants.h"

namespace {
os::RegisterClass<PLCheckOnlineContainerViewController>
    PLCheckOnlineContainerViewControllerRegistration("PLCheckOnlineContainerViewController");
}  // namespace

PLCheckOnlineContainerViewController::PLCheckOnlineContainerViewController()
    : segmentedView_(std::make_shared<ui::TabStrip>(ui::Rect(0, 0, 200, 44))) {}

std::shared_ptr<PLCheckOnlineHomeViewController> PLCheckOnlineContainerViewController::listAtIndex(
    int64_t index) const {
  auto found = lists_.find(index);
  return found == lists_.end() ? nullptr : found->second;
}

// ---- building the view ----

void PLCheckOnlineContainerViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setupViews();
}

void PLCheckOnlineContainerViewController::willMoveToParentViewController(
    ui::ViewController* parent) {
  OS_ASSERT_MAIN_THREAD();
  if (!parent) barLook_.giveBack(navigationController());
  PLRootBackViewController::willMoveToParentViewController(parent);
}

void PLCheckOnlineContainerViewController::setupViews() {
  if (auto* nav = navigationController()) {
    barLook_.keep(nav->navigationBar());
    nav->navigationBar().setBarTintColor(ui::Color::whiteColor());
  }
  auto self = std::static_pointer_cast<PLCheckOnlineContainerViewController>(shared_from_this());

  auto& strip = *segmentedView_;
  strip.setDelegate(std::shared_ptr<ui::TabStripDelegate>(self, this));
  strip.setBackgroundColor(ui::Color::whiteColor());
  strip.setTitleColor(PLColorFromHex(std::string(PLGrayC8Hex)));
  strip.setTitleSelectedColor(PLColorFromHex(std::string(PLBlackHex)));
  strip.setTitleFont(PLFont(PLFontNameType::semibold, 17));
  strip.setTitleColorGradientEnabled(true);
  strip.setAverageCellSpacingEnabled(false);
  strip.setTitles(titles_);
  strip.setIndicatorLineWidth(16);
  strip.setIndicatorLineColor(PLColorFromHex(std::string(PLMainGreenHex)));
  navigationItem().setTitleView(segmentedView_);

  listContainerView_ = std::make_shared<ui::PagedListContainer>(
      std::shared_ptr<ui::PagedListContainerDataSource>(self, this));
  auto content = plView();
  content->addSubview(listContainerView_);
  listContainerView_->makeConstraints(
      [&](ui::ConstraintMaker& make) { make.edges().equalTo(*content); });
  strip.setListContainer(listContainerView_);

  moreButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(0, 0, 40, 40));
  moreButton_->setImage(ui::Image::named("house_topmore"));
  auto weak = weakSelf<PLCheckOnlineContainerViewController>();
  moreButton_->addAction(
      [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->poperViewShowWithSender(screen->moreButton_);
      },
      ui::TouchUpInside);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(moreButton_));
}

// ---- reactions ----

void PLCheckOnlineContainerViewController::tabStripDidSelectItemAtIndex(ui::TabStrip& strip,
                                                                        int64_t index) {
  (void)strip;
  selectedIndex_ = index;
}

void PLCheckOnlineContainerViewController::poperViewShowWithSender(
    const std::shared_ptr<ui::Button>& sender) {
  OS_ASSERT_MAIN_THREAD();
  if (auto list = listAtIndex(selectedIndex_)) list->poperViewShow(sender.get());
}

// ---- the lists ----

int64_t PLCheckOnlineContainerViewController::numberOfListsInListContainerView(
    ui::PagedListContainer& container) {
  (void)container;
  return static_cast<int64_t>(titles_.size());
}

std::shared_ptr<ui::View> PLCheckOnlineContainerViewController::listContainerViewInitListForIndex(
    ui::PagedListContainer& container, int64_t index) {
  (void)container;
  // A page asked again (after a reload) gets a new list; the old one leaves with its page.
  if (auto old = listAtIndex(index)) old->removeFromParentViewController();
  auto list = std::make_shared<PLCheckOnlineHomeViewController>();
  list->setHouseType(index == 0 ? 3 : 1);
  addChildViewController(list);
  lists_[index] = list;
  auto page = list->pageView();
  list->didMoveToParentViewController(this);
  return page;
}
