#pragma once
// The modern web view: loads a request or an HTML text with a base address, keeps the page
// history, reports its estimated progress, title, address and loading state to observers, asks
// its navigation delegate before each navigation and each main-frame response, asks its UI
// delegate for a web view when a page opens a new window, and hands the messages a page posts to
// the script-message handlers registered by name on its user-content controller (which holds them
// strongly). Its cookie facility sets the cookies its cookie delegate gives in the current
// document and at the start of every later one, and sends them as the "Cookie" header of the
// requests loaded through loadRequest. Committed documents leave data in the website data store.
//
// A headless host renders nothing: pages are scripted (scriptPage) by address for requests and by
// text for HTML, with their title, their progress over virtual time, their links, the messages
// they post once loaded and the website data they leave. Unscripted HTML loads at once without a
// title; an unscripted "file://" address loads its file when there is one; an unscripted plain
// "http://" address of this machine (127.0.0.1, localhost: the host's demo server, the tests'
// servers) is fetched, and its status and <title> are the page's; any other unscripted address
// fails as an unknown host. A request's time-out bounds the wait for the scripted answer.
// Every navigation reports 0.1 when it starts and 1 when it ends; a newer navigation replaces one
// still running, whose end is then not reported. A test plays the page with clickLink and
// postScriptMessage. User scripts of the content controller run in each main-frame document: those
// for its start when it commits, the others when it has loaded, before the page's messages; a
// scripted page's message can report a global the scripts set; a test can also post a message from
// a sub-frame of the page. Main thread; the scripted pages are reset with the process.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/LegacyWebView.h"
#include "platform/device/WebsiteDataStore.h"
#include "platform/os/Completion.h"
#include "platform/os/UrlSession.h"
#include "platform/os/Value.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"

namespace os {

class WebView;

// Scheme, host and port of an address as a browser reads it, lower case. Port 0 when the address
// names none or its scheme's default port (443 for https, 80 for http). For the schemes a browser
// reads "\" as "/" in (http, https, ws, wss, ftp, file) "\" ends the authority as "/" does; an
// address whose port is not a number up to 65535 has no host.
struct WebSecurityOrigin {
  std::string protocol;
  std::string host;
  int port = 0;
  static WebSecurityOrigin of(const std::string& url);
};

struct WebFrameInfo {
  bool mainFrame = true;
  UrlRequest request;
  WebSecurityOrigin securityOrigin;
};

struct WebNavigationAction {
  UrlRequest request;
  WebNavigationType navigationType = WebNavigationType::Other;
  WebFrameInfo sourceFrame;
  // The frame the navigation happens in; nullopt for a new window.
  std::optional<WebFrameInfo> targetFrame;
};

struct WebNavigationResponse {
  UrlResponse response;
  bool forMainFrame = true;
};

enum class WebNavigationActionPolicy { Cancel, Allow };
enum class WebNavigationResponsePolicy { Cancel, Allow };

struct WebWindowFeatures {};

struct WebScriptMessage {
  std::string name;
  Value body;
  WebFrameInfo frameInfo;
};

class WebUserContentController;

class WebScriptMessageHandler {
 public:
  virtual ~WebScriptMessageHandler() = default;
  virtual void didReceiveScriptMessage(WebUserContentController& controller,
                                       const WebScriptMessage& message) = 0;
};

enum class WebUserScriptInjectionTime { AtDocumentStart, AtDocumentEnd };

// A script run in every document the web view commits from then on: at its start, before any
// script of the page, or once it has loaded.
struct WebUserScript {
  std::string source;
  WebUserScriptInjectionTime injectionTime = WebUserScriptInjectionTime::AtDocumentStart;
  bool forMainFrameOnly = true;
};

class WebUserContentController final : public Object {
 public:
  // Holds the handler strongly until it is removed; one handler per name.
  void addScriptMessageHandler(std::shared_ptr<WebScriptMessageHandler> handler,
                               const std::string& name);
  void removeScriptMessageHandlerForName(const std::string& name);
  std::shared_ptr<WebScriptMessageHandler> handler(const std::string& name) const;

  // Documents already loaded keep what earlier scripts did; later ones get the scripts as they
  // are when they commit.
  void addUserScript(WebUserScript script);
  void removeAllUserScripts();
  const std::vector<WebUserScript>& userScripts() const { return userScripts_; }

