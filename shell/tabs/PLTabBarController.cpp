#include "shell/tabs/PLTabBarController.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "account/PLPersonalInformationViewController.h"
#include "approvals/PLApproveDetailViewController.h"
#include "foundation/device/PLAppWatermark.h"
#include "foundation/device/PLJPushModel.h"
#include "foundation/device/PLPushServiceManager.h"
#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "inspection/acceptance/PLTaskViewController.h"
#include "missions/detail/PLMissionUnhandleADetailViewController.h"
#include "missions/detail/screen/PLMissionDetailViewController.h"
#include "missions/process/PLMissionProgressReportResultViewController.h"
#include "order_centre/PLHomeOrderCenterViewController.h"
#include "platform/os/Bundle.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Application.h"
#include "platform/ui/Device.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "shell/tabs/PLCustomTabBar.h"
#include "workbench/PLMessageCenterListViewController.h"
#include "workbench/PLWorkBenchViewController.h"

namespace {

// A screen of an interface file, as the class its identifier names.
template <typename T>
std::shared_ptr<T> fromStoryboard(const std::string& storyboard, const std::string& identifier) {
  auto board = ui::Storyboard::storyboardWithName(storyboard);
  return board ? std::dynamic_pointer_cast<T>(
                     board->instantiateViewControllerWithIdentifier(identifier))
               : nullptr;
}

// The code point that starts at `at` (a UTF-8 lead byte); U+FFFD for a broken sequence.
UChar32 codePointAt(const std::string& text, size_t at) {
  UChar32 c = 0;
  int32_t i = static_cast<int32_t>(at);
  U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), i, static_cast<int32_t>(text.size()), c);
  return c < 0 ? 0xFFFD : c;
}

// Letters (of any script), digits, "-" and "_" can belong to an account id.
bool isIdCharacter(UChar32 c) {
  return c == '-' || c == '_' || u_isalnum(c);
}

// Whether `accountId` is one of the receivers listed in `receivers`: it must stand there as a
// whole item, between the text's ends or characters that cannot belong to an id, so account "12"
// does not take the messages of "3125".
bool listsReceiver(const std::string& receivers, const std::string& accountId) {
  if (accountId.empty()) return false;
  for (size_t at = receivers.find(accountId); at != std::string::npos;
       at = receivers.find(accountId, at + 1)) {
    const size_t end = at + accountId.size();
    bool openBefore = true;
    if (at > 0) {
      size_t lead = at - 1;  // back to the first byte of the character before the match
      while (lead > 0 && (static_cast<unsigned char>(receivers[lead]) & 0xC0) == 0x80) --lead;
      openBefore = !isIdCharacter(codePointAt(receivers, lead));
    }
    const bool openAfter = end == receivers.size() || !isIdCharacter(codePointAt(receivers, end));
    if (openBefore && openAfter) return true;
  }
  return false;
}

// The major system version ("16.0" is 16).
long systemMajorVersion() {
  return std::strtol(ui::Device::current().systemVersion.c_str(), nullptr, 10);
}

bool hasBottomInset() {
  return ui::Screen::main().safeAreaInsets().bottom > 0;
}

// The icon's badge one lower, in the push service too; never below 0.
void lowerBadge() {
  const long n = ui::Application::shared().applicationIconBadgeNumber();
  PLPushServiceManager::sharedPushServiceManager().badgeChangeNumber(std::max(0L, n - 1));
}

}  // namespace

PLTabBarController::PLTabBarController(std::int64_t selectIndex) {
  OS_ASSERT_MAIN_THREAD();
  setTabBar(std::make_shared<PLCustomTabBar>());
  authenticatedControllersWithSelectIndex(selectIndex);
  setSelectedIndex(1);
  // The tab it opens on counts as the last bounced, so a first tap on another tab bounces it.
  indexSelectLast_ = 1;
}

