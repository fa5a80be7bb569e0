#pragma once
// An image view: shows an image under its content mode; its natural size is the image's size in
// points. It can cycle through animation images (recorded as animating). Takes no touches unless
// told to.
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
  void startAnimating() { animating_ = !animationImages_.empty(); }
  void stopAnimating() { animating_ = false; }
  bool isAnimating() const { return animating_; }
  // The image shown now (the highlighted one when highlighted and set).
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
};

using ImageViewPtr = std::shared_ptr<ImageView>;

}  // namespace ui
