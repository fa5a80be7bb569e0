// The training course page against scripted course pages: which documents get the user record,
// how the page closes the screen, and the loading indicator when the page cannot load.
#include "account/PLPersonalVideoViewController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "foundation/net/PLRequestIdentity.h"
#include "platform/os/ClassRegistry.h"
#include "platform/ui/NavigationController.h"
#include "tests/account/PersonalFixture.h"
#include "ui/base/PLLoading.h"

namespace {

constexpr const char* kElsewhere = "https://elsewhere.example/news";

// What the scripted pages report: the user record each document found.
struct Reports : os::WebScriptMessageHandler {
  void didReceiveScriptMessage(os::WebUserContentController&,
                               const os::WebScriptMessage& message) override {
    seen.push_back(message.body);
  }
  std::vector<os::Value> seen;
};

class CoursePage : public PersonalFixture {
 protected:
  void SetUp() override {
    PersonalFixture::SetUp();
    signIn({{"accountId", "A1"}, {"name", "张三"}, {"phone", "13812345678"}});
  }
  // Puts the course page among the resources and scripts it: it reports what it saw once loaded
  // (a second later) and links to a page of another origin, which reports as well.
  std::string installCourse() {
    const std::string folder = resources->path + "/course";
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/index.html") << "<html></html>";
    os::Bundle::setResourcesPath(resources->path);
    const std::string address = "file://" + folder + "/index.html#/smallClass/index";
    os::WebView::ScriptedPage course;
    course.loadSeconds = 1;
    course.links = {{kElsewhere, false}};
    course.messages = {{"saw", os::Value(), "getUserInfo"}};
    os::WebView::scriptPage(address, course);
    os::WebView::ScriptedPage elsewhere;
    elsewhere.messages = {{"saw", os::Value(), "getUserInfo"}};
    os::WebView::scriptPage(kElsewhere, elsewhere);
    return address;
  }
  void open() {
    auto made = os::ClassRegistry::shared().create<PLPersonalVideoViewController>(
        "PLPersonalVideoViewController");
    ASSERT_TRUE(made);
    screen = made;
    nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
    h->setRoot(nav);
    nav->pushViewController(screen, false);
    h->pump();
    reports = std::make_shared<Reports>();
    screen->webView()->configuration().userContentController->addScriptMessageHandler(reports,
                                                                                      "saw");
  }
  bool loadingShown() {
    h->pump();
    auto back = PLLoading::sharedInstance().backView();
    return back && h->isVisible(back.get());
  }

  std::shared_ptr<PLPersonalVideoViewController> screen;
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<Reports> reports;
};

TEST_F(CoursePage, TheBundledPageFindsTheUserWithTheSessionTokenAndOtherOriginsDoNot) {
  const std::string address = installCourse();
  open();
  auto web = screen->webView();
  EXPECT_TRUE(nav->isNavigationBarHidden());
  EXPECT_EQ(web->loadedRequest()->url, address);
  EXPECT_EQ(web->loadedRequest()->cachePolicy,
            os::UrlCachePolicy::ReloadIgnoringLocalAndRemoteCacheData);
  EXPECT_DOUBLE_EQ(web->loadedRequest()->timeoutInterval, 10);
  EXPECT_TRUE(loadingShown());
  h->advance(1);
  EXPECT_FALSE(loadingShown());

  ASSERT_EQ(reports->seen.size(), 1u);
  const os::Value user = reports->seen[0];
  ASSERT_TRUE(user.is_object()) << user.dump();
  EXPECT_EQ(user["token"], kToken);
  EXPECT_EQ(user["token"], PLRequestIdentity::currentToken());
  EXPECT_EQ(user["accountId"], "A1");

  ASSERT_TRUE(web->clickLink(kElsewhere));
  h->advance(0.1);
  ASSERT_EQ(reports->seen.size(), 2u);
  EXPECT_TRUE(reports->seen[1].is_null()) << reports->seen[1].dump();

  // Back in the course the record is there again.
  ASSERT_TRUE(web->goBack());
  h->advance(1.1);
  ASSERT_EQ(reports->seen.size(), 3u);
  EXPECT_EQ(reports->seen[2]["token"], kToken);
}

TEST_F(CoursePage, BackToAppClosesTheScreenWhichIsReleasedWhileTheHandlerStays) {
  installCourse();
  open();
  h->advance(1);
  auto web = screen->webView();
  std::weak_ptr<PLPersonalVideoViewController> weak = screen;
  screen.reset();
  EXPECT_FALSE(web->postScriptMessage("other", os::Value::object()));
  ASSERT_TRUE(web->postScriptMessage("backToApp", os::Value::object()));
  h->advance(0.5);
  EXPECT_EQ(nav->viewControllers().size(), 1u);
  // Once nothing on screen holds it, the screen goes, though the web view lives on with the
  // handler registered.
  h->setRoot(std::make_shared<ui::ViewController>());
  nav.reset();
  EXPECT_TRUE(weak.expired());
  EXPECT_TRUE(web->configuration().userContentController->handler("backToApp"));
  // A late message to the handler reaches nothing.
  EXPECT_TRUE(web->postScriptMessage("backToApp", os::Value::object()));
}

TEST_F(CoursePage, APageThatDoesNotLoadHidesTheLoadingIndicator) {
  struct Case {
    const char* name;
    bool installed;
    double responseSeconds;
    double wait;  // until the indicator goes
  };
  const Case cases[] = {
      {"no page among the resources", false, 0, 0.1},
      {"no answer within ten seconds", true, 30, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.installed) {
      os::WebView::ScriptedPage slow;
      slow.responseSeconds = c.responseSeconds;
      os::WebView::scriptPage(installCourse(), slow);
    }
    open();
    h->advance(c.wait - 0.05);
    EXPECT_EQ(loadingShown(), c.installed);
    h->advance(0.1);
    EXPECT_FALSE(loadingShown());
    EXPECT_FALSE(screen->webView()->isLoading());
  }
}

}  // namespace
