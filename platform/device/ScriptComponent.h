#pragma once
// The base of native components: a page element backed by a native view. The runtime makes the
// object with its plain initialiser, attaches it to its page and element reference, then hands it
// the element's attributes and the events the page listens to. Main thread only.
#include <memory>
#include <string>

#include "platform/os/Object.h"
#include "platform/os/Value.h"
#include "platform/ui/View.h"

namespace os {

class ScriptPageInstance;

class ScriptComponent : public Object {
 public:
  const std::string& ref() const { return ref_; }
  const std::string& type() const { return type_; }
  std::shared_ptr<ScriptPageInstance> weexInstance() const { return instance_.lock(); }

  // The element's view, loaded on first use (loadView, then viewDidLoad).
  std::shared_ptr<ui::View> view();
  bool isViewLoaded() const { return view_ != nullptr; }

  virtual void initWithAttributes(const Value& attributes) { (void)attributes; }
  virtual std::shared_ptr<ui::View> loadView();
  virtual void viewDidLoad() {}
  virtual void updateAttributes(const Value& attributes) { (void)attributes; }
  virtual void addEvent(const std::string& type) { (void)type; }
  virtual void removeEvent(const std::string& type) { (void)type; }

  // Fires an event on this element through the runtime's bridge (dropped when the page is gone).
  void fireEvent(const std::string& type, const Value& params = Value::object());

  // Used by the runtime.
  void attach(std::string ref, std::string type, std::weak_ptr<ScriptPageInstance> instance);

 private:
  std::string ref_;
  std::string type_;
  std::weak_ptr<ScriptPageInstance> instance_;
  std::shared_ptr<ui::View> view_;
};

}  // namespace os
