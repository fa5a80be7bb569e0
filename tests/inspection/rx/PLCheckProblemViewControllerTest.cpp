// The problem list of a space on a fixture room: which problems it reads (assigned disciplines,
// standards only), the filter bar with the check list's disciplines and items, the rule for
// problems without a description, the status filter and the cards' status texts and insets.
#include "inspection/rx/PLCheckProblemViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/media/PLColor.h"
#include "inspection/rx/PLRXProblemDetailViewController.h"
#include "tests/inspection/rx/RXProblemListScene.h"

namespace {

using Scene = RXProblemListScene<PLCheckProblemViewController>;
using Texts = std::vector<std::string>;

// Sets only what the tests vary. The other fields keep the scene's defaults, among them item 开关
// and piece EQ1.
RXRoomScene::Problem problem(const std::string& unid, const std::string& major,
                             const std::string& status, long long created) {
  RXRoomScene::Problem p;
  p.unid = unid;
  p.major = major;
  p.status = status;
  p.created = created;
  return p;
}

std::shared_ptr<PLRXCkaBatchPresetRoomStandardRelation> entry(const std::string& major,
                                                              const std::string& item,
                                                              const std::string& code = "") {
  auto s = PLRXCkaBatchPresetRoomStandardRelation::model();
  s->major_name = major;
  s->item_name = item;
  // The code stays unset when empty, so the menu can show "插座" plainly and "开关(EQ1)" for a piece.
  if (!code.empty()) s->equipment_code = code;
  return s;
}

TEST(PLCheckProblemViewController, AnAssignmentLimitsTheDisciplinesAndOnlyStandardsCount) {
  // Two problems that must never be listed: one that names no standard and one in another room.
  // Both are newer than the others and would come first if they were let in.
  RXRoomScene::Problem outside = problem("C", "电气", "1", 1700000003000);
  outside.standard = "";
  RXRoomScene::Problem elsewhere = problem("D", "电气", "1", 1700000004000);
  elsewhere.room = "R2";
  const std::string problems =
      RXRoomScene::problems({problem("A", "电气", "1", 1700000001000),
                             problem("B", "土建", "1", 1700000002000), outside, elsewhere});
  struct Case {
    std::string assignment;
    Texts shown;
    const char* toast;
  };
  // The newest problem comes first, so B precedes A. The order of names in the assignment changes
  // nothing.
  const Case cases[] = {
      {"", {"B", "A"}, "共2条数据"},
      {RXRoomScene::assignment("电气"), {"A"}, "共1条数据"},
      {RXRoomScene::assignment("土建,电气"), {"B", "A"}, "共2条数据"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.assignment);
    Scene s(c.assignment + problems);
    s.open();
    EXPECT_EQ(s.shown(), c.shown);
    EXPECT_EQ(s.h.toast(), c.toast);
  }
}

// A problem without a description is listed when the page opens but disappears with the first
// filter choice.
TEST(PLCheckProblemViewController, ProblemsWithoutADescriptionGoAtTheFirstChoice) {
  RXRoomScene::Problem blank = problem("E", "电气", "1", 1700000002000);
  blank.description = "";
  Scene s(RXRoomScene::problems({problem("A", "电气", "1", 1700000001000), blank}));
  s.open();
  EXPECT_EQ(s.shown(), (Texts{"E", "A"}));
  // Even 不限, which excludes no status, counts as a choice and removes E.
  s.choose(2, "不限");
  EXPECT_EQ(s.shown(), (Texts{"A"}));
  EXPECT_EQ(s.h.toast(), "共1条数据");
  EXPECT_FALSE(s.list->menu()->isOpen());
  // Each appearance starts over.
  s.h.tapRow(s.list->tableView().get(), {0, 0});
  s.h.advance(1);
  ASSERT_NE(s.h.visibleControllerAs<PLRXProblemDetailViewController>(), nullptr);
  s.nav->popViewController(true);
  s.h.advance(1);
  EXPECT_EQ(s.shown(), (Texts{"E", "A"}));
  // -1 means nothing has been chosen, unlike row 0, which is 不限. That is why the problem without a
  // description is back.
  EXPECT_EQ(s.list->menu()->selectedRow(2), -1);
  EXPECT_FALSE(s.list->checkResult());
}

TEST(PLCheckProblemViewController, TheStatusFilterAndTheCardsFollowTheStatusTable) {
  // The creation times descend, so the rows come out as L, N, U, P and match the expected cards by
  // index.
  Scene s(RXRoomScene::problems(
      {problem("L", "电气", "6", 1700000004000), problem("N", "电气", "7", 1700000003000),
       problem("U", "电气", "9", 1700000002000), problem("P", "电气", "1", 1700000001000)}));
  s.open();
  struct Card {
    const char* status;
    const char* hex;
    double inset;
  };
  // The title's right inset grows with the status text beside it: 120 for the longest, 95 for
  // 确认不整改 and 80 for the rest. The unknown code "9" is shown as 已通过.
  const Card cards[] = {{"验收通过有遗留", "#FF873D", 120},
                        {"确认不整改", "#FF873D", 95},
                        {"已通过", "#00BA91", 80},
                        {"待整改", "#FF873D", 80}};
  for (int64_t row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    auto* card = s.card(row);
    ASSERT_NE(card, nullptr);
    const auto& c = cards[row];
    EXPECT_EQ(card->statusLabel().text(), c.status);
    EXPECT_EQ(card->statusLabel().textColor(), PLColorFromHex(std::string(c.hex)));
    EXPECT_DOUBLE_EQ(card->titleRightInset(), c.inset);
    EXPECT_EQ(card->contract_house_id(), "H9");
  }
  EXPECT_EQ(s.options(2), (Texts{"不限", "待整改", "已通过", "整改中", "待销项", "拒绝整改",
                                 "通过有遗留", "确认不整改"}));
  // Row 6 is 通过有遗留, the menu's shorter wording for the card's 验收通过有遗留.
  s.h.tapRow(s.list->menu()->optionsTable(), {0, 6});
  s.h.pump();
  EXPECT_EQ(s.shown(), (Texts{"L"}));
  EXPECT_EQ(s.list->checkResult(), "6");
  // The unknown code matches no status but "不限"; a reused card sets its inset afresh.
  s.choose(2, "已通过");
  // U reads 已通过 on its card, yet the filter compares codes, so it is not found here.
  EXPECT_TRUE(s.shown().empty());
  EXPECT_TRUE(s.h.isVisible(s.list->noDataView().get()));
  s.choose(2, "待整改");
  EXPECT_EQ(s.shown(), (Texts{"P"}));
  ASSERT_NE(s.card(0), nullptr);
  // Row 0 held L with an inset of 120 before, which must not remain on the card of P.
  EXPECT_DOUBLE_EQ(s.card(0)->titleRightInset(), 80);
  s.choose(2, "不限");
  EXPECT_EQ(s.shown(), (Texts{"L", "N", "U", "P"}));
}

TEST(PLCheckProblemViewController, ItemsFollowTheChosenDiscipline) {
  RXRoomScene::Problem other = problem("B", "电气", "1", 1700000002000);
  other.equipment = "EQ2";
  RXRoomScene::Problem socket = problem("C", "电气", "1", 1700000003000);
  socket.item = "插座";
  socket.equipment = "";
  Scene s(RXRoomScene::problems({problem("A", "电气", "1", 1700000001000), other, socket}));
  // The filter choices come from the control, normally filled by the check list, so they are set
  // before the page opens.
  s.control->setAllMajorList({entry("电气", ""), entry("土建", "")});
  s.control->setAllItemList(
      {entry("电气", "开关", "EQ1"), entry("电气", "插座"), entry("土建", "墙面")});
  s.open();

  EXPECT_TRUE(s.options(1).empty());
  EXPECT_EQ(s.h.toast(), "请先选择专业");
  s.list->menu()->close();
  EXPECT_EQ(s.options(0), (Texts{"不限", "电气", "土建"}));
  s.list->menu()->close();
  s.choose(0, "电气");
  EXPECT_EQ(s.options(1), (Texts{"不限", "开关(EQ1)", "插座"}));
  s.list->menu()->close();
  s.choose(1, "开关(EQ1)");
  EXPECT_EQ(s.list->itemName(), "开关");
  EXPECT_EQ(s.list->equipment_code(), "EQ1");
  // Item and code must both fit: B has the same item on EQ2, and C belongs to 插座.
  EXPECT_EQ(s.shown(), (Texts{"A"}));

  s.choose(0, "土建");
  // The new discipline clears item and code together, and the column returns to its plain title
  // with no row selected.
  EXPECT_FALSE(s.list->itemName());
  EXPECT_FALSE(s.list->equipment_code());
  EXPECT_EQ(s.list->menu()->selectedRow(1), -1);
  EXPECT_EQ(s.list->menu()->titleLabel(1)->text(), "检查项");
  EXPECT_EQ(s.options(1), (Texts{"不限", "墙面"}));
  s.list->menu()->close();
  // 土建 is offered because the check list knows it, though it has no problems; the page then shows
  // its empty text.
  EXPECT_TRUE(s.shown().empty());
  EXPECT_TRUE(s.shows("暂无内容"));
}

}  // namespace
