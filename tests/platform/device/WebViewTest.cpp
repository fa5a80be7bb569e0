/*
 * Drives os::WebView through page loads and checks what it reports back, on a clock and main queue
 * that the tests move by hand. Most tests register a ScriptedPage under an address, start a load,
 * then pump the queue so that the load proceeds. One Recorder per test serves as navigation, UI
 * and cookie delegate, and in some tests as script message handler; it answers from its flags and
 * writes each question and event to a log in order. The tests compare that log, the observed
 * property changes and the view's own state. The test of local fetches waits for a FakeBackend
 * instead, and the last one checks how an address is split into an origin, with no view at all.
 */
#include "platform/device/WebView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Clock.h"
#include "platform/os/MainQueue.h"
#include "tests/support/platform/FakeBackend.h"
#include "tests/support/platform/TestFixture.h"

namespace {

// Sets the title and nothing else, so the page keeps the defaults of ScriptedPage for timing,
// links, messages and stored data.
os::WebView::ScriptedPage titled(const std::string& title) {
  os::WebView::ScriptedPage page;
  page.title = title;
  return page;
}

// Headers, timeout and cache policy stay at their defaults; tests that need others set them on the
// returned request.
os::UrlRequest at(const std::string& url) {
  os::UrlRequest request;
  request.url = url;
  return request;
}

// Records what the web view asks and tells; answers its policy questions as told.
class Recorder final : public os::WebNavigationDelegate,
                       public os::WebUIDelegate,
                       public os::WebCookieDelegate,
                       public os::WebScriptMessageHandler {
 public:
  void decidePolicyForNavigationAction(
      os::WebView&, const os::WebNavigationAction& action,
      os::Completion<os::WebNavigationActionPolicy> decision) override {
    log.push_back(std::string(action.targetFrame ? "action " : "window action ") +
                  action.request.url);
    // The answer is given inside the call, so a test can rely on the decision being made before
    // loadRequest or clickLink returns.
    decision(allowActions ? os::WebNavigationActionPolicy::Allow
                          : os::WebNavigationActionPolicy::Cancel);
  }
  void decidePolicyForNavigationResponse(
      os::WebView&, const os::WebNavigationResponse& response,
      os::Completion<os::WebNavigationResponsePolicy> decision) override {
    // The status code is logged and not the address, so a page served normally gives "response
    // 200".
    log.push_back("response " + std::to_string(response.response.statusCode));
    decision(os::WebNavigationResponsePolicy::Allow);
  }
  void didStartProvisionalNavigation(os::WebView&) override { log.push_back("start"); }
  void didFinishNavigation(os::WebView&) override { log.push_back("finish"); }
  void didFailNavigation(os::WebView&, const os::UrlError& error) override {
    log.push_back("fail " + std::to_string(error.code));
  }
  // Returning null means that no second view is opened. With openInPlace set, the request is
  // loaded into the asking view instead, which is how a popup link can still lead somewhere;
  // without it the click has no further effect.
  std::shared_ptr<os::WebView> createWebView(os::WebView& web, const os::WebViewConfiguration&,
                                             const os::WebNavigationAction& action,
                                             const os::WebWindowFeatures&) override {
    log.push_back("new window " + action.request.url);
    if (openInPlace) web.loadRequest(action.request);
    return nullptr;
  }
  // The same list is returned whatever the address is. Where a test sees the Secure cookie missing
  // on a plain http page, the web view has left it out, not this delegate.
  std::vector<os::WebCookie> cookiesForDocument(os::WebView&, const std::string& url) override {
    log.push_back("cookies for " + url);
    return cookies;
  }
  void didReceiveScriptMessage(os::WebUserContentController&,
                               const os::WebScriptMessage& message) override {
    messages.push_back(message.name + " " + message.body.dump() + " from " +
                       message.frameInfo.securityOrigin.protocol + "://" +
                       message.frameInfo.securityOrigin.host +
                       (message.frameInfo.mainFrame ? "" : " (sub-frame)"));
  }
  // Entries are in call order across all the delegate roles, which lets a test check that one
  // question comes before another. Tests that load more than once clear it between loads.
  std::vector<std::string> log;
  std::vector<std::string> messages;
  std::vector<os::WebCookie> cookies;
  // By default navigations are allowed and new windows are not opened; tests flip these before the
  // load or click concerned.
  bool allowActions = true;
  bool openInPlace = false;
};

class WebViewTest : public TestFixture {
 protected:
  // The base fixture is set up first, before any view exists. The recorder has to be kept in the
  // member: the view's delegate setters do not keep it alive, as the script message test shows
  // when it lets go of it.
  void SetUp() override {
    TestFixture::SetUp();
    web = std::make_shared<os::WebView>(ui::Rect(0, 0, 320, 480));
    recorder = std::make_shared<Recorder>();
    web->setNavigationDelegate(recorder);
    web->setUIDelegate(recorder);
    web->setCookieDelegate(recorder);
    // Other keys are dropped so that the expected lists stay short. Values are dumped as JSON, so
    // a title appears in quotes and a progress of 1 as "1.0".
    web->addObserver([this](const std::string& key, const os::Value& value) {
      if (key == "estimatedProgress" || key == "title")
        observed.push_back(key + " " + value.dump());
    });
  }
  // The first pump lets queued work start, so that waits are counted from the present time; the
  // clock then moves, and the second pump delivers what has come due. With 0 seconds it simply
  // runs a load that has no delays to its end.
  void pumpAndAdvance(double seconds) {
    os::MainQueue::pump();
    os::Clock::advance(seconds);
    os::MainQueue::pump();
  }
  std::shared_ptr<os::WebView> web;
  std::shared_ptr<Recorder> recorder;
  std::vector<std::string> observed;
};

TEST_F(WebViewTest, ReportsProgressTitleAndTheEndOfScriptedPagesOverTime) {
  os::WebView::ScriptedPage slow;
  slow.title = "慢页";
  slow.loadSeconds = 2;
  // One second after the start of loading the page reports 0.6, half-way through its two seconds,
  // so the test can stop between the two.
  slow.progress = {{1, 0.6}};
  os::WebView::scriptPage("https://pages.example/slow", slow);
  os::WebView::ScriptedPage missing;
  // A page with an error code fails instead of answering: the log goes from "start" to "fail 404"
  // with no "response" entry, even though a status code is set as well.
  missing.errorCode = 404;
  missing.statusCode = 404;
  os::WebView::scriptPage("https://pages.example/missing", missing);

  web->loadRequest(at("https://pages.example/slow"));
  EXPECT_TRUE(web->isLoading());
  // The first progress value comes from loadRequest itself, before the queue has run.
  EXPECT_EQ(observed, (std::vector<std::string>{"estimatedProgress 0.1"}));
  os::MainQueue::pump();
  // A single pump commits the document: address and title are known while the load still has two
  // seconds to go.
  EXPECT_EQ(web->URL(), "https://pages.example/slow");
  EXPECT_EQ(web->title(), "慢页");
  pumpAndAdvance(1);
  EXPECT_EQ(web->estimatedProgress(), 0.6);
  EXPECT_TRUE(web->isLoading());
  pumpAndAdvance(1);
  EXPECT_FALSE(web->isLoading());
  EXPECT_EQ(observed, (std::vector<std::string>{"estimatedProgress 0.1", "title \"慢页\"",
                                                "estimatedProgress 0.6", "estimatedProgress 1.0"}));
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"action https://pages.example/slow", "start",
                                                     "response 200", "finish"}));

  struct Case {
    std::string address;
    std::vector<std::string> log;
  };
  // The second address has no script in this test, so it fails as an unknown host would, with
  // -1003.
  const Case failures[] = {
      {"https://pages.example/missing",
       {"action https://pages.example/missing", "start", "fail 404"}},
      {"https://nobody.example/", {"action https://nobody.example/", "start", "fail -1003"}},
  };
  // The view is reused on purpose. The slow page loaded above is still its document, and both
  // failures must leave that address in place.
  for (const auto& c : failures) {
    recorder->log.clear();
    web->loadRequest(at(c.address));
    pumpAndAdvance(0);
    EXPECT_EQ(recorder->log, c.log) << c.address;
    EXPECT_FALSE(web->isLoading());
    EXPECT_EQ(web->URL(), "https://pages.example/slow") << "a failed load keeps the document";
  }
}

