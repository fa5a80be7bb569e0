/*
 * Turns every kind of navigation into one queued load. The delegate is asked first, then the
 * document fields are set and start queues the end of the load, where the scripted page is looked
 * up and commit moves history, links and script contexts to the new document. Each start and stop
 * raises generation_, and work that finds its own copy outdated gives up. A history index of -1
 * asks for a new entry, while an existing index reuses that entry.
 */
#include "platform/device/LegacyWebView.h"

#include <algorithm>
#include <map>

#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"

namespace os {

namespace {

// One table for all web views, holding addresses and HTML texts as keys side by side.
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
  load(request, WebNavigationType::Other, -1);
}

bool LegacyWebView::load(const UrlRequest& request, WebNavigationType type, int historyIndex) {
  // A refusal leaves everything as it was, even a load still running, because generation_ has not
  // moved yet.
  if (auto d = delegate_.lock())
    if (!d->shouldStartLoadWithRequest(*this, request, type)) return false;
  request_ = request;
  html_.reset();
  baseURL_.reset();
  start(request.url, false, historyIndex);
  return true;
}

void LegacyWebView::loadHTMLString(const std::string& html,
                                   const std::optional<std::string>& baseURL) {
  OS_ASSERT_MAIN_THREAD();
  UrlRequest request;
  // The delegate is asked about an address, and an HTML text has none of its own, so its base
  // address stands in.
  request.url = baseURL.value_or("about:blank");
  if (auto d = delegate_.lock())
    if (!d->shouldStartLoadWithRequest(*this, request, WebNavigationType::Other)) return;
  request_.reset();
  html_ = html;
  baseURL_ = baseURL;
  start(html, true);
}

void LegacyWebView::goBack() {
  OS_ASSERT_MAIN_THREAD();
  if (!canGoBack()) return;
  const int index = current_ - 1;
  // loadItem gets a copy of the entry, so it stays intact if history_ changes meanwhile. The
  // current position moves only in commit: a refused or failed step back leaves it where it was.
  loadItem(history_[static_cast<std::size_t>(index)], WebNavigationType::BackForward, index);
}

void LegacyWebView::loadItem(HistoryItem item, WebNavigationType type, int index) {
  if (item.request) {
    load(*item.request, type, index);
    return;
  }
  UrlRequest request;
  request.url = item.baseURL.value_or("about:blank");
  if (auto d = delegate_.lock())
    if (!d->shouldStartLoadWithRequest(*this, request, type)) return;
  request_.reset();
  html_ = item.html;
  baseURL_ = item.baseURL;
  start(item.html.value_or(""), true, index);
}

bool LegacyWebView::clickLink(const std::string& url) {
  OS_ASSERT_MAIN_THREAD();
  // The links are those of the last page that loaded, not of one still loading. A true result says
  // only that the link exists; the delegate may still have refused the load.
  if (std::find(links_.begin(), links_.end(), url) == links_.end()) return false;
  UrlRequest request;
  request.url = url;
  load(request, WebNavigationType::LinkClicked, -1);
  return true;
}

void LegacyWebView::reload() {
  OS_ASSERT_MAIN_THREAD();
  // The same document again: the page history keeps its entry.
  if (request_ || html_) loadItem({request_, html_, baseURL_}, WebNavigationType::Reload, current_);
}

void LegacyWebView::stopLoading() {
  OS_ASSERT_MAIN_THREAD();
  // Makes the queued end of the load outdated; the delegate hears nothing about the stop.
  ++generation_;
  loading_ = false;
}

void LegacyWebView::start(const std::string& key, bool isHTML, int historyIndex) {
  // Copied before the delegate hears of the start: if it begins another load from that call, this
  // one's queued block no longer matches and is dropped.
  const std::uint64_t generation = ++generation_;
  loading_ = true;
  ++loads_;
  // For HTML the key is the whole text, so the base address is shown instead.
  navigationURL_ = !isHTML ? key : baseURL_ ? *baseURL_ : "about:blank";
  failureReason_.reset();
  if (auto d = delegate_.lock()) d->webViewDidStartLoad(*this);
  std::weak_ptr<Object> weak = weak_from_this();
  MainQueue::async([weak, generation, key, isHTML, historyIndex] {
    auto self = std::static_pointer_cast<LegacyWebView>(weak.lock());
    if (!self || self->generation_ != generation) return;
    self->loading_ = false;
    const auto& pages = Singleton<ScriptedPages>::get().pages;
    auto it = pages.find(key);
    std::optional<std::int64_t> error;
    double height = self->bounds().height();
    ScriptedPage page;
    if (it != pages.end()) {
      page = it->second;
      error = page.errorCode;
      height = page.contentHeight;
    } else if (!isHTML) {
      error = UrlErrorCode::CannotFindHost;
    }
    // Held from here to the end, so the finish report goes to this delegate even if another is set
    // while commit runs.
    auto delegate = self->delegate_.lock();
    if (error) {
      const UrlError failure = makeUrlError(*error);
      self->failureReason_ = failure.localizedDescription;
      if (delegate) delegate->didFailLoadWithError(*self, failure);
      // Returning before commit keeps the previous document's history entry, links and script
      // contexts.
      return;
    }
    self->commit(page, historyIndex);
    if (self->generation_ != generation) return;  // the delegate started another load
    self->scrollView_->setContentSize({self->bounds().width(), height});
    if (delegate) delegate->webViewDidFinishLoad(*self);
  });
}

void LegacyWebView::commit(const ScriptedPage& page, int historyIndex) {
  HistoryItem item{request_, html_, baseURL_};
  if (historyIndex >= 0 && historyIndex < static_cast<int>(history_.size())) {
    current_ = historyIndex;
  } else {
    // A new document cuts off the entries ahead of the current one. With A, B, C and the position
    // at B (1), the resize to 2 drops C, D is added and the position becomes 2. Before the first
    // load the position is -1 and the size 0.
    history_.resize(static_cast<std::size_t>(current_ + 1));
    history_.push_back(std::move(item));
    current_ = static_cast<int>(history_.size()) - 1;
  }
  links_ = page.links;
  const std::string documentURL = request_ ? request_->url : baseURL_.value_or("about:blank");
  mainContext_ = std::make_shared<ScriptContext>(documentURL);
  std::vector<std::shared_ptr<ScriptContext>> made{mainContext_};
  for (const auto& frame : page.frames) made.push_back(std::make_shared<ScriptContext>(frame));
  const std::uint64_t generation = generation_;
  for (const auto& context : made) {
    auto delegate = delegate_.lock();
    // Checked before each report, since the delegate may start or stop a load from inside the
    // previous one; the remaining contexts then go unreported.
    if (!delegate || generation_ != generation) return;
    delegate->didCreateJavaScriptContext(*this, context);
  }
}

}  // namespace os
