// The check list of a space on a fixture room: which standards it builds (assignments,
// equipment pieces, the first record's result), the filters with the cards and the tree, the
// result buttons, the one-key pass, the room's state and builds that overtake each other.
#include "inspection/rx/PLCheckListViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "inspection/rx/PLAddCheckProblemViewController.h"
#include "inspection/rx/PLCheckListTableViewCell.h"
#include "inspection/rx/PLInspectionItemsViewController.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/MainQueue.h"
#include "tests/inspection/rx/RXCheckListScene.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/storage/FullDisk.h"

namespace {

using Texts = std::vector<std::string>;

// Holds the page under test and drives it as a user would, through taps on the menu, the cards and
// the alerts. Call open() first, or set list by hand, because the non-static helpers work on that
// page.
struct CheckListScene : RXCheckListScene {
  using RXCheckListScene::RXCheckListScene;

  std::shared_ptr<PLCheckListViewController> open() {
    // The room is set before the push, since appearing starts the build and the build needs to
    // know its room. settle() then waits, so a test that calls open() sees published rows.
    list = std::make_shared<PLCheckListViewController>();
    list->setRoomModel(checkRoom());
    list->setTitleHeight(40);
    push(list);
    settle();
    return list;
  }
  // Waits for the page's build to be published.
  void settle() {
    // A build that never finishes is recorded as a failure here, but the test carries on. The pump
    // afterwards lets the interface take up the published rows.
    EXPECT_TRUE(os::MainQueue::runUntil([&] { return !list->isLoading(); }));
    h.pump();
  }
  // Opens the column by tapping its title and leaves the menu open. A caller must then pick a row
  // or close the menu before going on to another column.
  Texts options(int64_t column) {
    h.tap(list->menu()->titleItem(column));
    h.pump();
    return list->menu()->sections()[static_cast<size_t>(column)].options;
  }
  // Picks an option by its exact text. options() has to run first, because it opens the menu whose
  // table is tapped; the position in the options is also the table row. With equal texts the first
  // one is taken.
  void choose(int64_t column, const std::string& option) {
    const Texts offered = options(column);
    for (size_t i = 0; i < offered.size(); ++i) {
      if (offered[i] != option) continue;
      h.tapRow(list->menu()->optionsTable(), {0, static_cast<int64_t>(i)});
      h.pump();
      return;
    }
    // A missing option is a non-fatal failure, and the menu stays open behind it.
    ADD_FAILURE() << "no option " << option;
  }
  // "standard[code]=status" of each standard of a list.
  static Texts described(const PLCheckListViewController::Standards& standards) {
    // A pending standard has no status and ends in a bare "=", as in "墙面平整=", while a failed one
    // of a piece reads "开关应灵活[EQ2]=3". Brackets appear whenever a code is set, so an empty code
    // would show as "[]" and not pass for a missing one.
    Texts out;
    for (const auto& s : standards) {
      std::string text = s->standard_name.value_or("");
      if (s->equipment_code) text += "[" + *s->equipment_code + "]";
      out.push_back(text + "=" + s->check_status.value_or(""));
    }
    return out;
  }
  Texts shown() { return described(list->screenDataArray()); }
  // With items set, the code follows the item name directly, so 开关 with EQ1 becomes "开关EQ1". The
  // menu and the tree write the same piece as "开关(EQ1)".
  static Texts names(const PLRXBatchControl::Standards& rows, bool items) {
    Texts out;
    for (const auto& r : rows)
      out.push_back(items ? r->item_name.value_or("") + r->equipment_code.value_or("")
                          : r->major_name.value_or(""));
    return out;
  }
  // The tree's visible rows, indented by level.
  Texts tree() {
    // Levels count from 1: a discipline has no indent, an item two spaces and a standard below it
    // four. A level of 0 would make the unsigned repeat count enormous.
    Texts out;
    for (const auto& n : list->mutableTable()->tempNodes())
      out.push_back(std::string(2 * (n->level - 1), ' ') + n->name);
    return out;
  }
  // Gives null when the table returns no cell or one of another class, so the row must have its
  // card on screen before the result is used.
  PLCheckListTableViewCell* card(int64_t row) {
    return dynamic_cast<PLCheckListTableViewCell*>(
        list->tableView()->cellForRowAtIndexPath({0, row}));
  }
  // The row is a position among the standards that pass the current filters, so it has to be
  // looked up again after a filter changes. Pieces share standard names, which is why the code is
  // compared too; an empty code means a standard without one.
  int64_t rowOf(const std::string& standard, const std::string& code = "") {
    const auto& shown = list->screenDataArray();
    for (size_t i = 0; i < shown.size(); ++i)
      if (shown[i]->standard_name == standard && shown[i]->equipment_code.value_or("") == code)
        return static_cast<int64_t>(i);
    ADD_FAILURE() << "not shown: " << standard << code;
    // Row 0 only lets the test run on after the recorded failure.
    return 0;
  }
  // Taps a result button of the standard's card, scrolled into view.
  void tapResult(const std::string& standard, const std::string& code, int tag) {
    // The tags follow the card's three buttons: 0 is passed, 1 is failed and 2 is not applicable.
    const int64_t row = rowOf(standard, code);
    // The scroll is not animated and is pumped before card() is called, so the button is taken
    // from the cell laid out at the new position.
    list->tableView()->scrollToRowAtIndexPath({0, row}, ui::TableViewScrollPosition::Middle, false);
    h.pump();
    h.tap(&card(row)->resultButton(tag));
    h.pump();
  }

