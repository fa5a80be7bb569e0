#include "app/host/AppHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>

#include "account/PLLoginViewController.h"
#include "app/host/ActivityLog.h"
#include "app/host/DemoPhone.h"
#include "app/host/DemoServers.h"
#include "app/host/HostNotice.h"
#include "app/host/PageServer.h"
#include "foundation/device/PLShareServerManager.h"
#include "foundation/net/PLHTTPManager.h"
#include "platform/device/Capture.h"
#include "platform/device/ChatClient.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/device/WebView.h"
#include "platform/os/Clock.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UrlSession.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Window.h"
#include "tests/support/platform/SendAndWait.h"
#include "tests/support/platform/TestFixture.h"
#include "ui/base/PLToast.h"
#include "workbench/PLWorkBenchViewController.h"

namespace {

TEST(AppHostOptions, PortAndBackEndAreReadAndCheckedAndOtherArgumentsLeftAlone) {
  struct Case {
    std::vector<std::string> args;
    int port;
    std::string backend;
    bool ok;
  };
  const Case cases[] = {
      {{}, 8631, "", true},
      {{"--exit-after", "5", "--port", "0"}, 0, "", true},
      {{"--backend", "https://api.example.com/api/v1"},
       8631,
       "https://api.example.com/api/v1/",
       true},
      {{"--backend", "http://127.0.0.1:9000/api/v1/", "--port", "9001"},
       9001,
       "http://127.0.0.1:9000/api/v1/",
       true},
      {{"--port"}, 0, "", false},
      {{"--port", "http"}, 0, "", false},
      {{"--port", "70000"}, 0, "", false},
      {{"--backend", "ftp://x"}, 0, "", false},
  };
  for (const auto& c : cases) {
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    SCOPED_TRACE(joined);
    std::string error;
    auto o = AppHost::parse(c.args, AppHost::Options{}, error);
    ASSERT_EQ(o.has_value(), c.ok);
    if (!c.ok) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    EXPECT_EQ(o->port, c.port);
    EXPECT_EQ(o->backend, c.backend);
  }
}

class AppHostTest : public TestFixture {
 protected:
  AppHost::Options options() {
    AppHost::Options o;
    o.port = 0;
    o.pageDir = sandboxRoot();
    o.demoDir =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "app-demo").string();
    return o;
  }
  // Runs the main queue until the activity log holds `count` requests.
  void waitForRequests(AppHost& host, size_t count) {
    EXPECT_TRUE(os::MainQueue::runUntil(
        [&] { return host.activity().json()["requests"].size() >= count; }, 10));
  }
};

// The application talks to the demo back-end; the log lists its requests without their query,
// and the toasts it showed.
// The application's window, as its delegate gives it; toasts are shown in it.
class WindowDelegate final : public ui::ApplicationDelegate {
 public:
  explicit WindowDelegate(std::shared_ptr<ui::Window> window) : window_(std::move(window)) {}
  std::shared_ptr<ui::Window> window() const override { return window_; }

 private:
  std::shared_ptr<ui::Window> window_;
};

TEST_F(AppHostTest, TheDemoBackEndAnswersAndTheLogListsRequestsAndToasts) {
  AppHost host(options());
  host.start();
  ASSERT_TRUE(host.usesDemoData());
  EXPECT_EQ(host.apiRoot(), host.demo()->backend().baseUrl());
  EXPECT_EQ(PLHTTPManager::shareManager().baseUrl(), host.apiRoot());
  EXPECT_NE(host.pageUrl().find("http://127.0.0.1:"), std::string::npos);

  os::UrlRequest r;
  r.url = host.apiRoot() + "uaa/app/base/auth/getOssAccessToken?token=secret";
  os::UrlSession::shared().start(r, [](os::UrlResult) { os::MainQueue::async([] {}); });
  waitForRequests(host, 1);
  os::Value sent = host.activity().json()["requests"][0];
  EXPECT_EQ(sent["url"], host.apiRoot() + "uaa/app/base/auth/getOssAccessToken");
  EXPECT_EQ(sent["status"], 200);

  auto window = std::make_shared<ui::Window>(ui::Rect(0, 0, 375, 812));
  window->setRootViewController(std::make_shared<PLLoginViewController>());
  auto delegate = std::make_shared<WindowDelegate>(window);
  ui::Application::shared().setDelegate(delegate);
  window->makeKeyAndVisible();
  os::MainQueue::pump();
  PLToast::shareInstance().showMessage("已保存");
  os::MainQueue::pump();
  os::Clock::advance(0.3);
  PLToast::shareInstance().showMessage("已保存");  // the same text again, still on screen
  os::Clock::advance(0.3);
  os::Value toasts = host.activity().json()["toasts"];
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0]["text"], "已保存");
}

