/*
 * Carries one page from creation to destruction. make() gives it an id and registers it,
 * renderWithURL() runs the bound program against it, and the program then creates components and
 * calls modules, which the runtime files under that id. Events come back through receiveEvent().
 * The destroyed_ flag guards rendering, module calls and component creation once the page has
 * ended.
 */
#include "platform/device/ScriptPageInstance.h"

#include "platform/device/ScriptComponent.h"
#include "platform/os/MainQueue.h"

namespace os {

std::shared_ptr<ScriptPageInstance> ScriptPageInstance::make() {
  OS_ASSERT_MAIN_THREAD();
  // The constructor is private, so std::make_shared cannot be used here. The id has to be set
  // before addInstance(), which uses it as the map key.
  std::shared_ptr<ScriptPageInstance> instance(new ScriptPageInstance());
  instance->instanceId_ = ScriptRuntime::shared().makeInstanceId();
  ScriptRuntime::shared().addInstance(instance);
  return instance;
}

ScriptPageInstance::~ScriptPageInstance() {
  // Covers a page released without destroy(): its module objects are held by the runtime and would
  // otherwise stay there.
  if (!destroyed_) ScriptRuntime::shared().destroyInstance(instanceId_);
}

void ScriptPageInstance::renderWithURL(const std::string& url, const Value& options,
                                       const Value& data) {
  OS_ASSERT_MAIN_THREAD();
  (void)data;
  if (destroyed_) return;
  // "bundleUrl" changes only the address the page reports; the program is still looked up by
  // `url`.
  bundleUrl_ =
      options.is_object() && options.contains("bundleUrl") && options["bundleUrl"].is_string()
          ? options["bundleUrl"].get<std::string>()
          : url;
  const auto* program = ScriptRuntime::shared().pageProgram(url);
  if (!program) {
    if (onFailed) onFailed("no page script at " + url);
    return;
  }
  // Holds the page until the end of this function, since a callback or the program may let go of
  // the last outside owner.
  auto keep = shared_from_this();
  auto run = *program;  // the program may bind other pages while it runs
  // The root view starts at the origin whatever the frame's position: a 300x400 frame at (10, 20)
  // gives a view at (0, 0) of 300x400.
  rootView_ = std::make_shared<ui::View>(ui::Rect{{0, 0}, frame_.size});
  if (onCreate) onCreate(rootView_);
  run(*this);
  // The program may destroy its own page, in which case no finish is reported.
  if (!destroyed_ && renderFinish) renderFinish(rootView_);
}

void ScriptPageInstance::destroy() {
  OS_ASSERT_MAIN_THREAD();
  if (destroyed_) return;
  // Set before anything is released, so that code run by the teardown finds the page destroyed and
  // a nested destroy() returns at once.
  destroyed_ = true;
  components_.clear();
  ScriptRuntime::shared().destroyInstance(instanceId_);
}

bool ScriptPageInstance::callModule(const std::string& module, const std::string& operation,
                                    std::vector<ScriptArgument> arguments) {
  // Stops here because the runtime would create a fresh module object for the id of a destroyed
  // page.
  if (destroyed_) return false;
  return ScriptRuntime::shared().callModule(instanceId_, module, operation, std::move(arguments));
}

std::optional<Value> ScriptPageInstance::callModuleSync(const std::string& module,
                                                        const std::string& operation,
                                                        std::vector<ScriptArgument> arguments) {
  if (destroyed_) return std::nullopt;
  return ScriptRuntime::shared().callModuleSync(instanceId_, module, operation,
                                                std::move(arguments));
}

std::shared_ptr<ScriptComponent> ScriptPageInstance::createComponent(
    const std::string& type, const Value& attributes, const std::vector<std::string>& events) {
  OS_ASSERT_MAIN_THREAD();
  if (destroyed_) return nullptr;
  auto component = ScriptRuntime::shared().makeComponent(type);
  if (!component) return nullptr;
  // References count up from "1". An unknown type has already returned, so it uses up no number.
  const std::string ref = std::to_string(++nextRef_);
  // Attached first, so the component has its reference and page before it handles attributes and
  // events.
  component->attach(ref, type, weak_from_this());
  component->initWithAttributes(attributes.is_object() ? attributes : Value::object());
  for (const auto& event : events) component->addEvent(event);
  components_[ref] = component;
  if (rootView_) rootView_->addSubview(component->view());
  return component;
}

std::shared_ptr<ScriptComponent> ScriptPageInstance::component(const std::string& ref) const {
  auto it = components_.find(ref);
  return it == components_.end() ? nullptr : it->second;
}

void ScriptPageInstance::updateAttributes(const std::string& ref, const Value& attributes) {
  if (auto c = component(ref)) c->updateAttributes(attributes);
}

void ScriptPageInstance::receiveEvent(const std::string& ref, const std::string& type,
                                      const Value& params) {
  events_.push_back({ref, type, params});
  if (onEvent) {
    // The listener is copied because it may assign a new onEvent while it runs, which would
    // destroy the function being executed.
    auto listener = onEvent;
    listener(events_.back());
  }
}

}  // namespace os
