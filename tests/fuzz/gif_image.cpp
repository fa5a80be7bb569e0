// Downloaded GIF images: the frames, their delays and the loop count.
#include <cmath>
#include <string>

#include "FuzzCheck.h"
#include "platform/device/AnimatedImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto image = os::AnimatedImage::fromGIFData(data, size);
  if (!image) return 0;
  FUZZ_CHECK(!image->frames().empty(), "an image has a frame");
  FUZZ_CHECK(image->size().width > 0 && image->size().height > 0, "the canvas has a size");
  FUZZ_CHECK(image->loopCount() >= 0, "a loop count is never negative");
  // Each frame header takes at least ten bytes: frames never outnumber the data.
  FUZZ_CHECK(image->frames().size() <= size / 10, "frames come from the data");
  for (const auto& frame : image->frames())
    FUZZ_CHECK(frame.delay >= 0.02 && std::isfinite(frame.delay), "a frame stays a while");
  FUZZ_CHECK(std::isfinite(image->duration()), "the duration is a number");
  return 0;
}
