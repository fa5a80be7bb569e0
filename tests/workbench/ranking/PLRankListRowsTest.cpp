// The ranking board's rows as the board loads them from their interface files.
#include <gtest/gtest.h>

#include <string>

#include "foundation/text/PLStringLayout.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/style/PLConstants.h"
#include "workbench/ranking/PLRankListCommonCell.h"
#include "workbench/ranking/PLRankListTopCell.h"
#include "workbench/ranking/PLRankingListLikeListModel.h"
#include "workbench/ranking/PLTargitExplainCell.h"

namespace {

// The common row starts at 277, where the top row ends, so the two never overlap and a tap meant
// for one cannot land on the other.
struct RowsScene : WidgetScene {
  RowsScene() {
    top = ui::Nib::loadFirst<PLRankListTopCell>("PLRankListTopCell");
    common = ui::Nib::loadFirst<PLRankListCommonCell>("PLRankListCommonCell");
    top->setFrame(ui::Rect(0, 0, 375, 277));
    common->setFrame(ui::Rect(0, 277, 375, 72));
    show(top);
    show(common);
  }
  std::shared_ptr<PLRankListTopCell> top;
  std::shared_ptr<PLRankListCommonCell> common;
};

// Works out the expected badge width from the text as measured in the 10-point regular font, plus
// 7.5 of padding. Measuring here instead of writing numbers down keeps the test independent of the
// metrics of the font in use.
double textBadge(const std::string& text) {
  return PLString::calculateWidthWithText(text, PLFontNamed("PingFangSC-Regular", 10), 12.5) + 7.5;
}

TEST(PLRankListRows, APlaceOfOneCharacterKeepsTheBadgeAndLongerOnesFitTheirText) {
  RowsScene s;
  ASSERT_NE(s.top, nullptr);
  ASSERT_NE(s.common, nullptr);
  // Read before a place is set, since the loop below changes this very constraint.
  const double fileWidth = s.common->levelViewWidth().constant();
  struct Case {
    std::string place;
    double width;
  };
  // In this order, so that a one-character place after a longer one shows the file's width again.
  for (const auto& c : {Case{"7", fileWidth}, Case{"12", textBadge("12")},
                        Case{"999+", textBadge("999+")}, Case{"3", fileWidth}}) {
    SCOPED_TRACE(c.place);
    s.top->setMyLevelString(c.place);
    s.common->setLevelString(c.place);
    // The label's frame follows the width constraint only after a layout pass, so the frame check
    // further down needs this pump.
    s.h.pump();
    EXPECT_EQ(s.top->myLevelLb().text(), c.place);
    EXPECT_EQ(s.common->levelLabel().text(), c.place);
    EXPECT_EQ(s.top->myLevelString(), c.place);
    EXPECT_DOUBLE_EQ(s.top->myLevelViewWidth().constant(), c.width);
    EXPECT_DOUBLE_EQ(s.common->levelViewWidth().constant(), c.width);
    EXPECT_DOUBLE_EQ(s.common->levelLabel().frame().width(), c.width);
  }
  // Shows that the measured width really grows with the text. If measuring gave one width for
  // everything, the two longer cases could pass with a fixed badge.
  EXPECT_GT(textBadge("999+"), textBadge("12"));
}

TEST(PLRankListRows, TapsRunTheBlockGivenLastAndNothingWithoutOne) {
  RowsScene s;
  s.h.tap(&s.common->givePraiseButton());
  s.h.tap(&s.top->lookPraiseButton());  // neither has a block: nothing happens

  int first = 0, second = 0, own = 0;
  s.common->setGivePraiseBlock([&] { ++first; });
  // The second block replaces the first instead of joining it, hence the counts 0 and 1 after a
  // single tap.
  s.common->setGivePraiseBlock([&] { ++second; });
  s.top->setLookPraiseBlock([&] { ++own; });
  s.h.tap(&s.common->givePraiseButton());
  s.h.tap(&s.top->lookPraiseButton());
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(own, 1);
}

TEST(PLRankListRows, TheChampionBannerKeepsItsProportionAcrossScreenWidths) {
  struct Case {
    double screenWidth;
    double height;
  };
  // The banner is the screen width less 30, at a proportion of 345 to 170. A width of 375 gives
  // 345 and so 170; 414 gives 384 and about 189.2; 320 gives 290 and about 142.9.
  for (const auto& c :
       {Case{375, 170}, Case{414, 384.0 * 170 / 345}, Case{320, 290.0 * 170 / 345}}) {
    SCOPED_TRACE(c.screenWidth);
    WidgetScene s;
    // Set before the cell is loaded, so that a height worked out from the screen sees this case's
    // width whether that happens on loading or during layout.
    ui::Screen::main().setSize({c.screenWidth, 812});
    auto top = ui::Nib::loadFirst<PLRankListTopCell>("PLRankListTopCell");
    top->setFrame(ui::Rect(0, 0, c.screenWidth, 277));
    s.show(top);
    EXPECT_DOUBLE_EQ(top->championBackViewHeight().constant(), c.height);
    EXPECT_DOUBLE_EQ(top->championBackView().frame().height(), c.height);
    EXPECT_DOUBLE_EQ(top->championBackView().frame().width(), c.screenWidth - 30);
  }
}

TEST(PLRankListRows, HeadImageFramesCarryTheSoftShadow) {
  RowsScene s;
  for (const ui::View* frame : {&s.top->myIconView(), &s.common->commonIconView()}) {
    EXPECT_DOUBLE_EQ(frame->layer().shadowOpacity(), 0.06);
    EXPECT_EQ(frame->layer().shadowOffset(), (ui::Size{0, 3}));
  }
}

TEST(PLRankListRows, TheExplanationIsOneStaticViewWithItsTexts) {
  WidgetScene s;
  auto explain = ui::Nib::loadFirst<PLTargitExplainCell>("PLTargitExplainCell");
  ASSERT_NE(explain, nullptr);
  s.show(explain);
  EXPECT_DOUBLE_EQ(explain->frame().height(), PLTargitExplainCell::kContentHeight);
  EXPECT_TRUE(s.shows("得分"));
  EXPECT_TRUE(s.shows("点赞"));
}

TEST(PLRankingListLikeListModel, ReadsALikeUnderTheFieldNames) {
  // The key "other" belongs to no field. It is dropped on reading, so writing the model back gives
  // just the two known fields.
  auto like = PLRankingListLikeListModel::fromDictionary(
      *os::parseJSON(R"({"engineerName":"王工","headImg":"head/1.png","other":1})"));
  EXPECT_EQ(like->engineerName, "王工");
  EXPECT_EQ(like->headImg, "head/1.png");
  EXPECT_EQ(like->toDictionary(), (os::Value{{"engineerName", "王工"}, {"headImg", "head/1.png"}}));
}

}  // namespace
