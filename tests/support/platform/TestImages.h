#pragma once
// Bitmaps for tests: noise (hard to compress) or a few flat colours (easy), from a fixed seed.
#include "platform/ui/Image.h"

ui::ImagePtr testPicture(int width, int height, bool noisy);
// Whether the bytes begin as JPEG data does.
bool isJpegData(const std::string& bytes);
