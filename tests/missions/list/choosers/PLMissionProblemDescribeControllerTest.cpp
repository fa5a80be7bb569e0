// The position, part and problem chooser as a person uses it: the levels of each kind, the
// result handed over, a restored earlier result, cached part lists, empty states, edit mode and
// the requests' queries.
#include "missions/list/choosers/PLMissionProblemDescribeController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "tests/missions/list/search/MissionScreenScene.h"
#include "tests/support/ui/StepColumn.h"

namespace {

constexpr const char* kPositions = "yqxbase/pc/base/provide/queryProblemListByRepair";
constexpr const char* kParts = "yqxbase/pc/base/provide/queryPosProductionListByRepair";
constexpr const char* kProblems = "yqxbase/pc/base/provide/queryProblemList";

// Each row's value is the prefix plus its index, so 卫生间 is pos0 and 厨房 is pos1. The expected
// queries further down rely on this numbering.
std::string rows(const std::vector<std::string>& titles, const std::string& prefix) {
  os::Value list = os::Value::array();
  for (std::size_t i = 0; i < titles.size(); ++i)
    list.push_back({{"title", titles[i]}, {"value", prefix + std::to_string(i)}});
  return os::Value{{"success", 1}, {"result", list}}.dump();
}

// Every result is kept in order, so a test can tell one hand-over from none or from two.
struct Recorder : PLMissionProblemDescribeResultDelegate {
  void problemHasCompletedSelectionResultsDictionary(
      const PLMissionProblemDescribeResult& result) override {
    results.push_back(result);
  }
  std::vector<PLMissionProblemDescribeResult> results;
};

struct ProblemScreen : MissionScreenScene {
  // The user and the default replies are set before a screen exists. A test that wants another
  // reply replaces it between constructing this scene and calling open.
  explicit ProblemScreen(const std::string& permission = "AP10") {
    PLSingleton::shareInstance().saveUserInfo({{"accountId", "A1"}, {"permission", permission}});
    h.backend.reply(kPositions, rows({"卫生间", "厨房"}, "pos"));
    h.backend.reply(kParts, rows({"墙面", "地漏"}, "part"));
    h.backend.reply(kProblems, rows({"渗水", "开裂"}, "prb"));
  }
  // All inputs are set before the push, since the screen picks its starting level and its first
  // request from them. An empty last means there is no earlier choice to restore.
  void open(std::uint64_t kind, PLMissionProblemDescribeResult last = {}, bool edit = false) {
    screen = std::make_shared<PLMissionProblemDescribeController>();
    screen->pldelegte = recorder;
    screen->problemDescribeType = kind;
    screen->roomId = "r1";
    screen->projectId = "p1";
    screen->isEditMission = edit;
    screen->lastSelectDic = std::move(last);
    push(screen);
    settle();
  }
  // Choosing a row may start the next level's request or end the choice. The call settles and then
  // moves time on by a second, so callers can look at the new level, or at the popped screen,
  // straight away.
  void choose(int64_t row) {
    h.tapRow(screen->tableView().get(), ui::IndexPath::forRow(row, 0));
    settle();
    h.advance(1);
  }
  // Going back by button keeps the lists already loaded, so the row passed to the next choose
  // refers to that level's own list.
  void tapLevel(std::size_t level) {
    h.tap(screen->leftView()->buttonArray()[level]);
    h.advance(1);
    settle();
  }
  bool popped() const { return nav->topViewController() != screen.get(); }

  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  std::shared_ptr<PLMissionProblemDescribeController> screen;
};

using Keys = std::vector<std::string>;

}  // namespace

