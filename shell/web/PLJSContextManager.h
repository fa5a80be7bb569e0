#pragma once
// The one holder, per process, of the script context of the newest page of any bridge screen.
// Made on first use under the singleton's lock; not copyable. Main thread for the context.
#include <memory>

#include "platform/device/ScriptContext.h"

class PLJSContextManager final {
 public:
  static PLJSContextManager& sharedJsContext();

  PLJSContextManager() = default;
  PLJSContextManager(const PLJSContextManager&) = delete;
  PLJSContextManager& operator=(const PLJSContextManager&) = delete;

  const std::shared_ptr<os::ScriptContext>& context() const { return context_; }
  void setContext(std::shared_ptr<os::ScriptContext> context) { context_ = std::move(context); }

 private:
  std::shared_ptr<os::ScriptContext> context_;
};
