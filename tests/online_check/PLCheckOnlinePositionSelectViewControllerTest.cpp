// The position chooser of a room: the chips it offers, the choices a person makes and those it
// refuses, and what "确定" hands back to the room check.
#include "online_check/PLCheckOnlinePositionSelectViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online_check/PositionCell.h"
#include "tests/inspection/house/BuildingScene.h"

namespace {

using Names = std::vector<std::string>;

// Presents the chooser over an opened building and plays the person using it. open() passes in the
// room's positions and its materials, tap() flips a chip, and confirm() presses "确定", after which
// the names arrive in handedBack through selectedResult. Chips are found by their place in
// allPositions, which is also their item index in the grid. The base rows include three that must
// not be offered: 书房 has status '0', 储藏室 is marked deleted and one has no name. The others sort
// from the highest sort_field down: 卧室 9, 客厅 5, 阳台 3.
struct ChooserScene : BuildingScene {
  explicit ChooserScene(bool baseData = true) {
    if (baseData)
      execute(
          "INSERT INTO base_position (id, name, classify, status, sort_field, is_deleted) VALUES"
          " (1, '卧室', 'PT02', '1', 9, 0), (2, '客厅', 'PT02', '1', 5, 0),"
          " (3, '阳台', 'PT02', '1', 3, 0), (4, '书房', 'PT02', '0', 4, 0),"
          " (5, '储藏室', 'PT02', '1', 2, 1), (6, NULL, 'PT02', '1', 1, 0);");
    openBuilding(2);
  }
  // Opens the chooser as the room check does.
  void open(Names positions, std::vector<std::string> materialTags = {}) {
    chooser = std::make_shared<PLCheckOnlinePositionSelectViewController>();
    PLCheckOnlinePositionSelectViewController::Materials materials;
    for (const auto& tag : materialTags) {
      auto m = std::make_shared<PLInspectMaterialModel>();
      // The tag is the name of the position the material belongs to. With status 0 the material
      // counts as waiting for upload, which is what keeps its position from being removed.
      m->classTag = tag;
      m->approvalStatus = 0;
      materials.push_back(m);
    }
    chooser->setCurrentMaterials(materials);
    chooser->setSelectedPositions(std::move(positions));
    chooser->selectedResult = [this](const Names& names) { handedBack = names; };
    nav->present(chooser, true);
    // Lets the presentation finish, so that the cells are in place before they are read or tapped.
    h.advance(0.3);
  }
  ui::CollectionView& grid() { return *chooser->collectionView(); }
  // Gives null for a name that is not offered, or when the grid has no cell for it at the moment.
  PositionCell* chip(const std::string& name) {
    const auto& all = *chooser->allPositions();
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i] == name)
        return dynamic_cast<PositionCell*>(
            grid().cellForItemAtIndexPath(ui::IndexPath::forItem(static_cast<int64_t>(i), 0)));
    return nullptr;
  }
  Names chips() {
    // The names are read from the cells themselves and not from allPositions, so this shows what a
    // person sees. Every chip has to be on screen for it.
    Names out;
    for (int64_t i = 0; i < grid().numberOfItemsInSection(0); ++i)
      out.push_back(
          dynamic_cast<PositionCell*>(grid().cellForItemAtIndexPath(ui::IndexPath::forItem(i, 0)))
              ->titleLabel()
              ->text());
    return out;
  }
  Names chosenChips() {
    Names out;
    for (const auto& name : chips())
      if (chip(name)->isSelected()) out.push_back(name);
    return out;
  }
  void tap(const std::string& name) {
    const auto& all = *chooser->allPositions();
    // The name must be one that is offered; for any other the index would be one past the last
    // chip.
    const auto at = std::find(all.begin(), all.end(), name) - all.begin();
    h.tapItem(&grid(), ui::IndexPath::forItem(at, 0));
    h.pump();
  }
  void confirm() {
    h.tap(h.button("确定"));
    h.advance(0.3);
  }

  std::shared_ptr<PLCheckOnlinePositionSelectViewController> chooser;
  // Empty until the block has run, so a chooser closed without an answer differs from one that
  // hands back an empty list.
  std::optional<Names> handedBack;
};

TEST(PLCheckOnlinePositionSelectViewController, OffersTheRoomsPositionsThenTheBatchsOthers) {
  ChooserScene s;
  s.open({"房间整体", "客厅"});
  EXPECT_TRUE(s.h.label("选择部位"));
  // Live positions by sort order, the room's first, "房间整体" at the front.
  EXPECT_EQ(s.chips(), (Names{"房间整体", "客厅", "卧室", "阳台"}));
  EXPECT_EQ(s.chosenChips(), (Names{"房间整体", "客厅"}));
  // 0.8 of the screen high; three chips of 105 to a 345-wide row, 15 apart.
  EXPECT_DOUBLE_EQ(s.chooser->view()->frame().height(), 0.8 * 812);
  // The sheet is 649.6 high and ends at the bottom of the 812-high screen, so its top is at 162.4.
  EXPECT_DOUBLE_EQ(s.chooser->view()->frame().maxY(), 812);
  EXPECT_DOUBLE_EQ(s.grid().frame().width(), 345);
  // Chips start every 105 + 15 = 120, at 0, 120 and 240, and three of them fill the row exactly: 3
  // * 105 + 2 * 15 = 345.
  EXPECT_EQ(s.chip("房间整体")->frame(), ui::Rect(0, 0, 105, 32));
  EXPECT_EQ(s.chip("客厅")->frame(), ui::Rect(120, 0, 105, 32));
  // A lone chip on its row is centred, as a flow layout places one item.
  EXPECT_EQ(s.chip("卧室")->frame(), ui::Rect(240, 0, 105, 32));
  // The second row starts at 32 + 15 = 47, and the centred chip at (345 - 105) / 2 = 120.
  EXPECT_EQ(s.chip("阳台")->frame(), ui::Rect(120, 47, 105, 32));
  // The chosen look.
  auto* chosen = s.chip("客厅");
  EXPECT_EQ(chosen->titleLabel()->textColor(), ui::Color::rgba255(0, 186, 145));
  EXPECT_EQ(chosen->titleLabel()->layer().borderColor(), ui::Color::rgba255(0, 186, 145));
  EXPECT_EQ(s.chip("卧室")->titleLabel()->textColor(), ui::Color::rgba255(102, 102, 102));
}

