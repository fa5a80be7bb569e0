#pragma once
// The main screen: bounds in points (375 x 812 unless set), scale, and the safe-area insets of
// its current shape (the notch and home indicator of an 812-point-tall phone). Setting a new size
// re-lays out every window, as a rotation does. The bounds are the interface's: turning the
// interface to landscape lays the longer side across. Main thread only; reset with the process.
#include "platform/ui/Device.h"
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
  // Which way up the interface is drawn (portrait, or landscape left after setSize gave a wider
  // than tall screen). Turning it between portrait and landscape swaps the bounds' sides, sets
  // the insets of the new shape and re-lays out the windows; the device's own orientation is left
  // as it is. The application turns it (Application::updateInterfaceOrientation).
  InterfaceOrientation interfaceOrientation() const { return interfaceOrientation_; }
  void setInterfaceOrientation(InterfaceOrientation orientation);
  EdgeInsets safeAreaInsets() const { return safeAreaInsets_; }
  void setSafeAreaInsets(const EdgeInsets& insets);
  double brightness() const { return brightness_; }
  void setBrightness(double b) { brightness_ = b; }
  bool isPortrait() const { return size_.height >= size_.width; }

 private:
  void applySize(Size size);

  Size size_{375, 812};
  InterfaceOrientation interfaceOrientation_ = InterfaceOrientation::Portrait;
  double scale_ = 3;
  EdgeInsets safeAreaInsets_{44, 0, 34, 0};
  double brightness_ = 0.5;
};

}  // namespace ui
