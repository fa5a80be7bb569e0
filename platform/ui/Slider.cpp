/*
 * Maps between a value and a place along a track, in both directions, and lets a finger drag the
 * thumb. thumbCenterForValue and valueAt both leave half a thumb free at each end, so drawing and
 * touch agree. The tracking methods go through setValue, which keeps the value in range, and they
 * alone send ValueChanged, so a value set in code is silent.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/os/MainQueue.h"
#include "platform/ui/BezierPath.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/GraphicsContext.h"

namespace ui {

namespace {
constexpr double kDefaultThumb = 28;
constexpr double kTrackHeight = 2;
}  // namespace

Slider::Slider() : Slider(Rect(0, 0, 118, 31)) {}

Slider::Slider(const Rect& frame) : Control(frame) {}

void Slider::setValue(double value, bool) {
  OS_ASSERT_MAIN_THREAD();
  if (std::isnan(value)) return;  // a length not known yet moves nothing
  // The upper bound is never below the lower one, as std::clamp requires.
  value_ = std::clamp(value, minimum_, std::max(minimum_, maximum_));
  setNeedsDisplay();
}

void Slider::setMinimumValue(double value) {
  minimum_ = value;
  // The bound set last wins and pushes the other along: a minimum of 5 with a maximum of 3 makes
  // both 5. Setting the value again then pulls it into the new range.
  if (maximum_ < minimum_) maximum_ = minimum_;
  setValue(value_);
}

void Slider::setMaximumValue(double value) {
  maximum_ = value;
  if (minimum_ > maximum_) minimum_ = maximum_;
  setValue(value_);
}

void Slider::setThumbImage(ImagePtr image, unsigned state) {
  if (image)
    thumbImages_[state] = std::move(image);
  else
    thumbImages_.erase(state);
  setNeedsDisplay();
}

ImagePtr Slider::thumbImageForState(unsigned state) const {
  auto it = thumbImages_.find(state);
  // A state without its own image uses the normal one; null means the plain round thumb is drawn.
  if (it == thumbImages_.end()) it = thumbImages_.find(StateNormal);
  return it == thumbImages_.end() ? nullptr : it->second;
}

double Slider::thumbWidth() const {
  auto image = currentThumbImage();
  return image ? image->size().width : kDefaultThumb;
}

Point Slider::thumbCenterForValue(double value) const {
  const Rect b = bounds();
  const double half = thumbWidth() / 2;
  const double span = std::max(0.0, b.width() - 2 * half);
  const double range = maximum_ - minimum_;
  // With a width of 118 and a thumb of 28, the centre travels 90 from 14: value 5 in 0 to 10 gives
  // 14 + 45 = 59. An empty range puts the thumb at the start instead of dividing by zero.
  const double share = range > 0 ? (std::clamp(value, minimum_, maximum_) - minimum_) / range : 0;
  return {b.minX() + half + span * share, b.midY()};
}

double Slider::valueAt(double x) const {
  const Rect b = bounds();
  const double half = thumbWidth() / 2;
  const double span = b.width() - 2 * half;
  // A slider no wider than its thumb has no travel to divide by.
  if (span <= 0) return minimum_;
  const double share = std::clamp((x - b.minX() - half) / span, 0.0, 1.0);
  return minimum_ + share * (maximum_ - minimum_);
}

void Slider::follow(const Touch& touch) {
  const double before = value_;
  setValue(valueAt(touch.locationIn(this).x));
  // Compared after clamping, so dragging on beyond an end sends nothing more.
  if (continuous_ && value_ != before) sendActionsForControlEvents(ValueChanged);
}

bool Slider::beginTracking(const Touch& touch) {
  follow(touch);
  return true;
}

bool Slider::continueTracking(const Touch& touch) {
  follow(touch);
  return true;
}

void Slider::endTracking(const Touch& touch) {
  // For a continuous slider, follow has already reported the earlier moves, so only a change made
  // by the lift itself is sent.
  const double before = value_;
  setValue(valueAt(touch.locationIn(this).x));
  // A slider that is not continuous reports its value once, when the finger lifts.
  if (!continuous_ || value_ != before) sendActionsForControlEvents(ValueChanged);
}

bool Slider::gestureRecognizerShouldBegin(GestureRecognizer& recognizer) {
  // Refuses a pan that belongs to another view, such as a scroll view around the slider, so that
  // it does not compete with dragging the thumb.
  if (recognizer.view() != this && dynamic_cast<PanGestureRecognizer*>(&recognizer)) return false;
  return Control::gestureRecognizerShouldBegin(recognizer);
}

void Slider::draw(GraphicsContext& ctx, const Rect&) const {
  const Rect b = bounds();
  const Point thumb = thumbCenterForValue(value_);
  const double y = b.midY() - kTrackHeight / 2;
  ctx.setFillColor(minimumTint_);
  ctx.fillPath(BezierPath::roundedRect(Rect(b.minX(), y, thumb.x - b.minX(), kTrackHeight), 1));
  ctx.setFillColor(maximumTint_);
  ctx.fillPath(BezierPath::roundedRect(Rect(thumb.x, y, b.maxX() - thumb.x, kTrackHeight), 1));
  // The thumb is drawn last to cover the point where the two track pieces meet.
  const double w = thumbWidth();
  if (auto image = currentThumbImage()) {
    const Size s = image->size();
    ctx.drawImage(*image, Rect(thumb.x - s.width / 2, thumb.y - s.height / 2, s.width, s.height));
  } else {
    ctx.setFillColor(Color::whiteColor());
    ctx.fillPath(BezierPath::oval(Rect(thumb.x - w / 2, thumb.y - w / 2, w, w)));
  }
}

}  // namespace ui
