/*
 * Drives a PLWebViewController inside a navigation stack and checks what it loads, titles, draws
 * and sends as cookies. Tests script the pages an address will serve before calling push(),
 * because push() shows the screen and pumps the harness, which starts the load. Later steps act
 * through the web view or the back button, then pump or advance the clock before reading the
 * outcome. The fixture's nav member holds the stack of the latest push(), so title and stack
 * checks refer to that screen.
 */
#include "shell/web/PLWebViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "platform/device/WebView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressView.h"
#include "tests/shell/ShellResourcesFixture.h"
#include "tests/support/foundation/Session.h"

namespace {

constexpr const char* kProductPage = "https://web.backend.invalid/quote/list";
constexpr const char* kOtherPage = "https://elsewhere.example/page";

// Fields not set here keep the defaults of ScriptedPage; a test that needs timing changes the
// returned copy before scripting it, as the progress bar test does.
os::WebView::ScriptedPage page(const std::string& title,
                               std::vector<os::WebView::Link> links = {}) {
  os::WebView::ScriptedPage p;
  p.title = title;
  p.links = std::move(links);
  return p;
}

class WebScreen : public ShellResourcesFixture {
 protected:
  void SetUp() override {
    ShellResourcesFixture::SetUp();
    // This is the one host counted as the product's here, so kProductPage belongs to the product
    // and kOtherPage does not.
    setConfig("ProductWebHosts", os::Value::array({"web.backend.invalid"}));
  }
  // Pushed over a first screen, as the features push it.
  std::shared_ptr<PLWebViewController> push(std::optional<std::string> url,
                                            std::optional<std::string> html = std::nullopt) {
    // A fresh stack is built on each call. The plain controller at the bottom gives the back
    // button something to pop to, so an untouched stack counts two controllers.
    nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    h->setRoot(nav);
    auto screen = std::make_shared<PLWebViewController>();
    // Address, HTML and title are set before the push, so they are in place when the screen
    // appears. Either optional may be empty, which lets a test show a screen with nothing to load.
    screen->setURLString(std::move(url));
    screen->setHtmlString(std::move(html));
    screen->setTitleString("标题");
    nav->pushViewController(screen, false);
    h->pump();
    return screen;
  }
  std::string navTitle() { return nav->topViewController()->title(); }
  std::shared_ptr<ui::NavigationController> nav;
};

TEST_F(WebScreen, EncodesOnlyWhatAnAddressMayNotHoldAndKeepsTheResult) {
  struct Case {
    std::string given;
    std::string loaded;
  };
  // In the first case the space becomes %20 and 中 becomes its three UTF-8 bytes, %E4%B8%AD, while
  // "?" and "=" keep their meaning as separators.
  const Case cases[] = {
      {"https://web.backend.invalid/a b?name=中",
       "https://web.backend.invalid/a%20b?name=%E4%B8%AD"},
      // An encoded, signed address loads as it is: encoding it again would change it.
      {"https://web.backend.invalid/s?name=%E4%B8%AD&sig=a%2Bb%3D",
       "https://web.backend.invalid/s?name=%E4%B8%AD&sig=a%2Bb%3D"},
  };
  for (const auto& c : cases) {
    // The page is registered under the encoded address, so the title check below also depends on
    // the screen asking for exactly that form.
    os::WebView::scriptPage(c.loaded, page("已加载"));
    auto screen = push(c.given);
    EXPECT_EQ(screen->URLString(), c.loaded);
    EXPECT_EQ(screen->webView()->URL(), c.loaded);
    EXPECT_EQ(navTitle(), "已加载") << "the page title becomes the screen title";
  }
}

TEST_F(WebScreen, AnAddressWinsOverHTMLWhichLoadsOnTheBundleFolder) {
  os::WebView::scriptPage(kProductPage, page("报价"));
  auto both = push(kProductPage, "<p>协议</p>");
  EXPECT_EQ(both->webView()->URL(), kProductPage);
  EXPECT_FALSE(both->webView()->html());

  auto html = push(std::nullopt, "<p>协议</p>");
  EXPECT_EQ(html->webView()->html(), "<p>协议</p>");
  // The base address ends in a slash, so a relative link in the HTML resolves inside the resources
  // folder and not beside it.
  EXPECT_EQ(html->webView()->URL(), "file://" + resources + "/");
  // The HTML carries no title, so the one given in push() stays.
  EXPECT_EQ(navTitle(), "标题");

  auto empty = push(std::nullopt);
  EXPECT_FALSE(empty->webView()->URL());
  EXPECT_FALSE(empty->webView()->isLoading());
}

TEST_F(WebScreen, ANewWindowLinkOpensInTheSameScreen) {
  os::WebView::scriptPage(kProductPage,
                          page("报价", {{"https://web.backend.invalid/detail", true}}));
  os::WebView::scriptPage("https://web.backend.invalid/detail", page("详情"));
  auto screen = push(kProductPage);
  ASSERT_TRUE(screen->webView()->clickLink("https://web.backend.invalid/detail"));
  h->pump();
  EXPECT_EQ(screen->webView()->URL(), "https://web.backend.invalid/detail");
  EXPECT_EQ(navTitle(), "详情");
  // The two are the root and the web screen: the link added no third controller.
  EXPECT_EQ(nav->viewControllers().size(), 2u);
}

TEST_F(WebScreen, TheProgressBarShowsWhileLoadingAndHidesAFifthOfASecondAfterTheEnd) {
  auto slow = page("报价");
  slow.loadSeconds = 1;
  // Progress 0.7 is reported half a second into a one-second load. The clock below reads 0.3 (bar
  // visible), 0.6 (0.7 reached), 1.05 (load over, bar full) and 1.3 (past the 0.2 second delay, so
  // hidden and reset to 0).
  slow.progress = {{0.5, 0.7}};
  os::WebView::scriptPage(kProductPage, slow);
  auto screen = push(kProductPage);
  auto* bar = h->find<ui::ProgressView>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->superview(), &nav->navigationBar());
  EXPECT_DOUBLE_EQ(bar->frame().height(), 2);
  // The bar lies along the bottom edge, inside the navigation bar.
  EXPECT_DOUBLE_EQ(bar->frame().maxY(), nav->navigationBar().bounds().height());
  EXPECT_DOUBLE_EQ(bar->progress(), 0.1);
  h->advance(0.3);
  EXPECT_TRUE(h->isVisible(bar));
  h->advance(0.3);
  EXPECT_DOUBLE_EQ(bar->progress(), 0.7);