  // Null until open() or a test sets it. Sharing ownership keeps the page alive for the checks
  // even when the navigation lets go of it.
  std::shared_ptr<PLCheckListViewController> list;
};

// The room's state counts only standards of the assigned disciplines. Results 1, 2 and 3 all count
// as done, so a failed standard does not hold the room back.
TEST(PLCheckListViewController, AnAssignmentLimitsTheDisciplinesAndTheRoomState) {
  // Every 电气 standard is done, 土建 is not.
  const std::string rows =
      RXCheckListScene::standards() +
      RXCheckListScene::checkRecord("A", "电气", "插座", "插座应通电", "", "2") +
      RXCheckListScene::checkRecord("B", "电气", "开关", "开关应灵活", "EQ1", "2") +
      RXCheckListScene::checkRecord("C", "电气", "开关", "面板应平整", "EQ1", "3") +
      RXCheckListScene::checkRecord("D", "电气", "开关", "开关应灵活", "EQ2", "1") +
      RXCheckListScene::checkRecord("E", "电气", "开关", "面板应平整", "EQ2", "2");
  struct Case {
    std::string assignment;
    Texts majors;
    size_t standards;
    const char* state;
  };
  // Two pieces double the two 开关 standards, which with 插座 makes 5 for 电气; 土建 adds 2. Without an
  // assignment those 2 are pending and the state is "2"; limited to 电气, all 5 are done and it is
  // "3".
  const Case cases[] = {
      {"", {"电气", "土建"}, 7, "2"},
      {RXRoomScene::assignment("电气"), {"电气"}, 5, "3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.assignment);
    CheckListScene s(c.assignment + rows);
    s.open();
    EXPECT_EQ(CheckListScene::names(s.list->dataMajorArray(), false), c.majors);
    // The build also hands its lists to the shared control, where the problem list finds its
    // filter choices. Both copies must agree.
    EXPECT_EQ(CheckListScene::names(s.control->allMajorList(), false), c.majors);
    EXPECT_EQ(s.list->dataArray().size(), c.standards);
    EXPECT_EQ(s.roomState(), c.state);
    // The state is both stored and set on the page's own room model, so neither may lag behind the
    // other.
    EXPECT_EQ(s.list->roomModel()->check_status, c.state);
    // One opening makes one announcement, however many standards were read.
    EXPECT_EQ(s.announced, 1);
    EXPECT_EQ(s.h.toast(), "共" + std::to_string(c.standards) + "条数据");
  }
}

// A result recorded for EQ2 must not leak to EQ1, although both pieces come from the same preset
// standards.
TEST(PLCheckListViewController, EachPieceOfEquipmentHasItsOwnItemStandardsAndResults) {
  CheckListScene s(RXCheckListScene::standards() +
                   RXCheckListScene::checkRecord("B", "电气", "开关", "开关应灵活", "EQ2", "3"));
  s.open();
  // The equipment item appears once for each piece, while 插座 and 墙面 have no code and appear once.
  EXPECT_EQ(CheckListScene::names(s.list->dataIteamArray(), true),
            (Texts{"插座", "开关EQ1", "开关EQ2", "墙面"}));
  EXPECT_EQ(CheckListScene::names(s.control->allItemList(), true),
            (Texts{"插座", "开关EQ1", "开关EQ2", "墙面"}));
  // The rows are grouped by piece: both standards of EQ1 come before those of EQ2, although each
  // preset standard yields one row for either piece.
  EXPECT_EQ(CheckListScene::described(s.list->dataArray()),
            (Texts{"插座应通电=", "开关应灵活[EQ1]=", "面板应平整[EQ1]=", "开关应灵活[EQ2]=3",
                   "面板应平整[EQ2]=", "墙面平整=", "墙面无空鼓="}));
  s.choose(PLCheckListViewController::kMajorColumn, "电气");
  EXPECT_EQ(s.options(PLCheckListViewController::kItemColumn),
            (Texts{"不限", "插座", "开关(EQ1)", "开关(EQ2)"}));
  // The menu is still open from options(). Row 0 is 不限, so row 3 is 开关(EQ2).
  s.h.tapRow(s.list->menu()->optionsTable(), {0, 3});
  s.h.pump();
  EXPECT_EQ(s.shown(), (Texts{"开关应灵活[EQ2]=3", "面板应平整[EQ2]="}));
  EXPECT_EQ(s.card(0)->titleLabel().text(), "电气-开关(EQ2)");
  EXPECT_EQ(s.card(0)->statusLabel().text(), "已查验-不合格");
  // Any recorded result ends the pending state, a failure included; the second standard of the
  // piece has no record and is still pending.
  EXPECT_FALSE(s.card(0)->isPending());
  EXPECT_TRUE(s.card(1)->isPending());
}

// The two kinds of standard search differently. One with a code takes the first record carrying
// that same code and passes over the rest; one without a code looks at its first record alone,
// which counts only if it has no code either.
TEST(PLCheckListViewController, TheFirstRecordDecidesOnlyWhenItsCodeFits) {
  struct Case {
    const char* name;
    std::string records;  // in table order
    std::string item;
    std::string code;
    const char* status;
  };
  using S = RXCheckListScene;
  // The order of the records is part of each case. In the first, A belongs to EQ2 and is skipped,
  // so B gives EQ1 its "3". In the last, A with EQ9 comes first and settles the matter, so the "2"
  // of B is never used and the standard stays pending.
  const Case cases[] = {
      {"own code counts, others are skipped",
       S::checkRecord("A", "电气", "开关", "开关应灵活", "EQ2", "2") +
           S::checkRecord("B", "电气", "开关", "开关应灵活", "EQ1", "3"),
       "开关", "EQ1", "3"},
      {"a record without a code does not count for a piece",
       S::checkRecord("A", "电气", "开关", "开关应灵活", "", "2"), "开关", "EQ1", ""},
      {"no code: the first record without one counts",
       S::checkRecord("A", "电气", "插座", "插座应通电", "", "1") +
           S::checkRecord("B", "电气", "插座", "插座应通电", "EQ9", "3"),
       "插座", "", "1"},
      {"no code: a first record with one leaves it pending",
       S::checkRecord("A", "电气", "插座", "插座应通电", "EQ9", "3") +
           S::checkRecord("B", "电气", "插座", "插座应通电", "", "2"),
       "插座", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CheckListScene s(S::standards() + c.records);
    s.open();
    // Each item is checked through one standard, the one its records name.
    const std::string standard = c.item == "开关" ? "开关应灵活" : "插座应通电";
    const auto& all = s.list->dataArray();
    const auto found = std::find_if(all.begin(), all.end(), [&](const auto& row) {
      return row->standard_name == standard && row->equipment_code.value_or("") == c.code;
    });
    // Stops before the end iterator is dereferenced. Being an ASSERT, it ends the whole test and
    // not just this case.
    ASSERT_NE(found, all.end());
    EXPECT_EQ((*found)->check_status.value_or(""), c.status);
  }
}

// The cards and the tree are two views of the same filtered standards, so every choice is checked
// against both.
TEST(PLCheckListViewController, TheResultFilterNarrowsCardsAndTree) {
  using S = RXCheckListScene;
  // Four of the seven standards get a record, which leaves three pending. The status "7" is
  // outside the known results and must not fall under any of them.
  CheckListScene s(S::standards() + S::checkRecord("A", "电气", "插座", "插座应通电", "", "3") +
                   S::checkRecord("B", "电气", "开关", "开关应灵活", "EQ1", "2") +
                   S::checkRecord("C", "土建", "墙面", "墙面平整", "", "1") +
                   S::checkRecord("D", "土建", "墙面", "墙面无空鼓", "", "7"));
  s.open();
  s.choose(PLCheckListViewController::kViewColumn, "列表视图");
  // In the tree view the card table has no rows, yet the filtered standards are still kept, so
  // shown() goes on working.
  EXPECT_EQ(s.list->tableView()->numberOfRowsInSection(0), 0);
  struct Case {
    const char* option;
    Texts shown;
    Texts tree;
  };
  // A discipline's number counts its items and an item's number counts its standards. With 待查验,
  // 电气(2) stands for the two pieces, which hold 1 and 2 standards, three in all.
  const Case cases[] = {
      {"待查验",
       {"面板应平整[EQ1]=", "开关应灵活[EQ2]=", "面板应平整[EQ2]="},
       {"电气(2)", "  开关(EQ1)(1)", "    面板应平整", "  开关(EQ2)(2)", "    开关应灵活",
        "    面板应平整", "土建(0)"}},
      // A discipline without failures stays, counted 0 and without children.
      {"不合格", {"插座应通电=3"}, {"电气(1)", "  插座(1)", "    插座应通电", "土建(0)"}},
      {"不适用", {"墙面平整=1"}, {"电气(0)", "土建(1)", "  墙面(1)", "    墙面平整"}},
  };
  // All choices are made on one page, so each must replace the previous result and not narrow it
  // further.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    s.choose(PLCheckListViewController::kResultColumn, c.option);
    EXPECT_EQ(s.shown(), c.shown);
    EXPECT_EQ(s.tree(), c.tree);
  }
  // An unknown code counts as done but matches no result filter except 不限.
  s.choose(PLCheckListViewController::kResultColumn, "不限");
  // All seven are back, the one with the unknown status among them.
  EXPECT_EQ(s.list->screenDataArray().size(), 7u);
}

TEST(PLCheckListViewController, ItemsFollowTheChosenDiscipline) {
  CheckListScene s;
  s.open();
  // Items can only be offered within a discipline. Without one the column stays empty and a toast
  // asks for the discipline first.
  EXPECT_TRUE(s.options(PLCheckListViewController::kItemColumn).empty());
  EXPECT_EQ(s.h.toast(), "请先选择专业");
  // The tap on the item title is undone here, so that the next choice starts from a closed menu.
  s.list->menu()->close();
  s.choose(PLCheckListViewController::kMajorColumn, "电气");
  s.choose(PLCheckListViewController::kItemColumn, "插座");
  EXPECT_EQ(s.list->itemName(), "插座");
  EXPECT_EQ(s.shown(), (Texts{"插座应通电="}));
  // A new discipline must drop the item and the code. If 插座 stayed chosen, 土建 would show nothing,
  // as it has no such item.
  s.choose(PLCheckListViewController::kMajorColumn, "土建");
  EXPECT_FALSE(s.list->itemName());
  EXPECT_FALSE(s.list->equipment_code());
  EXPECT_EQ(s.shown(), (Texts{"墙面平整=", "墙面无空鼓="}));
  EXPECT_EQ(s.options(PLCheckListViewController::kItemColumn), (Texts{"不限", "墙面"}));
}

// The assignment leaves two 土建 standards, one already passed. Marking the other completes the
// room, so the state goes from "2" to "3".
TEST(PLCheckListViewController, NotApplicableOnTheLastPendingStandardFinishesTheRoom) {
  using S = RXCheckListScene;
  CheckListScene s(RXRoomScene::assignment("土建") + S::standards() +
                   S::checkRecord("A", "土建", "墙面", "墙面平整", "", "2"));
  int marked = 0;
  s.control->setShouldUpdateToServer([&](bool) { ++marked; });
  s.open();
  EXPECT_EQ(s.roomState(), "2");
  // The opening has announced once already; from here only the effect of the button is counted.
  s.announced = 0;
  // Not applicable is stored straight from the list, without a form, so it asks for confirmation
  // first.
  s.tapResult("墙面无空鼓", "", 2);
  EXPECT_EQ(s.h.alertTitle(), "注意");
  EXPECT_EQ(s.h.alertMessage(), "您确认当前此条检查标准不适用吗?");
  s.h.tapAlert("取消");
  EXPECT_EQ(s.announced, 0);
  // Cancelling leaves only the record the scene began with.
  EXPECT_EQ(s.rows("SELECT unid FROM rx_cka_batch_check_record").size(), 1u);

  // The cancelled alert is gone, so the button has to be tapped again to bring up a new one.
  s.tapResult("墙面无空鼓", "", 2);
  s.h.tapAlert("确认");
  s.h.pump();
  EXPECT_EQ(s.roomState(), "3");
  EXPECT_EQ(s.announced, 1);
  // One stored record leads to one call of the control's callback.
  EXPECT_EQ(marked, 1);
  const auto written = s.rows(
      "SELECT check_status, upflag, engineer_id, company_id FROM rx_cka_batch_check_record"
      " WHERE standard_name = '墙面无空鼓'");
  // The row is read below, so its existence is asserted first.
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(os::stringOr(written[0]["check_status"], ""), "1");
  EXPECT_EQ(os::integerValue(written[0]["upflag"]), 2);
  EXPECT_EQ(os::stringOr(written[0]["engineer_id"], ""), "501");
  EXPECT_EQ(s.card(s.rowOf("墙面无空鼓"))->statusLabel().text(), "已标记-不适用");
}

// Passed and failed go on to a form. The chosen result travels there on the standard's model, and
// nothing is stored merely by tapping the button.
TEST(PLCheckListViewController, PassAndFailOpenTheFormWithTheResultInMemoryOnly) {
  struct Case {
    int tag;
    const char* status;
  };
  for (const Case c : {Case{0, "2"}, Case{1, "3"}}) {
    SCOPED_TRACE(c.tag);
    CheckListScene s;
    s.open();
    s.tapResult("插座应通电", "", c.tag);
    // Gives the push time to finish, so that top() is the form and not the list.
    s.h.advance(1);
    auto* form = dynamic_cast<PLAddCheckProblemViewController*>(s.top());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->standardModel()->check_status, c.status);
    // This scene starts without records, so a single row would mean the tap had written something.
    EXPECT_TRUE(s.rows("SELECT unid FROM rx_cka_batch_check_record").empty());
    // Lets background work end before the scene of this pass is destroyed.
    waitUntilQuiet();
  }
}

TEST(PLCheckListViewController, OneKeyPassWritesARecordForEveryPendingStandard) {
  using S = RXCheckListScene;
  // The failed socket standard is the control: one-key pass may only touch pending standards and
  // must leave this "3" alone.
  std::string rows = S::standards() + S::checkRecord("A", "电气", "插座", "插座应通电", "", "3");
  // 12 pending in all: 4 of 电气, 2 of 土建 and 6 of 装饰.
  for (int i = 0; i < 6; ++i) rows += S::presetStandard("装饰", "吊顶", "吊顶" + std::to_string(i));
  CheckListScene s(rows);
  // Set before the page opens, because the page offers the button only for a batch that allows it.
  PLSingleton::shareInstance().currentRXInfoModel()->allowOneClickQualified = 1;
  int marked = 0;
  s.control->setShouldUpdateToServer([&](bool) { ++marked; });
  s.open();
  ASSERT_TRUE(s.list->allQualifiedBtn());
  s.h.tap(s.list->allQualifiedBtn());
  EXPECT_EQ(s.h.alertTitle(), "温馨提示");
  EXPECT_EQ(s.h.alertMessage(), "空间下待检查的12条数据将会批量修改为合格，确认执行吗？");
  s.h.tapAlert("确认");
  // The pass ends in a new build of the page, so the records are read only after that is
  // published.
  s.settle();
  const auto written =
      s.rows("SELECT unid, upflag FROM rx_cka_batch_check_record WHERE check_status = '2'");
  // The records are written in one go, so equal identifiers are the risk. The set drops
  // duplicates, and its size must match the number of rows.
  std::set<std::string> unids;
  for (const auto& r : written) {
    unids.insert(os::stringOr(r["unid"], ""));
    EXPECT_EQ(os::integerValue(r["upflag"]), 2);
  }
  EXPECT_EQ(written.size(), 12u);
  EXPECT_EQ(unids.size(), 12u);
  // The callback runs for each record, 12 times, and not once for the whole pass.
  EXPECT_EQ(marked, 12);
  EXPECT_EQ(s.field("rx_cka_batch_check_record", "A", "check_status"), "3");
  // The room is finished although one standard failed, because nothing is pending any more.
  EXPECT_EQ(s.roomState(), "3");

  // Nothing left: a toast, no alert, nothing written.
  s.h.tap(s.list->allQualifiedBtn());
  EXPECT_EQ(s.h.toast(), "暂无待检查的数据！");
  EXPECT_FALSE(s.h.alertTitle());
  // 12 written by the pass and the failed one from the start.
  EXPECT_EQ(s.rows("SELECT unid FROM rx_cka_batch_check_record").size(), 13u);
}

TEST(PLCheckListViewController, ABatchWithoutOneKeyPassShowsNoButton) {
  CheckListScene s;
  s.open();
  EXPECT_FALSE(s.list->allQualifiedBtn());
  // Looks through the visible buttons by title as well, so a button shown without being returned
  // by the accessor would also be noticed.
  EXPECT_EQ(s.h.find<ui::Button>([](const ui::Button& b) {
    return b.titleForState(ui::StateNormal) == std::optional<std::string>("一键合格");
  }),
            nullptr);
}

// A standard without an item has no parent to hang under, so the tree puts it at the top level
// beside the disciplines.
TEST(PLCheckListViewController, TreeLeavesOpenTheirStandardAndItemlessOnesStayTopLevel) {
  CheckListScene s(RXCheckListScene::standards() +
                   RXCheckListScene::presetStandard("土建", "", "无项标准"));
  s.open();
  s.choose(PLCheckListViewController::kMajorColumn, "电气");
  s.choose(PLCheckListViewController::kViewColumn, "列表视图");
  EXPECT_EQ(s.tree(),
            (Texts{"电气(3)", "  插座(1)", "    插座应通电", "  开关(EQ1)(2)", "    开关应灵活",
                   "    面板应平整", "  开关(EQ2)(2)", "    开关应灵活", "    面板应平整"}));
  // The second 开关应灵活 is EQ2's.
  s.h.tapRow(s.list->mutableTable().get(), {0, 7});
  s.h.advance(1);
  auto* items = dynamic_cast<PLInspectionItemsViewController*>(s.top());
  ASSERT_NE(items, nullptr);
  // The name alone cannot tell the two pieces apart, so the code on the opened model shows which
  // leaf was tapped.
  EXPECT_EQ(items->standardModel()->equipment_code, "EQ2");
  s.nav->popViewController(true);
  s.h.advance(1);
  // Coming back makes the page appear again and build anew; the next choice has to wait for that.
  s.settle();

  s.choose(PLCheckListViewController::kMajorColumn, "土建");
  const Texts tree = s.tree();
  ASSERT_FALSE(tree.empty());
  // The entry is compared without leading spaces, so finding it also proves that it sits at level
  // 1.
  EXPECT_NE(std::find(tree.begin(), tree.end(), "无项标准"), tree.end());
  const auto& rows = s.list->mutableTable()->tempNodes();
  // The position of a visible node is also its table row, so the row to tap is found by searching
  // the nodes.
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i]->name != "无项标准") continue;
    s.h.tapRow(s.list->mutableTable().get(), {0, static_cast<int64_t>(i)});
    s.h.advance(1);
  }
  // Tapping the itemless standard opens nothing: after time enough for a push, the list is still
  // on top.
  EXPECT_EQ(s.top(), s.list.get());
  waitUntilQuiet();
}

