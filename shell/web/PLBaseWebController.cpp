#include "shell/web/PLBaseWebController.h"

#include <functional>
#include <map>

#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "foundation/text/PLStringURL.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "shell/web/PLJSContextManager.h"
#include "shell/web/PLProductWebPages.h"

namespace {

constexpr const char* kViewportScript =
    "var script = document.createElement('meta');script.name = "
    "'viewport';script.content=\"width=device-width, "
    "initial-scale=1.0,maximum-scale=1.0, minimum-scale=1.0, user-scalable=no\";"
    "document.getElementsByTagName('head')[0].appendChild(script);";

// An address as a URL parser takes it: none when empty or holding what an address may not hold.
std::optional<std::string> urlFromText(const std::string& text) {
  if (text.empty() || PLString::encodeURLDisallowedCharacters(text) != text) return std::nullopt;
  return text;
}

// The screen's own operations that a name may call, with and without an argument.
using Operation = std::function<void(PLBaseWebController&, const std::optional<os::Value>&)>;
const std::map<std::string, Operation>& operations() {
  static const std::map<std::string, Operation> table = {
      {"backBtnClicked", [](PLBaseWebController& s, const auto&) { s.backBtnClicked(); }},
      {"goBack", [](PLBaseWebController& s, const auto&) { s.goBack(); }},
      {"rightBtnClicked", [](PLBaseWebController& s, const auto&) { s.rightBtnClicked(); }},
      {"refreshData", [](PLBaseWebController& s, const auto&) { s.refreshData(); }},
      {"invokeJavaScript:",
       [](PLBaseWebController& s, const std::optional<os::Value>& argument) {
         if (argument && argument->is_string()) s.invokeJavaScript(argument->get<std::string>());
       }},
  };
  return table;
}

}  // namespace

// ---- state ----

std::shared_ptr<PLBaseWebController> PLBaseWebController::initWithURL(const std::string& url,
                                                                      bool withOutNavtionBar) {
  auto screen = std::make_shared<PLBaseWebController>();
  screen->url_ = urlFromText(url);
  screen->hiddenNavtionBar_ = withOutNavtionBar;
  return screen;
}

std::shared_ptr<PLBaseWebController> PLBaseWebController::initWithFile(const std::string& path,
                                                                       bool withOutNavtionBar) {
  auto screen = std::make_shared<PLBaseWebController>();
  screen->url_ = PLBundleFileURL(path);
  screen->hiddenNavtionBar_ = withOutNavtionBar;
  return screen;
}

PLBaseWebController::PLBaseWebController() = default;

PLBaseWebController::~PLBaseWebController() {
  if (webView_) webView_->setDelegate({});
}

const os::UrlRequest& PLBaseWebController::req() {
  if (!req_) {
    req_.emplace();
    req_->url = url_.value_or("");
  }
  return *req_;
}

os::Value PLBaseWebController::tokenValue() {
  os::Value value = os::Value::object();
  auto user = PLSingleton::shareInstance().user();
  if (user && user->token) value["access_token"] = *user->token;
  value["clientOSType"] = "ios";
  if (user && user->accountId) value["accountId"] = *user->accountId;
  return value.dump(2);
}

// ---- building the view ----

void PLBaseWebController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootViewController::viewDidLoad();
  initialize();
}

void PLBaseWebController::initialize() {
  OS_ASSERT_MAIN_THREAD();
  webView_ = std::make_shared<os::LegacyWebView>(view()->bounds());
  webView_->setDelegate(std::dynamic_pointer_cast<os::LegacyWebViewDelegate>(shared_from_this()));
  view()->addSubview(webView_);
  webView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*view()); });
  webView_->scrollView().setBounces(false);
  webView_->setBackgroundColor(ui::Color::whiteColor());
  if (url_) webView_->loadRequest(req());
}

void PLBaseWebController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) {
    nav->setNavigationBarHidden(hiddenNavtionBar_, animated);
    barLook_.keep(nav->navigationBar());
    nav->navigationBar().setBarTintColor(hiddenNavtionBar_ ? ui::Color::clear()
                                                           : ui::Color::whiteColor());
  }
}

void PLBaseWebController::willMoveToParentViewController(ui::ViewController* parent) {
  OS_ASSERT_MAIN_THREAD();
  if (!parent) barLook_.giveBack(navigationController());
  PLRootViewController::willMoveToParentViewController(parent);
}

void PLBaseWebController::viewDidAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootViewController::viewDidAppear(animated);
  if (auto* nav = navigationController())
    nav->interactivePopGestureRecognizer().setDelegate(
        std::dynamic_pointer_cast<ui::GestureRecognizerDelegate>(shared_from_this()));
}

void PLBaseWebController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootViewController::viewWillDisappear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, false);
}

bool PLBaseWebController::gestureRecognizerShouldBegin(ui::GestureRecognizer&) {
  return true;
}

// ---- reactions ----

void PLBaseWebController::backBtnClicked() {
  goBack();
}

void PLBaseWebController::goBack() {
  OS_ASSERT_MAIN_THREAD();
  auto keep = shared_from_this();
  if (webView_ && webView_->canGoBack()) {
    webView_->goBack();
    return;
  }
  auto* nav = navigationController();
  if (!nav || nav->viewControllers().size() < 2)
    dismiss(true);
  else
    nav->popViewController(true);
}

void PLBaseWebController::rightBtnClicked() {
  OS_ASSERT_MAIN_THREAD();
  if (auto* nav = navigationController()) nav->popViewController(true);
}

void PLBaseWebController::refreshData() {
  OS_ASSERT_MAIN_THREAD();
  if (webView_) webView_->reload();
}

os::Value PLBaseWebController::invokeJavaScript(const std::string& script) {
  OS_ASSERT_MAIN_THREAD();
  return context_ ? context_->evaluateScript(script) : os::Value();
}

void PLBaseWebController::invokeIMPFunction(const std::optional<os::Value>& argument,
                                            const std::string& name) {
  const auto& table = operations();
  auto it = table.find(argument ? name + ":" : name);
  if (it == table.end()) return;
  std::weak_ptr<PLBaseWebController> weak = weakSelf<PLBaseWebController>();
  os::MainQueue::async([weak, operation = it->second, argument] {
    if (auto screen = weak.lock()) operation(*screen, argument);
  });
}

void PLBaseWebController::didCreateJavaScriptContext(os::LegacyWebView& webView,
                                                     const std::shared_ptr<os::ScriptContext>&) {
  OS_ASSERT_MAIN_THREAD();
  auto context = webView.mainFrameScriptContext();
  if (!context) return;
  context_ = context;
  PLJSContextManager::sharedJsContext().setContext(context);
  // The session goes only to the product's own pages and the bundle's files.
  const std::string& page = context->documentURL();
  if (PLIsProductWebPage(page) || PLIsBundleFileURL(page)) {
    // Built at call time: the page sees the session as it is then.
    auto token = [](const std::vector<os::Value>&) { return tokenValue(); };
    context->setFunction("getToken", token);
    context->setFunction("getUserInfo", token);
  }
  context->evaluateScript(kViewportScript);
}

void PLBaseWebController::didFailLoadWithError(os::LegacyWebView&, const os::UrlError&) {}
