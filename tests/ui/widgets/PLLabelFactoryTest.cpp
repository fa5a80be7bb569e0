#include "ui/widgets/PLLabelFactory.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/TextLayout.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/style/PLConstants.h"

namespace {

// "PingFangSC-Regular" 14: 14 points per Chinese character, 7 per ASCII one, lines 19.6 high.
struct AlignCase {
  const char* what;
  int lines;         // the label's number of lines
  double height;     // its frame height
  std::string text;  // in a 140-point-wide label: ten Chinese characters a line
  int blankLines;    // line breaks added
};

class PLLabelFactoryAlign : public ::testing::TestWithParam<AlignCase> {};

TEST_P(PLLabelFactoryAlign, AddsOneLineBreakPerBlankLine) {
  const AlignCase& c = GetParam();
  WidgetScene s;
  std::string top, bottom;
  for (int i = 0; i < c.blankLines; ++i) {
    top += "\n ";
    bottom += " \n";
  }
  for (bool toTop : {true, false}) {
    auto label =
        PLLabelFactory::createLabelByFrame(ui::Rect(0, 0, 140, c.height), ui::TextAlignment::Left,
                                           PLRegularFont(14), ui::Color::black(), c.text);
    label->setNumberOfLines(c.lines);
    if (toTop) {
      PLLabelFactory::alignTop(*label);
      EXPECT_EQ(label->text(), c.text + top);
    } else {
      PLLabelFactory::alignBottom(*label);
      EXPECT_EQ(label->text(), bottom + c.text);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PLLabelFactoryAlign,
    ::testing::Values(AlignCase{"one line of three", 3, 20, "一行文字", 2},
                      AlignCase{"two lines of three", 3, 20, "一二三四五六七八九十一二三", 1},
                      AlignCase{"full", 2, 20, "一二三四五六七八九十一二三", 0},
                      AlignCase{"any number of lines: the frame height", 0, 60, "一行文字", 2},
                      AlignCase{"a frame lower than the text", 0, 10, "一行文字", 0}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(PLLabelFactory, MeasuresHeightAtAWidthAndOneLineWidth) {
  WidgetScene s;
  // Twenty characters at ten a line: two lines of 19.6, rounded up.
  EXPECT_DOUBLE_EQ(PLLabelFactory::getHeightByWidth(140, "一二三四五六七八九十一二三四五六七八九十",
                                                    PLRegularFont(14)),
                   40);
  // One line, sized to fit: the measured width rounded up.
  EXPECT_DOUBLE_EQ(PLLabelFactory::getWidthWithTitle("保存OK", PLRegularFont(14)),
                   std::ceil(ui::textWidth("保存OK", PLRegularFont(14))));
  EXPECT_DOUBLE_EQ(PLLabelFactory::getHeightByWidth(140, "", PLRegularFont(14)), 0);

  auto label = PLLabelFactory::createLabelByTextAlignment(
      ui::TextAlignment::Center, PLRegularFont(16), ui::Color::redColor(), "标题");
  EXPECT_EQ(label->frame(), ui::Rect());
  EXPECT_EQ(label->text(), "标题");
  EXPECT_EQ(label->font(), PLRegularFont(16));
  EXPECT_EQ(label->textColor(), ui::Color::redColor());
  EXPECT_EQ(label->textAlignment(), ui::TextAlignment::Center);
}

}  // namespace
