#include "platform/device/LegacyWebView.h"

#include <map>

#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"

namespace os {

namespace {

struct ScriptedPages {
  std::map<std::string, LegacyWebView::ScriptedPage> pages;
};

}  // namespace

void LegacyWebView::scriptPage(const std::string& addressOrHTML, ScriptedPage page) {
  Singleton<ScriptedPages>::get().pages[addressOrHTML] = page;
}

LegacyWebView::LegacyWebView() : LegacyWebView(ui::Rect{}) {}

LegacyWebView::LegacyWebView(const ui::Rect& frame) : ui::View(frame) {
  scrollView_ = std::make_shared<ui::ScrollView>(ui::Rect{{0, 0}, frame.size});
  addSubview(scrollView_);
}

void LegacyWebView::layoutSubviews() {
  ui::View::layoutSubviews();
  scrollView_->setFrame(bounds());
}

void LegacyWebView::loadRequest(const UrlRequest& request) {
  OS_ASSERT_MAIN_THREAD();
  if (auto d = delegate_.lock())
    if (!d->shouldStartLoadWithRequest(*this, request, WebNavigationType::Other)) return;
  request_ = request;
  html_.reset();
  baseURL_.reset();
  start(request.url, false);
}

void LegacyWebView::loadHTMLString(const std::string& html,
                                   const std::optional<std::string>& baseURL) {
  OS_ASSERT_MAIN_THREAD();
  UrlRequest request;
  request.url = baseURL.value_or("about:blank");
  if (auto d = delegate_.lock())
    if (!d->shouldStartLoadWithRequest(*this, request, WebNavigationType::Other)) return;
  request_.reset();
  html_ = html;
  baseURL_ = baseURL;
  start(html, true);
}

void LegacyWebView::reload() {
  if (request_)
    loadRequest(*request_);
  else if (html_)
    loadHTMLString(*html_, baseURL_);
}

void LegacyWebView::stopLoading() {
  OS_ASSERT_MAIN_THREAD();
  ++generation_;
  loading_ = false;
}

void LegacyWebView::start(const std::string& key, bool isHTML) {
  const std::uint64_t generation = ++generation_;
  loading_ = true;
  ++loads_;
  if (auto d = delegate_.lock()) d->webViewDidStartLoad(*this);
  std::weak_ptr<Object> weak = weak_from_this();
  MainQueue::async([weak, generation, key, isHTML] {
    auto self = std::static_pointer_cast<LegacyWebView>(weak.lock());
    if (!self || self->generation_ != generation) return;
    self->loading_ = false;
    const auto& pages = Singleton<ScriptedPages>::get().pages;
    auto it = pages.find(key);
    std::optional<std::int64_t> error;
    double height = self->bounds().height();
    if (it != pages.end()) {
      error = it->second.errorCode;
      height = it->second.contentHeight;
    } else if (!isHTML) {
      error = UrlErrorCode::CannotFindHost;
    }
    auto delegate = self->delegate_.lock();
    if (error) {
      if (delegate) delegate->didFailLoadWithError(*self, makeUrlError(*error));
      return;
    }
    self->scrollView_->setContentSize({self->bounds().width(), height});
    if (delegate) delegate->webViewDidFinishLoad(*self);
  });
}

}  // namespace os
