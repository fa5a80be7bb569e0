// The settings screen driven as a person uses it: the two switches and what they store, the rows
// that open pages and the password change, and the sign-out with and without a network.
#include "account/PLSettingViewController.h"

#include <gtest/gtest.h>

#include "account/PLForgetPassWordViewController.h"
#include "account/PLLoginViewController.h"
#include "account/PLPersonalWarningTableViewCell.h"
#include "foundation/net/PLHTTPManager.h"
#include "foundation/session/PLViewController.h"
#include "platform/device/PushClient.h"
#include "platform/os/Log.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Switch.h"
#include "shell/web/PLWebViewController.h"
#include "tests/account/PersonalFixture.h"
#include "ui/base/PLRootViewController.h"

namespace {

// The tests open the settings in a navigation controller, reach rows by their index in section 0,
// and then check the stored defaults, the page on top or what is left of the session. Both
// sign-out tests run through signOutAndCheck(), which differs between them only in whether the
// server can be reached and its request inspected. open() replaces screen and nav, so opening
// again shows what a new screen reads from storage.
constexpr const char* kSignOut = "app/base/auth/loginOut";
// This and the next string have to equal the keys the screen stores its switches under, letter for
// letter.
constexpr const char* kSound = "app_sound_control";
constexpr const char* kShake = "plCommonSharkItOffUserDefulteKey";

class Settings : public PersonalFixture {
 protected:
  void SetUp() override {
    PersonalFixture::SetUp();
    signIn(staffMember());
    // Gives the sign-out some stored settings to remove; without them the check for null at the
    // end would prove nothing.
    os::UserDefaults::standard().setObject(kPLUserSettingsKey, os::Value{{"k", "v"}});
  }
  PLSettingViewController& open() {
    screen = std::make_shared<PLSettingViewController>();
    nav = std::make_shared<ui::NavigationController>(screen);
    h->setRoot(nav);
    h->pump();
    return *screen;
  }
  PLPersonalWarningTableViewCell* switchRow(int64_t row) {
    // The row is scrolled into view and laid out first, because a table hands out cells for the
    // rows it shows. The tests ask for the cell again at each use instead of keeping the pointer,
    // as a cell can be reused after scrolling. A cell of another class gives null.
    auto* table = screen->tableView().get();
    table->scrollToRowAtIndexPath(ui::IndexPath::forRow(row, 0), ui::TableViewScrollPosition::Top,
                                  false);
    h->pump();
    return dynamic_cast<PLPersonalWarningTableViewCell*>(
        table->cellForRowAtIndexPath(ui::IndexPath::forRow(row, 0)));
  }
  void tapRow(int64_t row) {
    h->tapRow(screen->tableView().get(), ui::IndexPath::forRow(row, 0));
    h->advance(0.5);
  }
  static os::Value stored(const char* key) {
    // Read as an object, so a key that was never stored or has been removed gives null and not
    // false.
    return os::UserDefaults::standard().objectForKey(key);
  }
  void signOut() {
    // Stops once the sheet's "退出" is tapped. The caller has to settle() before it looks at the
    // result.
    h->tap(h->button("退出登录"));
    h->advance(0.5);
    ASSERT_EQ(h->alertMessage(), "是否退出登录");
    ASSERT_EQ(h->alertActions(), (std::vector<std::string>{"退出", "取消"}));
    h->tapAlert("退出");
  }

  void signOutAndCheck(bool network);

