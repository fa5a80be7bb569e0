#pragma once
// A score shown as a row of stars, partly filled, changed by a tap. Two rows of star images lie
// on top of each other: the full row below, and above it a clipping row as wide as the score.
// Nothing shows until buildDataAndUI; the score runs from 0 to 1, 0.2 per star. Main thread
// only.
#include <memory>
#include <string>

#include "platform/ui/View.h"

class PLCWStarRateView;

class CWStarRateViewDelegate {
 public:
  virtual ~CWStarRateViewDelegate() = default;
  virtual void starRateViewScorePercentDidChange(PLCWStarRateView& view,
                                                 double newScorePercent) = 0;
};

class PLCWStarRateView : public ui::View {
 public:
  PLCWStarRateView() = default;
  explicit PLCWStarRateView(const ui::Rect& frame) : ui::View(frame) {}

  // Builds both rows: the first image fills the score row, the second the row under it. Resets
  // hasAnimation, allowIncompleteStar and numberOfStars, so owners set those afterwards.
  void buildDataAndUI(ui::Size starSize, const std::string& fillStarImageName,
                      const std::string& backStarImageName, double horizontalSpace);

  double scorePercent() const { return scorePercent_; }
  // Limited to 0 ... 1 first; an unchanged score does nothing, a changed one is reported.
  void setScorePercent(double scorePercent);

  bool hasAnimation() const { return hasAnimation_; }
  void setHasAnimation(bool on) { hasAnimation_ = on; }
  bool allowIncompleteStar() const { return allowIncompleteStar_; }
  void setAllowIncompleteStar(bool on) { allowIncompleteStar_ = on; }
  void setDelegate(std::weak_ptr<CWStarRateViewDelegate> d) { delegate_ = std::move(d); }
  // These three take effect only through building.
  long numberOfStars() const { return numberOfStars_; }
  void setNumberOfStars(long n) { numberOfStars_ = n; }
  ui::Size starSize() const { return starSize_; }
  void setStarSize(ui::Size size) { starSize_ = size; }
  double horizontalSpace() const { return horizontalSpace_; }
  void setHorizontalSpace(double space) { horizontalSpace_ = space; }

  ui::View* foregroundStarView() const { return foregroundStarView_.get(); }
  ui::View* backgroundStarView() const { return backgroundStarView_.get(); }

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::View> createStarView(const std::string& imageName) const;
  void userTapRateView(ui::Point tap);
  void updateForegroundStarView();
  ui::Rect foregroundFrame() const;

  bool hasAnimation_ = false;
  bool allowIncompleteStar_ = false;
  double scorePercent_ = 0;
  std::weak_ptr<CWStarRateViewDelegate> delegate_;
  double horizontalSpace_ = 0;
  std::shared_ptr<ui::View> foregroundStarView_;
  std::shared_ptr<ui::View> backgroundStarView_;
  long numberOfStars_ = 0;
  ui::Size starSize_;
  bool scoreApplied_ = false;
};
