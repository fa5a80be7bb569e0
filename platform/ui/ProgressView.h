/*
 * Holds the fraction and two colours that draw reads together; setProgress stores a new fraction
 * and requests the redraw.
 */
#pragma once
// A progress bar: a fraction from 0 to 1 drawn over a track.
#include "platform/ui/View.h"

namespace ui {

class ProgressView : public View {
 public:
  // Both constructors turn user interaction off, as the bar only displays.
  ProgressView();
  explicit ProgressView(const Rect& frame);
  double progress() const { return progress_; }
  void setProgress(double p, bool animated = false);
  Color progressTintColor() const { return progressTint_; }
  void setProgressTintColor(Color c) { progressTint_ = c; }
  Color trackTintColor() const { return trackTint_; }
  void setTrackTintColor(Color c) { trackTint_ = c; }
  // Asks for a height of 4 and leaves the width to the layout.
  Size intrinsicContentSize() const override { return {kNoIntrinsicMetric, 4}; }
  void draw(GraphicsContext& ctx, const Rect& rect) const override;

 private:
  double progress_ = 0;
  Color progressTint_;
  Color trackTint_ = Color::white(0.9);
};

}  // namespace ui
