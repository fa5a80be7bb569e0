// The problem list's filter bar as a person uses it: the room chooser with the building tree,
// the parts list, the assignment menu and the builder companies, and how they close each other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/media/PLColor.h"
#include "rectification/PLProblemSendOrderViewController.h"
#include "tests/rectification/SendOrderScene.h"
#include "ui/widgets/PLBatchListTableViewCell.h"
#include "ui/widgets/PLBatchRecheckChooseFloorCell.h"

namespace {

constexpr const char* kSendOrderTree = "api/hi/hiOrder/queryBuildingUnitFloors";
constexpr const char* kSendOrderGreen = "#00BA91";

// Building B (id 7) with unit 2 (floor 12, rooms 1201 and 1202) and unit A (floor 3, room 301).
constexpr const char* kSendOrderTreeAnswer = R"({"success":1,"result":{
  "buildingList":[{"buildingId":"7","buildingName":"B"}],
  "unitList":[{"buildingId":"7","unit":"2","buildingIdAndUnit":"7-2"},
              {"buildingId":"7","unit":"A","buildingIdAndUnit":"7-A"}],
  "floorList":[{"buildingIdAndUnit":"7-2","floor":"12","buildingIdAndUnitAndFloor":"7-2-12"},
               {"buildingIdAndUnit":"7-A","floor":"3","buildingIdAndUnitAndFloor":"7-A-3"}],
  "roomList":[{"buildingIdAndUnitAndFloor":"7-2-12","roomNum":"1201"},
              {"buildingIdAndUnitAndFloor":"7-2-12","roomNum":"1202"},
              {"buildingIdAndUnitAndFloor":"7-A-3","roomNum":"301"}]}})";

// Both answers are queued before the list opens; the building tree waits until the room filter is
// first tapped. The default role is a builder, whose third filter is the assignment menu.
struct FilterScene : SendOrderScene {
  explicit FilterScene(const std::string& permission = "AP02") : SendOrderScene(permission) {
    reply(page(1, 3, 3));
    h.backend.reply(kSendOrderTree, kSendOrderTreeAnswer);
    open("1");
  }
  // This is a tap on the filter, not a plain open: called while the chooser is up, it closes it.
  void openRooms() {
    h.tap(screen->posView());
    settle();
    h.advance(0.5);
  }
  // Taps the chooser's row that shows the text.
  void pick(const std::string& text) {
    auto& table = *screen->popView()->tableView();
    // Only rows on screen are searched, so a text further down the table counts as missing.
    for (const auto& path : table.indexPathsForVisibleRows()) {
      auto* cell = table.cellForRowAtIndexPath(path);
      // The chooser shows two kinds of cell with differently named labels; for a cell of neither
      // kind the text stays empty and matches no pick.
      std::string shown;
      if (auto* place = dynamic_cast<PLBatchListTableViewCell*>(cell))
        shown = place->batchLabel().text();
      else if (auto* room = dynamic_cast<PLBatchRecheckChooseFloorCell*>(cell))
        shown = room->label().text();
      if (shown == text) {
        // The loop ends with the tap, because the tap can replace the table's rows and make the
        // remaining paths stale. The delay lets the next level appear for the following pick.
        h.tapRow(&table, path);
        h.advance(0.5);
        h.pump();
        return;
      }
    }
    // Records a failure without stopping the test, so the message names the missing text and later
    // checks still run.
    ADD_FAILURE() << "no row " << text;
  }
  void confirmRooms() {
    h.tap(screen->popView()->certainBtn());
    settle();
  }
  // An open filter has its arrow rotated; an identity transform means it is closed.
  bool turned(PLProblemSendOrderHeaderCell* filter) {
    return !filter->imgView().transform().isIdentity();
  }
};

