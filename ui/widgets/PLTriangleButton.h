#pragma once
// A title with a small arrow that flips between open and closed on each tap. Type 0 is a plain
// black title; type 1 a white title ending 4 points left of a grey arrow at the right edge; type
// 2 a black title and an arrow centred side by side, the arrow green while open. Every redraw
// derives the look from the open state and the type. Main thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/Button.h"

class PLTriangleButton : public ui::Button {
 public:
  PLTriangleButton();
  explicit PLTriangleButton(const ui::Rect& frame);

  bool open() const { return open_; }
  uint64_t triangleType() const { return triangleType_; }

  void configtriangleType(uint64_t type);
  // The normal-state title.
  void setTitle(const std::string& title);
  void settriangleOpen(bool open);
  // Told the new state after each tap.
  void touchResultState(std::function<void(bool)> block);
  void touchMySelfAction();

  void layoutSubviews() override;

 private:
  void changeState();

  bool open_ = false;
  std::function<void(bool)> openState_;
  uint64_t triangleType_ = 0;
};
