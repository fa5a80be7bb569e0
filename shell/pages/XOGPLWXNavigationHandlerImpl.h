#pragma once
// The runtime's navigation handler: pushes and pops page containers on a page screen's stack and
// sets that screen's navigation bar (title, left and right items as PLWeexBarButton, colour,
// visibility). Bar buttons fire their element's "click", or the page root's "clickrightitem" /
// "clickleftitem" / "clickmoreitem", when tapped. One object for the process; main thread.
#include <memory>

#include "platform/device/ScriptImageLoader.h"
#include "platform/device/ScriptNavigator.h"
#include "shell/pages/PLWeexBarButton.h"

class XOGPLWXNavigationHandlerImpl final : public os::ScriptNavigationHandler {
 public:
  using Completion = os::ScriptNavigationCompletion;
  using Container = os::ContainerPtr;

  ui::NavigationController* navigationControllerOfContainer(const Container& container) override;
  void pushViewControllerWithParam(const os::Value& param, Completion completion,
                                   const Container& container) override;
  void popViewControllerWithParam(const os::Value& param, Completion completion,
                                  const Container& container) override;
  void popToRootViewControllerWithParam(const os::Value& param, Completion completion,
                                        const Container& container) override;
  void setNavigationBarHidden(bool hidden, bool animated, const Container& container) override;
  void setNavigationBackgroundColor(const std::optional<ui::Color>& color,
                                    const Container& container) override;
  void setNavigationItemWithParam(const os::Value& param, int position, Completion completion,
                                  const Container& container) override;
  void clearNavigationItemWithParam(const os::Value& param, int position, Completion completion,
                                    const Container& container) override;

  void setNaviBarTitle(const os::Value& param, Completion completion, const Container& container);
  void setNaviBarRightItem(const os::Value& param, Completion completion,
                           const Container& container);
  void setNaviBarLeftItem(const os::Value& param, Completion completion,
                          const Container& container);
  void clearNaviBarTitle(const os::Value& param, Completion completion, const Container& container);
  void clearNaviBarRightItem(const os::Value& param, Completion completion,
                             const Container& container);
  void clearNaviBarLeftItem(const os::Value& param, Completion completion,
                            const Container& container);

  // A bar button for the dictionary at the position; nullptr when it has neither "title" nor
  // "icon".
  std::shared_ptr<PLWeexBarButton> barButton(const os::Value& param, int position,
                                             const Container& container);
  // Holds nothing of the handler, so a button may outlive it.
  static void onClickBarButton(const PLWeexBarButton& button);
  void callback(const Completion& completion, const std::string& code, const os::Value& data);

  // The image loader of bar icons, made once for the process.
  static std::shared_ptr<os::ScriptImageLoader> imageLoader();

 private:
  void setItem(const os::Value& param, int position, Completion completion,
               const Container& container);
};