// Kinds 3 and 4 end once the part is chosen and never ask for problems. Kinds 2 and 6 have a third
// level, so after the part the screen must still be open.
TEST(PLMissionProblemDescribeController, TheKindDecidesWhereTheChoiceEnds) {
  struct Case {
    std::uint64_t kind;
    bool asksProblems;
    Keys keys;
  };
  // The order counts, because keys() is compared as a whole: the models come first, level by
  // level, and then their arrays in the same order.
  const Keys two = {"positionModel", "posproductionModel", "positionArray", "posproductionArray"};
  const Keys three = {"positionModel", "posproductionModel", "problemModel",
                      "positionArray", "posproductionArray", "problemArray"};
  const Case cases[] = {{3, false, two}, {4, false, two}, {2, true, three}, {6, true, three}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    ProblemScreen s;
    s.open(c.kind);
    EXPECT_EQ(s.screen->leftView()->buttonArray().size(), c.asksProblems ? 3u : 2u);
    s.choose(1);
    EXPECT_EQ(s.screen->type(), 1u);
    // A chosen row's title replaces the text on its level's button.
    EXPECT_EQ(s.screen->leftView()->buttonArray()[0]->titleForState(ui::StateNormal), "厨房");
    s.choose(0);
    EXPECT_EQ(s.h.backend.requests(kProblems).size(), c.asksProblems ? 1u : 0u);
    if (c.asksProblems) {
      EXPECT_FALSE(s.popped());
      EXPECT_EQ(s.screen->type(), 2u);
      s.choose(1);
    }
    // Exactly one result is handed over, and only after the last level. This must stop the test on
    // failure, since results[0] is read next.
    ASSERT_EQ(s.recorder->results.size(), 1u);
    const auto& result = s.recorder->results[0];
    EXPECT_EQ(result.keys(), c.keys);
    EXPECT_EQ(result.model("positionModel")->title, "厨房");
    EXPECT_EQ(result.model("posproductionModel")->title, "墙面");
    if (c.asksProblems) {
      EXPECT_EQ(result.model("problemModel")->title, "开裂");
    }
    EXPECT_TRUE(s.popped());
  }
}

TEST(PLMissionProblemDescribeController, EachStepsIconStandsCentredOverItsTitle) {
  ProblemScreen s;
  s.open(2);
  // The first pass renames the position step, the second the part step, and the icons are checked
  // after each one, as a title of a new width shifts the centre.
  for (int64_t row : {0, 1}) {  // 卫生间, then 地漏: titles wider and as wide as the steps' own
    s.choose(row);
    expectIconsCentredOverTitles(*s.screen->leftView());
  }
  EXPECT_EQ(s.screen->leftView()->buttonArray()[0]->titleForState(ui::StateNormal), "卫生间");
}

// The restored result holds all three levels in every case, so the kind alone decides where the
// screen opens. Kind 2 opens at the problems. Kind 6 opens at the parts, although it has a problem
// level and a restored problem, and kind 3 ends there anyway.
TEST(PLMissionProblemDescribeController, ARestoreOpensAtTheLastLevelOfItsKind) {
  struct Case {
    std::uint64_t kind;
    std::uint64_t level;
  };
  for (const auto& c : {Case{6, 1}, Case{2, 2}, Case{3, 1}}) {
    SCOPED_TRACE(c.kind);
    auto row = [](const std::string& title, const std::string& value) {
      auto m = PLMissionProblemDescribleRoomModel::model();
      m->title = title;
      m->value = value;
      return m;
    };
    PLMissionProblemDescribeResult last;
    // Each level needs its model, for the button title, and its array, for the table. With the
    // arrays present the screen shows them without sending a request.
    last.entries = {{"positionModel", row("阳台", "a")},
                    {"posproductionModel", row("栏杆", "b")},
                    {"problemModel", row("松动", "c")},
                    {"positionArray", PLMissionProblemDescribeResult::Rows{row("阳台", "a")}},
                    {"posproductionArray", PLMissionProblemDescribeResult::Rows{row("栏杆", "b")}},
                    {"problemArray", PLMissionProblemDescribeResult::Rows{row("松动", "c")}}};
    ProblemScreen s;
    s.open(c.kind, last);
    EXPECT_EQ(s.screen->type(), c.level);
    EXPECT_TRUE(s.h.backend.requests().empty()) << "the restored lists are shown";
    EXPECT_EQ(s.screen->leftView()->buttonArray()[1]->titleForState(ui::StateNormal), "栏杆");
    EXPECT_NE(s.h.label(c.level == 1 ? "栏杆" : "松动"), nullptr);
  }
}

