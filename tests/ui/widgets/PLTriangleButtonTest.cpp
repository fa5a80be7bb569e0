/*
 * Exercises a title button in three types: 0 is a plain centred title, 1 keeps a grey arrow at the
 * right edge, and 2 sets title and arrow side by side and changes the arrow with the open state. A
 * tap flips that state and hands it to the touchResultState block, while settriangleOpen sets it
 * directly. The parameterised suite compares title and arrow frames for short and overlong titles
 * in types 1 and 2.
 */
#include "ui/widgets/PLTriangleButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/media/PLColor.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

// An absent image gives an empty name, so a comparison fails with a readable text and no null is
// dereferenced.
std::string arrowName(const PLTriangleButton& button) {
  auto image = button.imageForState(ui::StateNormal);
  return image ? image->name() : "";
}

TEST(PLTriangleButton, TypeTwoAlternatesItsArrowAndReportsEachState) {
  WidgetScene s;
  auto button = s.show(std::make_shared<PLTriangleButton>(ui::Rect(20, 100, 200, 40)));
  button->configtriangleType(2);
  button->setTitle("全部");
  std::vector<bool> reported;
  button->touchResultState([&](bool open) { reported.push_back(open); });
  s.h.pump();
  EXPECT_EQ(arrowName(*button), "online_greyarrow");

  // The button starts closed and grey, so the first tap opens it: green, grey, green goes with
  // true, false, true. The highlighted state carries the same image, which keeps the arrow steady
  // under a pressed finger.
  const char* arrows[] = {"online_greenarrow", "online_greyarrow", "online_greenarrow"};
  for (const char* arrow : arrows) {
    s.h.tap(button);
    EXPECT_EQ(arrowName(*button), arrow);
    EXPECT_EQ(button->imageForState(ui::StateHighlighted)->name(), arrow);
  }
  EXPECT_EQ(reported, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(button->titleColorForState(ui::StateNormal), PLColorFromHex("#000000"));
}

TEST(PLTriangleButton, TypeOneKeepsTheGreyArrowAndAWhiteTitleWhetherOpenOrNot) {
  WidgetScene s;
  auto button = s.show(std::make_shared<PLTriangleButton>(ui::Rect(20, 100, 200, 40)));
  button->configtriangleType(1);
  button->setTitle("筛选");
  for (bool open : {true, false, true}) {
    button->settriangleOpen(open);
    s.h.pump();
    EXPECT_EQ(arrowName(*button), "online_greyarrow");
    EXPECT_EQ(button->titleColorForState(ui::StateNormal), PLColorFromHex("#FFFFFF"));
    EXPECT_EQ(button->titleColorForState(ui::StateHighlighted), PLColorFromHex("#FFFFFF"));
  }
}

TEST(PLTriangleButton, TypeZeroIsAPlainCentredBlackTitle) {
  WidgetScene s;
  auto button = s.show(std::make_shared<PLTriangleButton>(ui::Rect(20, 100, 200, 40)));
  button->setTitle("全部");
  // configtriangleType was not called, so this is the type a new button has. The tap still flips
  // the open state, although there is no arrow to show it.
  s.h.tap(button);
  EXPECT_TRUE(button->open());
  EXPECT_EQ(button->imageForState(ui::StateNormal), nullptr);
  EXPECT_EQ(button->contentHorizontalAlignment(), ui::ContentHorizontalAlignment::Center);
  EXPECT_EQ(button->titleEdgeInsets(), ui::EdgeInsets{});
  EXPECT_EQ(button->titleColorForState(ui::StateNormal), PLColorFromHex("#000000"));
}

// The arrow images are 12 x 7; "PingFangSC-Regular" 16 advances 16 per Chinese character and
// a line is 22.4 high (23 fitted), so the title's top is (40 - 23) / 2 and the arrow's
// (40 - 7) / 2.
struct InsetCase {
  const char* what;
  uint64_t type;
  std::string title;
  // Expected left edges and title width in the button's coordinates. Tops and heights are the same
  // for all cases and stand in the test body.
  double imageX;
  double titleX;
  double titleWidth;
};

// Adds nothing of its own; it only lets TEST_P read an InsetCase through GetParam().
class PLTriangleButtonInsets : public ::testing::TestWithParam<InsetCase> {};

TEST_P(PLTriangleButtonInsets, PlaceTitleAndArrowFromTheTitleWidth) {
  const InsetCase& c = GetParam();
  WidgetScene s;
  auto button = s.show(std::make_shared<PLTriangleButton>(ui::Rect(20, 100, 200, 40)));
  button->configtriangleType(c.type);
  button->setTitle(c.title);
  s.h.pump();
  // With left and top alignment the content is placed from the button's corner, not from its
  // middle, so the expected x values count from 0.
  EXPECT_EQ(button->contentHorizontalAlignment(), ui::ContentHorizontalAlignment::Left);
  EXPECT_EQ(button->contentVerticalAlignment(), ui::ContentVerticalAlignment::Top);
  EXPECT_EQ(button->imageView().frame(), ui::Rect(c.imageX, 16.5, 12, 7));
  EXPECT_EQ(button->titleLabel().frame(), ui::Rect(c.titleX, 8.5, c.titleWidth, 23));
  EXPECT_TRUE(s.h.isVisible(&button->imageView()));
  EXPECT_TRUE(s.h.isVisible(&button->titleLabel()));
}

// In the first case the title spans 74 to 106 and the arrow 110 to 122; in the second, -1.5 to
// 181.5 and 185.5 to 197.5. In type 1 the arrow starts at 200 - 12 = 188, so a capped title begins
// at x = 1. Cases are named by index because the descriptions contain spaces and commas, which
// test names may not.
INSTANTIATE_TEST_SUITE_P(
    Cases, PLTriangleButtonInsets,
    ::testing::Values(
        // tw 32, l = (200 - 32 - 12) / 2 = 78: title and arrow side by side, 4 points apart.
        InsetCase{"type 2, short title", 2, "全部", 32 + 78, 78 - 4, 32},
        // The title needs 288 points: it is capped at 200 - 12 - 5 = 183, so l = 2.5.
        InsetCase{"type 2, too long a title", 2, "这是一个非常非常长的筛选条件标题文字", 183 + 2.5,
                  2.5 - 4, 183},
        // The arrow at the right edge, the title ending 4 points left of it.
        InsetCase{"type 1, short title", 1, "全部", 188, 188 - 4 - 32, 32},
        InsetCase{"type 1, too long a title", 1, "这是一个非常非常长的筛选条件标题文字", 188,
                  188 - 4 - 183, 183}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
