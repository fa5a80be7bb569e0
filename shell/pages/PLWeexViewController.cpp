#include "shell/pages/PLWeexViewController.h"

#include "platform/device/ScriptNavigator.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"
#include "platform/ui/NavigationController.h"
#include "shell/pages/XOGPLWXStateModule.h"
#include "shell/upgrade/XOGPLWXVersionUpgradeManager.h"

PLWeexViewController::PLWeexViewController(std::optional<std::string> sourceURL)
    : sourceURL_(std::move(sourceURL)) {
  setHidesBottomBarWhenPushed(true);
}

PLWeexViewController::~PLWeexViewController() {
  if (instance_) instance_->destroy();
}

void PLWeexViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
  render();
  std::weak_ptr<os::Object> weak = weak_from_this();
  observers_.observe(XOGPLWXVersionUpgradeManager::patchPkgForceUpdateSuccessNoticName(),
                     [weak](const os::Notification&) {
                       if (auto self = std::static_pointer_cast<PLWeexViewController>(weak.lock()))
                         self->incrementalUpdating();
                     });
  if (auto* nav = navigationController()) {
    nav->interactivePopGestureRecognizer().setDelegate(
        std::static_pointer_cast<PLWeexViewController>(shared_from_this()));
    if (dynamic_cast<os::ScriptRootNavigationController*>(nav))
      nav->setNavigationBarHidden(true, true);
  }
}

// The back-swipe keeps the stack's own rule: only above the root, never while the stack changes.
bool PLWeexViewController::gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) {
  auto* nav = navigationController();
  (void)recognizer;
  return nav && nav->viewControllers().size() > 1 && !nav->isTransitioning();
}

void PLWeexViewController::viewWillAppear(bool animated) {
  ui::ViewController::viewWillAppear(animated);
  fireInstanceState("viewWillAppear");
}

void PLWeexViewController::viewDidAppear(bool animated) {
  ui::ViewController::viewDidAppear(animated);
  updateInstanceState(os::ScriptInstanceState::Appeared);
  fireInstanceState("viewDidAppear");
}

void PLWeexViewController::viewWillDisappear(bool animated) {
  ui::ViewController::viewWillDisappear(animated);
  fireInstanceState("viewWillDisappear");
}

void PLWeexViewController::viewDidDisappear(bool animated) {
  ui::ViewController::viewDidDisappear(animated);
  updateInstanceState(os::ScriptInstanceState::Disappeared);
  fireInstanceState("viewDidDisappear");
}

void PLWeexViewController::render() {
  OS_ASSERT_MAIN_THREAD();
  if (!sourceURL_) return;
  if (instance_) instance_->destroy();
  instance_ = os::ScriptPageInstance::make();
  instance_->setFrame(ui::Rect{{0, 0}, view()->bounds().size});
  instance_->setPageObject(weak_from_this());
  instance_->setViewController(std::static_pointer_cast<ui::ViewController>(shared_from_this()));
  instance_->setPageName(*sourceURL_);
  std::weak_ptr<os::Object> weak = weak_from_this();
  instance_->onCreate = [weak](const std::shared_ptr<ui::View>& rootView) {
    auto self = std::static_pointer_cast<PLWeexViewController>(weak.lock());
    if (!self) return;
    if (self->weexView_) self->weexView_->removeFromSuperview();
    self->weexView_ = rootView;
    self->view()->addSubview(rootView);
  };
  // Render failures are not shown to the user.
  instance_->onFailed = [](const std::string&) {};
  instance_->renderFinish = [](const std::shared_ptr<ui::View>&) {};
  os::Value options = os::Value::object();
  options["bundleUrl"] = *sourceURL_;
  instance_->renderWithURL(*sourceURL_, options, os::Value());
}

void PLWeexViewController::incrementalUpdating() {
  OS_ASSERT_MAIN_THREAD();
  if (isViewLoaded() && viewIfLoaded()->window()) render();
}

void PLWeexViewController::fireInstanceState(const std::string& state) {
  if (!instance_) return;
  auto module = instance_->moduleForClass<XOGPLWXStateModule>();
  if (!module) return;
  auto listener = module->stateBlock();
  if (!listener) return;
  os::Value result = os::Value::object();
  result["state"] = state;
  (*listener)(result, true);
}

void PLWeexViewController::updateInstanceState(os::ScriptInstanceState state) {
  if (!instance_ || instance_->state() == state) return;
  instance_->setState(state);
  const char* event = state == os::ScriptInstanceState::Appeared      ? "viewappear"
                      : state == os::ScriptInstanceState::Disappeared ? "viewdisappear"
                                                                      : nullptr;
  if (event)
    os::ScriptRuntime::shared().fireEvent(instance_->instanceId(), os::ScriptPageInstance::kRootRef,
                                          event);
}
