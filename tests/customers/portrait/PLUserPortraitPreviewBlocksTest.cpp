// The preview's blocks: rows with titles and values, the document row's title, the lit tags'
// chips, and the heights the tag blocks work out from their chips.
#include <gtest/gtest.h>

#include "customers/portrait/PLUserPortraitPreviewBasicInformationView.h"
#include "customers/portrait/PLUserPortraitPreviewBasicRowTableViewCell.h"
#include "customers/portrait/PLUserPortraitPreviewFamilyView.h"
#include "customers/portrait/PLUserPortraitPreviewPreferenceView.h"
#include "customers/portrait/PLUserPortraitPreviewTowRowTableViewCell.h"
#include "customers/portrait/PLUserPortraitPreviewTraitView.h"
#include "platform/os/MainQueue.h"
#include "tests/customers/portrait/PortraitRowScene.h"

namespace {

// Checks the preview blocks by filling each one, reloading it and reading its cells or its
// computed height. The basic and family blocks take their values as lists per section, and an
// index path picks the value of its row. The trait and preference blocks wrap chips into lines and
// derive their height from the chip widths. This helper gives null when the row has no cell or one
// of another type, so it does not serve for the tags row.
PLUserPortraitPreviewBasicRowTableViewCell* basicRow(ui::TableView& table, ui::IndexPath p) {
  return dynamic_cast<PLUserPortraitPreviewBasicRowTableViewCell*>(table.cellForRowAtIndexPath(p));
}

// The position in a list decides the row: the nation is at index 5 and the tags are at index 7 of
// section 0, while section 1 holds only the document number.
std::vector<std::vector<std::string>> basicValues(const std::string& nation,
                                                  const std::string& tags) {
  return {{"中国", "广东", "深圳", "南山", "花园", nation, "本科", tags}, {"110************234"}};
}

TEST(PLUserPortraitPreviewBlocks, RowsShowTitlesUntilValuesThenADashForAnEmptyOne) {
  PortraitRowScene<PLUserPortraitPreviewBasicInformationView> s(546);
  auto& table = s.row->listTableView();
  auto* nation = basicRow(table, {0, 5});
  ASSERT_NE(nation, nullptr);
  EXPECT_EQ(nation->nameLab().text(), "民族");
  // Before any values are set the content is empty; the dash appears only once values are there
  // and the one for this row is empty.
  EXPECT_EQ(nation->contentLab().text(), "");
  EXPECT_EQ(basicRow(table, {1, 0})->nameLab().text(), "身份证");

  struct Case {
    const char* name;
    const char* cardType;
    const char* documentTitle;
  };
  // An empty document type replaces the title too: "身份证" is what the row shows before a type is
  // set, not a fallback for an empty one.
  for (const Case& c : {Case{"a document type", "护照", "护照"}, Case{"none", "", ""}}) {
    SCOPED_TRACE(c.name);
    s.row->setViewModels(basicValues("", "同行"));
    s.row->setCardTypeString(c.cardType);
    // The reload makes the rows read the new values, and the cells are fetched again afterwards
    // because a pointer taken earlier may belong to another row by then.
    table.reloadData();
    s.h.pump();
    EXPECT_EQ(basicRow(table, {0, 5})->nameLab().text(), "民族");
    EXPECT_EQ(basicRow(table, {0, 5})->contentLab().text(), "-");
    EXPECT_EQ(basicRow(table, {0, 0})->contentLab().text(), "中国");
    auto* document = basicRow(table, {1, 0});
    EXPECT_EQ(document->nameLab().text(), c.documentTitle);
    EXPECT_EQ(document->contentLab().text(), "110************234");
  }
}

TEST(PLUserPortraitPreviewBlocks, LitTagsShowOneChipPerNonEmptyPiece) {
  PortraitRowScene<PLUserPortraitPreviewBasicInformationView> s(546);
  // The tags come as one text split at commas. The doubled comma leaves an empty piece, which gets
  // no chip, so three pieces give two chips.
  s.row->setViewModels(basicValues("汉", "同行,,意见领袖"));
  s.row->listTableView().reloadData();
  s.h.pump();
  auto* tags = dynamic_cast<PLUserPortraitPreviewTowRowTableViewCell*>(
      s.row->listTableView().cellForRowAtIndexPath({0, 7}));
  ASSERT_NE(tags, nullptr);
  EXPECT_EQ(tags->listDatas(), (std::vector<std::string>{"同行", "意见领袖"}));
}

TEST(PLUserPortraitPreviewBlocks, TheFamilyRowsReadTheirSectionsValues) {
  PortraitRowScene<PLUserPortraitPreviewFamilyView> s(691);
  // Section 0 has nine values and section 1 has three, so the pet is read at {0, 8} and the income
  // at {1, 2}.
  s.row->setViewModel({{"三口之家", "", "", "", "", "", "", "", "狗"}, {"本人", "", "50万"}});
  s.row->listTableView().reloadData();
  s.h.pump();
  auto& table = s.row->listTableView();
  EXPECT_EQ(basicRow(table, {0, 8})->nameLab().text(), "宠物类型");
  EXPECT_EQ(basicRow(table, {0, 8})->contentLab().text(), "狗");
  EXPECT_EQ(basicRow(table, {1, 1})->contentLab().text(), "-");
  EXPECT_EQ(basicRow(table, {1, 2})->nameLab().text(), "家庭年收入");
  EXPECT_EQ(basicRow(table, {1, 2})->contentLab().text(), "50万");
}

TEST(PLUserPortraitPreviewBlocks, TraitChipsSetTheHeightFromTheirWidths) {
  PortraitRowScene<PLUserPortraitPreviewTraitView> s(200);
  const double width = s.row->itemView()->bounds().width();
  ASSERT_EQ(width, 345);
  // The chip has to be wider than half the line but narrower than the whole: two of them then
  // cannot share a line, yet one fits. The assertions below stop the test if the font's measure
  // breaks that.
  const std::string wide(36, 'W');  // one chip wider than half the line
  ASSERT_GT(PLUserPortraitPreviewTraitView::chipTextWidth(wide) + 16, width / 2);
  ASSERT_LT(PLUserPortraitPreviewTraitView::chipTextWidth(wide) + 16, width);
  struct Case {
    const char* name;
    std::vector<std::string> traits;
    std::vector<std::string> shown;
    double height;
  };
  // No chip gives 43, the first line adds 22 to make 65, and a further line adds 28 to make 93.
  const Case cases[] = {
      {"three short ones on one line", {"开朗", "随和", "细心"}, {"开朗", "随和", "细心"}, 65},
      {"empty pieces dropped", {"", "开朗", ""}, {"开朗"}, 65},
      {"a second line", {wide, wide}, {wide, wide}, 93},
      {"none", {""}, {}, 43},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.row->setListDatas(c.traits);
    s.row->reloadTraits();
    s.h.pump();
    // Empty pieces are gone from the stored list as well, and the cache holds one width per
    // remaining chip, so the two stay the same length.
    EXPECT_EQ(s.row->listDatas(), c.shown);
    EXPECT_EQ(s.row->itemSizeWidthCache().size(), c.shown.size());
    EXPECT_EQ(s.row->itemViewHeight(), c.height);
    EXPECT_EQ(s.row->intrinsicContentSize().height, c.height + 26);
    EXPECT_EQ(s.row->itemView()->numberOfItemsInSection(0), static_cast<int64_t>(c.shown.size()));
  }
}

TEST(PLUserPortraitPreviewBlocks, PreferencesWorkOutTheirHeightOffTheMainThread) {
  PortraitRowScene<PLUserPortraitPreviewPreferenceView> s(400);
  // This is the height before any lists are set.
  EXPECT_EQ(s.row->itemViewHeight(), 80);
  const std::string wide(36, 'W');
  const double chip = PLUserPortraitPreviewPreferenceView::chipWidth(wide);
  ASSERT_GT(chip, 345 / 2.0);
  ASSERT_LT(chip, 345);
  struct Case {
    const char* name;
    std::vector<std::vector<std::string>> lists;
    double height;
  };
  // An empty list takes as much height as one line of chips, hence 312 twice. In the last case
  // only the second chip opens a line, which adds 28 and gives 340.
  const Case cases[] = {
      {"four lists of one line", {{"阅读", "旅游"}, {"电影"}, {"跑步"}, {"英语"}}, 312},
      {"four empty lists", {{}, {}, {}, {}}, 312},
      // The chip that overflows opens a line that starts at 0 without it, so the third chip
      // fits beside nothing on that line.
      {"an overflowing chip", {{wide, wide, wide}, {}, {}, {}}, 340},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.row->setListDatas(c.lists);
    s.row->setListHeaderDatas({"兴趣爱好", "娱乐休闲", "运动偏好", "教育培训"});
    s.row->reloadPreferences();
    // The new height is not there when reloadPreferences returns, so the main queue is run until
    // it arrives or the limit is reached.
    EXPECT_TRUE(os::MainQueue::runUntil([&] { return s.row->itemViewHeight() == c.height; }, 10))
        << s.row->itemViewHeight();
    EXPECT_EQ(s.row->intrinsicContentSize().height, c.height + 26);
  }
  EXPECT_EQ(s.row->itemView()->numberOfSections(), 4);
}

}  // namespace
