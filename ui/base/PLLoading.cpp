#include "ui/base/PLLoading.h"

#include <functional>
#include <utility>

#include "foundation/net/PLNetworkingManager.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "ui/base/PLWidgetServices.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr const char* kDefaultText = "奋力加载中...";
constexpr double kWatchdogSeconds = 61;
constexpr double kReshowDelay = 0.01;
constexpr double kOwnerCheckSeconds = 0.5;

// Counts dismissals (main thread only): a show that comes back after its delay does so only when
// nothing dismissed the indicator meanwhile, or a load that ends within the delay would leave
// the indicator over the screen for good.
std::uint64_t gDismissals = 0;

const char* const kSessionNotifications[] = {
    kPLTokenInvalidNotification,
    "com.tokenexpired.notification.pelor",
    "com.userisforbidden.notification.pelor",
};

// How each style looks.
struct Look {
  ui::Color loadingBackdrop;  // of PLLoading
  ui::Color viewBackdrop;     // of PLLoadingView
  ui::Color box;
  const char* animation;
  ui::Color text;
  double textTop;  // below the top of the 60-point animation area
};

Look lookOf(std::int64_t style) {
  const ui::Color white = ui::Color::whiteColor();
  if (style == 0)
    return {ui::Color::clear(),
            ui::Color::clear(),
            ui::Color(0, 0, 0, 0.5),
            "loadingWhite.json",
            white,
            85};
  return {style == 1 ? white : ui::Color::clear(),
          white,
          ui::Color::clear(),
          "loadingGreen.json",
          ui::Color::black(),
          75};
}

std::shared_ptr<ui::View> plainView(ui::Color color, double cornerRadius = 0) {
  auto view = std::make_shared<ui::View>();
  view->setBackgroundColor(color);
  if (cornerRadius > 0) view->layer().setCornerRadius(cornerRadius);
  return view;
}

std::shared_ptr<ui::AnimationView> loadingAnimation(const Look& look) {
  auto animation = ui::AnimationView::named(look.animation);
  animation->setContentMode(ui::ContentMode::ScaleAspectFill);
  animation->setLoopAnimation(true);
  animation->setAnimationSpeed(1.1);
  return animation;
}

std::shared_ptr<ui::Label> loadingLabel(const Look& look, const std::string& text) {
  auto label = std::make_shared<ui::Label>(ui::Rect());
  label->setTextAlignment(ui::TextAlignment::Center);
  label->setFont(PLSemiboldFont(14));
  label->setTextColor(look.text);
  label->setText(text);
  return label;
}

// A square of `side` points centred horizontally in its superview and `raise` points above its
// vertical centre.
void placeSquare(ui::View& view, double side, double raise) {
  view.makeConstraints([&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{side, side});
    make.centerX().equalTo(*view.superview());
    make.centerY().equalTo(*view.superview()).offset(-raise);
  });
}

void placeLabel(ui::View& label, const ui::View& area, double textTop) {
  label.makeConstraints([&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(area);
    make.width().equalTo(110);
    make.height().equalTo(20);
    make.top().equalTo(area.topAnchor()).offset(textTop);
  });
}

// The indicator's cover. A touch that finds the screen it was shown over gone passes through and
// takes the indicator with it: that screen's answer, which would have dismissed it, never comes.
class LoadingCover final : public ui::View {
 public:
  explicit LoadingCover(std::function<bool()> ownerGone) : ownerGone_(std::move(ownerGone)) {}

  ui::View* hitTest(ui::Point p, const ui::Event* event) override {
    if (ownerGone_()) {
      PLLoading::dismissLoadingHUD();
      return nullptr;
    }
    return ui::View::hitTest(p, event);
  }

 private:
  std::function<bool()> ownerGone_;
};

}  // namespace

// ---- PLLoading ----

PLLoading& PLLoading::sharedInstance() {
  return os::Singleton<PLLoading>::get();
}

