// The repair-type picker as the plan page opens it: the check marks of the earlier choices at
// both levels, where a choice returns to, and the search of the second level.
#include "missions/process/PLSelectPlanLevelFirstViewController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "missions/list/filters/PLMissionRightMarkCell.h"
#include "platform/ui/NavigationController.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

using Picker = PLSelectPlanLevelFirstViewController;
using Node = Picker::Node;

// Title and key are optional so that a test can leave them unset, which is different from passing
// an empty string. Without children the node is a leaf.
Node node(std::optional<std::string> title, std::optional<std::string> key,
          Picker::Nodes children = {}) {
  auto n = PLMissionPPlanRequestModel::model();
  n->title = std::move(title);
  n->key = std::move(key);
  n->array = std::move(children);
  return n;
}

struct PickerScene : WidgetScene {
  PickerScene() {
    // The key s1 is used under both first-level types, for "墙面修补" and for "电路". This overlap is
    // what shows that the second-level mark goes by key alone.
    tree = {node("土建", "f1",
                 {node("墙面修补", "s1"), node("墙面粉刷", "s2"), node("地面修补", "s3")}),
            node("安装", "f2", {node("水管", "s4"), node("电路", "s1")})};
    nav = std::make_shared<ui::NavigationController>(screen);
    h.setRoot(nav);
  }

  // Opens the picker as the plan page does.
  std::shared_ptr<Picker> open(std::int64_t level, Node model1, Node model2) {
    auto picker = std::make_shared<Picker>();
    picker->setDataArray(tree);
    picker->setModel2(std::move(model2));
    picker->setModel1(std::move(model1));
    // Writes each answer as "first/second", with "-" for a null node and nothing for a node
    // without a title, so one string comparison covers both levels and the number of calls.
    picker->setModelBackBlock([this](Node first, Node second) {
      answers.push_back((first ? first->title.value_or("") : "-") + "/" +
                        (second ? second->title.value_or("") : "-"));
    });
    picker->setGradationpe(level);
    // Gives 3 when starting at the first level and 2 when starting at the second. Both equal the
    // height of the stack when the final row is tapped: base screen plus two pickers, or base
    // screen plus one.
    picker->setPopCutNumbers(4 - level);
    nav->pushViewController(picker, false);
    h.pump();
    return picker;
  }
  // Null once a choice has returned to the base screen. The helpers below use the result
  // unchecked, so they may be called only while a picker is on top.
  Picker* top() { return dynamic_cast<Picker*>(nav->topViewController()); }
  // Row titles of the top picker, with "✓" after a checked one.
  std::vector<std::string> rows() {
    std::vector<std::string> out;
    auto& table = *top()->tableView();
    for (int64_t r = 0; r < table.numberOfRowsInSection(0); ++r) {
      auto* cell = dynamic_cast<PLMissionRightMarkCell*>(table.cellForRowAtIndexPath({0, r}));
      out.push_back(cell ? cell->nameLabel().text() + (cell->rightMark().isHidden() ? "" : "✓")
                         : "?");
    }
    return out;
  }
  // The extra second lets the push or pop end, so the next call to top() sees the new controller.
  void tapRow(int64_t r) {
    h.tapRow(top()->tableView().get(), {0, r});
    h.advance(1);
  }
  ui::TextField* searchField() { return &top()->searchNav()->searchBar().textFeild(); }
  void search(const std::string& text) {
    auto* field = searchField();
    // Clearing the field this way does not bring the full list back, unlike deleting by key.
    // Successive searches therefore work on the rows left by the one before.
    field->setText("");
    h.type(field, text);
    h.pressReturn(field);
    h.pump();
  }

  Picker::Nodes tree;
  std::shared_ptr<ui::NavigationController> nav;
  std::vector<std::string> answers;
};

}  // namespace

TEST(PLSelectPlanLevelFirstViewController, TheEarlierChoicesAreMarkedAtBothLevels) {
  PickerScene s;
  s.open(1, s.tree[0], s.tree[0]->array[0]);
  EXPECT_FALSE(s.nav->isNavigationBarHidden());
  EXPECT_NE(s.h.label("选择一级维修类型"), nullptr);
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"土建✓", "安装"}));
  s.tapRow(1);
  // Base screen, first level and second level: the tap has opened a further picker and has not
  // replaced the first.
  ASSERT_EQ(s.nav->viewControllers().size(), 3u);
  EXPECT_EQ(s.top()->gradationpe(), 2);
  EXPECT_TRUE(s.nav->isNavigationBarHidden());
  // The earlier second level's key occurs among the new first level's types.
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"水管", "电路✓"}));
  // Going back uses the search bar's own button, because the navigation bar is hidden on the
  // second level.
  s.h.tap(&s.top()->searchNav()->popButton());
  s.h.advance(1);
  ASSERT_EQ(s.nav->viewControllers().size(), 2u);
  // Back under the first type the earlier choice is marked again, so looking into the other type
  // did not change it. Walking between the levels gives no answer either.
  s.tapRow(0);
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"墙面修补✓", "墙面粉刷", "地面修补"}));
  EXPECT_TRUE(s.answers.empty());
}

