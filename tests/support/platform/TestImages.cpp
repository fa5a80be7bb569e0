#include "tests/support/platform/TestImages.h"

ui::ImagePtr testPicture(int width, int height, bool noisy) {
  std::vector<std::uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 255);
  std::uint32_t state = 12345;
  for (size_t i = 0; i < rgba.size(); ++i) {
    if (i % 4 == 3) continue;
    state = state * 1664525u + 1013904223u;
    rgba[i] =
        noisy ? static_cast<std::uint8_t>(state >> 24) : static_cast<std::uint8_t>(40 * (i % 4));
  }
  return std::make_shared<ui::Image>(width, height, 1.0, std::move(rgba));
}

bool isJpegData(const std::string& bytes) {
  return bytes.size() > 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
         static_cast<unsigned char>(bytes[1]) == 0xD8;
}
