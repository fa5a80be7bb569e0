// What follows a check: prompts by method and alert flag, network advice, and carrying an offer
// out (the download page of a full application).
#include <string>
#include <vector>

#include "platform/device/Reachability.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TabBarController.h"
#include "tests/shell/upgrade/UpgradeFixture.h"

namespace {

using Error = std::optional<PLVersionUpgradeError>;

class PLVersionUpgradeDecisionTest : public UpgradeFixture {
 protected:
  void SetUp() override {
    UpgradeFixture::SetUp();
    PLVersionUpgradeManager::initSDK();
  }
  static os::Value fullApplication(int method, int networkRequire = 0) {
    return {{"updated", 1},
            {"appUrl", "https://apps.example/fs"},
            {"pkgType", 0},
            {"updateHints", "新版本修复了问题"},
            {"version", "2.4.0"},
            {"method", method},
            {"networkRequire", networkRequire}};
  }
  void checkWithAlert(bool alert) {
    bool done = false;
    PLVersionUpgradeManager::checkVersionUpgradeWithAlert(
        alert, [&](bool, const std::optional<std::string>&, const Error&) { done = true; });
    waitFor([&] { return done; });
  }
  // The text of the overlay on the key window, "" when none shows.
  std::string overlayText() {
    auto* hud = h->find<ui::ProgressHUD>();
    return hud && hud->isShown() ? hud->label().text() : "";
  }
};

TEST_F(PLVersionUpgradeDecisionTest, TheMethodAndTheAlertFlagDecideThePrompt) {
  struct Case {
    int method;
    bool alert;
    std::vector<std::string> buttons;  // empty: no prompt
    bool opensAtOnce;
  };
  const std::vector<Case> cases = {
      {0, false, {"确定"}, false}, {0, true, {"确定"}, false},
      {1, false, {}, false},       {1, true, {"取消", "确定"}, false},
      {2, false, {}, true},        {2, true, {}, true},
      {5, true, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("method " + std::to_string(c.method) + (c.alert ? " alert" : ""));
    offer(fullApplication(c.method));
    const size_t opened = h->openedURLs().size();
    checkWithAlert(c.alert);
    EXPECT_FALSE(h->alertTitle()) << "the prompt waits a second";
    h->advance(1.0);
    EXPECT_EQ(h->openedURLs().size() - opened, c.opensAtOnce ? 1u : 0u);
    if (c.buttons.empty()) {
      EXPECT_FALSE(h->alertTitle());
      continue;
    }
    EXPECT_EQ(h->alertTitle(), "版本升级提示");
    EXPECT_EQ(h->alertMessage(), "新版本修复了问题");
    EXPECT_EQ(h->alertActions(), c.buttons);
    h->tapAlert(c.buttons.front());
    EXPECT_FALSE(h->alertTitle());
  }
}

TEST_F(PLVersionUpgradeDecisionTest, ConfirmingOpensTheDownloadPageAndEndsOnlyOnceItOpened) {
  for (bool opens : {false, true}) {
    SCOPED_TRACE(opens ? "opens" : "fails to open");
    ui::Application::shared().setURLOpener([opens](const std::string&) { return opens; });
    offer(fullApplication(1));
    checkWithAlert(true);
    h->advance(1.0);
    h->tapAlert("确定");
    h->pump();
    ASSERT_FALSE(h->openedURLs().empty());
    EXPECT_EQ(h->openedURLs().back(), "https://apps.example/fs");
    EXPECT_EQ(h->terminated(), opens);
  }
  EXPECT_EQ(ui::Application::shared().terminationCode(), 0);
}

TEST_F(PLVersionUpgradeDecisionTest, CancelOnlyClosesThePrompt) {
  offer(fullApplication(1));
  checkWithAlert(true);
  h->advance(1.0);
  h->tapAlert("取消");
  EXPECT_TRUE(h->openedURLs().empty());
  EXPECT_FALSE(h->terminated());
}

TEST_F(PLVersionUpgradeDecisionTest, AnOfferWithoutAddressOrNoOfferIsReportedNeverPrompted) {
  os::Value noAddress = fullApplication(0);
  noAddress["appUrl"] = "";
  offer(noAddress);
  Error error;
  bool done = false;
  PLVersionUpgradeManager::checkVersionUpgradeWithAlert(
      true, [&](bool updated, const std::optional<std::string>& version, const Error& e) {
        EXPECT_FALSE(updated);
        EXPECT_FALSE(version);
        error = e;
        done = true;
      });
  waitFor([&] { return done; });
  h->advance(2.0);
  EXPECT_EQ(error, (PLVersionUpgradeError{10001, "下载地址不存在"}));
  EXPECT_FALSE(h->alertTitle());

  offer({{"updated", 0}});
  checkWithAlert(true);
  std::vector<Error> errors;
  PLVersionUpgradeManager::performVersionUpgrade(
      [&](std::int64_t percent, std::int64_t, std::int64_t, const Error& e) {
        EXPECT_EQ(percent, 0);
        errors.push_back(e);
      });
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], (PLVersionUpgradeError{10002, "没有发现新版本"}));
}

