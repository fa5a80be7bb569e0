#pragma once
// Turns what a person does on the page into what a finger and a keyboard do on the phone: a
// pressed pointer is a touch (down, moves, up) in the window under it, hit-tested by the window
// itself, so a click is a tap and a drag from the left edge is the back gesture; typed text goes
// to the first responder through the text-input path (one edit round per character, marked text
// while an input method composes); the wheel moves the scroll view under the pointer. Main thread
// only.
//
//   {"type":"down"|"move"|"up","x","y"}       screen points (each window takes them in its own)
//   {"type":"text","text"}                    typed characters
//   {"type":"compose","text"}                 the input method's marked text ("" ends it)
//   {"type":"commit","text"}                  the input method's chosen text
//   {"type":"key","key":"Backspace"|"Enter"}
//   {"type":"wheel","x","y","dx","dy"}        content moves by dx, dy points
#include <memory>
#include <string>

#include "platform/os/Value.h"

namespace ui {
class Touch;
class Window;
}  // namespace ui

class PageInput final {
 public:
  // Applies one event; "" when it was applied, else why not (no window there, nothing focused).
  std::string apply(const os::Value& event);

 private:
  std::string touch(const std::string& phase, double x, double y);
  std::string text(const std::string& kind, const std::string& text);
  std::string key(const std::string& key);
  std::string wheel(double x, double y, double dx, double dy);

  std::shared_ptr<ui::Touch> touch_;
  std::weak_ptr<ui::Window> touchWindow_;
};
