#include "shell/pages/PLWebView.h"

#include "platform/device/ScriptConvert.h"
#include "platform/os/MainQueue.h"

namespace {

// The content height settles a little after a load ends.
constexpr double kFinishDelay = 0.2;
}  // namespace

std::shared_ptr<os::LegacyWebView> PLWebView::webView() {
  OS_ASSERT_MAIN_THREAD();
  if (!webView_) {
    webView_ = std::make_shared<os::LegacyWebView>();
    webView_->setOpaque(false);
    webView_->setDelegate(weakSelf<PLWebView>());
  }
  return webView_;
}

void PLWebView::initWithAttributes(const os::Value& attributes) {
  if (attributes.contains("htmlString"))
    htmlString_ = os::scriptString(attributes["htmlString"]);
  else if (attributes.contains("src"))
    src_ = os::scriptString(attributes["src"]);
}

std::shared_ptr<ui::View> PLWebView::loadView() {
  return webView();
}

void PLWebView::viewDidLoad() {
  loadSource();
}

void PLWebView::loadSource() {
  if (htmlString_) {
    webView()->loadHTMLString(*htmlString_, std::nullopt);
  } else if (src_) {
    os::UrlRequest request;
    request.url = *src_;
    webView()->loadRequest(request);
  }
}

void PLWebView::updateAttributes(const os::Value& attributes) {
  OS_ASSERT_MAIN_THREAD();
  if (!attributes.is_object()) return;
  if (attributes.contains("htmlString")) {
    htmlString_ = os::scriptString(attributes["htmlString"]);
    webView()->loadHTMLString(*htmlString_, std::nullopt);
  } else if (attributes.contains("src")) {
    src_ = os::scriptString(attributes["src"]);
    os::UrlRequest request;
    request.url = *src_;
    webView()->loadRequest(request);
  }
}

void PLWebView::addEvent(const std::string& type) {
  if (type == "pagestart") startLoadEvent_ = true;
  if (type == "pagefinish") finishLoadEvent_ = true;
  if (type == "error") failLoadEvent_ = true;
}

bool PLWebView::shouldStartLoadWithRequest(os::LegacyWebView&, const os::UrlRequest&,
                                           os::WebNavigationType) {
  if (startLoadEvent_) {
    os::Value params = os::Value::object();
    params["info"] = "开始加载";
    fireEvent("pagestart", params);
  }
  return true;
}

void PLWebView::webViewDidFinishLoad(os::LegacyWebView&) {
  std::weak_ptr<os::Object> weak = weak_from_this();
  os::MainQueue::after(kFinishDelay, [weak] {
    auto self = std::static_pointer_cast<PLWebView>(weak.lock());
    if (!self || !self->finishLoadEvent_) return;
    os::Value params = os::Value::object();
    params["webHeight"] = self->webView()->scrollView().contentSize().height;
    self->fireEvent("pagefinish", params);
  });
}

void PLWebView::didFailLoadWithError(os::LegacyWebView&, const os::UrlError&) {
  if (!failLoadEvent_) return;
  os::Value params = os::Value::object();
  params["error"] = "加载失败";
  fireEvent("error", params);
}
