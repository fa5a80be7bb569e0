// Text layers and the layer transaction's disable-actions flag.
#include "platform/ui/TextLayer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/GraphicsContext.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Transaction.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

using ui::Color;

// Scans row y from x0 up to but not including x1 and stops at the first pixel close to the colour.
// One match is enough because glyphs leave gaps between their strokes; an empty range gives false.
bool paintedWith(const ui::Image& image, int x0, int x1, int y, Color color) {
  for (int x = x0; x < x1; ++x) {
    const Color got = image.pixelAt(x, y);
    // Each colour channel may be off by just under 0.03, about 7 steps of 255, and nearly full
    // opacity is required, so a faint glyph edge does not count as ink.
    if (std::abs(got.red() - color.red()) < 0.03 && std::abs(got.green() - color.green()) < 0.03 &&
        std::abs(got.blue() - color.blue()) < 0.03 && got.alpha() > 0.97)
      return true;
  }
  return false;
}

TEST(TextLayer, MeasuresItsTextAndDrawsWhereItsAlignmentPutsTheText) {
  ScreenHarness h;
  struct Case {
    const char* text;
    ui::TextAlignment alignment;
  };
  const Case cases[] = {
      {"250", ui::TextAlignment::Center},
      {"250", ui::TextAlignment::Left},
      {"250", ui::TextAlignment::Right},
      {"关闭率", ui::TextAlignment::Center},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto layer = ui::TextLayer::make();
    EXPECT_EQ(layer->foregroundColor, Color::whiteColor());
    layer->string = c.text;
    layer->font = ui::Font::systemFont(10);
    layer->alignmentMode = c.alignment;
    layer->foregroundColor = Color::redColor();
    layer->setFrame(ui::Rect(0, 0, 100, 14));
    const double width = ui::textWidth(c.text, layer->font);
    EXPECT_EQ(layer->preferredFrameSize(), (ui::Size{width, 14}));  // lines 1.4 x size

    // The columns of the 100-wide layer that the text's advances cover, which carry its ink.
    double left = 0;
    if (c.alignment == ui::TextAlignment::Center) left = (100 - width) / 2;
    if (c.alignment == ui::TextAlignment::Right) left = 100 - width;
    // Rounding inward keeps only columns the text covers fully: a centred width of 17.5 gives left
    // 41.25, so the range runs from 42 up to 58, exclusive.
    const int inkFrom = static_cast<int>(std::ceil(left)),
              inkTo = static_cast<int>(std::floor(left + width));
    // One pixel per point, so the layer's columns serve directly as pixel x, and row 7 is the
    // middle of its 14-point height.
    ui::GraphicsContext ctx({100, 14}, false, 1);
    ctx.renderLayer(*layer);
    auto image = ctx.image();
    EXPECT_TRUE(paintedWith(*image, inkFrom, inkTo, 7, Color::redColor()));
    // Nothing outside the text's place.
    if (inkFrom > 2) {
      // The two-column margin tolerates smoothing at the text's edge. Left-aligned text starts at
      // 0 and has no columns here to check.
      EXPECT_FALSE(paintedWith(*image, 0, inkFrom - 2, 7, Color::redColor()));
    }
    if (inkTo < 98) {
      EXPECT_FALSE(paintedWith(*image, inkTo + 2, 100, 7, Color::redColor()));
    }
  }
}

TEST(Transaction, RecordsWhetherEachCommittedTransactionDisabledActions) {
  ScreenHarness h;
  EXPECT_FALSE(ui::Transaction::disableActions());
  ui::Transaction::begin();
  ui::Transaction::setDisableActions(true);
  EXPECT_TRUE(ui::Transaction::disableActions());
  ui::Transaction::begin();  // a nested one starts with actions on
  EXPECT_FALSE(ui::Transaction::disableActions());
  // Ending the inner transaction brings back the outer one's flag, which the inner default of
  // false did not overwrite.
  ui::Transaction::commit();
  EXPECT_TRUE(ui::Transaction::disableActions());
  ui::Transaction::commit();
  EXPECT_FALSE(ui::Transaction::disableActions());
  ui::Transaction::setDisableActions(true);  // outside any transaction: nothing to set
  EXPECT_FALSE(ui::Transaction::disableActions());
  // Entries follow commit order, so the inner transaction's false precedes the outer's true; the
  // call made outside adds none.
  EXPECT_EQ(ui::Transaction::committedDisableActions(), (std::vector<bool>{false, true}));
  EXPECT_EQ(ui::Transaction::committedDurations().size(), 2u);
}

}  // namespace
