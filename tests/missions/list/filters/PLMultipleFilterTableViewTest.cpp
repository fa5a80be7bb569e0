/*
 * Drives the combined filter table by tapping its rows, handing records to the choosers it opens,
 * and then asking for the filtered model. The table is loaded from a request body and keeps edits
 * to itself until getMultipleFilteredModel writes them into that same body. Project, stage and
 * building form a chain: each needs the one before it, and a changed parent clears what hangs
 * below. The tests also fix how an empty choice is written, which differs between ids, names and
 * flags.
 */
#include "missions/list/filters/PLMultipleFilterTableView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLStringDate.h"
#include "missions/detail/PLSelectionWithOutNetViewController.h"
#include "missions/list/filters/PLDetailDisclosureTableViewCell.h"
#include "platform/os/Clock.h"
#include "platform/ui/Screen.h"
#include "tests/missions/list/filters/FilterScene.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/widgets/PLLabelCollectionButtonsCell.h"
#include "ui/widgets/PLTimeIntervalConfirmCell.h"

namespace {

using Texts = std::vector<std::string>;
using Body = std::shared_ptr<PLHaveDoneListRequestModel>;

// In seconds, as the clock takes it, while the times in a request body are text in milliseconds.
constexpr double kMarch5 = 1709600825.0;  // 2024-03-05 01:07 UTC

// The table gets the list screen before it is shown; the row choosers appear over that screen and
// return to it.
struct TableScene : FilterScene {
  explicit TableScene(bool todo = true, bool markType = false) : FilterScene(todo) {
    table =
        PLMultipleFilterTableView::make({0, 100, 375, 650}, ui::TableViewStyle::Plain, markType);
    table->setVc(list);
    show(table);
  }
  void open(Body body, bool reset = false) {
    table->showTableWithData(std::move(body), reset);
    h.pump();
  }
  // Taps a row and lets a chooser arrive.
  PLSelectionWithOutNetViewController* tapRow(int64_t row) {
    // Half a second lets the transition finish. The result is null when no chooser arrives, which
    // the tests for missing parents rely on.
    h.tapRow(table.get(), {0, row});
    h.advance(0.5);
    return h.visibleControllerAs<PLSelectionWithOutNetViewController>();
  }
  void hand(PLSelectionWithOutNetViewController* chooser,
            const std::vector<std::shared_ptr<PLNameSfidListModel>>& records) {
    // A null chooser ends the helper before the call below, but not the test that called it.
    ASSERT_NE(chooser, nullptr);
    // Hands the records over directly, as if they had been picked and confirmed in the chooser.
    // The list screen is back after the wait, so the chooser pointer should not be used again.
    chooser->plMuiltpleSelectionConfirmResult(records);
    h.advance(0.5);
  }
  PLDetailDisclosureTableViewCell* choiceCell(int64_t row) {
    return dynamic_cast<PLDetailDisclosureTableViewCell*>(table->cellForRowAtIndexPath({0, row}));
  }
  // Gives a marker text when the row has no choice cell, so a failed comparison can be read and
  // nothing is dereferenced.
  std::string detail(int64_t row) {
    auto* cell = choiceCell(row);
    return cell ? cell->detailLabel().text() : "<no cell>";
  }
  std::shared_ptr<PLMultipleFilterTableView> table;
};

std::shared_ptr<PLNameSfidListModel> record(const os::Value& fields) {
  return PLNameSfidListModel::fromDictionary(fields);
}

// A body with a value for every choice row. Lists are comma-joined text, with ids and names in the
// same order: building 7 goes with 7栋 and 8 with 8栋.
Body fullBody() {
  auto body = std::make_shared<PLHaveDoneListRequestModel>();
  body->projectId = 12;
  body->projectName = "一期项目";
  body->stageId = 34;
  body->stageName = "二分期";
  body->buliderIds = "b1,b2";
  body->buliderNames = "甲,乙";
  body->buildingIds = "7,8";
  body->buildingName = "7栋,8栋";
  body->requestSourceTypeId = "客户来电";
  body->isRemind = "1";
  body->createdStartTime = "1709564400000";
  return body;
}

TEST(PLMultipleFilterTableView, EachSideShowsItsRows) {
  struct Case {
    bool todo;
    std::vector<int64_t> rows;
  };
  // Hidden rows keep their numbers, so row 5 is the project on both sides. Row 2 is hidden on
  // both, and row 1, the finished time, shows only on the done list.
  const Case cases[] = {{false, {0, 1, 3, 4, 5, 6, 7}}, {true, {0, 3, 4, 5, 6, 7}}};
  for (const auto& c : cases) {
    TableScene s(c.todo);
    s.open(std::make_shared<PLHaveDoneListRequestModel>());
    std::vector<int64_t> shown;
    for (int64_t row = 0; row < 8; ++row) {
      auto* cell = s.table->cellForRowAtIndexPath({0, row});
      // A hidden row may still have a cell, so it counts as shown only if it also has height and
      // the cell is visible.
      if (s.table->rectForRowAtIndexPath({0, row}).height() > 0 && cell && s.h.isVisible(cell))
        shown.push_back(row);
    }
    EXPECT_EQ(shown, c.rows) << c.todo;
    EXPECT_EQ(s.shows(PLLocalizedText("pl_mission_list_timeType_finishedTime")), !c.todo);
    EXPECT_TRUE(s.shows("请求来源"));
    EXPECT_FALSE(s.shows("标签"));
  }
}

TEST(PLMultipleFilterTableView, TheMarkTypeDecidesTheGrabTag) {
  for (bool markType : {false, true}) {
    TableScene s(true, markType);
    const std::string u = PLLocalizedText("pl_common_Unlimited");
    // The tags come first in the source array and the request sources second. The mark type only
    // adds 抢单 at the end of the tags, so the places of the others do not move.
    Texts tags{u, "催办", "激活"};
    if (markType) tags.push_back("抢单");
    EXPECT_EQ(s.table->markSourceArray().at(0), tags);
    EXPECT_EQ(
        s.table->markSourceArray().at(1),
        (Texts{u, "客户来电", "客户来访", "客户线上", "员工自查", "员工保养", "员工回访", "其他"}));
  }
}

TEST(PLMultipleFilterTableView, StageAndBuildingWaitForTheirParents) {
  struct Case {
    std::optional<int64_t> projectId;
    std::optional<std::string> projectName;
    int64_t row;
    std::string toast;
  };
  // Clearing a project writes id 0, so a body that comes back with 0 and no name must count as
  // having none. A building asks for the project first, and asks for the stage only once a project
  // is set.
  const Case cases[] = {
      {std::nullopt, std::nullopt, 6, "请先选择项目"},
      {0, std::nullopt, 6, "请先选择项目"},  // project 0 without a name is no project
      {std::nullopt, std::nullopt, 7, "请先选择项目"},
      {12, "一期项目", 7, "请先选择分期"},
  };
  for (const auto& c : cases) {
    TableScene s;
    auto body = std::make_shared<PLHaveDoneListRequestModel>();
    body->projectId = c.projectId;
    body->projectName = c.projectName;
    s.open(body);
    EXPECT_EQ(s.tapRow(c.row), nullptr) << c.row;
    EXPECT_EQ(s.h.toast(), c.toast) << c.row;
  }
}

TEST(PLMultipleFilterTableView, TheChooserGetsTheRowsSetUp) {
  struct Case {
    bool todo;
    int64_t row;
    int64_t type;
    bool multiple;
    Texts marked;
  };
  // The chooser type is the row less 4: company 0, project 1, stage 2, buildings 3. Companies and
  // buildings allow several choices; project and stage allow one. The stored ids arrive as
  // separate texts, so "b1,b2" marks b1 and b2.
  const Case cases[] = {
      {true, 4, 0, true, {"b1", "b2"}},
      {false, 5, 1, false, {"12"}},
      {true, 6, 2, false, {"34"}},
      {false, 7, 3, true, {"7", "8"}},
  };
  for (const auto& c : cases) {
    TableScene s(c.todo);
    s.open(fullBody());
    auto* chooser = s.tapRow(c.row);
    ASSERT_NE(chooser, nullptr) << c.row;
    EXPECT_EQ(chooser->isToDo(), c.todo);
    // Every chooser gets the project and stage ids, whichever row opened it.
    EXPECT_EQ(chooser->projectId(), 12);
    EXPECT_EQ(chooser->stageId(), 34);
    EXPECT_EQ(chooser->type(), c.type);
    EXPECT_EQ(chooser->isSupportMuiltple(), c.multiple);
    EXPECT_EQ(chooser->markInfo(), c.marked);
    // Confirming with no records still closes the chooser and brings the list screen back.
    s.hand(chooser, {});
    EXPECT_EQ(s.h.visibleController(), s.list.get());
  }
}

TEST(PLMultipleFilterTableView, AnotherProjectClearsStageAndBuildingsTheSameKeepsThem) {
  TableScene s;
  s.open(fullBody());
  // Product 12 is the project already held, so choosing it again must not clear the stage and
  // buildings.
  s.hand(s.tapRow(5), {record({{"productId", "12"}, {"name", "一期项目"}})});
  EXPECT_EQ(s.detail(6), "二分期");
  EXPECT_EQ(s.detail(7), "7栋,8栋");

  // Each chooser's records carry their own keys: productId and name here, stageId, buildingId and
  // orgId with their names below.
  s.hand(s.tapRow(5), {record({{"productId", "99"}, {"name", "三期项目"}})});
  EXPECT_EQ(s.detail(5), "三期项目");
  EXPECT_EQ(s.detail(6), "选择分期");
  EXPECT_EQ(s.detail(7), "选择楼栋");
  // A placeholder is drawn in #999999 and a chosen value in the darker #666666.
  EXPECT_EQ(s.choiceCell(6)->detailLabel().textColor(), PLColorFromHex("#999999"));
  EXPECT_EQ(s.choiceCell(5)->detailLabel().textColor(), PLColorFromHex("#666666"));

  s.hand(s.tapRow(6), {record({{"stageId", "55"}, {"stageName", "五分期"}})});
  s.hand(s.tapRow(7), {record({{"buildingId", "1"}, {"buildingName", "1栋"}}),
                       record({{"buildingId", "2"}, {"buildingName", "2栋"}})});
  // Moving from stage 55 to 56 clears the buildings just chosen but leaves the project above it
  // alone.
  s.hand(s.tapRow(6), {record({{"stageId", "56"}, {"stageName", "六分期"}})});
  EXPECT_EQ(s.detail(7), "选择楼栋");
  s.hand(s.tapRow(4), {record({{"orgId", "o9"}, {"orgName", "丙公司"}})});

  auto body = s.table->getMultipleFilteredModel();
  EXPECT_EQ(body->projectId, 99);
  EXPECT_EQ(body->projectName, "三期项目");
  EXPECT_EQ(body->stageId, 56);
  EXPECT_EQ(body->stageName, "六分期");
  // With no buildings left the ids are written as an empty string, while the name has no value.
  EXPECT_EQ(body->buildingIds, "");
  EXPECT_EQ(body->buildingName, std::nullopt);
  EXPECT_EQ(body->buliderIds, "o9");
  EXPECT_EQ(body->buliderNames, "丙公司");
}

TEST(PLMultipleFilterTableView, ConfirmingAfterAResetClearsEveryField) {
  TableScene s(false, true);
  auto body = fullBody();
  body->closedEndTime = "1709564400000";
  body->isActivate = "1";
  body->orderWayStr = "1";
  // The body still holds all its values when the table opens reset; they are cleared only when the
  // filtered model is asked for.
  s.open(body, true);
  EXPECT_EQ(s.detail(5), "选择项目");
  auto written = s.table->getMultipleFilteredModel();
  // The same object comes back, so a caller holding the body sees the changes without using the
  // return value.
  EXPECT_EQ(written, body);
  EXPECT_EQ(body->createdStartTime, std::nullopt);
  EXPECT_EQ(body->createdEndTime, std::nullopt);
  EXPECT_EQ(body->closedStartTime, std::nullopt);
  EXPECT_EQ(body->closedEndTime, std::nullopt);
  // Empty has several forms: flags become "0", company and building ids an empty string, project
  // and stage ids 0, and times, sources and names no value.
  EXPECT_EQ(body->isRemind, "0");
  EXPECT_EQ(body->isActivate, "0");
  EXPECT_EQ(body->orderWayStr, "0");
  EXPECT_EQ(body->requestSourceTypeId, std::nullopt);
  EXPECT_EQ(body->buliderIds, "");
  EXPECT_EQ(body->buildingIds, "");
  EXPECT_EQ(body->projectId, 0);
  EXPECT_EQ(body->stageId, 0);
  for (const auto* name :
       {&body->buliderNames, &body->projectName, &body->stageName, &body->buildingName})
    EXPECT_EQ(*name, std::nullopt);
}

TEST(PLMultipleFilterTableView, TagsAndSourcesComeBackAsTheyWentIn) {
  struct Case {
    std::optional<std::string> remind, activate, grab;
    std::optional<std::string> sources;
    std::string remindOut, activateOut, grabOut;
    std::optional<std::string> sourcesOut;
  };
  // Flags that were missing come back as "0", so the written body always states them. Sources keep
  // their order, and with none chosen the field has no value.
  const Case cases[] = {
      {"1", "0", "0", "客户来电,其他", "1", "0", "0", "客户来电,其他"},
      {"0", "1", "1", "0", "0", "1", "1", std::nullopt},  // "0" names no source
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt, "0", "0", "0", std::nullopt},
  };
  for (const auto& c : cases) {
    // The mark type is on because the third flag, orderWayStr, belongs to the grab tag, which is
    // listed only then.
    TableScene s(false, true);
    auto body = std::make_shared<PLHaveDoneListRequestModel>();
    body->isRemind = c.remind;
    body->isActivate = c.activate;
    body->orderWayStr = c.grab;
    body->requestSourceTypeId = c.sources;
    s.open(body);
    s.table->getMultipleFilteredModel();
    EXPECT_EQ(body->isRemind, c.remindOut);
    EXPECT_EQ(body->isActivate, c.activateOut);
    EXPECT_EQ(body->orderWayStr, c.grabOut);
    EXPECT_EQ(body->requestSourceTypeId, c.sourcesOut);
  }
}

