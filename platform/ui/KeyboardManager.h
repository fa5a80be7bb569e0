#pragma once
// The application-wide keyboard-avoidance manager: while enabled it keeps the focused input
// above the keyboard, and with its toolbar on it adds a previous / next / done bar over the
// keyboard. Screens that place their own input bar switch both off while they show; the
// toolbar can also show the focused input's placeholder text. The stand-in keeps the switches
// (all on by default) for the screens and tests. Main thread only; reset with the process.

namespace ui {

class KeyboardManager final {
 public:
  static KeyboardManager& shared();
  bool enable = true;
  bool enableAutoToolbar = true;
  bool shouldShowToolbarPlaceholder = true;
};

}  // namespace ui
