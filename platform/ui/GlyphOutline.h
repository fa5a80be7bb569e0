#pragma once
// The shapes of the characters that drawn text is made of: the outlines of Noto Sans CJK (regular
// and bold), found through fontconfig and read with FreeType. One pair of faces serves the whole
// process behind a lock, and each character's outline is read once and kept, so text may be drawn
// from any thread.
#include <memory>
#include <string>

#include "platform/ui/BezierPath.h"

namespace ui {

struct GlyphOutline {
  // In ems (1 = the font size) from the glyph's origin on the baseline, y down, filled by the
  // path's own rule. Empty for a character without ink (a space).
  BezierPath path;
  double advance = 0;  // the face's own advance, in ems
  double inkMinX = 0;  // horizontal extent of the ink, in ems
  double inkMaxX = 0;
};

// The outline of one character in the regular or the bold face; nullptr when the face cannot be
// had (said once in the log) or has no glyph for the character.
std::shared_ptr<const GlyphOutline> glyphOutline(char32_t c, bool bold);

// Reads both weights from this font file (its first face) instead of fontconfig's match; "" goes
// back to fontconfig. Forgets the faces and outlines read so far, so the next character reads the
// file anew (and a missing or damaged file is said again in the log).
void setTextFontFile(const std::string& path);

}  // namespace ui
