// The native start-up, launched through the entry delegate as the application loop does, against
// the fake back-end. A "stored session" is written before a simulated restart, so the launch
// finds it as the next run of the application would.
#include "shell/entry/AppDelegate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "account/PLLaunchViewController.h"
#include "account/PLLoginViewController.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLViewController.h"
#include "foundation/text/PLStringDate.h"
#include "missions/list/PLMissionAddNewOneViewController.h"
#include "platform/device/ChatClient.h"
#include "platform/device/PushClient.h"
#include "platform/device/ReachabilityMonitor.h"
#include "platform/os/Bundle.h"
#include "platform/os/Clock.h"
#include "platform/os/MainQueue.h"
#include "platform/os/PropertyList.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/Appearance.h"
#include "platform/ui/KeyboardManager.h"
#include "platform/ui/NavigationController.h"
#include "property_files/PLPropertyFileController.h"
#include "shell/entry/PLApplication.h"
#include "shell/tabs/PLTabBarController.h"
#include "tests/shell/ShellResourcesFixture.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/platform/TestFixture.h"
#include "tests/support/ui/Harness.h"

namespace {

// Both the scripted replies and signIns() go by this path. If the application moved to another
// one, signIns() would stay empty and the checks that nothing was sent would pass for the wrong
// reason.
constexpr const char* kLogin = "uaa/app/base/auth/login";
// A1 is also the account in the scripted replies, while E9 appears in none of them, so a request
// that carries E9 can only have taken it from the stored session.
const os::Value kUser{{"accountId", "A1"}, {"enterpriseId", "E9"}, {"name", "张工"}};

// Wraps the engineer the way a successful answer carries it, under result.engineer with success 1.
// The failing answer is written out as raw JSON in its own test.
os::Value engineerReply(const os::Value& engineer) {
  return os::Value{{"success", 1}, {"result", {{"engineer", engineer}}}};
}

class NativeStart : public TestFixture {
 protected:
  // The application's own information, settings and texts, in a copy a test may change.
  void SetUp() override {
    // The base set-up comes first, as the next line asks for the sandbox root to copy the
    // resources into.
    TestFixture::SetUp();
    resources = copyAppResources(sandboxRoot());
    os::Bundle::setResourcesPath(resources);
  }
  void TearDown() override {
    // The running application goes first, while its resources and sandbox are still in place.
    h.reset();
    os::Bundle::setResourcesPath("");
    TestFixture::TearDown();
  }
  // Changes only this test's copy of the settings. It may come before or after open(), but has to
  // come before the launch that reads the value.
  void setConfig(const std::string& key, const std::string& value) {
    setConfigSetting(resources, key, value);
  }

  // What an earlier run left behind.
  static void storeSession(const os::Value& info, const std::string& token) {
    // A null info or an empty token is skipped, which is how a test stores only one half of a
    // session. The drain at the end waits for the session's queue, so the stores are finished
    // before a restart follows.
    auto& session = PLSingleton::shareInstance();
    if (!info.is_null()) session.saveUserInfo(info);
    if (!token.empty()) session.saveUserToken(os::Value{{"usertoken", token}});
    session.infoQueue()->drain();
  }
  static void set(const std::string& key, const os::Value& value) {
    os::UserDefaults::standard().setObject(key, value);
  }
  static os::Value stored(const std::string& key) {
    return os::UserDefaults::standard().objectForKey(key);
  }
  // The same text the launch itself stores under this key after showing the guide pages.
  static void guideSeen() { set("lastVersion", "1.0.6"); }
  // The version is part of the key, so an agreement counts for that version alone.
  static void agreed() { set("agreementReadFlag1.0.6", "1"); }

  // A new run of the application with a harness; launch() follows once its answers are scripted.
  Harness& open() {
    // The old harness is dropped before the restart and the new one built after it, so neither
    // spans two runs. The returned reference, and any pointer into the old harness, ends with the
    // next open() or reset.
    h.reset();
    restart();
    h.emplace();
    return *h;
  }
  void launch() { h->launch("PLEntryAppDelegate"); }

