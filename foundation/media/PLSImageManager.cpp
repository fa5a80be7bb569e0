/*
 * Produces new images from existing images, lists and views, and hands a finished one to the photo
 * library. Resizing goes through PLImage::redraw, while the captures and the composition draw into
 * a graphics context of their own. The two captures that scroll their view save its state first
 * and put it back after rendering, because they work on the live view and not on a copy. The
 * manager holds no state, so its methods can be called in any order.
 */
#include "foundation/media/PLSImageManager.h"

#include <algorithm>

#include "foundation/media/PLImage.h"
#include "foundation/text/PLStringCrypto.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/Layer.h"

os::Data PLSImageManager::base64Encoded(const os::Data& data) {
  // The string serves only as a byte container here; building it from the range keeps zero bytes.
  std::string text = PLString::base64String(std::string(data.begin(), data.end()));
  return os::Data(text.begin(), text.end());
}

std::shared_ptr<ui::Image> PLSImageManager::getJPEGImagerImg(const ui::Image& image,
                                                             double maxSide) const {
  OS_ASSERT_MAIN_THREAD();
  std::shared_ptr<ui::Image> scaled;
  const ui::Size s = image.size();
  if (s.width > maxSide || s.height > maxSide) {
    // One factor for both sides keeps the proportions: 2560 x 1920 with a limit of 1280 gives 0.5,
    // so 1280 x 960. An image within the limit is never enlarged.
    const double f = maxSide / std::max(s.width, s.height);
    scaled = imageWithImage(image, {s.width * f, s.height * f});
  }
  // A reference, so an image that needs no scaling is encoded directly without being copied.
  const ui::Image& chosen = scaled ? *scaled : image;
  os::Data data = chosen.pngData();
  if (data.empty()) data = PLImage::jpegData(chosen, 0.5);
  return ui::Image::fromData(data);
}

std::vector<std::shared_ptr<ui::Image>> PLSImageManager::getJPEGImagerImgArr(
    const std::vector<std::shared_ptr<ui::Image>>& images, double maxSide) const {
  if (maxSide == 0) maxSide = 1280;
  std::vector<std::shared_ptr<ui::Image>> out;
  // Missing images are dropped, so the result can be shorter than the input and positions need not
  // match.
  for (const auto& image : images)
    if (image) out.push_back(getJPEGImagerImg(*image, maxSide));
  return out;
}

std::shared_ptr<ui::Image> PLSImageManager::imageWithImage(const ui::Image& image,
                                                           ui::Size size) const {
  OS_ASSERT_MAIN_THREAD();
  return PLImage::redraw(image, size, 1);
}

std::shared_ptr<ui::Image> PLSImageManager::subImageFromImage(const ui::Image& image,
                                                              const ui::Rect& pixelRect) const {
  OS_ASSERT_MAIN_THREAD();
  auto cut = image.cropped(pixelRect);
  if (!cut) return nullptr;
  // The cut pixels are wrapped again at scale 1, so the size in points equals the size in pixels
  // whatever the scale of the source.
  return std::make_shared<ui::Image>(cut->pixelWidth(), cut->pixelHeight(), 1.0, cut->pixels());
}