  h->advance(0.45);  // the page ends
  EXPECT_DOUBLE_EQ(bar->progress(), 1.0);
  h->advance(0.25);
  EXPECT_FALSE(h->isVisible(bar));
  EXPECT_DOUBLE_EQ(bar->progress(), 0.0);

  // Leaving the screen takes the bar out of the navigation bar; the next progress makes a new one.
  nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  h->advance(0.3);
  EXPECT_EQ(h->find<ui::ProgressView>(), nullptr);
}

TEST_F(WebScreen, BackWalksThePageHistoryThenPops) {
  os::WebView::scriptPage(kProductPage, page("报价", {{"https://web.backend.invalid/detail"}}));
  os::WebView::scriptPage("https://web.backend.invalid/detail", page("详情"));
  auto screen = push(kProductPage);
  ASSERT_TRUE(screen->webView()->clickLink("https://web.backend.invalid/detail"));
  h->pump();
  h->tap(h->button("返回"));
  h->pump();
  // The first tap is used up by the page history, so the stack still holds two controllers; with
  // no earlier page left, the second tap pops the screen.
  EXPECT_EQ(screen->webView()->URL(), kProductPage);
  EXPECT_EQ(navTitle(), "报价");
  EXPECT_EQ(nav->viewControllers().size(), 2u);
  h->tap(h->button("返回"));
  h->advance(0.5);
  EXPECT_EQ(nav->viewControllers().size(), 1u);
}

TEST_F(WebScreen, TheTokenCookieGoesOnlyToTheProductsHTTPSPages) {
  signInUser("A1");
  PLSingleton::shareInstance().saveUserToken(os::Value{{"usertoken", "tok-1"}});
  // Work queued by the token save is finished before the page loads, so the cookie check does not
  // race with it.
  PLSingleton::shareInstance().infoQueue()->drain();
  os::WebView::scriptPage(kProductPage,
                          page("报价", {{kOtherPage}, {"http://web.backend.invalid/plain"}}));
  os::WebView::scriptPage(kOtherPage, page("别处", {{kProductPage}}));
  os::WebView::scriptPage("http://web.backend.invalid/plain", page("明文"));
  auto screen = push(kProductPage);
  auto web = screen->webView();
  const std::vector<os::WebCookie> token{{"token", "tok-1", true}};
  EXPECT_EQ(web->documentCookies(), token);

  struct Case {
    std::string link;
    std::vector<os::WebCookie> cookies;
  };
  // The order follows the scripted links: the product page links to the other two, and the other
  // page links back. The last case has the product's host and differs by its plain HTTP scheme.
  const Case cases[] = {
      {kOtherPage, {}},
      {kProductPage, token},
      {"http://web.backend.invalid/plain", {}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(web->clickLink(c.link)) << c.link;
    h->pump();
    EXPECT_EQ(web->URL(), c.link);
    EXPECT_EQ(web->documentCookies(), c.cookies) << c.link;
  }
}

TEST_F(WebScreen, WithoutASessionTheProductPageGetsAnEmptyToken) {
  os::WebView::scriptPage(kProductPage, page("报价"));
  auto screen = push(kProductPage);
  // The product page still gets a token cookie when nobody is signed in; the cookie is not left
  // out.
  EXPECT_EQ(screen->webView()->documentCookies(),
            (std::vector<os::WebCookie>{{"token", "", true}}));
}

}  // namespace
