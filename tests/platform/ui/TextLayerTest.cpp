// Text layers and the layer transaction's disable-actions flag.
#include "platform/ui/TextLayer.h"

#include <gtest/gtest.h>

#include "platform/ui/GraphicsContext.h"
#include "platform/ui/Transaction.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

using ui::Color;

bool paintedWith(const ui::Image& image, int x0, int x1, int y, Color color) {
  for (int x = x0; x < x1; ++x) {
    const Color got = image.pixelAt(x, y);
    if (std::abs(got.red() - color.red()) < 0.03 && std::abs(got.green() - color.green()) < 0.03 &&
        std::abs(got.blue() - color.blue()) < 0.03 && got.alpha() > 0.97)
      return true;
  }
  return false;
}

TEST(TextLayer, MeasuresWithTheStandInMetricsAndDrawsWhereItsAlignmentPutsTheText) {
  ScreenHarness h;
  struct Case {
    const char* text;
    ui::TextAlignment alignment;
    ui::Size size;       // ASCII 0.5 x size, others 1.0 x size, lines 1.4 x size
    int inkFrom, inkTo;  // the columns of a 100-wide layer that must carry ink
  };
  const Case cases[] = {
      {"250", ui::TextAlignment::Center, {15, 14}, 43, 57},
      {"250", ui::TextAlignment::Left, {15, 14}, 0, 15},
      {"250", ui::TextAlignment::Right, {15, 14}, 85, 100},
      {"关闭率", ui::TextAlignment::Center, {30, 14}, 35, 65},
  };
  for (const auto& c : cases) {
    auto layer = ui::TextLayer::make();
    EXPECT_EQ(layer->foregroundColor, Color::whiteColor());
    layer->string = c.text;
    layer->font = ui::Font::systemFont(10);
    layer->alignmentMode = c.alignment;
    layer->foregroundColor = Color::redColor();
    layer->setFrame(ui::Rect(0, 0, 100, 14));
    EXPECT_EQ(layer->preferredFrameSize(), c.size) << c.text;

    ui::GraphicsContext ctx({100, 14}, false, 1);
    ctx.renderLayer(*layer);
    auto image = ctx.image();
    EXPECT_TRUE(paintedWith(*image, c.inkFrom, c.inkTo, 7, Color::redColor())) << c.text;
    // Nothing outside the text's place.
    if (c.inkFrom > 2) {
      EXPECT_FALSE(paintedWith(*image, 0, c.inkFrom - 2, 7, Color::redColor()));
    }
    if (c.inkTo < 98) {
      EXPECT_FALSE(paintedWith(*image, c.inkTo + 2, 100, 7, Color::redColor()));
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
  ui::Transaction::commit();
  EXPECT_TRUE(ui::Transaction::disableActions());
  ui::Transaction::commit();
  EXPECT_FALSE(ui::Transaction::disableActions());
  ui::Transaction::setDisableActions(true);  // outside any transaction: nothing to set
  EXPECT_FALSE(ui::Transaction::disableActions());
  EXPECT_EQ(ui::Transaction::committedDisableActions(), (std::vector<bool>{false, true}));
  EXPECT_EQ(ui::Transaction::committedDurations().size(), 2u);
}

}  // namespace
