/*
 * Reads and writes a movie as three text header lines followed by frames, each a text line with
 * time and byte count, then that many raw bytes and a line break. fromData gives up at the first
 * part out of form, with helpers that hand nullopt upward; data writes the same layout. imageAt
 * chooses the frame for a time and turns its picture by the movie's rotation.
 */
#include "platform/device/MovieFile.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/os/FileSystem.h"

namespace os {

namespace {

// Reads one line (without its break) from `bytes` at `at`; nullopt at the end or when longer than
// any header line may be.
std::optional<std::string_view> line(std::string_view bytes, std::size_t& at) {
  const auto end = bytes.find('\n', at);
  // A last line without its break is refused as well. Exactly 64 characters still pass, and `at`
  // moves only on success.
  if (end == std::string_view::npos || end - at > 64) return std::nullopt;
  auto text = bytes.substr(at, end - at);
  at = end + 1;
  return text;
}

std::optional<double> number(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use, so "1.5x" would read as 1.5 without the
  // end check. It also accepts "nan", which would slip through both range comparisons, hence the
  // finite check.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
      value < 0 || value > 1e7)
    return std::nullopt;
  return value;
}

std::optional<std::size_t> count(std::string_view text) {
  std::size_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A minus sign is an error for an unsigned type, and a value too large for it is reported as out
  // of range, so neither gets through.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// "<word> <value>" with exactly that word.
std::optional<std::string_view> field(std::string_view text, std::string_view word) {
  // The length check comes first so that the blank can be looked up by index, and it also refuses
  // a word with no value. "duration 2.500" gives "2.500", while "durations 2" fails at the blank.
  if (text.size() <= word.size() + 1 || text.substr(0, word.size()) != word ||
      text[word.size()] != ' ')
    return std::nullopt;
  return text.substr(word.size() + 1);
}

// Moves each pixel to its turned place, clockwise with rows counted from the top, and expects four
// bytes per pixel in rows without padding. At 90, a picture 3 wide and 2 high becomes 2 wide and 3
// high: pixel (0,0) goes to (1,0) and pixel (2,1) to (0,2).
std::shared_ptr<ui::Image> turned(const ui::Image& image, int rotation) {
  const int w = image.pixelWidth();
  const int h = image.pixelHeight();
  const auto& in = image.pixels();
  const bool sideways = rotation == 90 || rotation == 270;
  const int outW = sideways ? h : w;
  const int outH = sideways ? w : h;
  std::vector<std::uint8_t> out(in.size());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int nx = x, ny = y;
      if (rotation == 90) nx = h - 1 - y, ny = x;
      if (rotation == 180) nx = w - 1 - x, ny = h - 1 - y;
      if (rotation == 270) nx = y, ny = w - 1 - x;
      for (int c = 0; c < 4; ++c)
        out[(static_cast<std::size_t>(ny) * outW + nx) * 4 + c] =
            in[(static_cast<std::size_t>(y) * w + x) * 4 + c];
    }
  }
  return std::make_shared<ui::Image>(outW, outH, image.scale(), std::move(out));
}

}  // namespace

std::optional<MovieFile> MovieFile::fromData(const std::string& bytes) {
  std::string_view all(bytes);
  std::size_t at = 0;
  MovieFile movie;
  // A missing line is nullopt, which is unequal to any text, so empty input fails here too.
  if (line(all, at) != std::string_view("PLMOVIE 1")) return std::nullopt;
  auto durationLine = line(all, at);
  auto duration = durationLine ? field(*durationLine, "duration") : std::nullopt;
  auto seconds = duration ? number(*duration) : std::nullopt;
  if (!seconds) return std::nullopt;
  movie.duration = *seconds;
  auto rotationLine = line(all, at);
  auto rotation = rotationLine ? field(*rotationLine, "rotation") : std::nullopt;
  auto turn = rotation ? count(*rotation) : std::nullopt;
  // Only these four turns pass, which also keeps the cast to int in range.
  if (!turn || (*turn != 0 && *turn != 90 && *turn != 180 && *turn != 270)) return std::nullopt;
  movie.rotation = static_cast<int>(*turn);
  while (at < all.size()) {
    // Tested while bytes remain, so a file with exactly kMaxFrames frames is accepted and one with
    // more is refused.
    if (movie.frames.size() == kMaxFrames) return std::nullopt;
    auto frameLine = line(all, at);
    auto rest = frameLine ? field(*frameLine, "frame") : std::nullopt;
    if (!rest) return std::nullopt;
    const auto blank = rest->find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    auto time = number(rest->substr(0, blank));
    auto size = count(rest->substr(blank + 1));
    // The order matters: the size is compared with the bytes left before it is subtracted, so the
    // unsigned difference can't wrap, and one byte must remain for the break before it is read.
    // With 10 bytes left, 9 is the largest size that passes.
    if (!time || !size || *size > all.size() - at || all.size() - at - *size < 1 ||
        all[at + *size] != '\n')
      return std::nullopt;
    const auto* first = reinterpret_cast<const std::uint8_t*>(all.data() + at);
    movie.frames.push_back({*time, Data(first, first + *size)});
    // Skips by the stated size, so line breaks inside a picture do no harm.
    at += *size + 1;
  }
  return movie;
}

std::optional<MovieFile> MovieFile::fromFile(const std::string& pathOrFileURL) {
  const std::string path =
      pathOrFileURL.rfind("file://", 0) == 0 ? pathOrFileURL.substr(7) : pathOrFileURL;
  auto bytes = fs::readFile(path);
  if (!bytes) return std::nullopt;
  return fromData(*bytes);
}

std::string MovieFile::data() const {
  char header[96];
  // Times are kept to three decimals, so a duration of 1.23456 reads back as 1.235.
  std::snprintf(header, sizeof header, "PLMOVIE 1\nduration %.3f\nrotation %d\n", duration,
                rotation);
  std::string out = header;
  for (const auto& frame : frames) {
    char line[64];
    std::snprintf(line, sizeof line, "frame %.3f %zu\n", frame.time, frame.picture.size());
    out += line;
    out.append(frame.picture.begin(), frame.picture.end());
    out += '\n';
  }
  return out;
}

bool MovieFile::writeToFile(const std::string& path) const {
  return fs::writeFileAtomically(path, data());
}

std::shared_ptr<ui::Image> MovieFile::imageAt(double seconds) const {
  const MovieFrame* showing = nullptr;
  for (const auto& frame : frames) {
    // Frames need not be in time order: the latest one not after `seconds` wins, and of equal
    // times the one later in the list. With frames at 0, 2 and 1, asking for 1.5 gives the frame
    // at 1; asking for a time before all of them gives nullptr.
    if (frame.time <= seconds && (!showing || frame.time >= showing->time)) showing = &frame;
  }
  if (!showing) return nullptr;
  auto image = ui::Image::fromData(showing->picture);
  if (!image) return nullptr;
  return rotation == 0 ? image : turned(*image, rotation);
}

}  // namespace os
