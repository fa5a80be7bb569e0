#pragma once
// The page-script module "xog_updateModule": the page-runtime upgrade service for page scripts.
// Every callback gets a dictionary with the texts "code" and "msg" and, where there is one,
// "data"; a failure gives its code as decimal text and its message as "msg".
//
// Script values that should be texts ("appVersion", "appVersionStart", "appVersionEnd",
// "appVersionAfter", "isFindIncrement"): a number counts as its decimal text, any other non-text
// value as missing. An info argument that is not an object counts as missing.
// Main thread only, as the page runtime calls modules.
#include <vector>

#include "platform/device/ScriptRuntime.h"

class XOGPLWXVersionUpgradeModule final : public os::ScriptModule {
 public:
  std::vector<ExportedOperation> exportedOperations() const override;

  void reportAppInfo(const os::Value& info, const os::ScriptCallbackPtr& callback);
  void checkVersion(const os::ScriptCallbackPtr& callback);
  void performVersionUpgrade(const os::ScriptCallbackPtr& callback);
  void getSpecificVersionInfoList(const os::Value& options, const os::ScriptCallbackPtr& callback);
  void getIntervalVersionInfoList(const os::Value& options, const os::ScriptCallbackPtr& callback);
  void getAfterVersionInfoList(const os::Value& options, const os::ScriptCallbackPtr& callback);

  // Not for scripts: sets the page-runtime service up.
  void initEnv();
  // Hands the dictionary to the callback on the main thread (at once when already there);
  // nothing without a callback. `alive` lets the callback be called again.
  static void execBlockOnMainThread(const os::ScriptCallbackPtr& callback, const os::Value& params,
                                    bool alive);
};
