/*
 * Draws each share as a full-size gradient layer masked by a stroked arc, so a segment's thickness
 * is simply its mask's line width. New data is stored and flagged, and the next layout pass builds
 * the layers, because the arcs depend on the final bounds. A touch is turned into a radius and a
 * fraction of a turn, matched against the same cumulative shares that placed the arcs, and passed
 * to the enlarging method. That method animates the masks and keeps the selection in numbers_ and
 * biggestIndex_, which outlive a redraw until they are reset.
 */
#include "workbench/ranking/PLHousePieChartView.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Responder.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr double kPi = std::numbers::pi;
// The segments are strokes centred on radius 66.25 and 12.5 wide, so they reach from 60 to 72.5;
// taps are tested against these two edges. Change the four values together.
constexpr double kInnerRadius = 60;
constexpr double kOuterRadius = 72.5;
constexpr double kSegmentRadius = 66.25;
constexpr double kSegmentWidth = 12.5;
constexpr double kEnlargedWidth = 27;

// Checks every step of the lookup, so a colour list that is too short or badly formed yields no
// text instead of failing.
std::optional<std::string> hexAt(const os::Value& colors, size_t index, const char* key) {
  if (!colors.is_array() || index >= colors.size()) return std::nullopt;
  const os::Value& pair = colors[index];
  if (!pair.is_object() || !pair.contains(key) || !pair[key].is_string()) return std::nullopt;
  return pair[key].get<std::string>();
}

std::shared_ptr<ui::SpringAnimation> widthSpring(double from, double to) {
  auto spring = ui::SpringAnimation::make("lineWidth");
  spring->fromValue = from;
  spring->toValue = to;
  // With mass 1 and stiffness 400, critical damping would be 2 * sqrt(400) = 40; at 26 the width
  // overshoots a little before it settles.
  spring->damping = 26;
  spring->initialVelocity = 10;
  spring->mass = 1;
  spring->stiffness = 400;
  // The settling time follows from the damping, mass, stiffness and velocity, so it is read after
  // they are set.
  spring->duration = spring->settlingDuration();
  // The mask's own lineWidth stays 12.5; without these two settings an enlarged segment would snap
  // back when the spring ends.
  spring->removedOnCompletion = false;
  spring->fillMode = "forwards";
  return spring;
}

}  // namespace

PLHousePieChartView::PLHousePieChartView(const ui::Rect& frame) : ui::View(frame) {}

void PLHousePieChartView::sendInRatios(const std::vector<double>& ratios, const os::Value& colors,
                                       bool needAnimation, ArcBlock shouldBiggerPartClicked) {
  OS_ASSERT_MAIN_THREAD();
  // Whitens the old segments, which stay in place until the next layout pass replaces them.
  for (auto& segment : gras_)
    segment->colors = {PLColorFromHex("#FFFFFF"), PLColorFromHex("#FFFFFF")};
  arcBlock_ = std::move(shouldBiggerPartClicked);

  double sum = 0;
  for (double r : ratios) sum += r;
  // Shares such as {0, 0, 0} count as no data. The single share 1.0 then makes the grey arc a full
  // turn.
  if (ratios.empty() || sum < 0.001) {
    isThereNoData_ = true;
    ratios_ = {1.0};
    colors_ = os::Value::array();
    colors_.push_back(os::Value{{"startKey", "#f0f0f0"}, {"endKey", "#f0f0f0"}});
    addIBackgroundmage();
  } else {
    isThereNoData_ = false;
    ratios_ = ratios;
    colors_ = colors;
  }
  displayAnimated_ = needAnimation;
  needsChartDraw_ = true;
  setNeedsDisplay();
  setNeedsLayout();
}

void PLHousePieChartView::layoutSubviews() {
  ui::View::layoutSubviews();
  // Later layout passes leave the drawing alone, so a change of bounds does not redraw the chart
  // until data is sent in again.
  if (!needsChartDraw_) return;
  needsChartDraw_ = false;
  drawChart();
}

// Adds up the shares before the segment: for {0.25, 0.5, 0.25}, segment 1 runs from 0.25 to 0.75.
// Drawing and touch matching both rely on it, which keeps them in step.
std::pair<double, double> PLHousePieChartView::segmentTurns(size_t index) const {
  double before = 0;
  for (size_t i = 0; i < index && i < ratios_.size(); ++i) before += ratios_[i];
  const double share = index < ratios_.size() ? ratios_[index] : 0;
  return {before, before + share};
}

