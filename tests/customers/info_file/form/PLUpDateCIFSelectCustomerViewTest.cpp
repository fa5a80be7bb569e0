// The customer chooser as the form opens it: owners, the current one, its index and a block, then
// show(); a person taps an owner or the dimmed area.
#include "customers/info_file/form/PLUpDateCIFSelectCustomerView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "missions/list/filters/PLMissionRightMarkCell.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

using Owner = PLPropertyFileSearchKeywordOwnerListModel;

// Takes optionals so that a case can tell a missing id or name (nullopt) from one that is there
// but empty, as C3's name is.
Owner owner(std::optional<std::string> id, std::optional<std::string> name) {
  Owner o;
  o.customerId = std::move(id);
  o.ownerName = std::move(name);
  return o;
}

// The chooser is made together with the scene and gets its data in open(). The block set there
// captures this scene, so the scene must outlive every tap. Each call of the block adds one entry
// to reports, which makes its size the number of reports.
struct ChooserScene : WidgetScene {
  std::shared_ptr<PLUpDateCIFSelectCustomerView> chooser =
      PLUpDateCIFSelectCustomerView::initWithFrame();
  std::vector<std::pair<std::optional<std::string>, int64_t>> reports;

  // The current owner and the index go in separately and nothing here checks that they agree. The
  // pause at the end lets the showing finish before a test measures or taps.
  void open(std::vector<Owner> owners, Owner current, int64_t index) {
    chooser->setSelectedCustomer(std::move(current));
    chooser->setDatas(std::move(owners));
    chooser->setSelectedInt(index);
    chooser->setCustomerBlock(
        [this](const Owner& o, int64_t i) { reports.emplace_back(o.customerId, i); });
    chooser->show();
    h.advance(0.3);
  }
  bool shown() const { return chooser->window() == h.window.get(); }
  // A cell that is absent or of another class comes back as nullptr; names() and marks() turn it
  // into a value, so the comparison fails instead of the test crashing.
  std::vector<PLMissionRightMarkCell*> rows() {
    std::vector<PLMissionRightMarkCell*> out;
    for (int64_t i = 0; i < chooser->tableView().numberOfRowsInSection(0); ++i)
      out.push_back(dynamic_cast<PLMissionRightMarkCell*>(
          chooser->tableView().cellForRowAtIndexPath(ui::IndexPath::forRow(i, 0))));
    return out;
  }
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (auto* row : rows()) out.push_back(row ? row->nameLabel().text() : "(none)");
    return out;
  }
  // A missing row reads false just like an unmarked one, so this list is only telling next to
  // names().
  std::vector<bool> marks() {
    std::vector<bool> out;
    for (auto* row : rows()) out.push_back(row && h.isVisible(&row->rightMark()));
    return out;
  }
  void tapBackdrop() {
    h.tapAt(&chooser->backView(), {100, 100});
    h.advance(0.3);
  }
};

TEST(PLUpDateCIFSelectCustomerView, RowsShowNamesAndMarkTheCurrentOwner) {
  struct Case {
    const char* name;
    std::vector<Owner> owners;
    Owner current;
    std::vector<std::string> names;
    std::vector<bool> marks;
  };
  const std::vector<Case> cases = {
      {"a nameless owner reads 无",
       {owner("C1", "张三"), owner("C2", std::nullopt), owner("C3", "")},
       owner("C1", "张三"),
       {"张三", "无", "无"},
       {true, false, false}},
      {"no current id marks every owner without one",
       {owner(std::nullopt, "甲"), owner("C2", "乙"), owner(std::nullopt, "丙")},
       owner(std::nullopt, std::nullopt),
       {"甲", "乙", "丙"},
       {true, false, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChooserScene s;
    // The index is 0 in both cases, yet the second expects a mark on row 2 as well: marks follow
    // the owner's id, not the index handed over.
    s.open(c.owners, c.current, 0);
    EXPECT_EQ(s.names(), c.names);
    EXPECT_EQ(s.marks(), c.marks);
  }
}

TEST(PLUpDateCIFSelectCustomerView, TheListDropsFromBelowTheBarOverADimmedArea) {
  ChooserScene s;
  s.open({owner("C1", "张三"), owner("C2", "李四"), owner("C3", "王五")}, owner("C1", "张三"), 0);
  ASSERT_TRUE(s.shown());
  // Converted to window coordinates, because the table's own frame is relative to the view that
  // holds it.
  const ui::Rect list =
      s.chooser->tableView().convertRectTo(s.chooser->tableView().bounds(), s.h.window.get());
  // Three owners give 168, which is 56 for each; an empty list has height 0, as the next test
  // checks.
  EXPECT_DOUBLE_EQ(list.height(), 168);
  EXPECT_DOUBLE_EQ(list.y(), s.h.window->safeAreaInsets().top + 44);
  EXPECT_DOUBLE_EQ(s.chooser->backView().alpha(), 0.4);
}

TEST(PLUpDateCIFSelectCustomerView, EveryWayOutReportsAnOwnerAndLeavesTheWindow) {
  struct Case {
    const char* name;
    std::vector<Owner> owners;
    int64_t currentIndex;
    std::optional<int64_t> tapRow;  // none: the dimmed area
    std::optional<std::string> reportedId;
    int64_t reportedIndex;
  };
  const std::vector<Owner> three = {owner("C1", "张三"), owner("C2", "李四"), owner("C3", "王五")};
  // With the dimmed area the report repeats what was handed in: in the first case index 2 comes
  // back although the list has no rows at all. With a row it carries that row's owner and index,
  // even when the owner was already the current one.
  const std::vector<Case> cases = {
      {"the backdrop of an empty list", {}, 2, std::nullopt, "C2", 2},
      {"the backdrop keeps the current owner", three, 1, std::nullopt, "C2", 1},
      {"another owner", three, 1, 2, "C3", 2},
      {"the checked owner", three, 1, 1, "C2", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ChooserScene s;
    s.open(c.owners, owner("C2", "李四"), c.currentIndex);
    if (c.owners.empty()) EXPECT_DOUBLE_EQ(s.chooser->tableView().frame().height(), 0);
    if (c.tapRow) {
      s.h.tapRow(&s.chooser->tableView(), ui::IndexPath::forRow(*c.tapRow, 0));
      s.h.pump();
      // The report and the removal are separate steps: right after the tap the chooser is still in
      // the window, and it leaves once the fade has run.
      EXPECT_TRUE(s.shown()) << "fading out";
      s.h.advance(0.3);
    } else {
      s.tapBackdrop();
    }
    // Exactly one report, so a row tap followed by the hiding must not report twice; the check
    // also guards the indexing below.
    ASSERT_EQ(s.reports.size(), 1u);
    EXPECT_EQ(s.reports[0].first, c.reportedId);
    EXPECT_EQ(s.reports[0].second, c.reportedIndex);
    EXPECT_FALSE(s.shown());
  }
}

TEST(PLUpDateCIFSelectCustomerView, ShownAgainWhileFadingOutItStays) {
  ChooserScene s;
  s.open({owner("C1", "张三"), owner("C2", "李四")}, owner("C1", "张三"), 0);
  s.chooser->hide();
  s.h.advance(0.1);
  s.chooser->show();
  // Longer than what was left of the fade after 0.1, so an end of the first hide that still
  // removed the view would show up here.
  s.h.advance(0.5);
  EXPECT_TRUE(s.shown());
  EXPECT_TRUE(s.reports.empty()) << "hiding reports nothing";
}

}  // namespace
