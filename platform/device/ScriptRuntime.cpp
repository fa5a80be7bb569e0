#include "platform/device/ScriptRuntime.h"

#include <algorithm>
#include <mutex>

#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"

namespace os {

namespace {

std::mutex& pluginMutex() {
  static std::mutex m;
  return m;
}

std::vector<ScriptRuntime::PluginEntry>& plugins() {
  static std::vector<ScriptRuntime::PluginEntry> list;
  return list;
}

}  // namespace

void ScriptCallback::operator()(const Value& result, bool keepAlive) {
  if (!alive_) return;
  alive_ = keepAlive;
  if (block_) block_(result, keepAlive);
  if (!keepAlive) block_ = nullptr;
}

Value ScriptModule::valueArgument(const std::vector<ScriptArgument>& args, std::size_t index) {
  if (index >= args.size()) return Value();
  const auto* value = std::get_if<Value>(&args[index]);
  return value ? *value : Value();
}

ScriptCallbackPtr ScriptModule::callbackArgument(const std::vector<ScriptArgument>& args,
                                                 std::size_t index) {
  if (index >= args.size()) return nullptr;
  const auto* callback = std::get_if<ScriptCallbackPtr>(&args[index]);
  return callback ? *callback : nullptr;
}

std::string scriptOperationName(const std::string& selector) {
  return selector.substr(0, selector.find(':'));
}

ScriptRuntime& ScriptRuntime::shared() {
  return Singleton<ScriptRuntime>::get();
}

const std::vector<ScriptRuntime::PluginEntry>& ScriptRuntime::pluginList() {
  std::lock_guard<std::mutex> lock(pluginMutex());
  return plugins();
}

ScriptRuntime::PluginRegistration::PluginRegistration(std::string kind, std::string name,
                                                      std::string className) {
  std::lock_guard<std::mutex> lock(pluginMutex());
  plugins().push_back({std::move(kind), std::move(name), std::move(className)});
}

void ScriptRuntime::initEnvironment() {
  OS_ASSERT_MAIN_THREAD();
  if (ready_) return;
  ready_ = true;
  std::vector<PluginEntry> list;
  {
    std::lock_guard<std::mutex> lock(pluginMutex());
    list = plugins();
  }
  for (const auto& entry : list) {
    if (entry.kind == "module") registerModuleClass(entry.name, entry.className);
  }
}

void ScriptRuntime::registerModule(const std::string& name, ModuleFactory factory) {
  OS_ASSERT_MAIN_THREAD();
  modules_[name] = std::move(factory);
}

bool ScriptRuntime::registerModuleClass(const std::string& name, const std::string& className) {
  OS_ASSERT_MAIN_THREAD();
  if (!ClassRegistry::shared().create<ScriptModule>(className)) return false;
  registerModule(name,
                 [className] { return ClassRegistry::shared().create<ScriptModule>(className); });
  return true;
}

std::vector<std::string> ScriptRuntime::operationsOf(const std::string& name) const {
  std::vector<std::string> out;
  auto it = modules_.find(name);
  if (it == modules_.end()) return out;
  auto module = it->second();
  if (!module) return out;
  for (const auto& op : module->exportedOperations())
    out.push_back(scriptOperationName(op.selector));
  std::sort(out.begin(), out.end());
  return out;
}

bool ScriptRuntime::callModule(const std::string& instanceId, const std::string& module,
                               const std::string& operation,
                               std::vector<ScriptArgument> arguments) {
  OS_ASSERT_MAIN_THREAD();
  auto factory = modules_.find(module);
  if (factory == modules_.end()) return false;
  auto& object = objects_[{instanceId, module}];
  if (!object) object = factory->second();
  if (!object) {
    objects_.erase({instanceId, module});
    return false;
  }
  auto keep = object;
  for (const auto& op : keep->exportedOperations()) {
    if (scriptOperationName(op.selector) != operation) continue;
    op.run(*keep, arguments);
    return true;
  }
  return false;
}

std::shared_ptr<ScriptModule> ScriptRuntime::moduleObject(const std::string& instanceId,
                                                          const std::string& module) const {
  auto it = objects_.find({instanceId, module});
  return it == objects_.end() ? nullptr : it->second;
}

void ScriptRuntime::destroyInstance(const std::string& instanceId) {
  OS_ASSERT_MAIN_THREAD();
  std::erase_if(objects_, [&](const auto& item) { return item.first.first == instanceId; });
}

}  // namespace os
