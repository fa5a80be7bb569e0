#pragma once
// The main screen: bounds in points (375 x 812 unless set), scale, and the safe-area insets of
// its current shape (the notch and home indicator of an 812-point-tall phone). Setting a new size
// re-lays out every window, as a rotation does. Main thread only; reset with the process.
#include "platform/ui/Geometry.h"

namespace ui {

class Screen final {
 public:
  static Screen& main();
  Screen();

  Rect bounds() const { return {0, 0, size_.width, size_.height}; }
  double scale() const { return scale_; }
  void setScale(double scale) { scale_ = scale > 0 ? scale : 1; }
  // Sets the size; the safe-area insets follow the shape (portrait 812-tall: 44 top, 34 bottom;
  // landscape 812-wide: 44 left and right, 21 bottom; others: 20 top in portrait, none in
  // landscape) unless set afterwards. Windows take the new bounds.
  void setSize(Size size);
  EdgeInsets safeAreaInsets() const { return safeAreaInsets_; }
  void setSafeAreaInsets(const EdgeInsets& insets);
  double brightness() const { return brightness_; }
  void setBrightness(double b) { brightness_ = b; }
  bool isPortrait() const { return size_.height >= size_.width; }

 private:
  Size size_{375, 812};
  double scale_ = 3;
  EdgeInsets safeAreaInsets_{44, 0, 34, 0};
  double brightness_ = 0.5;
};

}  // namespace ui
