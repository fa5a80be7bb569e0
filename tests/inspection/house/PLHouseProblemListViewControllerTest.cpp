// The problem list of a room as a person uses it: its rows and legend, the filter panel by
// button and by edge pan, the routing of a row tap, and voiding several problems at once.
#include "inspection/house/PLHouseProblemListViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "inspection/house/PLHouseNewProblemViewController.h"
#include "inspection/house/PLHouseProblemDetailController.h"
#include "platform/os/NotificationCenter.h"
#include "tests/inspection/house/ProblemListScene.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLCancelConfirmLabelsPopView.h"

namespace {

using Texts = std::vector<std::string>;

// Two positions with parts, every state, newest first: F E D C B A.
const std::vector<ProblemRow> kProblemListRows = {
    {"A", "1", 11, "ZT10", 100}, {"B", "1", 12, "ZT20", 200}, {"C", "1", 11, "ZT30", 300},
    {"D", "2", 21, "ZT10", 400}, {"E", "2", 21, "ZT20", 500}, {"F", "1", 11, "ZT40", 600},
};

// The ID has to equal the position id of the rows for the filter to match them: 1 for 卧室 and 2 for
// 卫生间 here. ID 0 with the name 全部 lets every position through.
std::shared_ptr<PLPositionModel> listPosition(std::int64_t id, const char* name) {
  auto p = PLPositionModel::model();
  p->ID = id;
  p->name = name;
  return p;
}

// The ID corresponds to the third value of a ProblemRow, such as 11, 12 or 21; ID 0 with the name
// 全部 places no limit on the part.
std::shared_ptr<PLPosProductionModel> listPart(std::int64_t id, const char* name) {
  auto p = PLPosProductionModel::model();
  p->ID = id;
  p->name = name;
  return p;
}

TEST(PLHouseProblemListViewController, ShowsTheRoomsProblemsNewestFirstWithTheirCounts) {
  ProblemListScene s;
  s.rows(kProblemListRows);
  // Added last but with the lowest time, 50, so it must come at the end of the list; insertion
  // order alone would not give the expected rows.
  s.rows({{"G", "2", 21, "ZT60", 50}});
  auto& list = s.openList();
  EXPECT_EQ(s.shown(list), (Texts{"F", "E", "D", "C", "B", "A", "G"}));
  // A and D are at ZT10, B and E at ZT20, F at ZT40 and G at ZT60, which gives the counts 2, 2, 1
  // and 1.
  EXPECT_EQ(list.sendOrderLabel().text(), "待派单(2)");
  EXPECT_EQ(list.repairLabel().text(), "待整改(2)");
  EXPECT_EQ(list.passLabel().text(), "已通过(1)");
  EXPECT_EQ(list.closeLabel().text(), "非正常关闭(1)");
  // Voiding is offered because A and D still wait for dispatch; a room without a ZT10 row leaves
  // this bar disabled.
  EXPECT_TRUE(list.invalidView().isUserInteractionEnabled());
  EXPECT_EQ(list.invalidLabel().text(), "批量作废");
  EXPECT_NE(list.navigationItem().rightBarButtonItem(), nullptr);
}

TEST(PLHouseProblemListViewController, FiltersTheRoomsProblemsByStatePartAndPosition) {
  ProblemListScene s;
  s.rows(kProblemListRows);
  auto& list = s.openList();
  const auto all = listPosition(0, "全部");
  const auto bedroom = listPosition(1, "卧室");
  const auto bathroom = listPosition(2, "卫生间");
  const auto anyPart = listPart(0, "全部");
  // A row stays when its state is one of states, its part one of parts, and its position matches.
  // In the first case A (ZT10, part 11) and B (ZT20, part 12) pass; C has a listed part but the
  // wrong state, and D and E have listed states but part 21.
  struct Case {
    Texts states;
    std::shared_ptr<PLPositionModel> position;
    std::vector<std::shared_ptr<PLPosProductionModel>> parts;
    Texts rows;
  };
  // One list throughout: each filter starts again from the room's problems, not from the rows
  // the previous one left.
  for (const auto& c : std::vector<Case>{
           {{"待派单", "待整改"}, all, {listPart(11, "墙面"), listPart(12, "门")}, {"B", "A"}},
           {{"全部"}, bathroom, {anyPart}, {"E", "D"}},
           {{"全部"}, bedroom, {anyPart}, {"F", "C", "B", "A"}},
           {{"已整改", "已通过"}, bedroom, {listPart(11, "墙面")}, {"F", "C"}},
           {{"待派单"}, bathroom, {listPart(11, "墙面")}, {}},
           {{"全部"}, all, {anyPart}, {"F", "E", "D", "C", "B", "A"}},
       }) {
    list.siftProblemlistsBySiftStates(c.states, c.position, c.parts);
    s.h.pump();
    // The failure message reads states.front(), so each case needs at least one state.
    EXPECT_EQ(s.shown(list), c.rows) << c.states.front() << " " << c.position->name.value_or("");
  }
  list.siftProblemlistsBySiftStates({"待派单"}, all, {anyPart});
  s.h.pump();
  // The legend counts the filtered rows, not the room: A and D remain, while B and E are gone and
  // bring 待整改 down to 0.
  EXPECT_EQ(list.sendOrderLabel().text(), "待派单(2)");
  EXPECT_EQ(list.repairLabel().text(), "待整改(0)");
}

TEST(PLHouseProblemListViewController, TheFilterButtonOpensThePanelAndItsChoicesFilter) {
  ProblemListScene s;
  s.rows(kProblemListRows);
  auto& list = s.openList();
  s.h.tap(list.navigationItem().rightBarButtonItem()->view());
  // Gives the opening animation time to end before the panel is inspected.
  s.h.advance(0.6);
  auto& cover = *list.coverFiltersView();
  EXPECT_FALSE(cover.isHidden());
  auto& grid = *cover.problemsFiltersView();
  Texts positions;
  for (const auto& p : grid.positionArray) positions.push_back(p->name.value_or(""));
  // Only 全部 has a fixed place at the front. The other positions are sorted here so that the test
  // does not depend on the order in which they were loaded.
  std::sort(positions.begin() + 1, positions.end());
  EXPECT_EQ(positions, (Texts{"全部", "卧室", "卫生间"}));
  s.h.tapItem(&grid, ui::IndexPath::forItem(2, 0));  // 待整改
  s.h.pump();
  s.h.tap(&cover.confirmButton());
  s.h.advance(0.6);
  // Only the state was changed, so the ZT20 rows of both positions remain, newest first.
  EXPECT_EQ(s.shown(list), (Texts{"E", "B"}));
}

TEST(PLHouseProblemListViewController, AListForOnePositionShowsThatPositionOnly) {
  ProblemListScene s;
  s.rows(kProblemListRows);
  // The list is opened by position name and has to resolve it to the id 2 itself.
  auto& list = s.openList("卫生间");
  EXPECT_EQ(list.positionId, 2);
  EXPECT_EQ(s.shown(list), (Texts{"E", "D"}));
  auto& grid = *list.coverFiltersView()->problemsFiltersView();
  // ASSERT rather than EXPECT, because front() on an empty vector below would be undefined.
  ASSERT_EQ(grid.positionArray.size(), 1u);
  EXPECT_EQ(grid.positionArray.front()->name, "卫生间");
  // Its parts are offered from the start.
  EXPECT_EQ(grid.posPositionArray.size(), 2u);
}

TEST(PLHouseProblemListViewController, AnEmptyRoomOrOneWithoutProblemsToDispatchOffersNoVoid) {
  {
    ProblemListScene s;
    auto& list = s.openList();
    EXPECT_NE(s.h.label("暂无问题数据"), nullptr);
    // Without any problem there is nothing to filter, so both ways into the panel, the button and
    // the edge pan, are absent.
    EXPECT_EQ(list.navigationItem().rightBarButtonItem(), nullptr);
    EXPECT_EQ(list.edgePan(), nullptr);
    EXPECT_FALSE(list.invalidView().isUserInteractionEnabled());
  }
  {
    ProblemListScene s;
    // Problems exist, but none at ZT10: the filter pan is there and the empty text is not, yet
    // voiding stays off.
    s.rows({{"B", "1", 12, "ZT20", 200}, {"F", "1", 11, "ZT40", 600}});
    auto& list = s.openList();
    const auto texts = s.h.visibleTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "暂无问题数据"), 0);
    EXPECT_NE(list.edgePan(), nullptr);
    EXPECT_FALSE(list.invalidView().isUserInteractionEnabled());
    EXPECT_TRUE(list.canInvalidArray().empty());
  }
}

