/*
 * Holds the on state and colours of a control that changes by two routes, setOn from code and
 * touchesEnded from the finger; draw derives the track colour and thumb position from that state.
 */
#pragma once
// An on/off switch, 51 x 31 points; a tap flips it and sends "value changed".
#include "platform/ui/Control.h"

namespace ui {

class Switch : public Control {
 public:
  Switch();
  bool isOn() const { return on_; }
  void setOn(bool on, bool animated = false);
  Color onTintColor() const { return onTint_; }
  void setOnTintColor(Color c) { onTint_ = c; }
  Color thumbTintColor() const { return thumbTint_; }
  void setThumbTintColor(Color c) { thumbTint_ = c; }
  Size intrinsicContentSize() const override { return {51, 31}; }
  // The offered size is ignored; the answer matches the frame set by the constructor.
  Size sizeThatFits(Size) const override { return {51, 31}; }
  void touchesEnded(const Touches& touches, const Event& event) override;
  void draw(GraphicsContext& ctx, const Rect& rect) const override;

 private:
  bool on_ = false;
  Color onTint_ = Color::rgba255(52, 199, 89);
  Color thumbTint_ = Color::whiteColor();
};

}  // namespace ui
