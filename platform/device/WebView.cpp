/*
 * Simulates a browser view: an address or HTML text becomes a navigation that passes through
 * navigate (the delegate's consent), start (choosing a scripted, file or fetched answer), commit
 * (the new document's state) and finish (end scripts and page messages). Each started navigation
 * takes a new generation_ number, which the delayed steps compare before acting, so a newer start
 * or stopLoading retires the older one. The delayed steps hold the view weakly, so a pending
 * answer does not keep it alive. Origins parsed from addresses decide which cookies are accepted
 * and under which host website data is recorded.
 */
#include "platform/device/WebView.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/os/UrlSession.h"

namespace os {

namespace {

// One map for the whole process, shared by the web views; addresses and whole HTML texts are keys
// side by side.
struct ScriptedWebPages {
  std::map<std::string, WebView::ScriptedPage> pages;
};

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Runs on the main queue after `seconds`; at once (on the next turn) when no time is to pass.
void later(double seconds, std::function<void()> block) {
  // Neither branch runs the block inside this call, so start returns before its answer arrives
  // even when the wait is 0.
  if (seconds > 0)
    MainQueue::after(seconds, std::move(block));
  else
    MainQueue::async(std::move(block));
}

// Whether an unscripted address is loaded for real: plain HTTP to this machine, where the host's
// demo server and the tests' servers answer. Every other address stays scripted, so that no
// page reaches the network.
bool servedHere(const std::string& url) {
  constexpr std::string_view kScheme = "http://";
  if (lower(url.substr(0, kScheme.size())) != kScheme) return false;
  std::string host = url.substr(kScheme.size());
  // With no path, query or fragment the search gives npos; min turns that into the size, so
  // nothing is erased and erase does not throw.
  host.erase(std::min(host.find_first_of("/?#"), host.size()));
  if (const auto at = host.rfind('@'); at != std::string::npos) return false;  // a user name
  // The port goes before the comparison: "LOCALHOST:8080/x" is first cut to "LOCALHOST:8080", then
  // to "LOCALHOST", and matches once lowered.
  if (const auto colon = host.rfind(':'); colon != std::string::npos) host.erase(colon);
  host = lower(host);
  return host == "127.0.0.1" || host == "localhost";
}

// The text of a page's <title>, when it has one.
std::optional<std::string> titleOf(const std::string& html) {
  // The search runs on a lowered copy and the result is cut from the original, which keeps the
  // title's own case. Lowering works byte by byte, so offsets agree in both: in
  // "<TITLE>Hi</TITLE>" the text starts at 7, the tag's length, and closes at 9. An opening tag
  // with attributes is not recognised.
  const std::string text = lower(html);
  const auto open = text.find("<title>");
  if (open == std::string::npos) return std::nullopt;
  const auto start = open + 7;
  const auto close = text.find("</title>", start);
  if (close == std::string::npos) return std::nullopt;
  return html.substr(start, close - start);
}

// The page a server answered: its status and title, or the transfer's error.
void fetch(const UrlRequest& request, std::function<void(WebView::ScriptedPage)> answered) {
  // Turns the transfer's result into the same page form a script would give, so start handles both
  // alike. An HTTP error status is still an answered page; errorCode is set only when the transfer
  // itself failed.
  UrlSession::shared().start(request, [answered = std::move(answered)](UrlResult result) mutable {
    WebView::ScriptedPage page;
    if (result.error)
      page.errorCode = result.error->code;
    else if (result.response)
      page.statusCode = result.response->statusCode;
    page.title = titleOf(result.body);
    // The web view's state belongs to the main thread, so the answer is handed over on the main
    // queue whatever thread the session calls back on.
    MainQueue::async([answered = std::move(answered), page = std::move(page)] { answered(page); });
  });
}

// The path of a "file://" address without its query and fragment; nullopt for other addresses.
std::optional<std::string> filePath(const std::string& url) {
  constexpr std::string_view kScheme = "file://";
  if (lower(url.substr(0, kScheme.size())) != kScheme) return std::nullopt;
  std::string path = url.substr(kScheme.size());
  if (const auto end = path.find_first_of("?#"); end != std::string::npos) path.erase(end);
  return path;
}

bool isRegularFile(const std::string& path) {
  std::error_code error;
  // The error_code overload reports a file system failure as false instead of throwing.
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

bool isBlank(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// "window.<name> = <JSON>" with an optional ";" and blanks around: the name and the value.
std::optional<std::pair<std::string, Value>> globalAssignment(const std::string& script) {
  constexpr std::string_view kWindow = "window.";
  std::size_t at = 0;
  while (at < script.size() && isBlank(script[at])) ++at;
  if (script.compare(at, kWindow.size(), kWindow) != 0) return std::nullopt;
  at += kWindow.size();
  const std::size_t nameStart = at;
  while (at < script.size() && (std::isalnum(static_cast<unsigned char>(script[at])) ||
                                script[at] == '_' || script[at] == '$'))
    ++at;
  // A name needs at least one character and may not begin with a digit: "window.a1" passes,
  // "window.1a" does not.
  if (at == nameStart || std::isdigit(static_cast<unsigned char>(script[nameStart])))
    return std::nullopt;
  std::string name = script.substr(nameStart, at - nameStart);
  while (at < script.size() && isBlank(script[at])) ++at;
  // A second "=" makes it a comparison, so "window.a == 1" is not taken as an assignment.
  if (at >= script.size() || script[at] != '=' || (at + 1 < script.size() && script[at + 1] == '='))
    return std::nullopt;
  std::string value = script.substr(at + 1);
  while (!value.empty() && isBlank(value.back())) value.pop_back();
  // Blanks after the statement are already gone, so the ";" is the last character if there is one.
  // " window.a = 1; " gives the name "a" and the text " 1" for the JSON parser.
  if (!value.empty() && value.back() == ';') value.pop_back();
  auto parsed = parseJSON(value);
  if (!parsed) return std::nullopt;
  return std::make_pair(std::move(name), std::move(*parsed));
}

// The default port of a scheme a browser parses as special (hierarchical, "\" read as "/"); 0
// for one without a port (file), -1 for any other scheme.
int specialSchemeDefaultPort(const std::string& scheme) {
  if (scheme == "http" || scheme == "ws") return 80;
  if (scheme == "https" || scheme == "wss") return 443;
  if (scheme == "ftp") return 21;
  if (scheme == "file") return 0;
  return -1;
}

}  // namespace

WebSecurityOrigin WebSecurityOrigin::of(const std::string& url) {
  // The host is filled in only on the last step. Each early return therefore leaves it empty,
  // which callers read as "no host", while the scheme may already be set: "about:blank" gives the
  // protocol "about" and nothing else.
  WebSecurityOrigin origin;
  const auto colon = url.find(':');
  if (colon == std::string::npos) return origin;
  origin.protocol = lower(url.substr(0, colon));
  // A browser reads "\" as "/" in the addresses of these schemes, so "https://a\@b" loads host
  // "a": the authority ends there too.
  const int defaultPort = specialSchemeDefaultPort(origin.protocol);
  const bool special = defaultPort >= 0;
  const auto slash = [&](char c) { return c == '/' || (special && c == '\\'); };
  // The size test comes first so that both characters after the colon can be read.
  if (url.size() < colon + 3 || !slash(url[colon + 1]) || !slash(url[colon + 2])) return origin;
  const auto start = colon + 3;
  const auto end = url.find_first_of(special ? "/\\?#" : "/?#", start);
  std::string authority =
      url.substr(start, end == std::string::npos ? std::string::npos : end - start);
  // Whatever stands before the last "@" is user information, not host: "a@b@c" has the host "c".
  if (const auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
  std::string host = authority;
  const auto close = authority.rfind(']');
  const auto portColon = authority.rfind(':');
  // A colon inside brackets belongs to an IPv6 address. In "[::1]:8080" the last colon follows the
  // "]", so the host is "[::1]" and the port 8080; in "[::1]" it comes before it, and the whole
  // text is the host.
  if (portColon != std::string::npos && (close == std::string::npos || portColon > close)) {
    host = authority.substr(0, portColon);
    const std::string digits = authority.substr(portColon + 1);
    // An empty port, as in "host:", passes this test and ends as port 0, the same as naming none.
    const bool number =
        std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); });
    // A browser refuses to load an address whose port is not a port: it has no origin to match.
    if (!number) return origin;
    int port = 0;
    for (char c : digits) {
      port = port * 10 + (c - '0');
      // Checked after each digit, so port never exceeds 655359 and a long run of digits cannot
      // overflow the int.
      if (port > 65535) return origin;
    }
    // The scheme's own port is the same origin as naming none.
    origin.port = port == defaultPort ? 0 : port;
  }
  origin.host = lower(host);
  return origin;
}

void WebUserContentController::addScriptMessageHandler(
    std::shared_ptr<WebScriptMessageHandler> handler, const std::string& name) {
  OS_ASSERT_MAIN_THREAD();
  // A second handler for a name replaces the first.
  handlers_[name] = std::move(handler);
}

void WebUserContentController::removeScriptMessageHandlerForName(const std::string& name) {
  OS_ASSERT_MAIN_THREAD();
  handlers_.erase(name);
}

void WebUserContentController::addUserScript(WebUserScript script) {
  OS_ASSERT_MAIN_THREAD();
  userScripts_.push_back(std::move(script));
}

void WebUserContentController::removeAllUserScripts() {
  OS_ASSERT_MAIN_THREAD();
  userScripts_.clear();
}

std::shared_ptr<WebScriptMessageHandler> WebUserContentController::handler(
    const std::string& name) const {
  auto it = handlers_.find(name);
  return it == handlers_.end() ? nullptr : it->second;
}

void WebView::scriptPage(const std::string& addressOrHTML, ScriptedPage page) {
  // Scripting the same key again replaces its page. A navigation already past the lookup in start
  // works on its own copy and is not affected.
  Singleton<ScriptedWebPages>::get().pages[addressOrHTML] = std::move(page);
}

WebView::WebView() : WebView(ui::Rect{}) {}

WebView::WebView(const ui::Rect& frame, WebViewConfiguration configuration)
    : ui::View(frame), configuration_(std::move(configuration)) {
  // A caller may pass a configuration with null members. Both are filled in here because deliver,
  // runUserScripts and recordWebsiteData use them without a check.
  if (!configuration_.userContentController)
    configuration_.userContentController = std::make_shared<WebUserContentController>();
  if (!configuration_.websiteDataStore)
    configuration_.websiteDataStore = WebsiteDataStore::defaultDataStore();
  scrollView_ = std::make_shared<ui::ScrollView>(ui::Rect{{0, 0}, frame.size});
  addSubview(scrollView_);
}

void WebView::layoutSubviews() {
  ui::View::layoutSubviews();
  scrollView_->setFrame(bounds());
}

void WebView::startCookieFacility() {
  OS_ASSERT_MAIN_THREAD();
  // The flag has to be set before setCookies, which does nothing without it. Before the first
  // commit there is no document to fill; commit then sets the cookies.
  cookieFacility_ = true;
  setCookies();
}

void WebView::loadRequest(const UrlRequest& given) {
  OS_ASSERT_MAIN_THREAD();
  UrlRequest request = given;
  // The header is added before the request is copied, so loadedRequest, the action shown to the
  // delegate and the request sent all carry the same cookies. loadedRequest_ is set even if the
  // delegate then cancels.
  addCookieHeader(request);
  loadedRequest_ = request;
  Navigation navigation;
  navigation.request = request;
  WebNavigationAction action;
  action.request = request;
  action.sourceFrame = mainFrameInfo();
  action.targetFrame = mainFrameInfo();
  action.targetFrame->request = request;
  navigate(std::move(navigation), std::move(action));
}

void WebView::loadHTMLString(const std::string& html, const std::optional<std::string>& baseURL) {
  OS_ASSERT_MAIN_THREAD();
  Navigation navigation;
  navigation.request.url = baseURL.value_or("about:blank");
  // Having html set marks the navigation as text: start looks its script up by the text instead of
  // the address, applies no time-out and leaves it out of sentRequests_.
  navigation.html = html;
  WebNavigationAction action;
  action.request = navigation.request;
  action.sourceFrame = mainFrameInfo();
  action.targetFrame = mainFrameInfo();
  action.targetFrame->request = navigation.request;
  navigate(std::move(navigation), std::move(action));
}

void WebView::reload() {
  OS_ASSERT_MAIN_THREAD();
  if (current_ >= 0) goTo(current_);
}

void WebView::stopLoading() {
  OS_ASSERT_MAIN_THREAD();
  // Makes the answers, progress reports and finish still queued for the running navigation stale.
  // The delegate is not told, and the progress stays at its last value.
  ++generation_;
  setLoading(false);
}

bool WebView::goBack() {
  OS_ASSERT_MAIN_THREAD();
  return canGoBack() && goTo(current_ - 1);
}

bool WebView::goForward() {
  OS_ASSERT_MAIN_THREAD();
  return canGoForward() && goTo(current_ + 1);
}

bool WebView::goTo(int index) {
  // The index must be a valid history entry; the callers check that first. The entry's values are
  // copied into the navigation because a later commit may overwrite or move it. current_ changes
  // only at commit, so a cancelled or failed move leaves the position where it was.
  const auto& item = history_[static_cast<std::size_t>(index)];
  Navigation navigation;
  navigation.request.url = item.url;
  navigation.html = item.html;
  navigation.type = index == current_ ? WebNavigationType::Reload : WebNavigationType::BackForward;
  navigation.historyIndex = index;
  WebNavigationAction action;
  action.request = navigation.request;
  action.navigationType = navigation.type;
  action.sourceFrame = mainFrameInfo();
  action.targetFrame = mainFrameInfo();
  action.targetFrame->request = navigation.request;
  navigate(std::move(navigation), std::move(action));
  return true;
}

bool WebView::clickLink(const std::string& url) {
  OS_ASSERT_MAIN_THREAD();
  // The address must match a link of the committed page character for character.
  auto it =
      std::find_if(links_.begin(), links_.end(), [&](const Link& link) { return link.url == url; });
  if (it == links_.end()) return false;
  Navigation navigation;
  navigation.request.url = url;
  navigation.type = WebNavigationType::LinkClicked;
  WebNavigationAction action;
  action.request = navigation.request;
  action.navigationType = navigation.type;
  action.sourceFrame = mainFrameInfo();
  // Leaving targetFrame empty is what makes navigate ask for a new window instead of loading here.
  if (!it->newWindow) {
    action.targetFrame = mainFrameInfo();
    action.targetFrame->request = navigation.request;
  }
  navigate(std::move(navigation), std::move(action));
  return true;
}

bool WebView::postScriptMessage(const std::string& name, const Value& body) {
  OS_ASSERT_MAIN_THREAD();
  return deliver(name, body, mainFrameInfo());
}

bool WebView::postScriptMessageFromFrame(const std::string& name, const Value& body,
                                         const std::string& frameURL) {
  OS_ASSERT_MAIN_THREAD();
  WebFrameInfo frame;
  // The frame's origin comes from its own address, so a handler can tell this message from one of
  // the main document.
  frame.mainFrame = false;
  frame.request.url = frameURL;
  frame.securityOrigin = WebSecurityOrigin::of(frameURL);
  return deliver(name, body, std::move(frame));
}

bool WebView::deliver(const std::string& name, const Value& body, WebFrameInfo frame) {
  // The local shared pointers keep controller and handler alive through the call, even if the
  // handler removes itself by name while it runs.
  auto controller = configuration_.userContentController;
  auto handler = controller->handler(name);
  if (!handler) return false;
  handler->didReceiveScriptMessage(*controller, WebScriptMessage{name, body, std::move(frame)});
  return true;
}

int WebView::addObserver(Observer observer) {
  const int token = ++nextObserver_;
  observers_[token] = std::move(observer);
  return token;
}

void WebView::removeObserver(int token) {
  observers_.erase(token);
}

// Asks the delegate, then either starts the navigation here or opens a window. The decision may
// arrive much later, so it carries its own copies of the navigation and the action.
void WebView::navigate(Navigation navigation, WebNavigationAction action) {
  auto delegate = navigationDelegate_.lock();
  std::weak_ptr<Object> weak = weak_from_this();
  auto decided = [weak, navigation, action](WebNavigationActionPolicy policy) {
    auto self = std::static_pointer_cast<WebView>(weak.lock());
    // A refusal changes nothing: the generation moves only in start, so a load already running
    // goes on.
    if (!self || policy != WebNavigationActionPolicy::Allow) return;
    if (action.targetFrame) {
      self->start(navigation);
      return;
    }
    // A new window leaves this view's document and history alone. The view the UI delegate
    // supplies loads the request through its own loadRequest, with its own cookies and navigation
    // delegate.
    auto ui = self->uiDelegate_.lock();
    if (!ui) return;
    if (auto opened = ui->createWebView(*self, self->configuration_, action, WebWindowFeatures{}))
      opened->loadRequest(action.request);
  };
  if (delegate)
    delegate->decidePolicyForNavigationAction(*this, action, std::move(decided));
  else
    decided(WebNavigationActionPolicy::Allow);
}

void WebView::start(Navigation navigation) {
  // From here on the delayed steps of any earlier navigation are stale.
  const std::uint64_t generation = ++generation_;
  if (!navigation.html) sentRequests_.push_back(navigation.request);
  navigationURL_ = navigation.request.url.empty() ? "about:blank" : navigation.request.url;
  // The address, the cleared failure and the loading state are in place before the delegate hears
  // of the start, so it can read them from its callback.
  failureReason_.reset();
  setLoading(true);
  setProgress(0.1);
  if (auto d = navigationDelegate_.lock()) d->didStartProvisionalNavigation(*this);
  const auto& pages = Singleton<ScriptedWebPages>::get().pages;
  // Looked up after the delegate call, so a page scripted in didStartProvisionalNavigation still
  // counts. A scripted page wins over the file, local server and unknown host cases below.
  // Unscripted HTML matches none of them and keeps the default page: status 200, no title, no
  // delay.
  auto it = pages.find(navigation.html ? *navigation.html : navigation.request.url);
  ScriptedPage page;
  if (it != pages.end())
    page = it->second;
  else if (auto file = filePath(navigation.request.url); !navigation.html && file)
    page.errorCode = isRegularFile(*file)
                         ? std::nullopt
                         : std::optional<std::int64_t>(UrlErrorCode::FileDoesNotExist);
  else if (!navigation.html && !servedHere(navigation.request.url))
    page.errorCode = UrlErrorCode::CannotFindHost;
  const double timeout = navigation.request.timeoutInterval;
  double wait = page.responseSeconds;
  // With an answer due after 30 seconds and a time-out of 10, the navigation fails with TimedOut
  // after 10, replacing any scripted error. A time-out of 0 or less sets no bound, and an answer
  // due exactly at the time-out still arrives.
  if (!navigation.html && timeout > 0 && wait > timeout) {
    page.errorCode = UrlErrorCode::TimedOut;
    wait = timeout;
  }
  std::weak_ptr<Object> weak = weak_from_this();
  // Runs when the answer is due. History, address and title change only in commit, so a failure
  // leaves the previous document in place.
  auto answered = [weak, generation, navigation](ScriptedPage page) {
    auto self = std::static_pointer_cast<WebView>(weak.lock());
    if (!self || self->generation_ != generation) return;
    auto fail = [&](std::int64_t code) {
      const UrlError error = makeUrlError(code);
      // Set before the notifications, so an observer of "loading" can already read the reason.
      self->failureReason_ = error.localizedDescription;
      self->setLoading(false);
      self->setProgress(1.0);
      if (auto d = self->navigationDelegate_.lock()) d->didFailNavigation(*self, error);
    };
    if (page.errorCode) return fail(*page.errorCode);
    WebNavigationResponse response;
    response.response.url = navigation.request.url;
    response.response.statusCode = page.statusCode;
    // The delegate may answer later, when another navigation has begun, so the view and the
    // generation are checked again.
    auto decided = [weak, generation, navigation, page](WebNavigationResponsePolicy policy) {
      auto self = std::static_pointer_cast<WebView>(weak.lock());
      if (!self || self->generation_ != generation) return;
      // Unlike a refused action, a refused response is reported to the delegate, as a failure with
      // Cancelled.
      if (policy != WebNavigationResponsePolicy::Allow) {
        const UrlError error = makeUrlError(UrlErrorCode::Cancelled);
        self->failureReason_ = error.localizedDescription;
        self->setLoading(false);
        self->setProgress(1.0);
        if (auto d = self->navigationDelegate_.lock()) d->didFailNavigation(*self, error);
        return;
      }
      self->commit(navigation, page);
      // These delays count from the commit, not from the request: with responseSeconds 2, an entry
      // (0.5, 0.6) reports 0.6 at about 2.5 seconds.
      for (const auto& [seconds, value] : page.progress)
        later(seconds, [weak, generation, value = value] {
          auto self = std::static_pointer_cast<WebView>(weak.lock());
          if (self && self->generation_ == generation) self->setProgress(value);
        });
      later(page.loadSeconds, [weak, generation, page] {
        if (auto self = std::static_pointer_cast<WebView>(weak.lock()))
          self->finish(generation, page);
      });
    };
    if (auto d = self->navigationDelegate_.lock())
      d->decidePolicyForNavigationResponse(*self, response, std::move(decided));
    else
      decided(WebNavigationResponsePolicy::Allow);
  };
  // The same test that spared this address the unknown-host error above. The page built so far is
  // dropped, and the one made from the server's answer goes through the same steps.
  if (it == pages.end() && !navigation.html && servedHere(navigation.request.url)) {
    fetch(navigation.request, std::move(answered));
    return;
  }
  later(wait, [answered = std::move(answered), page] { answered(page); });
}

void WebView::commit(const Navigation& navigation, const ScriptedPage& page) {
  WebBackForwardItem item{navigation.request.url, navigation.html, page.title};
  // A reload or a move in the history rewrites its entry in place and keeps the entries after it.
  // The range is checked again because the list may have become shorter while the answer was
  // pending.
  if (navigation.historyIndex >= 0 && navigation.historyIndex < static_cast<int>(history_.size())) {
    current_ = navigation.historyIndex;
    history_[static_cast<std::size_t>(current_)] = item;
  } else {
    // A new address drops the forward entries: with four entries and current_ at 1, the list is
    // cut to two, the new one is added and current_ becomes 2. Before any load current_ is -1 and
    // the list is cut to nothing.
    history_.resize(static_cast<std::size_t>(current_ + 1));
    history_.push_back(item);
    current_ = static_cast<int>(history_.size()) - 1;
  }
  // The old document's state is replaced before scripts, observers or the cookie delegate run, so
  // none of them sees a mix of two pages. url_ has to come first of all for recordWebsiteData and
  // setCookies, which read it.
  url_ = navigation.request.url;
  html_ = navigation.html;
  links_ = page.links;
  cookies_.clear();
  globals_ = Value::object();
  runUserScripts(WebUserScriptInjectionTime::AtDocumentStart);
  notify("URL", *url_);
  recordWebsiteData(page.websiteData);
  setCookies();
  if (title_ != page.title) {
    title_ = page.title;
    // Observers get null when the new page has no title.
    notify("title", title_ ? Value(*title_) : Value());
  }
}

void WebView::finish(std::uint64_t generation, const ScriptedPage& page) {
  if (generation_ != generation) return;
  setProgress(1.0);
  setLoading(false);
  // The end scripts run before the page's messages, because a message with bodyFromGlobal reads
  // what they left.
  runUserScripts(WebUserScriptInjectionTime::AtDocumentEnd);
  if (auto d = navigationDelegate_.lock()) d->didFinishNavigation(*this);
  for (const auto& message : page.messages) {
    // The delegate or a message handler may have started another navigation; the remaining
    // messages belong to the old page and are dropped.
    if (generation_ != generation) return;
    postScriptMessage(message.name, message.bodyFromGlobal ? documentGlobal(*message.bodyFromGlobal)
                                                           : message.body);
  }
}

void WebView::evaluateJavaScript(const std::string& script,
                                 std::function<void(const Value& result)> completion) {
  OS_ASSERT_MAIN_THREAD();
  evaluatedScripts_.push_back(script);
  // The script takes effect at once and only the completion waits. The result is fixed here, even
  // if a new document commits before the completion runs.
  Value result = runScript(script);
  if (completion)
    MainQueue::async(
        [completion = std::move(completion), result = std::move(result)] { completion(result); });
}

Value WebView::documentGlobal(const std::string& name) const {
  auto it = globals_.find(name);
  return it == globals_.end() ? Value() : *it;
}

void WebView::runUserScripts(WebUserScriptInjectionTime time) {
  // Scripts added by an earlier script's effects run from the next document on.
  const auto scripts = configuration_.userContentController->userScripts();
  // These runs are not added to evaluatedScripts_, which holds only what evaluateJavaScript was
  // given.
  for (const auto& script : scripts)
    if (script.injectionTime == time) runScript(script.source);
}

Value WebView::runScript(const std::string& script) {
  auto assignment = globalAssignment(script);
  if (!assignment) return Value();
  // A later assignment to the same name replaces the value.
  globals_[assignment->first] = assignment->second;
  return assignment->second;
}

WebFrameInfo WebView::mainFrameInfo() const {
  WebFrameInfo info;
  info.mainFrame = true;
  // Before the first commit the address is "", which gives an origin with no protocol and no host.
  info.request.url = url_.value_or("");
  info.securityOrigin = WebSecurityOrigin::of(info.request.url);
  return info;
}

void WebView::setCookies() {
  if (!cookieFacility_ || !url_) return;
  auto delegate = cookieDelegate_.lock();
  if (!delegate) return;
  const bool https = WebSecurityOrigin::of(*url_).protocol == "https";
  bool set = false;
  // Merges the delegate's cookies into the document's. One with a name already present replaces it
  // in place, so calling this again for the same document adds no duplicates.
  for (const auto& cookie : delegate->cookiesForDocument(*this, *url_)) {
    if (cookie.secure && !https) continue;
    set = true;
    auto same = std::find_if(cookies_.begin(), cookies_.end(),
                             [&](const WebCookie& c) { return c.name == cookie.name; });
    if (same != cookies_.end())
      *same = cookie;
    else
      cookies_.push_back(cookie);
  }
  // Recorded only if at least one cookie was accepted; Secure cookies skipped on a plain HTTP page
  // do not count.
  if (set) recordWebsiteData({kWebsiteDataTypeCookies});
}

void WebView::addCookieHeader(UrlRequest& request) {
  if (!cookieFacility_) return;
  auto delegate = cookieDelegate_.lock();
  if (!delegate) return;
  // Judged by the address being requested, not by the current document.
  const bool https = WebSecurityOrigin::of(request.url).protocol == "https";
  std::string header;
  for (const auto& cookie : delegate->cookiesForDocument(*this, request.url))
    if (!cookie.secure || https) header += cookie.name + "=" + cookie.value + ";";
  if (!header.empty()) request.headers.set("Cookie", header);
}

void WebView::recordWebsiteData(const std::set<std::string>& dataTypes) {
  if (!url_) return;
  const auto origin = WebSecurityOrigin::of(*url_);
  if (origin.host.empty()) return;
  configuration_.websiteDataStore->recordData(origin.host, dataTypes);
}

void WebView::notify(const std::string& keyPath, const Value& value) {
  // Iterates over a copy because an observer may add or remove observers while it runs. One
  // removed meanwhile is skipped by the count check, and one added first hears of the next change.
  auto observers = observers_;
  for (const auto& [token, observer] : observers)
    if (observers_.count(token)) observer(keyPath, value);
}

void WebView::setProgress(double progress) {
  // Only changes are reported. A navigation that replaces one still at 0.1 sends no second
  // "estimatedProgress".
  if (progress_ == progress) return;
  progress_ = progress;
  notify("estimatedProgress", progress);
}

void WebView::setLoading(bool loading) {
  // When one navigation replaces another that is running, loading stays true and observers hear
  // nothing.
  if (loading_ == loading) return;
  loading_ = loading;
  notify("loading", loading);
}

}  // namespace os