TEST(PLHouseProblemListViewController, ARowTapOpensTheEditOrTheDetailByState) {
  struct Case {
    std::int64_t recordType;
    const char* status;
    bool edit;
    std::uint64_t detailType;
  };
  // ZT10 opens the edit for record types 1 and 3 but the detail for 5. Otherwise the status sets
  // detailType: 2 for ZT20, 1 for ZT30 and 0 for the rest, including ZT99, which shows that an
  // unknown status still opens a detail.
  for (const auto& c : std::vector<Case>{
           {1, "ZT10", true, 0},
           {3, "ZT10", true, 0},
           {5, "ZT10", false, 0},
           {2, "ZT20", false, 2},
           {2, "ZT30", false, 1},
           {2, "ZT40", false, 0},
           {2, "ZT50", false, 0},
           {2, "ZT60", false, 0},
           {2, "ZT99", false, 0},
       }) {
    ProblemListScene s;
    s.rows({{"A", "1", 11, c.status, 100}});
    auto& list = s.openList("", c.recordType);
    s.tapRow(list, 0);
    if (c.edit) {
      auto* edit = s.top<PLHouseNewProblemViewController>();
      // Stops the whole test before the null pointer is used, so later cases do not run after a
      // failure here.
      ASSERT_NE(edit, nullptr) << c.status;
      EXPECT_TRUE(edit->isEdit);
      EXPECT_EQ(edit->aProblemlogModel->unid, "A");
    } else {
      auto* detail = s.top<PLHouseProblemDetailController>();
      ASSERT_NE(detail, nullptr) << c.recordType << " " << c.status;
      EXPECT_EQ(detail->detailType, c.detailType) << c.status;
      EXPECT_EQ(detail->problemlog->unid, "A");
    }
  }
}

