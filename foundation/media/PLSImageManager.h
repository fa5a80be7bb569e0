#pragma once
// Image helpers without state: Base64, redrawing to a longest side, cut-outs, screenshots of
// lists and views, composition of long images and the simple save into the photo library. Main
// thread (drawing).
#include <memory>
#include <vector>

#include "platform/os/Value.h"
#include "platform/ui/Image.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/View.h"

class PLSImageManager {
 public:
  // The Base64 text of the bytes ("+" and "/", "=" padding, no line breaks) as UTF-8 bytes.
  static os::Data base64Encoded(const os::Data& data);

  // Scaled so that the longer side is at most `maxSide` (aspect kept), then through PNG (JPEG of
  // quality 0.5 when PNG gives nothing) and decoded again.
  std::shared_ptr<ui::Image> getJPEGImagerImg(const ui::Image& image, double maxSide) const;
  // The same for each image in order; a side of 0 means 1280.
  std::vector<std::shared_ptr<ui::Image>> getJPEGImagerImgArr(
      const std::vector<std::shared_ptr<ui::Image>>& images, double maxSide) const;
  // Redrawn to the size on a canvas of scale 1.
  std::shared_ptr<ui::Image> imageWithImage(const ui::Image& image, ui::Size size) const;
  // The pixels under the rectangle (in pixels) as an image of scale 1; nullptr when empty.
  std::shared_ptr<ui::Image> subImageFromImage(const ui::Image& image,
                                               const ui::Rect& pixelRect) const;
  // The given rows of the table one below the other, each moved down by its height (the table's
  // row height when no heights are given), as wide as the table (screen scale). Each row is
  // scrolled into view to be drawn; the table is left at the offset it had. nullptr when there is
  // nothing to draw.
  std::shared_ptr<ui::Image> screenShotForIndexPaths(const std::vector<ui::IndexPath>& indexPaths,
                                                     ui::TableView& tableView,
                                                     const std::vector<double>& heights) const;
  // The view as it shows (opaque, screen scale), of its content size when it is a scroll view.
  std::shared_ptr<ui::Image> captureView(ui::View& view) const;
  // The whole content of the scroll view (opaque, screen scale); its offset and frame are put
  // back afterwards.
  std::shared_ptr<ui::Image> captureScrollView(ui::ScrollView& scrollView) const;
  // Header, content and footer one below the other, as wide as the content (opaque, screen scale).
  std::shared_ptr<ui::Image> composeWithHeader(const ui::Image& header, const ui::Image& content,
                                               const ui::Image& footer) const;
  // One new asset in the photo library; nothing is done with the outcome.
  void saveImgToPHPhotoLibrary(const std::shared_ptr<ui::Image>& image) const;
};
