#pragma once
// The script-page runtime, as far as native modules meet it: module classes registered by name,
// operations that scripts call by the text before the first ":" of the native operation's name,
// script callbacks that may be kept alive for later calls, the build-time plug-in list that the
// environment's initialisation registers, and a driver that calls a module as a page does.
//
// A page calls a module on the main thread; each page instance gets its own module object. Main
// thread only, except the plug-in list, which static initialisers fill. Reset with the process
// (the plug-in list stays: it is part of the program).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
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
class ScriptModule : public Object {
 public:
  using Operation = std::function<void(ScriptModule& self, const std::vector<ScriptArgument>&)>;
  struct ExportedOperation {
    std::string selector;
    Operation run;
  };
  virtual std::vector<ExportedOperation> exportedOperations() const = 0;

  // The value of an argument, null when it is missing or a function.
  static Value valueArgument(const std::vector<ScriptArgument>& args, std::size_t index);
  // The callback of an argument, nullptr when it is missing or a value.
  static ScriptCallbackPtr callbackArgument(const std::vector<ScriptArgument>& args,
                                            std::size_t index);
};

// The script name of a native operation name: the text before the first ":".
std::string scriptOperationName(const std::string& selector);

class ScriptRuntime final {
 public:
  static ScriptRuntime& shared();

  using ModuleFactory = std::function<std::shared_ptr<ScriptModule>()>;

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

  // Environment set-up: registers every module entry of the plug-in list whose class exists in
  // the class registry and is a ScriptModule. Later calls do nothing.
  void initEnvironment();
  bool isEnvironmentReady() const { return ready_; }

  // Registers a module under a name; a later registration of the name replaces the earlier one.
  void registerModule(const std::string& name, ModuleFactory factory);
  // Registers a class of the class registry as a module; false when it is not a ScriptModule.
  bool registerModuleClass(const std::string& name, const std::string& className);
  bool hasModule(const std::string& name) const { return modules_.count(name) != 0; }
  // The module's operations as scripts see them (sorted).
  std::vector<std::string> operationsOf(const std::string& name) const;

  // The driver: calls `operation` of the module as a script on page instance `instanceId` does.
  // False when there is no such module or operation (nothing runs).
  bool callModule(const std::string& instanceId, const std::string& module,
                  const std::string& operation, std::vector<ScriptArgument> arguments);
  // The module object of a page instance, nullptr before the page used the module.
  std::shared_ptr<ScriptModule> moduleObject(const std::string& instanceId,
                                             const std::string& module) const;
  // A page instance went away: its module objects are dropped.
  void destroyInstance(const std::string& instanceId);

 private:
  bool ready_ = false;
  std::map<std::string, ModuleFactory> modules_;
  std::map<std::pair<std::string, std::string>, std::shared_ptr<ScriptModule>> objects_;
};

}  // namespace os
