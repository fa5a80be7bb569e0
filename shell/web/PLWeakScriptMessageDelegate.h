#pragma once
// Registers a script-message handler without the web view's content controller keeping it alive:
// the controller holds this proxy, the proxy holds the real handler weakly and forwards each
// message unchanged; once the handler is gone, messages are dropped. Main thread.
#include <memory>

#include "platform/device/WebView.h"

class PLWeakScriptMessageDelegate final : public os::WebScriptMessageHandler {
 public:
  static std::shared_ptr<PLWeakScriptMessageDelegate> initWithDelegate(
      std::weak_ptr<os::WebScriptMessageHandler> scriptDelegate);

  std::weak_ptr<os::WebScriptMessageHandler> scriptDelegate() const { return scriptDelegate_; }
  void setScriptDelegate(std::weak_ptr<os::WebScriptMessageHandler> scriptDelegate) {
    scriptDelegate_ = std::move(scriptDelegate);
  }

  void didReceiveScriptMessage(os::WebUserContentController& controller,
                               const os::WebScriptMessage& message) override;

 private:
  std::weak_ptr<os::WebScriptMessageHandler> scriptDelegate_;
};
