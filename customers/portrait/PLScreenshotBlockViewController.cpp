#include "customers/portrait/PLScreenshotBlockViewController.h"

#include "platform/device/PhotoLibrary.h"
#include "platform/os/Clock.h"
#include "platform/os/Log.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Application.h"
#include "ui/base/PLToast.h"

PLScreenshotBlockViewController::PLScreenshotBlockViewController() = default;

PLScreenshotBlockViewController::~PLScreenshotBlockViewController() {
  if (observing_) os::NotificationCenter::defaultCenter().removeObserver(this);
}

void PLScreenshotBlockViewController::viewDidAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidAppear(animated);
  if (observing_) return;
  observing_ = true;
  std::weak_ptr<PLScreenshotBlockViewController> weak = weakSelf<PLScreenshotBlockViewController>();
  os::NotificationCenter::defaultCenter().addObserver(
      this, ui::kUserDidTakeScreenshotNotification, [weak](const os::Notification&) {
        // Delivered on the posting thread; the screen is touched on the main queue only.
        os::MainQueue::async([weak] {
          if (auto screen = weak.lock()) screen->didTakeScreenshotWithNotification();
        });
      });
}

void PLScreenshotBlockViewController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillDisappear(animated);
  os::NotificationCenter::defaultCenter().removeObserver(this,
                                                         ui::kUserDidTakeScreenshotNotification);
  observing_ = false;
}

void PLScreenshotBlockViewController::didTakeScreenshotWithNotification() {
  handleScreenshot();
}

void PLScreenshotBlockViewController::handleScreenshot() {
  OS_ASSERT_MAIN_THREAD();
  const double takenAt = os::Clock::now();
  std::weak_ptr<PLScreenshotBlockViewController> weak = weakSelf<PLScreenshotBlockViewController>();
  os::MainQueue::after(1.0, [weak, takenAt] {
    if (auto screen = weak.lock()) screen->deleteLatestScreenshot(takenAt);
  });
}

void PLScreenshotBlockViewController::deleteLatestScreenshot(double takenAt) {
  OS_ASSERT_MAIN_THREAD();
  PLToast::shareInstance().showMessage("该页面包含敏感信息，请删除这张照片！");
  auto library = os::PhotoLibrary::make();
  const auto images = library->fetchImageAssets();
  if (images.empty()) return;
  const auto& newest = images.front();
  // An older image is one of the user's own photos: the screenshot was not saved.
  if (newest.creationDate < takenAt - kScreenshotWindow || newest.creationDate > os::Clock::now())
    return;
  library->performDeleteAssets(
      {newest.identifier}, [](bool success, const os::PhotoLibrary::ErrorText& error) {
        // The first placeholder stays unfilled: the line reads as the system's own.
        os::logLine(os::LogLevel::Debug, std::string("Finished deleting asset. %@ ") +
                                             (success ? "Success" : error.value_or("")));
      });
}
