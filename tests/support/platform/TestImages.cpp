/*
 * Builds repeatable pictures and GIF bytes in memory, and measures a picture by counting its dark
 * and light pixels.
 */
#include "tests/support/platform/TestImages.h"

ui::ImagePtr testPicture(int width, int height, bool noisy) {
  // Filling with 255 makes the picture opaque, as the loop skips every fourth byte.
  std::vector<std::uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255);
  std::uint32_t state = 12345;
  for (size_t i = 0; i < rgba.size(); ++i) {
    if (i % 4 == 3) continue;
    state = state * 1664525u + 1013904223u;
    // The low bits of such a generator repeat quickly, so noise takes the top byte. A flat picture
    // gets 0, 40 and 80 as red, green and blue.
    rgba[i] =
        noisy ? static_cast<std::uint8_t>(state >> 24) : static_cast<std::uint8_t>(40 * (i % 4));
  }
  return std::make_shared<ui::Image>(width, height, 1.0, std::move(rgba));
}

bool isJpegData(const std::string& bytes) {
  return bytes.size() > 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
         static_cast<unsigned char>(bytes[1]) == 0xD8;
}

Tones tonesOf(const ui::Image& image) {
  const auto& px = image.pixels();
  const size_t count = px.size() / 4;
  // Without pixels the shares below would divide by zero.
  if (count == 0) return {};
  size_t dark = 0, light = 0;
  for (size_t i = 0; i < px.size(); i += 4) {
    const double luma = 0.299 * px[i] + 0.587 * px[i + 1] + 0.114 * px[i + 2];
    dark += luma < 96;
    light += luma > 200;
  }
  return {static_cast<double>(dark) / count, static_cast<double>(light) / count};
}

namespace {

// GIF stores 16-bit numbers low byte first: 300 (0x012C) becomes 2C 01. Higher bits are dropped.
void word(std::string& out, int v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

}  // namespace

std::string testGif(int width, int height, const std::vector<int>& delays,
                    std::optional<int> loopCount) {
  std::string out = "GIF89a";
  word(out, width);
  word(out, height);
  out += static_cast<char>(0x80);  // a global table of two colours
  out += '\0';
  out += '\0';
  // The explicit length keeps the NUL bytes, where a C string would end.
  out += std::string("\x00\x00\x00\xFF\xFF\xFF", 6);
  if (loopCount) {
    out += std::string("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
    word(out, *loopCount);
    out += '\0';
  }
  for (int delay : delays) {
    out += std::string("\x21\xF9\x04\x00", 4);
    word(out, delay);
    out += std::string("\x00\x00", 2);
    out += '\x2C';
    word(out, 0);
    word(out, 0);
    word(out, width);
    word(out, height);
    out += '\0';
    out += std::string("\x02\x02\x4C\x01\x00", 5);
  }
  out += '\x3B';
  return out;
}
