// The customer-update rows: the entry header, the name and value line, and the row of seven
// groups with its inner table height, its lines and chips, and the two collections across reuse.
#include "customers/portrait/PLHomeUserProtraitUpdateTableViewCell.h"

#include <gtest/gtest.h>

#include "customers/portrait/PLHomeCustomerVisitListSubHeaderView.h"
#include "customers/portrait/PLHomeUserPortraitUpdateHeaderView.h"
#include "customers/portrait/PLHomeUserUpdateInforDefaultTableViewCell.h"
#include "customers/portrait/PLUserPortraitPreviewTowRowTableViewCell.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/Window.h"
#include "tests/support/platform/ScreenHarness.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

using Row = PLHomeUserProtraitUpdateTableViewCell;
using Records = Row::Records;

// The name and value are optional so that tests can tell a missing text from an empty one.
PLCustomerVisitChangeDataModel record(std::int64_t id, std::optional<std::string> name,
                                      std::optional<std::string> value) {
  PLCustomerVisitChangeDataModel r;
  r.tagId = id;
  r.tagName = std::move(name);
  r.tagValue = std::move(value);
  return r;
}

// The row alone in a window, laid out at the screen's width.
struct UpdateRowScene {
  UpdateRowScene() {
    h.setRoot(std::make_shared<ui::ViewController>());
    row = std::make_shared<Row>(ui::TableViewCellStyle::Default, "cell");
    row->setFrame(ui::Rect(0, 0, 375, 900));
    // The row is added straight to a view, not to an outer table, so reuse is imitated by calling
    // show again on the same row.
    h.visibleController()->view()->addSubview(row);
  }
  void show(std::vector<Records> groups) {
    row->setChangeGroups(std::move(groups));
    // The layout applies the heights computed from the new groups, and the pump then lets the
    // inner table and the collections settle before anything is read.
    row->layoutIfNeeded();
    h.pump();
  }
  // The row expects seven groups in a fixed order. The arguments fill indexes 0, 2, 5 and 6, and
  // the other three stay empty.
  static std::vector<Records> groups(Records first = {}, Records third = {}, Records traits = {},
                                     Records preferences = {}) {
    return {std::move(first),      {}, std::move(third), {}, {}, std::move(traits),
            std::move(preferences)};
  }
  ui::TableViewCell* line(int64_t section, int64_t index) {
    return row->listView().cellForRowAtIndexPath({section, index});
  }

  // Members are built in this order and destroyed in reverse, so the resources exist before the
  // harness and the row and outlast both.
  ApplicationResources resources;
  ScreenHarness h;
  std::shared_ptr<Row> row;
};

TEST(PLHomeUserProtraitUpdateTableViewCell, TheTableCoversTheFirstFiveGroupsOnly) {
  UpdateRowScene s;
  s.show(UpdateRowScene::groups());
  EXPECT_EQ(s.row->listHeight(), 0);
  // All seven groups are sections of the table, although only the first five count towards its
  // height.
  EXPECT_EQ(s.row->listView().numberOfSections(), 7);
  EXPECT_EQ(s.row->listView().numberOfRowsInSection(0), 0);

  s.show(UpdateRowScene::groups(
      {record(1, "姓名", "张三"), record(2, "民族", "汉"), record(3, "星座", std::nullopt)},
      {record(204, "房产", "2"), record(209, "车位", "1")}, {record(0, "性格", "开朗")}));
  // Three rows in the first group and two in the third make 5 x 56 = 280, and their two headers
  // add 64, 344 in all. The trait record in the sixth group adds nothing.
  EXPECT_EQ(s.row->listHeight(), 56 * 5 + 32 * 2);
  EXPECT_EQ(s.row->listView().frame().height(), 344);
  EXPECT_EQ(s.row->listView().rectForHeaderInSection(0).height(), 32);
  // A group without records gets no header height, so it leaves no gap between its neighbours.
  EXPECT_EQ(s.row->listView().rectForHeaderInSection(1).height(), 0);
  auto* third = dynamic_cast<PLHomeUserUpdateInforDefaultTableViewCell*>(s.line(0, 2));
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->cellNameLab().text(), "星座");
  // A record without a value shows an empty text, so a reused line cannot keep an earlier value.
  EXPECT_EQ(third->cellContLab().text(), "");
  EXPECT_EQ(third->frame().height(), 56);
  auto* header = dynamic_cast<PLHomeCustomerVisitListSubHeaderView*>(
      s.row->listView().headerViewForSection(2));
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->headerLab().text(), "资产情况");

  // Fewer than two groups: the table shows them and nothing is resized.
  s.show({{record(1, "姓名", "李四")}});
  // The height is still the 344 of the previous entry, while the table itself already shows the
  // new single record.
  EXPECT_EQ(s.row->listHeight(), 344);
  EXPECT_EQ(s.row->listView().numberOfRowsInSection(0), 1);
}