// A choice is checked in both places it shows, the filter's title and the next request, and is
// then cleared again in the same scene.
TEST(PLProblemSendOrderFilterBar, ARoomChoiceTitlesTheFilterAndNarrowsTheRequest) {
  struct Case {
    std::vector<std::string> picks;  // "全部" confirms at once
    std::string title;
    std::optional<int> buildingId;
    std::optional<std::string> unitName, floorNo, roomNums;
  };
  // The first case goes down to two rooms: the title joins them with 、 and the request with a
  // comma. The second stops at the unit, and its request carries the building id alone.
  for (const auto& c : {
           Case{{"B", "2单元", "12层", "1201", "1202"},
                "B-2单元-12楼层-1201、1202",
                7,
                "2",
                "12",
                "1201,1202"},
           Case{{"B", "A单元"}, "B-A单元", 7, std::nullopt, std::nullopt, std::nullopt},
       }) {
    SCOPED_TRACE(c.title);
    FilterScene s;
    s.openRooms();
    for (const auto& pick : c.picks) s.pick(pick);
    s.confirmRooms();
    EXPECT_EQ(s.screen->posView()->label().text(), c.title);
    EXPECT_EQ(s.screen->posView()->label().textColor(), PLColorFromHex(kSendOrderGreen));
    EXPECT_EQ(s.screen->popView(), nullptr);
    EXPECT_FALSE(s.turned(s.screen->posView()));
    const auto body = s.lastBody();
    // A new room choice starts over at page 1.
    EXPECT_EQ(s.pages().back(), "pageSize=100&pageNo=1");
    // A missing key becomes an empty optional, so one comparison covers both presence and value.
    // The tree gives the building id as the string "7", while the request sends it as a number.
    EXPECT_EQ(body.contains("buildingId") ? std::optional<int>(body["buildingId"].get<int>())
                                          : std::nullopt,
              c.buildingId);
    auto text = [&](const char* key) {
      return body.contains(key) ? std::optional<std::string>(body[key].get<std::string>())
                                : std::nullopt;
    };
    EXPECT_EQ(text("unitName"), c.unitName);
    EXPECT_EQ(text("floorNo"), c.floorNo);
    EXPECT_EQ(text("roomNums"), c.roomNums);

    // The all-buildings entry then clears all four.
    s.openRooms();
    // The first button of the left column leads back to the buildings, where 全部 can be picked.
    s.h.tap(s.screen->popView()->leftView()->buttonArray().at(0).get());
    s.h.advance(0.5);
    // No confirm follows, since 全部 applies itself.
    s.pick("全部");
    s.settle();
    EXPECT_EQ(s.screen->posView()->label().text(), "全部楼栋");
    const auto cleared = s.lastBody();
    for (const char* key : {"buildingId", "unitName", "floorNo", "roomNums"})
      EXPECT_FALSE(cleared.contains(key)) << key;
  }
  // The tree was asked for once only.
  FilterScene s;
  // The three taps open, close and open again, so the chooser is shown twice with a single request
  // for the tree.
  s.openRooms();
  s.openRooms();
  s.openRooms();
  EXPECT_EQ(s.h.backend.requests(kSendOrderTree).size(), 1u);
}

TEST(PLProblemSendOrderFilterBar, ATreeFailureStillOpensTheChooserWithAToast) {
  FilterScene s;
  // This answer takes the place of the good tree queued by the scene, as the tree has not been
  // asked for yet.
  s.h.backend.reply(kSendOrderTree, R"({"success":0,"error":"楼栋获取失败"})");
  s.openRooms();
  EXPECT_NE(s.screen->popView(), nullptr);
  EXPECT_EQ(s.h.toast(), "楼栋获取失败");
}

// Open and closed are read from two signs at each step, the panel itself and the filter's arrow,
// which have to change together.
TEST(PLProblemSendOrderFilterBar, AFilterTappedTwiceClosesAndAnotherClosesTheFirst) {
  FilterScene s;
  s.openRooms();
  ASSERT_NE(s.screen->popView(), nullptr);
  EXPECT_TRUE(s.turned(s.screen->posView()));
  s.openRooms();
  EXPECT_EQ(s.screen->popView(), nullptr);
  EXPECT_FALSE(s.turned(s.screen->posView()));

  s.openRooms();
  s.h.backend.reply(
      "app/hi/adjust/queryPosProductionListByBatchId",
      R"({"success":1,"result":{"posProductionList":[{"productId":"5","name":"门"}]}})");
  s.h.tap(s.screen->partsView());
  s.settle();
  s.h.advance(0.5);
  EXPECT_EQ(s.screen->popView(), nullptr);
  EXPECT_FALSE(s.turned(s.screen->posView()));
  // The parts list is a child controller, not a popup view, so closing one filter for another has
  // to work across both kinds.
  EXPECT_NE(s.screen->childViewController(), nullptr);
  EXPECT_TRUE(s.turned(s.screen->partsView()));

  // The menu of the third filter closes the parts list in turn.
  s.h.tap(s.screen->dispatchView());
  // Only time passes here: the assignment menu has no answer queued for it.
  s.h.advance(0.5);
  EXPECT_EQ(s.screen->childViewController(), nullptr);
  EXPECT_FALSE(s.turned(s.screen->partsView()));
  EXPECT_NE(s.screen->synthesizePopView(), nullptr);
  EXPECT_TRUE(s.turned(s.screen->dispatchView()));
}