void PLTabBarController::authenticatedControllersWithSelectIndex(std::int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  auto messages = std::make_shared<ui::NavigationController>(
      std::make_shared<PLMessageCenterListViewController>());
  messages->setTabBarItem(itemWithNormal("任务消息", "消息-未选中", "消息-选中"));
  auto workbench =
      std::make_shared<ui::NavigationController>(std::make_shared<PLWorkBenchViewController>());
  workbench->setTabBarItem(itemWithNormal("工作台", "工作台-未选中", "工作台-选中"));
  std::vector<std::shared_ptr<ui::ViewController>> tabs{messages, workbench};
  if (auto personal = fromStoryboard<PLPersonalInformationViewController>(
          "Personal", "PLPersonalInformationViewController")) {
    personal->setTabBarItem(itemWithNormal("我的", "我的-未选中", "我的-选中"));
    tabs.push_back(personal);
  }
  setViewControllers(tabs);
  if (index >= 0) setSelectedIndex(static_cast<size_t>(index));
  firstAppear_ = true;
}

std::shared_ptr<ui::TabBarItem> PLTabBarController::itemWithNormal(const std::string& title,
                                                                   const std::string& nomalImage,
                                                                   const std::string& selected) {
  OS_ASSERT_MAIN_THREAD();
  auto item =
      std::make_shared<ui::TabBarItem>(os::Bundle::main().localizedString(title),
                                       ui::Image::named(nomalImage), ui::Image::named(selected));
  const ui::Color grey = PLColorFromHex("#B4B4B4");
  item->setTitleColor(grey);
  item->setTitleColor(PLColorFromHex("#00BA91"), true);
  item->setTitleFont(ui::Font::named("PingFangSC-Regular", 12));
  item->setTitleFont(ui::Font::named("PingFangSC-Regular", 12), true);
  const long version = systemMajorVersion();
  if (version >= 13) tabBar().setUnselectedItemTintColor(grey);
  // Bars without a home indicator below them sit the images higher.
  if (version < 11 || (!hasBottomInset() && version < 13)) item->setImageInsets({-5, 0, 5, 0});
  return item;
}

void PLTabBarController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::TabBarController::viewDidLoad();
  std::weak_ptr<PLTabBarController> weak =
      std::static_pointer_cast<PLTabBarController>(weak_from_this().lock());
  observers_.observe(kPLJPushDidClickInfoNotification, [weak](const os::Notification& n) {
    if (auto self = weak.lock()) self->didRecivePushNotifation(n);
  });
}

void PLTabBarController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  ui::TabBarController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(true, true);
}

void PLTabBarController::viewDidAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  ui::TabBarController::viewDidAppear(animated);
  if (!firstAppear_) return;
  firstAppear_ = false;
  auto user = PLSingleton::shareInstance().user();
  const std::string phone = user ? user->phone.value_or("") : "";
  PLWatermarkModel model;
  // "yy": the calendar year (the week-based "YY" reads "25" on 30 December 2024).
  model.text = os::format("%@%@", PLString::nameOrPhoneEncryption(phone).c_str(),
                          PLString::getCurrentTimeWithFormatterString("yyMMddHHmm").c_str());
  model.fontSize = 10;
  model.fontKerning = 1;
  model.fontColor = ui::Color::gray().withAlpha(0.2);
  model.rotatingAngle = -45;
  model.columns = 3;
  model.rows = 5;
  PLAppWatermark::addWatermarkWithModel(model);
}

void PLTabBarController::viewDidLayoutSubviews() {
  ui::TabBarController::viewDidLayoutSubviews();
  if (systemMajorVersion() >= 11 && hasBottomInset()) return;
  ui::Rect frame = tabBar().frame();
  frame.size.height = 56;
  tabBar().setFrame(frame);
}

