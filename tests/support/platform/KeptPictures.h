#pragma once
// Pictures a test keeps for a person to look at (as the end-to-end test keeps its screenshots):
// PNG files in kept-pictures/ of the build folder (the test programs live in its tests/), or in
// $PL_PICTURES when set.
#include <string>

#include "platform/ui/Image.h"

// Writes the image as NAME.png and returns the file's path ("" when it could not be written).
std::string keepPicture(const ui::Image& image, const std::string& name);
