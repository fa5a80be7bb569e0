#pragma once
// The application-wide keyboard-avoidance manager: while enabled it keeps the focused input
// above the keyboard, and with its toolbar on it adds a previous / next / done bar over the
// keyboard. Screens that place their own input bar switch both off while they show; the
// toolbar can also show the focused input's placeholder text. All on by default; the switches
// are read each time the keyboard shows for an input. Main thread only; reset with the process.
//
// Keeping an input above the keyboard: the scroll views around it (innermost first) get room
// below their content for the keyboard and scroll just far enough, never taking the input past
// their own top (where they clip it away); what is still covered is made up by moving the
// input's top view in its window (the screen) up, never so far that the input's top leaves its
// screen's safe area. The keyboard's going gives the room and the move back. An alert's fields
// are left alone: the alert stands above the keyboard by itself and has its own buttons. An input
// that takes the focus before it is in a window (a pop-up's field, focused as the pop-up is
// built) has no place to measure yet: it is kept above the keyboard once it is in one, when the
// views placed with it have their frames (the main queue's next turn).
#include <memory>
#include <vector>

#include "platform/ui/Geometry.h"

namespace ui {

class KeyboardToolbar;
class ScrollView;
class View;

class KeyboardManager final {
 public:
  static KeyboardManager& shared();
  KeyboardManager();
  ~KeyboardManager();
  KeyboardManager(const KeyboardManager&) = delete;
  KeyboardManager& operator=(const KeyboardManager&) = delete;

  bool enable = true;
  bool enableAutoToolbar = true;
  bool shouldShowToolbarPlaceholder = true;
  // The room kept between the focused input's bottom and the keyboard's top.
  double keyboardDistanceFromTextField = 10;

  // The keyboard calls these. As it shows for `input`: the bar to put over the keys, filled for
  // the input (nullptr while the toolbar is off); then, with the keyboard's frame on the screen,
  // the input is kept above it. As it goes: everything moved is given back.
  std::shared_ptr<View> toolbarFor(View& input);
  void keyboardDidShow(View& input, const Rect& keyboardFrame);
  void keyboardDidHide();
  // Views call this when the focused input joins a window.
  void focusedInputDidMoveToWindow(View& input);

  // The bar's buttons: the input before or after the focused one (reading order on its screen)
  // takes the focus; done ends the editing.
  void goPrevious();
  void goNext();
  void done();
  // The bar (made on first use).
  KeyboardToolbar& toolbar();
  // The arrows again for the focused input, among the inputs as they stand now; soon: once the
  // views being placed around it (the other rows of a table) are in place, on the main queue.
  void refreshArrows();
  void refreshArrowsSoon();

 private:
  std::vector<View*> inputsBeside(View& input) const;
  void setArrows(View& input);
  void moveFocus(int by);
  void giveBack();

  std::weak_ptr<View> input_;
  // The keyboard showed for an input in no window: it is measured once it is in one.
  bool unmeasured_ = false;
  std::shared_ptr<KeyboardToolbar> toolbar_;
  bool arrowsAsked_ = false;
  std::weak_ptr<View> movedView_;
  double moved_ = 0;
  struct Room {
    std::weak_ptr<ScrollView> scrollView;
    double added;
  };
  std::vector<Room> rooms_;
};

}  // namespace ui
