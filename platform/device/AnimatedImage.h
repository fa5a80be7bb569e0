#pragma once
// An animated image read from GIF data: the canvas size, each frame's rectangle and delay, and the
// loop count. Pixels are not decoded: nothing here draws them. Any thread.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/os/Value.h"
#include "platform/ui/Geometry.h"

namespace os {

class AnimatedImage final {
 public:
  struct Frame {
    ui::Rect rect;       // within the canvas, in pixels
    double delay = 0.1;  // seconds the frame stays
  };

  // nullptr for data that is not a GIF with a canvas and at least one whole frame. A truncated
  // file keeps the frames that came whole.
  static std::shared_ptr<AnimatedImage> fromGIFData(const Data& data);
  static std::shared_ptr<AnimatedImage> fromGIFData(const std::uint8_t* bytes, std::size_t size);
  // Whether the data begins like a GIF.
  static bool isGIF(const Data& data);

  ui::Size size() const { return size_; }
  const std::vector<Frame>& frames() const { return frames_; }
  // 0 loops for ever; a file without a loop count plays once (1).
  int loopCount() const { return loopCount_; }
  double duration() const;

 private:
  ui::Size size_;
  std::vector<Frame> frames_;
  int loopCount_ = 1;
};

}  // namespace os
