#pragma once
// The signed-in shell: three tabs (message centre, workbench, personal information) behind a
// PLCustomTabBar, opened on the workbench, as the first screen of the window's navigation stack,
// whose bar it hides. From the moment its view loads until it is destroyed it routes every tapped
// push message (the push service's "com.jpushDidClickInfo.pelor") to the screen of the message's
// type, pushed over the tabs on that stack, and lowers the badge for it. Main thread only.
#include <cstdint>

#include "platform/os/NotificationCenter.h"
#include "platform/ui/TabBarController.h"

class PLTabBarController : public ui::TabBarController {
 public:
  // Builds the tabs with `selectIndex`, then opens on the workbench (1) whatever it was.
  explicit PLTabBarController(std::int64_t selectIndex = 0);

  // The three tabs, with `index` selected.
  void authenticatedControllersWithSelectIndex(std::int64_t index);

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  // Routes a tapped push message (the notification's object: the message's dictionary).
  void didRecivePushNotifation(const os::Notification& notification);

 private:
  os::ObserverBag observers_;
};
