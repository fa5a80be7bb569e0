#pragma once
// Bitmaps for tests: noise (hard to compress) or a few flat colours (easy), from a fixed seed.
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Image.h"

ui::ImagePtr testPicture(int width, int height, bool noisy);
// Whether the bytes begin as JPEG data does.
bool isJpegData(const std::string& bytes);

// How a picture reads to the eye: the shares of its pixels that are dark (luma below 96) and
// light (luma above 200), colours taken as stored, whatever their alpha.
struct Tones {
  double dark = 0;
  double light = 0;
};
Tones tonesOf(const ui::Image& image);

// GIF89a data of a width x height canvas with one frame per delay (in hundredths of a second);
// a loop count when given (0: for ever). The image data blocks are placeholders: only the
// structure is real.
std::string testGif(int width, int height, const std::vector<int>& delays,
                    std::optional<int> loopCount = std::nullopt);
