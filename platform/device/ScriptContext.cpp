/*
 * Keeps native functions by name and a log of script texts. Evaluating a script never reaches the
 * bound functions; only callFunction() runs them.
 */
#include "platform/device/ScriptContext.h"

#include "platform/os/MainQueue.h"

namespace os {

ScriptContext::ScriptContext(std::string documentURL) : documentURL_(std::move(documentURL)) {}

void ScriptContext::setFunction(const std::string& name, Function function) {
  OS_ASSERT_MAIN_THREAD();
  // An empty function unbinds the name. The map thus holds only callable entries, and
  // callFunction() need not test for one that would throw.
  if (function)
    functions_[name] = std::move(function);
  else
    functions_.erase(name);
}

bool ScriptContext::hasFunction(const std::string& name) const {
  return functions_.count(name) != 0;
}

Value ScriptContext::evaluateScript(const std::string& script) {
  OS_ASSERT_MAIN_THREAD();
  evaluated_.push_back(script);
  return Value();
}

std::optional<Value> ScriptContext::callFunction(const std::string& name,
                                                 const std::vector<Value>& arguments) {
  OS_ASSERT_MAIN_THREAD();
  auto it = functions_.find(name);
  if (it == functions_.end()) return std::nullopt;
  // A copy: the function may rebind its own name.
  Function function = it->second;
  return function(arguments);
}

}  // namespace os
