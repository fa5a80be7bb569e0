// The select row: a title, the value or a grey prompt beside the arrow, and a tap area that asks
// the owner to choose only while the arrow shows.
#include "customers/info_file/cells/PLUpdateCIFToSelectTableViewCell.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/media/PLColor.h"
#include "tests/customers/info_file/cells/CIFCellTable.h"

namespace {

// Tests change the fields and then call show(), which configures the row from them. Without a
// block the row is given nullptr explicitly, so the configuring sets the block either way, and
// asked counts how often the row wants its owner to choose.
struct SelectRowScene : CIFCellScene {
  explicit SelectRowScene(double width = 375) : CIFCellScene(width) {
    addRow<PLUpdateCIFToSelectTableViewCell>("Select",
                                             [this](PLUpdateCIFToSelectTableViewCell& cell) {
                                               cell.setTitle(title);
                                               cell.setContent(content);
                                               cell.setIsArrowHidden(arrowHidden);
                                               if (withBlock)
                                                 cell.setCIFToSelectBlock([this] { ++asked; });
                                               else
                                                 cell.setCIFToSelectBlock(nullptr);
                                             });
  }
  PLUpdateCIFToSelectTableViewCell& row() { return cell<PLUpdateCIFToSelectTableViewCell>(0); }

  std::string title = "性别";
  std::string content = "请选择";
  bool arrowHidden = false;
  bool withBlock = true;
  int asked = 0;
};

TEST(PLUpdateCIFToSelectTableViewCell, ThePromptIsGreyAndAnyOtherValueDark) {
  struct Case {
    // The grey depends on an exact match with the prompt: the same text with a space after it is
    // dark, and so is an empty value.
    std::string content;
    const char* colour;
  } cases[] = {{"请选择", "#C8C8C8"}, {"", "#666666"}, {"男", "#666666"}, {"请选择 ", "#666666"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    SelectRowScene s;
    s.content = c.content;
    s.show();
    EXPECT_EQ(s.row().contentLabel().text(), c.content);
    EXPECT_EQ(s.row().contentLabel().textColor(), PLColorFromHex(c.colour));
  }
}

TEST(PLUpdateCIFToSelectTableViewCell, OnlyAShownArrowWithABlockMakesTheValueTappable) {
  struct Case {
    // The inset follows the arrow and not the block: 26 while the arrow shows, even with nothing
    // to call, and 15 once it is hidden. Hiding the arrow also stops the tap although a block is
    // set.
    bool arrowHidden, withBlock;
    int asked;
    double valueRightInset;
  } cases[] = {{false, true, 1, 26}, {true, true, 0, 15}, {false, false, 0, 26}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.arrowHidden) + std::to_string(c.withBlock));
    SelectRowScene s;
    s.content = "男";
    s.arrowHidden = c.arrowHidden;
    s.withBlock = c.withBlock;
    s.show();
    auto& row = s.row();
    EXPECT_EQ(s.h.isVisible(&row.imageViewNext()), !c.arrowHidden);
    EXPECT_DOUBLE_EQ(row.contentLabel().frame().maxX(), 375 - c.valueRightInset);
    s.h.tap(&row.contentButton());
    EXPECT_EQ(s.asked, c.asked);
  }
}

TEST(PLUpdateCIFToSelectTableViewCell, ShowingTheArrowAgainMovesTheValueBack) {
  SelectRowScene s;
  s.content = "已婚";
  s.show();
  // The row is already laid out here, so the value has to move on a later change too: its right
  // edge goes from 349 to 360 and back.
  s.row().setIsArrowHidden(true);
  s.h.pump();
  EXPECT_DOUBLE_EQ(s.row().contentLabel().frame().maxX(), 375 - 15);
  s.row().setIsArrowHidden(false);
  s.h.pump();
  EXPECT_DOUBLE_EQ(s.row().contentLabel().frame().maxX(), 375 - 26);
  EXPECT_TRUE(s.h.isVisible(&s.row().imageViewNext()));
}

TEST(PLUpdateCIFToSelectTableViewCell, ALongValueWrapsBesideTheTitleAndGrowsTheRow) {
  SelectRowScene s(320);
  s.title = "现居住地址";
  s.content = "北京市朝阳区望京街道阜通东大街六号院三号楼十二层一二零三室";
  s.show();
  auto& row = s.row();
  const ui::Rect value = row.contentLabel().frame();
  EXPECT_GE(value.minX(), row.titleLabel().frame().maxX() + 10);
  EXPECT_DOUBLE_EQ(value.maxX(), 320 - 26);
  // One line is given 24, which with 16 above and below makes the usual 56, so a taller value is
  // what makes the row grow.
  EXPECT_GT(value.height(), 24);
  EXPECT_DOUBLE_EQ(value.minY(), 16);
  EXPECT_DOUBLE_EQ(s.rowHeight(0), 16 + value.height() + 16);
  EXPECT_GT(s.rowHeight(0), 56);

  // One short line hugs the arrow and keeps the row at 56.
  row.setContent("男");
  // The row keeps its cell but has to be measured again before its height can follow the shorter
  // value.
  s.remeasure();
  EXPECT_DOUBLE_EQ(s.rowHeight(0), 56);
  EXPECT_DOUBLE_EQ(row.contentLabel().frame().maxX(), 320 - 26);
  // The short value keeps close to its own width instead of filling the room beside the title, so
  // its right edge stays put while its left edge moves in.
  EXPECT_LT(row.contentLabel().frame().width(), 30);
}

TEST(PLUpdateCIFToSelectTableViewCell, ALongTitleIsHeldToOneLineWithinTheScreenLessEighty) {
  SelectRowScene s(320);
  s.title = "一个非常非常长的标题文字一个非常非常长的标题文字一个非常非常长的标题";
  s.content = "男";
  s.show();
  auto& row = s.row();
  EXPECT_LE(row.titleLabel().frame().width(), 320 - 80);
  // The lower bound shows that the title really uses its room of up to 240 and is not squeezed by
  // the value, which still keeps its gap of 10.
  EXPECT_GT(row.titleLabel().frame().width(), 200);
  EXPECT_GE(row.contentLabel().frame().minX(), row.titleLabel().frame().maxX() + 10);
}

}  // namespace
