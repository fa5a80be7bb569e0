// The plan page as an engineer composes a plan, hosted on a plain screen with a host that records
// what the page asks of it: the create button per mode, the lines of a standard plan, the type
// choosers, the hours field's rule and the failure view of an empty template list.
#include "missions/process/PLMissionProcessPlanView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/media/PLColor.h"
#include "missions/process/PLMissionPlanTechnologyCell.h"
#include "tests/support/ui/MarkedButton.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/style/PLConstants.h"

namespace {

using Node = std::shared_ptr<PLMissionPPlanRequestModel>;

// Nested calls build the whole tree: types hold types, which hold processes. The hours go into
// both extra and repairStagesTime; when left out, both stay unset rather than becoming empty text.
Node node(const std::string& title, const std::string& key,
          std::optional<std::string> hours = std::nullopt, PLPlanNodes children = {}) {
  auto n = PLMissionPPlanRequestModel::model();
  n->title = title;
  n->key = key;
  n->extra = hours;
  n->repairStagesTime = hours;
  n->array = std::move(children);
  return n;
}

// One call of nextToSubPlan, flattened to text so that tests compare by value. An unset field
// turns into empty text between the separating spaces.
struct Plan {
  std::vector<std::string> lines;  // "title key first second hours"
  std::string title, totalTime, content;
};

// The form is set up and pumped in the constructor, so each test starts on the standard plan with
// the tree loaded and no type chosen. Tests of the customised plan tap its button first.
struct PlanScene : WidgetScene {
  PlanScene() {
    // Process B has no hours on purpose: it gets a row in the table but must be missing from the
    // plan handed on. The second type, 地面, has a single process, so clearing one field leaves it
    // without hours.
    tree = {node("土建", "f1", std::nullopt,
                 {node("墙面", "s1", std::nullopt,
                       {node("A", "a", "2"), node("B", "b"), node("C", "c", "1.5")}),
                  node("地面", "s2", std::nullopt, {node("D", "d", "1")})})};
    // The handlers capture this, so the scene has to stay where it was built for as long as the
    // form can call its host.
    host->nextToSubPlan = [this](const PLPlanNodes& lines, const std::string& title,
                                 const std::string& totalTime, const std::string& content) {
      Plan plan{{}, title, totalTime, content};
      for (const auto& l : lines)
        plan.lines.push_back(l->title.value_or("") + " " + l->repairStages.value_or("") + " " +
                             l->repairFirstsType.value_or("") + " " +
                             l->repairSecondsType.value_or("") + " " +
                             l->repairStagesTime.value_or(""));
      plans.push_back(plan);
    };
    // The request is only recorded here. The block is kept so that choose() can answer it later,
    // the way a picker answers after the user has made a choice.
    host->getPlanTypeWithDataArray = [this](const PLPlanNodes& t, Node, Node, std::int64_t level,
                                            PLMissionProcessPlanDelegate::TypeBlock block) {
      levels.push_back(level);
      asked = t;
      answer = std::move(block);
    };
    host->getDataAgainWhenNetErrorComing = [this] { ++retries; };
    form->setFrame({0, 0, 375, 700});
    show(form);
    form->setBasicUI();
    form->setPlDelegate(host);
    form->setDataTotalArray(tree);
    form->showSwitchPlanView(false);
    h.pump();
  }

  // Chooses the types as the picker would answer.
  void choose(size_t first, size_t second) {
    // One answer carries both nodes, so a tap on the first level's button settles both levels. A
    // failed ASSERT_TRUE leaves only this helper; the calling test carries on.
    h.tap(&form->grad1Button());
    ASSERT_TRUE(answer);
    answer(tree[first], tree[first]->array[second]);
    h.pump();
  }
  // Null when the table gives no cell of this type for the row. hours() and totalHours()
  // dereference the result at once, so call them only after the table holds that row and has been
  // pumped.
  PLMissionPlanTechnologyCell* row(ui::TableView& table, int64_t r) {
    return dynamic_cast<PLMissionPlanTechnologyCell*>(table.cellForRowAtIndexPath({0, r}));
  }
  ui::TextField& hours(int64_t r) { return row(form->tableView(), r)->timeTextField(); }
  ui::TextField& totalHours() { return row(form->custemTableView(), 0)->timeTextField(); }

  // The nodes are shared with the form, so hours edited on the page can be read back here, and a
  // change made to a node here reaches the page without handing the tree over again.
  PLPlanNodes tree;
  std::shared_ptr<PLMissionProcessPlanView> form = std::make_shared<PLMissionProcessPlanView>();
  std::shared_ptr<PLMissionProcessPlanDelegate> host =
      std::make_shared<PLMissionProcessPlanDelegate>();
  std::vector<Plan> plans;
  std::vector<std::int64_t> levels;
  PLPlanNodes asked;
  PLMissionProcessPlanDelegate::TypeBlock answer;
  int retries = 0;
};

}  // namespace