TEST(PLMultipleFilterTableView, SourcesChosenOnTheGridReachTheBody) {
  TableScene s;
  s.open(std::make_shared<PLHaveDoneListRequestModel>());
  auto* cell = dynamic_cast<PLLabelCollectionButtonsCell*>(s.table->cellForRowAtIndexPath({0, 3}));
  ASSERT_NE(cell, nullptr);
  auto& grid = cell->buttonsCollection();
  EXPECT_EQ(grid.itemWidth(), 105);
  const auto& options = grid.dataArray();
  for (const char* source : {"员工自查", "客户来电"}) {
    auto at = std::find(options.begin(), options.end(), source);
    ASSERT_NE(at, options.end());
    s.h.tapItem(&grid, {0, at - options.begin()});
  }
  // The sources are joined in the order they were tapped: 员工自查 comes first although 客户来电 stands
  // before it on the grid.
  EXPECT_EQ(s.table->getMultipleFilteredModel()->requestSourceTypeId, "员工自查,客户来电");
}

// Days are shown and sent in the clock's zone, whatever it is: a picked day is itself.
TEST(PLMultipleFilterTableView, APickedDayIsShownAndSentAsItself) {
  TableScene s;
  // Zone and time are set before the table opens, so that the stored end day is already shown in
  // Tokyo time. The clock then reads 10:07 on 5 March there.
  os::Clock::setTimeZone("Asia/Tokyo");
  os::Clock::setVirtualNow(kMarch5);
  const std::string tokyoMarch5 = "1709564400000";  // 2024-03-05 00:00 at UTC+9
  auto body = std::make_shared<PLHaveDoneListRequestModel>();
  body->createdEndTime = tokyoMarch5;
  s.open(body);
  auto* cell = dynamic_cast<PLTimeIntervalConfirmCell*>(s.table->cellForRowAtIndexPath({0, 0}));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->leftLabel().text(), PLTimeIntervalConfirmCell::kStartPlaceholder);
  EXPECT_EQ(cell->rightLabel().text(), "2024-03-05");

  // The start picked on the same day (the wheel opens on today).
  s.h.tap(s.h.find<ui::Control>([cell](const ui::Control& control) {
    // The exact type leaves out subclasses of Control, such as buttons. Tag 0 inside this cell is
    // the start side.
    return typeid(control) == typeid(ui::Control) && control.tag() == 0 &&
           control.isDescendantOf(cell);
  }));
  s.h.advance(0.3);
  // Confirms without turning the wheel, which picks the day it opened on.
  s.h.tap(s.h.button("确定"));
  s.h.advance(0.3);
  EXPECT_EQ(cell->leftLabel().text(), "2024-03-05");

  s.table->getMultipleFilteredModel();
  // The day is sent as its midnight in the clock's zone, not as the moment of picking. Start and
  // end on the same day therefore carry the same value.
  EXPECT_EQ(body->createdStartTime, tokyoMarch5);
  EXPECT_EQ(body->createdEndTime, tokyoMarch5);
}

}  // namespace
