#include "shell/pages/XOGPLWXStateModule.h"

#include "platform/os/MainQueue.h"

std::vector<os::ScriptModule::ExportedOperation> XOGPLWXStateModule::exportedOperations() const {
  return {{"addWXStateListener:", [](ScriptModule& self, const std::vector<os::ScriptArgument>& a) {
             static_cast<XOGPLWXStateModule&>(self).addWXStateListener(callbackArgument(a, 0));
           }}};
}

void XOGPLWXStateModule::addWXStateListener(const os::ScriptCallbackPtr& callback) {
  OS_ASSERT_MAIN_THREAD();
  stateBlock_ = callback;
}
