/*
 * Turns the mission list screen into the single my-reports page by overriding its hooks: a plain
 * title instead of the tab bar, a first load of the to-do page alone, and a round add button over
 * the content. The base viewDidLoad runs first and the button is laid on top of what it built; a
 * touch on it ends in pushNewMission.
 */
#include "missions/list/PLRecordingViewController.h"

#include "foundation/media/PLColor.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationItem.h"

namespace {
os::RegisterClass<PLRecordingViewController> PLRecordingViewControllerRegistration(
    "PLRecordingViewController");
constexpr const char* kTitle = "我的报单";
}  // namespace

void PLRecordingViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLMissionViewController::viewDidLoad();
  addButton_ = std::make_shared<ui::Button>();
  addButton_->setImage(ui::Image::named("add"));
  addButton_->setBackgroundColor(PLColorFromHex("#00BA91"));
  // Half of the 64-point side set below, which makes the button a circle; change both together.
  addButton_->layer().setCornerRadius(32);
  addButton_->layer().setMasksToBounds(true);
  // The screen owns the button and the button keeps this action, so a strong capture would stop
  // both from being released.
  std::weak_ptr<PLRecordingViewController> weak = self<PLRecordingViewController>();
  // The first touch opens the new mission, without waiting for the finger to lift.
  addButton_->addAction(
      [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->addClick();
      },
      ui::TouchDown);
  auto content = plView();
  content->addSubview(addButton_);
  addButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.width().equalTo(64);
    make.height().equalTo(64);
    make.right().equalTo(*content).offset(-20);
    make.bottom().equalTo(*content).offset(-50);
  });
}

void PLRecordingViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLMissionViewController::viewWillAppear(animated);
  navigationItem().setTitle(kTitle);
}

void PLRecordingViewController::placeNavView(const std::shared_ptr<PLMissionListNavView>&) {
  // The bar keeps its to-do tab selected and is never shown: the page view has one page.
  navigationItem().setTitle(kTitle);
}

void PLRecordingViewController::loadFirstPages() {
  // The counter is set before the request so that the load starts at page 1.
  setCounter(ToDoPage, 1);
  getNetDataWithModle(todoFilterConditions(), ToDoPage, true);
}

void PLRecordingViewController::addClick() {
  OS_ASSERT_MAIN_THREAD();
  pushNewMission();
}