// Two builds are queued with different data. The first was started without an assignment and would
// give 7 standards; the second sees 土建 alone and gives 2.
TEST(PLCheckListViewController, ASecondAppearanceDuringASlowBuildPublishesOnlyTheNewest) {
  CheckListScene s;
  auto queue = os::DispatchQueue::global();
  // Holding the queue keeps the first build from finishing before the second is asked for.
  queue->suspend();
  // open() cannot be used here: its settle() would wait for a build that cannot run while the
  // queue is held.
  s.list = std::make_shared<PLCheckListViewController>();
  s.list->setRoomModel(RXCheckListScene::checkRoom());
  s.push(s.list);
  // The assignment is read when the page appears: the second build sees it.
  s.run(RXRoomScene::assignment("土建"));
  // Covering the page and uncovering it gives it a second appearance, and with it a second build.
  s.push(std::make_shared<ui::ViewController>());
  s.nav->popViewController(true);
  s.h.advance(1);
  queue->resume();
  s.settle();
  // Waiting for the page alone is not enough. The outdated build must have ended too, so that a
  // late result of it would show up in the checks.
  waitUntilQuiet();
  s.h.pump();
  EXPECT_EQ(CheckListScene::names(s.list->dataMajorArray(), false), (Texts{"土建"}));
  EXPECT_EQ(CheckListScene::names(s.control->allMajorList(), false), (Texts{"土建"}));
  EXPECT_EQ(CheckListScene::names(s.control->allItemList(), true), (Texts{"墙面"}));
  EXPECT_EQ(s.list->dataArray().size(), 2u);
  // The outdated build must not announce either.
  EXPECT_EQ(s.announced, 1);
}

