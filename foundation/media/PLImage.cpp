#include "foundation/media/PLImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/os/MainQueue.h"
#include "platform/ui/BezierPath.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/Layer.h"
#include "platform/ui/Screen.h"

namespace PLImage {

os::Data jpegData(const ui::Image& image, double quality) {
  const auto& rgba = image.pixels();
  bool clear = false;
  for (size_t i = 3; i < rgba.size() && !clear; i += 4) clear = rgba[i] < 255;
  if (!clear) return image.jpegData(quality);
  std::vector<std::uint8_t> onWhite(rgba.size());
  for (size_t i = 0; i < rgba.size(); i += 4) {
    const unsigned a = rgba[i + 3];
    for (size_t c = 0; c < 3; ++c)
      onWhite[i + c] = static_cast<std::uint8_t>((rgba[i + c] * a + 255 * (255 - a) + 127) / 255);
    onWhite[i + 3] = 255;
  }
  return ui::Image(image.pixelWidth(), image.pixelHeight(), image.scale(), std::move(onWhite))
      .jpegData(quality);
}

std::shared_ptr<ui::Image> redraw(const ui::Image& image, ui::Size size, double scale,
                                  bool opaque) {
  OS_ASSERT_MAIN_THREAD();
  ui::GraphicsContext ctx(size, opaque, scale);
  ctx.drawImage(image, ui::Rect({0, 0}, size));
  return ctx.image();
}

std::shared_ptr<ui::Image> imageWithColor(const ui::Image& image, ui::Color color) {
  OS_ASSERT_MAIN_THREAD();
  ui::GraphicsContext ctx(image.size(), false, image.scale());
  // The receiver's alpha is the clip; a flipped canvas over a flipped mask is the same bitmap.
  std::vector<std::uint8_t> coverage(static_cast<size_t>(ctx.pixelWidth()) * ctx.pixelHeight(), 0);
  const auto& px = image.pixels();
  for (int y = 0; y < std::min(ctx.pixelHeight(), image.pixelHeight()); ++y)
    for (int x = 0; x < std::min(ctx.pixelWidth(), image.pixelWidth()); ++x)
      coverage[static_cast<size_t>(y) * ctx.pixelWidth() + x] =
          px[(static_cast<size_t>(y) * image.pixelWidth() + x) * 4 + 3];
  ctx.clipToMask(coverage);
  ctx.setFillColor(color);
  ctx.fillRect(ui::Rect({0, 0}, image.size()));
  return ctx.image();
}

std::shared_ptr<ui::Image> imageWithColor(ui::Color color, ui::Size size) {
  OS_ASSERT_MAIN_THREAD();
  if (color.isNone() || size.width <= 0 || size.height <= 0) return nullptr;
  ui::GraphicsContext ctx(size, false, 0);
  ctx.setFillColor(color);
  ctx.fillRect(ui::Rect({0, 0}, size));
  return ctx.image();
}

std::shared_ptr<ui::Image> roundedImageWithCornerRadius(const ui::Image& image, double radius,
                                                        const ui::Rect& rect) {
  OS_ASSERT_MAIN_THREAD();
  const ui::Rect area({0, 0}, rect.size);
  ui::GraphicsContext ctx(rect.size, false, 0);
  ctx.clipToPath(ui::BezierPath::roundedRect(area, radius));
  ctx.drawImage(image, area);
  return ctx.image();
}

std::shared_ptr<ui::Image> image(const ui::Image& source, int64_t rotation) {
  OS_ASSERT_MAIN_THREAD();
  auto flat = redraw(source, source.size(), 1);
  if (rotation < 1 || rotation > 3) return flat;
  const int w = flat->pixelWidth(), h = flat->pixelHeight();
  const bool quarter = rotation != 1;
  const int nw = quarter ? h : w, nh = quarter ? w : h;
  std::vector<std::uint8_t> out(static_cast<size_t>(nw) * nh * 4);
  const auto& in = flat->pixels();
  for (int y = 0; y < nh; ++y)
    for (int x = 0; x < nw; ++x) {
      int sx, sy;
      if (rotation == 1) {
        sx = w - 1 - x, sy = h - 1 - y;
      } else if (rotation == 2) {
        sx = w - 1 - y, sy = x;  // a quarter turn counter-clockwise
      } else {
        sx = y, sy = h - 1 - x;  // three quarters counter-clockwise
      }
      std::copy_n(&in[(static_cast<size_t>(sy) * w + sx) * 4], 4,
                  &out[(static_cast<size_t>(y) * nw + x) * 4]);
    }
  return std::make_shared<ui::Image>(nw, nh, 1.0, std::move(out));
}

os::Data resetSizeOfImageData(const ui::Image& source, int64_t maxSizeKB) {
  OS_ASSERT_MAIN_THREAD();
  const ui::Size s = source.size();
  const double t = std::max(s.width / 1024, s.height / 1024);
  const ui::Size target = t > 1 ? ui::Size{s.width / t, s.height / t} : s;
  auto drawn = redraw(source, target, 1);
  os::Data data = jpegData(*drawn, 1.0);
  if (maxSizeKB < static_cast<int64_t>(data.size() / 1024)) return jpegData(*drawn, 0.4);
  return data;
}

std::shared_ptr<ui::Image> getThumImgOfConextWithData(const os::Data& data, int32_t maxPixelSize) {
  OS_ASSERT_MAIN_THREAD();
  if (data.empty() || maxPixelSize <= 0) return nullptr;
  auto decoded = ui::Image::fromData(data);
  if (!decoded) return nullptr;
  const double w = decoded->size().width, h = decoded->size().height, m = maxPixelSize;
  ui::Size target;
  if (w > h)
    target = {m, std::floor(h / static_cast<float>(w / m))};
  else
    target = {std::floor(w / static_cast<float>(h / m)), m};
  return redraw(*decoded, target, 0);
}

std::shared_ptr<ui::Image> imageAddCornerWithImage(const ui::Image& image, double radius,
                                                   ui::Size size) {
  OS_ASSERT_MAIN_THREAD();
  return roundedImageWithCornerRadius(image, radius, ui::Rect({0, 0}, size));
}

std::shared_ptr<ui::Image> drawRoundedCornerImageWithSize(ui::Size size, double radius,
                                                          double borderWidth,
                                                          ui::Color backgroundColor,
                                                          ui::Color borderColor) {
  OS_ASSERT_MAIN_THREAD();
  ui::GraphicsContext ctx(size, false, 0);
  // Inset by half the border so that the whole stroke lies inside the image.
  const double inset = borderWidth / 2;
  const auto path = ui::BezierPath::roundedRect(
      ui::Rect(inset, inset, size.width - borderWidth, size.height - borderWidth), radius);
  ctx.setFillColor(backgroundColor);
  ctx.fillPath(path);
  ctx.setStrokeColor(borderColor);
  ctx.setLineWidth(borderWidth);
  ctx.strokePath(path);
  return ctx.image();
}

std::shared_ptr<ui::Image> normalSnapShotImage(const ui::View& view, const ui::Rect& rect) {
  OS_ASSERT_MAIN_THREAD();
  const double scale = ui::Screen::main().scale();
  auto whole = view.snapshotImage(scale);
  if (!whole) return nullptr;
  auto cut = whole->cropped(ui::Rect({rect.origin.x * scale, rect.origin.y * scale},
                                     {rect.size.width * scale, rect.size.height * scale}));
  if (!cut) return nullptr;
  return std::make_shared<ui::Image>(cut->pixelWidth(), cut->pixelHeight(), 1.0, cut->pixels());
}

}  // namespace PLImage
