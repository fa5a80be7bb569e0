#pragma once
// Reducing photos before they are stored or uploaded. Main thread (drawing), except
// compressOriginalImage, which only encodes and may run on any thread.
#include <memory>

#include "foundation/net/PLObject.h"
#include "platform/os/Value.h"
#include "platform/ui/Image.h"

class PLImageScale final : public PLObject {
 public:
  // JPEG at quality 1, then 0.5, 0.25, ... while it is longer than `maxBytes`; stops early when a
  // step no longer makes it shorter (the result may then still be over the limit).
  static os::Data compressOriginalImage(const ui::Image& image, double maxBytes);
  // Bounded to 800 points on its longer side, else divided by the screen scale; canvas scale 1.
  static std::shared_ptr<ui::Image> scaledImageWithImage(const ui::Image& image);
  // Width and height times the factor, canvas scale 1.
  static std::shared_ptr<ui::Image> scaleImage(const ui::Image& image, float scale);
  // The shorter side made `side` (canvas scale 1); the image itself when a side is already below
  // it; nullptr for no image.
  static std::shared_ptr<ui::Image> thumbnailWithImage(const std::shared_ptr<ui::Image>& image,
                                                       double side);
};
