// The small screens around sign-in: the agreement page, the maintenance notice and the guide
// pages of a first start.
#include <gtest/gtest.h>

#include "account/PLLaunchViewController.h"
#include "account/PLLoginViewController.h"
#include "account/PLPolicyAgreementViewController.h"
#include "account/PLSystemMaintenanceViewController.h"
#include "foundation/net/PLHTTPManager.h"
#include "foundation/session/PLSingleton.h"
#include "platform/device/PushClient.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/NavigationController.h"
#include "shell/tabs/PLTabBarController.h"
#include "tests/account/SignInResources.h"
#include "tests/support/ui/Harness.h"

namespace {

using AgreementPage = SignInFixture;

// The environment is "test", yet each expected address starts with the production host. That
// endpoint ends in a slash and the expected addresses hold a single one, so joining host and path
// must not double it.
TEST_F(AgreementPage, PagesComeFromTheProductionHostInATestEnvironment) {
  resources->setConfig("PackageEnv", "test");
  resources->setConfig("TestEndpoint", "https://test.example");
  resources->setConfig("ProdEndpoint", "https://prod.example/");
  // The base URL is derived from the configuration at this moment, so the three settings above
  // have to come first.
  PLHTTPManager::shareManager().setBaseUrl(
      PLHTTPManager::baseUrlForConfig(os::Bundle::main().config()));
  struct Case {
    std::uint64_t viewType;
    const char* title;
    const char* url;
  };
  // View types 1 and 2 lead to the same privacy policy; only type 0 shows the service agreement.
  const Case cases[] = {
      {0, "现场助手服务协议", "https://prod.example/app/appServiceAgreement.html"},
      {1, "现场助手隐私政策", "https://prod.example/app/appPrivacyPolicy.html"},
      {2, "现场助手隐私政策", "https://prod.example/app/appPrivacyPolicy.html"},
  };
  // The pages as the production host serves them.
  for (const auto& c : cases) {
    os::WebView::ScriptedPage served;
    served.title = c.title;
    os::WebView::scriptPage(c.url, served);
  }
  auto root = std::make_shared<ui::ViewController>();
  h->setRoot(root);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.viewType);
    auto page = std::make_shared<PLPolicyAgreementViewController>();
    page->setViewType(c.viewType);
    auto nav = std::make_shared<ui::NavigationController>(page);
    root->present(nav, true);
    // The presentation is animated, so time has to pass before the page can be checked as visible.
    h->advance(0.5);
    EXPECT_NE(h->label(c.title), nullptr);
    EXPECT_EQ(page->pageURL(), c.url);
    ASSERT_NE(page->webView(), nullptr);
    EXPECT_EQ(page->webView()->URL(), c.url);
    EXPECT_EQ(page->webView()->title(), c.title);
    EXPECT_TRUE(h->isVisible(page->webView()));
    // Its back button dismisses the whole navigation controller.
    page->popWhereFrom();
    h->advance(0.5);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(h->visibleController(), root.get());
  }
}

