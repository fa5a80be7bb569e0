/*
 * Builds the weak forwarding proxy and passes messages through it. The handler is locked anew for
 * each message, so it stays alive until its own call returns.
 */
#include "shell/web/PLWeakScriptMessageDelegate.h"

std::shared_ptr<PLWeakScriptMessageDelegate> PLWeakScriptMessageDelegate::initWithDelegate(
    std::weak_ptr<os::WebScriptMessageHandler> scriptDelegate) {
  auto proxy = std::make_shared<PLWeakScriptMessageDelegate>();
  proxy->scriptDelegate_ = std::move(scriptDelegate);
  return proxy;
}

void PLWeakScriptMessageDelegate::didReceiveScriptMessage(os::WebUserContentController& controller,
                                                          const os::WebScriptMessage& message) {
  if (auto handler = scriptDelegate_.lock()) handler->didReceiveScriptMessage(controller, message);
}
