// The problem filter and its floor chooser page as a person uses them against the fake back-end:
// the builder row by role, the earlier result handed in again, the floor choice and its texts,
// reset and confirm.
#include "rectification/PLHouseProblemRepairSiftViewController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "tests/rectification/OnlineScreenScene.h"
#include "ui/widgets/PLBatchListTableViewCell.h"
#include "ui/widgets/PLBatchRecheckChooseFloorCell.h"

namespace {

constexpr const char* kSiftTree = "api/hi/hiOrder/queryBuildingUnitFloors";

// Building B (id 7) with unit 2 (floor 12, rooms 1201 and 1202) and unit A (floor 3, room 301).
constexpr const char* kSiftTreeAnswer = R"({"success":1,"result":{
  "buildingList":[{"buildingId":"7","buildingName":"B"}],
  "unitList":[{"buildingId":"7","unit":"2","buildingIdAndUnit":"7-2"},
              {"buildingId":"7","unit":"A","buildingIdAndUnit":"7-A"}],
  "floorList":[{"buildingIdAndUnit":"7-2","floor":"12","buildingIdAndUnitAndFloor":"7-2-12"},
               {"buildingIdAndUnit":"7-A","floor":"3","buildingIdAndUnitAndFloor":"7-A-3"}],
  "roomList":[{"buildingIdAndUnitAndFloor":"7-2-12","roomNum":"1201"},
              {"buildingIdAndUnitAndFloor":"7-2-12","roomNum":"1202"},
              {"buildingIdAndUnitAndFloor":"7-A-3","roomNum":"301"}]}})";

PLProblemSiftResult::Items siftItems(const std::vector<std::string>& names, bool builders) {
  PLProblemSiftResult::Items out;
  for (size_t i = 0; i < names.size(); ++i) {
    auto item = std::make_shared<PLOnilineSiftCommonModel>();
    if (builders) {
      item->builderId = std::to_string(i + 1);
      item->builderName = names[i];
    } else {
      item->productId = std::to_string(i + 1);
      item->name = names[i];
    }
    out.push_back(item);
  }
  return out;
}

struct ProblemSiftScene : OnlineScreenScene {
  std::shared_ptr<PLHouseProblemRepairSiftViewController> screen;
  std::vector<PLProblemSiftResult> results;

  explicit ProblemSiftScene(const std::string& permission = "AP01") {
    PLSingleton::shareInstance().user()->setPermission(permission);
    h.backend.reply(kSiftTree, kSiftTreeAnswer);
  }
  void open(std::optional<PLProblemSiftResult> last = std::nullopt) {
    screen = PLHouseProblemRepairSiftViewController::initWithLastSiftConditions(
        std::move(last), [this](const PLProblemSiftResult& r) { results.push_back(r); });
    screen->batchId = 9;
    push(screen);
    settle();
  }
  PLChooseFloorViewController* floorPage() {
    return dynamic_cast<PLChooseFloorViewController*>(nav->topViewController());
  }
  void openFloors() {
    h.tap(&screen->buildingBtn());
    h.advance(0.6);
    h.pump();
    ASSERT_NE(floorPage(), nullptr);
  }
  void pick(const std::string& text) {
    auto& table = *floorPage()->popView()->tableView();
    for (const auto& path : table.indexPathsForVisibleRows()) {
      auto* cell = table.cellForRowAtIndexPath(path);
      std::string shown;
      if (auto* place = dynamic_cast<PLBatchListTableViewCell*>(cell))
        shown = place->batchLabel().text();
      else if (auto* room = dynamic_cast<PLBatchRecheckChooseFloorCell*>(cell))
        shown = room->label().text();
      if (shown == text) {
        h.tapRow(&table, path);
        h.advance(0.6);
        h.pump();
        return;
      }
    }
    ADD_FAILURE() << "no row " << text;
  }
  void confirmFloors() {
    if (auto* page = floorPage()) h.tap(page->popView()->certainBtn());
    h.advance(0.6);
    h.pump();
  }
};

TEST(PLHouseProblemRepairSiftViewController, BuildersAndRepairWorkersSeeNoBuilderRow) {
  struct Case {
    std::string permission;
    bool builderRow;
  };
  for (const auto& c : {Case{"AP07", false}, Case{"AP02", false}, Case{"AP01", true}}) {
    SCOPED_TRACE(c.permission);
    ProblemSiftScene s(c.permission);
    s.open();
    EXPECT_EQ(s.h.isVisible(&s.screen->cooperaterBtn()), c.builderRow);
    EXPECT_EQ(s.h.isVisible(&s.screen->cooperaterTitleLb()), c.builderRow);
    EXPECT_EQ(s.h.isVisible(&s.screen->cooperaterLabel()), c.builderRow);
    EXPECT_TRUE(s.h.isVisible(&s.screen->buildingBtn()));
    EXPECT_TRUE(s.h.isVisible(&s.screen->posProductBtn()));
    EXPECT_NE(s.h.label("整改问题筛选"), nullptr);
    // The tree is asked once, for the batch.
    const auto asked = s.h.backend.requests(kSiftTree);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].query, "batchId=9");
  }
}

