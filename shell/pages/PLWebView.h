#pragma once
// The web component: shows an HTML text ("htmlString", which wins) or the page at an address
// ("src") inside a page, and reports, to a page that listens, each load's start ("pagestart"),
// its end 0.2 s later with the page's content height ("pagefinish") and its failure ("error").
// Main thread.
#include <memory>
#include <optional>
#include <string>

#include "platform/device/LegacyWebView.h"
#include "platform/device/ScriptComponent.h"

class PLWebView final : public os::ScriptComponent, public os::LegacyWebViewDelegate {
 public:
  std::shared_ptr<os::LegacyWebView> webView();
  const std::optional<std::string>& htmlString() const { return htmlString_; }
  const std::optional<std::string>& src() const { return src_; }
  bool startLoadEvent() const { return startLoadEvent_; }
  bool finishLoadEvent() const { return finishLoadEvent_; }
  bool failLoadEvent() const { return failLoadEvent_; }

  void initWithAttributes(const os::Value& attributes) override;
  std::shared_ptr<ui::View> loadView() override;
  void viewDidLoad() override;
  void updateAttributes(const os::Value& attributes) override;
  void addEvent(const std::string& type) override;

  bool shouldStartLoadWithRequest(os::LegacyWebView& webView, const os::UrlRequest& request,
                                  os::WebNavigationType type) override;
  void webViewDidFinishLoad(os::LegacyWebView& webView) override;
  void didFailLoadWithError(os::LegacyWebView& webView, const os::UrlError& error) override;

 private:
  void loadSource();

  std::shared_ptr<os::LegacyWebView> webView_;
  std::optional<std::string> htmlString_;
  std::optional<std::string> src_;
  bool startLoadEvent_ = false;
  bool finishLoadEvent_ = false;
  bool failLoadEvent_ = false;
};
