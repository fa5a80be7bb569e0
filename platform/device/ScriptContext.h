#pragma once
// A page's script context: the named native functions bound into it and the script texts it was
// asked to run. A headless host runs no script: evaluating records the text and gives undefined
// (a null value); a test plays the page's script by calling a bound function. Main thread.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Object.h"
#include "platform/os/Value.h"

namespace os {

class ScriptContext final : public Object {
 public:
  using Function = std::function<Value(const std::vector<Value>& arguments)>;

  // The address of the document whose frame made the context.
  explicit ScriptContext(std::string documentURL);

  const std::string& documentURL() const { return documentURL_; }

  // Binds `name` to a native function, replacing what was bound there.
  void setFunction(const std::string& name, Function function);
  bool hasFunction(const std::string& name) const;

  Value evaluateScript(const std::string& script);
  const std::vector<std::string>& evaluatedScripts() const { return evaluated_; }

  // What the page's script gets when it calls `name(arguments...)`; nullopt when nothing of that
  // name is bound (the page would see a reference error).
  std::optional<Value> callFunction(const std::string& name,
                                    const std::vector<Value>& arguments = {});

 private:
  std::string documentURL_;
  std::map<std::string, Function> functions_;
  std::vector<std::string> evaluated_;
};

}  // namespace os
