/*
 * Runs one web view as a whole screen and ties its events to the navigation bar around it.
 * loadView makes the web view the screen's view, and viewDidLoad starts the first load and
 * installs the back button. From then on the web view drives the screen: observed changes of
 * progress and title go through observe, and the delegate calls settle navigations, new windows
 * and cookies. The web view and the progress bar are built by their getters on first use, so code
 * that must not create one reads the member instead.
 */
#include "shell/web/PLWebViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLStringURL.h"
#include "platform/os/Bundle.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "shell/web/PLProductWebPages.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kProgressHeight = 2;
constexpr double kProgressFade = 0.2;
constexpr double kProgressRemoval = 0.25;

}  // namespace

PLWebViewController::PLWebViewController() = default;

PLWebViewController::~PLWebViewController() {
  // The member is tested, not the getter, which would build a web view during destruction.
  // Detaching matters because webView() hands out shared ownership, so the view can outlive the
  // screen.
  if (webView_) {
    webView_->removeObserver(observation_);
    webView_->setNavigationDelegate({});
    webView_->setUIDelegate({});
    webView_->scrollView().setDelegate({});
  }
}

// ---- state ----

std::shared_ptr<os::WebView> PLWebViewController::webView() {
  OS_ASSERT_MAIN_THREAD();
  if (webView_) return webView_;
  webView_ = std::make_shared<os::WebView>(ui::Rect{});
  webView_->setBackgroundColor(ui::Color::whiteColor());
  webView_->setAllowsBackForwardNavigationGestures(true);
  webView_->scrollView().setContentInsetAdjustmentBehavior(
      ui::ScrollViewContentInsetAdjustmentBehavior::Never);
  std::weak_ptr<PLWebViewController> weak = weakSelf<PLWebViewController>();
  // The screen owns the web view and the web view holds this callback, so a strong capture would
  // be a cycle that keeps both alive.
  observation_ = webView_->addObserver([weak](const std::string& keyPath, const os::Value& value) {
    if (auto screen = weak.lock()) screen->observe(keyPath, value);
  });
  return webView_;
}

std::shared_ptr<ui::ProgressView> PLWebViewController::progressView() {
  OS_ASSERT_MAIN_THREAD();
  if (progressView_) return progressView_;
  auto* nav = navigationController();
  const ui::Rect bar = nav ? nav->navigationBar().frame() : ui::Rect{};
  // Sits on the bar's lower edge: a bar 44 high puts the 2-high strip at y = 42.
  progressView_ = std::make_shared<ui::ProgressView>(
      ui::Rect(0, bar.height() - kProgressHeight, bar.width(), kProgressHeight));
  progressView_->setTrackTintColor(ui::Color::clear());
  progressView_->setProgressTintColor(PLColorFromHex("#00BA91"));
  progressView_->setAlpha(0);
  if (nav) nav->navigationBar().addSubview(progressView_);
  return progressView_;
}

// Each member becomes one cookie in cookiesForDocument, so a key added here reaches the product
// pages under that name.
os::Value PLWebViewController::webviewSetAppCookieKeyAndValue() {
  return os::Value{{"token", PLSingleton::shareInstance().userToken()}};
}

// ---- building the view ----

void PLWebViewController::loadView() {
  OS_ASSERT_MAIN_THREAD();
  setView(webView());
  setTitle(titleString_.value_or(""));
}

void PLWebViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  startRootRequest();
  auto button = ui::Button::make(ui::ButtonType::Custom);
  button->setTitle("返回");
  button->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 15));
  button->setTitleColor(ui::Color::black());
  button->setImage(ui::Image::named("icon_blackback"));
  button->sizeToFit();
  button->setContentEdgeInsets({});
  button->setImageEdgeInsets({0, -4, 0, 0});
  std::weak_ptr<PLWebViewController> weak = weakSelf<PLWebViewController>();
  button->addAction(
      [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->back();
      },
      ui::TouchUpInside);
  navigationItem().setLeftBarButtonItem(std::make_shared<ui::BarButtonItem>(button));
}

void PLWebViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, animated);
}

void PLWebViewController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewWillDisappear(animated);
  // The progress bar is a subview of the navigation controller's bar, not of this screen's view,
  // so it has to be taken out by hand when the screen leaves.
  removeProgressViewAnimated(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, animated);
}

void PLWebViewController::viewDidDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidDisappear(animated);
  webView()->stopLoading();
}

// ---- reactions ----