TEST_F(WebViewTest, HTMLLoadsWithItsBaseAddressAndANewerLoadReplacesARunningOne) {
  os::WebView::ScriptedPage slow = titled("A");
  slow.loadSeconds = 5;
  os::WebView::scriptPage("https://pages.example/a", slow);
  web->loadRequest(at("https://pages.example/a"));
  os::MainQueue::pump();
  web->loadHTMLString("<p>协议</p>", std::string("file:///bundle/"));
  // Ten seconds pass the point where the first load, at five, would have ended. Had it not been
  // dropped, it would log a second "finish" and put its own address and title back.
  pumpAndAdvance(10);
  EXPECT_EQ(web->URL(), "file:///bundle/");
  EXPECT_EQ(web->html(), "<p>协议</p>");
  EXPECT_EQ(std::count(recorder->log.begin(), recorder->log.end(), "finish"), 1);
  // The string has no title of its own, and neither the replaced page's "A" nor an empty text may
  // appear in its place.
  EXPECT_FALSE(web->title());
}

TEST_F(WebViewTest, ARefusedNavigationLeavesThePageAsItIs) {
  recorder->allowActions = false;
  web->loadRequest(at("https://pages.example/a"));
  pumpAndAdvance(1);
  EXPECT_FALSE(web->URL());
  EXPECT_FALSE(web->isLoading());
  // Not even the initial progress of 0.1 is reported, so the policy question has to come before
  // any visible change of state.
  EXPECT_TRUE(observed.empty());
}

