/*
 * Checks a web view whose pages are scripted beforehand: scriptPage registers a height, an error,
 * frames or links under an address or an HTML string, and a load plays them back to the delegate.
 * Recorder turns the delegate calls into short strings, so a test can compare a whole sequence at
 * once. A load ends only when the main queue is pumped, so the tests pump before they read the
 * log. The last test uses a script context by itself, without a view.
 */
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

// Answers the view's question with allow and writes down what follows. Contexts are kept in any
// case but enter the log only when logContexts is set, so tests about other things can compare
// shorter logs.
class Recorder final : public os::LegacyWebViewDelegate {
 public:
  bool shouldStartLoadWithRequest(os::LegacyWebView&, const os::UrlRequest& request,
                                  os::WebNavigationType) override {
    log.push_back("should " + request.url);
    return allow;
  }
  void webViewDidStartLoad(os::LegacyWebView&) override { log.push_back("start"); }
  void webViewDidFinishLoad(os::LegacyWebView& web) override {
    // The height goes into the entry so that "finish 640" tells which page ended, and that the
    // content size was already set when the delegate was called.
    log.push_back("finish " +
                  std::to_string(static_cast<int>(web.scrollView().contentSize().height)));
  }
  void didFailLoadWithError(os::LegacyWebView&, const os::UrlError& error) override {
    log.push_back("fail " + std::to_string(error.code));
  }
  void didCreateJavaScriptContext(os::LegacyWebView&,
                                  const std::shared_ptr<os::ScriptContext>& context) override {
    if (logContexts) log.push_back("context " + context->documentURL());
    contexts.push_back(context);
  }
  std::vector<std::shared_ptr<os::ScriptContext>> contexts;
  bool logContexts = false;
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
  // The braces give the content height and an optional error. An HTML string is scripted under its
  // own text, as the third page shows.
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
  // The cases run in order on one view, so they also show that it can load again after a failure.
  // An address nobody scripted fails with -1003, while unscripted HTML succeeds. HTML without a
  // base address is put to the delegate as about:blank.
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
    // The view counts as loading from the call onwards; the end comes in the pump.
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
  // A refused address does not become the view's request, and the log holds the question alone,
  // with no start or failure.
  EXPECT_FALSE(web->request());

  recorder->allow = true;
  recorder->log.clear();
  // The second load begins before the queue has run, so the first is still unfinished when it is
  // replaced. The checks pin the last entry and the absence of "finish 100", and leave open what
  // else the replaced load reports.
  web->loadRequest(at("https://pages.example/a"));
  web->loadRequest(at("https://pages.example/b"));
  os::MainQueue::pump();
  EXPECT_EQ(recorder->log.back(), "finish 200");
  EXPECT_EQ(std::count(recorder->log.begin(), recorder->log.end(), "finish 100"), 0);
  EXPECT_EQ(web->request()->url, "https://pages.example/b");
}

TEST_F(LegacyWebViewTest, EachLoadedDocumentReportsItsFramesNewScriptContextsBeforeItsEnd) {
  // The page is 300 high and has one inner frame. The main document and the frame each get a
  // script context of their own.
  os::LegacyWebView::ScriptedPage framed(300);
  framed.frames = {"https://ads.example/frame"};
  os::LegacyWebView::scriptPage("https://pages.example/a", framed);
  os::LegacyWebView::scriptPage("https://pages.example/broken", {0, os::UrlErrorCode::TimedOut});
  auto web = std::make_shared<os::LegacyWebView>(ui::Rect(0, 0, 320, 400));
  auto recorder = std::make_shared<Recorder>();
  recorder->logContexts = true;
  web->setDelegate(recorder);
  EXPECT_EQ(web->mainFrameScriptContext(), nullptr);

  struct Case {
    std::function<void()> load;
    std::vector<std::string> log;
  };
  // Contexts are reported between start and finish, the main document's before the frame's, so a
  // delegate can bind functions before it hears that the page is done.
  const Case cases[] = {
      {[&] { web->loadRequest(at("https://pages.example/a")); },
       {"should https://pages.example/a", "start", "context https://pages.example/a",
        "context https://ads.example/frame", "finish 300"}},
      {[&] { web->loadHTMLString("<p>hi</p>", std::nullopt); },
       {"should about:blank", "start", "context about:blank", "finish 400"}},
      // A failed load makes no document and keeps the context it had.
      {[&] { web->loadRequest(at("https://pages.example/broken")); },
       {"should https://pages.example/broken", "start", "fail -1001"}},
  };
  for (const auto& c : cases) {
    recorder->log.clear();
    c.load();
    os::MainQueue::pump();
    EXPECT_EQ(recorder->log, c.log);
  }
  // The framed page made two contexts, the HTML string one and the failed load none. Index 2 is
  // therefore the about:blank context, which is still the main frame's after the failure.
  ASSERT_EQ(recorder->contexts.size(), 3u);
  EXPECT_EQ(web->mainFrameScriptContext(), recorder->contexts[2]);
}

