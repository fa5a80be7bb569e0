// The window watermark: text image, tile and the one overlay over the harness' window.
#include "foundation/device/PLAppWatermark.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/Button.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextLayout.h"
#include "tests/support/platform/GlyphInk.h"
#include "tests/support/platform/KeptPictures.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

// Whether text is drawn within 2 points of a point: glyphs leave gaps between their strokes.
bool drawn(const ui::Image& image, double x, double y) {
  const double s = image.scale();
  for (double dy = -2; dy <= 2; dy += 1 / s)
    for (double dx = -2; dx <= 2; dx += 1 / s)
      if (image.pixelAt(static_cast<int>((x + dx) * s), static_cast<int>((y + dy) * s)).alpha8() >
          0)
        return true;
  return false;
}

// The watermarks the application lays: grey at alpha 0.2, kerning 1, 3 columns and 5 rows.
PLWatermarkModel applicationModel(const std::string& text) {
  PLWatermarkModel model;
  model.text = text;
  model.fontKerning = 1;
  model.fontColor = ui::Color::gray().withAlpha(0.2);
  model.columns = 3;
  model.rows = 5;
  return model;
}

std::shared_ptr<ui::View> topSubview(const ui::Window& window) {
  return window.subviews().back();
}

TEST(PLAppWatermark, TextImageTakesItsKernedSizeRoundedUp) {
  ScreenHarness h;
  PLWatermarkModel model;  // "这是水印", 10 points, kerning 3
  auto text = PLAppWatermark::watemarkWithModel(model);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->size(), (ui::Size{52, 14}));  // four characters of 10 + 3; a line of 1.4 x 10
  model.text = "pelor2501011230";
  model.fontKerning = 1;
  text = PLAppWatermark::watemarkWithModel(model);
  // The fifteen characters' own advances at 10 points, each with its kern of 1.
  const double kerned = ui::textWidth(model.text, ui::Font::systemFont(10)) + 15 * 1;
  EXPECT_NE(kerned, std::ceil(kerned));
  EXPECT_EQ(text->size(), (ui::Size{std::ceil(kerned), 14}));
  EXPECT_EQ(text->scale(), 3);
}

TEST(PLAppWatermark, TileDividesTheScreenAndTurnsTheTextToRiseToTheRight) {
  ScreenHarness h;
  auto model = applicationModel("pelor2501011230");
  auto text = PLAppWatermark::watemarkWithModel(model);
  auto tile = PLAppWatermark::rotatedImage(*text, model);
  ASSERT_TRUE(tile);
  // 375 / 3 by 812 / 5 = 125 x 162.4 points, in whole pixels at scale 3.
  EXPECT_EQ(tile->pixelWidth(), 375);
  EXPECT_EQ(tile->pixelHeight(), 488);
  // The text (90 points, wider than the tile's diagonal allows) runs from the lower left to the
  // upper right through the centre, and is cut at the tile's edges.
  const double cx = 62.5, cy = 81.2;
  EXPECT_TRUE(drawn(*tile, cx, cy));
  EXPECT_TRUE(drawn(*tile, cx + 20, cy - 20));
  EXPECT_TRUE(drawn(*tile, cx - 20, cy + 20));
  EXPECT_FALSE(drawn(*tile, cx + 20, cy + 20));
  EXPECT_FALSE(drawn(*tile, cx - 20, cy - 20));
}

TEST(PLAppWatermark, TheTileShowsTheUsersTextLegiblyAndIsKept) {
  ScreenHarness h;
  // As the tab bar lays it: the masked phone number and the time.
  const std::string shown = "138****80002501011230";
  auto model = applicationModel(shown);
  auto text = PLAppWatermark::watemarkWithModel(model);
  ASSERT_TRUE(text);
  auto tile = PLAppWatermark::rotatedImage(*text, model);
  ASSERT_TRUE(tile);
  // As a person sees it on a white screen.
  ui::GraphicsContext screen(tile->size(), true, tile->scale());
  screen.setFillColor(ui::Color::whiteColor());
  screen.fillRect(ui::Rect({0, 0}, tile->size()));
  screen.drawImage(*tile, ui::Rect({0, 0}, tile->size()));
  EXPECT_FALSE(keepPicture(*screen.image(), "screen-watermark-tile").empty());

  // Glyph strokes, not a block per character, in the text and in the turned tile: no solid
  // square near a character's size, and a row of the text crosses more runs of ink than a row
  // of blocks would (one per character).
  const double em = model.fontSize * text->scale();
  auto anyInk = [](ui::Color c) { return c.alpha() > 0; };
  const GlyphInk flat = glyphInk(*text, 0, 0, text->pixelWidth(), text->pixelHeight(), anyInk);
  EXPECT_LT(flat.largestSquare, 0.25 * em);
  EXPECT_GT(flat.rowRuns, static_cast<int>(shown.size()));
  const GlyphInk turned = glyphInk(*tile, 0, 0, tile->pixelWidth(), tile->pixelHeight(), anyInk);
  EXPECT_GT(turned.pixels, 0);
  EXPECT_LT(turned.largestSquare, 0.25 * em);
}

TEST(PLAppWatermark, OneOverlayOnTopRepeatsTheTileAndLetsTouchesThrough) {
  ScreenHarness h;
  auto below = std::make_shared<ui::Label>(ui::Rect(0, 0, 100, 40));
  h.window->addSubview(below);

  PLAppWatermark::addWatermark(std::nullopt);
  auto overlay = topSubview(*h.window);
  ASSERT_NE(overlay, below);
  EXPECT_EQ(overlay->frame(), h.window->bounds());
  EXPECT_FALSE(overlay->isUserInteractionEnabled());
  ASSERT_TRUE(overlay->backgroundColor().patternImage());
  auto first = overlay->backgroundColor().patternImage();
  EXPECT_EQ(first->pixelWidth(), 375);  // the default three by three
  EXPECT_EQ(first->pixelHeight(), 812);

  // Another view comes over it; the second watermark brings the same overlay back to the top
  // with the new pattern.
  auto later = std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(0, 100, 100, 40));
  later->setTitle("下面");
  int taps = 0;
  later->addAction([&](ui::Control&) { ++taps; }, ui::TouchUpInside);
  h.window->addSubview(later);
  PLAppWatermark::addWatermarkWithModel(applicationModel("pelor2501011230"));
  EXPECT_EQ(topSubview(*h.window), overlay);
  size_t overlays = 0;
  for (const auto& v : h.window->subviews()) overlays += v == overlay;
  EXPECT_EQ(overlays, 1u);
  auto second = overlay->backgroundColor().patternImage();
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);

  // Three columns by five rows: the text is drawn at the centre of each of the 15 tiles.
  auto shown = overlay->snapshotImage(3);
  const double tw = 125, th = 488 / 3.0;
  for (int row = 0; row < 5; ++row)
    for (int column = 0; column < 3; ++column)
      EXPECT_TRUE(drawn(*shown, column * tw + tw / 2, row * th + th / 2)) << column << "," << row;

  // Touches reach the view below the overlay.
  h.tap(later);
  EXPECT_EQ(taps, 1);
}

}  // namespace