PLLoading::PLLoading() {
  for (const char* name : kSessionNotifications) {
    observers_.observe(name, [this](const os::Notification& n) { shouldMiss(n); });
  }
  PLInstallWidgetServices();
}

PLLoading::~PLLoading() = default;

void PLLoading::shouldMiss(const os::Notification&) {
  dismissLoadingHUD();
}

void PLLoading::showLoadingHUD(const PLString::Nullable& text, std::int64_t style) {
  showLoadingHUD(text, style, 0);
}

void PLLoading::showLoadingHUD(const PLString::Nullable& text, std::int64_t style, double offset) {
  sharedInstance().show(text, style, offset);
}

void PLLoading::show(const PLString::Nullable& text, std::int64_t style, double offset) {
  OS_ASSERT_MAIN_THREAD();
  if (animationView_ && animationView_->isAnimationPlaying()) {
    dismissLoadingHUD();
    PLString::Nullable again = text;
    const std::uint64_t dismissals = gDismissals;
    os::MainQueue::after(kReshowDelay, [again, style, dismissals] {
      if (dismissals == gDismissals) showLoadingHUD(again, style);
    });
    return;
  }
  auto window = PLApplicationWindow();
  if (!backView_) build(PLStringOrDefault(text, kDefaultText), style);
  animationView_->play();
  if (window) {
    window->addSubview(backView_);
    // Style 0 covers the whole safe area; the others leave the navigation bar free: below the
    // status bar on a screen without a notch (safe area as tall as the screen), below the safe-area
    // top otherwise, unless the caller gave its own offset.
    double top = 0;
    if (style != 0) {
      const double screenHeight = ui::Screen::main().bounds().height();
      const ui::EdgeInsets insets = window->safeAreaInsets();
      const bool safeAreaIsWholeScreen =
          window->bounds().height() - insets.top - insets.bottom == screenHeight;
      top = safeAreaIsWholeScreen ? (offset != 0 ? offset + 20 : 64) : (offset != 0 ? offset : 44);
    }
    backView_->remakeConstraints([&](ui::ConstraintMaker& make) {
      make.top().equalTo(window->safeAreaLayoutGuide()).offset(top);
      make.left().right().bottom().equalTo(window->safeAreaLayoutGuide());
    });
    owner_.reset();
    if (ui::ViewController* shown = window->visibleViewController()) {
      owner_ = shown->weak_from_this();
      watchOwner(++ownerWatch_);
    }
  }
  showDismissShouldInfo_.push_back(1);
  std::weak_ptr<os::Object> weak = weak_from_this();
  os::MainQueue::after(kWatchdogSeconds, [weak] {
    if (auto self = std::static_pointer_cast<PLLoading>(weak.lock())) self->watchdog();
  });
}

void PLLoading::build(const std::string& text, std::int64_t style) {
  OS_ASSERT_MAIN_THREAD();
  const Look look = lookOf(style);
  const double screenHeight = ui::Screen::main().bounds().height();
  std::weak_ptr<os::Object> weak = weak_from_this();
  backView_ = std::make_shared<LoadingCover>([weak] {
    auto self = std::static_pointer_cast<PLLoading>(weak.lock());
    return self && self->owner_ && self->owner_->expired();
  });
  backView_->setBackgroundColor(look.loadingBackdrop);

  auto box = plainView(look.box, 10);
  backView_->addSubview(box);
  placeSquare(*box, 150, screenHeight / 12);

  auto area = plainView(ui::Color::clear(), 10);
  backView_->addSubview(area);
  placeSquare(*area, 60, screenHeight / 10);

  animationView_ = loadingAnimation(look);
  area->addSubview(animationView_);
  animationView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*area); });

  // Below the animation area, inside the box.
  auto label = loadingLabel(look, text);
  area->addSubview(label);
  placeLabel(*label, *area, look.textTop);
}