TEST(PLHomeUserProtraitUpdateTableViewCell, LitTagsAreChipsOnlyInTheFirstGroup) {
  UpdateRowScene s;
  // Both groups carry the same tag id and name, so only the group's position can explain the
  // different cells.
  auto groups = UpdateRowScene::groups({record(8, "点亮标签", "业主代表,,热心")},
                                       {record(8, "点亮标签", "业主代表")});
  s.show(groups);
  auto* chips = dynamic_cast<PLUserPortraitPreviewTowRowTableViewCell*>(s.line(0, 0));
  ASSERT_NE(chips, nullptr);
  // The two-row cell drops the empty text between the two commas.
  EXPECT_EQ(chips->listDatas(), (std::vector<std::string>{"业主代表", "热心"}));
  auto* elsewhere = dynamic_cast<PLHomeUserUpdateInforDefaultTableViewCell*>(s.line(2, 0));
  ASSERT_NE(elsewhere, nullptr);
  EXPECT_EQ(elsewhere->cellContLab().text(), "业主代表");
}

TEST(PLHomeUserProtraitUpdateTableViewCell, TheCollectionsFollowEachEntryAcrossReuse) {
  UpdateRowScene s;
  // Traits with two commas in a row keep an empty chip; preferences keep their titles.
  s.show(UpdateRowScene::groups(
      {}, {}, {record(0, "性格", "开朗,,健谈")},
      {record(0, "运动", "跑步,游泳"), record(0, std::nullopt, std::nullopt)}));
  EXPECT_FALSE(s.row->naturreCollapsed());
  // The trait's value is split at its commas into one group of chips, and the text between the two
  // commas stays as an empty chip, unlike in the two-row cell.
  EXPECT_EQ(s.row->naturreView().listDatas(),
            (std::vector<std::vector<std::string>>{{"开朗", "", "健谈"}}));
  // The trait's own name is not passed on as a title; the single group gets an empty one.
  EXPECT_EQ(s.row->naturreView().headerDatas(), (std::vector<std::string>{""}));
  // Each preference record becomes a group of its own. The one without name or value still keeps
  // its place, as an empty group with an empty title, so groups and titles stay paired by index.
  EXPECT_EQ(s.row->spiritView().listDatas(),
            (std::vector<std::vector<std::string>>{{"跑步", "游泳"}, {}}));
  EXPECT_EQ(s.row->spiritView().headerDatas(), (std::vector<std::string>{"运动", ""}));
  // This height is kept to check that the same traits measure the same after the row has been
  // collapsed and reused.
  const double shown = s.row->naturreView().intrinsicContentSize().height;
  EXPECT_GT(shown, 0);

  // The next entry in the same row without traits hides them, the one after shows them again.
  s.show(UpdateRowScene::groups({record(1, "姓名", "张三")}));
  EXPECT_TRUE(s.row->naturreCollapsed());
  EXPECT_TRUE(s.row->spiritCollapsed());
  // The flag alone would not be enough: a collapsed collection must also give up its space in the
  // row.
  EXPECT_EQ(s.row->naturreView().frame().height(), 0);
  EXPECT_EQ(s.row->spiritView().frame().height(), 0);
  s.show(UpdateRowScene::groups({}, {}, {record(0, "性格", "开朗,,健谈")}));
  EXPECT_FALSE(s.row->naturreCollapsed());
  EXPECT_EQ(s.row->naturreView().intrinsicContentSize().height, shown);
  EXPECT_GE(s.row->naturreView().frame().height(), shown);

  // A trait without a value: one empty group, one row of chips high.
  s.show(UpdateRowScene::groups({}, {}, {record(0, "性格", std::nullopt)}));
  EXPECT_EQ(s.row->naturreView().listDatas(), (std::vector<std::vector<std::string>>{{}}));
  // Collapsing depends on whether the group has a record, not on whether that record yields chips.
  EXPECT_FALSE(s.row->naturreCollapsed());
}

TEST(PLHomeUserPortraitUpdateHeaderView, ATapAnywhereReachesTheButton) {
  ApplicationResources resources;
  ScreenHarness h;
  h.setRoot(std::make_shared<ui::ViewController>());
  auto header = std::make_shared<PLHomeUserPortraitUpdateHeaderView>("header");
  header->setFrame(ui::Rect(0, 100, 375, 50));
  h.visibleController()->view()->addSubview(header);
  // The button needs its frame before the taps, whose points are given in its coordinates.
  header->layoutIfNeeded();
  header->headerNameLab().setText("张三");
  int taps = 0;
  header->headerButton().addAction([&](ui::Control&) { ++taps; }, ui::TouchUpInside);
  // Over the icon and over the arrow.
  h.tapAt(&header->headerButton(), ui::Point{19, 25});
  h.tapAt(&header->headerButton(), ui::Point{360, 25});
  EXPECT_EQ(taps, 2);
  EXPECT_EQ(header->iconImgView().image()->name(), "flag_gn_16_16");
  EXPECT_EQ(header->arrowImgView().image()->name(), "mission_trangle_9x6.5");
  // The 16-point icon is centred in the 50-point header: (50 - 16) / 2 = 17.
  EXPECT_EQ(header->iconImgView().frame(), ui::Rect(11, 17, 16, 16));
}

}  // namespace
