#pragma once
// The signed-in shell: three tabs (message centre, workbench, personal information) behind a
// PLCustomTabBar, opened on the workbench, as the first screen of the window's navigation stack,
// whose bar it hides. Its first appearance after the tabs were built lays the user's watermark
// over the window; switching tabs gives the tapped tab's button a short bounce. From the moment
// its view loads until it is destroyed it routes every tapped push message (the push service's
// "com.jpushDidClickInfo.pelor") to the screen of the message's type, pushed over the tabs on
// that stack, and lowers the badge for it. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/os/NotificationCenter.h"
#include "platform/ui/TabBarController.h"

class PLTabBarController : public ui::TabBarController {
 public:
  // Builds the tabs with `selectIndex`, then opens on the workbench (1) whatever it was.
  explicit PLTabBarController(std::int64_t selectIndex = 0);

  // The three tabs, with `index` selected; the next appearance lays the watermark.
  void authenticatedControllersWithSelectIndex(std::int64_t index);
  // A tab item: both images as drawn, the title grey ("#B4B4B4") or, selected, green
  // ("#00BA91"), in "PingFangSC-Regular" 12.
  std::shared_ptr<ui::TabBarItem> itemWithNormal(const std::string& title,
                                                 const std::string& nomalImage,
                                                 const std::string& selected);

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewDidLayoutSubviews() override;
  // Bounces the tapped tab's button unless it was the last one bounced.
  void didSelectItem(ui::TabBar& tabBar, ui::TabBarItem& item) override;

  // Rotation follows the selected tab.
  bool shouldAutorotate() const override;
  unsigned supportedInterfaceOrientations() const override;
  ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override;

  std::int64_t indexSelectLast() const { return indexSelectLast_; }

  // Routes a tapped push message (the notification's object: the message's dictionary).
  void didRecivePushNotifation(const os::Notification& notification);

 private:
  bool firstAppear_ = false;
  std::int64_t indexSelectLast_ = 0;
  os::ObserverBag observers_;
};
