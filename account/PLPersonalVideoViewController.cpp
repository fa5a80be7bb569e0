#include "account/PLPersonalVideoViewController.h"

#include <optional>

#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "platform/os/Bundle.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/NavigationController.h"
#include "shell/web/PLProductWebPages.h"
#include "shell/web/PLWeakScriptMessageDelegate.h"
#include "ui/base/PLLoading.h"

namespace {

os::RegisterClass<PLPersonalVideoViewController> PLPersonalVideoViewControllerRegistration(
    "PLPersonalVideoViewController");

constexpr const char* kBackToApp = "backToApp";
constexpr const char* kCourseRoute = "#/smallClass/index";
constexpr double kLoadTimeout = 10;

// The course's address: the bundle page "index.html" at the course route. Without the page the
// address names no file, and the load fails.
std::string courseAddress() {
  const auto path = os::Bundle::main().pathForResource("index", "html");
  if (const auto file = path ? PLBundleFileURL(*path) : std::nullopt) return *file + kCourseRoute;
  return os::format("file:///%@%@", path, kCourseRoute);
}

}  // namespace

PLPersonalVideoViewController::PLPersonalVideoViewController() = default;
PLPersonalVideoViewController::~PLPersonalVideoViewController() = default;

void PLPersonalVideoViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(true);

  os::WebViewConfiguration configuration;
  std::weak_ptr<os::WebScriptMessageHandler> handler = weakSelf<PLPersonalVideoViewController>();
  configuration.userContentController->addScriptMessageHandler(
      PLWeakScriptMessageDelegate::initWithDelegate(handler), kBackToApp);

  auto& session = PLSingleton::shareInstance();
  auto user = session.user();
  if (user) user->token = session.userToken();
  userScript_ = os::format("window.getUserInfo = %@",
                           user ? std::optional<std::string>(user->toJSONString()) : std::nullopt);
  configuration.userContentController->addUserScript(
      {userScript_, os::WebUserScriptInjectionTime::AtDocumentStart, true});

  webView_ = std::make_shared<os::WebView>(ui::Rect(), configuration);
  webView_->setNavigationDelegate(weakSelf<PLPersonalVideoViewController>());

  os::UrlRequest request;
  request.url = courseAddress();
  request.cachePolicy = os::UrlCachePolicy::ReloadIgnoringLocalAndRemoteCacheData;
  request.timeoutInterval = kLoadTimeout;

  PLLoading::showLoadingHUD(std::string(), 1);
  webView_->evaluateJavaScript(userScript_);
  webView_->loadRequest(request);

  auto content = plView();
  content->addSubview(webView_);
  webView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(content); });
}

void PLPersonalVideoViewController::decidePolicyForNavigationAction(
    os::WebView& webView, const os::WebNavigationAction& action,
    os::Completion<os::WebNavigationActionPolicy> decision) {
  OS_ASSERT_MAIN_THREAD();
  // The record carries the session token: only the bundle's own documents may see it.
  if (action.targetFrame && action.targetFrame->mainFrame) {
    auto& controller = *webView.configuration().userContentController;
    controller.removeAllUserScripts();
    if (PLIsBundleFileURL(action.request.url))
      controller.addUserScript(
          {userScript_, os::WebUserScriptInjectionTime::AtDocumentStart, true});
  }
  decision(os::WebNavigationActionPolicy::Allow);
}

void PLPersonalVideoViewController::didFinishNavigation(os::WebView&) {
  OS_ASSERT_MAIN_THREAD();
  PLLoading::dismissLoadingHUD();
}

void PLPersonalVideoViewController::didFailNavigation(os::WebView&, const os::UrlError&) {
  OS_ASSERT_MAIN_THREAD();
  PLLoading::dismissLoadingHUD();
}

void PLPersonalVideoViewController::didReceiveScriptMessage(os::WebUserContentController&,
                                                            const os::WebScriptMessage& message) {
  OS_ASSERT_MAIN_THREAD();
  if (message.name != kBackToApp) return;
  if (auto* nav = navigationController()) nav->popViewController(true);
}
