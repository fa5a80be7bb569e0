// The problems outside the standards on a fixture room: what it lists and counts, the filter bar
// with the batch's disciplines and items filled in the background, coming back unfiltered and
// the empty list.
#include "inspection/rx/PLAdditionalProblemViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "inspection/rx/PLRXProblemDetailViewController.h"
#include "platform/os/MainQueue.h"
#include "tests/inspection/rx/RXProblemListScene.h"
#include "tests/support/platform/Quiet.h"

namespace {

using Scene = RXProblemListScene<PLAdditionalProblemViewController>;
using Texts = std::vector<std::string>;

// The empty standard and equipment are what put a problem outside the standards. The fields not
// set here keep the defaults of Problem.
RXRoomScene::Problem outside(const std::string& unid, const std::string& major,
                             const std::string& item, const std::string& status,
                             long long created) {
  RXRoomScene::Problem p;
  p.unid = unid;
  p.major = major;
  p.item = item;
  p.standard = "";
  p.equipment = "";
  p.status = status;
  p.created = created;
  return p;
}

// Three problems outside the standards and two against standards.
std::string roomRows() {
  // S1 and S2 keep the default standard and are newer than the three others, so they would head
  // the list if they were not left out.
  RXRoomScene::Problem a, b;
  a.unid = "S1";
  a.created = 1700000009000;
  b.unid = "S2";
  b.created = 1700000008000;
  return RXRoomScene::problems({outside("O1", "电气", "开关", "1", 1700000001000),
                                outside("O2", "土建", "墙面", "1", 1700000003000),
                                outside("O3", "电气", "配电箱", "3", 1700000002000), a, b});
}

// The filter lists are filled in the background. Tests that never open the filter call this at
// their end too, so that the work is over before the scene is destroyed.
void waitForLists(Scene& s) {
  os::MainQueue::runUntil([&] { return !s.control->completeItem().empty(); });
  waitUntilQuiet();
  s.h.pump();
}

TEST(PLAdditionalProblemViewController, ListsTheProblemsOutsideTheStandardsNewestFirst) {
  Scene s(roomRows());
  s.open();
  // Created at ...3000, ...2000 and ...1000. The rows were inserted as O1, O2, O3, so the
  // insertion order would not pass.
  EXPECT_EQ(s.shown(), (Texts{"O2", "O3", "O1"}));
  EXPECT_EQ(s.h.toast(), "共3条数据");
  ASSERT_NE(s.card(0), nullptr);
  EXPECT_EQ(s.card(0)->majorLabel().text(), "专业：土建");
  waitForLists(s);
}

TEST(PLAdditionalProblemViewController, ADisciplineAndAStatusNarrowTheListAndComingBackResets) {
  Scene s(roomRows());
  s.open();
  waitForLists(s);
  const Texts majors = s.options(0);
  ASSERT_FALSE(majors.empty());
  EXPECT_EQ(majors.front(), "不限");
  // Two of the problems are "电气", yet the discipline is offered once.
  EXPECT_EQ(std::count(majors.begin(), majors.end(), "电气"), 1);
  // Reading the options leaves the menu open, so it is closed before choose opens it again.
  s.list->menu()->close();
  s.choose(0, "电气");
  EXPECT_EQ(s.shown(), (Texts{"O3", "O1"}));
  // The items come from the batch and not from the listed problems: none of the three has "插座面板".
  EXPECT_EQ(s.options(1), (Texts{"不限", "开关", "配电箱", "插座面板"}));
  s.list->menu()->close();
  // The status narrows the list further instead of replacing the discipline: O3 is "电气" too but
  // has status 3, so only O1 is left.
  s.choose(2, "待整改");
  EXPECT_EQ(s.shown(), (Texts{"O1"}));
  EXPECT_EQ(s.list->checkResult(), "1");
  EXPECT_EQ(s.h.toast(), "共1条数据");

  s.h.tapRow(s.list->tableView().get(), {0, 0});
  s.h.advance(1);
  auto* detail = s.h.visibleControllerAs<PLRXProblemDetailViewController>();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->model()->unid, "O1");
  s.nav->popViewController(true);
  s.h.advance(1);
  EXPECT_EQ(s.shown(), (Texts{"O2", "O3", "O1"}));
  EXPECT_FALSE(s.list->majorName());
  EXPECT_FALSE(s.list->checkResult());
  // -1 means that no row is selected in that column, so the bar shows no filter the list no longer
  // applies.
  for (int64_t column = 0; column < 3; ++column) EXPECT_EQ(s.list->menu()->selectedRow(column), -1);
  EXPECT_EQ(s.list->menu()->titleLabel(0)->text(), "专业");
}

TEST(PLAdditionalProblemViewController, ARoomWithoutSuchProblemsShowsTheEmptyView) {
  RXRoomScene::Problem against;
  against.unid = "S1";
  // The room does have a problem, but one against a standard, so the list must still be empty.
  Scene s(RXRoomScene::problems({against}));
  s.open();
  EXPECT_TRUE(s.shown().empty());
  EXPECT_EQ(s.h.toast(), "共0条数据");
  EXPECT_TRUE(s.shows("暂无内容"));
  waitForLists(s);
}

}  // namespace
