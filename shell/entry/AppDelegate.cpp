#include "shell/entry/AppDelegate.h"

#include <vector>

#include "account/PLLaunchViewController.h"
#include "account/PLLoginViewController.h"
#include "account/PLLoginViewModel.h"
#include "foundation/device/PLPushServiceManager.h"
#include "foundation/media/PLColor.h"
#include "foundation/net/PLHTTPManager.h"
#include "foundation/session/PLAnalytics.h"
#include "foundation/session/PLLoginModel.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "foundation/session/PLViewController.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "foundation/text/PLStringLayout.h"
#include "missions/list/PLMissionAddNewOneViewController.h"
#include "platform/device/ReachabilityMonitor.h"
#include "platform/os/Bundle.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/TextNumber.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/KeyboardManager.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Storyboard.h"
#include "property_files/PLPropertyFileController.h"
#include "shell/tabs/PLTabBarController.h"
#include "shell/upgrade/PLVersionUpgradeManager.h"
#include "shell/upgrade/PLVersionUpgradeModel.h"
#include "shell/upgrade/PLVersionUpgradeOfferPopup.h"
#include "ui/base/PLToast.h"
#include "ui/base/PLWidgetServices.h"
#include "ui/style/PLConstants.h"

namespace {

const bool loaded = (AppDelegate::load(), true);
os::RegisterClass<AppDelegate> AppDelegateRegistration("AppDelegate");

constexpr const char* kRankTimeFormat = "yyyy-MM-dd HH:mm:ss";

std::shared_ptr<ui::Image> emptyImage() {
  return std::make_shared<ui::Image>(0, 0, 1.0, std::vector<std::uint8_t>());
}

std::string configText(const std::string& key) {
  auto config = os::Bundle::main().config();
  if (!config.is_object() || !config.contains(key)) return "";
  return os::stringValue(config[key]).value_or("");
}

std::optional<std::string> defaultsText(const std::string& key) {
  return os::UserDefaults::standard().stringForKey(key);
}

std::shared_ptr<ui::NavigationController> loginStack() {
  return std::make_shared<ui::NavigationController>(std::make_shared<PLLoginViewController>());
}

}  // namespace

AppDelegate::AppDelegate() {
  (void)loaded;
  didFinishLaunchingWithOptions = [this](ui::Application& a, const ui::LaunchOptions& options) {
    return didFinishLaunching(a, options);
  };
  // Becoming active and resigning start and stop the shared reachability monitor; the other
  // state changes have nothing to do here.
  applicationWillResignActive = [](ui::Application&) {
    os::ReachabilityMonitor::shared().stopMonitoring();
  };
  applicationDidBecomeActive = [](ui::Application&) {
    os::ReachabilityMonitor::shared().startMonitoring();
  };
  applicationDidEnterBackground = [](ui::Application&) {};
  applicationWillEnterForeground = [](ui::Application&) {};
  applicationWillTerminate = [](ui::Application&) {};
  didRegisterForRemoteNotificationsWithDeviceToken = [](ui::Application&, const os::Data& token) {
    PLPushServiceManager::sharedPushServiceManager()
        .didRegisterForRemoteNotificationsWithDeviceToken(token);
  };
  didReceiveRemoteNotification = [](ui::Application&, const os::Value& userInfo) {
    PLPushServiceManager::sharedPushServiceManager().didReceiveRemoteNotification(userInfo);
  };
  didReceiveRemoteNotificationFetchCompletionHandler =
      [](ui::Application&, const os::Value& userInfo,
         std::function<void(ui::BackgroundFetchResult)> completion) {
        PLPushServiceManager::sharedPushServiceManager().didReceiveRemoteNotification(
            userInfo, [completion] {
              if (completion) completion(ui::BackgroundFetchResult::NewData);
            });
      };
  // Opened addresses go to the chat client with this object as the response delegate.
  handleOpenURL = [this](ui::Application&, const std::optional<std::string>& url) {
    return url && os::ChatClient::shared().handleOpenURL(*url, weakSelf<AppDelegate>());
  };
  openURLOptions = [this](ui::Application&, const std::optional<std::string>& url,
                          const os::Value&) {
    return url && os::ChatClient::shared().handleOpenURL(*url, weakSelf<AppDelegate>());
  };
  performActionForShortcutItem =
      [this](ui::Application&, const std::optional<ui::ShortcutItem>& item,
             std::function<void(bool)> completion) { performShortcut(item, completion); };
}