// A batch file that cannot be written (a full disk): marking one standard as not applicable, or
// every pending one as passed, says so and leaves the standards pending and the room as it was.
TEST(PLCheckListViewController, ResultsThatCannotBeStoredSaySoAndStayPending) {
  using S = RXCheckListScene;
  for (const bool all : {false, true}) {
    SCOPED_TRACE(all);
    // Declared before the scene, so it is destroyed after it.
    FullDisk disk;
    // One 土建 standard is pending, so both ways try to store the same single result.
    CheckListScene s(RXRoomScene::assignment("土建") + S::standards() +
                     S::checkRecord("A", "土建", "墙面", "墙面平整", "", "2"));
    PLSingleton::shareInstance().currentRXInfoModel()->allowOneClickQualified = 1;
    int marked = 0;
    s.control->setShouldUpdateToServer([&](bool) { ++marked; });
    s.open();
    // State and status text are taken before the failure, as the values that must still hold after
    // it.
    const std::string state = s.roomState();
    const std::string shown = s.card(s.rowOf("墙面无空鼓"))->statusLabel().text();
    // Filled only now, because creating the scene and opening the page write to the batch file
    // themselves.
    disk.fill(PLCurrentUserFilesPath());
    if (all) {
      s.h.tap(s.list->allQualifiedBtn());
    } else {
      s.tapResult("墙面无空鼓", "", 2);
    }
    s.h.tapAlert("确认");
    s.h.pump();
    EXPECT_EQ(s.h.toast(), "保存失败");
    // Still said once the page read back in the background is shown with its count.
    s.settle();
    // A build normally ends with a toast of the count, which would hide the failure from the user.
    EXPECT_EQ(s.h.toast(), "保存失败");
    EXPECT_EQ(s.rows("SELECT unid FROM rx_cka_batch_check_record").size(), 1u);
    EXPECT_EQ(s.roomState(), state);
    // Nothing was stored, so there is nothing to mark for the server.
    EXPECT_EQ(marked, 0);
    EXPECT_EQ(s.card(s.rowOf("墙面无空鼓"))->statusLabel().text(), shown);
  }
}

}  // namespace