void PLWebViewController::observe(const std::string& keyPath, const os::Value& value) {
  if (keyPath == "estimatedProgress" && value.is_number()) {
    const double p = value.get<double>();
    auto bar = progressView();
    // Alpha tells the bar's state. With reports 0.1, 0.6 and 1, the first finds alpha 0, resets
    // the bar and fades it in; the second only moves it; the last fades it out, and the completion
    // sets it back to 0 for the next load.
    if (bar->alpha() == 0 && p > 0) {
      bar->setProgress(0);
      ui::View::animate(kProgressFade, [bar] { bar->setAlpha(1); });
    } else if (bar->alpha() == 1 && p == 1) {
      ui::View::animate(
          kProgressFade, [bar] { bar->setAlpha(0); }, [bar](bool) { bar->setProgress(0); });
    }
    bar->setProgress(p, true);
  } else if (keyPath == "title" && value.is_string()) {
    setTitle(value.get<std::string>());
  }
}

void PLWebViewController::back() {
  OS_ASSERT_MAIN_THREAD();
  // Popping can drop the navigation stack's reference to this screen; the local one keeps it alive
  // until the method returns.
  auto keep = shared_from_this();
  auto web = webView();
  if (web->canGoBack()) {
    // A history step that fails to start still leaves the page: the screen is popped instead.
    if (!web->goBack())
      if (auto* nav = navigationController()) nav->popViewController(true);
    return;
  }
  web->resignFirstResponder();
  if (auto* nav = navigationController()) nav->popViewController(true);
}

void PLWebViewController::removeProgressViewAnimated(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  if (!progressView_) return;
  auto bar = progressView_;
  std::weak_ptr<PLWebViewController> weak = weakSelf<PLWebViewController>();
  ui::View::animate(
      animated ? kProgressRemoval : 0, [bar] { bar->setAlpha(0); },
      [weak, bar](bool) {
        auto screen = weak.lock();
        // A newer bar made meanwhile stays.
        if (screen && screen->progressView_ == bar) screen->destroyProgressViewIfNeeded();
      });
}

void PLWebViewController::destroyProgressViewIfNeeded() {
  OS_ASSERT_MAIN_THREAD();
  if (!progressView_) return;
  progressView_->removeFromSuperview();
  progressView_.reset();
}

void PLWebViewController::decidePolicyForNavigationAction(
    os::WebView&, const os::WebNavigationAction&,
    os::Completion<os::WebNavigationActionPolicy> decision) {
  decision(os::WebNavigationActionPolicy::Allow);
}

void PLWebViewController::decidePolicyForNavigationResponse(
    os::WebView&, const os::WebNavigationResponse&,
    os::Completion<os::WebNavigationResponsePolicy> decision) {
  decision(os::WebNavigationResponsePolicy::Allow);
}

std::shared_ptr<os::WebView> PLWebViewController::createWebView(
    os::WebView& webView, const os::WebViewConfiguration&, const os::WebNavigationAction& action,
    const os::WebWindowFeatures&) {
  OS_ASSERT_MAIN_THREAD();
  // A link aimed at a new window has no target frame, so its request is loaded here; the null
  // result then says that no second web view was made.
  if (!action.targetFrame || !action.targetFrame->mainFrame) webView.loadRequest(action.request);
  return nullptr;
}

std::vector<os::WebCookie> PLWebViewController::cookiesForDocument(os::WebView&,
                                                                   const std::string& url) {
  // The session token belongs to the product's own pages alone.
  if (!PLIsProductWebPage(url)) return {};
  std::vector<os::WebCookie> cookies;
  const os::Value values = webviewSetAppCookieKeyAndValue();
  for (const auto& [name, value] : values.items())
    cookies.push_back({name, os::stringOr(value), true});
  return cookies;
}

// ---- requests ----

void PLWebViewController::startRootRequest() {
  OS_ASSERT_MAIN_THREAD();
  auto web = webView();
  web->setUIDelegate(std::dynamic_pointer_cast<os::WebUIDelegate>(shared_from_this()));
  web->setNavigationDelegate(
      std::dynamic_pointer_cast<os::WebNavigationDelegate>(shared_from_this()));
  // Cookie delegate and facility come before the load below, so that the first document can
  // already be given its cookies.
  web->setCookieDelegate(std::dynamic_pointer_cast<os::WebCookieDelegate>(shared_from_this()));
  web->startCookieFacility();
  // A non-empty address wins over the HTML; an empty one counts as none, and with neither nothing
  // is loaded.
  if (URLString_ && !URLString_->empty()) {
    URLString_ = PLString::encodeURLDisallowedCharacters(*URLString_);
    os::UrlRequest request;
    request.url = *URLString_;
    web->loadRequest(request);
  } else if (htmlString_) {
    // The closing slash makes the folder itself the base, so "a.css" resolves inside it rather
    // than beside it.
    web->loadHTMLString(*htmlString_, "file://" + os::Bundle::main().resourcesPath() + "/");
  }
}