void AppDelegate::load() {
  refuseCrash();
}

void AppDelegate::refuseCrash() {}

void AppDelegate::dealwithCrashMessage(const os::Notification&) {}

// ---- launch ----

bool AppDelegate::didFinishLaunching(ui::Application& application,
                                     const ui::LaunchOptions& options) {
  OS_ASSERT_MAIN_THREAD();
  // The outside services start only once the privacy agreement of this version was accepted.
  if (defaultsText(os::format("agreementReadFlag%@", PLString::versionString())) == "1")
    setupService(options);
  setupTabBarStyle();
  setupNavBarStyle();
  if (auto url = defaultsText(kPLAppUrlConfigKey); url && !url->empty())
    PLHTTPManager::shareManager().setBaseUrl(*url);

  window_ = std::make_shared<ui::Window>(ui::Screen::main().bounds());
  window_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  window_->makeKeyAndVisible();

  if (defaultsText(kPLLastVersionKey) == kPLGuideShownVersion) {
    autoLoginWithSkipType(std::nullopt);
  } else {
    os::UserDefaults::standard().setString(kPLLastVersionKey, kPLGuideShownVersion);
    initLanch();
  }
  countLaunch();
  checkVersionUpgrade();
  configMyRankLogic();
  creatShortcutItem();
  ui::KeyboardManager::shared().shouldShowToolbarPlaceholder = false;
  application.setApplicationIconBadgeNumber(0);
  return true;
}

void AppDelegate::setupService(const ui::LaunchOptions& options) {
  OS_ASSERT_MAIN_THREAD();
  PLPushServiceManager::sharedPushServiceManager().initJPushService(options);
  os::ChatClient::shared().registerApp(configText("ChatAppId"), configText("ChatUniversalLink"));
  PLAnalytics::analyticsStart();
  PLVersionUpgradeManager::initSDK();
}

void AppDelegate::setupTabBarStyle() {
  OS_ASSERT_MAIN_THREAD();
  auto& items = ui::Appearance::tabBarItem();
  items.selectedTitleColor = PLColorFromHex("#00BA91");
  items.normalTitleColor = PLColorFromHex("#666666");
}

void AppDelegate::setupNavBarStyle() {
  OS_ASSERT_MAIN_THREAD();
  auto& bars = ui::Appearance::navigationBar();
  bars.translucent = false;
  bars.tintColor = PLColorFromHex("#000000");
  bars.barTintColor = PLColorFromHex("#FFFFFF");
  ui::TextAttributes title;
  title.foregroundColor = ui::Color::whiteColor();
  bars.titleTextAttributes = title;
  bars.backgroundImage = emptyImage();
  bars.shadowImage = emptyImage();
  ui::Appearance::searchBar().tintColor = PLColorFromHex("#00BA91");
}

void AppDelegate::initLanch() {
  OS_ASSERT_MAIN_THREAD();
  if (window_) window_->setRootViewController(std::make_shared<PLLaunchViewController>());
}

// A stored "launchTimes" that is missing or not a number counts as 0; the other entries stay.
void AppDelegate::countLaunch() {
  auto& defaults = os::UserDefaults::standard();
  os::Value info = defaults.objectForKey(kPLSatisfiedPopInfoKey);
  if (!info.is_object()) {
    defaults.setObject(kPLSatisfiedPopInfoKey, os::Value{{"launchTimes", "1"}});
    return;
  }
  std::int64_t times = 0;
  if (info.contains("launchTimes"))
    times = os::textIntegerValue(os::stringValue(info["launchTimes"]).value_or(""));
  info["launchTimes"] = std::to_string(times + 1);
  defaults.setObject(kPLSatisfiedPopInfoKey, info);
}

