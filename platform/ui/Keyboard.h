#pragma once
// The on-screen keyboard and its input modes. A text input that becomes first responder shows
// the keyboard (or its own input view) and a text input that stops being first responder hides
// it, unless another one takes over at once. Each time the keyboard is shown for an input it
// posts will-show (and did-show after the animation); hiding posts will-hide (and did-hide).
// The user info carries the begin and end frames (screen coordinates, as os::Value
// dictionaries: "x", "y", "width", "height"), the duration and the curve.
//
// While shown the keyboard is a window of its own in front of the application's (below the
// system's banners): the keys (or the input's own input view) at the bottom of the screen, the
// input's accessory view above them, or, without one, the keyboard-avoidance manager's toolbar
// while that is on. Its frame is the keyboard's; it takes the touches there, so what it covers
// cannot be tapped until it goes. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "platform/os/Value.h"
#include "platform/ui/Geometry.h"

namespace ui {

class View;
class Window;

inline constexpr const char* kKeyboardWillShowNotification = "UIKeyboardWillShowNotification";
inline constexpr const char* kKeyboardDidShowNotification = "UIKeyboardDidShowNotification";
inline constexpr const char* kKeyboardWillHideNotification = "UIKeyboardWillHideNotification";
inline constexpr const char* kKeyboardDidHideNotification = "UIKeyboardDidHideNotification";
inline constexpr const char* kKeyboardWillChangeFrameNotification =
    "UIKeyboardWillChangeFrameNotification";
inline constexpr const char* kKeyboardDidChangeFrameNotification =
    "UIKeyboardDidChangeFrameNotification";
inline constexpr const char* kKeyboardFrameBeginUserInfoKey = "UIKeyboardFrameBeginUserInfoKey";
inline constexpr const char* kKeyboardFrameEndUserInfoKey = "UIKeyboardFrameEndUserInfoKey";
inline constexpr const char* kKeyboardAnimationDurationUserInfoKey =
    "UIKeyboardAnimationDurationUserInfoKey";
inline constexpr const char* kKeyboardAnimationCurveUserInfoKey =
    "UIKeyboardAnimationCurveUserInfoKey";

// A keyboard's input mode, known by its primary language ("en-US", "zh-Hans", "emoji").
class TextInputMode final {
 public:
  explicit TextInputMode(std::string primaryLanguage)
      : primaryLanguage_(std::move(primaryLanguage)) {}
  const std::string& primaryLanguage() const { return primaryLanguage_; }

  // The keyboards the device has, in the order the person set them ("en-US" when not set).
  static std::vector<std::shared_ptr<TextInputMode>> activeInputModes();
  static void setActiveInputModes(const std::vector<std::string>& languages);
  // The keyboard in use now (the first active one until the person switches).
  static std::shared_ptr<TextInputMode> currentInputMode();
  static void setCurrentInputMode(const std::string& language);

 private:
  std::string primaryLanguage_;
};

class Keyboard final {
 public:
  static constexpr double kAnimationDuration = 0.25;
  static constexpr int kAnimationCurve = 7;
  static constexpr double kDefaultHeight = 336;
  static constexpr double kWindowLevel = 1000;

  static Keyboard& shared();

  bool isVisible() const { return visible_; }
  // The keyboard's frame on the screen (off the bottom when hidden).
  Rect frame() const;
  static constexpr double kLandscapeHeight = 209;
  // Height of the standard keyboard: shorter while the screen is wider than high (tests may set
  // one height for both).
  double height() const;
  void setHeight(double h) { height_ = h; }

  // Called by text inputs: shown for the input `input` (with its input and accessory views),
  // hidden.
  void show(View& input, std::shared_ptr<View> inputView, std::shared_ptr<View> accessoryView);
  void hide();
  // The keyboard's window (nullptr before the keyboard first shows; hidden while it is).
  std::shared_ptr<Window> window() const { return window_; }

  static os::Value valueFromRect(const Rect& r);
  static Rect rectFromValue(const os::Value& v);

 private:
  void post(const char* will, const char* did, const Rect& begin, const Rect& end);
  void fillWindow(std::shared_ptr<View> keys, std::shared_ptr<View> accessory);
  std::shared_ptr<Window> window_;
  std::shared_ptr<View> keys_;  // drawn where no input view stands in for the keys
  bool visible_ = false;
  double height_ = 0;  // 0: the standard one for the screen's shape
  double shownHeight_ = 0;
};

}  // namespace ui
