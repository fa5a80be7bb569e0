#pragma once
// The older web view: loads a request or an HTML text, asks its delegate whether each load may
// start, and tells it when a load started, finished or failed; its scroll view's content height
// is the page's height. A headless host renders nothing: pages are scripted (scriptPage) by
// address for requests and by text for HTML. An HTML text nobody scripted loads with the view's
// own height; an address nobody scripted fails as an unknown host. A load finishes or fails on
// the main queue after the call; a newer load replaces one still running, whose end is then not
// reported. Main thread; the scripted pages are reset with the process.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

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
};

class LegacyWebView : public ui::View {
 public:
  // What a scripted page does when loaded: its content height, or a failure with an error code.
  struct ScriptedPage {
    double contentHeight = 0;
    std::optional<std::int64_t> errorCode;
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
  // What was last loaded: the request's address, or the HTML text.
  const std::optional<UrlRequest>& request() const { return request_; }
  const std::optional<std::string>& html() const { return html_; }
  const std::optional<std::string>& baseURL() const { return baseURL_; }
  // How many loads started, for what a person would see as reloads.
  int loadCount() const { return loads_; }

  ui::ScrollView& scrollView() const { return *scrollView_; }
  void layoutSubviews() override;

 private:
  void start(const std::string& key, bool isHTML);

  std::weak_ptr<LegacyWebViewDelegate> delegate_;
  std::shared_ptr<ui::ScrollView> scrollView_;
  std::optional<UrlRequest> request_;
  std::optional<std::string> html_;
  std::optional<std::string> baseURL_;
  bool loading_ = false;
  std::uint64_t generation_ = 0;
  int loads_ = 0;
};

}  // namespace os
