#pragma once
// os::MovieFile: the headless stand-in for a recorded movie (".mp4" beside the photos). A headless
// host encodes no video, so a movie is a small file of timed still frames (each a JPEG or PNG
// picture that starts showing at its time), the movie's length and the turn its pictures need to
// stand upright, as a camera records it. The camera and export stand-ins write it; thumbnails and
// os::MediaDuration read it.
//
// The file: the line "PLMOVIE 1", then the lines "duration <seconds>" and "rotation <0|90|180|
// 270>", then for each frame a line "frame <seconds> <byte count>" followed by exactly that many
// bytes and a line break. The reader trusts nothing of it: a file that breaks any rule (or holds
// more than kMaxFrames frames) reads as no movie.
//
// Plain values: any thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Value.h"
#include "platform/ui/Image.h"

namespace os {

struct MovieFrame {
  double time = 0;  // seconds from the start
  Data picture;     // JPEG or PNG
};

class MovieFile final {
 public:
  static constexpr std::size_t kMaxFrames = 10000;

  double duration = 0;  // seconds
  int rotation = 0;     // clockwise turn to stand the pictures upright: 0, 90, 180 or 270
  std::vector<MovieFrame> frames;

  static std::optional<MovieFile> fromData(const std::string& bytes);
  // Also takes a "file://" address.
  static std::optional<MovieFile> fromFile(const std::string& pathOrFileURL);
  std::string data() const;
  bool writeToFile(const std::string& path) const;

  // The picture showing at `seconds` (the last frame starting at or before it), turned upright;
  // nullptr when no frame has started by then or its picture does not decode.
  std::shared_ptr<ui::Image> imageAt(double seconds) const;
};

}  // namespace os