// Three rows that can be voided and one, D at ZT20, that cannot, so tests can tell whether the
// batch list and the void leave D alone. The observer captures this, so a scene has to stay where
// it was constructed.
struct BatchScene : ProblemListScene {
  BatchScene() {
    rows({{"A", "1", 11, "ZT10", 100},
          {"B", "1", 12, "ZT10", 200},
          {"C", "2", 21, "ZT10", 300},
          {"D", "2", 21, "ZT20", 400}});
    observers.observe("com.relRoomStatusChangeNotificationKey.notification.pelor",
                      [this](const os::Notification&) { ++posts; });
  }
  // The bar of the normal list opens a second controller of the same class. Comparing it with
  // normal is what proves that a new list came up, since the type alone would match either.
  PLHouseProblemListViewController& openBatchList() {
    normal = &openList();
    h.tap(&normal->invalidView());
    h.advance(1);
    auto* batch = top<PLHouseProblemListViewController>();
    EXPECT_NE(batch, normal);
    return *batch;
  }
  // Needs at least one marked row, as the bar takes no touch without one. It returns void because
  // ASSERT_NE can only be used in such a function; a failed assert leaves just this helper, with
  // confirmTitle unset, and the calling test goes on.
  void confirmVoid(PLHouseProblemListViewController& batch) {
    h.tap(&batch.invalidView());
    h.advance(1);
    auto* pop =
        dynamic_cast<PLCancelConfirmLabelsPopView*>(&batch.confirmPresenter()->contentView());
    ASSERT_NE(pop, nullptr);
    // Copied before the tap on confirm, so that the text can still be checked once the pop view
    // has closed.
    confirmTitle = pop->titleLable().text();
    h.tap(&pop->confirmBtn());
    h.advance(1);
  }
  std::string status(const char* unid) {
    return column(std::string("SELECT status FROM hi_order WHERE unid = '") + unid + "'");
  }
  PLHouseProblemListViewController* normal = nullptr;
  os::ObserverBag observers;
  int posts = 0;
  std::string confirmTitle;
};

