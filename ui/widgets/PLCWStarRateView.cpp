#include "ui/widgets/PLCWStarRateView.h"

#include <algorithm>
#include <cmath>

#include "platform/os/MainQueue.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

void PLCWStarRateView::buildDataAndUI(ui::Size starSize, const std::string& fillStarImageName,
                                      const std::string& backStarImageName,
                                      double horizontalSpace) {
  OS_ASSERT_MAIN_THREAD();
  // Outside 0 ... 1, so that any first score differs from it and is applied.
  scorePercent_ = 5;
  hasAnimation_ = false;
  allowIncompleteStar_ = false;
  numberOfStars_ = 5;
  starSize_ = starSize;
  horizontalSpace_ = horizontalSpace;

  if (foregroundStarView_) foregroundStarView_->removeFromSuperview();
  if (backgroundStarView_) backgroundStarView_->removeFromSuperview();
  foregroundStarView_ = createStarView(fillStarImageName);
  backgroundStarView_ = createStarView(backStarImageName);
  backgroundStarView_->setFrame(bounds());
  addSubview(backgroundStarView_);
  // Without a score yet the score row shows nothing.
  foregroundStarView_->setFrame(ui::Rect(0, 0, 0, starSize.height));
  addSubview(foregroundStarView_);

  auto tap = std::make_shared<ui::TapGestureRecognizer>();
  tap->addTarget([this](ui::GestureRecognizer& g) { userTapRateView(g.locationIn(this)); });
  addGestureRecognizer(tap);
}

std::shared_ptr<ui::View> PLCWStarRateView::createStarView(const std::string& imageName) const {
  auto row = std::make_shared<ui::View>(bounds());
  row->setClipsToBounds(true);
  row->setBackgroundColor(ui::Color::clear());
  auto image = ui::Image::named(imageName);
  for (long i = 0; i < numberOfStars_; ++i) {
    auto star = std::make_shared<ui::ImageView>(image);
    star->setContentMode(ui::ContentMode::ScaleToFill);
    star->setFrame(ui::Rect(static_cast<double>(i) * (starSize_.width + horizontalSpace_), 0,
                            starSize_.width, starSize_.height));
    row->addSubview(star);
  }
  return row;
}

void PLCWStarRateView::layoutSubviews() {
  ui::View::layoutSubviews();
  // The full row is pinned to the view's edges; the score row follows the score.
  if (backgroundStarView_) backgroundStarView_->setFrame(bounds());
  if (foregroundStarView_ && scoreApplied_) foregroundStarView_->setFrame(foregroundFrame());
}

void PLCWStarRateView::userTapRateView(ui::Point tap) {
  double unit = starSize_.width + horizontalSpace_;
  double whole = std::floor(tap.x / unit);
  double into = (tap.x - whole * unit) / starSize_.width;
  double score = 0;
  if (allowIncompleteStar_)
    score = 0.2 * whole + 0.2 * into;
  else
    score = into > 0 ? 0.2 * (whole + 1) : 0.2 * whole;
  setScorePercent(score);
}

void PLCWStarRateView::setScorePercent(double scorePercent) {
  OS_ASSERT_MAIN_THREAD();
  // A tap right of the last star asks for more than a full score; owners store whole points of
  // five, so the score is limited before it is compared or reported.
  double limited = std::clamp(scorePercent, 0.0, 1.0);
  if (limited == scorePercent_) return;
  scorePercent_ = limited;
  if (auto d = delegate_.lock()) d->starRateViewScorePercentDidChange(*this, limited);
  updateForegroundStarView();
}

ui::Rect PLCWStarRateView::foregroundFrame() const {
  double whole = std::floor(scorePercent_ / 0.2);
  double part = (scorePercent_ - 0.2 * whole) / 0.2;
  double width = (starSize_.width + horizontalSpace_) * whole + part * starSize_.width;
  return ui::Rect(0, (bounds().height() - starSize_.height) / 2, width, starSize_.height);
}

void PLCWStarRateView::updateForegroundStarView() {
  std::weak_ptr<PLCWStarRateView> weak = weakSelf<PLCWStarRateView>();
  os::MainQueue::after(0.01, [weak] {
    auto self = weak.lock();
    if (!self || !self->foregroundStarView_) return;
    self->scoreApplied_ = true;
    ui::View::animate(self->hasAnimation_ ? 0.2 : 0,
                      [self] { self->foregroundStarView_->setFrame(self->foregroundFrame()); });
  });
}
