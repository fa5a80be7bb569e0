#pragma once
// An image view: shows an image under its content mode; its natural size is the image's size in
// points. It can cycle through animation images: while animating, the frame shown follows the
// clock (duration / frames each, repeating forever or the set number of times). Takes no touches
// unless told to.
#include <optional>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/View.h"

namespace ui {

class ImageView : public View {
 public:
  ImageView();
  explicit ImageView(ImagePtr image);
  explicit ImageView(const Rect& frame);

  ImagePtr image() const { return image_; }
  void setImage(ImagePtr image);
  ImagePtr highlightedImage() const { return highlightedImage_; }
  void setHighlightedImage(ImagePtr image) { highlightedImage_ = std::move(image); }
  bool isHighlighted() const { return highlighted_; }
  void setHighlighted(bool h) { highlighted_ = h; }
  const std::vector<ImagePtr>& animationImages() const { return animationImages_; }
  void setAnimationImages(std::vector<ImagePtr> images) { animationImages_ = std::move(images); }
  double animationDuration() const { return animationDuration_; }
  void setAnimationDuration(double d) { animationDuration_ = d; }
  int animationRepeatCount() const { return animationRepeatCount_; }
  void setAnimationRepeatCount(int n) { animationRepeatCount_ = n; }
  void startAnimating();
  void stopAnimating() { animating_ = false; }
  // Animating until the set repeats have played out.
  bool isAnimating() const;
  // The index of the animation frame shown now; nullopt when not animating.
  std::optional<size_t> animationFrameIndex() const;
  // The image shown now: the animation frame while animating, else the highlighted one when
  // highlighted and set, else the image.
  ImagePtr displayedImage() const;

  Size intrinsicContentSize() const override;
  Size sizeThatFits(Size size) const override;
  void draw(GraphicsContext& ctx, const Rect& rect) const override;

 private:
  ImagePtr image_;
  ImagePtr highlightedImage_;
  bool highlighted_ = false;
  std::vector<ImagePtr> animationImages_;
  double animationDuration_ = 0;
  int animationRepeatCount_ = 0;
  bool animating_ = false;
  double animationStart_ = 0;
};

using ImageViewPtr = std::shared_ptr<ImageView>;

}  // namespace ui