TEST(PLMissionProcessPlanView, AStandardPlanNeedsBothTypes) {
  PlanScene s;
  EXPECT_FALSE(s.form->creatPlanButton().isEnabled());
  EXPECT_FALSE(s.h.isVisible(&s.form->tableView()));
  s.choose(0, 0);
  // The first level is asked for once, as level 1, and with the whole tree rather than a part of
  // it.
  EXPECT_EQ(s.levels, std::vector<std::int64_t>{1});
  EXPECT_EQ(s.asked, s.tree);
  EXPECT_EQ(s.form->grad1Label().text(), "土建");
  EXPECT_EQ(s.form->grad2Label().text(), "墙面");
  EXPECT_TRUE(s.form->creatPlanButton().isEnabled());
  expectMarkBesideTitle(s.form->creatPlanButton(), PLColorFromHex(PLMainGreenHex),
                        PLColorFromHex(PLGrayC8Hex));
  EXPECT_TRUE(s.h.isVisible(&s.form->tableView()));
  // All three processes get a row, including B, which has no hours yet.
  EXPECT_EQ(s.form->tableView().numberOfRowsInSection(0), 3);
  EXPECT_EQ(s.row(s.form->tableView(), 0)->nameLabel().text(), "A");
  EXPECT_EQ(s.hours(0).text(), "2");
}

TEST(PLMissionProcessPlanView, ACustomisedPlanNeedsADescriptionAndTotalHours) {
  PlanScene s;
  s.h.tap(s.h.button("自定义方案"));
  EXPECT_TRUE(s.form->fisrtTime());
  EXPECT_FALSE(s.form->creatPlanButton().isEnabled());
  s.h.type(&s.form->planContent().textView(), "更换整段水管");
  // The description alone is not enough; the button waits for the total hours as well.
  EXPECT_FALSE(s.form->creatPlanButton().isEnabled());
  s.h.type(&s.totalHours(), "4.5");
  // Ending the editing is the step that commits the typed hours, so it comes before totalTime is
  // read.
  s.h.endEditing();
  EXPECT_EQ(s.form->totalTime(), "4.5");
  ASSERT_TRUE(s.form->creatPlanButton().isEnabled());
  s.h.tap(&s.form->creatPlanButton());
  ASSERT_EQ(s.plans.size(), 1u);
  // A customised plan has no process lines, and its title is a fixed text instead of the chosen
  // types.
  EXPECT_TRUE(s.plans[0].lines.empty());
  EXPECT_EQ(s.plans[0].title, "方案内容");
  EXPECT_EQ(s.plans[0].totalTime, "4.5");
  EXPECT_EQ(s.plans[0].content, "更换整段水管");

  // The button is judged for the mode on show: the customised plan is complete, but no types are
  // chosen for the standard one.
  s.h.tap(s.h.button("标准方案"));
  EXPECT_FALSE(s.form->creatPlanButton().isEnabled());
}

TEST(PLMissionProcessPlanView, AStandardPlanHandsOnTheProcessesWithHoursInOrder) {
  PlanScene s;
  s.choose(0, 0);
  s.h.tap(&s.form->creatPlanButton());
  ASSERT_EQ(s.plans.size(), 1u);
  // B is dropped for want of hours, while A and C keep their order. The line "A a f1 s1 2" reads
  // as title, key, first type, second type and hours.
  EXPECT_EQ(s.plans[0].lines, (std::vector<std::string>{"A a f1 s1 2", "C c f1 s1 1.5"}));
  EXPECT_EQ(s.plans[0].title, "土建/墙面");
  // Total hours and description belong to the customised plan and stay empty here.
  EXPECT_EQ(s.plans[0].totalTime, "");
  EXPECT_EQ(s.plans[0].content, "");
}

TEST(PLMissionProcessPlanView, AStandardPlanWithoutHoursIsRefused) {
  PlanScene s;
  s.choose(0, 1);
  // The only process, D, holds "1", so a caret at 1 and one deletion empty the field.
  s.h.placeCaret(&s.hours(0), 1);
  s.h.deleteBackward(&s.hours(0));
  s.h.endEditing();
  EXPECT_EQ(s.tree[0]->array[1]->array[0]->repairStagesTime, "");
  // The button still takes the tap; the refusal comes as a toast and the host is never called.
  s.h.tap(&s.form->creatPlanButton());
  EXPECT_TRUE(s.plans.empty());
  EXPECT_EQ(s.h.toast(), "请至少填写一个工序的时间");
}

TEST(PLMissionProcessPlanView, TheSecondLevelWaitsForTheFirst) {
  PlanScene s;
  s.h.tap(&s.form->grad2Button());
  EXPECT_EQ(s.h.toast(), "请先选择一级维修类型");
  // The refused tap must not reach the host, hence no level at all. After the choice below, the
  // list reads 1 from choose() and then 2.
  EXPECT_TRUE(s.levels.empty());
  s.choose(0, 0);
  s.h.tap(&s.form->grad2Button());
  EXPECT_EQ(s.levels, (std::vector<std::int64_t>{1, 2}));
}