  // Waits for the token sign-in's answer to be handled (it binds the push alias first) and for
  // the session's stores that follow it.
  void awaitSignInAnswer(size_t aliasCalls = 1) {
    ASSERT_TRUE(os::MainQueue::runUntil(
        [&] { return os::PushClient::shared().aliasCalls().size() >= aliasCalls; }, 10));
    // The drain lets the session's own queue finish first; the pump then runs what that work may
    // have handed to the main queue.
    PLSingleton::shareInstance().infoQueue()->drain();
    h->pump();
  }
  std::vector<FakeBackend::Request> signIns() {
    // Pumps before counting, so an empty result means that nothing was sent even after pending
    // main-queue work had its turn.
    h->pump();
    return h->backend.requests(kLogin);
  }
  // The callback writes into a local that is returned straight away, so this works only because
  // userInfo() calls back before it returns. A null value means no user is stored.
  static os::Value storedUserInfo() {
    os::Value info;
    PLSingleton::shareInstance().userInfo([&](const os::Value& v) { info = v; });
    return info;
  }
  // Compares whole texts; a label that merely contains the text does not count.
  bool shows(const std::string& text) {
    auto texts = h->visibleTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // Null when the window's root is not a navigation stack, so callers check the result before
  // using it. The controller stays owned by the stack.
  ui::ViewController* rootTop() {
    auto* nav = dynamic_cast<ui::NavigationController*>(h->window->rootViewController().get());
    return nav ? nav->topViewController() : nullptr;
  }

  std::string resources;
  // Empty until open(), so launch(), signIns(), shows() and rootTop() all need an open() before
  // them.
  std::optional<Harness> h;
};

TEST_F(NativeStart, FirstLaunchShowsTheGuidePagesAndSendsNothing) {
  // A complete session is stored on purpose: with it in place, only the unseen guide can explain
  // why no sign-in is sent. lastVersion is left unset for the same reason.
  storeSession(kUser, "tok-1");
  set("app_satisfied_popinfo", os::Value{{"launchTimes", "4"}, {"popTime", "2025-12-01"}});
  open();
  // Set after the restart and before the launch, so the 0 expected below is the launch's own
  // doing.
  ui::Application::shared().setApplicationIconBadgeNumber(5);
  launch();

  EXPECT_NE(h->visibleControllerAs<PLLaunchViewController>(), nullptr);
  EXPECT_EQ(stored("lastVersion"), "1.0.6");
  EXPECT_TRUE(signIns().empty());
  // The rest of the launch runs all the same.
  EXPECT_EQ(stored("app_satisfied_popinfo"),
            (os::Value{{"launchTimes", "5"}, {"popTime", "2025-12-01"}}));
  // Nothing was stored under this key, and the launch still creates the entry, marked as not seen.
  EXPECT_EQ(stored("app_rank_issee")["issee"], "0");
  EXPECT_EQ(ui::Application::shared().applicationIconBadgeNumber(), 0);
  EXPECT_FALSE(ui::KeyboardManager::shared().shouldShowToolbarPlaceholder);
  EXPECT_TRUE(os::ReachabilityMonitor::shared().isMonitoring());
  // The monitor runs only while the application is active, hence the check on both sides of this
  // call.
  h->resignActive();
  EXPECT_FALSE(os::ReachabilityMonitor::shared().isMonitoring());
  // Without the agreement of this version no outside service starts.
  EXPECT_TRUE(os::PushClient::shared().setups().empty());
  EXPECT_EQ(os::ChatClient::shared().appId(), "");
  // Bars made from now on take the application's look.
  EXPECT_FALSE(std::make_shared<ui::NavigationBar>()->isTranslucent());
  EXPECT_TRUE(ui::Appearance::searchBar().tintColor);
}

TEST_F(NativeStart, AStoredSessionShowsTheShellAtOnceAndSignsInWithTheToken) {
  storeSession(kUser, "tok-1");
  guideSeen();
  // The answer is scripted before the launch that asks for it. Its token differs from the stored
  // one, so each later check shows which of the two was used.
  open().backend.reply(kLogin, engineerReply({{"accountId", "A1"}, {"token", "tok-2"}}));
  launch();

  // The shell is there before the server has answered.
  auto* shell = dynamic_cast<PLTabBarController*>(rootTop());
  ASSERT_NE(shell, nullptr);
  // Tabs count from 0, so the shell opens on its second tab.
  EXPECT_EQ(shell->selectedIndex(), 1u);
  EXPECT_TRUE(shell->navigationController()->isNavigationBarHidden());

  awaitSignInAnswer();
  auto requests = signIns();
  ASSERT_EQ(requests.size(), 1u);
  const os::Value body = requests[0].json();
  EXPECT_EQ(body["needPasswordToMde"], 9);
  EXPECT_EQ(body["loginType"], 0);
  // The stored token travels in the password field; no real password is involved in this sign-in.
  EXPECT_EQ(body["password"], "tok-1");
  EXPECT_EQ(body["enterpriseId"], "E9");
  const std::string uuid = body["mobileUuid"].get<std::string>();
  // A UUID is written with 36 characters, four of them hyphens; without those, 32 remain.
  EXPECT_EQ(uuid.size(), 32u);
  EXPECT_EQ(uuid.find('-'), std::string::npos);
  EXPECT_EQ(stored("appDeviceUuid"), uuid);
  EXPECT_EQ(os::PushClient::shared().aliasCalls().back().alias, "A1");

  // The reply's token is kept out of the stored user info and saved as the session's.
  EXPECT_FALSE(storedUserInfo().contains("token"));
  // The restart makes the next line read the token back from storage instead of from the object
  // that received the reply.
  open();
  EXPECT_EQ(PLSingleton::shareInstance().userToken(), "tok-2");

  // The next launch sends the same device id.
  h->backend.reply(kLogin, engineerReply({{"accountId", "A1"}}));
  launch();
  awaitSignInAnswer();
  // One again, not two: the new harness has its own back-end, which saw nothing of the first run.
  ASSERT_EQ(signIns().size(), 1u);
  EXPECT_EQ(signIns()[0].json()["mobileUuid"], uuid);
  EXPECT_EQ(signIns()[0].json()["password"], "tok-2");
}

TEST_F(NativeStart, WithoutUserOrTokenTheSignInScreenShows) {
  struct Case {
    const char* name;
    os::Value info;
    std::string token;
  };
  // Each case lacks the other half, which shows that the shell needs both a user and a token.
  const Case cases[] = {{"user without token", kUser, ""},
                        {"token without user", os::Value(), "tok-1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without clearing both stores, the second case would add its token to the user left by the
    // first, and the two together would make a complete session.
    PLSingleton::shareInstance().removeTokens();
    PLSingleton::shareInstance().removeInfos();
    storeSession(c.info, c.token);
    guideSeen();
    open();
    launch();
    EXPECT_NE(h->visibleControllerAs<PLLoginViewController>(), nullptr);
    EXPECT_TRUE(signIns().empty());
  }
}

TEST_F(NativeStart, AStoredServerAddressTakesTheNextRequest) {
  storeSession(kUser, "tok-1");
  guideSeen();
  open();
  // A second server beside the harness's own. Only the stored address leads to it, so a request
  // arriving here proves the setting was followed, and the harness's back-end must stay untouched.
  FakeBackend chosen;
  chosen.reply(kLogin, engineerReply({{"accountId", "A1"}}));
  set("app_url_config_key", chosen.baseUrl());
  launch();
  // Waits for the request first and for its handling afterwards, so a wrong address fails here
  // with a clear cause.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return !chosen.requests(kLogin).empty(); }, 10));
  awaitSignInAnswer();
  EXPECT_TRUE(signIns().empty());
}

TEST_F(NativeStart, TheChosenOrganisationSurvivesOnlyWhileTheOrganisationsAreTheSame) {
  const os::Value orgA{{"companyCode", "a"},
                       {"companyName", "甲公司"},
                       {"permissions", {{{"permission", "AP01"}, {"permissionName", "工程师"}}}}};
  const os::Value orgB{{"companyCode", "b"},
                       {"companyName", "乙公司"},
                       {"permissions", {{{"permission", "AP02"}, {"permissionName", "施工方"}}}}};
  struct Case {
    const char* name;
    os::Value replied;
    const char* companyCode;
    const char* permission;
  };
  // The user had chosen b. If the reply still lists a and b, the choice stays with b and AP02. If
  // it lists only a, the choice falls back to a and its first permission, AP01. The reply names no
  // chosen company itself, so the result comes from comparing the lists.
  const Case cases[] = {
      {"same organisations", os::Value::array({orgA, orgB}), "b", "AP02"},
      {"one organisation fewer", os::Value::array({orgA}), "a", "AP01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case restarts twice. This one ends the previous case's run before the new session is
    // stored; the one inside open() makes the launch read that session back from storage.
    h.reset();
    restart();
    os::Value user = kUser;
    user["companyStructures"] = os::Value::array({orgA, orgB});
    // The choice is kept in these top-level fields, next to the list of organisations and not
    // inside it.
    user["companyCode"] = "b";
    user["companyName"] = "乙公司";
    user["permission"] = "AP02";
    user["permissionName"] = "施工方";
    storeSession(user, "tok-1");
    guideSeen();
    open().backend.reply(kLogin,
                         engineerReply({{"accountId", "A1"}, {"companyStructures", c.replied}}));
    launch();
    awaitSignInAnswer();
    const os::Value info = storedUserInfo();
    EXPECT_EQ(info["companyCode"], c.companyCode);
    EXPECT_EQ(info["permission"], c.permission);
  }
}

TEST_F(NativeStart, AFailedUserInfoStoreEndsTheSession) {
  storeSession(kUser, "tok-1");
  guideSeen();
  open().backend.reply(kLogin, engineerReply({{"accountId", "A1"}, {"token", "tok-2"}}));
  int logouts = 0;
  // Declared after the counter its callback writes to, so it is destroyed before that counter.
  os::ObserverBag observers;
  observers.observe(kPLUserLogoutNotification, [&](const os::Notification&) { ++logouts; });
  // Read the defaults in, then make their file impossible to write.
  const std::string path = os::UserDefaults::standard().path();
  // This read has to come before the file is removed: it brings the defaults into memory, where
  // the launch still finds the session and the seen guide.
  ASSERT_EQ(stored("lastVersion"), "1.0.6");
  std::filesystem::remove(path);
  // A directory with something in it now stands at the file's path, so the file can be neither
  // written nor put in its place.
  std::filesystem::create_directories(path + "/blocked");
  launch();

  // Waits for the logout notice, since the end of the session is what this case is about, not the
  // sign-in's normal finish.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return logouts > 0; }, 10));
  EXPECT_EQ(h->toast(), "用户信息获取失败!");
  EXPECT_NE(h->visibleControllerAs<PLLoginViewController>(), nullptr);
  // The session's values are handled on its queue, so it is emptied before they are read. Neither
  // the old tok-1 nor the reply's tok-2 may be left.
  PLSingleton::shareInstance().infoQueue()->drain();
  EXPECT_EQ(PLSingleton::shareInstance().userToken(), "");
  EXPECT_TRUE(storedUserInfo().is_null());
  // Plain remove() refuses a directory that is not empty.
  std::filesystem::remove_all(path);
}

TEST_F(NativeStart, AFailedTokenSignInKeepsTheShellAndTheSession) {
  storeSession(kUser, "tok-1");
  guideSeen();
  open().backend.reply(kLogin, R"({"success":0,"error":"服务繁忙"})");
  launch();
  // The server's own error text is shown as it came, which makes the toast the sign that the
  // failure was handled.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return h->toast() == "服务繁忙"; }, 10));
  EXPECT_NE(dynamic_cast<PLTabBarController*>(rootTop()), nullptr);
  // A refused sign-in changes nothing that is stored: the old token stays and can be tried again
  // at the next launch.
  EXPECT_EQ(PLSingleton::shareInstance().userToken(), "tok-1");
  EXPECT_EQ(storedUserInfo()["accountId"], "A1");
}

TEST_F(NativeStart, QuickActionsOpenTheirScreenOverANewShellOnceTheGuideWasSeen) {
  storeSession(kUser, "tok-1");
  guideSeen();
  open().backend.reply(kLogin, engineerReply({{"accountId", "A1"}}));
  launch();
  awaitSignInAnswer();

  struct Case {
    const char* type;
    std::function<bool(ui::ViewController*)> isTarget;
  };
  const Case cases[] = {
      {"NewOrder",
       [](ui::ViewController* top) {
         // The cast's pointer turns into true when the top screen is of this class and into false
         // when it is null.
         return dynamic_cast<PLMissionAddNewOneViewController*>(top);
       }},
      {"OneProperty",
       [](ui::ViewController* top) {
         // This screen must also ask for the bottom bar to be hidden; the class alone is not
         // enough.
         return dynamic_cast<PLPropertyFileController*>(top) && top->hidesBottomBarWhenPushed();
       }},
  };
  // Starts at 1 for the launch's own sign-in. Each shortcut builds a new shell that signs in
  // again, so the totals awaited below are 2 and then 3.
  size_t sent = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // Holding the old root keeps it alive, so a new shell cannot happen to get the same address
    // and look unchanged.
    auto before = h->window->rootViewController();
    ui::ShortcutItem item;
    item.type = c.type;
    EXPECT_EQ(h->performShortcut(item), true);
    h->advance(1);
    auto* stack = dynamic_cast<ui::NavigationController*>(h->window->rootViewController().get());
    ASSERT_NE(stack, nullptr);
    EXPECT_NE(h->window->rootViewController(), before);  // a new shell each time
    // The new shell lies at the bottom and the requested screen on top, so going back leads to the
    // shell.
    ASSERT_EQ(stack->viewControllers().size(), 2u);
    EXPECT_NE(dynamic_cast<PLTabBarController*>(stack->viewControllers()[0].get()), nullptr);
    EXPECT_TRUE(c.isTarget(stack->topViewController()));
    awaitSignInAnswer(++sent);
    EXPECT_EQ(signIns().size(), sent);
  }
  // Without an item nothing opens, and the completion still says YES.
  auto before = h->window->rootViewController();
  EXPECT_EQ(h->performShortcut(std::nullopt), true);
  EXPECT_EQ(h->window->rootViewController(), before);
}

TEST_F(NativeStart, AQuickActionBeforeTheGuideShowsTheGuidePages) {
  open();
  launch();
  // The launch above has already stored the version, so it is removed again to make the guide
  // count as unseen when the shortcut arrives.
  os::UserDefaults::standard().removeObjectForKey("lastVersion");
  ui::ShortcutItem item;
  item.type = "NewOrder";
  // The answer is YES although the requested screen does not open; the guide pages take its place
  // and the version is stored again.
  EXPECT_EQ(h->performShortcut(item), true);
  EXPECT_NE(h->visibleControllerAs<PLLaunchViewController>(), nullptr);
  EXPECT_EQ(stored("lastVersion"), "1.0.6");
  EXPECT_TRUE(signIns().empty());
}

TEST_F(NativeStart, QuickActionsAreAddedAfterAtMostOneOfTheApplicationsOwn) {
  auto item = [](const char* type) {
    ui::ShortcutItem i;
    i.type = type;
    return i;
  };
  struct Case {
    std::vector<ui::ShortcutItem> present;
    std::vector<std::string> after;
  };
  // With no item or one item present, the two actions are appended behind it. With two present,
  // the list stays as it is, giving a total of two or three and never four.
  const std::vector<Case> cases = {
      {{}, {"NewOrder", "OneProperty"}},
      {{item("Scan")}, {"Scan", "NewOrder", "OneProperty"}},
      {{item("Scan"), item("Pay")}, {"Scan", "Pay"}},
  };
  for (const auto& c : cases) {
    open();
    // Set between the restart and the launch, so the launch finds these items as already present.
    ui::Application::shared().setShortcutItems(c.present);
    launch();
    std::vector<std::string> types;
    for (const auto& i : ui::Application::shared().shortcutItems()) types.push_back(i.type);
    EXPECT_EQ(types, c.after);
  }
  // A run without items of its own, so positions 0 and 1 are the two added ones.
  open();
  launch();
  const auto& added = ui::Application::shared().shortcutItems();
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(added[0].localizedTitle, "新建工单");
  EXPECT_EQ(added[0].iconType, ui::ShortcutIconType::Add);
  EXPECT_EQ(added[1].localizedTitle, "一户一档");
  EXPECT_EQ(added[1].iconType, ui::ShortcutIconType::Search);
}

TEST_F(NativeStart, LaunchCountAndTheWeeklyRankingFlag) {
  // The expected texts come from this one reading and are compared to the second, so the test
  // relies on the clock standing still from here through each launch.
  const double now = os::Clock::now();
  const std::string fmt = "yyyy-MM-dd HH:mm:ss";
  // Seven days is 604800 seconds: from a Thursday back to the Thursday of the week before. One day
  // back is only Wednesday, still the same week, even where the year changes in between.
  const std::string lastWeek = PLString::formatSeconds(now - 7 * 86400, fmt);
  const std::string thisWeek =
      PLString::formatSeconds(now - 86400, fmt);  // 2026-01-01 is a Thursday
  const std::string nowText = PLString::formatSeconds(now, fmt);
  struct Case {
    const char* name;
    os::Value popInfo, popInfoAfter;
    os::Value rank, rankAfter;
  };
  // The count is stored as text. A missing or unreadable one ("abc") counts as 0 and becomes "1",
  // a number 9 becomes "10", and other fields such as popTime stay. The ranking entry starts again
  // with the present time only if none is stored, or if it was seen in an earlier week. Unseen, or
  // seen with an empty time, it stays as it is.
  const std::vector<Case> cases = {
      {"nothing stored", os::Value(), os::Value{{"launchTimes", "1"}}, os::Value(),
       os::Value{{"time", nowText}, {"issee", "0"}}},
      {"seen last week", os::Value{{"launchTimes", "abc"}}, os::Value{{"launchTimes", "1"}},
       os::Value{{"issee", "1"}, {"time", lastWeek}}, os::Value{{"time", nowText}, {"issee", "0"}}},
      {"seen this week", os::Value{{"popTime", "x"}},
       os::Value{{"popTime", "x"}, {"launchTimes", "1"}},
       os::Value{{"issee", "1"}, {"time", thisWeek}},
       os::Value{{"issee", "1"}, {"time", thisWeek}}},
      {"not seen, old date", os::Value{{"launchTimes", 9}}, os::Value{{"launchTimes", "10"}},
       os::Value{{"issee", "0"}, {"time", lastWeek}},
       os::Value{{"issee", "0"}, {"time", lastWeek}}},
      {"seen without a time", os::Value(), os::Value{{"launchTimes", "1"}},
       os::Value{{"issee", "1"}, {"time", ""}}, os::Value{{"issee", "1"}, {"time", ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both keys are written in every case, null values included, so nothing from the previous
    // case's launch is carried into this one.
    open();
    set("app_satisfied_popinfo", c.popInfo);
    set("app_rank_issee", c.rank);
    launch();
    EXPECT_EQ(stored("app_satisfied_popinfo"), c.popInfoAfter);
    EXPECT_EQ(stored("app_rank_issee"), c.rankAfter);
  }
}

TEST_F(NativeStart, AgreedServicesStartAndShareResultsComeBackAsToasts) {
  agreed();
  open();
  // Set after open(), because the address comes from the harness that open() creates, and before
  // the launch that reads it.
  setConfig("UpgradeServerProd", h->backend.baseUrl());  // the version check stays local
  launch();
  EXPECT_EQ(os::PushClient::shared().setups().size(), 1u);
  auto& chat = os::ChatClient::shared();
  EXPECT_EQ(chat.appId(), "wx0000000000000000");
  EXPECT_EQ(chat.universalLink(), "https://backend.invalid/app/");

  struct Case {
    int code;
    const char* toast;
  };
  // Three of the codes have a text; -3 stands for one without, which shows no toast. Without the
  // wait in the loop, that last case would still find the cancel text of the case before.
  const Case cases[] = {{0, "分享成功"}, {-5, "微信不支持"}, {-2, "取消分享"}, {-3, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    h->advance(3);  // the previous toast has gone
    EXPECT_TRUE(h->openApplicationURL(chat.resultURL(c.code)));
    EXPECT_EQ(h->toast(), c.toast);
  }
  // Push registration reaches the push client through the native half.
  ui::Application::shared().deliverDeviceToken({1, 2, 3});
  // Only the last token is compared, so earlier registrations would not disturb the check.
  EXPECT_EQ(os::PushClient::shared().deviceTokens().back(), (os::Data{1, 2, 3}));
}

TEST_F(NativeStart, AnOfferedVersionShowsThePopupAndAForcedOneStartsTheUpgradeAfterItCloses) {
  struct Case {
    const char* name;
    int method;
    const char* tapped;
    bool upgrades;
  };
  // With method 0 the popup offers no cancel button and confirming opens the address. With method
  // 1 there is a choice, and cancelling opens nothing.
  const Case cases[] = {
      {"forced", 0, "确定", true},
      {"optional, confirmed", 1, "确定", true},
      {"optional, cancelled", 1, "取消", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh server for each case, so the count of two requests below starts from zero each time.
    FakeBackend upgrades;
    setConfig("UpgradeServerProd", upgrades.baseUrl());
    const std::string appUrl = "https://download.invalid/app";
    upgrades.reply("appservice/appVersion/checkUpdate",
                   os::Value{{"ret", "0"},
                             {"data",
                              {{"updated", 1},
                               {"appUrl", appUrl},
                               {"pkgType", 0},
                               {"method", c.method},
                               {"version", "2.0.0"},
                               {"updateHints", "修复了若干问题"}}}});
    agreed();
    open();
    launch();
    // The check, then the record.
    ASSERT_TRUE(os::MainQueue::runUntil(
        [&] { return upgrades.requests("appservice/appVersion/checkUpdate").size() >= 2; }, 10));
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return shows("版本升级提示"); }, 10));
    h->advance(0.3);  // shown
    EXPECT_TRUE(shows("修复了若干问题"));
    std::vector<std::string> buttons;
    // A button without a title is listed as an empty text, which keeps it out of the count for the
    // cancel button.
    for (auto* b : h->findAll<ui::Button>()) buttons.push_back(b->currentTitle().value_or(""));
    EXPECT_EQ(std::count(buttons.begin(), buttons.end(), "取消"), c.method == 0 ? 0 : 1);

    h->tap(h->button(c.tapped));
    // 0.27 seconds after the tap the popup is gone but no address has been opened. The further
    // 0.01 brings the time to 0.28, by which the upgrade must have started. The two steps pin down
    // that order.
    h->advance(0.27);
    EXPECT_TRUE(h->openedURLs().empty());
    EXPECT_FALSE(shows("版本升级提示"));  // closed
    h->advance(0.01);
    EXPECT_EQ(!h->openedURLs().empty() && h->openedURLs().back() == appUrl, c.upgrades);
    // The application still points at this case's server, so it is ended before that server goes
    // out of scope.
    h.reset();
  }
}

TEST_F(NativeStart, BadgeOperationsKeepThePushServiceInStepAndStopAtZero) {
  open();
  struct Step {
    void (*operation)();
    long badge;
  };
  // The steps build on each other: taking one from 0 stays at 0, two additions give 1 and 2,
  // taking one gives 1, and the reset ends at 0.
  const Step steps[] = {
      {PLApplication::updateApplicationIconBadgeNumberBySubtractOne, 0},
      {PLApplication::updateApplicationIconBadgeNumberByAddOne, 1},
      {PLApplication::updateApplicationIconBadgeNumberByAddOne, 2},
      {PLApplication::updateApplicationIconBadgeNumberBySubtractOne, 1},
      {PLApplication::updateApplicationIconBadgeNumberToZero, 0},
  };
  for (const auto& s : steps) {
    s.operation();
    EXPECT_EQ(ui::Application::shared().applicationIconBadgeNumber(), s.badge);
    // The push client holds a count of its own, which must follow the icon's after each step.
    EXPECT_EQ(os::PushClient::shared().badge(), s.badge);
  }
}

}  // namespace
