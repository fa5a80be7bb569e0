/*
 * Measures ink in a pixel rectangle. The predicate is asked once per pixel to fill a bitmap; one
 * pass over it gathers the count, bounds and largest square, and two more count the runs by row
 * and by column.
 */
#include "tests/support/platform/GlyphInk.h"

#include <algorithm>
#include <vector>

GlyphInk glyphInk(const ui::Image& image, int x0, int y0, int x1, int y1,
                  const std::function<bool(ui::Color)>& isInk) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, image.pixelWidth());
  y1 = std::min(y1, image.pixelHeight());
  GlyphInk out;
  // The bounds start inverted so that the first ink pixel sets all four through min and max. A
  // non-empty area over x 2 to 5 starts with minX 5 and maxX 1.
  out.minX = x1;
  out.minY = y1;
  out.maxX = x0 - 1;
  out.maxY = y0 - 1;
  if (x1 <= x0 || y1 <= y0) return out;
  const int w = x1 - x0, h = y1 - y0;
  std::vector<bool> ink(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      ink[static_cast<size_t>(y) * w + x] = isInk(image.pixelAt(x0 + x, y0 + y));
  auto at = [&](int x, int y) { return static_cast<bool>(ink[static_cast<size_t>(y) * w + x]); };
  // Largest solid square by the usual running minimum over the square ending at each pixel.
  std::vector<int> side(static_cast<size_t>(w) * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!at(x, y)) continue;
      ++out.pixels;
      out.minX = std::min(out.minX, x0 + x);
      out.maxX = std::max(out.maxX, x0 + x);
      out.minY = std::min(out.minY, y0 + y);
      out.maxY = std::max(out.maxY, y0 + y);
      int s = 1;
      // In a 2 by 2 block of ink the first three pixels get side 1, and the lower right one gets 1
      // + min(1, 1, 1) = 2.
      if (x > 0 && y > 0)
        s = 1 + std::min({side[static_cast<size_t>(y - 1) * w + x],
                          side[static_cast<size_t>(y) * w + x - 1],
                          side[static_cast<size_t>(y - 1) * w + x - 1]});
      side[static_cast<size_t>(y) * w + x] = s;
      out.largestSquare = std::max(out.largestSquare, s);
    }
  for (int y = 0; y < h; ++y) {
    int runs = 0;
    // A run is counted at its first pixel, where the left neighbour is not ink: ink, ink, gap, ink
    // gives 2.
    for (int x = 0; x < w; ++x) runs += at(x, y) && (x == 0 || !at(x - 1, y));
    out.rowRuns = std::max(out.rowRuns, runs);
  }
  for (int x = 0; x < w; ++x) {
    int runs = 0;
    for (int y = 0; y < h; ++y) runs += at(x, y) && (y == 0 || !at(x, y - 1));
    out.columnRuns = std::max(out.columnRuns, runs);
  }
  return out;
}
