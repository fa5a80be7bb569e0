#pragma once
// One switch of the keyboard-avoidance manager: whether the toolbar it puts above the keyboard
// shows the focused input's placeholder text. On by default; the application turns it off at
// launch. Main thread only; reset with the process.
namespace ui {

class KeyboardToolbarPlaceholder final {
 public:
  static bool isShown();
  static void setShown(bool shown);
};

}  // namespace ui
