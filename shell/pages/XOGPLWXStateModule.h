#pragma once
// The page-state module "xog_weexState": a page hands it a listener, which its container calls,
// and keeps alive, with {"state": name} at every state of the screen's life. One object per page
// instance. Main thread.
#include <vector>

#include "platform/device/ScriptRuntime.h"

class XOGPLWXStateModule final : public os::ScriptModule {
 public:
  std::vector<ExportedOperation> exportedOperations() const override;

  // The listener replaces an earlier one.
  void addWXStateListener(const os::ScriptCallbackPtr& callback);
  const os::ScriptCallbackPtr& stateBlock() const { return stateBlock_; }

 private:
  os::ScriptCallbackPtr stateBlock_;
};
