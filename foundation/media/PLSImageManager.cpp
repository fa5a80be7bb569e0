#include "foundation/media/PLSImageManager.h"

#include <algorithm>

#include "foundation/media/PLImage.h"
#include "foundation/text/PLStringCrypto.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/ui/GraphicsContext.h"

os::Data PLSImageManager::base64Encoded(const os::Data& data) {
  std::string text = PLString::base64String(std::string(data.begin(), data.end()));
  return os::Data(text.begin(), text.end());
}

std::shared_ptr<ui::Image> PLSImageManager::getJPEGImagerImg(const ui::Image& image, double maxSide) const {
  std::shared_ptr<ui::Image> scaled;
  const ui::Size s = image.size();
  if (s.width > maxSide || s.height > maxSide) {
    const double f = maxSide / std::max(s.width, s.height);
    scaled = imageWithImage(image, {s.width * f, s.height * f});
  }
  const ui::Image& chosen = scaled ? *scaled : image;
  os::Data data = chosen.pngData();
  if (data.empty()) data = chosen.jpegData(0.5);
  return ui::Image::fromData(data);
}

std::vector<std::shared_ptr<ui::Image>> PLSImageManager::getJPEGImagerImgArr(
    const std::vector<std::shared_ptr<ui::Image>>& images, double maxSide) const {
  if (maxSide == 0) maxSide = 1280;
  std::vector<std::shared_ptr<ui::Image>> out;
  for (const auto& image : images)
    if (image) out.push_back(getJPEGImagerImg(*image, maxSide));
  return out;
}

std::shared_ptr<ui::Image> PLSImageManager::imageWithImage(const ui::Image& image, ui::Size size) const {
  return PLImage::redraw(image, size, 1);
}

std::shared_ptr<ui::Image> PLSImageManager::subImageFromImage(const ui::Image& image, const ui::Rect& pixelRect) const {
  auto cut = image.cropped(pixelRect);
  if (!cut) return nullptr;
  return std::make_shared<ui::Image>(cut->pixelWidth(), cut->pixelHeight(), 1.0, cut->pixels());
}

std::shared_ptr<ui::Image> PLSImageManager::composeWithHeader(const ui::Image& header, const ui::Image& content,
                                                              const ui::Image& footer) const {
  const double width = content.size().width;
  const double h1 = header.size().height, h2 = content.size().height, h3 = footer.size().height;
  ui::GraphicsContext ctx({width, h1 + h2 + h3}, true, 0);
  ctx.drawImage(header, ui::Rect({0, 0}, header.size()));
  ctx.drawImage(content, ui::Rect({0, h1}, content.size()));
  ctx.drawImage(footer, ui::Rect({0, h1 + h2}, footer.size()));
  return ctx.image();
}

void PLSImageManager::saveImgToPHPhotoLibrary(const std::shared_ptr<ui::Image>& image) const {
  if (!image) return;
  os::PhotoLibrary::make()->createAsset(image->pngData(), [](bool, const std::optional<std::string>&) {});
}