TEST(PLSelectPlanLevelFirstViewController, AChoiceReturnsToThePlanPageWhicheverWayItWasReached) {
  struct Case {
    const char* what;
    std::int64_t level;
  };
  for (const auto& c : {Case{"through the first level", 1}, Case{"the second level directly", 2}}) {
    SCOPED_TRACE(c.what);
    PickerScene s;
    s.open(c.level, s.tree[1], nullptr);
    // Coming through the first level takes one tap more, on "安装". The next tap then picks "水管" in
    // both cases.
    if (c.level == 1) s.tapRow(1);
    s.tapRow(0);
    EXPECT_EQ(s.answers, std::vector<std::string>{"安装/水管"});
    EXPECT_EQ(s.nav->viewControllers().size(), 1u);
    EXPECT_EQ(s.nav->topViewController(), s.screen.get());
  }
}

TEST(PLSelectPlanLevelFirstViewController, ThePopPositionIsCheckedAgainstTheStack) {
  PickerScene s;
  auto picker = s.open(2, s.tree[0], nullptr);
  // The stack holds two controllers, so a count of 9 points below its bottom. The choice is still
  // handed back once, but the picker stays on top.
  picker->setPopCutNumbers(9);
  s.tapRow(0);
  EXPECT_EQ(s.answers.size(), 1u);
  EXPECT_EQ(s.nav->topViewController(), picker.get());
}

TEST(PLSelectPlanLevelFirstViewController, SearchNarrowsTheShownRowsUntilCleared) {
  PickerScene s;
  s.open(2, s.tree[0], nullptr);
  const std::vector<std::string> all{"墙面修补", "墙面粉刷", "地面修补"};
  s.h.type(s.searchField(), "地面");
  EXPECT_EQ(s.rows(), all);  // typing alone waits for the search key
  s.search("墙面");
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"墙面修补", "墙面粉刷"}));
  s.search("墙面粉");
  EXPECT_EQ(s.rows(), std::vector<std::string>{"墙面粉刷"});
  // All three titles contain "墙面" or "地面", and two of them match "墙"; only one is shown because
  // the search runs over the single row left by the previous one.
  s.search("墙");
  EXPECT_EQ(s.rows(), std::vector<std::string>{"墙面粉刷"});
  // The field holds one character, so this deletion empties it, and the full list returns without
  // the search key.
  s.h.deleteBackward(s.searchField());
  s.h.pump();
  EXPECT_EQ(s.rows(), all);
  // Searching for an empty text matches all rows, so the list stays complete.
  s.search("");
  EXPECT_EQ(s.rows(), all);
}

TEST(PLSelectPlanLevelFirstViewController, NodesWithoutTitleOrKeyShowAndMatchAsEmptyText) {
  PickerScene s;
  s.tree = {node(std::nullopt, std::nullopt, {node(std::nullopt, "s9")}), node("安装", "f2")};
  // The earlier choice has a different title and no key. It still marks the first row, whose key
  // is missing too, because two missing keys compare as equal empty texts.
  s.open(1, node("旧", std::nullopt), nullptr);
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"✓", "安装"}));
  // The second level finds its parent by the same empty key and shows the one child, whose missing
  // title becomes an empty row name.
  s.tapRow(0);
  EXPECT_EQ(s.rows(), std::vector<std::string>{""});
}

TEST(PLSelectPlanLevelFirstViewController, ASecondLevelWithoutItsFirstShowsNoRows) {
  struct Case {
    const char* what;
    Node model1;
  };
  // One scene serves both cases. The second picker is pushed over the first, and rows() reads the
  // one on top.
  PickerScene s;
  for (const auto& c :
       {Case{"no first level", nullptr}, Case{"not in the tree", node("别", "f9")}}) {
    SCOPED_TRACE(c.what);
    s.open(2, c.model1, nullptr);
    EXPECT_TRUE(s.rows().empty());
  }
}

// A long list makes cells for the rows on screen only.
TEST(PLSelectPlanLevelFirstViewController, OnlyVisibleRowsGetCells) {
  // Counts the requests for cells and passes each on to the real picker, so the table still gets
  // its normal cells.
  struct Counting : Picker {
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& table,
                                                             const ui::IndexPath& path) override {
      ++made;
      return Picker::cellForRowAtIndexPath(table, path);
    }
    int made = 0;
  };
  PickerScene s;
  Picker::Nodes many;
  for (int i = 0; i < 500; ++i) many.push_back(node("类型" + std::to_string(i), std::to_string(i)));
  auto picker = std::make_shared<Counting>();
  // No level or earlier choice is set here; the picker then lists the given nodes themselves, as
  // the 500 rows below confirm.
  picker->setDataArray(many);
  s.nav->pushViewController(picker, false);
  s.h.pump();
  EXPECT_EQ(picker->tableView()->numberOfRowsInSection(0), 500);
  // The lower bound proves that the counting override is really called; without it the upper bound
  // would also hold for a table that made no cells. The limit of 40 is far below 500 but leaves
  // room for the screen's size.
  EXPECT_GT(picker->made, 0);
  EXPECT_LT(picker->made, 40);
}
