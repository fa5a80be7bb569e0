// Session notifications on every screen: a 403 or a maintenance answer from the fake back-end,
// with real navigation stacks in the harness' window.
#include "foundation/session/PLViewController.h"

#include <gtest/gtest.h>

#include "account/PLLoginViewController.h"
#include "account/PLSystemMaintenanceViewController.h"
#include "foundation/hooks/PLUIServices.h"
#include "foundation/net/PLHTTPManager.h"
#include "foundation/net/PLNetworkingManager.h"
#include "foundation/session/PLSingleton.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"
#include "tests/support/platform/FakeBackend.h"
#include "tests/support/platform/TestFixture.h"
#include "tests/support/ui/Harness.h"
#include "tests/support/platform/MainThreadViolations.h"
#include "ui/base/PLToast.h"

namespace {

constexpr const char* kEnded = "该账户登录状态已失效，请检查并重新登录";

class ListScreen : public ui::ViewController {};
class DetailScreen : public ui::ViewController {};
class BrandedLogin : public PLLoginViewController {};

class SessionScreens : public TestFixture {
 protected:
  void SetUp() override {
    TestFixture::SetUp();
    PLViewController::install();
    PLHTTPManager::shareManager().setBaseUrl(backend.baseUrl());
    // Every text goes on to the one toast of the window, as in the application.
    PLUIServices::install(
        [this](const std::string& text) {
          toasts.push_back(text);
          PLToast::shareInstance().showMessage(text);
        },
        [] {});
    observers.observe(kPLUserLogoutNotification, [this](const os::Notification&) { ++logouts; });
    observers.observe(kPLSystemMaintenanceNotification,
                      [this](const os::Notification&) { ++maintenances; });
    observers.observe(kPLTokenInvalidNotification,
                      [this](const os::Notification&) { ++tokenInvalids; });
    signIn();
  }

  void signIn() {
    auto& session = PLSingleton::shareInstance();
    session.saveUserInfo({{"accountId", "u1"}, {"account_number__c", "13800000000"}});
    session.setUserToken("tok");
    os::MainQueue::runUntil([&] { return session.user() != nullptr; }, 10);
  }

  os::Value storedUserInfo() {
    os::Value info;
    PLSingleton::shareInstance().getInfo(kPLUserInfosKey, [&](const os::Value& v) { info = v; });
    return info;
  }

  // Sends one JSON request answered with `status` and waits until its notification is out.
  void answer(int status, const std::string& body) {
    FakeBackend::Reply reply;
    reply.status = status;
    reply.body = body;
    backend.reply("guarded", reply);
    const int before = posts();
    auto manager = std::make_shared<PLNetworkingManager>("guarded");
    manager->postRequestWithBodyStyle(os::Value::object(), [](auto&, auto&) {});
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return posts() > before; }, 10));
    h.pump();
  }
  int posts() { return tokenInvalids + maintenances; }

  ui::ViewController* rootTop() {
    auto* nav = dynamic_cast<ui::NavigationController*>(h.window->rootViewController().get());
    return nav ? nav->topViewController() : nullptr;
  }

  Harness h;
  FakeBackend backend;
  os::ObserverBag observers;
  std::vector<std::string> toasts;
  int logouts = 0;
  int tokenInvalids = 0;
  int maintenances = 0;
};

TEST_F(SessionScreens, A403OnTheDetailAndAgainOnTheListShownAgainEndsTheSession) {
  for (bool popFirst : {false, true}) {
    SCOPED_TRACE(popFirst ? "list shown again after the detail was popped" : "pushed detail");
    toasts.clear();
    logouts = 0;
    auto list = std::make_shared<ListScreen>();
    auto nav = std::make_shared<ui::NavigationController>(list);
    h.setRoot(nav);
    nav->pushViewController(std::make_shared<DetailScreen>(), true);
    h.advance(1);
    if (popFirst) {
      nav->popViewController(true);
      h.advance(1);
      ASSERT_EQ(nav->topViewController(), list.get());
    }

    answer(403, R"({"success":0})");

    ASSERT_NE(rootTop(), nullptr);
    EXPECT_EQ(PLViewController::className(*rootTop()), "PLLoginViewController");
    EXPECT_EQ(logouts, 1);
    // Every observer on display shows the same text through the one toast: one toast is seen,
    // for the toast's two seconds.
    ASSERT_FALSE(toasts.empty());
    for (const auto& t : toasts) EXPECT_EQ(t, kEnded);
    EXPECT_EQ(h.toast(), kEnded);
    h.advance(2.1);
    EXPECT_FALSE(h.toastVisible());
    EXPECT_EQ(PLSingleton::shareInstance().userToken(), "");
    EXPECT_TRUE(storedUserInfo().is_null());
    signIn();
  }
}

TEST_F(SessionScreens, ContainersAloneNeverActButStillShowTheText) {
  auto tabs = std::make_shared<ui::TabBarController>();
  tabs->setViewControllers({std::make_shared<ui::NavigationController>()});
  h.setRoot(tabs);
  answer(403, "{}");
  EXPECT_EQ(h.window->rootViewController(), tabs);
  EXPECT_EQ(logouts, 0);
  EXPECT_EQ(toasts, std::vector<std::string>({kEnded, kEnded}));
  EXPECT_EQ(PLSingleton::shareInstance().userToken(), "tok");
}