// A room with four disciplines in scattered table order: items without records, an equipment
// item without pieces, one item name in two disciplines, several records of one standard, and
// rows of other rooms, space kinds, batches and deleted ones that must stay out.
struct ManyDisciplinesScene : CheckListScene {
  // Builds one preset row. The id is repeated in the check way, so id 18 gives 方式18 and a built
  // row can be traced to its source. The deleted flag goes in without quotes, which lets a caller
  // pass NULL as well as a number.
  static std::string standard(int id, const std::string& major, const std::string& item,
                              const std::string& name, const char* equipment = "0",
                              const char* deleted = "0", const char* kind = "卧室",
                              const char* batch = "5") {
    return os::format(
        "INSERT INTO rx_cka_batch_preset_room_standard_relation (id, batch_id, company_id,"
        " preset_room_name, major_name, item_name, standard_name, check_way, problem_category,"
        " check_scope_require, is_equipment, is_deleted) VALUES (%d, '%@', '7', '%@', '%@', '%@',"
        " '%@', '方式%d', 'A', '全数', '%@', %@);",
        id, batch, kind, major.c_str(), item.c_str(), name.c_str(), id, equipment, deleted);
  }
  static std::string rows() {
    using S = RXCheckListScene;
    // Rows 9, 14, 15 and 17 must stay out: deleted, another space kind, another batch, and a NULL
    // deleted flag, which does not pass for 0. Row 18 repeats row 1, and both are kept. Row 12 is
    // equipment without pieces and stays a single row without a code. Pieces EQ3 and EQ4 are
    // deleted or in another room, so each 开关 standard gets two rows, not four.
    return standard(1, "电气", "开关", "开关应灵活", "1") +
           standard(2, "土建", "墙面", "墙面平整") + standard(3, "电气", "插座", "插座应通电") +
           standard(4, "给排水", "管道", "管道通畅") +
           standard(5, "电气", "开关", "面板应平整", "1") +
           standard(6, "土建", "墙面", "墙面无空鼓") +
           standard(7, "给排水", "地漏", "地漏排水顺畅") +
           standard(8, "电气", "插座", "插座面板牢固") +
           standard(9, "土建", "地面", "地面平整", "0", "1") +
           standard(10, "给排水", "管道", "管道无渗漏") +
           standard(11, "土建", "门窗", "门窗开关灵活") +
           standard(12, "电气", "灯具", "灯具亮", "1") +
           standard(13, "智能化", "门禁", "门禁可用") +
           standard(14, "土建", "墙面", "墙面平整", "0", "0", "客厅") +
           standard(15, "土建", "墙面", "墙面平整", "0", "0", "卧室", "6") +
           standard(16, "智能化", "开关", "智能开关可用", "1") +
           standard(17, "电气", "插座", "插座接地", "0", "NULL") +
           standard(18, "电气", "开关", "开关应灵活", "1") +
           "INSERT INTO rx_cka_batch_room_equipment_info (id, batch_id, room_id, name, code,"
           " is_deleted) VALUES (3, 5, 'R1', '开关', 'EQ3', 1), (4, 5, 'R2', '开关', 'EQ4', 0);" +
           S::checkRecord("A", "电气", "开关", "开关应灵活", "EQ2", "3") +
           S::checkRecord("B", "电气", "开关", "开关应灵活", "EQ1", "2") +
           S::checkRecord("C", "给排水", "管道", "管道通畅", "", "2") +
           S::checkRecord("D", "给排水", "管道", "管道通畅", "", "3") +
           S::checkRecord("E", "土建", "墙面", "墙面无空鼓", "", "1") +
           S::checkRecord("F", "电气", "插座", "插座应通电", "EQ9", "3") +
           S::checkRecord("G", "智能化", "开关", "智能开关可用", "EQ1", "3") +
           S::checkRecord("H", "电气", "灯具", "灯具亮", "", "2") +
           "INSERT INTO rx_cka_batch_check_record (batch_id, unid, room_id, major_name, item_name,"
           " standard_name, check_status, is_deleted) VALUES"
           " ('5', 'X1', 'R1', '土建', '墙面', '墙面平整', '2', 1),"
           " ('5', 'X2', 'R2', '土建', '墙面', '墙面平整', '3', 0),"
           " ('6', 'X3', 'R1', '土建', '门窗', '门窗开关灵活', '3', 0);";
  }
  // The assignment goes in front of the rows; an empty one adds nothing and leaves every
  // discipline in.
  explicit ManyDisciplinesScene(const std::string& assignment = "")
      : CheckListScene(assignment + rows()) {}

