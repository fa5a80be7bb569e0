#include "platform/device/AnimatedImage.h"

#include <cstring>

namespace os {

namespace {

// Frames shorter than this are shown for the common 0.1 s, as browsers do.
constexpr double kShortestDelay = 0.02;
constexpr double kDefaultDelay = 0.1;
// A canvas side beyond this is not an image anybody shows; refuse it rather than allocate.
constexpr int kLargestSide = 16384;

class Reader {
 public:
  Reader(const std::uint8_t* bytes, std::size_t size) : p_(bytes), size_(size) {}
  bool has(std::size_t n) const { return size_ - at_ >= n; }
  std::uint8_t byte() { return p_[at_++]; }
  int word() {
    const int v = p_[at_] | (p_[at_ + 1] << 8);
    at_ += 2;
    return v;
  }
  void skip(std::size_t n) { at_ += n; }
  // Skips data sub-blocks up to and including the terminator; false when the data ends first.
  bool skipSubBlocks() {
    while (has(1)) {
      const std::size_t n = byte();
      if (n == 0) return true;
      if (!has(n)) return false;
      skip(n);
    }
    return false;
  }
  const std::uint8_t* here() const { return p_ + at_; }

 private:
  const std::uint8_t* p_;
  std::size_t size_;
  std::size_t at_ = 0;
};

std::size_t colorTableSize(std::uint8_t flags) {
  return (flags & 0x80) ? 3u * (1u << ((flags & 0x07) + 1)) : 0u;
}

}  // namespace

bool AnimatedImage::isGIF(const Data& data) {
  return data.size() >= 6 &&
         (std::memcmp(data.data(), "GIF87a", 6) == 0 || std::memcmp(data.data(), "GIF89a", 6) == 0);
}

std::shared_ptr<AnimatedImage> AnimatedImage::fromGIFData(const Data& data) {
  return fromGIFData(data.data(), data.size());
}

std::shared_ptr<AnimatedImage> AnimatedImage::fromGIFData(const std::uint8_t* bytes,
                                                          std::size_t size) {
  if (!bytes || size < 13) return nullptr;
  if (std::memcmp(bytes, "GIF87a", 6) != 0 && std::memcmp(bytes, "GIF89a", 6) != 0) return nullptr;
  Reader in(bytes, size);
  in.skip(6);
  const int width = in.word();
  const int height = in.word();
  const std::uint8_t flags = in.byte();
  in.skip(2);  // background colour index, aspect ratio
  if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide) return nullptr;
  const std::size_t globalTable = colorTableSize(flags);
  if (!in.has(globalTable)) return nullptr;
  in.skip(globalTable);

  auto image = std::make_shared<AnimatedImage>();
  image->size_ = {static_cast<double>(width), static_cast<double>(height)};
  double pendingDelay = kDefaultDelay;
  bool sawLoop = false;
  while (in.has(1)) {
    const std::uint8_t kind = in.byte();
    if (kind == 0x3B) break;  // trailer
    if (kind == 0x21) {       // extension
      if (!in.has(1)) break;
      const std::uint8_t label = in.byte();
      if (label == 0xF9 && in.has(6) && in.here()[0] == 4) {  // graphic control
        in.skip(2);
        const int centiseconds = in.word();
        in.skip(1);
        const double delay = centiseconds / 100.0;
        pendingDelay = delay < kShortestDelay ? kDefaultDelay : delay;
        if (!in.skipSubBlocks()) break;
      } else if (label == 0xFF && in.has(12) && in.here()[0] == 11 &&
                 (std::memcmp(in.here() + 1, "NETSCAPE2.0", 11) == 0 ||
                  std::memcmp(in.here() + 1, "ANIMEXTS1.0", 11) == 0)) {
        in.skip(12);
        if (in.has(4) && in.here()[0] == 3 && in.here()[1] == 1) {
          in.skip(2);
          image->loopCount_ = in.word();
          sawLoop = true;
        }
        if (!in.skipSubBlocks()) break;
      } else if (!in.skipSubBlocks()) {
        break;
      }
      continue;
    }
    if (kind != 0x2C) break;  // anything else ends the readable part
    if (!in.has(9)) break;
    Frame frame;
    const int x = in.word(), y = in.word(), w = in.word(), h = in.word();
    const std::uint8_t frameFlags = in.byte();
    frame.rect = ui::Rect(x, y, w, h);
    frame.delay = pendingDelay;
    pendingDelay = kDefaultDelay;
    const std::size_t localTable = colorTableSize(frameFlags);
    if (!in.has(localTable + 1)) break;
    in.skip(localTable + 1);  // and the LZW minimum code size
    if (!in.skipSubBlocks()) break;
    image->frames_.push_back(frame);
  }
  if (image->frames_.empty()) return nullptr;
  // A looping file repeats; the extension's count is the number of repeats after the first play.
  if (sawLoop && image->loopCount_ > 0) ++image->loopCount_;
  return image;
}

double AnimatedImage::duration() const {
  double total = 0;
  for (const auto& f : frames_) total += f.delay;
  return total;
}

}  // namespace os
