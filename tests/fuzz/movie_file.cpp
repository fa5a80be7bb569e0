// Movie files on the device (recorded, or picked from the library): frames, times and the turn.
#include <cmath>

#include "FuzzCheck.h"
#include "platform/device/MovieFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto movie = os::MovieFile::fromData(fuzz::bytes(data, size));
  if (!movie) return 0;
  FUZZ_CHECK(std::isfinite(movie->duration) && movie->duration >= 0, "a length is a number");
  FUZZ_CHECK(movie->rotation % 90 == 0 && movie->rotation >= 0 && movie->rotation < 360,
             "a quarter turn");
  FUZZ_CHECK(movie->frames.size() <= os::MovieFile::kMaxFrames, "frames are bounded");
  std::size_t pictures = 0;
  for (const auto& frame : movie->frames) {
    FUZZ_CHECK(std::isfinite(frame.time) && frame.time >= 0, "a frame has a time");
    pictures += frame.picture.size();
  }
  FUZZ_CHECK(pictures <= size, "pictures come from the data");
  // Written again, it reads the same.
  const auto again = os::MovieFile::fromData(movie->data());
  FUZZ_CHECK(again && again->frames.size() == movie->frames.size(), "a movie survives writing");
  if (!movie->frames.empty()) (void)movie->imageAt(movie->frames.front().time);
  return 0;
}
