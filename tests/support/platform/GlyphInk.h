#pragma once
// Telling drawn glyphs from filled blocks in a picture. Over an area of pixels that a predicate
// calls ink: how much ink, its largest solid square (a block of text is a square most of a
// character wide, a glyph's strokes are a few pixels thick), and the most separate runs of ink
// along one row or one column (a block has one, most glyphs more).
#include <functional>

#include "platform/ui/Image.h"

struct GlyphInk {
  int pixels = 0;
  int largestSquare = 0;  // side, in pixels
  int rowRuns = 0;        // the most runs along any one row
  int columnRuns = 0;     // the most runs along any one column
  // Bounds of the ink, inclusive; without ink max < min.
  int minX = 0, minY = 0, maxX = -1, maxY = -1;
};

// Over pixels [x0, x1) x [y0, y1), clamped to the image.
GlyphInk glyphInk(const ui::Image& image, int x0, int y0, int x1, int y1,
                  const std::function<bool(ui::Color)>& isInk);