void AppDelegate::configMyRankLogic() {
  OS_ASSERT_MAIN_THREAD();
  auto& defaults = os::UserDefaults::standard();
  const std::string now = PLString::getCurrentTimeWithFormatterString(kRankTimeFormat);
  const os::Value fresh{{"time", now}, {"issee", "0"}};
  os::Value flag = defaults.objectForKey(kPLRankIsSeeKey);
  if (!flag.is_object() || !flag.contains("issee")) {
    defaults.setObject(kPLRankIsSeeKey, fresh);
    return;
  }
  if (os::stringValue(flag["issee"]) == "0") return;
  const std::optional<std::string> time =
      flag.contains("time") ? os::stringValue(flag["time"]) : std::nullopt;
  if (PLString::isNilOrEmpty(time)) return;
  // A time that does not read as a date is not of this week either.
  auto date = PLString::dateWithDateString(*time, kRankTimeFormat);
  if (!date || !PLString::isSameWeekWithDate(*date)) defaults.setObject(kPLRankIsSeeKey, fresh);
}

void AppDelegate::creatShortcutItem() {
  OS_ASSERT_MAIN_THREAD();
  auto& application = ui::Application::shared();
  auto items = application.shortcutItems();
  if (items.size() >= 2) return;
  ui::ShortcutItem newOrder;
  newOrder.type = kPLShortcutNewOrder;
  newOrder.localizedTitle = "新建工单";
  newOrder.iconType = ui::ShortcutIconType::Add;
  ui::ShortcutItem oneProperty;
  oneProperty.type = kPLShortcutOneProperty;
  oneProperty.localizedTitle = "一户一档";
  oneProperty.iconType = ui::ShortcutIconType::Search;
  items.push_back(newOrder);
  items.push_back(oneProperty);
  application.setShortcutItems(std::move(items));
}

void AppDelegate::performShortcut(const std::optional<ui::ShortcutItem>& item,
                                  const std::function<void(bool)>& completion) {
  OS_ASSERT_MAIN_THREAD();
  if (item) {
    if (defaultsText(kPLLastVersionKey) == kPLGuideShownVersion) {
      autoLoginWithSkipType(item->type);
    } else {
      os::UserDefaults::standard().setString(kPLLastVersionKey, kPLGuideShownVersion);
      initLanch();
    }
  }
  if (completion) completion(true);
}

// ---- silent sign-in ----

void AppDelegate::autoLoginWithSkipType(const std::optional<std::string>& skipType) {
  OS_ASSERT_MAIN_THREAD();
  auto& session = PLSingleton::shareInstance();
  std::shared_ptr<PLUserModel> user;
  session.userInfo([&](const os::Value& info) {
    if (info.is_object()) user = PLUserModel::fromDictionary(info);
  });
  const std::string token = session.userToken();
  if (user && !token.empty()) {
    session.setUser(user);
    fetchNoPassWordRequest(token, skipType);
    return;
  }
  if (auto key = ui::Application::shared().keyWindowPtr()) key->setRootViewController(loginStack());
}

void AppDelegate::fetchNoPassWordRequest(const std::string& token,
                                         const std::optional<std::string>& skipType) {
  OS_ASSERT_MAIN_THREAD();
  const bool newOrder = skipType == kPLShortcutNewOrder;
  auto shell = std::make_shared<PLTabBarController>(newOrder ? 1 : 0);
  auto stack = std::make_shared<ui::NavigationController>(shell);
  if (auto shown = PLApplicationWindow()) shown->setRootViewController(stack);
  if (newOrder) {
    auto board = ui::Storyboard::storyboardWithName("MissonNewOne");
    if (auto screen = board ? std::dynamic_pointer_cast<PLMissionAddNewOneViewController>(
                                  board->instantiateViewControllerWithIdentifier(
                                      "PLMissionAddNewOneViewController"))
                            : nullptr)
      stack->pushViewController(screen, true);
  } else if (skipType == kPLShortcutOneProperty) {
    auto files = std::make_shared<PLPropertyFileController>();
    files->setHidesBottomBarWhenPushed(true);
    stack->pushViewController(files, true);
  }
  noPasswordIn(token);
}

