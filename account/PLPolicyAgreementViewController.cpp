/*
 * Picks a title and a web address from the view type and loads that page into a web view when the
 * screen's view loads. The type has to be set before then, since a later change neither reloads
 * the page nor renames the bar. Whenever the screen is about to appear, its view is also raised
 * within the window that frontWindow picks.
 */
#include "account/PLPolicyAgreementViewController.h"

#include "foundation/media/PLColor.h"
#include "platform/os/Bundle.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"

PLPolicyAgreementViewController::PLPolicyAgreementViewController() = default;
PLPolicyAgreementViewController::~PLPolicyAgreementViewController() = default;

std::string PLPolicyAgreementViewController::pageTitle() const {
  return viewType_ == 0 ? "现场助手服务协议" : "现场助手隐私政策";
}

std::string PLPolicyAgreementViewController::pageURL() const {
  // Trailing slashes are cut because both paths start with one: a host ending in "//" still gives
  // a single slash before "app".
  std::string host = os::stringOr(os::member(os::Bundle::main().config(), "ProdEndpoint"));
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host + (viewType_ == 0 ? "/app/appServiceAgreement.html" : "/app/appPrivacyPolicy.html");
}

void PLPolicyAgreementViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle(pageTitle());
  // The page fills the content view, 5 points in from each side.
  auto content = plView();
  webView_ = std::make_shared<os::WebView>();
  webView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  content->addSubview(webView_);
  webView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.edges().equalTo(content).insets(ui::EdgeInsets{0, 5, 0, 5});
  });
  os::UrlRequest request;
  request.url = pageURL();
  webView_->loadRequest(request);
}

void PLPolicyAgreementViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  if (auto* front = frontWindow(); front && isViewLoaded())
    front->bringSubviewToFront(view().get());
  PLRootBackViewController::viewWillAppear(animated);
}

void PLPolicyAgreementViewController::popWhereFrom() {
  OS_ASSERT_MAIN_THREAD();
  if (auto* nav = navigationController()) nav->dismiss(true);
}

ui::Window* PLPolicyAgreementViewController::frontWindow() {
  auto& application = ui::Application::shared();
  const auto windows = application.windows();
  const ui::Rect screen = ui::Screen::main().bounds();
  // Walking from the end makes the last match in the application's order win. Touching the main
  // screen is enough; a window need not lie fully inside it.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    const auto& window = *it;
    const bool onMainScreen = window->frame().intersects(screen);
    if (onMainScreen && !window->isHidden() && window->alpha() > 0 && window->windowLevel() == 0 &&
        window->isKeyWindow())
      return window.get();
  }
  return application.keyWindow();
}