TEST_F(LegacyWebViewTest, LinksMakeThePageHistoryThatGoingBackWalks) {
  os::LegacyWebView::ScriptedPage first(100);
  // A link can be followed only if the current page lists it; clickLink returns false for the
  // unknown address below.
  first.links = {"https://pages.example/b"};
  os::LegacyWebView::scriptPage("https://pages.example/a", first);
  os::LegacyWebView::scriptPage("https://pages.example/b", {200, std::nullopt});
  auto web = std::make_shared<os::LegacyWebView>(ui::Rect(0, 0, 320, 400));
  auto recorder = std::make_shared<Recorder>();
  web->setDelegate(recorder);
  web->loadRequest(at("https://pages.example/a"));
  os::MainQueue::pump();
  EXPECT_FALSE(web->canGoBack());
  EXPECT_FALSE(web->clickLink("https://pages.example/unknown"));
  ASSERT_TRUE(web->clickLink("https://pages.example/b"));
  os::MainQueue::pump();
  EXPECT_TRUE(web->canGoBack());
  web->reload();  // the same entry again, not a new one
  os::MainQueue::pump();
  EXPECT_EQ(web->request()->url, "https://pages.example/b");
  recorder->log.clear();
  // The history is a, b, and the reload of b added nothing, so one step back lands on a. Had the
  // reload made an entry, the step would have ended on b again. Going back asks the delegate
  // first, as any other load does.
  web->goBack();
  os::MainQueue::pump();
  EXPECT_EQ(web->request()->url, "https://pages.example/a");
  EXPECT_FALSE(web->canGoBack());
  EXPECT_EQ(recorder->log.front(), "should https://pages.example/a");
  EXPECT_EQ(recorder->log.back(), "finish 100");
  EXPECT_FALSE(web->canGoBack()) << "a reload added no entry";
}

TEST_F(LegacyWebViewTest, AScriptContextCallsItsBoundFunctionsAndRecordsWhatItEvaluates) {
  os::ScriptContext context("https://pages.example/a");
  // Calling a name that has no function gives a result that tests false, which keeps it apart from
  // a function that returned a value.
  EXPECT_FALSE(context.callFunction("getToken"));
  std::vector<os::Value> seen;
  context.setFunction("echo", [&](const std::vector<os::Value>& args) {
    seen = args;
    return os::Value("back");
  });
  EXPECT_TRUE(context.hasFunction("echo"));
  EXPECT_EQ(context.callFunction("echo", {1, "two"}), os::Value("back"));
  EXPECT_EQ(seen, (std::vector<os::Value>{1, "two"}));
  // The script's text is recorded and the result is null; the test reads the text back below.
  EXPECT_TRUE(context.evaluateScript("var a = 1;").is_null());
  EXPECT_EQ(context.evaluatedScripts(), std::vector<std::string>{"var a = 1;"});
  // Setting a null function removes the binding, so the next call behaves as if the name had never
  // been bound.
  context.setFunction("echo", nullptr);
  EXPECT_FALSE(context.callFunction("echo"));
}

}  // namespace
