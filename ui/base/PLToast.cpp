/*
 * Turns a text into a box in the application's window that a timer takes away again. The
 * showMessage overloads all lead to the one with an interval, which queues display on the main
 * queue; display measures the text, sizes the box and its label, attaches the box and starts the
 * timer that calls hide. The box and the label are reused from toast to toast.
 */
#include "ui/base/PLToast.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/os/Value.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Window.h"
#include "ui/base/PLWidgetServices.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kDefaultSeconds = 2.0;
constexpr double kSideInset = 21.5;  // between the box and its text, each side
constexpr double kTextPadding = 2 * kSideInset;
constexpr double kScreenPadding = 60;  // the widest box leaves this much of the screen
constexpr double kMinimumHeight = 32;
constexpr double kVerticalPadding = 12;  // added to a text taller than the minimum box
constexpr double kTopFraction = 0.81;    // the box's top, as a part of the screen height

}  // namespace

PLToast& PLToast::shareInstance() {
  return os::Singleton<PLToast>::get();
}

// The installed blocks look up shareInstance when they run, so they hold no pointer to this
// object.
PLToast::PLToast() {
  PLInstallWidgetServices();
}

PLToast::~PLToast() {
  if (timer_) timer_->invalidate();
}

// typeid on a reference to a polymorphic object gives its dynamic type, so a subclass passed as
// its base still yields its own name.
std::string PLToast::pageKey(const ui::ViewController& viewController) {
  const char* mangled = typeid(viewController).name();
  int status = 0;
  // The returned buffer comes from malloc, hence the free after the copy. On failure the mangled
  // name becomes the key, and free accepts the null pointer.
  char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string key = status == 0 && name ? name : mangled;
  std::free(name);
  return key;
}

void PLToast::showMessage(const std::string& text, const ui::ViewController& viewController) {
  // Looks up with find because operator[] would add an entry for an unknown screen.
  auto state = viewControllersStateDic_.find(pageKey(viewController));
  if (state == viewControllersStateDic_.end() || !os::boolValue(os::Value(state->second))) return;
  showMessage(text);
}

void PLToast::showMessage(const std::string& text, double seconds) {
  if (text.empty()) return;
  // The queued block may run after the toast is gone; then it does nothing.
  std::weak_ptr<os::Object> weak = weak_from_this();
  os::MainQueue::async([weak, text, seconds] {
    if (auto self = std::static_pointer_cast<PLToast>(weak.lock())) self->display(text, seconds);
  });
}

void PLToast::showMessage(const std::string& text) {
  // Zero stands for "no interval given": display replaces any value that is not positive with
  // kDefaultSeconds.
  showMessage(text, 0.0);
}

// Does no harm when nothing is shown. The box is only detached, so the next display can use it
// again.
void PLToast::hide() {
  OS_ASSERT_MAIN_THREAD();
  if (timer_) {
    timer_->invalidate();
    timer_.reset();
  }
  if (view_) view_->removeFromSuperview();
}

std::shared_ptr<ui::View> PLToast::view() {
  OS_ASSERT_MAIN_THREAD();
  // Only a box built here gets the label as its subview; one passed to setView is used as it
  // comes. It starts hidden because its frame is still empty, and display reveals it after sizing
  // it.
  if (!view_) {
    view_ = std::make_shared<ui::View>(ui::Rect());
    view_->setClipsToBounds(true);
    view_->layer().setCornerRadius(16);
    view_->layer().setBackgroundColor(ui::Color(0, 0, 0, 0.7));
    view_->setHidden(true);
    view_->addSubview(label());
  }
  return view_;
}

std::shared_ptr<ui::Label> PLToast::label() {
  OS_ASSERT_MAIN_THREAD();
  if (!label_) {
    label_ = std::make_shared<ui::Label>(ui::Rect());
    label_->setFont(PLRegularFont(14));
    label_->setLineBreakMode(ui::LineBreakMode::WordWrap);
    label_->setTextColor(ui::Color::whiteColor());
    label_->setBackgroundColor(ui::Color::clear());
    label_->setNumberOfLines(1);
    label_->setAdjustsFontSizeToFitWidth(true);
  }
  return label_;
}

void PLToast::display(const std::string& text, double seconds) {
  OS_ASSERT_MAIN_THREAD();
  // Also stops the old timer. Otherwise, with toasts at 0 and 1.5 seconds, the first timer would
  // fire at 2 and remove the second text after half a second.
  if (view_ && view_->superview()) hide();
  auto box = view();
  auto text_label = label();

  const ui::Rect screen = ui::Screen::main().bounds();
  // On a screen 390 points wide the box may take 330, which leaves 287 for the text after the two
  // insets of 21.5.
  const double widest = screen.width() - kScreenPadding;
  ui::TextAttributes attributes;
  attributes.font = text_label->font();
  const ui::Rect measured =
      ui::boundingRect(text, {widest - kTextPadding, 10000},
                       ui::UsesLineFragmentOrigin | ui::TruncatesLastVisibleLine, attributes);
  // Rounded up in single precision, as the platform's text measuring reports it.
  const double width = std::ceil(static_cast<float>(measured.width()));
  const double height = std::ceil(static_cast<float>(measured.height()));
  const double boxWidth = width + kTextPadding;
  // A text 17 high gets the minimum box of 32, and so does one of exactly 32; a text 40 high gets
  // 52.
  const double boxHeight = height > kMinimumHeight ? height + kVerticalPadding : kMinimumHeight;

  text_label->setTextAlignment(ui::TextAlignment::Center);
  // Lifts the one-line limit set in label(), so a long text wraps as it was measured.
  text_label->setNumberOfLines(0);
  text_label->setFrame({kSideInset, 0, boxWidth - kTextPadding, boxHeight});
  text_label->setText(text);
  // Centred across, with a fixed top, so taller boxes grow downwards. On a 390 by 800 screen a
  // text 100 wide gives a box 143 wide at x 123.5 and y 648.
  box->setFrame(
      {(screen.width() - boxWidth) / 2, kTopFraction * screen.height(), boxWidth, boxHeight});

  // Without a window yet the box stays outside any window until the next display.
  if (auto window = PLApplicationWindow()) {
    window->addSubview(box);
    window->bringSubviewToFront(box.get());
  }
  box->setHidden(false);

  // Common mode: the toast goes away on time while the user drags a list.
  std::weak_ptr<os::Object> weak = weak_from_this();
  // Fires once. The toast owns the timer, so the block holds the toast weakly to avoid a cycle.
  timer_ = os::Timer::scheduled(
      seconds > 0 ? seconds : kDefaultSeconds, false,
      [weak](os::Timer&) {
        if (auto self = std::static_pointer_cast<PLToast>(weak.lock())) self->hide();
      },
      os::RunLoopMode::Common);
}
