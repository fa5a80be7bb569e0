#include "platform/device/LegacyWebView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/MainQueue.h"
#include "tests/support/platform/TestFixture.h"

namespace {

class Recorder final : public os::LegacyWebViewDelegate {
 public:
  bool shouldStartLoadWithRequest(os::LegacyWebView&, const os::UrlRequest& request,
                                  os::WebNavigationType) override {
    log.push_back("should " + request.url);
    return allow;
  }
  void webViewDidStartLoad(os::LegacyWebView&) override { log.push_back("start"); }
  void webViewDidFinishLoad(os::LegacyWebView& web) override {
    log.push_back("finish " +
                  std::to_string(static_cast<int>(web.scrollView().contentSize().height)));
  }
  void didFailLoadWithError(os::LegacyWebView&, const os::UrlError& error) override {
    log.push_back("fail " + std::to_string(error.code));
  }
  std::vector<std::string> log;
  bool allow = true;
};

os::UrlRequest at(const std::string& url) {
  os::UrlRequest request;
  request.url = url;
  return request;
}

using LegacyWebViewTest = TestFixture;

TEST_F(LegacyWebViewTest, LoadsScriptedPagesAndReportsTheirEndOnTheMainQueue) {
  os::LegacyWebView::scriptPage("https://pages.example/a", {640, std::nullopt});
  os::LegacyWebView::scriptPage("https://pages.example/broken", {0, os::UrlErrorCode::TimedOut});
  os::LegacyWebView::scriptPage("<p>hi</p>", {120, std::nullopt});
  auto web = std::make_shared<os::LegacyWebView>(ui::Rect(0, 0, 320, 400));
  auto recorder = std::make_shared<Recorder>();
  web->setDelegate(recorder);

  struct Case {
    std::function<void()> load;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {[&] { web->loadRequest(at("https://pages.example/a")); },
       {"should https://pages.example/a", "start", "finish 640"}},
      {[&] { web->loadRequest(at("https://pages.example/broken")); },
       {"should https://pages.example/broken", "start", "fail -1001"}},
      {[&] { web->loadRequest(at("https://nobody.example/")); },
       {"should https://nobody.example/", "start", "fail -1003"}},
      {[&] { web->loadHTMLString("<p>hi</p>", std::nullopt); },
       {"should about:blank", "start", "finish 120"}},
      // Unscripted HTML fills the view.
      {[&] { web->loadHTMLString("<p>other</p>", std::string("https://base.example/")); },
       {"should https://base.example/", "start", "finish 400"}},
  };
  for (const auto& c : cases) {
    recorder->log.clear();
    c.load();
    EXPECT_TRUE(web->isLoading());
    os::MainQueue::pump();
    EXPECT_EQ(recorder->log, c.log);
    EXPECT_FALSE(web->isLoading());
  }
}

TEST_F(LegacyWebViewTest, ARefusedLoadDoesNothingAndANewerLoadReplacesARunningOne) {
  os::LegacyWebView::scriptPage("https://pages.example/a", {100, std::nullopt});
  os::LegacyWebView::scriptPage("https://pages.example/b", {200, std::nullopt});
  auto web = std::make_shared<os::LegacyWebView>(ui::Rect(0, 0, 320, 400));
  auto recorder = std::make_shared<Recorder>();
  web->setDelegate(recorder);
  recorder->allow = false;
  web->loadRequest(at("https://pages.example/a"));
  os::MainQueue::pump();
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"should https://pages.example/a"}));
  EXPECT_FALSE(web->request());

  recorder->allow = true;
  recorder->log.clear();
  web->loadRequest(at("https://pages.example/a"));
  web->loadRequest(at("https://pages.example/b"));
  os::MainQueue::pump();
  EXPECT_EQ(recorder->log.back(), "finish 200");
  EXPECT_EQ(std::count(recorder->log.begin(), recorder->log.end(), "finish 100"), 0);
  EXPECT_EQ(web->request()->url, "https://pages.example/b");
}

}  // namespace