// A missing end of the window is written out as 无 instead of leaving a gap: a start of 08:00
// without an end reads 08:00~无.
TEST(PLSystemMaintenanceViewController, ShowsTheMaintenanceWindowWithNothingMissingUnsaid) {
  struct Case {
    const char* name;
    os::Value times;
    const char* text;
  };
  const Case cases[] = {
      {"both",
       {{"start", "2025-01-01 08:00"}, {"end", "2025-01-01 10:00"}},
       "更新时间：2025-01-01 08:00~2025-01-01 "
       "10:00，期间现场助手系统将停止运行，给您带来不便，敬请谅解！"},
      {"only start",
       {{"start", "08:00"}},
       "更新时间：08:00~无，期间现场助手系统将停止运行，给您带来不便，敬请谅解！"},
      {"empty answer", os::Value::object(),
       "更新时间：无~无，期间现场助手系统将停止运行，给您带来不便，敬请谅解！"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new harness for each case keeps a label of the previous notice from satisfying the search.
    Harness h;
    auto notice = std::make_shared<PLSystemMaintenanceViewController>();
    notice->setTimeDictionary(c.times);
    h.setRoot(notice);
    EXPECT_NE(h.label(c.text), nullptr);
  }
  // No dictionary at all differs from an empty one: the empty one gives 无~无, while here the text
  // of the interface stays.
  Harness h;
  auto notice = std::make_shared<PLSystemMaintenanceViewController>();
  h.setRoot(notice);
  EXPECT_EQ(notice->contentLabel().text(), "系统正在维护，请稍后再试");  // the interface's own
}

// A first start: the guide pages are the root of the native delegate's window.
class GuidePages : public SignInFixture {
 protected:
  // Returns void because ASSERT_NE needs that; a failed assertion ends this helper but not the
  // test that called it.
  void launch() {
    resources->setConfig("UpgradeServerProd",
                         h->backend.baseUrl());  // the version check stays local
    h->launch("PLEntryAppDelegate");
    // Set after the launch, so that this address is in force when a test taps the button.
    PLHTTPManager::shareManager().setBaseUrl(h->backend.baseUrl());
    guide = h->visibleControllerAs<PLLaunchViewController>();
    ASSERT_NE(guide, nullptr);
  }
  // Reads the window's root on each call, because leaving the guide changes it. Gives null when
  // the root is not a navigation controller.
  ui::ViewController* rootTop() {
    auto* nav = dynamic_cast<ui::NavigationController*>(h->window->rootViewController().get());
    return nav ? nav->topViewController() : nullptr;
  }

  // Borrowed from the window and filled by launch(); do not use it once the guide has been left.
  PLLaunchViewController* guide = nullptr;
};

TEST_F(GuidePages, TheMarkFollowsTheFirstTwoPagesAndStaysElsewhere) {
  launch();
  const double w = 375;
  EXPECT_EQ(guide->lanchViewWidth(), w);
  // For a width of 375 this is 496.5, and the button below is 320 wide.
  EXPECT_EQ(guide->indicatorViewTop(), w + 41.5 + 80);
  EXPECT_EQ(guide->fastTryBtn().frame().size, (ui::Size{w - 55, 44}));
  struct Step {
    double offset;
    double mark;
  };
  // The steps run on one guide and depend on their order. Offset 0 expects 17 only because the
  // step before left the mark there; the last step then moves it again, to 11.5 * 0.25 = 2.875.
  const Step steps[] = {
      {w / 2, 5.75},  {w, 5.75},             // the page boundary moves nothing
      {1.5 * w, 17},  {2 * w, 17}, {0, 17},  // back at the start: the mark stays
      {w / 4, 2.875},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.offset);
    guide->scrollView().setContentOffset({s.offset, 0});
    EXPECT_DOUBLE_EQ(guide->progressView().frame().minX(), s.mark);
  }
}

TEST_F(GuidePages, TryNowWithoutAStoredUserOpensTheSignInScreen) {
  launch();
  h->tap(h->button("立即体验"));
  h->pump();
  EXPECT_NE(dynamic_cast<PLLoginViewController*>(rootTop()), nullptr);
  // Without a stored user there is no token to sign in with, so no request may go out.
  EXPECT_TRUE(h->backend.requests("uaa/app/base/auth/login").empty());
}

TEST_F(GuidePages, TryNowWithAStoredUserOpensTheShellAndSignsInWithTheToken) {
  auto& session = PLSingleton::shareInstance();
  // The session is stored before the launch because the button's target depends on it.
  session.saveUserInfo({{"accountId", "A1"}, {"enterpriseId", "E9"}});
  session.saveUserToken(os::Value{{"usertoken", "tok-1"}});
  // Saving goes through this queue; draining it makes sure the user and token are stored before
  // the guide starts.
  session.infoQueue()->drain();
  h->backend.reply("uaa/app/base/auth/login",
                   R"({"success":1,"result":{"engineer":{"accountId":"A1","token":"tok-2"}}})");
  launch();
  h->tap(h->button("立即体验"));
  h->pump();
  EXPECT_NE(dynamic_cast<PLTabBarController*>(rootTop()), nullptr);
  // The shell appears without waiting for the sign-in, so the request needs a bounded wait of its
  // own.
  ASSERT_TRUE(os::MainQueue::runUntil(
      [&] { return !h->backend.requests("uaa/app/base/auth/login").empty(); }, 10));
  // The stored token travels as the password. The tok-2 of the scripted answer can't be here, as
  // it arrives only in reply to this request.
  EXPECT_EQ(h->backend.requests("uaa/app/base/auth/login").back().json()["password"], "tok-1");
  // The answer is handled: the push alias is bound to the account.
  ASSERT_TRUE(
      os::MainQueue::runUntil([&] { return !os::PushClient::shared().aliasCalls().empty(); }, 10));
  // Lets work that the answer put on the queue finish inside this test.
  PLSingleton::shareInstance().infoQueue()->drain();
  h->pump();
}

}  // namespace