  // "id major/item/standard[code]=status way" of each row.
  static Texts full(const PLRXBatchControl::Standards& rows) {
    // Id and check way are included because names alone cannot separate rows 1 and 18.
    Texts out;
    for (const auto& r : rows) {
      std::string text = std::to_string(r->ID) + " " + r->major_name.value_or("") + "/" +
                         r->item_name.value_or("") + "/" + r->standard_name.value_or("");
      if (r->equipment_code) text += "[" + *r->equipment_code + "]";
      out.push_back(text + "=" + r->check_status.value_or("") + " " + r->check_way.value_or(""));
    }
    return out;
  }
};

TEST(PLCheckListViewController, ManyDisciplinesBuildTheirRowsInOrderWithTheFirstRecords) {
  struct Case {
    std::string assignment;
    Texts majors, items, standards;
  };
  // Disciplines keep the table order of their first row, whatever order the assignment names them
  // in, and an unknown name there is ignored. Items and standards follow the pinyin of their names
  // within a discipline: 插座, 灯具, 开关. An item of a piece has id 0, while its standards keep their
  // preset ids. The 14 valid rows include 4 of 开关, doubled by two pieces, which makes 18; the
  // assignment leaves 12.
  const Case cases[] = {
      {"",
       {"1 电气/开关/开关应灵活= 方式1", "2 土建/墙面/墙面平整= 方式2",
        "4 给排水/管道/管道通畅= 方式4", "13 智能化/门禁/门禁可用= 方式13"},
       {"3 电气/插座/插座应通电= 方式3", "12 电气/灯具/灯具亮= 方式12",
        "0 电气/开关/开关应灵活[EQ1]= 方式1", "0 电气/开关/开关应灵活[EQ2]= 方式1",
        "11 土建/门窗/门窗开关灵活= 方式11", "2 土建/墙面/墙面平整= 方式2",
        "7 给排水/地漏/地漏排水顺畅= 方式7", "4 给排水/管道/管道通畅= 方式4",
        "0 智能化/开关/智能开关可用[EQ1]= 方式16", "0 智能化/开关/智能开关可用[EQ2]= 方式16",
        "13 智能化/门禁/门禁可用= 方式13"},
       {"8 电气/插座/插座面板牢固= 方式8", "3 电气/插座/插座应通电= 方式3",
        "12 电气/灯具/灯具亮=2 方式12", "1 电气/开关/开关应灵活[EQ1]=2 方式1",
        "18 电气/开关/开关应灵活[EQ1]=2 方式18", "5 电气/开关/面板应平整[EQ1]= 方式5",
        "1 电气/开关/开关应灵活[EQ2]=3 方式1", "18 电气/开关/开关应灵活[EQ2]=3 方式18",
        "5 电气/开关/面板应平整[EQ2]= 方式5", "11 土建/门窗/门窗开关灵活= 方式11",
        "2 土建/墙面/墙面平整= 方式2", "6 土建/墙面/墙面无空鼓=1 方式6",
        "7 给排水/地漏/地漏排水顺畅= 方式7", "4 给排水/管道/管道通畅=2 方式4",
        "10 给排水/管道/管道无渗漏= 方式10", "16 智能化/开关/智能开关可用[EQ1]=3 方式16",
        "16 智能化/开关/智能开关可用[EQ2]= 方式16", "13 智能化/门禁/门禁可用= 方式13"}},
      {RXRoomScene::assignment("给排水,电气,无此专业"),
       {"1 电气/开关/开关应灵活= 方式1", "4 给排水/管道/管道通畅= 方式4"},
       {"3 电气/插座/插座应通电= 方式3", "12 电气/灯具/灯具亮= 方式12",
        "0 电气/开关/开关应灵活[EQ1]= 方式1", "0 电气/开关/开关应灵活[EQ2]= 方式1",
        "7 给排水/地漏/地漏排水顺畅= 方式7", "4 给排水/管道/管道通畅= 方式4"},
       {"8 电气/插座/插座面板牢固= 方式8", "3 电气/插座/插座应通电= 方式3",
        "12 电气/灯具/灯具亮=2 方式12", "1 电气/开关/开关应灵活[EQ1]=2 方式1",
        "18 电气/开关/开关应灵活[EQ1]=2 方式18", "5 电气/开关/面板应平整[EQ1]= 方式5",
        "1 电气/开关/开关应灵活[EQ2]=3 方式1", "18 电气/开关/开关应灵活[EQ2]=3 方式18",
        "5 电气/开关/面板应平整[EQ2]= 方式5", "7 给排水/地漏/地漏排水顺畅= 方式7",
        "4 给排水/管道/管道通畅=2 方式4", "10 给排水/管道/管道无渗漏= 方式10"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.assignment);
    ManyDisciplinesScene s(c.assignment);
    s.open();
    EXPECT_EQ(ManyDisciplinesScene::full(s.list->dataMajorArray()), c.majors);
    EXPECT_EQ(ManyDisciplinesScene::full(s.list->dataIteamArray()), c.items);
    EXPECT_EQ(ManyDisciplinesScene::full(s.list->dataArray()), c.standards);
    EXPECT_EQ(ManyDisciplinesScene::full(s.control->allMajorList()), c.majors);
    EXPECT_EQ(ManyDisciplinesScene::full(s.control->allItemList()), c.items);
    EXPECT_EQ(s.h.toast(), "共" + std::to_string(c.standards.size()) + "条数据");
  }
}

TEST(PLCheckListViewController, FiltersOverManyDisciplinesShowTheSameRowsTreeAndCount) {
  ManyDisciplinesScene s;
  s.open();
  s.choose(PLCheckListViewController::kViewColumn, "列表视图");
  struct Step {
    int64_t column;
    const char* option;
    Texts shown, tree;
  };
  using C = PLCheckListViewController;
  // The steps build on each other on one page. Changing the discipline drops the item but keeps
  // the result filter: after 管道 and 不合格 show nothing, choosing 不限 for the discipline brings up the
  // three failed standards of all disciplines. At the start 8 of the 18 standards have a result,
  // so 待查验 shows 10.
  const Step steps[] = {
      {C::kResultColumn,
       "待查验",
       {"插座面板牢固=", "插座应通电=", "面板应平整[EQ1]=", "面板应平整[EQ2]=", "门窗开关灵活=",
        "墙面平整=", "地漏排水顺畅=", "管道无渗漏=", "智能开关可用[EQ2]=", "门禁可用="},
       {"电气(3)",          "  插座(2)",      "    插座面板牢固", "    插座应通电",
        "  开关(EQ1)(1)",   "    面板应平整", "  开关(EQ2)(1)",   "    面板应平整",
        "土建(2)",          "  门窗(1)",      "    门窗开关灵活", "  墙面(1)",
        "    墙面平整",     "给排水(2)",      "  地漏(1)",        "    地漏排水顺畅",
        "  管道(1)",        "    管道无渗漏", "智能化(2)",        "  开关(EQ2)(1)",
        "    智能开关可用", "  门禁(1)",      "    门禁可用"}},
      {C::kResultColumn,
       "合格",
       {"灯具亮=2", "开关应灵活[EQ1]=2", "开关应灵活[EQ1]=2", "管道通畅=2"},
       {"电气(2)", "  灯具(1)", "    灯具亮", "  开关(EQ1)(2)", "    开关应灵活", "    开关应灵活",
        "土建(0)", "给排水(1)", "  管道(1)", "    管道通畅", "智能化(0)"}},
      {C::kMajorColumn,
       "电气",
       {"灯具亮=2", "开关应灵活[EQ1]=2", "开关应灵活[EQ1]=2"},
       {"电气(2)", "  灯具(1)", "    灯具亮", "  开关(EQ1)(2)", "    开关应灵活",
        "    开关应灵活"}},
      {C::kResultColumn,
       "不限",
       {"插座面板牢固=", "插座应通电=", "灯具亮=2", "开关应灵活[EQ1]=2", "开关应灵活[EQ1]=2",
        "面板应平整[EQ1]=", "开关应灵活[EQ2]=3", "开关应灵活[EQ2]=3", "面板应平整[EQ2]="},
       {"电气(4)", "  插座(2)", "    插座面板牢固", "    插座应通电", "  灯具(1)", "    灯具亮",
        "  开关(EQ1)(3)", "    开关应灵活", "    开关应灵活", "    面板应平整", "  开关(EQ2)(3)",
        "    开关应灵活", "    开关应灵活", "    面板应平整"}},
      {C::kItemColumn,
       "开关(EQ2)",
       {"开关应灵活[EQ2]=3", "开关应灵活[EQ2]=3", "面板应平整[EQ2]="},
       {"电气(1)", "  开关(EQ2)(3)", "    开关应灵活", "    开关应灵活", "    面板应平整"}},
      {C::kMajorColumn,
       "给排水",
       {"地漏排水顺畅=", "管道通畅=2", "管道无渗漏="},
       {"给排水(2)", "  地漏(1)", "    地漏排水顺畅", "  管道(2)", "    管道通畅",
        "    管道无渗漏"}},
      {C::kItemColumn,
       "管道",
       {"管道通畅=2", "管道无渗漏="},
       {"给排水(1)", "  管道(2)", "    管道通畅", "    管道无渗漏"}},
      {C::kResultColumn, "不合格", {}, {"给排水(0)"}},
      {C::kMajorColumn,
       "不限",
       {"开关应灵活[EQ2]=3", "开关应灵活[EQ2]=3", "智能开关可用[EQ1]=3"},
       {"电气(1)", "  开关(EQ2)(2)", "    开关应灵活", "    开关应灵活", "土建(0)", "给排水(0)",
        "智能化(1)", "  开关(EQ1)(1)", "    智能开关可用"}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.option);
    s.choose(step.column, step.option);
    EXPECT_EQ(s.shown(), step.shown);
    EXPECT_EQ(s.tree(), step.tree);
    // The toast counts the filtered standards and not the tree's rows, and it also appears for an
    // empty result, as "共0条数据".
    EXPECT_EQ(s.h.toast(), "共" + std::to_string(step.shown.size()) + "条数据");
  }
}
