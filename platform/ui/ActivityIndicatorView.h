/*
 * Declares a spinner whose style fixes its size, while colour, hiding when stopped and the
 * animating state are kept as separate settings.
 */
#pragma once
// A spinning activity indicator: animating or not; hidden while stopped unless told otherwise.
#include "platform/ui/View.h"

namespace ui {

enum class ActivityIndicatorStyle { Medium, Large, White, WhiteLarge, Gray };

class ActivityIndicatorView : public View {
 public:
  explicit ActivityIndicatorView(ActivityIndicatorStyle style = ActivityIndicatorStyle::Medium);
  ActivityIndicatorStyle style() const { return style_; }
  void setStyle(ActivityIndicatorStyle s);
  Color color() const { return color_; }
  void setColor(Color c) { color_ = c; }
  bool hidesWhenStopped() const { return hidesWhenStopped_; }
  void setHidesWhenStopped(bool on);
  void startAnimating();
  void stopAnimating();
  bool isAnimating() const { return animating_; }
  Size intrinsicContentSize() const override;
  // The offered size is ignored, so the spinner does not shrink or grow to fit its container.
  Size sizeThatFits(Size) const override { return intrinsicContentSize(); }

 private:
  ActivityIndicatorStyle style_;
  Color color_ = Color::gray();
  bool hidesWhenStopped_ = true;
  // Matches the hidden state the constructor sets, given that hiding when stopped starts on.
  bool animating_ = false;
};

}  // namespace ui
