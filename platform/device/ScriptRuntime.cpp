/*
 * Holds the name tables that connect scripts to native code and carries calls in both directions.
 * A module call looks up the factory by name, finds or creates the object for that pair of page
 * and module, and runs the exported operation whose script name matches. Events go the other way,
 * from a page id to the live page. The runtime owns module objects but refers to pages weakly, so
 * destroyInstance() has to be called to release a page's modules.
 */
#include "platform/device/ScriptRuntime.h"

#include <algorithm>
#include <mutex>

#include "platform/device/ScriptComponent.h"
#include "platform/device/ScriptNavigator.h"
#include "platform/device/ScriptPageInstance.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"

namespace os {

namespace {

// A function-local static is built on first use. Registrations run from static initialisers, whose
// order across source files is not fixed, so a plain global might not exist yet; the list below is
// built the same way for the same reason.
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
  // Updated before the block runs, so a call made from inside a final answer is ignored. For calls
  // with keepAlive true, false, true, the first two reach the block and the third does nothing.
  alive_ = keepAlive;
  if (block_) block_(result, keepAlive);
  // Drops the block together with whatever it captured, even if someone still holds the callback.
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

bool isScriptModule(const Object& object) {
  return dynamic_cast<const ScriptModule*>(&object) != nullptr;
}

bool isScriptComponent(const Object& object) {
  return dynamic_cast<const ScriptComponent*>(&object) != nullptr;
}

std::string scriptOperationName(const std::string& selector) {
  // "push:callback:" gives "push". Without a colon, find returns npos and substr keeps the whole
  // name.
  return selector.substr(0, selector.find(':'));
}

ScriptRuntime& ScriptRuntime::shared() {
  return Singleton<ScriptRuntime>::get();
}

const std::vector<ScriptRuntime::PluginEntry>& ScriptRuntime::pluginList() {
  std::lock_guard<std::mutex> lock(pluginMutex());
  return plugins();
}

// Only records the names. The class is looked up in initEnvironment(), so it need not be
// registered yet when this runs.
ScriptRuntime::PluginRegistration::PluginRegistration(std::string kind, std::string name,
                                                      std::string className) {
  std::lock_guard<std::mutex> lock(pluginMutex());
  plugins().push_back({std::move(kind), std::move(name), std::move(className)});
}

void ScriptRuntime::initEnvironment() {
  OS_ASSERT_MAIN_THREAD();
  if (ready_) return;
  // Set first, so a module constructor that calls back into initEnvironment() during registration
  // returns at once.
  ready_ = true;
  // Registered ahead of the plug-ins, so a plug-in module that is also called "navigator" replaces
  // it.
  registerModule("navigator", [] { return std::make_shared<ScriptNavigatorModule>(); });
  std::vector<PluginEntry> list;
  {
    std::lock_guard<std::mutex> lock(pluginMutex());
    // The copy lets the loop run without the lock. Registering a class constructs a module, and a
    // constructor that adds a plug-in entry would block on this non-recursive mutex.
    list = plugins();
  }
  for (const auto& entry : list) {
    // The result is ignored: an entry whose class cannot be created as a ScriptModule is skipped
    // and the rest still register.
    if (entry.kind == "module") registerModuleClass(entry.name, entry.className);
  }
}

// Affects only objects made later; a page that has already used the name keeps its existing module
// object.
void ScriptRuntime::registerModule(const std::string& name, ModuleFactory factory) {
  OS_ASSERT_MAIN_THREAD();
  modules_[name] = std::move(factory);
  moduleClasses_.erase(name);
}

bool ScriptRuntime::registerModuleClass(const std::string& name, const std::string& className) {
  OS_ASSERT_MAIN_THREAD();
  // Creates a trial object and discards it to check the class, so the module's constructor runs
  // once at registration, with no page set.
  if (!ClassRegistry::shared().create<ScriptModule>(className)) return false;
  registerModule(name,
                 [className] { return ClassRegistry::shared().create<ScriptModule>(className); });
  // Must follow registerModule(), which erases the class name recorded for this module.
  moduleClasses_[name] = className;
  return true;
}

std::optional<std::string> ScriptRuntime::moduleClassName(const std::string& name) const {
  auto it = moduleClasses_.find(name);
  if (it == moduleClasses_.end()) return std::nullopt;
  return it->second;
}

void ScriptRuntime::registerComponent(const std::string& name, ComponentFactory factory) {
  OS_ASSERT_MAIN_THREAD();
  components_[name] = std::move(factory);
  componentClasses_.erase(name);
}

bool ScriptRuntime::registerComponentClass(const std::string& name, const std::string& className) {
  OS_ASSERT_MAIN_THREAD();
  // The same trial creation as for modules; the class name is likewise recorded after
  // registerComponent() has erased the old one.
  if (!ClassRegistry::shared().create<ScriptComponent>(className)) return false;
  registerComponent(
      name, [className] { return ClassRegistry::shared().create<ScriptComponent>(className); });
  componentClasses_[name] = className;
  return true;
}

std::optional<std::string> ScriptRuntime::componentClassName(const std::string& name) const {
  auto it = componentClasses_.find(name);
  if (it == componentClasses_.end()) return std::nullopt;
  return it->second;
}

std::shared_ptr<ScriptComponent> ScriptRuntime::makeComponent(const std::string& name) const {
  auto it = components_.find(name);
  return it == components_.end() ? nullptr : it->second();
}

void ScriptRuntime::bindPage(const std::string& url, PageProgram program) {
  OS_ASSERT_MAIN_THREAD();
  pages_[url] = std::move(program);
}

// The pointer leads into the map. Binding other addresses leaves it valid, but binding the same
// address again replaces the program it points to, so a caller copies the program before running
// it.
const ScriptRuntime::PageProgram* ScriptRuntime::pageProgram(const std::string& url) const {
  auto it = pages_.find(url);
  return it == pages_.end() ? nullptr : &it->second;
}

std::string ScriptRuntime::makeInstanceId() {
  return std::to_string(++nextInstance_);
}

void ScriptRuntime::addInstance(const std::shared_ptr<ScriptPageInstance>& instance) {
  OS_ASSERT_MAIN_THREAD();
  // Entries of released pages are swept here, since destroyInstance() leaves this map alone.
  std::erase_if(instances_, [](const auto& item) { return item.second.expired(); });
  instances_[instance->instanceId()] = instance;
}

std::shared_ptr<ScriptPageInstance> ScriptRuntime::instance(const std::string& instanceId) const {
  auto it = instances_.find(instanceId);
  return it == instances_.end() ? nullptr : it->second.lock();
}

bool ScriptRuntime::fireEvent(const std::string& instanceId, const std::string& ref,
                              const std::string& type, const Value& params) {
  OS_ASSERT_MAIN_THREAD();
  auto page = instance(instanceId);
  // Both tests are needed: a destroyed page can still be held by an owner and so be found by its
  // id.
  if (!page || page->isDestroyed()) return false;
  page->receiveEvent(ref, type, params);
  return true;
}

std::vector<std::string> ScriptRuntime::operationsOf(const std::string& name) const {
  std::vector<std::string> out;
  auto it = modules_.find(name);
  if (it == modules_.end()) return out;
  // Asks a temporary module object for its list. It belongs to no page and is not stored in
  // objects_.
  auto module = it->second();
  if (!module) return out;
  for (const auto& op : module->exportedOperations())
    out.push_back(scriptOperationName(op.selector));
  std::sort(out.begin(), out.end());
  return out;
}

std::shared_ptr<ScriptModule> ScriptRuntime::objectFor(const std::string& instanceId,
                                                       const std::string& module) {
  auto factory = modules_.find(module);
  if (factory == modules_.end()) return nullptr;
  // Indexing inserts an empty slot on first use. References into a std::map survive other
  // insertions, so `object` stays valid while the factory runs. An unknown instance id also gets
  // an object, whose weexInstance() is nullptr.
  auto& object = objects_[{instanceId, module}];
  if (!object) {
    object = factory->second();
    if (object) object->setWeexInstance(instance(instanceId));
  }
  if (!object) {
    // The empty slot is removed when the factory gave nothing; otherwise moduleObjectsOf() would
    // list a null pointer.
    objects_.erase({instanceId, module});
    return nullptr;
  }
  return object;
}

bool ScriptRuntime::callModule(const std::string& instanceId, const std::string& module,
                               const std::string& operation,
                               std::vector<ScriptArgument> arguments) {
  OS_ASSERT_MAIN_THREAD();
  // This shared pointer keeps the module alive if the operation destroys its own page, which drops
  // the runtime's reference.
  auto keep = objectFor(instanceId, module);
  if (!keep) return false;
  // The first operation with a matching name wins: with "open:" listed before "open:callback:", a
  // call to "open" runs the former. A synchronous operation called this way runs too, but its
  // answer is discarded.
  for (const auto& op : keep->exportedOperations()) {
    if (scriptOperationName(op.selector) != operation) continue;
    if (op.run)
      op.run(*keep, arguments);
    else if (op.sync)
      op.sync(*keep, arguments);
    return true;
  }
  return false;
}

std::optional<Value> ScriptRuntime::callModuleSync(const std::string& instanceId,
                                                   const std::string& module,
                                                   const std::string& operation,
                                                   std::vector<ScriptArgument> arguments) {
  auto keep = objectFor(instanceId, module);
  if (!keep) return std::nullopt;
  for (const auto& op : keep->exportedOperations()) {
    // An asynchronous operation of the same name is passed over and the search goes on. An
    // operation that answers null yields a Value holding null, which differs from nullopt.
    if (scriptOperationName(op.selector) != operation || !op.sync) continue;
    return op.sync(*keep, arguments);
  }
  return std::nullopt;
}

std::vector<std::shared_ptr<ScriptModule>> ScriptRuntime::moduleObjectsOf(
    const std::string& instanceId) const {
  std::vector<std::shared_ptr<ScriptModule>> out;
  for (const auto& [key, object] : objects_)
    if (key.first == instanceId) out.push_back(object);
  return out;
}

std::shared_ptr<ScriptModule> ScriptRuntime::moduleObject(const std::string& instanceId,
                                                          const std::string& module) const {
  auto it = objects_.find({instanceId, module});
  return it == objects_.end() ? nullptr : it->second;
}

void ScriptRuntime::destroyInstance(const std::string& instanceId) {
  OS_ASSERT_MAIN_THREAD();
  // Compares the whole id part of the key, so ending page "1" leaves the modules of page "12" in
  // place.
  std::erase_if(objects_, [&](const auto& item) { return item.first.first == instanceId; });
}

}  // namespace os
