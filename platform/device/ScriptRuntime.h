#pragma once
// The script-page runtime, as far as native code meets it: the application configuration,
// module and component classes registered by name, operations that scripts call by the text
// before the first ":" of the native operation's name (synchronous ones answer a value), script
// callbacks that may be kept alive for later calls, the build-time plug-in list that the
// environment's initialisation registers (with the runtime's own navigator module), the
// navigation and image-loading handlers, page instances and the bridge that fires events on their
// elements.
//
// Pages: a test (or the host) binds an address to a page program, a C++ callable that builds the
// page's root view, creates components, calls modules with JSON arguments and reads the events the
// page gets (ScriptPageInstance). Rendering an address without a program fails.
//
// A page calls a module on the main thread; each page instance gets its own module object. Main
// thread only, except the plug-in list, which static initialisers fill. Reset with the process
// (the plug-in list stays: it is part of the program).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/os/Object.h"
#include "platform/os/Value.h"

namespace os {

// A function a script handed to a native operation. Calling it with keepAlive false ends it:
// later calls do nothing.
class ScriptCallback final {
 public:
  using Block = std::function<void(const Value& result, bool keepAlive)>;
  explicit ScriptCallback(Block block) : block_(std::move(block)) {}
  void operator()(const Value& result, bool keepAlive);
  bool isAlive() const { return alive_; }

 private:
  Block block_;
  bool alive_ = true;
};

using ScriptCallbackPtr = std::shared_ptr<ScriptCallback>;
// One argument of a script call: a plain value or a function.
using ScriptArgument = std::variant<Value, ScriptCallbackPtr>;

// The base of native modules. A module lists the operations it exports under their native
// names ("checkVersion:", "reportAppInfo:callback:"); scripts call them by the part before the
// first ":".
class ScriptPageInstance;
class ScriptComponent;
class ScriptNavigationHandler;
class ScriptImageLoader;

class ScriptModule : public Object {
 public:
  using Operation = std::function<void(ScriptModule& self, const std::vector<ScriptArgument>&)>;
  // A synchronous operation: the script receives its answer at once.
  using SyncOperation =
      std::function<Value(ScriptModule& self, const std::vector<ScriptArgument>&)>;
  struct ExportedOperation {
    std::string selector;
    Operation run;
    SyncOperation sync = nullptr;  // set instead of run for a synchronous operation
  };
  virtual std::vector<ExportedOperation> exportedOperations() const = 0;

  // The page instance this module object serves; nullptr when it is gone or the call came from
  // no page.
  std::shared_ptr<ScriptPageInstance> weexInstance() const { return instance_.lock(); }
  void setWeexInstance(std::weak_ptr<ScriptPageInstance> instance) {
    instance_ = std::move(instance);
  }

  // The value of an argument, null when it is missing or a function.
  static Value valueArgument(const std::vector<ScriptArgument>& args, std::size_t index);
  // The callback of an argument, nullptr when it is missing or a value.
  static ScriptCallbackPtr callbackArgument(const std::vector<ScriptArgument>& args,
                                            std::size_t index);

 private:
  std::weak_ptr<ScriptPageInstance> instance_;
};

// Whether an object plays the runtime's module role or its component role.
bool isScriptModule(const Object& object);
bool isScriptComponent(const Object& object);

// The script name of a native operation name: the text before the first ":".
std::string scriptOperationName(const std::string& selector);

class ScriptRuntime final {
 public:
  static ScriptRuntime& shared();

  using ModuleFactory = std::function<std::shared_ptr<ScriptModule>()>;
  using ComponentFactory = std::function<std::shared_ptr<ScriptComponent>()>;
  using PageProgram = std::function<void(ScriptPageInstance& page)>;

  // Application configuration, given before the environment is set up.
  void setAppGroup(const std::string& group) { appGroup_ = group; }
  void setAppName(const std::string& name) { appName_ = name; }
  void setAppVersion(const std::string& version) { appVersion_ = version; }
  const std::string& appGroup() const { return appGroup_; }
  const std::string& appName() const { return appName_; }
  const std::string& appVersion() const { return appVersion_; }

  struct PluginEntry {
    std::string kind;  // "module"; other kinds are the runtime's own and ignored here
    std::string name;  // the name scripts use
    std::string className;
  };
  // The build-time plug-in list. Each entry is added by a static PluginRegistration.
  static const std::vector<PluginEntry>& pluginList();
  struct PluginRegistration {
    PluginRegistration(std::string kind, std::string name, std::string className);
  };