// The host's phone has a back camera that sees a picture and photos in its album, so every form
// can take or choose a photo.
TEST_F(AppHostTest, ThePhoneHasACameraWithASceneAndAlbumPhotos) {
  AppHost host(options());
  host.start();
  auto cameras = os::CaptureDevice::discover(os::CaptureDevicePosition::Back);
  ASSERT_EQ(cameras.size(), 1u);
  auto scene = cameras[0]->currentScene();
  ASSERT_NE(scene, nullptr);
  EXPECT_GT(scene->pixelWidth(), 0);
  // The image picker offers the camera because the phone has one.
  EXPECT_TRUE(os::isSourceTypeAvailable(os::ImageSourceType::Camera));
  auto photos = os::PhotoLibrary::make()->fetchImageAssets();
  ASSERT_EQ(photos.size(), static_cast<size_t>(DemoPhone::kAlbumPhotos));
  for (const auto& photo : photos) EXPECT_NE(ui::Image::fromData(photo.data), nullptr);
}

// With a back-end given, no demo server runs and the page says so.
TEST_F(AppHostTest, AGivenBackEndReplacesTheDemo) {
  AppHost::Options o = options();
  o.backend = "https://api.example.com/api/v1/";
  AppHost host(o);
  host.start();
  EXPECT_FALSE(host.usesDemoData());
  EXPECT_EQ(host.demo(), nullptr);
  EXPECT_EQ(PLHTTPManager::shareManager().baseUrl(), "https://api.example.com/api/v1/");
}

// A share to the chat app, tapped in the page, is not lost silently: the page's tree carries the
// host's notice that no chat app is connected until it has shown for its time, and the log lists
// the share.
TEST_F(AppHostTest, AShareToTheChatAppSaysInThePageThatNoneIsConnected) {
  AppHost host(options());
  host.start();
  auto screen = std::make_shared<ui::ViewController>();
  auto share = std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(20, 300, 120, 44));
  share->setTitle(std::string("分享"));
  share->addAction(
      [](ui::Control&) {
        PLWeiChatUtils::shareNetURL("https://host.invalid/rank", "排行榜", "本周排名", 0, "");
      },
      ui::TouchUpInside);
  screen->view()->addSubview(share);
  auto window = std::make_shared<ui::Window>(ui::Rect(0, 0, 375, 812));
  window->setRootViewController(screen);
  auto delegate = std::make_shared<WindowDelegate>(window);
  ui::Application::shared().setDelegate(delegate);
  window->makeKeyAndVisible();
  os::MainQueue::pump();
  auto page = [&](const std::string& path, const std::string& body = "") {
    os::UrlRequest r;
    r.url = host.pageUrl() + path;
    if (!body.empty()) {
      r.method = "POST";
      r.body = body;
    }
    return sendAndWait(r).json();
  };
  EXPECT_FALSE(page("tree")["tree"].contains("notice"));

  page("input", R"([{"type":"down","x":80,"y":322},{"type":"up","x":80,"y":322}])");
  const os::Value tree = page("tree")["tree"];
  ASSERT_TRUE(tree.contains("notice"));
  EXPECT_EQ(tree["notice"]["text"],
            "Not shared: the web page \"排行榜\" to a chat. The host connects no chat app; on a "
            "phone the chat app would open here.");
  const os::Value actions = host.activity().json()["actions"];
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0]["action"], "share");
  EXPECT_EQ(actions[0]["what"], "the web page \"排行榜\" to a chat");
  EXPECT_NE(actions[0]["error"], "");

  os::Clock::advance(HostNotice::kSeconds);
  EXPECT_FALSE(page("tree")["tree"].contains("notice"));
}