// Parts are kept per position. The part requests go 1, still 1 for the same position, 2 for
// another position, and still 2 on returning to the first.
TEST(PLMissionProblemDescribeController, APositionChosenAgainKeepsItsPartsAndAsksThemOnce) {
  ProblemScreen s;
  s.open(2);
  s.choose(0);
  s.choose(1);  // part 地漏
  ASSERT_EQ(s.h.backend.requests(kParts).size(), 1u);
  s.tapLevel(0);
  s.choose(0);  // the same position
  EXPECT_EQ(s.screen->posproductionModel()->title, "地漏");
  s.tapLevel(0);
  s.choose(1);  // another position: its parts are asked
  // The old part belongs to the other position, so it is cleared rather than carried over into the
  // result.
  EXPECT_EQ(s.screen->posproductionModel(), nullptr);
  EXPECT_EQ(s.h.backend.requests(kParts).size(), 2u);
  s.tapLevel(0);
  s.choose(0);  // back to the first: its parts were kept
  EXPECT_EQ(s.h.backend.requests(kParts).size(), 2u);
  EXPECT_NE(s.h.label("墙面"), nullptr);
}

// The empty reply replaces the default one before the screen opens. Reaching the empty level then
// takes as many choices as there are levels before it: none for positions, one for parts, two for
// problems.
TEST(PLMissionProblemDescribeController, AnEmptyAnswerShowsTheLevelsEmptyState) {
  struct Case {
    const char* path;
    int choices;  // rows chosen before the empty level
    const char* text;
  };
  for (const auto& c : {Case{kPositions, 0, "暂无部位"}, Case{kParts, 1, "暂无部品"},
                        Case{kProblems, 2, "暂无问题"}}) {
    SCOPED_TRACE(c.text);
    ProblemScreen s;
    s.h.backend.reply(c.path, R"({"success":1,"result":[]})");
    s.open(2);
    for (int i = 0; i < c.choices; ++i) s.choose(0);
    auto* label = s.h.label(c.text);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(s.h.isVisible(label));
  }
}

// Choosing row 1 and then row 0 gives pos1 and part0, and each value goes into the next level's
// query. The problem query carries the project but neither the room nor the type.
TEST(PLMissionProblemDescribeController, RequestsCarryTheRoomProjectAndKind) {
  ProblemScreen s;
  s.open(2);
  s.choose(1);
  s.choose(0);
  EXPECT_EQ(s.h.backend.lastRequest(kPositions)->query, "projectId=p1&roomId=r1&type=PT02");
  EXPECT_EQ(s.h.backend.lastRequest(kParts)->query, "positionId=pos1&roomId=r1&type=PT02");
  EXPECT_EQ(s.h.backend.lastRequest(kProblems)->query, "posProductionId=part0&projectId=p1");
}

TEST(PLMissionProblemDescribeController, AFailedLoadToastsAndKeepsTheLevel) {
  ProblemScreen s;
  s.h.backend.reply(kParts, R"({"success":0,"error":"查询失败"})");
  s.open(2);
  s.choose(0);
  EXPECT_EQ(s.h.toast(), "查询失败");
  // The part level's own empty text shows, so the screen moved on to the parts and stayed there
  // after the failure.
  EXPECT_NE(s.h.label("暂无部品"), nullptr);
}

// With AP02 and AP07 no level button is enabled in edit mode, while with AP10 all of them are.
TEST(PLMissionProblemDescribeController, InEditModeABuilderSideUserCannotSwitchLevels) {
  struct Case {
    const char* permission;
    bool enabled;
  };
  for (const auto& c : {Case{"AP02", false}, Case{"AP07", false}, Case{"AP10", true}}) {
    SCOPED_TRACE(c.permission);
    ProblemScreen s(c.permission);
    s.open(2, {}, true);
    for (const auto& button : s.screen->leftView()->buttonArray())
      EXPECT_EQ(button->isEnabled(), c.enabled);
    EXPECT_TRUE(s.h.backend.requests(kPositions).empty()) << "edit mode starts at the problems";
  }
}

// The earlier result has a part but no position, and kind 3 still opens at the part level.
// Choosing 门 finishes the choice and a result is handed over, but it has no keys: the missing
// position cuts off the part as well.
TEST(PLMissionProblemDescribeController, TheResultEndsAtItsFirstMissingChoice) {
  auto part = PLMissionProblemDescribleRoomModel::model();
  part->title = "门";
  part->value = "d";
  PLMissionProblemDescribeResult last;
  last.entries = {{"posproductionModel", part},
                  {"posproductionArray", PLMissionProblemDescribeResult::Rows{part}}};
  ProblemScreen s;
  s.open(3, last);
  ASSERT_EQ(s.screen->type(), 1u);
  s.choose(0);
  ASSERT_EQ(s.recorder->results.size(), 1u);
  EXPECT_TRUE(s.recorder->results[0].keys().empty()) << "no position: nothing after it";
}
