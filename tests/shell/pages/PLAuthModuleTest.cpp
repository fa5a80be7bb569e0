/*
 * Asks the auth module for its answers the way a page script does, by a synchronous call on a live
 * page instance, and compares them with the state the module draws on. Each test starts with a
 * page already on screen. The tests then change shared state (reachability flags, the signed-in
 * user, the screen's insets, the bundle's config file) and ask again on the same page, so an
 * answer has to follow the current state and not the state at page load.
 */
#include "shell/pages/PLAuthModule.h"

#include <gtest/gtest.h>

#include "foundation/net/PLHTTPManager.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "platform/device/Reachability.h"
#include "platform/device/ReachabilityMonitor.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "shell/pages/PLWeexViewController.h"
#include "tests/shell/pages/PagesFixture.h"

namespace {

class PLAuthModuleTest : public PagesFixture {
 protected:
  void SetUp() override {
    PagesFixture::SetUp();
    // The recording page calls a module as soon as it renders, so the runtime's registrations come
    // before the page is bound and shown.
    setUpRuntime();
    bindRecordingPage("home.js");
    page = std::make_shared<PLWeexViewController>("home.js");
    h->setRoot(std::make_shared<ui::NavigationController>(page));
    h->pump();
  }
  // Uses the instance without a null check, so the page must already be shown. "no answer" stands
  // for an empty optional, which keeps a call that returned nothing apart from one that returned
  // null.
  os::Value ask(const std::string& operation) {
    return page->instance()->callModuleSync("plAuthModule", operation).value_or("no answer");
  }
  std::shared_ptr<PLWeexViewController> page;
};

TEST_F(PLAuthModuleTest, NetworkEnvironmentNamesTheKindOfNetworkAndZeroWhenUnknown) {
  struct Case {
    bool monitoring;
    unsigned flags;
    const char* answer;
  };
  // The first two cases have the same flags and differ only in monitoring: a reachable network
  // still answers "0" until the monitor runs. The WWAN bit added to the reachable one turns "2"
  // into "1".
  const Case cases[] = {
      {false, os::ReachabilityReachable, "0"},
      {true, os::ReachabilityReachable, "2"},
      {true, os::ReachabilityReachable | os::ReachabilityIsWWAN, "1"},
      {true, 0u, "0"},
  };
  for (const auto& c : cases) {
    os::Reachability::shared().setFlags(c.flags);
    if (c.monitoring)
      os::ReachabilityMonitor::shared().startMonitoring();
    else
      os::ReachabilityMonitor::shared().stopMonitoring();
    EXPECT_EQ(ask("networkEnvironment"), c.answer);
  }
}

TEST_F(PLAuthModuleTest, HandsPagesTheSessionTheServerAndTheVideoHost) {
  EXPECT_TRUE(ask("userInfo").is_null());
  auto user = std::make_shared<PLUserModel>();
  user->setValueForKey("accountId", "a-1");
  PLSingleton::shareInstance().setUser(user);
  // The session comes back as JSON text and not as an object, so it is parsed before its accountId
  // is compared.
  const auto info = ask("userInfo");
  ASSERT_TRUE(info.is_string());
  EXPECT_EQ(os::Value::parse(info.get<std::string>())["accountId"], "a-1");
  EXPECT_EQ(ask("baseUrl"), PLHTTPManager::shareManager().baseUrl());
  EXPECT_EQ(ask("userToken"), PLSingleton::shareInstance().userToken());
  EXPECT_EQ(ask("iSiPhoneXSerious"), true);  // the screen has a home-indicator inset
  // A top inset of 20 with a bottom inset of 0 must answer false, so an inset at the top alone is
  // not enough.
  ui::Screen::main().setSafeAreaInsets({20, 0, 0, 0});
  EXPECT_EQ(ask("iSiPhoneXSerious"), false);

  struct Case {
    const char* env;  // nullptr: no "Config" at all
    const char* answer;
  };
  const Case cases[] = {
      {"prod", "https://video.example/"},
      {"test", "https://video-test.example/"},
      {nullptr, "https://video.test.backend.invalid/"},
  };
  for (const auto& c : cases) {
    // Both hosts are written in each pass that has a file, so PackageEnv alone decides between
    // them.
    config = os::Value::object();
    config["VideoHostProd"] = "https://video.example/";
    config["VideoHostTest"] = "https://video-test.example/";
    if (c.env) {
      config["PackageEnv"] = c.env;
      writeConfig();
    } else {
      // The pass before left its file in the bundle, and clearing the config value does not touch
      // the disk. Without this removal the "test" host would still be found.
      os::fs::removeItem(os::fs::join(bundle, "Config.plist"));
    }
    EXPECT_EQ(ask("videoUrl"), c.answer);
  }
}

}  // namespace