  // Environment set-up: registers the runtime's own navigator module ("navigator"), then every
  // module entry of the plug-in list whose class exists in the class registry and is a
  // ScriptModule. Later calls do nothing.
  void initEnvironment();
  bool isEnvironmentReady() const { return ready_; }

  // Registers a module under a name; a later registration of the name replaces the earlier one.
  void registerModule(const std::string& name, ModuleFactory factory);
  // Registers a class of the class registry as a module; false when it is not a ScriptModule.
  bool registerModuleClass(const std::string& name, const std::string& className);
  bool hasModule(const std::string& name) const { return modules_.count(name) != 0; }
  // Which class a name is registered for, nullopt when none (or registered by factory alone).
  std::optional<std::string> moduleClassName(const std::string& name) const;
  // Components, the same way; false when the class is not a ScriptComponent.
  void registerComponent(const std::string& name, ComponentFactory factory);
  bool registerComponentClass(const std::string& name, const std::string& className);
  bool hasComponent(const std::string& name) const { return components_.count(name) != 0; }
  std::optional<std::string> componentClassName(const std::string& name) const;
  // A new component object of a registered name, nullptr when there is none.
  std::shared_ptr<ScriptComponent> makeComponent(const std::string& name) const;

  // The handler roles; one object each for the process.
  void setNavigationHandler(std::shared_ptr<ScriptNavigationHandler> handler) {
    navigationHandler_ = std::move(handler);
  }
  std::shared_ptr<ScriptNavigationHandler> navigationHandler() const { return navigationHandler_; }
  void setImageLoader(std::shared_ptr<ScriptImageLoader> loader) {
    imageLoader_ = std::move(loader);
  }
  std::shared_ptr<ScriptImageLoader> imageLoader() const { return imageLoader_; }

  // Pages: the program rendered for an address (replacing an earlier one).
  void bindPage(const std::string& url, PageProgram program);
  const PageProgram* pageProgram(const std::string& url) const;
  // Live page instances by id (the instance registers itself when made).
  std::string makeInstanceId();
  void addInstance(const std::shared_ptr<ScriptPageInstance>& instance);
  std::shared_ptr<ScriptPageInstance> instance(const std::string& instanceId) const;
  // The bridge: fires an event on an element of a page; false (dropped) when the page is gone.
  bool fireEvent(const std::string& instanceId, const std::string& ref, const std::string& type,
                 const Value& params = Value::object());

  // The module's operations as scripts see them (sorted).
  std::vector<std::string> operationsOf(const std::string& name) const;

  // The driver: calls `operation` of the module as a script on page instance `instanceId` does.
  // False when there is no such module or operation (nothing runs).
  bool callModule(const std::string& instanceId, const std::string& module,
                  const std::string& operation, std::vector<ScriptArgument> arguments);
  // Calls a synchronous operation; nullopt when there is no such module or synchronous operation.
  std::optional<Value> callModuleSync(const std::string& instanceId, const std::string& module,
                                      const std::string& operation,
                                      std::vector<ScriptArgument> arguments = {});
  // The module objects a page instance has, in name order.
  std::vector<std::shared_ptr<ScriptModule>> moduleObjectsOf(const std::string& instanceId) const;
  // The module object of a page instance, nullptr before the page used the module.
  std::shared_ptr<ScriptModule> moduleObject(const std::string& instanceId,
                                             const std::string& module) const;
  // A page instance went away: its module objects are dropped.
  void destroyInstance(const std::string& instanceId);

 private:
  std::shared_ptr<ScriptModule> objectFor(const std::string& instanceId, const std::string& module);

  bool ready_ = false;
  std::string appGroup_, appName_, appVersion_;
  std::map<std::string, ModuleFactory> modules_;
  std::map<std::string, std::string> moduleClasses_;
  std::map<std::string, ComponentFactory> components_;
  std::map<std::string, std::string> componentClasses_;
  std::shared_ptr<ScriptNavigationHandler> navigationHandler_;
  std::shared_ptr<ScriptImageLoader> imageLoader_;
  std::map<std::string, PageProgram> pages_;
  std::map<std::string, std::weak_ptr<ScriptPageInstance>> instances_;
  std::uint64_t nextInstance_ = 0;
  std::map<std::pair<std::string, std::string>, std::shared_ptr<ScriptModule>> objects_;
};

}  // namespace os
