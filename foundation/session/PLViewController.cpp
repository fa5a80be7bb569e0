/*
 * Makes the visible screen react when the session ends or the system goes into maintenance.
 * install() hooks the screen life cycle: loading and appearing register the handlers in kObserved,
 * disappearing removes them. A posted notification reaches a handler, which acts only if mayAct
 * allows it and then replaces the window's root controller. Everything except className asserts or
 * relies on the main thread.
 */
#include "foundation/session/PLViewController.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "foundation/hooks/PLUIServices.h"
#include "foundation/net/PLNetworkingManager.h"
#include "foundation/session/PLSingleton.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/Window.h"

namespace PLViewController {

namespace {

// This name serves twice: the class registry creates the login screen from it, and className()
// results are compared with it. Renaming the class means changing both the registration and this
// string.
constexpr const char* kLoginClass = "PLLoginViewController";
constexpr const char* kMaintenanceClass = "PLSystemMaintenanceViewController";
constexpr const char* kSessionEndedText = "该账户登录状态已失效，请检查并重新登录";

using Handler = void (*)(ui::ViewController&, const os::Notification&);

struct Observed {
  const char* name;
  Handler handler;
};

// Registration and removal both walk this table, so a new entry here needs no other change to be
// observed and released.
const Observed kObserved[] = {
    {kPLTokenInvalidNotification,
     [](ui::ViewController& c, const os::Notification&) { pl_TokenInvalid(c); }},
    {kPLTokenExpiredNotification,
     [](ui::ViewController& c, const os::Notification&) { pl_TokenExpired(c); }},
    {kPLUserInvalidNotification,
     [](ui::ViewController& c, const os::Notification&) { pl_UserInvalid(c); }},
    {kPLUserIsForbiddenNotification,
     [](ui::ViewController& c, const os::Notification&) { pl_UserIsForbidden(c); }},
    {kPLSystemMaintenanceNotification, &pl_systemMaintenance},
};

// Several registered screens can receive the same post; this lets through only one that is in a
// window and has no login screen presented over it.
bool mayAct(const ui::ViewController& controller) {
  return isCurrentViewController(controller) && !hadPresentLoginAgain(controller);
}

void showAfterLoginAgain(ui::ViewController& controller, const char* text) {
  pl_loginAgain(controller);
  PLUIServices::showToast(text);
}

}  // namespace

void install() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::ScreenHooks hooks;
  hooks.didLoad = [](ui::ViewController& c) { pl_viewDidLoad(c); };
  // Appearing registers again because didDisappear removed the observers, and a screen that
  // returns does not load its view a second time.
  hooks.willAppear = [](ui::ViewController& c) { pl_viewDidLoad(c); };
  hooks.didDisappear = [](ui::ViewController& c) { pl_viewDidDisappear(c, false); };
  hooks.answeringChild = [](const ui::ViewController& c) -> ui::ViewController* {
    auto* navigation = dynamic_cast<const ui::NavigationController*>(&c);
    return navigation ? navigation->topViewController() : nullptr;
  };
  hooks.defaultStatusBarStyle = [](const ui::ViewController& c) {
    return preferredStatusBarStyle(c);
  };
  ui::ViewController::setScreenHooks(std::move(hooks));
}

