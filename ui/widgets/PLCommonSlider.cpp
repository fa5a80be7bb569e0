#include "ui/widgets/PLCommonSlider.h"

#include <algorithm>

#include "platform/os/MainQueue.h"

namespace {

constexpr double kDefaultThumbWidth = 40;
constexpr double kSlideDuration = 0.5;

}  // namespace

PLCommonSlider::PLCommonSlider(const ui::Rect& frame) : ui::View(frame) {
  setupUI();
}

void PLCommonSlider::setupUI() {
  label_ = std::make_shared<ui::Label>(bounds());
  label_->setTextAlignment(ui::TextAlignment::Center);
  label_->setFont(font_);

  shadowAnimation_ = std::make_shared<PLSlideShadowAnimation>();
  shadowAnimation_->setAnimatedView(label_);
  shadowAnimation_->setShadowWidth(40);

  foregroundView_ = std::make_shared<ui::View>();
  addSubview(foregroundView_);

  thumbImageView_ = std::make_shared<ui::ImageView>();
  thumbImageView_->layer().setCornerRadius(20);
  thumbImageView_->setUserInteractionEnabled(true);
  addSubview(thumbImageView_);

  layer().setCornerRadius(20);
  setClipsToBounds(true);
  layer().setBorderWidth(0);
  setSliderValue(0, false);
  thumbBack_ = true;
  setBackgroundColor(ui::Color::darkGray());
  foregroundView_->setBackgroundColor(ui::Color::orange());
  touchView_ = thumbImageView_.get();
}

void PLCommonSlider::setText(const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  text_ = text;
  label_->setText(text);
  if (labelAdded_) return;
  labelAdded_ = true;
  insertSubviewAbove(label_, foregroundView_.get());
}

void PLCommonSlider::setFont(const ui::Font& font) {
  OS_ASSERT_MAIN_THREAD();
  font_ = font;
  label_->setFont(font);
}

void PLCommonSlider::setSliderValue(double value, bool animated) {
  setSliderValue(value, animated, nullptr);
}

void PLCommonSlider::setSliderValue(double value, bool animated,
                                    std::function<void(bool)> completion) {
  OS_ASSERT_MAIN_THREAD();
  // The thumb rests only at either end.
  const double v = value >= 1 ? 1 : 0;
  const ui::Point point{v * bounds().width(), 0};
  if (!animated) {
    fillForeGroundViewWithPoint(point);
    return;
  }
  std::function<void(bool)> done;
  if (completion)
    done = [completion = std::move(completion)](bool finished) { completion(finished); };
  ui::View::animate(
      kSlideDuration, [this, point] { fillForeGroundViewWithPoint(point); }, std::move(done));
}

void PLCommonSlider::setColorForBackgroud(ui::Color background, ui::Color foreground,
                                          ui::Color thumb, ui::Color border, ui::Color textColor) {
  OS_ASSERT_MAIN_THREAD();
  setBackgroundColor(background);
  foregroundView_->setBackgroundColor(foreground);
  thumbImageView_->setBackgroundColor(thumb);
  layer().setBorderColor(border);
  label_->setTextColor(textColor);
}

void PLCommonSlider::setThumbImage(ui::ImagePtr image) {
  OS_ASSERT_MAIN_THREAD();
  thumbImage_ = std::move(image);
  thumbImageView_->setImage(thumbImage_);
  ui::Rect frame = thumbImageView_->frame();
  frame.size = thumbImage_ ? thumbImage_->size() : ui::Size{kDefaultThumbWidth, frame.height()};
  thumbImageView_->setFrame(frame);
  setSliderValue(0, false);
}

void PLCommonSlider::setThumbBeginImage(ui::ImagePtr beginImage, ui::ImagePtr finishImage) {
  OS_ASSERT_MAIN_THREAD();
  setThumbImage(std::move(beginImage));
  finishImage_ = std::move(finishImage);
}

void PLCommonSlider::setThumbHidden(bool hidden) {
  OS_ASSERT_MAIN_THREAD();
  thumbHidden_ = hidden;
  thumbImageView_->setHidden(hidden);
  touchView_ = hidden ? static_cast<ui::View*>(this) : thumbImageView_.get();
}

void PLCommonSlider::removeRoundCorners(bool removeRoundCorners, bool removeBorder) {
  OS_ASSERT_MAIN_THREAD();
  if (removeRoundCorners) {
    layer().setCornerRadius(0);
    setClipsToBounds(false);
    thumbImageView_->layer().setCornerRadius(0);
    thumbImageView_->setClipsToBounds(false);
  }
  if (removeBorder) layer().setBorderWidth(0);
}

double PLCommonSlider::thumbWidth() const {
  return thumbImage_ ? thumbImage_->size().width : kDefaultThumbWidth;
}

void PLCommonSlider::fillForeGroundViewWithPoint(ui::Point point) {
  const double width = bounds().width();
  const double t = thumbWidth();
  const double half = t / 2;
  const double x = point.x;
  const double c = std::min(x + half, width);
  if (finishImage_) thumbImageView_->setImage(x < width - half ? thumbImage_ : finishImage_);
  value_ = c > 0 ? c / width : 0;

  // The fill and the thumb stay on the track when the finger leaves it at either end.
  const double fill = std::clamp(x, 0.0, std::max(width, 0.0));
  foregroundView_->setFrame(ui::Rect(0, 0, fill, bounds().height()));
  double left = fill - half;
  if (fill <= 0)
    left = 0;
  else if (fill >= width)
    left = fill - t;
  thumbImageView_->setFrame(ui::Rect(left, 0, t, foregroundView_->frame().height()));
}

bool PLCommonSlider::startedOnTouchView(const ui::Touch& touch) const {
  return touch.view() && touch.view()->isDescendantOf(touchView_);
}

void PLCommonSlider::touchesBegan(const ui::Touches& touches, const ui::Event&) {
  OS_ASSERT_MAIN_THREAD();
  if (touches.empty() || touchView_ != this) return;
  fillForeGroundViewWithPoint(touches.front()->locationIn(this));
}

void PLCommonSlider::touchesMoved(const ui::Touches& touches, const ui::Event&) {
  OS_ASSERT_MAIN_THREAD();
  if (touches.empty() || !startedOnTouchView(*touches.front())) return;
  auto keepAlive = shared_from_this();  // the delegate may take the slider off the screen
  // Past the end the thumb no longer follows.
  if (thumbImageView_->center().x >= bounds().width() - 20) return;
  fillForeGroundViewWithPoint(touches.front()->locationIn(this));
  if (auto d = delegate_.lock()) d->sliderValueChanging(*this);
  if (!thumbBack_) setSliderValue(1, false);
}

void PLCommonSlider::touchesEnded(const ui::Touches& touches, const ui::Event&) {
  OS_ASSERT_MAIN_THREAD();
  if (touches.empty() || !startedOnTouchView(*touches.front())) return;
  auto keepAlive = shared_from_this();  // the delegate may take the slider off the screen
  if (auto d = delegate_.lock()) d->sliderEndValueChanged(*this);
  if (thumbBack_)
    ui::View::animate(kSlideDuration, [this] { fillForeGroundViewWithPoint({20, 0}); });
  else
    setSliderValue(1, false);
}
