#pragma once
// A horizontal slider: a value between a minimum and a maximum (0 and 1 by default) shown as a
// filled track and a thumb. A finger put down on the slider moves the thumb with it (the value
// follows the finger's x, kept within the track) and sends "value changed" on every move while
// it is continuous; lifting sends "touch up inside" (or outside) as any control does. A drag that
// starts on the slider belongs to it: the pan of an enclosing scroll view does not begin. The
// thumb image may differ per state (normal, highlighted while the finger is down, ...); a state
// without its own image uses the normal one. Main thread only.
#include <map>

#include "platform/ui/Control.h"
#include "platform/ui/Image.h"

namespace ui {

class Slider : public Control {
 public:
  Slider();
  explicit Slider(const Rect& frame);

  double value() const { return value_; }
  // Kept within the minimum and maximum; not a number changes nothing.
  void setValue(double value, bool animated = false);
  double minimumValue() const { return minimum_; }
  void setMinimumValue(double value);
  double maximumValue() const { return maximum_; }
  void setMaximumValue(double value);
  bool isContinuous() const { return continuous_; }
  void setContinuous(bool on) { continuous_ = on; }

  void setThumbImage(ImagePtr image, unsigned state = StateNormal);
  ImagePtr thumbImageForState(unsigned state) const;
  ImagePtr currentThumbImage() const { return thumbImageForState(state()); }
  Color minimumTrackTintColor() const { return minimumTint_; }
  void setMinimumTrackTintColor(Color c) { minimumTint_ = c; }
  Color maximumTrackTintColor() const { return maximumTint_; }
  void setMaximumTrackTintColor(Color c) { maximumTint_ = c; }

  // Where the thumb's centre stands for a value, in the slider's coordinates.
  Point thumbCenterForValue(double value) const;

  Size intrinsicContentSize() const override { return {-1, 31}; }
  bool gestureRecognizerShouldBegin(GestureRecognizer& recognizer) override;
  void draw(GraphicsContext& ctx, const Rect& rect) const override;

 protected:
  bool beginTracking(const Touch& touch) override;
  bool continueTracking(const Touch& touch) override;
  void endTracking(const Touch& touch) override;

 private:
  double thumbWidth() const;
  double valueAt(double x) const;
  void follow(const Touch& touch);

  double value_ = 0;
  double minimum_ = 0;
  double maximum_ = 1;
  bool continuous_ = true;
  std::map<unsigned, ImagePtr> thumbImages_;
  Color minimumTint_ = Color::rgba255(0, 122, 255);
  Color maximumTint_ = Color::white(0.85);
};

}  // namespace ui