TEST_F(PLVersionUpgradeDecisionTest, NetworkAdviceShowsBrieflyAndNeverStopsTheUpgrade) {
  const unsigned wifi = os::ReachabilityReachable;
  const unsigned cellular = os::ReachabilityReachable | os::ReachabilityIsWWAN;
  struct Case {
    int networkRequire;
    std::optional<unsigned> network;
    const char* advice;
  };
  const std::vector<Case> cases = {
      {1, cellular, "请在WiFi网络下更新"},
      {1, std::nullopt, "请在WiFi网络下更新"},
      {1, 0u, "请在WiFi网络下更新"},
      {1, wifi, ""},
      {2, wifi, "请在4G网络下更新"},
      {2, 0u, "请在4G网络下更新"},
      {2, cellular, ""},
      {0, 0u, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.networkRequire) + " " + c.advice);
    // Only the configured host's route counts.
    os::Reachability::shared().setFlags(c.network == wifi ? cellular : wifi);
    os::Reachability::shared().setFlagsForHost("net.example", c.network);
    offer(fullApplication(2, c.networkRequire));
    const size_t opened = h->openedURLs().size();
    checkWithAlert(false);
    EXPECT_EQ(overlayText(), c.advice);
    EXPECT_EQ(h->openedURLs().size(), opened + 1) << "the upgrade starts all the same";
    h->advance(0.5);
    EXPECT_EQ(overlayText(), "");
  }
}

TEST_F(PLVersionUpgradeDecisionTest, ThePromptGoesOverTheScreenOnTop) {
  auto first = std::make_shared<ui::ViewController>();
  auto pushed = std::make_shared<ui::ViewController>();
  auto navigation = std::make_shared<ui::NavigationController>(first);
  auto tabs = std::make_shared<ui::TabBarController>();
  tabs->setViewControllers({navigation, std::make_shared<ui::ViewController>()});
  h->setRoot(tabs);
  navigation->pushViewController(pushed, false);
  h->pump();
  auto& manager = PLVersionUpgradeManager::shareManager();
  EXPECT_EQ(manager.getTopviewControler(), pushed.get());

  auto presentedTop = std::make_shared<ui::ViewController>();
  tabs->present(std::make_shared<ui::NavigationController>(presentedTop), false);
  h->pump();
  EXPECT_EQ(manager.getTopviewControler(), presentedTop.get());

  offer(fullApplication(0));
  checkWithAlert(false);
  h->advance(1.0);
  ASSERT_TRUE(h->alertTitle());
  auto* alert = dynamic_cast<ui::AlertController*>(h->visibleController());
  ASSERT_NE(alert, nullptr);
  // Presented from the top screen, which hands it to its navigation stack.
  auto* presenter = alert->presentingViewController();
  EXPECT_TRUE(presenter == presentedTop.get() || presenter == presentedTop->parentViewController());
  h->tapAlert("确定");
}

}  // namespace
