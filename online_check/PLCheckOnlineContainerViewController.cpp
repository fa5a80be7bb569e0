#include "online_check/PLCheckOnlineContainerViewController.h"

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/NavigationItem.h"

namespace {
os::RegisterClass<PLCheckOnlineContainerViewController>
    PLCheckOnlineContainerViewControllerRegistration("PLCheckOnlineContainerViewController");

constexpr double kOnlineContainerSegmentHeight = 44;
}  // namespace

void PLCheckOnlineContainerViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("线上验房");
  view()->setBackgroundColor(ui::Color::whiteColor());
  auto weak = weakSelf<PLCheckOnlineContainerViewController>();

  moreButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(0, 0, 40, 40));
  moreButton_->setImage(ui::Image::named("house_topmore"));
  moreButton_->addAction(
      [weak](ui::Control&) {
        auto self = weak.lock();
        if (self && self->shown_ >= 0)
          self->lists_[static_cast<size_t>(self->shown_)]->poperViewShow();
      },
      ui::TouchUpInside);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(moreButton_));

  const char* const titles[] = {"正式交付", "工地开放"};
  segment_ = std::make_shared<ui::SegmentedControl>(std::vector<std::string>{titles[0], titles[1]});
  auto content = plView();
  content->addSubview(segment_);
  segment_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(*content).offset(6);
    make.left().equalTo(*content).offset(16);
    make.right().equalTo(*content).offset(-16);
    make.height().equalTo(kOnlineContainerSegmentHeight - 12);
  });
  segment_->addAction(
      [weak](ui::Control& control) {
        if (auto self = weak.lock())
          self->showList(static_cast<ui::SegmentedControl&>(control).selectedSegmentIndex());
      },
      ui::ValueChanged);
  for (size_t i = 0; i < 2; ++i) {
    auto list = std::make_shared<PLCheckOnlineHomeViewController>();
    list->setTitle(titles[i]);
    list->setHouseType(i == 0 ? 3 : 1);
    lists_.push_back(list);
  }
  segment_->setSelectedSegmentIndex(0);
  showList(0);
}

void PLCheckOnlineContainerViewController::showList(long index) {
  OS_ASSERT_MAIN_THREAD();
  if (index < 0 || index >= static_cast<long>(lists_.size()) || index == shown_) return;
  if (shown_ >= 0) {
    auto& old = lists_[static_cast<size_t>(shown_)];
    old->view()->removeFromSuperview();
    old->removeFromParentViewController();
  }
  shown_ = index;
  auto& list = lists_[static_cast<size_t>(index)];
  addChildViewController(list);
  auto content = plView();
  content->addSubview(list->view());
  list->view()->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(*content).offset(kOnlineContainerSegmentHeight);
    make.left().right().bottom().equalTo(*content);
  });
  list->didMoveToParentViewController(this);
}