TEST(PLHouseProblemRepairSiftViewController,
     AnEarlierResultComesBackAndResetThenConfirmKeepsOnlyFullLists) {
  ProblemSiftScene s;
  PLProblemSiftResult last;
  last.productionArray = siftItems({"门窗", "墙面"}, false);
  last.productionAllArray = siftItems({"门窗", "墙面", "地面"}, false);
  last.coorperaterAllArray = siftItems({"甲公司"}, true);
  s.open(last);
  EXPECT_EQ(s.screen->posProductLabel().text(), "门窗、墙面");
  // Rows without an earlier choice keep their first text.
  EXPECT_EQ(s.screen->buildingLabel().text(), "请选择");

  s.h.tap(&s.screen->resetButton());
  EXPECT_EQ(s.screen->posProductLabel().text(), "请选择");
  s.h.tap(&s.screen->certainButton());
  s.h.advance(0.6);
  ASSERT_EQ(s.results.size(), 1u);
  const auto& r = s.results[0];
  EXPECT_FALSE(r.buildingArray);
  EXPECT_TRUE(r.productionArray.empty());
  EXPECT_TRUE(r.coorperaterArray.empty());
  EXPECT_EQ(r.productionAllArray.size(), 3u);
  EXPECT_EQ(r.coorperaterAllArray.size(), 1u);
  EXPECT_NE(s.nav->topViewController(), s.screen.get());
}

TEST(PLHouseProblemRepairSiftViewController, AFloorChoiceNamesThePlaceAndKeepsOnlyWholeNumbers) {
  struct Case {
    std::vector<std::string> picks;  // "全部" confirms at once
    std::optional<std::string> roomName;
    std::optional<std::int64_t> buildingId;
    std::optional<std::string> unitName, floorNo;
    std::vector<std::string> roomNums;
  };
  for (const auto& c : {
           Case{{"B", "2单元", "12层", "1201"}, "B-2单元-12楼层-1201", 7, "2", "12", {"1201"}},
           Case{{"B", "2单元", "12层", "1201", "1202"},
                "B-2单元-12楼层-共2个房间",
                7,
                "2",
                "12",
                {"1201", "1202"}},
           Case{{"B", "A单元", "3层", "301"}, "B-A单元-3楼层-301", 7, std::nullopt, "3", {"301"}},
           Case{{"B"}, "B", 7, std::nullopt, std::nullopt, {}},
           Case{{"全部"}, "全部楼栋", std::nullopt, std::nullopt, std::nullopt, {}},
           Case{{}, std::nullopt, std::nullopt, std::nullopt, std::nullopt, {}},
       }) {
    SCOPED_TRACE(c.roomName.value_or("nothing"));
    ProblemSiftScene s;
    s.open();
    s.openFloors();
    EXPECT_NE(s.h.label("选择楼层"), nullptr);
    for (const auto& pick : c.picks) s.pick(pick);
    if (c.picks.empty() || c.picks.back() != "全部") s.confirmFloors();
    ASSERT_EQ(s.nav->topViewController(), s.screen.get());
    const auto& floor = s.screen->lastSiftDicFloor();
    ASSERT_TRUE(floor);
    EXPECT_EQ(floor->roomName, c.roomName);
    EXPECT_EQ(floor->buildingId, c.buildingId);
    EXPECT_EQ(floor->unitName, c.unitName);
    EXPECT_EQ(floor->floorNo, c.floorNo);
    EXPECT_EQ(floor->roomNums, c.roomNums);
    EXPECT_EQ(s.screen->buildingLabel().text(), c.roomName.value_or("请选择"));

    s.h.tap(&s.screen->certainButton());
    s.h.advance(0.6);
    ASSERT_EQ(s.results.size(), 1u);
    ASSERT_TRUE(s.results[0].buildingArray);
    EXPECT_EQ(s.results[0].buildingArray->roomName, c.roomName);
  }
}

TEST(PLHouseProblemRepairSiftViewController, BackFromTheFloorPageKeepsTheEarlierChoice) {
  ProblemSiftScene s;
  s.open();
  s.openFloors();
  for (const char* pick : {"B", "2单元", "12层", "1201"}) s.pick(pick);
  s.confirmFloors();
  s.openFloors();
  auto* page = s.floorPage();
  ASSERT_NE(page, nullptr);
  // Held past its pop, which lets it go, to see where its pop view went.
  const auto held = s.nav->viewControllers().back();
  ASSERT_EQ(held.get(), page);
  s.back(*page);
  EXPECT_EQ(s.nav->topViewController(), s.screen.get());
  EXPECT_EQ(page->popView()->superview(), nullptr);
  EXPECT_EQ(s.screen->buildingLabel().text(), "B-2单元-12楼层-1201");
}

TEST(PLHouseProblemRepairSiftViewController, AFailedTreeToastsAndTheFloorPageStillOpens) {
  ProblemSiftScene s;
  s.h.backend.reply(kSiftTree, R"({"success":0,"error":"楼栋获取失败"})");
  s.open();
  EXPECT_EQ(s.h.toast(), "楼栋获取失败");
  s.openFloors();
  s.confirmFloors();
  EXPECT_EQ(s.nav->topViewController(), s.screen.get());
}

}  // namespace
