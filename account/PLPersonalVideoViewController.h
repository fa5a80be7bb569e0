#pragma once
// The training course: the course pages shipped in the application bundle, at the route
// "#/smallClass/index" of its page "index.html", in a full-screen web view without the navigation
// bar. The page finds the signed-in user's record, session token included, as
// `window.getUserInfo` before any script of its own runs; the record goes only into documents that
// are files of the application bundle, so a page of another origin that the course links to gets
// nothing. The page closes the screen with the script message "backToApp"; the web view's content
// controller holds the message handler without keeping the screen alive. Created by class name
// ("PLPersonalVideoViewController"). Main thread only.
#include <memory>
#include <string>

#include "platform/device/WebView.h"
#include "ui/base/PLRootBackViewController.h"

class PLPersonalVideoViewController final : public PLRootBackViewController,
                                            public os::WebNavigationDelegate,
                                            public os::WebScriptMessageHandler {
 public:
  PLPersonalVideoViewController();
  ~PLPersonalVideoViewController() override;

  const std::shared_ptr<os::WebView>& webView() const { return webView_; }

  void viewDidLoad() override;

  void decidePolicyForNavigationAction(
      os::WebView& webView, const os::WebNavigationAction& action,
      os::Completion<os::WebNavigationActionPolicy> decision) override;
  void didFinishNavigation(os::WebView& webView) override;
  void didFailNavigation(os::WebView& webView, const os::UrlError& error) override;
  void didReceiveScriptMessage(os::WebUserContentController& controller,
                               const os::WebScriptMessage& message) override;

 private:
  std::shared_ptr<os::WebView> webView_;
  // "window.getUserInfo = <the user record>", installed only for documents of the bundle.
  std::string userScript_;
};
