#pragma once
// The agreement page: the service agreement (viewType 0) or the privacy policy (any other value)
// as a web page, always from the production back-end's host whatever server environment is
// configured. It is presented inside a navigation controller; its back button dismisses that.
// Main thread only.
#include <cstdint>
#include <string>

#include "platform/device/WebView.h"
#include "platform/ui/Window.h"
#include "ui/base/PLRootBackViewController.h"

class PLPolicyAgreementViewController : public PLRootBackViewController {
 public:
  PLPolicyAgreementViewController();
  ~PLPolicyAgreementViewController() override;

  std::uint64_t viewType() const { return viewType_; }
  void setViewType(std::uint64_t type) { viewType_ = type; }
  // The page's title and address for the view type.
  std::string pageTitle() const;
  std::string pageURL() const;
  // The page, made when the view loads.
  os::WebView* webView() const { return webView_.get(); }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void popWhereFrom() override;

  // The front window: the last window, in the application's order, that is on the main screen,
  // shown, not transparent, at the normal level and key; the key window when there is none.
  static ui::Window* frontWindow();

 private:
  std::uint64_t viewType_ = 0;
  std::shared_ptr<os::WebView> webView_;
};
