#pragma once
// One rendering of a page script: its frame, page object and name, owning screen, the created /
// failed / render-finished callbacks, rendering from an address, the appeared / disappeared state,
// its id, the module objects it uses and its components. Destroying it (or its last owner letting
// go) drops its module objects and components; events fired at it afterwards are dropped.
//
// The page side (what a page program does): build elements, call modules, read the events it got.
// Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/ScriptRuntime.h"
#include "platform/os/Object.h"
#include "platform/os/Value.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"

namespace os {

enum class ScriptInstanceState { Unknown, Appeared, Disappeared };

// An event as the page received it.
struct ScriptEvent {
  std::string ref;
  std::string type;
  Value params;
};

class ScriptPageInstance final : public std::enable_shared_from_this<ScriptPageInstance> {
 public:
  // The reference of a page's root element.
  static constexpr const char* kRootRef = "_root";

  // A new instance, known to the runtime by its id.
  static std::shared_ptr<ScriptPageInstance> make();
  ~ScriptPageInstance();
  ScriptPageInstance(const ScriptPageInstance&) = delete;
  ScriptPageInstance& operator=(const ScriptPageInstance&) = delete;

  const std::string& instanceId() const { return instanceId_; }
  ui::Rect frame() const { return frame_; }
  void setFrame(const ui::Rect& frame) { frame_ = frame; }
  std::shared_ptr<Object> pageObject() const { return pageObject_.lock(); }
  void setPageObject(std::weak_ptr<Object> object) { pageObject_ = std::move(object); }
  const std::string& pageName() const { return pageName_; }
  void setPageName(const std::string& name) { pageName_ = name; }
  std::shared_ptr<ui::ViewController> viewController() const { return viewController_.lock(); }
  void setViewController(std::weak_ptr<ui::ViewController> controller) {
    viewController_ = std::move(controller);
  }

  std::function<void(const std::shared_ptr<ui::View>& rootView)> onCreate;
  std::function<void(const std::string& error)> onFailed;
  std::function<void(const std::shared_ptr<ui::View>& rootView)> renderFinish;

  // Renders the program bound to the address: a root view of the instance's size is made and
  // handed to onCreate, the program runs, then renderFinish. Without a program, onFailed.
  // `options` may give "bundleUrl".
  void renderWithURL(const std::string& url, const Value& options = Value::object(),
                     const Value& data = Value());
  const std::string& bundleUrl() const { return bundleUrl_; }
  std::shared_ptr<ui::View> rootView() const { return rootView_; }

  ScriptInstanceState state() const { return state_; }
  void setState(ScriptInstanceState state) { state_ = state; }

  // The module object of this instance of class T, nullptr when the page has none yet.
  template <typename T>
  std::shared_ptr<T> moduleForClass() const {
    for (const auto& object : ScriptRuntime::shared().moduleObjectsOf(instanceId_))
      if (auto typed = std::dynamic_pointer_cast<T>(object)) return typed;
    return nullptr;
  }

  void destroy();
  bool isDestroyed() const { return destroyed_; }

  // ---- the page's side ----
  // Calls a module as this page.
  bool callModule(const std::string& module, const std::string& operation,
                  std::vector<ScriptArgument> arguments = {});
  std::optional<Value> callModuleSync(const std::string& module, const std::string& operation,
                                      std::vector<ScriptArgument> arguments = {});
  // Creates a component of a registered name with attributes and the events it listens to; its
  // view goes into the root view. nullptr when there is no such component.
  std::shared_ptr<ScriptComponent> createComponent(const std::string& type,
                                                   const Value& attributes = Value::object(),
                                                   const std::vector<std::string>& events = {});
  std::shared_ptr<ScriptComponent> component(const std::string& ref) const;
  // New attribute values for a component.
  void updateAttributes(const std::string& ref, const Value& attributes);
  // Events the page received, oldest first, and a listener for new ones.
  const std::vector<ScriptEvent>& receivedEvents() const { return events_; }
  std::function<void(const ScriptEvent&)> onEvent;
  // Used by the runtime's bridge.
  void receiveEvent(const std::string& ref, const std::string& type, const Value& params);

 private:
  ScriptPageInstance() = default;

  std::string instanceId_;
  ui::Rect frame_;
  std::weak_ptr<Object> pageObject_;
  std::string pageName_;
  std::weak_ptr<ui::ViewController> viewController_;
  std::string bundleUrl_;
  std::shared_ptr<ui::View> rootView_;
  ScriptInstanceState state_ = ScriptInstanceState::Unknown;
  bool destroyed_ = false;
  std::map<std::string, std::shared_ptr<ScriptComponent>> components_;
  std::uint64_t nextRef_ = 0;
  std::vector<ScriptEvent> events_;
};

}  // namespace os