TEST(PLCheckOnlinePositionSelectViewController, ConfirmHandsBackTheChoiceWithTheRoomWideOneFirst) {
  struct Case {
    const char* name;
    Names room;
    Names taps;
    Names handedBack;
  };
  // A tap removes a chosen position and adds any other at the end. In "removed and added again",
  // 客厅 goes, 阳台 is added and 客厅 comes back behind it. "房间整体" is the exception: it is handed back
  // first even when it was added last.
  const Case cases[] = {
      {"as chosen", {"客厅", "房间整体"}, {}, {"房间整体", "客厅"}},
      {"added in tap order",
       {"房间整体", "客厅"},
       {"卧室", "阳台"},
       {"房间整体", "客厅", "卧室", "阳台"}},
      {"room-wide removed", {"房间整体", "客厅"}, {"房间整体"}, {"客厅"}},
      {"removed and added again",
       {"房间整体", "客厅"},
       {"客厅", "阳台", "客厅"},
       {"房间整体", "阳台", "客厅"}},
      {"room-wide added back last",
       {"房间整体", "客厅"},
       {"房间整体", "卧室", "房间整体"},
       {"房间整体", "客厅", "卧室"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChooserScene s;
    s.open(c.room);
    for (const auto& name : c.taps) s.tap(name);
    s.confirm();
    // An optional without a value equals no list, so this also fails when nothing was handed back.
    EXPECT_EQ(s.handedBack, c.handedBack);
    EXPECT_EQ(s.nav->presentedViewController(), nullptr);
  }
}

TEST(PLCheckOnlinePositionSelectViewController, RefusesToRemoveAPositionWithMaterialsOrTheLastOne) {
  struct Case {
    const char* name;
    Names room;
    std::vector<std::string> materials;
    const char* tapped;
    const char* toast;
  };
  // In the first case 卧室 has a material too but is not among the room's positions, so the refusal
  // is due to 客厅's own. In the last case both reasons apply and the toast names the materials, so
  // that reason comes before the one about the last position.
  const Case cases[] = {
      {"has materials",
       {"房间整体", "客厅"},
       {"卧室", "客厅"},
       "客厅",
       "该部位下存在待上传素材，请删除后再试"},
      {"the last one", {"客厅"}, {}, "客厅", "请至少选择一个部位"},
      {"the last one with materials",
       {"客厅"},
       {"客厅"},
       "客厅",
       "该部位下存在待上传素材，请删除后再试"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChooserScene s;
    s.open(c.room, c.materials);
    s.tap(c.tapped);
    EXPECT_EQ(s.h.toast(), c.toast);
    // A refused tap changes neither the list nor the chip's look, and confirming then hands back
    // the room's positions as they came.
    EXPECT_EQ(s.chooser->selectedPositions(), c.room);
    EXPECT_TRUE(s.chip(c.tapped)->isSelected());
    s.confirm();
    EXPECT_EQ(s.handedBack, c.room);
  }
}

TEST(PLCheckOnlinePositionSelectViewController, WithoutBaseDataOnlyTheRoomsPositionsShow) {
  ChooserScene s(false);
  s.open({"客厅", "卧室"});
  // The table is there but has no rows. "房间整体" is still offered at the front, though the room did
  // not have it.
  EXPECT_EQ(s.chips(), (Names{"房间整体", "客厅", "卧室"}));
  // Closes the first chooser before the second one is presented.
  s.confirm();
  // No answer at all: the room's positions as they are.
  s.execute("DROP TABLE base_position");
  // With the table gone the query itself fails, unlike the empty result above, and then not even
  // "房间整体" is added.
  s.open({"客厅", "卧室"});
  EXPECT_EQ(s.chips(), (Names{"客厅", "卧室"}));
  EXPECT_EQ(s.chosenChips(), (Names{"客厅", "卧室"}));
}

TEST(PLCheckOnlinePositionSelectViewController, ClosingWithoutConfirmHandsNothingBack) {
  ChooserScene s;
  s.open({"房间整体", "客厅"});
  // The choice is changed first, so an answer sent on closing would have something to show.
  s.tap("卧室");
  ASSERT_NE(s.chooser->dimmedView(), nullptr);
  // The sheet's top is at 162.4, so a point 50 from the top lies on the dimmed part above it.
  s.h.tapAt(s.chooser->dimmedView(), {100, 50});
  s.h.advance(0.3);
  EXPECT_EQ(s.nav->presentedViewController(), nullptr);
  EXPECT_FALSE(s.handedBack.has_value());
}

}  // namespace
