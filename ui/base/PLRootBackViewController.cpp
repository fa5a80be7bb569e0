#include "ui/base/PLRootBackViewController.h"

#include "foundation/media/PLColor.h"
#include "foundation/media/PLImage.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLRootBackItems.h"
#include "ui/style/PLConstants.h"

namespace {

// The band down the view where a pop gesture that has this screen as its delegate may not start.
constexpr double kSwipeBlockedTop = 160;
constexpr double kSwipeBlockedBottom = 230;

}  // namespace

PLRootBackViewController::PLRootBackViewController() = default;

PLRootBackViewController::~PLRootBackViewController() = default;

void PLRootBackViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootViewController::viewDidLoad();
  std::weak_ptr<PLRootBackViewController> weak = weakSelf<PLRootBackViewController>();
  navigationItem().setLeftBarButtonItems({PLRootBackItem([weak] {
    if (auto screen = weak.lock()) screen->popWhereFrom();
  })});
  setNavBarLine();
}

void PLRootBackViewController::initBarButtonWithTitle(const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  navigationItem().setTitleView(PLRootTitleView(text));
}

void PLRootBackViewController::prepareToLeave() {
  OS_ASSERT_MAIN_THREAD();
  // The loading indicator belongs to the window, not to this screen: it would outlive the pop.
  if (os::Singleton<PLLoading>::exists()) {
    auto animation = PLLoading::sharedInstance().animationView();
    if (animation && animation->isAnimationPlaying()) PLLoading::dismissLoadingHUD();
  }
  hasPopViewController_ = true;
}

void PLRootBackViewController::popWhereFrom() {
  OS_ASSERT_MAIN_THREAD();
  auto keep = shared_from_this();
  prepareToLeave();
  if (auto* nav = navigationController()) nav->popViewController(true);
}

void PLRootBackViewController::hiddenBackBtn() {
  OS_ASSERT_MAIN_THREAD();
  navigationItem().setLeftBarButtonItems({});
}

void PLRootBackViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootViewController::viewWillAppear(animated);
  // A custom back item would otherwise stop the edge swipe.
  if (auto* nav = navigationController()) nav->interactivePopGestureRecognizer().setDelegate({});
}

bool PLRootBackViewController::gestureRecognizerShouldBegin(ui::GestureRecognizer& recognizer) {
  const double y = recognizer.locationIn(view().get()).y;
  return y > kSwipeBlockedBottom || y < kSwipeBlockedTop;
}

void PLRootBackViewController::setNavBarShadow() {
  OS_ASSERT_MAIN_THREAD();
  if (auto* nav = navigationController()) {
    auto& layer = nav->navigationBar().layer();
    layer.setShadowColor(PLColorFromHex("#000000"));
    layer.setShadowOffset({0, 5});
    layer.setShadowOpacity(0.02);
  }
}

void PLRootBackViewController::setNavBarLine() {
  OS_ASSERT_MAIN_THREAD();
  if (auto* nav = navigationController())
    nav->navigationBar().setShadowImage(PLImage::imageWithColor(
        PLColorFromHex("#F0F0F0"), {ui::Screen::main().bounds().width(), 0.5}));
}

std::shared_ptr<ui::Button> PLRootBackViewController::setRightAllSelectBarButtonItem() {
  OS_ASSERT_MAIN_THREAD();
  auto button = ui::Button::make(ui::ButtonType::Custom);
  button->setTitle("全选", ui::StateNormal);
  button->setTitle("取消全选", ui::StateSelected);
  button->titleLabel().setTextAlignment(ui::TextAlignment::Right);
  button->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 16));
  button->setTitleColor(PLColorFromHex("#00BA91"), ui::StateNormal);
  button->setFrame(ui::Rect(0, 0, 70, 50));
  button->setContentHorizontalAlignment(ui::ContentHorizontalAlignment::Right);
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(button));
  return button;
}

void PLRootBackViewController::didReceiveMemoryWarning() {
  PLRootViewController::didReceiveMemoryWarning();
}
