#pragma once
// The older web view: loads a request or an HTML text, asks its delegate whether each load may
// start, and tells it when a load started, finished or failed; its scroll view's content height
// is the page's height. A headless host renders nothing: pages are scripted (scriptPage) by
// address for requests and by text for HTML. An HTML text nobody scripted loads with the view's
// own height; an address nobody scripted fails as an unknown host. A load finishes or fails on
// the main queue after the call; a newer load replaces one still running, whose end is then not
// reported. Each loaded document makes a new script context for its main frame and one for each
// of its scripted child frames, reported to the delegate before the load's end; loaded documents
// make the page history. Main thread; the scripted pages are reset with the process.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/ScriptContext.h"
#include "platform/os/UrlSession.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"

namespace os {

class LegacyWebView;

enum class WebNavigationType {
  LinkClicked,
  FormSubmitted,
  BackForward,
  Reload,
  FormResubmitted,
  Other
};

class LegacyWebViewDelegate {
 public:
  virtual ~LegacyWebViewDelegate() = default;
  virtual bool shouldStartLoadWithRequest(LegacyWebView& webView, const UrlRequest& request,
                                          WebNavigationType type) {
    (void)webView, (void)request, (void)type;
    return true;
  }
  virtual void webViewDidStartLoad(LegacyWebView& webView) { (void)webView; }
  virtual void webViewDidFinishLoad(LegacyWebView& webView) { (void)webView; }
  virtual void didFailLoadWithError(LegacyWebView& webView, const UrlError& error) {
    (void)webView, (void)error;
  }
  // A frame of the page made a new script context (the main frame's first).
  virtual void didCreateJavaScriptContext(LegacyWebView& webView,
                                          const std::shared_ptr<ScriptContext>& context) {
    (void)webView, (void)context;
  }
};

class LegacyWebView : public ui::View {
 public:
  // What a scripted page does when loaded: its content height, or a failure with an error code.
  struct ScriptedPage {
    ScriptedPage(double height = 0, std::optional<std::int64_t> error = std::nullopt)  // NOLINT
        : contentHeight(height), errorCode(error) {}
    double contentHeight = 0;
    std::optional<std::int64_t> errorCode;
    std::vector<std::string> links;   // addresses a person can follow (clickLink)
    std::vector<std::string> frames;  // child frames' addresses
  };
  static void scriptPage(const std::string& addressOrHTML, ScriptedPage page);

  LegacyWebView();
  explicit LegacyWebView(const ui::Rect& frame);

  std::weak_ptr<LegacyWebViewDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<LegacyWebViewDelegate> delegate) {
    delegate_ = std::move(delegate);
  }

  void loadRequest(const UrlRequest& request);
  void loadHTMLString(const std::string& html, const std::optional<std::string>& baseURL);
  void reload();
  void stopLoading();

  bool isLoading() const { return loading_; }
  // The address of the load started last ("about:blank" for HTML without a base address; ""
  // before any) and, once it failed, the reason (the error's description); nullopt while it runs
  // and after it loaded. A headless host draws no page: this is what it can show instead.
  const std::string& navigationURL() const { return navigationURL_; }
  const std::optional<std::string>& failureReason() const { return failureReason_; }
  // What was last loaded: the request's address, or the HTML text.
  const std::optional<UrlRequest>& request() const { return request_; }
  const std::optional<std::string>& html() const { return html_; }
  const std::optional<std::string>& baseURL() const { return baseURL_; }
  // How many loads started, for what a person would see as reloads.
  int loadCount() const { return loads_; }

  // The script context of the main frame's current document; nullptr before one loaded.
  const std::shared_ptr<ScriptContext>& mainFrameScriptContext() const { return mainContext_; }

  bool canGoBack() const { return current_ > 0; }
  void goBack();
  // A click on a link the current page has; false when it has none.
  bool clickLink(const std::string& url);

  ui::ScrollView& scrollView() const { return *scrollView_; }
  void layoutSubviews() override;

 private:
  void start(const std::string& key, bool isHTML, int historyIndex = -1);
  bool load(const UrlRequest& request, WebNavigationType type, int historyIndex);
  void commit(const ScriptedPage& page, int historyIndex);
  struct HistoryItem;
  void loadItem(HistoryItem item, WebNavigationType type, int index);

  std::weak_ptr<LegacyWebViewDelegate> delegate_;
  std::shared_ptr<ui::ScrollView> scrollView_;
  std::optional<UrlRequest> request_;
  std::optional<std::string> html_;
  std::optional<std::string> baseURL_;
  std::string navigationURL_;
  std::optional<std::string> failureReason_;
  bool loading_ = false;
  std::uint64_t generation_ = 0;
  int loads_ = 0;
  std::shared_ptr<ScriptContext> mainContext_;
  std::vector<std::string> links_;
  // Documents loaded: the address of a request, or the HTML text with its base address.
  struct HistoryItem {
    std::optional<UrlRequest> request;
    std::optional<std::string> html;
    std::optional<std::string> baseURL;
  };
  std::vector<HistoryItem> history_;
  int current_ = -1;
};

}  // namespace os