TEST_F(WebViewTest, LinksMakeThePageHistoryThatGoingBackWalks) {
  auto first = titled("A");
  first.links = {{"https://pages.example/b"}};
  os::WebView::scriptPage("https://pages.example/a", first);
  os::WebView::scriptPage("https://pages.example/b", titled("B"));
  web->loadRequest(at("https://pages.example/a"));
  pumpAndAdvance(0);
  // One loaded document is no history yet: going back needs an earlier entry, and goBack says
  // false and does nothing without one.
  EXPECT_FALSE(web->canGoBack());
  EXPECT_FALSE(web->goBack());
  // Only an address among the current page's links can be clicked; any other gives false and
  // starts no load.
  EXPECT_FALSE(web->clickLink("https://pages.example/elsewhere"));
  ASSERT_TRUE(web->clickLink("https://pages.example/b"));
  pumpAndAdvance(0);
  EXPECT_EQ(web->title(), "B");
  EXPECT_TRUE(web->canGoBack());
  EXPECT_TRUE(web->goBack());
  pumpAndAdvance(0);
  // Going back loads the earlier document again, title included, and turns the page just left into
  // the forward entry.
  EXPECT_EQ(web->URL(), "https://pages.example/a");
  EXPECT_EQ(web->title(), "A");
  EXPECT_FALSE(web->canGoBack());
  EXPECT_TRUE(web->canGoForward());
}

TEST_F(WebViewTest, ANewWindowOpensOnlyWhereTheUIDelegateLoadsIt) {
  os::WebView::ScriptedPage opener;
  // The second value marks a link that opens in a new window, which reaches the delegate as an
  // action without a target frame.
  opener.links = {{"https://pages.example/popup", true}};
  os::WebView::scriptPage("https://pages.example/a", opener);
  os::WebView::scriptPage("https://pages.example/popup", titled("弹出"));
  struct Case {
    bool openInPlace;
    std::optional<std::string> title;
  };
  // The opener has no title. If the window is refused the title stays empty, as the opener is
  // still shown; if the request is loaded in place it becomes that of the popup page.
  const Case cases[] = {{false, std::nullopt}, {true, "弹出"}};
  for (const auto& c : cases) {
    recorder->openInPlace = c.openInPlace;
    web->loadRequest(at("https://pages.example/a"));
    pumpAndAdvance(0);
    // Clearing the log after the opener has loaded makes the click's own entries the first two,
    // policy question before window question.
    recorder->log.clear();
    ASSERT_TRUE(web->clickLink("https://pages.example/popup"));
    pumpAndAdvance(0);
    EXPECT_EQ(recorder->log.at(0), "window action https://pages.example/popup");
    EXPECT_EQ(recorder->log.at(1), "new window https://pages.example/popup");
    EXPECT_EQ(web->title(), c.title);
  }
  // Without a navigation delegate the UI delegate is still asked.
  web->setNavigationDelegate({});
  recorder->openInPlace = false;
  web->loadRequest(at("https://pages.example/a"));
  pumpAndAdvance(0);
  recorder->log.clear();
  ASSERT_TRUE(web->clickLink("https://pages.example/popup"));
  // The log is compared without pumping, so the window question has to be put during clickLink
  // itself. It is the only entry because the navigation delegate that would log the rest has been
  // removed.
  EXPECT_EQ(recorder->log, std::vector<std::string>{"new window https://pages.example/popup"});
}

