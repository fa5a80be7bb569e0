/*
 * Builds trees from flat lists of nodes linked by parent ids and checks which rows a table shows
 * as branches open and close. A tap on a branch inserts or removes its descendants' rows, while a
 * tap on a leaf goes to the block. Further tests cover row styling by level, nodes whose parents
 * are absent or form a cycle, and replacing the nodes. The last test counts cell requests, to show
 * that opening and closing leave unaffected rows alone.
 */
#include "ui/widgets/PLMultiLevelTableView.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/widgets/PLNodeCell.h"

namespace {

using NodePtr = std::shared_ptr<PLNodeModel>;

// The id doubles as the name, so the texts read from the rows are the ids. The level is left for
// the table to work out.
NodePtr node(const std::string& id, const std::string& parent, bool open = false,
             const std::string& status = "") {
  auto n = std::make_shared<PLNodeModel>();
  n->childrenID = id;
  n->parentID = parent;
  n->name = id;
  n->expand = open;
  n->check_status = status;
  return n;
}

struct TreeScene : WidgetScene {
  void build(std::vector<NodePtr> nodes, bool preservation, std::optional<std::string> root = "0") {
    // Each tap is kept with its node and its row, so a test can check that the two match.
    table = show(PLMultiLevelTableView::make(
        ui::Rect(0, 0, 375, 600), std::move(nodes), root, preservation,
        [this](const NodePtr& n, const ui::IndexPath& path) { taps.emplace_back(n, path.row); }));
  }
  std::vector<std::string> rows() {
    std::vector<std::string> names;
    for (int64_t r = 0; r < table->numberOfRowsInSection(0); ++r) {
      auto* c = cell(r);
      // A row without a cell yields "?", so the list keeps its length and a comparison fails
      // visibly instead of crashing.
      names.push_back(c ? c->nodeLabel().text() : "?");
    }
    return names;
  }
  PLNodeCell* cell(int64_t row) {
    // Pending layout is finished first, so the cell belongs to the rows as they are after the last
    // change.
    h.pump();
    return dynamic_cast<PLNodeCell*>(table->cellForRowAtIndexPath({0, row}));
  }
  void tap(int64_t row) {
    h.tapRow(table.get(), {0, row});
    h.pump();
  }
  std::shared_ptr<PLMultiLevelTableView> table;
  std::vector<std::pair<NodePtr, int64_t>> taps;
};

// Three levels, with the two upper nodes marked open and C as the only leaf.
std::vector<NodePtr> chain() {
  return {node("A", "0", true), node("B", "A", true), node("C", "B")};
}

TEST(PLMultiLevelTableView, OpenBranchesShowTheirChildrenKeptOpenOnlyWithPreservation) {
  struct Case {
    bool preservation;
    std::vector<std::string> first;     // rows when built
    std::vector<std::string> reopened;  // rows after closing and opening A again
  };
  // Without preservation B is shown closed even though it was marked open, so C has no row at
  // first nor after A is reopened. With preservation B keeps its open state while A is closed.
  const Case cases[] = {
      {true, {"A", "B", "C"}, {"A", "B", "C"}},
      {false, {"A", "B"}, {"A", "B"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.preservation);
    TreeScene s;
    auto nodes = chain();
    s.build(nodes, c.preservation);
    EXPECT_EQ(s.rows(), c.first);
    // Levels count from 1 at the top, and C gets its level in both cases, even when it has no row.
    EXPECT_EQ(nodes[0]->level, 1u);
    EXPECT_EQ(nodes[1]->level, 2u);
    EXPECT_EQ(nodes[2]->level, 3u);
    EXPECT_TRUE(nodes[2]->isLeaf());
    EXPECT_TRUE(nodes[0]->isRoot());

    s.tap(0);  // close A: its descendants go in one deletion
    EXPECT_EQ(s.rows(), std::vector<std::string>{"A"});
    std::vector<ui::IndexPath> removed;
    // The removed rows follow A without a gap: rows 1 and 2 with preservation, only row 1 without.
    for (size_t r = 1; r < c.first.size(); ++r) removed.push_back({0, static_cast<int64_t>(r)});
    EXPECT_EQ(s.table->reloadArray(), removed);
    EXPECT_EQ(s.cell(0)->leftImage().image()->name(), "iconclose");

    s.tap(0);
    EXPECT_EQ(s.rows(), c.reopened);
    EXPECT_EQ(s.cell(0)->leftImage().image()->name(), "iconopen");
  }
}

TEST(PLMultiLevelTableView, ClosingABranchKeepsTheNextTopLevelNode) {
  TreeScene s;
  s.build({node("A", "0", true), node("A1", "A"), node("A2", "A"), node("D", "0", true),
           node("D1", "D")},
          false);
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"A", "A1", "A2", "D", "D1"}));
  s.tap(0);
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"A", "D", "D1"}));
  // D has moved up to row 1 now that the children of A are gone.
  s.tap(1);
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"A", "D"}));
  // Reopening A must put its children back between A and D, not at the end.
  s.tap(0);
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"A", "A1", "A2", "D"}));
  // Opening and closing a branch is handled by the table itself and never reaches the block.
  EXPECT_TRUE(s.taps.empty());
}