 private:
  std::map<std::string, std::shared_ptr<WebScriptMessageHandler>> handlers_;
  std::vector<WebUserScript> userScripts_;
};

struct WebViewConfiguration {
  std::shared_ptr<WebUserContentController> userContentController =
      std::make_shared<WebUserContentController>();
  // nullptr: the default store.
  std::shared_ptr<WebsiteDataStore> websiteDataStore;
};

class WebNavigationDelegate {
 public:
  virtual ~WebNavigationDelegate() = default;
  // The answer may come later; a navigation whose answer never comes does not start.
  virtual void decidePolicyForNavigationAction(WebView& webView, const WebNavigationAction& action,
                                               Completion<WebNavigationActionPolicy> decision) {
    (void)webView, (void)action;
    decision(WebNavigationActionPolicy::Allow);
  }
  virtual void decidePolicyForNavigationResponse(WebView& webView,
                                                 const WebNavigationResponse& response,
                                                 Completion<WebNavigationResponsePolicy> decision) {
    (void)webView, (void)response;
    decision(WebNavigationResponsePolicy::Allow);
  }
  virtual void didStartProvisionalNavigation(WebView& webView) { (void)webView; }
  virtual void didFinishNavigation(WebView& webView) { (void)webView; }
  virtual void didFailNavigation(WebView& webView, const UrlError& error) {
    (void)webView, (void)error;
  }
};

class WebUIDelegate {
 public:
  virtual ~WebUIDelegate() = default;
  // A page asks for a new window; nullptr (the default) opens none.
  virtual std::shared_ptr<WebView> createWebView(WebView& webView,
                                                 const WebViewConfiguration& configuration,
                                                 const WebNavigationAction& action,
                                                 const WebWindowFeatures& features) {
    (void)webView, (void)configuration, (void)action, (void)features;
    return nullptr;
  }
};

// A document cookie: a Secure one is refused by a document that is not HTTPS.
struct WebCookie {
  std::string name;
  std::string value;
  bool secure = false;
  bool operator==(const WebCookie&) const = default;
};

class WebCookieDelegate {
 public:
  virtual ~WebCookieDelegate() = default;
  // The cookies to set in the document at `documentURL`, and to send with a load of that
  // address.
  virtual std::vector<WebCookie> cookiesForDocument(WebView& webView,
                                                    const std::string& documentURL) = 0;
};

struct WebBackForwardItem {
  std::string url;
  std::optional<std::string> html;
  std::optional<std::string> title;
};

class WebView : public ui::View {
 public:
  struct Link {
    std::string url;
    bool newWindow = false;  // target="_blank"
  };
  struct Message {
    std::string name;
    Value body;
    // Reports what the document's scripts left in `window.<bodyFromGlobal>` instead of `body`
    // (null when nothing did).
    std::optional<std::string> bodyFromGlobal = std::nullopt;
  };
  struct ScriptedPage {
    std::optional<std::string> title;
    // Seconds until the server answers; a request whose time-out is shorter fails with
    // TimedOut when its time-out runs out.
    double responseSeconds = 0;
    double loadSeconds = 0;
    // Values reported between the start's 0.1 and the end's 1, as (seconds after start, value).
    std::vector<std::pair<double, double>> progress;
    std::optional<std::int64_t> errorCode;
    int statusCode = 200;
    std::vector<Link> links;
    std::vector<Message> messages;  // posted once the page has loaded
    // What the page leaves in the website data store under its host when it commits (besides
    // the cookies set in it); addresses without a host leave nothing.
    std::set<std::string> websiteData = {kWebsiteDataTypeDiskCache, kWebsiteDataTypeMemoryCache};
  };
  static void scriptPage(const std::string& addressOrHTML, ScriptedPage page);

  WebView();
  explicit WebView(const ui::Rect& frame, WebViewConfiguration configuration = {});

  const WebViewConfiguration& configuration() const { return configuration_; }

  void setNavigationDelegate(std::weak_ptr<WebNavigationDelegate> d) {
    navigationDelegate_ = std::move(d);
  }
  std::weak_ptr<WebNavigationDelegate> navigationDelegate() const { return navigationDelegate_; }
  void setUIDelegate(std::weak_ptr<WebUIDelegate> d) { uiDelegate_ = std::move(d); }
  std::weak_ptr<WebUIDelegate> UIDelegate() const { return uiDelegate_; }
  void setCookieDelegate(std::weak_ptr<WebCookieDelegate> d) { cookieDelegate_ = std::move(d); }
  std::weak_ptr<WebCookieDelegate> cookieDelegate() const { return cookieDelegate_; }
  // Sets the cookie delegate's cookies in the current document now and in every later one.
  void startCookieFacility();

  // A "file://" address nobody scripted loads the file (the fragment and query aside), or fails
  // with FileDoesNotExist. Once the cookie facility runs, the cookie delegate's cookies for the
  // address go with it as the header "Cookie" ("name=value;" each; Secure ones only over HTTPS),
  // replacing any the request had.
  void loadRequest(const UrlRequest& request);
  // The request of the last loadRequest, as sent.
  const std::optional<UrlRequest>& loadedRequest() const { return loadedRequest_; }
  // Every request the main frame sent for an address (loads, links, history), in order, as sent.
  const std::vector<UrlRequest>& sentRequests() const { return sentRequests_; }
  void loadHTMLString(const std::string& html, const std::optional<std::string>& baseURL);
  void reload();
  void stopLoading();