void AppDelegate::noPasswordIn(const std::string& token) {
  OS_ASSERT_MAIN_THREAD();
  auto body = std::make_shared<PLLoginModel>();
  body->loginType = 0;
  body->mobileUuid = PLLoginViewModel::deviceUuid();
  // 9 first, so the token goes as the password unchanged.
  body->needPasswordToMde = 9;
  body->setPassword(token);
  if (auto user = PLSingleton::shareInstance().user()) body->enterpriseId = user->enterpriseId;

  auto request = std::make_shared<PLLoginViewModel>(body, PLLoginViewModel::TokenLogin);
  std::weak_ptr<AppDelegate> weak = weakSelf<AppDelegate>();
  request->loginViewRequest(
      [weak](const os::Value& result) {
        if (auto self = weak.lock()) self->signedIn(result);
      },
      [](const std::optional<std::string>& message) {
        // The shell and the stored session stay as they are.
        if (message) PLToast::shareInstance().showMessage(*message);
      });
}

void AppDelegate::signedIn(const os::Value& result) {
  OS_ASSERT_MAIN_THREAD();
  if (!result.is_object() || !result.contains("engineer")) return;
  auto& session = PLSingleton::shareInstance();
  auto current = session.user();
  PLPushServiceManager::sharedPushServiceManager().setAlias(
      current && current->accountId ? *current->accountId : "");

  auto fresh = PLUserModel::fromDictionary(result["engineer"]);
  const std::string token = fresh->token.value_or("");
  fresh->token.reset();
  // The organisation chosen earlier survives when the organisations are the same.
  if (current && current->companyStructures && fresh->companyStructures &&
      PLUserModel::isEqualCompanyStructures(*current->companyStructures,
                                            *fresh->companyStructures)) {
    fresh->setCompanyName(current->companyName());
    fresh->setCompanyCode(current->companyCode());
    fresh->setPermission(current->permission());
    fresh->setPermissionName(current->permissionName());
  }
  std::weak_ptr<AppDelegate> weak = weakSelf<AppDelegate>();
  session.saveUserInfo(fresh->toDictionary(), [weak](bool stored) {
    if (stored) return;
    // The store reports on the session's queue; the reaction belongs on the main thread.
    os::MainQueue::async([weak] {
      if (auto self = weak.lock()) self->userInfoStoreFailed();
    });
  });
  if (!token.empty()) session.saveUserToken(os::Value{{"usertoken", token}});
}

void AppDelegate::userInfoStoreFailed() {
  OS_ASSERT_MAIN_THREAD();
  PLToast::shareInstance().showMessage("用户信息获取失败!");
  auto& session = PLSingleton::shareInstance();
  session.removeTokens();
  session.removeInfos();
  if (window_) window_->setRootViewController(loginStack());
  os::NotificationCenter::defaultCenter().post(kPLUserLogoutNotification);
}

// ---- version check ----

void AppDelegate::checkVersionUpgrade() {
  OS_ASSERT_MAIN_THREAD();
  std::weak_ptr<AppDelegate> weak = weakSelf<AppDelegate>();
  PLVersionUpgradeManager::checkVersionUpgradeWithAlert(
      false, [weak](bool updated, const std::optional<std::string>&,
                    const std::optional<PLVersionUpgradeError>&) {
        if (!updated) return;
        PLVersionUpgradeManager::checkVersion(
            [weak](const os::Value& record, const std::optional<PLVersionUpgradeError>&) {
              auto self = weak.lock();
              if (self && record.is_object()) self->showVersionPopup(record);
            });
      });
}

void AppDelegate::showVersionPopup(const os::Value& record) {
  OS_ASSERT_MAIN_THREAD();
  presenter_ = PLVersionUpgradeOfferPopup::show(record, window_.get(), ui::PopupSlideStyle::Fade);
}

// ---- chat client ----

void AppDelegate::onResp(const os::ChatResponse& response) {
  OS_ASSERT_MAIN_THREAD();
  switch (response.errCode) {
    case 0:
      PLToast::shareInstance().showMessage("分享成功");
      break;
    case -5:
      PLToast::shareInstance().showMessage("微信不支持");
      break;
    case -2:
      PLToast::shareInstance().showMessage("取消分享");
      break;
    default:
      break;
  }
}
