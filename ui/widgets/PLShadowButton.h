#pragma once
// A button with a faint shadow above it and an optional busy indicator, found again by its tag.
// Main thread only.
#include <memory>
#include <string>

#include "platform/ui/Button.h"

class PLShadowButton : public ui::Button {
 public:
  static constexpr long kLoadingIndicatorTag = 808404;

  PLShadowButton();
  explicit PLShadowButton(const ui::Rect& frame);

  // A filter's bottom button (reset, confirm): the title in PingFangSC-Regular 16 with the image
  // 4 points to its left, laid out for the frame given.
  static std::shared_ptr<PLShadowButton> filterButton(const ui::Rect& frame,
                                                      const std::string& title,
                                                      const std::string& imageName,
                                                      ui::Color titleColor, ui::Color background);

  // YES: no touches, half transparent, a spinning indicator centred in the bounds. NO: touches
  // again, opaque, and the indicator (one per call) stopped and removed.
  void loadingIndicator(bool loading);

 private:
  void setShadow();
};
