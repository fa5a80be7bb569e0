#pragma once
// The navigation module "navigator": the runtime's own navigator with push and pop of its own.
// push opens a page container on the options' "url" over the calling page's screen ("closeLevel"
// above 0 then takes the calling page out of the stack); pop closes one screen, or "closeLevel"
// screens (0: back to the root). "animated" is false only as the text "false" in any case. Main
// thread.
#include "platform/device/ScriptNavigator.h"

class XOGPLWXNavigationModule final : public os::ScriptNavigatorModule {
 public:
  void push(const os::Value& options, const os::ScriptCallbackPtr& callback) override;
  void pop(const os::Value& options, const os::ScriptCallbackPtr& callback) override;
};
