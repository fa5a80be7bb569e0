/*
 * Makes photos smaller in two ways: one method lowers the JPEG quality and leaves the dimensions
 * alone, the others redraw the image through PLImage::redraw on a canvas of scale 1, where one
 * point is one pixel.
 */
#include "foundation/media/PLImageScale.h"

#include <algorithm>

#include "foundation/media/PLImage.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Screen.h"

os::Data PLImageScale::compressOriginalImage(const ui::Image& image, double maxBytes) {
  // Encoding only: the album picker compresses its photos on a background queue.
  double quality = 1.0;
  os::Data data = PLImage::jpegData(image, quality);
  size_t length = data.size();
  while (static_cast<double>(length) > maxBytes) {
    quality *= 0.5;
    data = PLImage::jpegData(image, quality);
    // An unchanged length means halving the quality has stopped helping, so an unreachable limit
    // still ends the loop.
    if (data.size() == length) break;
    length = data.size();
  }
  return data;
}

std::shared_ptr<ui::Image> PLImageScale::scaledImageWithImage(const ui::Image& image) {
  OS_ASSERT_MAIN_THREAD();
  const ui::Size s = image.size();
  double f = ui::Screen::main().scale();
  // 1600 x 1200 gives f = max(2, 1.5) = 2, so 800 x 600.
  if (s.width > 800 || s.height > 800) f = std::max(s.width / 800, s.height / 800);
  return PLImage::redraw(image, {s.width / f, s.height / f}, 1);
}

std::shared_ptr<ui::Image> PLImageScale::scaleImage(const ui::Image& image, float scale) {
  OS_ASSERT_MAIN_THREAD();
  const ui::Size s = image.size();
  return PLImage::redraw(image, {s.width * scale, s.height * scale}, 1);
}

std::shared_ptr<ui::Image> PLImageScale::thumbnailWithImage(const std::shared_ptr<ui::Image>& image,
                                                            double side) {
  OS_ASSERT_MAIN_THREAD();
  if (!image) return nullptr;
  const ui::Size s = image->size();
  if (s.width < side || s.height < side) return image;
  // The smaller ratio keeps both sides at least `side`: 400 x 300 with side 100 gives f = 3, about
  // 133 x 100.
  const double f = std::min(s.width / side, s.height / side);
  return PLImage::redraw(*image, {s.width / f, s.height / f}, 1);
}
