#include "platform/ui/Keyboard.h"

#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/Process.h"
#include "platform/ui/Screen.h"
#include "platform/ui/View.h"

namespace ui {

namespace {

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
  for (auto& l : modes().active) out.push_back(std::make_shared<TextInputMode>(l));
  return out;
}

void TextInputMode::setActiveInputModes(const std::vector<std::string>& languages) {
  modes().active = languages;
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

Rect Keyboard::frame() const {
  Rect screen = Screen::main().bounds();
  double h = visible_ ? shownHeight_ : height_;
  return Rect(0, visible_ ? screen.height() - h : screen.height(), screen.width(), h);
}

void Keyboard::show(const View* inputView, const View* accessoryView) {
  Rect begin = frame();
  shownHeight_ = (inputView ? inputView->frame().height() : height_) +
                 (accessoryView ? accessoryView->frame().height() : 0);
  bool was = visible_;
  visible_ = true;
  Rect end = frame();
  // From hidden the keyboard rises from below the screen.
  if (!was) begin = Rect(end.minX(), Screen::main().bounds().height(), end.width(), end.height());
  post(kKeyboardWillShowNotification, kKeyboardDidShowNotification, begin, end);
}

void Keyboard::hide() {
  if (!visible_) return;
  Rect begin = frame();
  visible_ = false;
  Rect end(begin.minX(), Screen::main().bounds().height(), begin.width(), begin.height());
  post(kKeyboardWillHideNotification, kKeyboardDidHideNotification, begin, end);
}

void Keyboard::post(const char* will, const char* did, const Rect& begin, const Rect& end) {
  os::Value info = os::Value::object();
  info[kKeyboardFrameBeginUserInfoKey] = valueFromRect(begin);
  info[kKeyboardFrameEndUserInfoKey] = valueFromRect(end);
  info[kKeyboardAnimationDurationUserInfoKey] = kAnimationDuration;
  info[kKeyboardAnimationCurveUserInfoKey] = kAnimationCurve;
  auto& center = os::NotificationCenter::defaultCenter();
  center.post(kKeyboardWillChangeFrameNotification, os::Value(), info);
  center.post(will, os::Value(), info);
  std::string didName = did;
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
  auto num = [&](const char* k) {
    return v.is_object() && v.contains(k) && v[k].is_number() ? v[k].get<double>() : 0.0;
  };
  return Rect(num("x"), num("y"), num("width"), num("height"));
}

}  // namespace ui