TEST(PLHouseProblemListViewController, BatchMarksFollowEveryRowAndSelectAll) {
  BatchScene s;
  auto& batch = s.openBatchList();
  EXPECT_TRUE(batch.isBatchInvalid);
  EXPECT_EQ(s.shown(batch), (Texts{"C", "B", "A"}));
  EXPECT_TRUE(batch.stateView().isHidden());
  EXPECT_EQ(batch.invalidLabel().text(), "作废");

  // Without a mark the bar takes no touch; asked anyway, it only says what is missing.
  EXPECT_FALSE(batch.invalidView().isUserInteractionEnabled());
  // Calls the handler directly, since a tap would not get through the disabled bar.
  batch.batchInvalidClick();
  s.h.pump();
  EXPECT_EQ(s.h.toast(), "请选择作废问题~");
  EXPECT_EQ(batch.confirmPresenter(), nullptr);

  // Marking the last open row by hand also has to turn on the select-all button, and unmarking a
  // single one turns it off again.
  for (std::size_t i = 0; i < 3; ++i) s.tapRow(batch, i);
  EXPECT_TRUE(batch.rightBtn()->isSelected());
  EXPECT_EQ(batch.invalidLabel().text(), "作废(3)");
  s.tapRow(batch, 1);
  EXPECT_FALSE(batch.rightBtn()->isSelected());
  EXPECT_EQ(batch.invalidLabel().text(), "作废(2)");

  // With two of three rows marked, select-all completes the selection instead of clearing it; only
  // the next tap, with all marked, clears.
  s.h.tap(batch.rightBtn());
  s.h.pump();
  // One entry per row shown, "1" for marked and "0" for not.
  EXPECT_EQ(batch.stateArray(), (Texts{"1", "1", "1"}));
  EXPECT_EQ(batch.invalidLabel().text(), "作废(3)");
  s.h.tap(batch.rightBtn());
  s.h.pump();
  EXPECT_EQ(batch.stateArray(), (Texts{"0", "0", "0"}));
  EXPECT_EQ(batch.invalidLabel().text(), "作废");
  EXPECT_FALSE(batch.invalidView().isUserInteractionEnabled());
}

TEST(PLHouseProblemListViewController, AVoidOfAllMarkedRowsReturnsToTheRefreshedList) {
  BatchScene s;
  auto& batch = s.openBatchList();
  s.h.tap(batch.rightBtn());
  s.h.pump();
  s.confirmVoid(batch);
  EXPECT_EQ(s.confirmTitle, "已选择3个问题，确认批量作废？");
  for (const char* unid : {"A", "B", "C"}) EXPECT_EQ(s.status(unid), "ZT50") << unid;
  EXPECT_EQ(s.status("D"), "ZT20");
  EXPECT_EQ(s.column("SELECT cancelled_reason FROM hi_order WHERE unid = 'A'"), "批量作废");
  // One notification for the whole batch, not one for each of the three rows.
  EXPECT_EQ(s.posts, 1);
  EXPECT_EQ(s.top<PLHouseProblemListViewController>(), s.normal);
  EXPECT_EQ(s.normal->haveInvalidLabel().text(), "已作废(3)");
  EXPECT_FALSE(s.normal->invalidView().isUserInteractionEnabled());
  EXPECT_EQ(s.detail->positionInfo().at("1"), "2");
}

TEST(PLHouseProblemListViewController, AFailedWriteKeepsTheOtherVoidsAndStays) {
  BatchScene s;
  // The middle row's write fails.
  s.execute(
      "CREATE TRIGGER refuse_b BEFORE UPDATE ON hi_order WHEN NEW.unid = 'B'"
      " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  auto& batch = s.openBatchList();
  s.h.tap(batch.rightBtn());
  s.h.pump();
  s.confirmVoid(batch);
  EXPECT_EQ(s.h.toast(), "保存失败");
  // RAISE(ABORT) backs out only the update that hit it. B lies between the other two, so both of
  // them being voided shows that the work goes on past a failure.
  EXPECT_EQ(s.status("A"), "ZT50");
  EXPECT_EQ(s.status("B"), "ZT10");
  EXPECT_EQ(s.status("C"), "ZT50");
  // After a partial failure nothing is announced and the batch list stays on top, unlike the full
  // success, which posts once and returns.
  EXPECT_EQ(s.posts, 0);
  EXPECT_EQ(s.top<PLHouseProblemListViewController>(), &batch);
}

TEST(PLHouseProblemListViewController, APanFromTheRightEdgeOpensOrClosesThePanel) {
  ProblemListScene s;
  s.rows(kProblemListRows);
  auto& list = s.openList();
  const double width = PLScreenWidth();
  s.h.drag(ui::Point{width - 5, 300}, ui::Point{width - 205, 300}, 0.3);
  s.h.advance(0.6);
  auto& cover = *list.coverFiltersView();
  EXPECT_FALSE(cover.isHidden());
  // The open panel takes up the right 300 points of the screen.
  EXPECT_EQ(cover.oneView().frame().origin.x, width - 300);

  // Closed first, so the second drag starts from a hidden panel and the last check really tests
  // whether that drag opens it.
  cover.dismissContactView();
  s.h.advance(0.6);
  // Same start and duration as before but 80 points instead of 200: too short, so the panel falls
  // back to hidden.
  s.h.drag(ui::Point{width - 5, 300}, ui::Point{width - 85, 300}, 0.3);
  s.h.advance(0.6);
  EXPECT_TRUE(cover.isHidden());
}

}  // namespace