TEST_F(WebViewTest, TheCookieFacilitySetsCookiesInTheCurrentAndEveryLaterDocument) {
  os::WebView::scriptPage("https://pages.example/a", os::WebView::ScriptedPage());
  os::WebView::scriptPage("http://plain.example/", os::WebView::ScriptedPage());
  // The third value marks a cookie as Secure: token is, theme is not.
  recorder->cookies = {{"token", "t1", true}, {"theme", "dark", false}};
  web->loadRequest(at("https://pages.example/a"));
  pumpAndAdvance(0);
  EXPECT_TRUE(web->documentCookies().empty()) << "nothing before the facility starts";

  // Starting the facility acts on the document already shown, with no reload and no pump.
  web->startCookieFacility();
  EXPECT_EQ(web->documentCookies(), recorder->cookies);

  // The delegate's list changes between loads, so a view that kept the first answer would still
  // show "t1" and "dark" here.
  recorder->cookies = {{"token", "t2", true}, {"theme", "light", false}};
  web->loadRequest(at("http://plain.example/"));
  pumpAndAdvance(0);
  EXPECT_EQ(web->documentCookies(), (std::vector<os::WebCookie>{{"theme", "light", false}}))
      << "a Secure cookie is refused by a plain document";
  web->loadRequest(at("https://pages.example/a"));
  pumpAndAdvance(0);
  EXPECT_EQ(web->documentCookies(), recorder->cookies);
}

