#pragma once
// A button with a faint shadow above it and an optional busy indicator, found again by its tag.
// Main thread only.
#include "platform/ui/Button.h"

class PLShadowButton : public ui::Button {
 public:
  static constexpr long kLoadingIndicatorTag = 808404;

  PLShadowButton();
  explicit PLShadowButton(const ui::Rect& frame);

  // YES: no touches, half transparent, a spinning indicator centred in the bounds. NO: touches
  // again, opaque, and the indicator (one per call) stopped and removed.
  void loadingIndicator(bool loading);

 private:
  void setShadow();
};
