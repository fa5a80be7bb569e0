#pragma once
// Image operations of the screens: tinting, plain colour images, rounded corners, turning, a
// bounded JPEG, thumbnails from encoded bytes, redrawing and view snapshots. Main thread.
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/os/Value.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/View.h"

namespace PLImage {

// The image redrawn into (0, 0, size) of a new canvas of that size.
std::shared_ptr<ui::Image> redraw(const ui::Image& image, ui::Size size, double scale,
                                  bool opaque = false);

// The receiver in one colour, through its alpha (same size and scale).
std::shared_ptr<ui::Image> imageWithColor(const ui::Image& image, ui::Color color);
// A plain image of the size (device scale); nullptr for no colour or a side of 0 or less.
std::shared_ptr<ui::Image> imageWithColor(ui::Color color, ui::Size size);
// Drawn into the rectangle's size through rounded corners (device scale); the origin is unused.
std::shared_ptr<ui::Image> roundedImageWithCornerRadius(const ui::Image& image, double radius,
                                                        const ui::Rect& rect);
// 1 half a turn, 2 a quarter turn (counter-clockwise), 3 three quarters; else a copy. Scale 1.
std::shared_ptr<ui::Image> image(const ui::Image& image, int64_t rotation);
// The image as JPEG at quality 0...1, its transparent parts laid on white first. JPEG keeps no
// alpha and the encoder writes a transparent pixel black, which would send a signature (black
// strokes on a clear ground) or a photo fitted into a clear canvas as black; every JPEG the system
// makes is encoded here. An opaque image gives the encoder's own bytes. Any thread.
os::Data jpegData(const ui::Image& image, double quality);
// JPEG (quality 1) of the image bounded to 1024 points; quality 0.4 when over `maxSizeKB` KiB.
os::Data resetSizeOfImageData(const ui::Image& image, int64_t maxSizeKB);
// The decoded bytes redrawn with the longer side `maxPixelSize` (device scale); nullptr for no
// bytes, undecodable bytes or a side of 0 or less.
std::shared_ptr<ui::Image> getThumImgOfConextWithData(const os::Data& data, int32_t maxPixelSize);
// Drawn into (0, 0, size) through a rectangle with the corner radius on all corners, at the
// screen's scale.
std::shared_ptr<ui::Image> imageAddCornerWithImage(const ui::Image& image, double radius,
                                                   ui::Size size);
// A rounded rectangle inset by half the border width, filled and stroked with the border width,
// on a transparent image of the size (screen scale).
std::shared_ptr<ui::Image> drawRoundedCornerImageWithSize(ui::Size size, double radius,
                                                          double borderWidth,
                                                          ui::Color backgroundColor,
                                                          ui::Color borderColor);
// The view rendered at the screen scale, the rectangle (points) cut out as an image of scale 1.
std::shared_ptr<ui::Image> normalSnapShotImage(const ui::View& view, const ui::Rect& rect);

}  // namespace PLImage
