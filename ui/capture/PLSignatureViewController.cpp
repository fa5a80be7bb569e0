/*
 * Lets the user draw a signature, hands its image to the caller's block and then works out which
 * screens to leave. The view controller builds the pad, the clear button and the bar item in
 * viewDidLoad and places them at each layout pass. Finishing reads the image from the pad, runs
 * the block, and only then looks at the navigation stack and the count set by the caller to choose
 * between dismissing and popping. The navigation controller wraps one such screen and locks it to
 * landscape.
 */
#include "ui/capture/PLSignatureViewController.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/Process.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/Window.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

ui::RegisterScene<PLSignatureNavigationController> PLSignatureNavigationControllerScene(
    "Main", "PLSignatureNavigationController");

// The scene's layout: the pad over the content area, the clear button below it on the right.
constexpr double kCleanBarHeight = 50;
constexpr double kCleanButtonWidth = 80;
constexpr double kCleanButtonHeight = 40;

// The navigation stack a return to the shell pops: the root's own, or the selected tab's.
ui::NavigationController* rootStack(ui::ViewController* root) {
  // A tab whose selected screen is not a navigation controller gives null, and the caller then
  // pops nothing.
  if (auto* nav = dynamic_cast<ui::NavigationController*>(root)) return nav;
  if (auto* tabs = dynamic_cast<ui::TabBarController*>(root))
    return dynamic_cast<ui::NavigationController*>(tabs->selectedViewController());
  return nullptr;
}

}  // namespace

PLSignatureViewController::PLSignatureViewController() = default;

PLSignatureViewController::~PLSignatureViewController() = default;

void PLSignatureViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  auto pad = std::make_shared<SignatureViewQuartzQuadratic>();
  view()->addSubview(pad);
  // The view hierarchy owns the pad and this member only watches it, so each use has to lock it
  // and cope with null.
  signatureView_ = pad;
  cleanButton_ = ui::Button::make(ui::ButtonType::Custom);
  cleanButton_->setTitle("清除", ui::StateNormal);
  cleanButton_->setTitleColor(PLColorFromHex("#00BA91"), ui::StateNormal);
  cleanButton_->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 16));
  // The screen owns the button and the bar item, so a strong capture in their actions would form a
  // cycle and keep the screen alive.
  std::weak_ptr<PLSignatureViewController> weak = weakSelf<PLSignatureViewController>();
  cleanButton_->addAction(
      [weak](ui::Control&) {
        if (auto screen = weak.lock()) screen->cleanAction();
      },
      ui::TouchUpInside);
  view()->addSubview(cleanButton_);

  initBarButtonWithTitle("客户签名");
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(
      "完成", ui::BarButtonItemStyle::Plain, [weak](ui::BarButtonItem&) {
        if (auto screen = weak.lock()) screen->finifshAction();
      }));
}

void PLSignatureViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  const ui::Rect b = view()->bounds();
  const ui::EdgeInsets safe = view()->safeAreaInsets();
  const double left = safe.left, right = b.width() - safe.right;
  const double bottom = b.height() - safe.bottom;
  if (auto pad = signatureView_.lock())
    pad->setFrame({left, safe.top, right - left, bottom - kCleanBarHeight - safe.top});
  // With an 800 by 400 view and no insets, the pad is 800 by 350 and the button sits at (710,
  // 355), which leaves 5 points above and below it.
  cleanButton_->setFrame({right - kCleanButtonWidth - 10, bottom - kCleanBarHeight + 5,
                          kCleanButtonWidth, kCleanButtonHeight});
}

void PLSignatureViewController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillDisappear(animated);
  // This also runs when the user leaves without signing, so the notification does not prove that a
  // signature was handed over.
  os::NotificationCenter::defaultCenter().post(kPLSignRefreshBatchNotification);
}

void PLSignatureViewController::cleanAction() {
  OS_ASSERT_MAIN_THREAD();
  if (auto pad = signatureView_.lock()) pad->erase();
}

void PLSignatureViewController::finifshAction() {
  OS_ASSERT_MAIN_THREAD();
  // The caller's block or the dismissal may drop the last other reference to this screen; this one
  // keeps it alive until the method returns.
  auto keep = shared_from_this();
  auto pad = signatureView_.lock();
  ui::ImagePtr signature = pad ? pad->image() : nullptr;
  if (!signature) {
    PLToast::shareInstance().showMessage("请确认是否已签名");
    return;
  }
  // The block runs while the screen is still in place; the navigation controller is looked up only
  // afterwards.
  if (Signature_) Signature_(signature);

  ui::NavigationController* nav = navigationController();
  const bool presentedAlone =
      nav && nav->viewControllers().size() == 1 && nav->presentingViewController();
  if (presentedAlone) {
    if (tagControllViewNum_ <= 0) {
      nav->dismiss(true);
      return;
    }
    ui::Window* window = ui::Application::shared().keyWindow();
    auto root = window ? window->rootViewController() : nullptr;
    if (!root) return;
    // Dismissing from the window's root closes what is presented above it, this container
    // included. Neither step is animated, so the pop below is not seen as a second transition.
    root->dismiss(false);
    if (auto* stack = rootStack(root.get())) stack->popToRootViewController(false);
    return;
  }
  if (!nav) return;
  if (tagControllViewNum_ <= 0) {
    nav->popViewController(true);
    return;
  }
  const auto& stack = nav->viewControllers();
  const int64_t index = static_cast<int64_t>(stack.size()) - tagControllViewNum_;
  // Asked to go back further than the stack reaches: its first screen is as far as it goes.
  if (index < 0) {
    nav->popToRootViewController(true);
    return;
  }
  nav->popToViewController(stack[static_cast<size_t>(index)].get(), true);
}

void PLSignatureViewController::popWhereFrom() {
  OS_ASSERT_MAIN_THREAD();
  auto keep = shared_from_this();
  // Asking whether the loader exists comes first, so that leaving the screen does not create one
  // just to find it idle.
  if (os::Singleton<PLLoading>::exists()) {
    auto animation = PLLoading::sharedInstance().animationView();
    if (animation && animation->isAnimationPlaying()) PLLoading::dismissLoadingHUD();
  }
  setHasPopViewController(true);
  dismiss(true);
}

// The container makes its own signature screen; a caller gets it from signatureViewController() to
// set the block and the count before presenting.
PLSignatureNavigationController::PLSignatureNavigationController()
    : ui::NavigationController(std::make_shared<PLSignatureViewController>()) {}

std::shared_ptr<PLSignatureViewController>
PLSignatureNavigationController::signatureViewController() const {
  return viewControllers().empty()
             ? nullptr
             : std::dynamic_pointer_cast<PLSignatureViewController>(viewControllers().front());
}
