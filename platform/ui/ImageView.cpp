/*
 * Chooses which image to show at a given moment and draws it where the content mode places it. No
 * timer runs here: starting an animation only stores a clock reading, and the frame is worked out
 * from the elapsed time whenever it is asked for. Drawing goes through the same choice, while the
 * natural size depends on the plain image alone.
 */
#include "platform/ui/ImageView.h"

#include <cmath>

#include "platform/os/Clock.h"
#include "platform/ui/GraphicsContext.h"

namespace ui {

ImageView::ImageView() { setUserInteractionEnabled(false); }

ImageView::ImageView(ImagePtr image) : ImageView() {
  // The size has to be read before the pointer is moved from on the next line.
  if (image) setFrame(Rect(Point{}, image->size()));
  image_ = std::move(image);
}

ImageView::ImageView(const Rect& frame) : View(frame) { setUserInteractionEnabled(false); }

void ImageView::setImage(ImagePtr image) {
  if (image == image_) return;
  image_ = std::move(image);
  invalidateIntrinsicContentSize();
  setNeedsDisplay();
}

void ImageView::startAnimating() {
  // A running animation keeps its start time; one whose repeats have played out starts afresh.
  if (isAnimating() || animationImages_.empty()) return;
  animating_ = true;
  animationStart_ = os::Clock::now();
}

namespace {
// The platform's pace when no duration is set: thirty frames a second.
double frameSeconds(double duration, size_t frames) {
  return duration > 0 ? duration / static_cast<double>(frames) : 1.0 / 30;
}
}  // namespace

bool ImageView::isAnimating() const {
  if (!animating_ || animationImages_.empty()) return false;
  if (animationRepeatCount_ <= 0) return true;
  double cycle =
      frameSeconds(animationDuration_, animationImages_.size()) * animationImages_.size();
  // Four frames over 2 s, repeated 3 times, end 6 s after the start. The allowance matches the one
  // in animationFrameIndex.
  return os::Clock::now() - animationStart_ + 1e-6 < cycle * animationRepeatCount_;
}

std::optional<size_t> ImageView::animationFrameIndex() const {
  if (!isAnimating()) return std::nullopt;
  size_t n = animationImages_.size();
  // Clock readings since 1970 carry about 1e-7 s of rounding: the allowance keeps a frame
  // boundary reached exactly from reading as the frame before.
  double step = (os::Clock::now() - animationStart_ + 1e-6) / frameSeconds(animationDuration_, n);
  // With four frames over 2 s, 2.6 s elapsed gives step 5.2, so frame 5 % 4 = 1.
  return static_cast<size_t>(std::floor(step)) % n;
}

ImagePtr ImageView::displayedImage() const {
  if (auto frame = animationFrameIndex()) return animationImages_[*frame];
  if (highlighted_ && highlightedImage_) return highlightedImage_;
  return image_;
}

Size ImageView::intrinsicContentSize() const {
  if (!image_) return {kNoIntrinsicMetric, kNoIntrinsicMetric};
  return image_->size();
}

Size ImageView::sizeThatFits(Size) const { return image_ ? image_->size() : Size{}; }

void ImageView::draw(GraphicsContext& ctx, const Rect&) const {
  ImagePtr image = displayedImage();
  if (!image) return;
  Rect r = rectForContentMode(contentMode(), image->size(), bounds());
  if (image->renderingMode() == ImageRenderingMode::AlwaysTemplate) {
    // A template image shows its shape in the tint colour.
    std::vector<std::uint8_t> px = image->pixels();
    Color tint = tintColor();
    // Works on a copy, since the bitmap's pixels are shared. Every fourth byte, the alpha, stays
    // as it was and carries the shape.
    for (size_t i = 0; i < px.size(); i += 4) {
      px[i] = tint.red8();
      px[i + 1] = tint.green8();
      px[i + 2] = tint.blue8();
    }
    ctx.drawImage(Image(image->pixelWidth(), image->pixelHeight(), image->scale(), std::move(px)), r);
    return;
  }
  ctx.drawImage(*image, r);
}

}  // namespace ui
