#pragma once
// An immutable bitmap: RGBA pixels (8 bits each, straight alpha, top row first) with a scale, so
// that its size in points is pixels / scale. Real JPEG and PNG encoding and decoding. Copies share
// their pixels. A PNG resource (named) knows its size from its file's header and decodes its
// pixels the first time they are asked for, from any thread: a screen builds many image views
// whose pictures are never shown.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Value.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

namespace ui {

enum class ImageRenderingMode { Automatic, AlwaysOriginal, AlwaysTemplate };
enum class ImageResizingMode { Tile, Stretch };
// How the bitmap is to be shown: as stored (up), turned half a turn (down), or mirrored
// left to right (up mirrored).
enum class ImageOrientation { Up = 0, Down = 1, UpMirrored = 4 };

class Image final {
 public:
  Image(int pixelWidth, int pixelHeight, double scale, std::vector<std::uint8_t> rgba);
  Image(const Image&) = default;

  // The application's image resource of that name ("name@3x.png", "name@2x.png", "name.png",
  // "name.jpg"), cached for the process; nullptr when there is none.
  static std::shared_ptr<Image> named(const std::string& name);
  // Decodes JPEG or PNG data; nullptr when the data is neither or is damaged.
  static std::shared_ptr<Image> fromData(const os::Data& data, double scale = 1.0);
  static std::shared_ptr<Image> fromFile(const std::string& path, double scale = 1.0);
  // A bitmap filled with one colour.
  static std::shared_ptr<Image> filled(Color color, Size size, double scale = 1.0);

  Size size() const { return {pixelWidth_ / scale_, pixelHeight_ / scale_}; }
  double scale() const { return scale_; }
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  const std::vector<std::uint8_t>& pixels() const;
  Color pixelAt(int x, int y) const;  // no colour outside the bitmap
  // The resource name it was loaded by ("" for other images).
  const std::string& name() const { return name_; }
  // The PNG file's own bytes a resource was loaded from, which hold exactly its pixels; nullptr
  // for every other image (decoded data, drawn, cropped, resized, turned...).
  const os::Data* fileData() const;

  // JPEG at quality 0...1 (transparent pixels come out black); PNG keeps alpha. A fast PNG holds
  // the same pixels, compressed less, for pictures sent where encoding time counts and size little.
  os::Data jpegData(double quality) const;
  os::Data pngData(bool fast = false) const;

  ImageRenderingMode renderingMode() const { return renderingMode_; }
  std::shared_ptr<Image> withRenderingMode(ImageRenderingMode mode) const;
  const EdgeInsets& capInsets() const { return capInsets_; }
  ImageResizingMode resizingMode() const { return resizingMode_; }
  std::shared_ptr<Image> resizable(EdgeInsets capInsets, ImageResizingMode mode = ImageResizingMode::Tile) const;
  // The part of the bitmap under a rectangle in pixels (clamped); nullptr when it is empty.
  std::shared_ptr<Image> cropped(const Rect& pixelRect) const;
  // Redrawn to a size in points at a scale (nearest-pixel sampling).
  std::shared_ptr<Image> resized(Size size, double scale) const;
  ImageOrientation imageOrientation() const { return orientation_; }
  // The same bitmap marked with another orientation.
  std::shared_ptr<Image> withOrientation(ImageOrientation orientation) const;
  // The bitmap turned or mirrored as its orientation says, marked up.
  std::shared_ptr<Image> upright() const;

 private:
  int pixelWidth_;
  int pixelHeight_;
  double scale_;
  struct Pixels;
  std::shared_ptr<Pixels> pixels_;
  std::string name_;
  ImageRenderingMode renderingMode_ = ImageRenderingMode::Automatic;
  EdgeInsets capInsets_;
  ImageResizingMode resizingMode_ = ImageResizingMode::Tile;
  ImageOrientation orientation_ = ImageOrientation::Up;
};

using ImagePtr = std::shared_ptr<Image>;

}  // namespace ui
