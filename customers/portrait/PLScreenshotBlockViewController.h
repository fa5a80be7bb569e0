#pragma once
// Base of the screens that show a customer's personal data. While one is on display, a
// screenshot is answered a second later with a warning toast and a request to delete the
// screenshot from the photo library: the newest image, when it was created around the
// screenshot (from 2 s before it to the moment of the request), so that none of the user's own
// photos is offered for deletion when the screenshot was not saved. Observes from the end of each
// appearance to the start of each disappearance. Main thread only.
#include "ui/base/PLRootBackViewController.h"

class PLScreenshotBlockViewController : public PLRootBackViewController {
 public:
  // How long before the notification a screenshot's image may have been created.
  static constexpr double kScreenshotWindow = 2.0;

  PLScreenshotBlockViewController();
  ~PLScreenshotBlockViewController() override;

  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  void didTakeScreenshotWithNotification();
  // Schedules the warning one second later, on the main queue, while the screen lives.
  virtual void handleScreenshot();
  // The warning, and the deletion of the screenshot taken at `takenAt` (seconds on os::Clock).
  virtual void deleteLatestScreenshot(double takenAt);

 private:
  bool observing_ = false;
};
