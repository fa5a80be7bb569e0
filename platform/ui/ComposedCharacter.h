#pragma once
// The composed characters of a text as the layout measures them (see TextLayout.h), for drawing
// each one in the advance the layout gives it.
#include <vector>

#include "platform/os/Utf16.h"
#include "platform/ui/AttributedString.h"

namespace ui {

struct ComposedCharacter {
  os::Range range;     // UTF-16
  double advance = 0;  // kern included; 0 for a line feed
  double kern = 0;     // the part of the advance that is space after the character
};

std::vector<ComposedCharacter> composedCharacters(const AttributedString& text,
                                                  const Font& defaultFont);

}  // namespace ui
