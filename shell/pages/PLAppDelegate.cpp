#include "shell/pages/PLAppDelegate.h"

#include "platform/device/ScriptNavigator.h"
#include "platform/device/ScriptRuntime.h"
#include "platform/os/Bundle.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Sandbox.h"
#include "platform/ui/Color.h"
#include "platform/ui/Screen.h"
#include "shell/pages/PLAuthModule.h"
#include "shell/pages/PLWebView.h"
#include "shell/pages/PLWeexViewController.h"
#include "shell/pages/XOGPLWXImgLoaderHandler.h"
#include "shell/pages/XOGPLWXNavigationHandlerImpl.h"
#include "shell/pages/XOGPLWXNavigationModule.h"
#include "shell/pages/XOGPLWXStateModule.h"
#include "shell/upgrade/XOGPLWXVersionUpgradeManager.h"

namespace {

os::RegisterClass<PLAppDelegate> PLAppDelegateRegistration("PLAppDelegate");
// The classes page scripts reach by name are registered here, beside the registry that names
// them, so that every program holding this delegate holds them too.
os::RegisterClass<PLAuthModule> authModule("PLAuthModule");
os::RegisterClass<PLWebView> webView("PLWebView");
os::RegisterClass<XOGPLWXStateModule> stateModule("XOGPLWXStateModule");
os::RegisterClass<XOGPLWXNavigationModule> navigationModule("XOGPLWXNavigationModule");

constexpr const char* kAppGroup = "佩洛";

std::optional<std::string> configText(const os::Value& config, const char* key) {
  if (!config.is_object() || !config.contains(key)) return std::nullopt;
  return os::stringValue(config[key]);
}

std::string fileURL(const std::string& path) {
  return "file://" + path;
}

}  // namespace

PLAppDelegate::PLAppDelegate() {
  didFinishLaunchingWithOptions = [this](ui::Application& a, const ui::LaunchOptions& options) {
    return didFinishLaunching(a, options);
  };
  forwardLifeCycle();
}

bool PLAppDelegate::didFinishLaunching(ui::Application& application,
                                       const ui::LaunchOptions& options) {
  OS_ASSERT_MAIN_THREAD();
  XOGPLWXVersionUpgradeManager::initSDK();
  fetchModulesInfo();
  initWXEnv();
  registerModules();
  registerHandlers();
  enumerateModulesResponseToSelector(&ui::ApplicationDelegate::didFinishLaunchingWithOptions,
                                     [&](ui::ApplicationDelegate& module, bool&) {
                                       module.didFinishLaunchingWithOptions(application, options);
                                     });
  setWindowRootVC();
  return true;
}

const PLAppDelegate::ModuleList& PLAppDelegate::modulesList() {
  if (!modulesList_) {
    ModuleList list;
    // The launcher's own resources are the application's here: both files live among them.
    for (const char* file : {"InternalModules", "ExternalModules"}) {
      if (auto entries = modulesWithFilePath(os::Bundle::main().pathForResource(file, "json")))
        list.insert(list.end(), entries->begin(), entries->end());
    }
    modulesList_ = std::move(list);
  }
  return *modulesList_;
}

std::optional<PLAppDelegate::ModuleList> PLAppDelegate::modulesWithFilePath(
    const std::optional<std::string>& path) {
  if (!path) return std::nullopt;
  auto text = os::fs::readFile(*path);
  if (!text) return std::nullopt;
  auto json = os::Value::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_array()) return std::nullopt;
  ModuleList list;
  for (const auto& element : json) {
    auto module = element.is_object() ? PLModule::fromDictionary(element) : PLModule::model();
    list.push_back(module);
  }
  return list;
}

void PLAppDelegate::fetchModulesInfo() {
  OS_ASSERT_MAIN_THREAD();
  for (const auto& module : modulesList()) {
    if (!module->name) continue;
    if (auto object = os::ClassRegistry::shared().create(*module->name))
      classInfo_[*module->name] = object;
  }
}

void PLAppDelegate::initWXEnv() {
  OS_ASSERT_MAIN_THREAD();
  auto& runtime = os::ScriptRuntime::shared();
  runtime.setAppGroup(kAppGroup);
  runtime.setAppName(os::stringValue(os::Bundle::main().infoValue("CFBundleName")).value_or(""));
  runtime.setAppVersion(os::Bundle::main().shortVersion());
  runtime.initEnvironment();
}

void PLAppDelegate::registerModules() {
  OS_ASSERT_MAIN_THREAD();
  auto& runtime = os::ScriptRuntime::shared();
  for (const auto& module : modulesList()) {
    if (!module->name || !os::ClassRegistry::shared().exists(*module->name)) continue;
    if (!module->alia || module->alia->empty()) continue;
    auto it = classInfo_.find(*module->name);
    if (it == classInfo_.end() || !it->second) continue;
    if (os::isScriptModule(*it->second))
      runtime.registerModuleClass(*module->alia, *module->name);
    else if (os::isScriptComponent(*it->second))
      runtime.registerComponentClass(*module->alia, *module->name);
  }
  // Last, so that they take these names over from the registry and the runtime's own modules.
  runtime.registerModuleClass("xog_weexState", "XOGPLWXStateModule");
  runtime.registerModuleClass("navigator", "XOGPLWXNavigationModule");
}

void PLAppDelegate::registerHandlers() {
  OS_ASSERT_MAIN_THREAD();
  auto& runtime = os::ScriptRuntime::shared();
  runtime.setNavigationHandler(std::make_shared<XOGPLWXNavigationHandlerImpl>());
  runtime.setImageLoader(std::make_shared<XOGPLWXImgLoaderHandler>());
}