// The header is built from the cookies as name=value, each ended by a semicolon: token t1 and
// theme dark give "token=t1;theme=dark;". For the plain http address the Secure token drops out
// and "theme=dark;" is left.
TEST_F(WebViewTest, LoadsSendTheCookieDelegatesCookiesForTheirAddressAsAHeader) {
  for (const char* address : {"https://pages.example/a", "http://plain.example/"}) {
    auto p = titled("A");
    p.links = {{"https://pages.example/b"}};
    os::WebView::scriptPage(address, p);
  }
  recorder->cookies = {{"token", "t1", true}, {"theme", "dark", false}};
  web->loadRequest(at("https://pages.example/a"));
  pumpAndAdvance(0);
  EXPECT_FALSE(web->loadedRequest()->headers.get("Cookie")) << "nothing before the facility starts";

  web->startCookieFacility();
  struct Case {
    std::string address;
    std::optional<std::string> ownHeader;
    std::optional<std::string> sent;
  };
  // The second case brings a Cookie header of its own, which the delegate's cookies replace rather
  // than extend.
  const Case cases[] = {
      {"https://pages.example/a", std::nullopt, "token=t1;theme=dark;"},
      {"https://pages.example/a", "stale=1", "token=t1;theme=dark;"},
      {"http://plain.example/", std::nullopt, "theme=dark;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    os::UrlRequest request = at(c.address);
    if (c.ownHeader) request.headers.set("Cookie", *c.ownHeader);
    recorder->log.clear();
    web->loadRequest(request);
    pumpAndAdvance(0);
    // The cookies have to be asked for before the navigation policy, since the request shown to
    // the policy question and sent afterwards already carries them.
    EXPECT_EQ(recorder->log.front(), "cookies for " + c.address) << "asked for the load's address";
    EXPECT_EQ(web->loadedRequest()->headers.get("Cookie"), c.sent);
    EXPECT_EQ(web->sentRequests().back().headers.get("Cookie"), c.sent);
  }
  // A delegate without cookies for the address adds nothing; a link is no load of the view's own.
  recorder->cookies.clear();
  web->loadRequest(at("https://pages.example/a"));
  pumpAndAdvance(0);
  // With no cookies there is no header at all, as opposed to an empty one.
  EXPECT_FALSE(web->loadedRequest()->headers.get("Cookie"));
  recorder->cookies = {{"token", "t1", true}};
  ASSERT_TRUE(web->clickLink("https://pages.example/b"));
  pumpAndAdvance(0);
  // The request is recorded as sent although this test scripts no page for it; only its address
  // and headers matter here.
  EXPECT_EQ(web->sentRequests().back().url, "https://pages.example/b");
  EXPECT_FALSE(web->sentRequests().back().headers.get("Cookie"));
}

TEST_F(WebViewTest, CommittedPagesLeaveTheirDataInTheStoreUntilItIsRemoved) {
  using os::WebsiteDataRecord;
  auto store = os::WebsiteDataStore::defaultDataStore();
  EXPECT_EQ(web->configuration().websiteDataStore, store);
  os::WebView::ScriptedPage stored;
  // This replaces the page's default data types. The unscripted-data page below shows the
  // defaults, diskCache and memoryCache, while "cookies" appears for both hosts because of the
  // cookie facility.
  stored.websiteData = {os::kWebsiteDataTypeLocalStorage};
  os::WebView::scriptPage("https://pages.example/a", stored);
  os::WebView::scriptPage("https://other.example/", os::WebView::ScriptedPage());
  recorder->cookies = {{"token", "t1", true}};
  web->startCookieFacility();

  web->loadRequest(at("https://pages.example/a"));
  web->loadHTMLString("<p>", std::nullopt);  // about:blank: no host, no data
  pumpAndAdvance(0);
  web->loadRequest(at("https://pages.example/a"));
  pumpAndAdvance(0);
  // The minute separates the two hosts: what pages.example wrote is older than the moment noted
  // next, and what other.example writes comes after it. The removal by date below depends on this
  // gap.
  os::Clock::advance(60);
  const double later = os::Clock::now();
  web->loadRequest(at("https://other.example/"));
  pumpAndAdvance(0);
  // Records are listed by host name, not by time of loading: other.example comes first although it
  // was loaded last.
  EXPECT_EQ(store->records(), (std::vector<WebsiteDataRecord>{
                                  {"other.example", {"cookies", "diskCache", "memoryCache"}},
                                  {"pages.example", {"cookies", "localStorage"}},
                              }));

  std::optional<std::vector<WebsiteDataRecord>> fetched;
  // A fetch narrows each record to the types asked for and drops hosts that have none of them, so
  // other.example is absent. The answer arrives with the next pump.
  store->fetchDataRecordsOfTypes({os::kWebsiteDataTypeLocalStorage},
                                 [&](const auto& records) { fetched = records; });
  os::MainQueue::pump();
  EXPECT_EQ(fetched, (std::vector<WebsiteDataRecord>{{"pages.example", {"localStorage"}}}));

  // Only data written since the date goes; a host left without data goes with it.
  bool removed = false;
  // The data is gone as soon as the call returns; only the completion waits for the main queue.
  // That is why the records are compared before the pump and the flag after it.
  store->removeDataOfTypes(os::WebsiteDataStore::allWebsiteDataTypes(), later,
                           [&] { removed = true; });
  EXPECT_EQ(store->records(),
            (std::vector<WebsiteDataRecord>{{"pages.example", {"cookies", "localStorage"}}}));
  os::MainQueue::pump();
  EXPECT_TRUE(removed);
  // A date of 0 reaches back to everything stored, so here the type alone decides: the cookies go
  // and localStorage stays.
  store->removeDataOfTypes({os::kWebsiteDataTypeCookies}, 0);
  EXPECT_EQ(store->records(),
            (std::vector<WebsiteDataRecord>{{"pages.example", {"localStorage"}}}));
  store->removeDataOfTypes(os::WebsiteDataStore::allWebsiteDataTypes(), 0);
  EXPECT_TRUE(store->records().empty());

  // A view configured with a store of its own leaves the default one alone.
  os::WebViewConfiguration own;
  // The default store is empty by now, so any record in it after this load could only come from
  // the separate view.
  own.websiteDataStore = std::make_shared<os::WebsiteDataStore>();
  auto separate = std::make_shared<os::WebView>(ui::Rect(0, 0, 320, 480), own);
  separate->loadRequest(at("https://other.example/"));
  pumpAndAdvance(0);
  EXPECT_TRUE(store->records().empty());
  EXPECT_EQ(own.websiteDataStore->records().size(), 1u);
}

TEST_F(WebViewTest, ScriptMessagesReachTheHandlerOfTheirNameWithTheFrameOrigin) {
  auto controller = web->configuration().userContentController;
  std::weak_ptr<Recorder> handler = recorder;
  controller->addScriptMessageHandler(recorder, "backToApp");
  os::WebView::ScriptedPage video;
  // Both messages are posted when the page loads, but no handler is registered for "other", so
  // that one is dropped without an error.
  video.messages = {{"backToApp", {{"done", true}}}, {"other", 1}};
  os::WebView::scriptPage("https://pages.example:8443/video", video);
  web->loadRequest(at("https://pages.example:8443/video"));
  pumpAndAdvance(0);
  EXPECT_EQ(recorder->messages,
            (std::vector<std::string>{R"(backToApp {"done":true} from https://pages.example)"}));
  // The result tells whether a handler of that name took the message.
  EXPECT_TRUE(web->postScriptMessage("backToApp", "again"));
  EXPECT_FALSE(web->postScriptMessage("other", 1));
  recorder->messages.clear();
  // The origin comes from the frame's address and not from the page around it, so a handler can
  // tell an embedded frame from the main document.
  EXPECT_TRUE(web->postScriptMessageFromFrame("backToApp", 403, "https://ads.example/frame"));
  EXPECT_FALSE(web->postScriptMessageFromFrame("other", 1, "https://ads.example/frame"));
  EXPECT_EQ(recorder->messages,
            (std::vector<std::string>{"backToApp 403 from https://ads.example (sub-frame)"}));

  // With the fixture's reference gone, the controller's is the last one. The weak pointer expiring
  // right after removal also proves that the view's three delegate references do not own the
  // recorder.
  recorder.reset();
  EXPECT_FALSE(handler.expired()) << "the controller holds its handlers";
  controller->removeScriptMessageHandlerForName("backToApp");
  EXPECT_TRUE(handler.expired());
  EXPECT_FALSE(web->postScriptMessage("backToApp", "late"));
}

TEST_F(WebViewTest, UserScriptsRunInEachLaterDocumentAndAPageReportsWhatTheyLeft) {
  auto controller = web->configuration().userContentController;
  controller->addScriptMessageHandler(recorder, "saw");
  controller->addUserScript(
      {R"(window.user = {"name":"甲"};)", os::WebUserScriptInjectionTime::AtDocumentStart, true});
  controller->addUserScript(
      {"window.loaded = true", os::WebUserScriptInjectionTime::AtDocumentEnd, true});
  os::WebView::ScriptedPage first;
  // The second of loading keeps commit and finish apart, so the test can look in between the start
  // script and the end script.
  first.loadSeconds = 1;
  first.links = {{"https://pages.example/second", false}};
  // The third value names a global of the document whose value is sent as the body. These messages
  // go out after the end scripts have run, hence true for "loaded"; a name that was never set
  // gives null.
  first.messages = {{"saw", os::Value(), "user"},
                    {"saw", os::Value(), "loaded"},
                    {"saw", os::Value(), "nobodySetThis"}};
  os::WebView::scriptPage("https://pages.example/first", first);
  os::WebView::ScriptedPage second;
  second.messages = {{"saw", os::Value(), "user"}};
  os::WebView::scriptPage("https://pages.example/second", second);

  web->loadRequest(at("https://pages.example/first"));
  os::MainQueue::pump();
  // Committed, not loaded: the start script has run, the end script not yet.
  EXPECT_EQ(web->documentGlobal("user"), (os::Value{{"name", "甲"}}));
  EXPECT_TRUE(web->documentGlobal("loaded").is_null());
  pumpAndAdvance(1);
  EXPECT_EQ(recorder->messages,
            (std::vector<std::string>{R"(saw {"name":"甲"} from https://pages.example)",
                                      "saw true from https://pages.example",
                                      "saw null from https://pages.example"}));

  // Scripts removed now stay out of the next document; the current one keeps what it has.
  controller->removeAllUserScripts();
  EXPECT_EQ(web->documentGlobal("user"), (os::Value{{"name", "甲"}}));
  recorder->messages.clear();
  ASSERT_TRUE(web->clickLink("https://pages.example/second"));
  pumpAndAdvance(0);
  // Globals belong to their document: the second page starts with none, and without user scripts
  // nothing sets "user" again.
  EXPECT_EQ(recorder->messages, (std::vector<std::string>{"saw null from https://pages.example"}));
}

TEST_F(WebViewTest, EvaluatedScriptsAreRecordedAndActOnTheCurrentDocumentOnly) {
  struct Case {
    std::string script;
    os::Value result;
  };
  // Only an assignment of a JSON value to a plain name on window is carried out, with spaces and a
  // closing semicolon allowed, and its result is the value. The rest give null: a comparison, a
  // name starting with a digit, broken JSON, another object, a call.
  const Case cases[] = {
      {"window.a = 1;", 1},
      {"  window.list=[1,2] ;  ", os::Value::array({1, 2})},
      {R"(window.text = "t")", "t"},
      {"window.a == 1", os::Value()},
      {"window.1a = 1", os::Value()},
      {"window.b = {broken", os::Value()},
      {"document.c = 1", os::Value()},
      {"alert(1)", os::Value()},
  };
  std::vector<std::string> scripts;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    // The optional tells "not answered yet" from an answer of null, which half of the cases
    // expect.
    std::optional<os::Value> result;
    web->evaluateJavaScript(c.script, [&](const os::Value& r) { result = r; });
    EXPECT_FALSE(result) << "answered on the main queue, later";
    os::MainQueue::pump();
    EXPECT_EQ(result, c.result);
    scripts.push_back(c.script);
  }
  // Scripts are kept word for word and in order, including those that had no effect.
  EXPECT_EQ(web->evaluatedScripts(), scripts);
  // The value is still 1 after "window.a == 1" and "window.1a = 1", so scripts that are not
  // understood leave the globals alone.
  EXPECT_EQ(web->documentGlobal("a"), 1);
  EXPECT_EQ(web->documentGlobal("text"), "t");
  EXPECT_TRUE(web->documentGlobal("b").is_null());

  // A new document starts without them.
  web->loadHTMLString("<p>", std::nullopt);
  pumpAndAdvance(0);
  EXPECT_TRUE(web->documentGlobal("a").is_null());
}