TEST(PLMissionProcessPlanView, HoursTypedStayWithTheirProcess) {
  PlanScene s;
  s.choose(0, 0);
  // Row 1 is process B, which starts without hours, so a later "3" can only come from this typing.
  s.h.type(&s.hours(1), "3");
  s.h.endEditing();
  s.choose(0, 1);
  EXPECT_EQ(s.form->tableView().numberOfRowsInSection(0), 1);
  s.choose(0, 0);
  EXPECT_EQ(s.hours(1).text(), "3");
}

TEST(PLMissionProcessPlanView, TheHoursFieldTakesFiveCharactersWithOnePlace) {
  struct Case {
    const char* what;
    const char* before;
    std::optional<size_t> caret;  // none: at the end
    const char* typed;
    const char* after;
    const char* toast;
  };
  // Each case is judged by the text that would result. A 3 typed at caret 2 of "1.5" would give
  // "1.35" with two places and is refused; at caret 0 it gives "31.5" and passes. The sixth
  // character is refused without a toast.
  const Case cases[] = {
      {"a point into an empty field", "", std::nullopt, ".", "0.", ""},
      {"a second point", "1.", std::nullopt, ".", "1.", "亲，您已经输入过小数点了"},
      {"a sixth character", "12345", std::nullopt, "6", "12345", ""},
      {"a letter", "", std::nullopt, "a", "", "亲，您输入的格式不正确"},
      {"a place between the point and the 5", "1.5", 2, "3", "1.5", "亲，您最多输入一位小数"},
      {"a second place at the end", "1.5", std::nullopt, "3", "1.5", "亲，您最多输入一位小数"},
      {"a digit before the 1", "1.5", 0, "3", "31.5", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh scene for each case keeps one case's toast from being read in the next.
    PlanScene s;
    s.h.tap(s.h.button("自定义方案"));
    auto& field = s.totalHours();
    field.setText(c.before);
    s.h.placeCaret(&field, c.caret.value_or(os::utf16Length(c.before)));
    s.h.type(&field, c.typed);
    EXPECT_EQ(field.text(), c.after);
    EXPECT_EQ(s.h.toast(), c.toast);
  }
}

TEST(PLMissionProcessPlanView, EndingEditingWritesTheShortestFormOfTheHours) {
  struct Case {
    const char* typed;
    const char* committed;
  };
  // Any form of zero is committed as empty text, so "0", "0.0" and "0." count as no hours.
  // Otherwise needless zeros go: "2.0" becomes "2" and "05" becomes "5".
  const Case cases[] = {{"2.0", "2"}, {"05", "5"},    {"0", ""},
                        {"0.0", ""},  {"1.5", "1.5"}, {"0.", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    PlanScene s;
    s.h.tap(s.h.button("自定义方案"));
    s.h.type(&s.totalHours(), c.typed);
    s.h.endEditing();
    EXPECT_EQ(s.totalHours().text(), c.committed);
    EXPECT_EQ(s.form->totalTime(), c.committed);
  }
}

TEST(PLMissionProcessPlanView, AnEmptyTemplateListShowsTheFailureViewWhoseRetryAsksTheHost) {
  PlanScene s;
  EXPECT_FALSE(s.h.isVisible(&s.form->totalDataFailtureView()));
  s.form->setDataTotalArray({});
  s.h.pump();
  ASSERT_TRUE(s.h.isVisible(&s.form->totalDataFailtureView()));
  // The form loads nothing itself: a tap only tells the host, and the failure view goes once a
  // filled tree is set.
  s.h.tap(&s.form->totalDataFailtureView());
  EXPECT_EQ(s.retries, 1);
  s.form->setDataTotalArray(s.tree);
  s.h.pump();
  EXPECT_FALSE(s.h.isVisible(&s.form->totalDataFailtureView()));
}

TEST(PLMissionProcessPlanView, TheLoadingAnimationLeavesTheTopUncovered) {
  PlanScene s;
  s.form->addLoadingAnimationView();
  auto* loading = s.form->viewWithTag(PLMissionProcessPlanView::kLoadingTag);
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->frame().origin.y, 107.5);
  s.form->removeLoadingAnimationView();
  EXPECT_EQ(s.form->viewWithTag(PLMissionProcessPlanView::kLoadingTag), nullptr);
}

// A type with many processes makes cells for the rows on screen only.
TEST(PLMissionProcessPlanView, OnlyVisibleProcessRowsGetCells) {
  PlanScene s;
  PLPlanNodes processes;
  for (int i = 0; i < 300; ++i)
    processes.push_back(node("工序" + std::to_string(i), "p" + std::to_string(i), "1"));
  // Replacing the children before the choice is enough, as the form holds the same nodes.
  s.tree[0]->array[0]->array = processes;
  s.choose(0, 0);
  EXPECT_EQ(s.form->tableView().numberOfRowsInSection(0), 300);
  const auto shown = s.form->tableView().visibleCells().size();
  // The lower bound keeps a table that shows nothing from passing the check below.
  EXPECT_GT(shown, 0u);
  EXPECT_LT(shown, 20u);
}