void PLHousePieChartView::drawChart() {
  OS_ASSERT_MAIN_THREAD();
  setBackgroundColor(PLColorFromHex("#FFFFFF"));
  for (auto& segment : gras_) segment->removeFromSuperlayer();
  gras_.clear();

  const ui::Rect b = bounds();
  const ui::Point centre{b.midX(), b.midY()};
  for (size_t i = 0; i < ratios_.size(); ++i) {
    const auto [from, to] = segmentTurns(i);
    auto segment = ui::GradientLayer::make();
    segment->setFrame(b);
    segment->colors = {PLColorFromHex(hexAt(colors_, i, "startKey")),
                       PLColorFromHex(hexAt(colors_, i, "endKey"))};
    segment->locations = {0, 1};
    // The gradient runs down the whole chart, not along the arc, so a segment shows the colours
    // belonging to its height.
    segment->startPoint = {0.5, 0};
    segment->endPoint = {0.5, 1};
    auto arc = ui::ShapeLayer::make();
    arc->setFrame(ui::Rect(0, 0, b.width(), b.height()));
    // Angle 0 points to three o'clock, so 3 * kPi / 2 moves the start to twelve. A share boundary
    // at 0.25 gives 2 * kPi, which is three o'clock.
    arc->path = ui::BezierPath::arc(centre, kSegmentRadius, 2 * kPi * from + 3 * kPi / 2,
                                    2 * kPi * to + 3 * kPi / 2, true);
    arc->lineWidth = kSegmentWidth;
    // A mask uses opacity alone: any opaque stroke would do, but a fill would uncover the middle
    // as well.
    arc->strokeColor = ui::Color::black();
    arc->fillColor = ui::Color::none();
    segment->setMask(arc);
    layer().addSublayer(segment);
    gras_.push_back(segment);
  }

  if (displayAnimated_ && !isThereNoData_) {
    animationLayer_ = ui::ShapeLayer::make();
    animationLayer_->setFrame(ui::Rect(0, 0, b.width(), b.height()));
    // A stroke as wide as the view on a radius of half that width covers everything from the
    // centre outwards, so strokeEnd opens the chart like a fan.
    animationLayer_->path = ui::BezierPath::arc(centre, b.width() / 2, -kPi / 2, 3 * kPi / 2, true);
    animationLayer_->lineWidth = b.width();
    animationLayer_->strokeColor = ui::Color::black();
    animationLayer_->fillColor = ui::Color::none();
    // Nothing shows before the sweep starts. The layer keeps this 0 as its own value, so the
    // forwards fill must hold 1 afterwards or the finished chart would vanish.
    animationLayer_->strokeEnd = 0;
    auto sweep = ui::BasicAnimation::make("strokeEnd");
    sweep->fromValue = 0.0;
    sweep->toValue = 1.0;
    sweep->duration = 0.618;
    sweep->removedOnCompletion = false;
    sweep->fillMode = "forwards";
    animationLayer_->addAnimation(sweep, "circleAnimation");
    layer().setMask(animationLayer_);

    // One cover, kept above the segments of every later draw.
    if (insideCoverLayer_) insideCoverLayer_->removeFromSuperlayer();
    insideCoverLayer_ = ui::GradientLayer::make();
    insideCoverLayer_->setFrame(b);
    insideCoverLayer_->colors = {PLColorFromHex("#FFFFFF"), PLColorFromHex("#FFFFFF")};
    auto ring = ui::ShapeLayer::make();
    ring->setFrame(ui::Rect(0, 0, b.width(), b.height()));
    // Covers radius 36 to 60 in white. An enlarged segment spans 52.75 to 79.75, and the cover
    // hides the part inside 60, so it seems to grow outwards.
    ring->path = ui::BezierPath::arc(centre, 48, -kPi / 2, 3 * kPi / 2, true);
    ring->lineWidth = 24;
    ring->strokeColor = ui::Color::black();
    ring->fillColor = ui::Color::none();
    insideCoverLayer_->setMask(ring);
    layer().addSublayer(insideCoverLayer_);
    addIBackgroundmage();
  } else if (insideCoverLayer_) {
    // Keep the cover over the new segments, as it lay over the old ones.
    insideCoverLayer_->removeFromSuperlayer();
    layer().addSublayer(insideCoverLayer_);
  }
}

