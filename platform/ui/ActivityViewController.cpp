#include "platform/ui/ActivityViewController.h"

#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/ui/Color.h"

namespace ui {

namespace {

std::vector<std::vector<ActivityItem>>& presented() {
  static std::vector<std::vector<ActivityItem>> items;
  static const bool registered = [] {
    os::onEveryProcessReset([] { presented().clear(); });
    return true;
  }();
  (void)registered;
  return items;
}

}  // namespace

ActivityViewController::ActivityViewController(
    std::vector<ActivityItem> items, std::vector<std::shared_ptr<Activity>> applicationActivities)
    : items_(std::move(items)), activities_(std::move(applicationActivities)) {
  setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
}

void ActivityViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ViewController::viewDidLoad();
  view()->setBackgroundColor(Color::rgba255(0, 0, 0, 0.4));
}

void ActivityViewController::viewDidAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  ViewController::viewDidAppear(animated);
  if (recorded_) return;
  recorded_ = true;
  presented().push_back(items_);
}

void ActivityViewController::finish(const std::optional<std::string>& activityType,
                                    bool completed) {
  OS_ASSERT_MAIN_THREAD();
  if (activityType && completed) {
    for (const auto& activity : activities_) {
      if (activity && activity->activityType == *activityType && activity->perform)
        activity->perform(items_);
    }
  }
  auto completion = completion_;
  dismiss(true, [completion, activityType, completed] {
    if (completion) completion(activityType, completed);
  });
}

const std::vector<std::vector<ActivityItem>>& ActivityViewController::presentedItems() {
  return presented();
}

}  // namespace ui