TEST(PLMultiLevelTableView, ThirdLevelRowsShowTheCheckResultWithoutIcon) {
  struct Case {
    std::string status;
    std::string colour;
  };
  const Case cases[] = {{"1", "#999999"}, {"2", "#00BA91"}, {"3", "#FF5757"}, {"", "#333333"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    TreeScene s;
    s.build({node("A", "0", true), node("B", "A", true), node("C", "B", false, c.status)}, true);
    // Both parents are open and preserved, so C, the third level, is at row 2.
    auto* row = s.cell(2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->nodeLabel().textColor(), PLColorFromHex(c.colour));
    EXPECT_EQ(row->nodeLabel().frame(), ui::Rect(87, 0, 375 - 87, 45));
    EXPECT_FALSE(s.h.isVisible(&row->leftImage()));
    // Upper levels show the icon and the plain colour whatever their status.
    auto* top = s.cell(1);
    EXPECT_TRUE(s.h.isVisible(&top->leftImage()));
    // The icon is centred in the 45-high row: (45 - 24) / 2 = 10.5.
    EXPECT_EQ(top->leftImage().frame(), ui::Rect(24 + 10, 10.5, 24, 24));
    EXPECT_EQ(top->nodeLabel().textColor(), PLColorFromHex("#333333"));
  }
}

TEST(PLMultiLevelTableView, ALeafTapGoesToTheBlockAndChangesNoRows) {
  TreeScene s;
  auto nodes = chain();
  s.build(nodes, true);
  s.tap(2);
  ASSERT_EQ(s.taps.size(), 1u);
  EXPECT_EQ(s.taps[0].first, nodes[2]);
  EXPECT_EQ(s.taps[0].second, 2);
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST(PLMultiLevelTableView, OrphansShowAtTheTopAndCyclesStayHidden) {
  TreeScene s;
  auto orphan = node("O", "missing", true);
  auto cycleA = node("X", "Y", true);
  auto cycleB = node("Y", "X", true);
  auto self = node("S", "S", true);
  // O names a parent that is not in the list, so it is treated as a top-level node and its child
  // follows it. X and Y are each other's parent and S is its own, so no path from the top reaches
  // them: they get no row and their level stays 0.
  s.build({node("A", "0"), orphan, node("O1", "O"), cycleA, cycleB, self}, true);
  EXPECT_EQ(s.rows(), (std::vector<std::string>{"A", "O", "O1"}));
  EXPECT_EQ(orphan->level, 1u);
  EXPECT_EQ(cycleA->level, 0u);
  EXPECT_EQ(self->level, 0u);
}

TEST(PLMultiLevelTableView, AnEmptyListOrLaterNodesReplaceTheRows) {
  TreeScene s;
  s.build({}, false, std::nullopt);
  EXPECT_EQ(s.table->numberOfRowsInSection(0), 0);
  EXPECT_EQ(s.table->rootID(), "");
  s.table->setNodes({node("A", ""), node("B", "A")});
  // B has no row because its parent A is closed.
  EXPECT_EQ(s.rows(), std::vector<std::string>{"A"});
}

// Notes every row the table asks a cell for, so that a test sees which rows were configured.
struct CountingTree : PLMultiLevelTableView {
  using PLMultiLevelTableView::PLMultiLevelTableView;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(
      ui::TableView& tableView, const ui::IndexPath& indexPath) override {
    // The request is noted and then passed on, so the table behaves as it does without the
    // counting.
    configured.push_back(indexPath.row);
    return PLMultiLevelTableView::cellForRowAtIndexPath(tableView, indexPath);
  }
  std::vector<int64_t> configured;
};

TEST(PLMultiLevelTableView, OpeningAndClosingConfigureOnlyTheRowsThatComeIntoView) {
  // Twenty closed top-level nodes; T2 has 3 children and T5 has 15. On the 600-point table rows
  // 0 to 13 are on screen.
  std::vector<NodePtr> nodes;
  for (int t = 0; t < 20; ++t) {
    const std::string id = "T" + std::to_string(t);
    nodes.push_back(node(id, "0"));
    const int children = t == 2 ? 3 : t == 5 ? 15 : 0;
    for (int c = 0; c < children; ++c) nodes.push_back(node(id + "-" + std::to_string(c), id));
  }
  WidgetScene s;
  auto table = std::make_shared<CountingTree>(ui::Rect(0, 100, 375, 600));
  // The table is built directly and not through make, so it has to be set up as its own data
  // source and delegate before the nodes are loaded.
  table->setDataSource(table);
  table->setDelegate(table);
  table->setRootID("0");
  table->setNodes(nodes);
  s.show(table);
  // Rows are 45 high, so 600 points show 13 full rows and part of a 14th. The expected rows below
  // rest on this count, so the test stops here if it differs.
  ASSERT_EQ(table->visibleCells().size(), 14u);

  struct Step {
    int64_t tap;
    std::vector<int64_t> configured;  // the tapped row again, then the rows new on screen
  };
  const Step steps[] = {
      // T5's first 8 children fill the screen below it; the other 7 stay off screen.
      {5, {5, 6, 7, 8, 9, 10, 11, 12, 13}},
      // Closing it brings T6 ... T13 back into view; T0 ... T4 stay as they are.
      {5, {5, 6, 7, 8, 9, 10, 11, 12, 13}},
      // T2's 3 children push T3 ... T10 down, still on screen: only the new rows are asked for.
      {2, {2, 3, 4, 5}},
      // Closing it moves T3 ... T10 back up; only T11 ... T13 come into view.
      {2, {2, 11, 12, 13}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(testing::Message() << "tap on row " << step.tap);
    // Dropping the earlier requests, including those of the first display, leaves only what this
    // tap causes.
    table->configured.clear();
    s.h.tapRow(table.get(), {0, step.tap});
    s.h.pump();
    auto configured = table->configured;
    // The order of the requests doesn't matter, but a row asked for twice would still show up as a
    // duplicate.
    std::sort(configured.begin(), configured.end());
    EXPECT_EQ(configured, step.configured);
  }
}

}  // namespace