void PLTabBarController::didSelectItem(ui::TabBar& bar, ui::TabBarItem& item) {
  OS_ASSERT_MAIN_THREAD();
  std::vector<ui::Button*> buttons;
  std::int64_t index = -1;
  for (const auto& each : bar.items()) {
    if (each.get() == &item) index = static_cast<std::int64_t>(buttons.size());
    if (auto* button = bar.buttonForItem(each.get())) buttons.push_back(button);
  }
  if (index < 0 || index == indexSelectLast_) return;
  indexSelectLast_ = index;
  if (static_cast<size_t>(index) >= buttons.size()) return;
  auto bounce = ui::BasicAnimation::make("transform.scale");
  bounce->fromValue = 1.1;
  bounce->toValue = 0.9;
  bounce->duration = 0.2;
  bounce->timingFunction = "easeInEaseOut";
  bounce->repeatCount = 1;
  buttons[static_cast<size_t>(index)]->layer().addAnimation(bounce, "");
}

bool PLTabBarController::shouldAutorotate() const {
  auto* selected = selectedViewController();
  return selected ? selected->shouldAutorotate() : ui::TabBarController::shouldAutorotate();
}

unsigned PLTabBarController::supportedInterfaceOrientations() const {
  auto* selected = selectedViewController();
  return selected ? selected->supportedInterfaceOrientations()
                  : ui::TabBarController::supportedInterfaceOrientations();
}

ui::InterfaceOrientation PLTabBarController::preferredInterfaceOrientationForPresentation() const {
  auto* selected = selectedViewController();
  return selected ? selected->preferredInterfaceOrientationForPresentation()
                  : ui::TabBarController::preferredInterfaceOrientationForPresentation();
}

void PLTabBarController::didRecivePushNotifation(const os::Notification& notification) {
  OS_ASSERT_MAIN_THREAD();
  if (!notification.object.is_object()) return;
  auto message = PLJPushModel::fromDictionary(notification.object);

  // A message with receivers belongs to another account unless the signed-in one is among them;
  // with nobody signed in (or no account id) every addressed message is another account's.
  if (message->id) {
    auto user = PLSingleton::shareInstance().user();
    const std::string account = user && user->accountId ? *user->accountId : "";
    if (!listsReceiver(*message->id, account)) {
      lowerBadge();
      return;
    }
  }

  const std::int64_t type = os::textIntegerValue(message->type.value_or(""));
  std::shared_ptr<ui::ViewController> target;
  bool lowersBadge = true;
  switch (type) {
    case 1:
    case 5:
    case 7: {
      auto detail = fromStoryboard<PLMissionDetailViewController>("MissionDetail",
                                                                  "PLMissionDetailViewController");
      if (detail) detail->setTaskID(message->taskId);
      target = detail;
      break;
    }
    case 2: {
      auto result = fromStoryboard<PLMissionProgressReportResultViewController>(
          "MissionDetail", "PLMissionProgressReportResultViewController");
      if (result) {
        result->setTaskId(message->taskId);
        result->setReportId(message->progressReportId);
      }
      target = result;
      break;
    }
    case 3: {
      auto approval = fromStoryboard<PLMissionUnhandleADetailViewController>(
          "MissionDetail", "PLMissionUnhandleADetailViewController");
      // Formatted as "%@": an absent id arrives as "(null)".
      if (approval) approval->setTaskID(os::format("%@", message->taskId));
      target = approval;
      break;
    }
    case 4: {
      auto list = std::make_shared<PLMessageCenterListViewController>();
      list->setHidesBottomBarWhenPushed(true);
      target = list;
      lowersBadge = false;
      break;
    }
    case 6:
      target = std::make_shared<PLHomeOrderCenterViewController>();
      break;
    case 9: {
      auto approve = std::make_shared<PLApproveDetailViewController>();
      approve->setProblemId(os::textIntegerValue(message->taskId.value_or("")));
      approve->setVCType(1);
      target = approve;
      break;
    }
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
      target = std::make_shared<PLTaskViewController>();
      break;
    default:
      return;  // no screen, and the badge stays
  }
  if (lowersBadge) lowerBadge();
  if (auto* nav = navigationController(); nav && target) nav->pushViewController(target, true);
}