std::string className(const ui::ViewController& controller) {
  const char* mangled = typeid(controller).name();
  int status = 0;
  // __cxa_demangle returns memory from malloc, hence the std::free deleter. For example,
  // "21PLLoginViewController" becomes "PLLoginViewController"; if demangling fails, the mangled
  // name is returned.
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

void pl_viewDidLoad(ui::ViewController& controller) {
  OS_ASSERT_MAIN_THREAD();
  auto& center = os::NotificationCenter::defaultCenter();
  // The block holds the screen weakly: a screen dropped while still registered does nothing.
  std::weak_ptr<ui::ViewController> weak =
      std::static_pointer_cast<ui::ViewController>(controller.weak_from_this().lock());
  for (const auto& entry : kObserved) {
    // Removing first keeps one registration per name when willAppear follows didLoad; otherwise
    // one post would run the handler twice.
    center.removeObserver(&controller, entry.name);
    Handler handler = entry.handler;
    center.addObserver(&controller, entry.name, [weak, handler](const os::Notification& note) {
      // The locked pointer also keeps the screen alive while its handler runs, since the handler
      // may replace the root controller that owned it. A screen not held by a shared_ptr at
      // registration leaves `weak` empty, and its handler never runs.
      if (auto screen = weak.lock()) handler(*screen, note);
    });
  }
}

void pl_viewDidDisappear(ui::ViewController& controller, bool animated) {
  OS_ASSERT_MAIN_THREAD();
  (void)animated;
  auto& center = os::NotificationCenter::defaultCenter();
  for (const auto& entry : kObserved) center.removeObserver(&controller, entry.name);
  // This name is not in kObserved, so the loop above does not cover it.
  center.removeObserver(&controller, kPLWillRemoveCurrentUserFilesNotification);
}

bool isCurrentViewController(const ui::ViewController& controller) {
  OS_ASSERT_MAIN_THREAD();
  // Containers share the window with the screen they show; excluding them leaves the reaction to
  // that screen.
  if (dynamic_cast<const ui::TabBarController*>(&controller)) return false;
  if (dynamic_cast<const ui::NavigationController*>(&controller)) return false;
  // The loaded check comes first, so the window is asked for only once a view exists.
  return controller.isViewLoaded() && controller.viewWindow() != nullptr;
}

bool hadPresentLoginAgain(const ui::ViewController& controller) {
  OS_ASSERT_MAIN_THREAD();
  // A screen inside a container presents through it: the container holds the presentation.
  std::shared_ptr<ui::ViewController> presented;
  // The climb stops at the nearest controller that presents something, and only that presentation
  // is examined.
  for (const ui::ViewController* c = &controller; c && !presented; c = c->parentViewController())
    presented = c->presentedViewController();
  // With nothing presented, the cast of a null pointer gives null and the answer is false.
  auto* navigation = dynamic_cast<ui::NavigationController*>(presented.get());
  if (!navigation || !navigation->topViewController()) return false;
  return className(*navigation->topViewController()) == kLoginClass;
}

void pl_loginAgain(ui::ViewController& controller) {
  OS_ASSERT_MAIN_THREAD();
  if (!mayAct(controller)) return;
  auto& session = PLSingleton::shareInstance();
  // The token is gone once this call returns, so the login screen created below starts without
  // one.
  session.removeTokens();
  session.removeInfos();
  auto login = os::ClassRegistry::shared().create<ui::ViewController>(kLoginClass);
  auto window = ui::Application::shared().mainWindow();
  if (login && window)
    window->setRootViewController(std::make_shared<ui::NavigationController>(login));
  // Posted last, so observers find the token already removed. The session's `user` object is still
  // set, because removeInfos leaves it alone.
  os::NotificationCenter::defaultCenter().post(kPLUserLogoutNotification);
}

void pl_TokenInvalid(ui::ViewController& controller) {
  OS_ASSERT_MAIN_THREAD();
  showAfterLoginAgain(controller, kSessionEndedText);
}
void pl_TokenExpired(ui::ViewController& controller) {
  OS_ASSERT_MAIN_THREAD();
  showAfterLoginAgain(controller, kSessionEndedText);
}
void pl_UserInvalid(ui::ViewController& controller) {
  OS_ASSERT_MAIN_THREAD();
  showAfterLoginAgain(controller, "该账户已在其它设备登录，请检查并重新登录");
}
void pl_UserIsForbidden(ui::ViewController& controller) {
  OS_ASSERT_MAIN_THREAD();
  showAfterLoginAgain(controller, "该账户已禁用，如有需要请联系管理员");
}

void pl_systemMaintenance(ui::ViewController& controller, const os::Notification& notification) {
  OS_ASSERT_MAIN_THREAD();
  // Unlike the login path, maintenance keeps the token and stored infos; only the root controller
  // changes.
  if (!mayAct(controller)) return;
  auto notice = os::ClassRegistry::shared().create<ui::ViewController>(kMaintenanceClass);
  auto window = ui::Application::shared().mainWindow();
  if (!notice || !window) return;
  // The times are handed over before the notice becomes root. A registered class that does not
  // implement PLSystemMaintenanceScreen is still shown, just without them.
  if (auto* receiver = dynamic_cast<PLSystemMaintenanceScreen*>(notice.get()))
    receiver->setTimeDictionary(notification.object);
  window->setRootViewController(notice);
}

ui::StatusBarStyle preferredStatusBarStyle(const ui::ViewController& controller) {
  OS_ASSERT_MAIN_THREAD();
  // The comparison uses the exact dynamic class, so a subclass of the login screen gets the
  // default style.
  return className(controller) == kLoginClass ? ui::StatusBarStyle::LightContent
                                              : ui::StatusBarStyle::Default;
}

}  // namespace PLViewController