void PLLoading::dismissLoadingHUD() {
  if (!os::MainQueue::isMainThread()) {
    os::MainQueue::async([] { dismissLoadingHUD(); });
    return;
  }
  ++gDismissals;
  auto& self = sharedInstance();
  for (int& entry : self.showDismissShouldInfo_) {
    if (entry == 1) entry = 0;
  }
  if (!self.backView_) return;
  // Removed on a later turn of the main queue: a show in this turn still finds it playing.
  std::weak_ptr<os::Object> weak = self.weak_from_this();
  os::MainQueue::async([weak] {
    auto loading = std::static_pointer_cast<PLLoading>(weak.lock());
    if (!loading || !loading->backView_) return;
    if (loading->animationView_) loading->animationView_->stop();
    loading->backView_->removeFromSuperview();
    loading->backView_ = nullptr;
  });
}

void PLLoading::watchOwner(std::uint64_t watch) {
  std::weak_ptr<os::Object> weak = weak_from_this();
  os::MainQueue::after(kOwnerCheckSeconds, [weak, watch] {
    auto self = std::static_pointer_cast<PLLoading>(weak.lock());
    if (!self || watch != self->ownerWatch_ || !self->backView_ || !self->owner_) return;
    if (self->owner_->expired()) {
      self->owner_.reset();
      dismissLoadingHUD();
      return;
    }
    self->watchOwner(watch);
  });
}

void PLLoading::watchdog() {
  OS_ASSERT_MAIN_THREAD();
  if (showDismissShouldInfo_.empty()) return;
  if (showDismissShouldInfo_.front() == 1) dismissLoadingHUD();
  showDismissShouldInfo_.erase(showDismissShouldInfo_.begin());
}

bool PLLoading::isErrorFromSearveWithErrMag(const std::string& text) const {
  for (const char* failure :
       {"网络异常，请检查网络！", "服务器数据异常!", "请求超时，请稍后再试！", "数据解析异常！"}) {
    if (text == failure) return true;
  }
  return false;
}

// ---- PLLoadingView ----

PLLoadingView::PLLoadingView() {
  addNotice();
}

PLLoadingView::PLLoadingView(const ui::Rect& frame) : ui::View(frame) {
  addNotice();
}

PLLoadingView::~PLLoadingView() = default;

void PLLoadingView::addNotice() {
  for (const char* name : kSessionNotifications) {
    observers_.observe(name, [this](const os::Notification& n) { shouldMiss(n); });
  }
}

void PLLoadingView::shouldMiss(const os::Notification&) {
  if (os::MainQueue::isMainThread()) {
    dismissLoadingHUD();
    return;
  }
  std::weak_ptr<os::Object> weak = weak_from_this();
  os::MainQueue::async([weak] {
    if (auto self = std::static_pointer_cast<PLLoadingView>(weak.lock())) self->dismissLoadingHUD();
  });
}

void PLLoadingView::showLoadingHUD(const std::string& text, std::int64_t style) {
  OS_ASSERT_MAIN_THREAD();
  if (!backView_) build(text, style);
  animationView_->play();
  std::weak_ptr<ui::AnimationView> animation = animationView_;
  os::MainQueue::after(kWatchdogSeconds, [animation] {
    if (auto playing = animation.lock()) playing->stop();
  });
}

void PLLoadingView::dismissLoadingHUD() {
  OS_ASSERT_MAIN_THREAD();
  if (animationView_) animationView_->stop();
}

void PLLoadingView::build(const std::string& text, std::int64_t style) {
  OS_ASSERT_MAIN_THREAD();
  const Look look = lookOf(style);
  backView_ = plainView(look.viewBackdrop);
  addSubview(backView_);
  backView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*this); });

  auto box = plainView(look.box, 10);
  backView_->addSubview(box);
  placeSquare(*box, 60, ui::Screen::main().bounds().height() / 10);

  animationView_ = loadingAnimation(look);
  box->addSubview(animationView_);
  animationView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*box); });

  auto label = loadingLabel(look, text);
  box->addSubview(label);
  placeLabel(*label, *box, look.textTop);
}