void PLAppDelegate::setWindowRootVC() {
  OS_ASSERT_MAIN_THREAD();
  const auto config = os::Bundle::main().config();
  std::optional<std::string> address;
  const auto debugEnv = config.is_object() && config.contains("DEV_DEBUG_ENV")
                            ? os::integerValue(config["DEV_DEBUG_ENV"])
                            : 0;
  if (configText(config, "PackageEnv") == "dev" && debugEnv == 3) {
    address = configText(config, "DEBUG_REMOTE_PATH");
  } else {
    const std::string local = os::fs::join(os::Sandbox::home(), "Documents/dist/index.js");
    if (os::fs::exists(local)) {
      address = fileURL(local);
    } else if (auto bundled = os::Bundle::main().pathForResource("dist/index", "js")) {
      address = fileURL(*bundled);
    }
  }
  auto page = std::make_shared<PLWeexViewController>(address);
  auto stack = std::make_shared<os::ScriptRootNavigationController>(page);
  window_ = std::make_shared<ui::Window>(ui::Screen::main().bounds());
  window_->setBackgroundColor(ui::Color::whiteColor());
  window_->setRootViewController(stack);
}

void PLAppDelegate::forwardLifeCycle() {
  using D = ui::ApplicationDelegate;
  // The plain calls: every module object that implements one gets it.
  auto plain = [this](std::function<void(ui::Application&)> D::*slot) {
    return [this, slot](ui::Application& a) {
      enumerateModulesResponseToSelector(slot, [&](D& m, bool&) { (m.*slot)(a); });
    };
  };
  applicationWillResignActive = plain(&D::applicationWillResignActive);
  applicationDidEnterBackground = plain(&D::applicationDidEnterBackground);
  applicationWillEnterForeground = plain(&D::applicationWillEnterForeground);
  applicationDidBecomeActive = plain(&D::applicationDidBecomeActive);
  applicationWillTerminate = plain(&D::applicationWillTerminate);
  applicationDidReceiveMemoryWarning = plain(&D::applicationDidReceiveMemoryWarning);
  didReceiveRemoteNotification = [this](ui::Application& a, const os::Value& userInfo) {
    enumerateModulesResponseToSelector(&D::didReceiveRemoteNotification, [&](D& m, bool&) {
      m.didReceiveRemoteNotification(a, userInfo);
    });
  };
  didReceiveRemoteNotificationFetchCompletionHandler =
      [this](ui::Application& a, const os::Value& userInfo,
             std::function<void(ui::BackgroundFetchResult)> done) {
        enumerateModulesResponseToSelector(
            &D::didReceiveRemoteNotificationFetchCompletionHandler, [&](D& m, bool&) {
              m.didReceiveRemoteNotificationFetchCompletionHandler(a, userInfo, done);
            });
      };
  didReceiveLocalNotification = [this](ui::Application& a, const ui::LocalNotification& n) {
    enumerateModulesResponseToSelector(&D::didReceiveLocalNotification,
                                       [&](D& m, bool&) { m.didReceiveLocalNotification(a, n); });
  };
  didRegisterForRemoteNotificationsWithDeviceToken = [this](ui::Application& a,
                                                            const os::Data& token) {
    enumerateModulesResponseToSelector(
        &D::didRegisterForRemoteNotificationsWithDeviceToken,
        [&](D& m, bool&) { m.didRegisterForRemoteNotificationsWithDeviceToken(a, token); });
  };
  didFailToRegisterForRemoteNotificationsWithError = [this](ui::Application& a,
                                                            const std::string& error) {
    enumerateModulesResponseToSelector(
        &D::didFailToRegisterForRemoteNotificationsWithError,
        [&](D& m, bool&) { m.didFailToRegisterForRemoteNotificationsWithError(a, error); });
  };
  // Opened addresses reach the modules only when there is one; the answer is whether there was.
  handleOpenURL = [this](ui::Application& a, const std::optional<std::string>& url) {
    if (!url) return false;
    enumerateModulesResponseToSelector(&D::handleOpenURL,
                                       [&](D& m, bool&) { m.handleOpenURL(a, url); });
    return true;
  };
  openURLOptions = [this](ui::Application& a, const std::optional<std::string>& url,
                          const os::Value& options) {
    if (!url) return false;
    enumerateModulesResponseToSelector(&D::openURLOptions,
                                       [&](D& m, bool&) { m.openURLOptions(a, url, options); });
    return true;
  };
  performActionForShortcutItem = [this](ui::Application& a,
                                        const std::optional<ui::ShortcutItem>& item,
                                        std::function<void(bool)> done) {
    enumerateModulesResponseToSelector(&D::performActionForShortcutItem, [&](D& m, bool&) {
      m.performActionForShortcutItem(a, item, done);
    });
  };
  handleEventsForBackgroundURLSession = [this](ui::Application& a, const std::string& identifier,
                                               std::function<void()> done) {
    enumerateModulesResponseToSelector(&D::handleEventsForBackgroundURLSession, [&](D& m, bool&) {
      m.handleEventsForBackgroundURLSession(a, identifier, done);
    });
  };
  // The first module that continues the activity ends the walk.
  continueUserActivity = [this](ui::Application& a, const ui::UserActivity& activity,
                                RestorationHandler restoration) {
    bool continued = false;
    enumerateModulesResponseToSelector(&D::continueUserActivity, [&](D& m, bool& stop) {
      if (m.continueUserActivity(a, activity, restoration)) continued = stop = true;
    });
    return continued;
  };
}
