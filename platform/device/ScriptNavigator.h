#pragma once
// Navigation in the script-page runtime: its result codes, the navigation handler role (the
// object that really moves screens and sets the bar for a page's screen), the runtime's own
// navigator module "navigator", whose operations reach that handler, and the runtime's root
// navigation stack. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/ScriptRuntime.h"
#include "platform/os/Value.h"
#include "platform/ui/Color.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"

namespace os {

// The runtime's result codes of navigation operations.
namespace ScriptNavigationResult {
inline constexpr const char* Success = "success";
inline constexpr const char* ParamError = "param_error";
inline constexpr const char* Failure = "failure";
}  // namespace ScriptNavigationResult

// A result code and its data (null when there is none).
using ScriptNavigationCompletion = std::function<void(const std::string& code, const Value& data)>;

// Bar item positions of the navigator's item operations.
namespace ScriptNavigationItemPosition {
inline constexpr int Center = 0;
inline constexpr int Right = 1;
inline constexpr int Left = 2;
inline constexpr int More = 3;
}  // namespace ScriptNavigationItemPosition

using ContainerPtr = std::shared_ptr<ui::ViewController>;

class ScriptNavigationHandler {
 public:
  virtual ~ScriptNavigationHandler() = default;
  virtual ui::NavigationController* navigationControllerOfContainer(
      const ContainerPtr& container) = 0;
  virtual void pushViewControllerWithParam(const Value& param,
                                           ScriptNavigationCompletion completion,
                                           const ContainerPtr& container) = 0;
  virtual void popViewControllerWithParam(const Value& param, ScriptNavigationCompletion completion,
                                          const ContainerPtr& container) = 0;
  virtual void popToRootViewControllerWithParam(const Value& param,
                                                ScriptNavigationCompletion completion,
                                                const ContainerPtr& container) = 0;
  virtual void setNavigationBarHidden(bool hidden, bool animated,
                                      const ContainerPtr& container) = 0;
  virtual void setNavigationBackgroundColor(const std::optional<ui::Color>& color,
                                            const ContainerPtr& container) = 0;
  virtual void setNavigationItemWithParam(const Value& param, int position,
                                          ScriptNavigationCompletion completion,
                                          const ContainerPtr& container) = 0;
  virtual void clearNavigationItemWithParam(const Value& param, int position,
                                            ScriptNavigationCompletion completion,
                                            const ContainerPtr& container) = 0;
};

// "navigator": push and pop go to the handler's push and pop; the bar operations hand the
// handler the options with the page's "instanceId" added. Each callback receives the result code
// as text. Without a handler or a page screen nothing happens and the callback is not called.
class ScriptNavigatorModule : public ScriptModule {
 public:
  std::vector<ExportedOperation> exportedOperations() const override;

  virtual void push(const Value& options, const ScriptCallbackPtr& callback);
  virtual void pop(const Value& options, const ScriptCallbackPtr& callback);
  void setNavBarTitle(const Value& options, const ScriptCallbackPtr& callback);
  void clearNavBarTitle(const Value& options, const ScriptCallbackPtr& callback);
  void setNavBarRightItem(const Value& options, const ScriptCallbackPtr& callback);
  void clearNavBarRightItem(const Value& options, const ScriptCallbackPtr& callback);
  void setNavBarLeftItem(const Value& options, const ScriptCallbackPtr& callback);
  void clearNavBarLeftItem(const Value& options, const ScriptCallbackPtr& callback);
  void setNavBarMoreItem(const Value& options, const ScriptCallbackPtr& callback);
  void clearNavBarMoreItem(const Value& options, const ScriptCallbackPtr& callback);
  void setNavBarBackgroundColor(const Value& options, const ScriptCallbackPtr& callback);
  void setNavBarHidden(const Value& options, const ScriptCallbackPtr& callback);

 protected:
  // The page's screen; nullptr when the page is gone.
  ContainerPtr container() const;
  static ScriptNavigationCompletion answer(const ScriptCallbackPtr& callback);

 private:
  void item(bool set, const Value& options, int position, const ScriptCallbackPtr& callback);
};

// The runtime's root navigation stack: the stack a page-script window starts with.
class ScriptRootNavigationController : public ui::NavigationController {
 public:
  using ui::NavigationController::NavigationController;
};

}  // namespace os