// The choice must outlive the list: confirming removes the child controller, and the next tap has
// to show the parts as still chosen.
TEST(PLProblemSendOrderFilterBar, ChosenPartsTitleTheFilterAndComeBackNextTime) {
  FilterScene s;
  s.h.backend.reply("app/hi/adjust/queryPosProductionListByBatchId",
                    R"({"success":1,"result":{"posProductionList":[)"
                    R"({"productId":"5","name":"门"},{"productId":"6","name":"窗"}]}})");
  s.h.tap(s.screen->partsView());
  s.settle();
  auto* list = s.screen->childViewController();
  ASSERT_NE(list, nullptr);
  for (int64_t row : {0, 1}) s.h.tapRow(&list->tableView(), ui::IndexPath::forRow(row, 0));
  s.h.tap(&list->confirmButton());
  s.settle();
  EXPECT_EQ(s.screen->childViewController(), nullptr);
  EXPECT_EQ(s.screen->partsView()->label().text(), "门、窗");
  // The names go into the title and the ids into the request. The empty default turns a missing
  // key into a failed comparison.
  EXPECT_EQ(s.lastBody().value("posProductionIds", ""), "5,6");

  s.h.tap(s.screen->partsView());
  s.settle();
  // The second opening reuses the parts already received. Both of the two parts are still chosen,
  // so the button offers to deselect all.
  EXPECT_EQ(s.h.backend.requests("app/hi/adjust/queryPosProductionListByBatchId").size(), 1u);
  EXPECT_EQ(s.screen->childViewController()->rightButton()->titleForState(ui::StateNormal),
            "取消全选");
}

// For an engineer the third filter is a company panel, which is hidden after use and not
// destroyed; its visibility is therefore checked, and the same pointer serves to the end.
TEST(PLProblemSendOrderFilterBar, AnEngineerFiltersByBuilderCompanies) {
  FilterScene s("AP01");
  s.h.backend.reply(
      "app/hi/adjust/queryBuilderListByBatchId",
      R"({"success":1,"result":{"builderList":[)"
      R"({"builderId":31,"builderName":"甲建设"},{"builderId":32,"builderName":"乙建设"}]}})");
  EXPECT_EQ(s.screen->dispatchView()->label().text(), "承建商");
  s.h.tap(s.screen->dispatchView());
  s.settle();
  auto* panel = s.screen->popCompanyView();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(s.h.isVisible(panel));
  // Row 1 is the second company, so the title becomes 乙建设 and the request carries its id, 32.
  s.h.tapRow(&panel->tableView(), ui::IndexPath::forRow(1, 0));
  s.h.tap(&panel->confirmButton());
  s.settle();
  EXPECT_FALSE(s.h.isVisible(panel));
  EXPECT_EQ(s.screen->dispatchView()->label().text(), "乙建设");
  EXPECT_EQ(s.lastBody().value("maintenancePartyIds", ""), "32");
  EXPECT_FALSE(s.turned(s.screen->dispatchView()));

  // The choice comes back with the panel, without asking again.
  s.h.tap(s.screen->dispatchView());
  s.settle();
  EXPECT_EQ(s.h.backend.requests("app/hi/adjust/queryBuilderListByBatchId").size(), 1u);
  EXPECT_TRUE(panel->dataArray().at(1)->isSelect);
}

}  // namespace

namespace {

// A long room choice is cut at its end: the title stays centred with its arrow in the tab and
// reads from its first character, never cut on its left.
TEST(PLProblemSendOrderFilterBar, ALongRoomTitleStaysCentredAndReadsFromItsStart) {
  FilterScene s;
  s.openRooms();
  for (const char* pick : {"B", "2单元", "12层", "1201", "1202"}) s.pick(pick);
  s.confirmRooms();
  // The new title has to be laid out before its frame can be measured.
  s.h.pump();
  PLProblemSendOrderHeaderCell* filter = s.screen->posView();
  ui::Label& label = filter->label();
  ASSERT_EQ(label.text(), "B-2单元-12楼层-1201、1202");
  const ui::Rect tab = filter->contentView().bounds();
  const ui::Rect title = label.frame();
  // Asserted first because the checks below prove nothing about cutting if the tab is wide enough
  // for the whole title.
  ASSERT_LT(title.width(), label.intrinsicContentSize().width);  // the title is cut
  EXPECT_GE(title.minX(), tab.minX());
  // The arrow must end inside the tab too; the tiny margin allows for rounding of the coordinates.
  EXPECT_LE(filter->imgView().frame().maxX(), tab.maxX() + 1e-9);
  // The title and the arrow together are centred in the tab.
  EXPECT_NEAR((title.minX() + filter->imgView().frame().maxX()) / 2, tab.midX(), 0.01);
}

}  // namespace