  bool canGoBack() const { return current_ > 0; }
  bool canGoForward() const { return current_ + 1 < static_cast<int>(history_.size()); }
  // Whether a navigation started.
  bool goBack();
  bool goForward();
  const std::vector<WebBackForwardItem>& backForwardList() const { return history_; }

  bool isLoading() const { return loading_; }
  // The address of the navigation started last ("about:blank" for HTML without a base address;
  // "" before any) and, once it failed, the reason (the error's description); nullopt while it
  // runs and after it loaded. A headless host draws no page: this is what it can show instead.
  const std::string& navigationURL() const { return navigationURL_; }
  const std::optional<std::string>& failureReason() const { return failureReason_; }
  double estimatedProgress() const { return progress_; }
  const std::optional<std::string>& title() const { return title_; }
  // The current document's address ("about:blank" for HTML without a base address).
  const std::optional<std::string>& URL() const { return url_; }
  const std::optional<std::string>& html() const { return html_; }

  // Observed key paths: "estimatedProgress", "title", "URL", "loading"; the new value is given.
  using Observer = std::function<void(const std::string& keyPath, const Value& newValue)>;
  int addObserver(Observer observer);
  void removeObserver(int token);

  bool allowsBackForwardNavigationGestures() const { return backForwardGestures_; }
  void setAllowsBackForwardNavigationGestures(bool allows) { backForwardGestures_ = allows; }

  ui::ScrollView& scrollView() const { return *scrollView_; }
  void layoutSubviews() override;

  // The page's own actions. A click on a link the current page has (false when it has none);
  // a message posted to the handler of that name (false, as the page's error, when none is).
  bool clickLink(const std::string& url);
  bool postScriptMessage(const std::string& name, const Value& body);
  // The same from a sub-frame of the current page whose document is at `frameURL`.
  bool postScriptMessageFromFrame(const std::string& name, const Value& body,
                                  const std::string& frameURL);
  // The cookies the current document holds.
  const std::vector<WebCookie>& documentCookies() const { return cookies_; }

  // Runs the script in the current document (the empty initial one before any load) and gives
  // the completion, on the main queue, what it evaluated to. The headless host understands one
  // statement, "window.<name> = <JSON>" (a ";" may end it), which sets that global and gives its
  // value; any other script does nothing and gives null. Every script is recorded.
  void evaluateJavaScript(const std::string& script,
                          std::function<void(const Value& result)> completion = nullptr);
  const std::vector<std::string>& evaluatedScripts() const { return evaluatedScripts_; }
  // What the current document's scripts left in `window.<name>`; null when nothing did.
  Value documentGlobal(const std::string& name) const;

 private:
  struct Navigation {
    UrlRequest request;
    std::optional<std::string> html;
    WebNavigationType type = WebNavigationType::Other;
    int historyIndex = -1;  // the entry a back or forward navigation goes to
  };
  void navigate(Navigation navigation, WebNavigationAction action);
  void start(Navigation navigation);
  void commit(const Navigation& navigation, const ScriptedPage& page);
  void finish(std::uint64_t generation, const ScriptedPage& page);
  bool goTo(int index);
  WebFrameInfo mainFrameInfo() const;
  bool deliver(const std::string& name, const Value& body, WebFrameInfo frame);
  void addCookieHeader(UrlRequest& request);
  void setCookies();
  void recordWebsiteData(const std::set<std::string>& dataTypes);
  void runUserScripts(WebUserScriptInjectionTime time);
  Value runScript(const std::string& script);
  void notify(const std::string& keyPath, const Value& value);
  void setProgress(double progress);
  void setLoading(bool loading);

  WebViewConfiguration configuration_;
  std::weak_ptr<WebNavigationDelegate> navigationDelegate_;
  std::weak_ptr<WebUIDelegate> uiDelegate_;
  std::weak_ptr<WebCookieDelegate> cookieDelegate_;
  bool cookieFacility_ = false;
  std::shared_ptr<ui::ScrollView> scrollView_;
  std::vector<WebBackForwardItem> history_;
  int current_ = -1;
  std::optional<std::string> url_;
  std::optional<std::string> html_;
  std::optional<std::string> title_;
  std::vector<Link> links_;
  std::vector<WebCookie> cookies_;
  Value globals_ = Value::object();
  std::vector<std::string> evaluatedScripts_;
  std::optional<UrlRequest> loadedRequest_;
  std::vector<UrlRequest> sentRequests_;
  std::string navigationURL_;
  std::optional<std::string> failureReason_;
  double progress_ = 0;
  bool loading_ = false;
  bool backForwardGestures_ = false;
  std::uint64_t generation_ = 0;
  std::map<int, Observer> observers_;
  int nextObserver_ = 0;
};

}  // namespace os
