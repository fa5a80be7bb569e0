/*
 * Keeps the process-wide keyboard and input modes, and puts the keyboard on screen in a window of
 * its own. Showing settles the height, marks the keyboard visible, fills the window, tells the
 * keyboard manager and then posts notifications; hiding empties the window and posts the opposite
 * pair. The order matters because frame() answers from the current visibility and shown height, so
 * the begin frame is read before either changes.
 */
#include "platform/ui/Keyboard.h"

#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/Process.h"
#include "platform/ui/Application.h"
#include "platform/ui/Color.h"
#include "platform/ui/KeyboardManager.h"
#include "platform/ui/Screen.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

namespace ui {

namespace {

// The current language is stored apart from the active list, and setting it does not check that
// the list contains it.
struct InputModes {
  std::vector<std::string> active{"en-US"};
  std::string current = "en-US";
};

InputModes& modes() {
  return os::Singleton<InputModes>::get();
}

}  // namespace

std::vector<std::shared_ptr<TextInputMode>> TextInputMode::activeInputModes() {
  std::vector<std::shared_ptr<TextInputMode>> out;
  // Each call makes new objects, so compare modes by language, not by pointer.
  for (auto& l : modes().active) out.push_back(std::make_shared<TextInputMode>(l));
  return out;
}

void TextInputMode::setActiveInputModes(const std::vector<std::string>& languages) {
  modes().active = languages;
  // An empty list leaves the current language as it was.
  if (!languages.empty()) modes().current = languages.front();
}

std::shared_ptr<TextInputMode> TextInputMode::currentInputMode() {
  return std::make_shared<TextInputMode>(modes().current);
}

void TextInputMode::setCurrentInputMode(const std::string& language) {
  modes().current = language;
}

Keyboard& Keyboard::shared() {
  return os::Singleton<Keyboard>::get();
}

double Keyboard::height() const {
  if (height_ > 0) return height_;
  const Rect screen = Screen::main().bounds();
  return screen.width() > screen.height() ? kLandscapeHeight : kDefaultHeight;
}

Rect Keyboard::frame() const {
  Rect screen = Screen::main().bounds();
  // While visible, the height is the one fixed by the last show, accessory included; a later
  // setHeight or change of screen shape counts from the next show.
  double h = visible_ ? shownHeight_ : height();
  return Rect(0, visible_ ? screen.height() - h : screen.height(), screen.width(), h);
}

void Keyboard::show(View& input, std::shared_ptr<View> inputView,
                    std::shared_ptr<View> accessoryView) {
  auto& manager = KeyboardManager::shared();
  if (!accessoryView) accessoryView = manager.toolbarFor(input);
  Rect begin = frame();
  // A 336-point keyboard with a 44-point accessory gives 380; on a screen 800 high its frame then
  // starts at y = 420.
  shownHeight_ = (inputView ? inputView->frame().height() : height()) +
                 (accessoryView ? accessoryView->frame().height() : 0);
  bool was = visible_;
  visible_ = true;
  Rect end = frame();
  // Needs visible_ and shownHeight_ already set, because it lays the window out from frame().
  fillWindow(inputView, accessoryView);
  manager.keyboardDidShow(input, end);
  // From hidden the keyboard rises from below the screen.
  if (!was) begin = Rect(end.minX(), Screen::main().bounds().height(), end.width(), end.height());
  post(kKeyboardWillShowNotification, kKeyboardDidShowNotification, begin, end);
}

void Keyboard::hide() {
  // Hiding twice posts nothing the second time.
  if (!visible_) return;
  Rect begin = frame();
  visible_ = false;
  if (window_) {
    window_->setHidden(true);
    // The input's own views are free again for wherever it shows them next.
    for (auto& v : std::vector<std::shared_ptr<View>>(window_->subviews()))
      v->removeFromSuperview();
  }
  KeyboardManager::shared().keyboardDidHide();
  // Built from the begin frame because frame() now reports the standard height, without any
  // accessory or custom input view.
  Rect end(begin.minX(), Screen::main().bounds().height(), begin.width(), begin.height());
  post(kKeyboardWillHideNotification, kKeyboardDidHideNotification, begin, end);
}

void Keyboard::fillWindow(std::shared_ptr<View> keys, std::shared_ptr<View> accessory) {
  const Rect f = frame();
  if (!window_) {
    window_ = std::make_shared<Window>(f);
    window_->setWindowLevel(kWindowLevel);
    window_->setBackgroundColor(Color::rgba255(209, 212, 217));
  }
  if (!keys) {
    // The plain keys view is made once and reused by every input that brings no view of its own.
    if (!keys_) {
      keys_ = std::make_shared<View>();
      keys_->setBackgroundColor(Color::rgba255(209, 212, 217));
    }
    keys = keys_;
  }
  // Loops over a copy, as removal changes the window's own list. Views that stay in use are not
  // taken out.
  for (auto& v : std::vector<std::shared_ptr<View>>(window_->subviews()))
    if (v != keys && v != accessory) v->removeFromSuperview();
  window_->setFrame(f);
  const double top = accessory ? accessory->frame().height() : 0;
  if (accessory) {
    accessory->setFrame(Rect(0, 0, f.width(), top));
    window_->addSubview(accessory);
  }
  // The keys get what the accessory leaves: 336 points of a 380-point frame under a 44-point bar.
  keys->setFrame(Rect(0, top, f.width(), f.height() - top));
  window_->addSubview(keys);
  Application::shared().addWindow(window_);
  window_->setHidden(false);
  window_->layoutIfNeeded();
}

void Keyboard::post(const char* will, const char* did, const Rect& begin, const Rect& end) {
  os::Value info = os::Value::object();
  info[kKeyboardFrameBeginUserInfoKey] = valueFromRect(begin);
  info[kKeyboardFrameEndUserInfoKey] = valueFromRect(end);
  info[kKeyboardAnimationDurationUserInfoKey] = kAnimationDuration;
  info[kKeyboardAnimationCurveUserInfoKey] = kAnimationCurve;
  auto& center = os::NotificationCenter::defaultCenter();
  // The frame change is announced before will-show or will-hide, but after did-show or did-hide
  // once the animation time has passed.
  center.post(kKeyboardWillChangeFrameNotification, os::Value(), info);
  center.post(will, os::Value(), info);
  std::string didName = did;
  // The name and info are captured by value because this call has returned by the time the block
  // runs.
  os::MainQueue::after(kAnimationDuration, [didName, info] {
    auto& c = os::NotificationCenter::defaultCenter();
    c.post(didName, os::Value(), info);
    c.post(kKeyboardDidChangeFrameNotification, os::Value(), info);
  });
}

os::Value Keyboard::valueFromRect(const Rect& r) {
  return os::Value{{"x", r.minX()}, {"y", r.minY()}, {"width", r.width()}, {"height", r.height()}};
}

Rect Keyboard::rectFromValue(const os::Value& v) {
  // A missing or non-numeric entry reads as 0, so a value that is no dictionary gives a zero
  // rectangle.
  auto num = [&](const char* k) {
    return v.is_object() && v.contains(k) && v[k].is_number() ? v[k].get<double>() : 0.0;
  };
  return Rect(num("x"), num("y"), num("width"), num("height"));
}

}  // namespace ui