TEST_F(WebViewTest, AFileAddressLoadsItsFileWhateverFollowsThePath) {
  const std::string file = sandboxRoot() + "/bundle/index.html";
  std::filesystem::create_directories(sandboxRoot() + "/bundle");
  // The stream is a temporary, closed at the end of the statement, so the content is on disk
  // before the first load reads it.
  std::ofstream(file) << "<html></html>";
  struct Case {
    std::string address;
    std::string end;
  };
  // A fragment or query is not part of the file's path: "#/smallClass/index" and "?a=1#x" both
  // load index.html. A path that leads to a folder or to nothing ends in -1100.
  const Case cases[] = {
      {"file://" + file + "#/smallClass/index", "finish"},
      {"file://" + file + "?a=1#x", "finish"},
      {"file://" + sandboxRoot() + "/bundle", "fail -1100"},  // a folder
      {"file:///(null)#/smallClass/index", "fail -1100"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    recorder->log.clear();
    web->loadRequest(at(c.address));
    pumpAndAdvance(0);
    // Reading the last entry of an empty log would be undefined, so the test stops here if nothing
    // was logged.
    ASSERT_FALSE(recorder->log.empty());
    EXPECT_EQ(recorder->log.back(), c.end);
  }
}

TEST_F(WebViewTest, ARequestsTimeOutBoundsTheWaitForTheAnswerAndItsCachePolicyIsKept) {
  os::WebView::ScriptedPage slow;
  slow.responseSeconds = 5;
  os::WebView::scriptPage("https://pages.example/slow", slow);
  struct Case {
    double timeout;
    double ends;
    std::string end;
  };
  // The page answers after 5 seconds. A timeout of 3 ends the load at 3 with -1001, one of 10
  // never comes into play, and 0 sets no limit rather than failing at once.
  const Case cases[] = {{3, 3, "fail -1001"}, {10, 5, "finish"}, {0, 5, "finish"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.timeout);
    recorder->log.clear();
    os::UrlRequest request = at("https://pages.example/slow");
    request.timeoutInterval = c.timeout;
    request.cachePolicy = os::UrlCachePolicy::ReloadIgnoringLocalAndRemoteCacheData;
    web->loadRequest(request);
    // The end is bracketed: for the first case the load must still run at 2.99 seconds and be over
    // at 3.01. The margin also keeps rounding of the clock from deciding the test.
    pumpAndAdvance(c.ends - 0.01);
    EXPECT_TRUE(web->isLoading());
    pumpAndAdvance(0.02);
    EXPECT_FALSE(web->isLoading());
    EXPECT_EQ(recorder->log.back(), c.end);
    // This holds for the load that timed out too, so the loaded request is available without a
    // document having been committed.
    EXPECT_EQ(web->loadedRequest()->cachePolicy,
              os::UrlCachePolicy::ReloadIgnoringLocalAndRemoteCacheData);
  }
}

// A plain-HTTP address of this machine is fetched: the server's status and the page's title are
// the page's. Every other unscripted address stays off the network and fails at once.
TEST_F(WebViewTest, AnAddressOfThisMachineIsFetchedAndNoOtherOne) {
  FakeBackend server;
  FakeBackend::Reply page;
  page.body = "<html><head><TITLE>演示页面</TITLE></head><body>演示</body></html>";
  page.contentType = "text/html; charset=utf-8";
  server.reply("/h5/page", page);
  // Cuts the backend's base address before its API path, leaving scheme, host and port for the
  // page addresses below.
  const std::string root = server.baseUrl().substr(0, server.baseUrl().find("/api/v1/"));
  struct Case {
    std::string address;
    std::vector<std::string> log;
    std::optional<std::string> title;
    size_t served;
  };
  const Case cases[] = {
      {root + "/h5/page?_T=1", {"start", "response 200", "finish"}, "演示页面", 1},
      {root + "/h5/missing", {"start", "response 404", "finish"}, std::nullopt, 1},
      {"https://pages.example/h5/page", {"start", "fail -1003"}, std::nullopt, 0},
      {"http://user@" + root.substr(7) + "/h5/page", {"start", "fail -1003"}, std::nullopt, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    // The reset makes the request count start at zero for each case; the page's reply is then
    // registered again.
    server.reset();
    server.reply("/h5/page", page);
    recorder->log.clear();
    web->loadRequest(at(c.address));
    // The answer comes from a running server, so the test waits for the load to end instead of
    // moving the clock.
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return !web->isLoading(); }));
    std::vector<std::string> log;
    // The policy entries are left out because they contain the whole address, which differs from
    // case to case.
    for (const auto& entry : recorder->log)
      if (entry.rfind("action", 0) != 0) log.push_back(entry);
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(web->title(), c.title);
    EXPECT_EQ(server.requests().size(), c.served);
  }
}

