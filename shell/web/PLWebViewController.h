#pragma once
// The web screen the features push with an address (or an HTML text) and a title: the modern web
// view as the screen's view, a progress bar under the navigation bar while a page loads, the page
// title as screen title, a back button that walks the page history before it pops, and the
// session token as the Secure cookie "token" in the product's own HTTPS pages only (documents of
// other hosts reached from them get none). Every navigation is allowed; a page's new windows open
// in this same screen. Main thread.
#include <memory>
#include <optional>
#include <string>

#include "platform/device/WebView.h"
#include "platform/os/Value.h"
#include "platform/ui/ProgressView.h"
#include "platform/ui/ViewController.h"

class PLWebViewController final : public ui::ViewController,
                                  public os::WebNavigationDelegate,
                                  public os::WebUIDelegate,
                                  public os::WebCookieDelegate {
 public:
  PLWebViewController();
  ~PLWebViewController() override;

  // The address to load; holds its encoded form once loading started. Only what an address may
  // not hold is encoded, so an address that is already encoded loads as it is.
  const std::optional<std::string>& URLString() const { return URLString_; }
  void setURLString(std::optional<std::string> text) { URLString_ = std::move(text); }
  // The HTML to show when there is no address, with the bundle's folder as base address.
  const std::optional<std::string>& htmlString() const { return htmlString_; }
  void setHtmlString(std::optional<std::string> text) { htmlString_ = std::move(text); }
  const std::optional<std::string>& titleString() const { return titleString_; }
  void setTitleString(std::optional<std::string> text) { titleString_ = std::move(text); }

  // Made on first read.
  std::shared_ptr<os::WebView> webView();
  // Made on first read and added to the navigation bar; forgotten when the screen disappears.
  std::shared_ptr<ui::ProgressView> progressView();

  void loadView() override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;

  void back();
  void startRootRequest();
  void removeProgressViewAnimated(bool animated);
  void destroyProgressViewIfNeeded();
  // The cookies handed to the page: {"token": the session token, "" when there is none}.
  os::Value webviewSetAppCookieKeyAndValue();

  void decidePolicyForNavigationAction(
      os::WebView& webView, const os::WebNavigationAction& action,
      os::Completion<os::WebNavigationActionPolicy> decision) override;
  void decidePolicyForNavigationResponse(
      os::WebView& webView, const os::WebNavigationResponse& response,
      os::Completion<os::WebNavigationResponsePolicy> decision) override;
  std::shared_ptr<os::WebView> createWebView(os::WebView& webView,
                                             const os::WebViewConfiguration& configuration,
                                             const os::WebNavigationAction& action,
                                             const os::WebWindowFeatures& features) override;
  std::vector<os::WebCookie> cookiesForDocument(os::WebView& webView,
                                                const std::string& documentURL) override;

 private:
  void observe(const std::string& keyPath, const os::Value& value);

  std::optional<std::string> URLString_;
  std::optional<std::string> htmlString_;
  std::optional<std::string> titleString_;
  std::shared_ptr<os::WebView> webView_;
  int observation_ = 0;
  std::shared_ptr<ui::ProgressView> progressView_;
};