std::shared_ptr<ui::Image> PLSImageManager::screenShotForIndexPaths(
    const std::vector<ui::IndexPath>& indexPaths, ui::TableView& tableView,
    const std::vector<double>& heights) const {
  OS_ASSERT_MAIN_THREAD();
  // Read before the loop below starts scrolling, since it is the position to return to.
  const ui::Point offset = tableView.contentOffset();
  auto step = [&](size_t i) {
    if (heights.empty()) return tableView.rowHeight();
    // A row beyond the end of a shorter list counts as height 0, so the rows after it are drawn at
    // the same y.
    return i < heights.size() ? heights[i] : 0.0;
  };
  // Without heights the rows are as high as the table's rows, so the canvas is made for them.
  double height = 0;
  // Given heights are all summed, even those beyond the last row; the extra ones leave empty space
  // at the bottom.
  const size_t steps = heights.empty() ? indexPaths.size() : heights.size();
  for (size_t i = 0; i < steps; ++i) height += step(i);
  const double width = tableView.bounds().width();
  if (width <= 0 || height <= 0) return nullptr;

  ui::GraphicsContext ctx({width, height}, false, 0);
  double y = 0;
  for (size_t i = 0; i < indexPaths.size(); ++i) {
    tableView.scrollToRowAtIndexPath(indexPaths[i], ui::TableViewScrollPosition::None, false);
    if (ui::TableViewCell* cell = tableView.cellForRowAtIndexPath(indexPaths[i])) {
      // Saving and restoring keeps each translation relative to the canvas top; otherwise the
      // offsets would add up from row to row.
      ctx.saveState();
      ctx.translate(0, y);
      cell->layer().render(ctx);
      ctx.restoreState();
    }
    // Advances even when the table gave no cell, so a missing row leaves a gap and later rows keep
    // their place. Heights of 50 and 70 put the rows at 0 and 50 on a canvas 120 high.
    y += step(i);
  }
  auto image = ctx.image();
  tableView.setContentOffset(offset);
  return image;
}

std::shared_ptr<ui::Image> PLSImageManager::captureView(ui::View& view) const {
  OS_ASSERT_MAIN_THREAD();
  auto* scroll = dynamic_cast<ui::ScrollView*>(&view);
  const ui::Size size = scroll ? scroll->contentSize() : view.frame().size;
  if (size.width <= 0 || size.height <= 0) return nullptr;
  ui::GraphicsContext ctx(size, true, 0);
  const ui::Rect bounds = view.bounds();
  // The bounds origin of a scroll view is its content offset, so a list scrolled to 300 is drawn
  // shifted up by 300. Unlike captureScrollView, this method neither moves nor resizes the view.
  ctx.translate(-bounds.minX(), -bounds.minY());
  view.layer().render(ctx);
  return ctx.image();
}

std::shared_ptr<ui::Image> PLSImageManager::captureScrollView(ui::ScrollView& scrollView) const {
  OS_ASSERT_MAIN_THREAD();
  const ui::Size size = scrollView.contentSize();
  if (size.width <= 0 || size.height <= 0) return nullptr;
  const ui::Point offset = scrollView.contentOffset();
  const ui::Rect frame = scrollView.frame();
  scrollView.setContentOffset({0, 0});
  // With the frame as large as the content, every row counts as in view and can be laid out and
  // rendered.
  scrollView.setFrame(ui::Rect({0, 0}, size));
  // Lists make the cells of the rows that have come into view only in a layout pass.
  scrollView.layoutIfNeeded();
  ui::GraphicsContext ctx(size, true, 0);
  scrollView.layer().render(ctx);
  scrollView.setContentOffset(offset);
  scrollView.setFrame(frame);
  // A second layout pass fits the subviews to the restored frame again.
  scrollView.layoutIfNeeded();
  return ctx.image();
}

std::shared_ptr<ui::Image> PLSImageManager::composeWithHeader(const ui::Image& header,
                                                              const ui::Image& content,
                                                              const ui::Image& footer) const {
  OS_ASSERT_MAIN_THREAD();
  const double width = content.size().width;
  const double h1 = header.size().height, h2 = content.size().height, h3 = footer.size().height;
  // Heights of 40, 500 and 60 give a canvas 600 high, with the content at 40 and the footer at
  // 540. The parts keep their own size, so a header or footer wider than the content is cut off at
  // the right.
  ui::GraphicsContext ctx({width, h1 + h2 + h3}, true, 0);
  ctx.drawImage(header, ui::Rect({0, 0}, header.size()));
  ctx.drawImage(content, ui::Rect({0, h1}, content.size()));
  ctx.drawImage(footer, ui::Rect({0, h1 + h2}, footer.size()));
  return ctx.image();
}

void PLSImageManager::saveImgToPHPhotoLibrary(const std::shared_ptr<ui::Image>& image) const {
  OS_ASSERT_MAIN_THREAD();
  if (!image) return;
  os::PhotoLibrary::make()->createAsset(image->pngData(),
                                        [](bool, const std::optional<std::string>&) {});
}