// The notice names what was shared and where; a long text is cut whole characters at a time.
TEST(HostNotice, NamesWhatAShareCarriesAndWhereTo) {
  auto request = [](int64_t scene, bool text, const std::string& words) {
    os::ChatShareRequest r;
    r.scene = scene;
    r.bText = text;
    r.text = words;
    return r;
  };
  struct Case {
    os::ChatShareRequest request;
    const char* said;
  };
  const Case cases[] = {
      {request(1, false, ""), "a picture to the timeline"},
      {request(0, true, "已完成"), "the text \"已完成\" to a chat"},
      {request(0, true, "👍👍👍👍👍👍👍👍👍👍👍👍👍👍👍👍👍👍👍👍👍👍"), "the text \"👍👍👍👍👍👍👍👍👍👍👍👍👍👍👍👍👍👍👍👍…\" to a chat"},
  };
  for (const Case& c : cases) EXPECT_EQ(HostNotice::describeShare(c.request), c.said);
}

// The log lists what the page's menu and push control asked for, and why it did not happen.
TEST_F(AppHostTest, TheLogListsTheScreensOpenedAndTheMessagesSent) {
  ActivityLog log;
  EXPECT_NE(AppHost::act(log, "screen", {{"className", "PLNoSuchScreen"}}), "");
  // Nothing registered for push messages in this process.
  EXPECT_NE(AppHost::act(log, "push", {{"type", "1"}, {"tapped", true}}), "");
  EXPECT_NE(AppHost::act(log, "push", {{"type", "4"}, {"tapped", false}}), "");
  // No window shows a screen to go back from.
  EXPECT_NE(AppHost::act(log, "back", os::Value::object()), "");
  os::Value actions = log.json()["actions"];
  ASSERT_EQ(actions.size(), 4u);
  const char* expected[][2] = {{"screen", "PLNoSuchScreen"},
                               {"push", "type 1, tapped"},
                               {"push", "type 4, in the foreground"},
                               {"back", "back"}};
  for (size_t i = 0; i < actions.size(); ++i) {
    EXPECT_EQ(actions[i]["action"], expected[i][0]);
    EXPECT_EQ(actions[i]["what"], expected[i][1]);
    EXPECT_NE(actions[i]["error"], "");
  }
}

}  // namespace

namespace {

// Every web page the demo configures (the product's pages on its production host, the dashboard
// addresses of the demo answers) is served by the demo server, so a web view reports it loaded
// with the page's title.
TEST_F(AppHostTest, EveryWebPageTheDemoConfiguresIsServedAndLoads) {
  AppHost host(options());
  host.start();
  std::vector<std::string> addresses;
  const std::string pages = PLWorkBenchViewController::pageHost();
  for (const char* path :
       {"/h5/help/course", "/h5/rexa/problemRectificationList?_T=1", "/h5/quotationList?offerId=Q1",
        "/h5/login?from=app&", "/app/appServiceAgreement.html", "/app/appPrivacyPolicy.html",
        "/app/appPersonalInformation.html", "/app/thirdInformationShare.html"})
    addresses.push_back(pages + path);
  for (const char* path : {"uaa/app/getQuickBiUrl4App", "uaa/app/dashboard"}) {
    os::UrlRequest r;
    r.url = host.demo()->backend().url(path);
    r.method = "POST";
    r.body = "{}";
    r.headers.set("Content-Type", "application/json");
    addresses.push_back(os::stringOr(sendAndWait(r).json()["result"]));
  }
  for (const auto& address : addresses) {
    SCOPED_TRACE(address);
    EXPECT_EQ(address.rfind(host.demo()->webRoot() + "/", 0), 0u);
    auto web = std::make_shared<os::WebView>();
    os::UrlRequest request;
    request.url = address;
    web->loadRequest(request);
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return !web->isLoading(); }));
    EXPECT_FALSE(web->failureReason());
    EXPECT_FALSE(web->title().value_or("").empty());
  }
}

}  // namespace