TEST(WebSecurityOrigin, ReadsSchemeHostAndPort) {
  struct Case {
    std::string url;
    std::string protocol;
    std::string host;
    int port;
  };
  // Scheme and host come out in lower case and user information is dropped. Port 0 stands for none
  // given or the scheme's default, and leading zeros do not matter: "00443" is 443 and so 0 for
  // https. A port that is no number or above 65535 leaves the host empty, so that it matches
  // nothing. For "app" a backslash does not end the authority, so the text before "@" is user
  // information and pages.example is the host.
  const Case cases[] = {
      {"https://Pages.Example/a?b=c", "https", "pages.example", 0},
      {"HTTPS://user:pw@pages.example:8443#x", "https", "pages.example", 8443},
      {"http://[::1]:8080/", "http", "[::1]", 8080},
      {"https://pages.example.evil.example/", "https", "pages.example.evil.example", 0},
      {"https://pages.example@evil.example/", "https", "evil.example", 0},
      // "\" ends the authority of these schemes as "/" does: a browser loads host "x".
      {"https://x\\@pages.example", "https", "x", 0},
      {"https://pages.example\\@evil.example/", "https", "pages.example", 0},
      {"HTTP:\\\\pages.example\\index.html", "http", "pages.example", 0},
      {"wss://x\\@pages.example:444/", "wss", "x", 0},
      {"app://x\\@pages.example/", "app", "pages.example", 0},
      // The scheme's default port is no port; any other is part of the origin.
      {"https://pages.example:443/", "https", "pages.example", 0},
      {"http://pages.example:80/", "http", "pages.example", 0},
      {"http://pages.example:443/", "http", "pages.example", 443},
      {"https://pages.example:80/", "https", "pages.example", 80},
      {"https://pages.example:/", "https", "pages.example", 0},
      {"https://pages.example:00443/", "https", "pages.example", 0},
      // A browser does not load these, so they have no host to match.
      {"https://pages.example:65536/", "https", "", 0},
      {"https://pages.example:44x/", "https", "", 0},
      {"https://pages.example:99999999999999999999/", "https", "", 0},
      {"file:///bundle/index.html", "file", "", 0},
      {"about:blank", "about", "", 0},
      {"no scheme", "", "", 0},
  };
  for (const auto& c : cases) {
    const auto origin = os::WebSecurityOrigin::of(c.url);
    // The address is added to each message because all cases share these three checks.
    EXPECT_EQ(origin.protocol, c.protocol) << c.url;
    EXPECT_EQ(origin.host, c.host) << c.url;
    EXPECT_EQ(origin.port, c.port) << c.url;
  }
}

}  // namespace
