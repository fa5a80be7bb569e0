/*
 * Turns the navigation calls of a page script into calls on the process-wide navigation handler.
 * exportedOperations() pairs native selectors with member functions, and the runtime picks one by
 * its script name. That member looks up the handler and the page's screen at the moment of the
 * call, then passes on the options, the screen and, where the handler reports a result itself, a
 * completion made by answer(). The module keeps no state of its own, so replacing the handler
 * takes effect at the next call.
 */
#include "platform/device/ScriptNavigator.h"

#include "platform/device/ScriptConvert.h"
#include "platform/device/ScriptPageInstance.h"
#include "platform/os/MainQueue.h"

namespace os {

namespace {

using Self = ScriptNavigatorModule;

// Wraps a member function as an asynchronous operation: script argument 0 becomes the options and
// argument 1 the callback. A missing argument, or one of the wrong kind, arrives as a null value
// or a null callback, so the members must accept both.
ScriptModule::ExportedOperation op(const char* selector,
                                   void (Self::*member)(const Value&, const ScriptCallbackPtr&)) {
  // The cast relies on the runtime running an operation on the same module object that listed it.
  // Calls through the member pointer still dispatch virtually, so an override of push or pop is
  // reached.
  return {selector, [member](ScriptModule& self, const std::vector<ScriptArgument>& args) {
            (static_cast<Self&>(self).*member)(ScriptModule::valueArgument(args, 0),
                                               ScriptModule::callbackArgument(args, 1));
          }};
}

}  // namespace

std::vector<ScriptModule::ExportedOperation> ScriptNavigatorModule::exportedOperations() const {
  return {
      op("push:callback:", &Self::push),
      op("pop:callback:", &Self::pop),
      op("setNavBarTitle:callback:", &Self::setNavBarTitle),
      op("clearNavBarTitle:callback:", &Self::clearNavBarTitle),
      op("setNavBarRightItem:callback:", &Self::setNavBarRightItem),
      op("clearNavBarRightItem:callback:", &Self::clearNavBarRightItem),
      op("setNavBarLeftItem:callback:", &Self::setNavBarLeftItem),
      op("clearNavBarLeftItem:callback:", &Self::clearNavBarLeftItem),
      op("setNavBarMoreItem:callback:", &Self::setNavBarMoreItem),
      op("clearNavBarMoreItem:callback:", &Self::clearNavBarMoreItem),
      op("setNavBarBackgroundColor:callback:", &Self::setNavBarBackgroundColor),
      op("setNavBarHidden:callback:", &Self::setNavBarHidden),
  };
}

// Both links are weak: the module does not own its page and the page does not own its screen. The
// result is therefore also nullptr when the page has no screen set or the screen has been
// released.
ContainerPtr ScriptNavigatorModule::container() const {
  auto page = weexInstance();
  return page ? page->viewController() : nullptr;
}

// The callback is captured by value, so the handler may complete after the operation has returned.
// Only the code reaches the script; the data is dropped. Passing keepAlive false ends the
// callback, so a second completion has no effect.
ScriptNavigationCompletion ScriptNavigatorModule::answer(const ScriptCallbackPtr& callback) {
  return [callback](const std::string& code, const Value&) {
    if (callback) (*callback)(Value(code), false);
  };
}

void ScriptNavigatorModule::push(const Value& options, const ScriptCallbackPtr& callback) {
  OS_ASSERT_MAIN_THREAD();
  auto handler = ScriptRuntime::shared().navigationHandler();
  auto screen = container();
  if (handler && screen) handler->pushViewControllerWithParam(options, answer(callback), screen);
}

void ScriptNavigatorModule::pop(const Value& options, const ScriptCallbackPtr& callback) {
  OS_ASSERT_MAIN_THREAD();
  auto handler = ScriptRuntime::shared().navigationHandler();
  auto screen = container();
  if (handler && screen) handler->popViewControllerWithParam(options, answer(callback), screen);
}

// Common path of the eight item operations; `set` chooses between the handler's set and clear
// calls.
void ScriptNavigatorModule::item(bool set, const Value& options, int position,
                                 const ScriptCallbackPtr& callback) {
  OS_ASSERT_MAIN_THREAD();
  auto handler = ScriptRuntime::shared().navigationHandler();
  auto screen = container();
  if (!handler || !screen) return;
  // A copy is taken so that adding the id does not touch the caller's options. Options that are
  // not an object become an empty one.
  Value param = options.is_object() ? options : Value::object();
  // {"title": "A"} on page "3" becomes {"title": "A", "instanceId": "3"}, while empty options stay
  // empty and get no id. Using weexInstance() without a check depends on the test above: a
  // non-null screen was reached through that page.
  if (!param.empty()) param["instanceId"] = weexInstance()->instanceId();
  if (set)
    handler->setNavigationItemWithParam(param, position, answer(callback), screen);
  else
    handler->clearNavigationItemWithParam(param, position, answer(callback), screen);
}

void Self::setNavBarTitle(const Value& o, const ScriptCallbackPtr& c) {
  item(true, o, ScriptNavigationItemPosition::Center, c);
}
void Self::clearNavBarTitle(const Value& o, const ScriptCallbackPtr& c) {
  item(false, o, ScriptNavigationItemPosition::Center, c);
}
void Self::setNavBarRightItem(const Value& o, const ScriptCallbackPtr& c) {
  item(true, o, ScriptNavigationItemPosition::Right, c);
}
void Self::clearNavBarRightItem(const Value& o, const ScriptCallbackPtr& c) {
  item(false, o, ScriptNavigationItemPosition::Right, c);
}
void Self::setNavBarLeftItem(const Value& o, const ScriptCallbackPtr& c) {
  item(true, o, ScriptNavigationItemPosition::Left, c);
}
void Self::clearNavBarLeftItem(const Value& o, const ScriptCallbackPtr& c) {
  item(false, o, ScriptNavigationItemPosition::Left, c);
}
void Self::setNavBarMoreItem(const Value& o, const ScriptCallbackPtr& c) {
  item(true, o, ScriptNavigationItemPosition::More, c);
}
void Self::clearNavBarMoreItem(const Value& o, const ScriptCallbackPtr& c) {
  item(false, o, ScriptNavigationItemPosition::More, c);
}

void Self::setNavBarBackgroundColor(const Value& options, const ScriptCallbackPtr& callback) {
  OS_ASSERT_MAIN_THREAD();
  auto handler = ScriptRuntime::shared().navigationHandler();
  auto screen = container();
  if (!handler || !screen) return;
  auto color = options.is_object() && options.contains("backgroundColor")
                   ? scriptColor(options["backgroundColor"])
                   : std::nullopt;
  // A missing colour, or one that scriptColor cannot convert, is answered with "param_error" and
  // leaves the bar untouched.
  if (!color) {
    answer(callback)(ScriptNavigationResult::ParamError, Value());
    return;
  }
  handler->setNavigationBackgroundColor(color, screen);
  // The handler's colour call takes no completion, so the module answers by itself. "success"
  // means the request was passed on.
  answer(callback)(ScriptNavigationResult::Success, Value());
}

void Self::setNavBarHidden(const Value& options, const ScriptCallbackPtr& callback) {
  OS_ASSERT_MAIN_THREAD();
  auto handler = ScriptRuntime::shared().navigationHandler();
  auto screen = container();
  if (!handler || !screen) return;
  if (!options.is_object() || !options.contains("hidden")) {
    answer(callback)(ScriptNavigationResult::ParamError, Value());
    return;
  }
  // Animation is on unless the script says otherwise: {"hidden": true} animates, and an "animated"
  // entry is read with scriptBool. The object check above must come first, because this line looks
  // up keys.
  const bool animated = !options.contains("animated") || scriptBool(options["animated"]);
  handler->setNavigationBarHidden(scriptBool(options["hidden"]), animated, screen);
  answer(callback)(ScriptNavigationResult::Success, Value());
}

}  // namespace os
