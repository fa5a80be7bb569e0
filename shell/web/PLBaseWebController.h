#pragma once
// A web screen on the legacy web view whose page script can call two native functions,
// "getToken" and "getUserInfo" (the session user's token and account id as a JSON text). They are
// bound at every new page, into the page's main-frame script context, only when that page is one
// of the product's own HTTPS pages or a file of the application bundle; every page gets the
// viewport fixed at the device width without zoom. The newest page's context is also published
// through PLJSContextManager. Back walks the page history, then dismisses the screen when it is
// alone on its navigation stack and pops it otherwise. Main thread.
#include <memory>
#include <optional>
#include <string>

#include "platform/device/LegacyWebView.h"
#include "platform/device/ScriptContext.h"
#include "platform/os/Value.h"
#include "platform/ui/GestureRecognizer.h"
#include "ui/base/PLRootViewController.h"
#include "ui/base/PLSharedBarLook.h"

class PLBaseWebController : public PLRootViewController,
                            public os::LegacyWebViewDelegate,
                            public ui::GestureRecognizerDelegate {
 public:
  // `url` is the address the text makes (none when it is not a valid address).
  static std::shared_ptr<PLBaseWebController> initWithURL(const std::string& url,
                                                          bool withOutNavtionBar);
  // `url` is the file address of a path inside the application bundle (a relative path is taken
  // from the bundle's folder), none for a path outside it.
  static std::shared_ptr<PLBaseWebController> initWithFile(const std::string& path,
                                                           bool withOutNavtionBar);
  PLBaseWebController();
  ~PLBaseWebController() override;

  const std::optional<std::string>& url() const { return url_; }
  bool hiddenNavtionBar() const { return hiddenNavtionBar_; }
  void setHiddenNavtionBar(bool hidden) { hiddenNavtionBar_ = hidden; }
  // Free parameters of the page; the screen does not read them.
  const os::Value& params() const { return params_; }
  void setParams(os::Value params) { params_ = std::move(params); }
  const std::shared_ptr<os::LegacyWebView>& webView() const { return webView_; }
  // Made on first read for `url`.
  const os::UrlRequest& req();
  const std::shared_ptr<os::ScriptContext>& context() const { return context_; }

  void viewDidLoad() override;
  void initialize();
  void viewWillAppear(bool animated) override;
  void willMoveToParentViewController(ui::ViewController* parent) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  bool gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) override;

  void backBtnClicked();
  void goBack();
  void rightBtnClicked();
  void refreshData();
  os::Value invokeJavaScript(const std::string& script);
  // Calls the screen's operation of that name on the main queue, later; with an argument, the
  // operation named name followed by ":". Names outside the screen's own operations do nothing.
  void invokeIMPFunction(const std::optional<os::Value>& argument, const std::string& name);

  void didCreateJavaScriptContext(os::LegacyWebView& webView,
                                  const std::shared_ptr<os::ScriptContext>& context) override;
  void didFailLoadWithError(os::LegacyWebView& webView, const os::UrlError& error) override;

  // The value "getToken" and "getUserInfo" give a page: a JSON text.
  static os::Value tokenValue();

 private:
  std::optional<std::string> url_;
  bool hiddenNavtionBar_ = false;
  // The shared bar's look before the page first tinted it.
  PLSharedBarLook barLook_;
  os::Value params_ = os::Value::object();
  std::shared_ptr<os::LegacyWebView> webView_;
  std::optional<os::UrlRequest> req_;
  std::shared_ptr<os::ScriptContext> context_;
};