  std::shared_ptr<PLSettingViewController> screen;
  std::shared_ptr<ui::NavigationController> nav;
};

TEST_F(Settings, TheSwitchesShowAndStoreTheirOppositeSenses) {
  open();
  // With nothing stored, row 6 starts on and row 7 starts off.
  EXPECT_TRUE(switchRow(6)->seetSwitch().isOn());
  EXPECT_FALSE(switchRow(7)->seetSwitch().isOn());

  // Row 6 stores the opposite of what it shows: the first tap turns it off and stores true, the
  // second turns it on and stores false. Row 7 stores what it shows, so turning it on stores true.
  h->tap(&switchRow(6)->seetSwitch());
  EXPECT_EQ(stored(kSound), true);
  h->tap(&switchRow(6)->seetSwitch());
  EXPECT_EQ(stored(kSound), false);
  h->tap(&switchRow(7)->seetSwitch());
  EXPECT_EQ(stored(kShake), true);

  // The rows themselves do nothing; the stored values show again on a new screen.
  tapRow(6);
  tapRow(7);
  EXPECT_EQ(nav->topViewController(), screen.get());
  // Writes the sound value past the screen. The new screen has to show row 6 off for this true,
  // and row 7 on for the true stored by the tap above.
  os::UserDefaults::standard().setBool(kSound, true);
  open();
  EXPECT_FALSE(switchRow(6)->seetSwitch().isOn());
  EXPECT_TRUE(switchRow(7)->seetSwitch().isOn());
}

TEST_F(Settings, ThePersonalDataPagesAreOnTheProductionHostInAnyEnvironment) {
  // The requests are moved to another host first, so a page address built from the base URL would
  // show up in the comparison below.
  PLHTTPManager::shareManager().setBaseUrl("https://test.backend.invalid/api/v1/");
  struct Case {
    int64_t row;
    const char* url;
    const char* title;
  };
  const Case cases[] = {
      {4, "https://backend.invalid/app/appPersonalInformation.html", "个人信息收集清单"},
      {5, "https://backend.invalid/app/thirdInformationShare.html", "第三方信息共享清单"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    open();
    tapRow(c.row);
    auto* page = dynamic_cast<PLWebViewController*>(nav->topViewController());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->URLString(), c.url);
    EXPECT_EQ(page->titleString(), c.title);
  }
}

TEST_F(Settings, ThePasswordChangeGetsTheUsersPhoneAndEnterprise) {
  open();
  tapRow(1);
  auto* change = dynamic_cast<PLForgetPassWordViewController*>(nav->topViewController());
  ASSERT_NE(change, nullptr);
  EXPECT_EQ(change->phoneNumber(), "13812345678");
  EXPECT_EQ(change->enterpriseId(), "8801");
  EXPECT_EQ(change->controllerType(), 1);
}

TEST_F(Settings, CancellingTheSheetKeepsTheSession) {
  open();
  h->tap(h->button("退出登录"));
  h->advance(0.5);
  h->tapAlert("取消");
  h->pump();
  EXPECT_EQ(nav->topViewController(), screen.get());
  EXPECT_EQ(PLSingleton::shareInstance().userToken(), kToken);
  // Shows that the request is not sent before "退出" is chosen.
  EXPECT_TRUE(h->backend.requests(kSignOut).empty());
}

// Signs out through the sheet and checks what is left on the device; the server's answer, if any,
// changes nothing.
void Settings::signOutAndCheck(bool network) {
  h->backend.reply(kSignOut, R"({"success":1,"result":true})");
  // Nothing is expected to listen on this local port, so the request fails while the rest of the
  // sign-out has to run just the same.
  if (!network) PLHTTPManager::shareManager().setBaseUrl("http://127.0.0.1:9/api/v1/");
  // Set above zero, so that the zero at the end shows a reset.
  ui::Application::shared().setApplicationIconBadgeNumber(3);
  int logouts = 0;
  os::ObserverBag observers;
  observers.observe(kPLUserLogoutNotification, [&](const os::Notification&) { ++logouts; });
  std::vector<std::string> logged;
  const os::LogLevel level = os::logLevel();
  // At the debug level the sink also gets the detailed lines, which matters for the token search
  // at the end.
  os::setLogLevel(os::LogLevel::Debug);
  os::setLogSink([&](os::LogLevel, const std::string& line) { logged.push_back(line); });
  open();
  // The test gives up its own references, leaving the old screens to the window. If the sign-out
  // left anything else holding the old root, the weak pointer would not expire.
  std::weak_ptr<ui::ViewController> oldRoot = nav;
  screen.reset();
  nav.reset();
  signOut();
  settle();
  // The sink refers to the local list of lines, so it has to go before this function returns. The
  // log level is shared as well and gets its earlier value back.
  os::setLogSink(nullptr);
  os::setLogLevel(level);

  // Only a request that arrived can be inspected. The checks after this block hold for both cases.
  if (network) {
    // The query and the header carry the token the session held when "退出" was tapped.
    auto sent = h->backend.lastRequest(kSignOut);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "GET");
    EXPECT_EQ(sent->query, std::string("token=") + kToken);
    EXPECT_EQ(sent->header("Authorization"), std::string("AppToken ") + kToken);
    EXPECT_EQ(sent->header("currCompanyId"), "C7");
  }
  EXPECT_TRUE(oldRoot.expired());
  auto* root = dynamic_cast<ui::NavigationController*>(h->window->rootViewController().get());
  ASSERT_NE(root, nullptr);
  EXPECT_NE(dynamic_cast<PLLoginViewController*>(root->topViewController()), nullptr);
  EXPECT_EQ(ui::Application::shared().applicationIconBadgeNumber(), 0);
  EXPECT_EQ(os::PushClient::shared().badge(), 0);
  const auto& calls = os::PushClient::shared().aliasCalls();
  ASSERT_FALSE(calls.empty());
  // Earlier alias calls may be in the list; what counts is that the last one removes the alias.
  EXPECT_EQ(calls.back().kind, "deleteAlias");
  EXPECT_EQ(PLSingleton::shareInstance().user(), nullptr);
  EXPECT_EQ(PLSingleton::shareInstance().userToken(), "");
  EXPECT_EQ(PLSingleton::shareInstance().ossToken(), nullptr);
  EXPECT_TRUE(storedUserInfo().is_null());
  EXPECT_TRUE(stored(kPLUserSettingsKey).is_null());
  EXPECT_EQ(logouts, 1);
  // The token travels in the query of the sign-out request, so a log line with the full address
  // would give it away. With the line as message, a failure shows where it was found.
  for (const auto& line : logged) EXPECT_EQ(line.find(kToken), std::string::npos) << line;
}

TEST_F(Settings, SigningOutTellsTheServerAndEndsTheSessionOnTheDevice) {
  signOutAndCheck(true);
}

TEST_F(Settings, SigningOutWithoutANetworkStillEndsTheSession) {
  signOutAndCheck(false);
}

}  // namespace
