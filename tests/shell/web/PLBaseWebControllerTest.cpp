#include "shell/web/PLBaseWebController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "platform/device/LegacyWebView.h"
#include "platform/device/WebView.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "shell/web/PLJSContextManager.h"
#include "shell/web/PLWeakScriptMessageDelegate.h"
#include "tests/shell/ShellResourcesFixture.h"
#include "tests/support/foundation/Session.h"

namespace {

constexpr const char* kProductPage = "https://web.backend.invalid/sign/batch";
constexpr const char* kOtherPage = "https://elsewhere.example/";

os::LegacyWebView::ScriptedPage linking(std::vector<std::string> links) {
  os::LegacyWebView::ScriptedPage page(600);
  page.links = std::move(links);
  return page;
}

class BridgeScreen : public ShellResourcesFixture {
 protected:
  void SetUp() override {
    ShellResourcesFixture::SetUp();
    setConfig("ProductWebHosts", os::Value::array({"web.backend.invalid"}));
  }
  // The screen second on a navigation stack, or alone on a presented one.
  void show(const std::shared_ptr<PLBaseWebController>& screen, bool alone = false) {
    root = std::make_shared<ui::ViewController>();
    if (alone) {
      h->setRoot(root);
      nav = std::make_shared<ui::NavigationController>(screen);
      root->present(nav, false);
    } else {
      nav = std::make_shared<ui::NavigationController>(root);
      h->setRoot(nav);
      nav->pushViewController(screen, false);
    }
    h->pump();
  }
  // What the page's script gets from getToken, parsed; nullopt when it is not bound.
  static std::optional<os::Value> pageCallsGetToken(PLBaseWebController& screen) {
    auto context = screen.webView()->mainFrameScriptContext();
    if (!context) return std::nullopt;
    auto value = context->callFunction("getToken");
    if (!value) return std::nullopt;
    EXPECT_EQ(context->callFunction("getUserInfo"), value);
    return os::Value::parse(value->get<std::string>());
  }
  std::shared_ptr<ui::ViewController> root;
  std::shared_ptr<ui::NavigationController> nav;
};

TEST_F(BridgeScreen, GetTokenGivesTheSessionToTheProductsPagesAndBundleFilesOnly) {
  signInUser("A1");
  PLSingleton::shareInstance().userToken();  // none yet
  // A browser loads host "x" for the first and another origin for the second.
  const std::string backslashed = "https://x\\@web.backend.invalid/";
  const std::string otherPort = "https://web.backend.invalid:8443/sign/batch";
  os::LegacyWebView::scriptPage(
      kProductPage, linking({kOtherPage, "http://web.backend.invalid/", backslashed, otherPort}));
  os::LegacyWebView::scriptPage(kOtherPage, linking({kProductPage}));
  os::LegacyWebView::scriptPage("http://web.backend.invalid/", linking({kProductPage}));
  os::LegacyWebView::scriptPage(backslashed, linking({kProductPage}));
  os::LegacyWebView::scriptPage(otherPort, linking({kProductPage}));
  auto screen = PLBaseWebController::initWithURL(kProductPage, false);
  show(screen);
  // No token in the user record: the entry is left out.
  EXPECT_EQ(pageCallsGetToken(*screen), (os::Value{{"clientOSType", "ios"}, {"accountId", "A1"}}));

  PLSingleton::shareInstance().user()->token = "tok-1";
  const os::Value session{{"access_token", "tok-1"}, {"clientOSType", "ios"}, {"accountId", "A1"}};
  EXPECT_EQ(pageCallsGetToken(*screen), session) << "built at call time";

  struct Case {
    std::string link;
    std::optional<os::Value> getToken;
  };
  const Case cases[] = {
      {kOtherPage, std::nullopt},
      {kProductPage, session},
      {"http://web.backend.invalid/", std::nullopt},
      {kProductPage, session},
      {backslashed, std::nullopt},
      {kProductPage, session},
      {otherPort, std::nullopt},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(screen->webView()->clickLink(c.link)) << c.link;
    h->pump();
    EXPECT_EQ(pageCallsGetToken(*screen), c.getToken) << c.link;
    // Every page gets the viewport, and the newest context is the published one.
    auto context = screen->webView()->mainFrameScriptContext();
    ASSERT_EQ(context->evaluatedScripts().size(), 1u);
    EXPECT_NE(context->evaluatedScripts()[0].find("width=device-width"), std::string::npos);
    EXPECT_EQ(screen->context(), context);
    EXPECT_EQ(PLJSContextManager::sharedJsContext().context(), context);
  }
}

TEST_F(BridgeScreen, AFileScreenLoadsOnlyFilesInsideTheBundle) {
  signInUser("A1");
  struct Case {
    std::string path;
    std::optional<std::string> url;
  };
  const Case cases[] = {
      {"web/index.html", "file://" + resources + "/web/index.html"},
      {resources + "/web/help.html", "file://" + resources + "/web/help.html"},
      {"../outside.html", std::nullopt},
      {"/etc/passwd", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    auto screen = PLBaseWebController::initWithFile(c.path, true);
    EXPECT_EQ(screen->url(), c.url) << c.path;
    if (!c.url) continue;
    os::LegacyWebView::scriptPage(*c.url, os::LegacyWebView::ScriptedPage(300));
    show(screen);
    EXPECT_TRUE(nav->isNavigationBarHidden());
    EXPECT_EQ(pageCallsGetToken(*screen),
              (os::Value{{"clientOSType", "ios"}, {"accountId", "A1"}}));
  }
}

TEST_F(BridgeScreen, BackWalksThePageHistoryThenDismissesAScreenAloneOrPopsASecondOne) {
  os::LegacyWebView::scriptPage(kProductPage, linking({"https://web.backend.invalid/next"}));
  os::LegacyWebView::scriptPage("https://web.backend.invalid/next", linking({}));
  for (const bool alone : {true, false}) {
    auto screen = PLBaseWebController::initWithURL(kProductPage, false);
    show(screen, alone);
    ASSERT_TRUE(screen->webView()->clickLink("https://web.backend.invalid/next"));
    h->pump();
    screen->backBtnClicked();
    h->pump();
    EXPECT_EQ(screen->webView()->request()->url, kProductPage);
    EXPECT_EQ(h->visibleController(), screen.get()) << alone;

    screen->backBtnClicked();
    h->advance(1);
    if (alone) {
      EXPECT_EQ(root->presentedViewController(), nullptr);
    } else {
      EXPECT_EQ(nav->viewControllers().size(), 1u);
    }
    EXPECT_EQ(h->visibleController(), root.get()) << alone;
  }
}

TEST_F(BridgeScreen, NamedOperationsRunLaterOnTheMainQueueAndUnknownNamesDoNothing) {
  os::LegacyWebView::scriptPage(kProductPage, linking({}));
  auto screen = PLBaseWebController::initWithURL(kProductPage, false);
  show(screen);
  const int loads = screen->webView()->loadCount();
  screen->invokeIMPFunction(std::nullopt, "refreshData");
  screen->invokeIMPFunction(os::Value("alert(1)"), "invokeJavaScript");
  screen->invokeIMPFunction(std::nullopt, "dealloc");
  screen->invokeIMPFunction(os::Value(1), "refreshData");  // no such operation with an argument
  EXPECT_EQ(screen->webView()->loadCount(), loads) << "not before the main queue runs";
  auto context = screen->context();
  os::MainQueue::pump();
  EXPECT_EQ(screen->webView()->loadCount(), loads + 1);
  EXPECT_EQ(context->evaluatedScripts().back(), "alert(1)");
}

TEST_F(BridgeScreen, AScriptMessageToAProxyWhoseHandlerIsGoneIsDropped) {
  struct Handler final : os::WebScriptMessageHandler {
    void didReceiveScriptMessage(os::WebUserContentController&,
                                 const os::WebScriptMessage& message) override {
      received.push_back(message.name + " " + message.body.dump());
    }
    std::vector<std::string> received;
  };
  auto handler = std::make_shared<Handler>();
  std::weak_ptr<Handler> weak = handler;
  auto web = std::make_shared<os::WebView>(ui::Rect(0, 0, 375, 600));
  web->configuration().userContentController->addScriptMessageHandler(
      PLWeakScriptMessageDelegate::initWithDelegate(handler), "backToApp");
  os::WebView::ScriptedPage video;
  os::WebView::scriptPage("https://web.backend.invalid/video", video);
  os::UrlRequest request;
  request.url = "https://web.backend.invalid/video";
  web->loadRequest(request);
  os::MainQueue::pump();

  EXPECT_TRUE(web->postScriptMessage("backToApp", {{"page", 1}}));
  EXPECT_EQ(handler->received, std::vector<std::string>{R"(backToApp {"page":1})"});
  handler.reset();
  EXPECT_TRUE(weak.expired()) << "the web view does not keep the handler alive";
  EXPECT_TRUE(web->postScriptMessage("backToApp", {{"page", 2}}));  // dropped, no crash
}

static_assert(!std::is_copy_constructible_v<PLJSContextManager>);
static_assert(!std::is_copy_assignable_v<PLJSContextManager>);

}  // namespace