TEST_F(SessionScreens, MaintenanceNoticeBecomesRootAndKeepsTheSession) {
  auto nav = std::make_shared<ui::NavigationController>(std::make_shared<ListScreen>());
  h.setRoot(nav);
  answer(503, R"({"code":999999,"result":{"start":"22:00","end":"23:00"}})");
  auto* notice =
      dynamic_cast<PLSystemMaintenanceViewController*>(h.window->rootViewController().get());
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->timeDictionary(), (os::Value{{"start", "22:00"}, {"end", "23:00"}}));
  EXPECT_NE(h.label("更新时间：22:00~23:00，期间现场助手系统将停止运行，给您带来不便，敬请谅解！"),
            nullptr);
  EXPECT_EQ(PLSingleton::shareInstance().userToken(), "tok");
  EXPECT_FALSE(storedUserInfo().is_null());
  EXPECT_EQ(logouts, 0);
}

TEST_F(SessionScreens, AScreenPresentingTheSignInScreenDoesNotAct) {
  // Presented over full screen the list stays in the window: only what it presents stops it.
  auto showPresenting = [&](std::shared_ptr<ui::ViewController> top) {
    auto list = std::make_shared<ListScreen>();
    h.setRoot(std::make_shared<ui::NavigationController>(list));
    auto modal = std::make_shared<ui::NavigationController>(std::move(top));
    modal->setModalPresentationStyle(ui::ModalPresentationStyle::OverFullScreen);
    list->present(modal, false);
    h.pump();
    return list;
  };
  auto branded = showPresenting(std::make_shared<BrandedLogin>());
  EXPECT_FALSE(PLViewController::hadPresentLoginAgain(*branded));  // only the exact class counts
  h.window->rootViewController()->dismiss(false);
  h.pump();

  auto list = showPresenting(std::make_shared<PLLoginViewController>());
  ASSERT_TRUE(PLViewController::hadPresentLoginAgain(*list));
  auto root = h.window->rootViewController();
  os::Notification maintenance;
  maintenance.name = kPLSystemMaintenanceNotification;
  maintenance.object = os::Value::object();
  PLViewController::pl_systemMaintenance(*list, maintenance);
  PLViewController::pl_UserInvalid(*list);
  EXPECT_EQ(h.window->rootViewController(), root);
  EXPECT_EQ(PLSingleton::shareInstance().userToken(), "tok");
  EXPECT_EQ(logouts, 0);
  EXPECT_EQ(toasts, std::vector<std::string>{"该账户已在其它设备登录，请检查并重新登录"});
  h.window->rootViewController()->dismiss(false);
  h.pump();
}

TEST_F(SessionScreens, StatusBarStyleComesFromTheTopScreenAndOnlyTheExactSignInClassIsLight) {
  struct Case {
    std::shared_ptr<ui::ViewController> top;
    ui::StatusBarStyle style;
  } cases[] = {
      {std::make_shared<PLLoginViewController>(), ui::StatusBarStyle::LightContent},
      {std::make_shared<BrandedLogin>(), ui::StatusBarStyle::Default},
      {std::make_shared<ListScreen>(), ui::StatusBarStyle::Default},
  };
  for (auto& c : cases) {
    ui::NavigationController nav(c.top);
    EXPECT_EQ(nav.preferredStatusBarStyle(), c.style) << PLViewController::className(*c.top);
    EXPECT_EQ(c.top->preferredStatusBarStyle(), c.style);
  }
}

TEST_F(SessionScreens, DisappearingEndsAlsoTheScreensOwnRegistrationsUnderTheseNames) {
  auto list = std::make_shared<ListScreen>();
  auto nav = std::make_shared<ui::NavigationController>(list);
  h.setRoot(nav);
  auto& center = os::NotificationCenter::defaultCenter();
  int own = 0;
  center.addObserver(list.get(), kPLWillRemoveCurrentUserFilesNotification,
                     [&](const os::Notification&) { ++own; });
  const size_t before = center.observerCount(kPLUserInvalidNotification);
  nav->pushViewController(std::make_shared<DetailScreen>(), false);
  h.pump();
  center.post(kPLWillRemoveCurrentUserFilesNotification);
  EXPECT_EQ(own, 0);
  // The list left, the detail came: the count of observers is the same.
  EXPECT_EQ(center.observerCount(kPLUserInvalidNotification), before);
}

#ifndef NDEBUG
// The hooks run inside the screens' steps on the main thread; a worker calling one is reported.
TEST_F(SessionScreens, HooksCalledOffTheMainThreadAreReported) {
  auto screen = std::make_shared<ListScreen>();
  h.setRoot(std::make_shared<ui::NavigationController>(screen));
  MainThreadViolations violations;
  EXPECT_TRUE(violations.onMainThread([&] { PLViewController::pl_viewDidLoad(*screen); }).empty());
  const auto off =
      violations.offMainThread([&] { PLViewController::pl_viewDidDisappear(*screen, false); });
  ASSERT_FALSE(off.empty());
  EXPECT_NE(off.front().find("pl_viewDidDisappear"), std::string::npos) << off.front();
}
#endif

}  // namespace