void PLHousePieChartView::addIBackgroundmage() {
  OS_ASSERT_MAIN_THREAD();
  auto picture = ui::Image::named("datacount_piebg");
  if (!backgroundImageView_) backgroundImageView_ = std::make_shared<ui::ImageView>();
  backgroundImageView_->setImage(picture);
  const ui::Size size = picture ? picture->size() : ui::Size{0, 0};
  // Centred on the ring: the chart's own width, which is the screen's where the chart spans it.
  backgroundImageView_->setFrame(ui::Rect((bounds().width() - size.width) / 2,
                                          (bounds().height() - size.height) / 2, size.width,
                                          size.height));
  // Adding the view again brings it back to the front, above the layers just added.
  addSubview(backgroundImageView_);
}

void PLHousePieChartView::touchesBegan(const ui::Touches& touches, const ui::Event&) {
  OS_ASSERT_MAIN_THREAD();
  if (isThereNoData_ || gras_.empty() || touches.empty()) return;
  const ui::Point p = touches.front()->locationIn(this);
  const ui::Rect b = bounds();
  const double dx = p.x - b.midX();
  const double dy = p.y - b.midY();
  const double distance = std::hypot(dx, dy);
  if (distance < kInnerRadius || distance > kOuterRadius) return;
  // Turns clockwise from twelve o'clock (y grows downwards).
  double turn = (std::atan2(dy, dx) + kPi / 2) / (2 * kPi);
  if (turn < 0) turn += 1;
  if (turn >= 1) turn -= 1;
  for (size_t i = 0; i < gras_.size(); ++i) {
    const auto [from, to] = segmentTurns(i);
    // Both ends count, so a touch exactly on a shared boundary goes to the earlier segment. If the
    // shares add up to less than 1, a touch in the gap matches none.
    if (turn >= from && turn <= to) {
      letSomePartBeingBigeerWithIndex(static_cast<int64_t>(i));
      return;
    }
  }
}

// One flag per segment, 1 for the enlarged one. The size is taken from the drawn segments when the
// list is empty and then stays until resetSelectState clears it.
void PLHousePieChartView::ensureNumbers() {
  if (numbers_.empty()) numbers_.assign(gras_.size(), 0);
}

void PLHousePieChartView::letSomePartBeingBigeerWithIndex(int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  ensureNumbers();
  const auto count = static_cast<int64_t>(numbers_.size());
  const auto drawn = static_cast<int64_t>(gras_.size());
  if (index < 0 || index >= count || index >= drawn || isThereNoData_) return;
  const auto i = static_cast<size_t>(index);
  if (numbers_[i] == 1) return;

  // The enlarged index may date from data with more segments than are drawn now.
  const bool previousDrawn = biggestIndex_ >= 0 && biggestIndex_ < drawn;
  if (biggestIndex_ >= 0 && biggestIndex_ < count) numbers_[static_cast<size_t>(biggestIndex_)] = 0;
  numbers_[i] = 1;
  displayAnimated_ = false;

  if (auto mask = gras_[i]->mask())
    mask->addAnimation(widthSpring(kSegmentWidth, kEnlargedWidth), "lineWidth");
  // Before the first selection biggestIndex_ is 0 with nothing enlarged; choosing segment 2 then
  // gives segment 0 a spring from 12.5 to 12.5, which changes nothing visible.
  if (index != biggestIndex_) {
    if (previousDrawn)
      if (auto mask = gras_[static_cast<size_t>(biggestIndex_)]->mask())
        mask->addAnimation(widthSpring(kSegmentWidth, kSegmentWidth), "lineWidth");
    biggestIndex_ = index;
  }
  // Called last, so the block already sees the new biggestIndex().
  if (arcBlock_) arcBlock_(index);
}

void PLHousePieChartView::resetSelectState() {
  OS_ASSERT_MAIN_THREAD();
  for (auto& n : numbers_)
    if (n == 1) n = 0;
  // Emptying the list lets the next selection size it to the segments drawn by then.
  numbers_.clear();
  biggestIndex_ = 0;
}
