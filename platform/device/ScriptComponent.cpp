/*
 * Ties a native view to a page element: the view is built on demand, and events go out through the
 * runtime under the page's id and the element's ref.
 */
#include "platform/device/ScriptComponent.h"

#include "platform/device/ScriptPageInstance.h"
#include "platform/device/ScriptRuntime.h"
#include "platform/os/MainQueue.h"

namespace os {

std::shared_ptr<ui::View> ScriptComponent::view() {
  OS_ASSERT_MAIN_THREAD();
  if (!view_) {
    // Assigned before viewDidLoad(), which may therefore call view(); loadView() must not, as it
    // would recurse.
    view_ = loadView();
    viewDidLoad();
  }
  return view_;
}

std::shared_ptr<ui::View> ScriptComponent::loadView() {
  return std::make_shared<ui::View>();
}

void ScriptComponent::fireEvent(const std::string& type, const Value& params) {
  auto page = instance_.lock();
  if (!page) return;
  ScriptRuntime::shared().fireEvent(page->instanceId(), ref_, type, params);
}

void ScriptComponent::attach(std::string ref, std::string type,
                             std::weak_ptr<ScriptPageInstance> instance) {
  ref_ = std::move(ref);
  type_ = std::move(type);
  instance_ = std::move(instance);
}

}  // namespace os
