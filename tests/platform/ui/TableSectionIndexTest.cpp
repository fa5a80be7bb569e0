// The side index of a table: titles from the data source, fixed while the rows scroll, and a tap
// on an entry jumping to its section.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/TableView.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

using ui::IndexPath;
using ui::Rect;

// Sections of 20 rows each but the last (2 rows), titled by `titles`; the index shows `titles` as
// given.
struct IndexedList : ui::ViewController, ui::TableViewDataSource, ui::TableViewDelegate {
  std::vector<std::string> titles;
  std::shared_ptr<ui::TableView> table;

  void viewDidLoad() override {
    table = std::make_shared<ui::TableView>(Rect(0, 100, 375, 440));
    table->setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentBehavior::Never);
    table->registerClass<ui::TableViewCell>("row");
    table->setDataSource(self<IndexedList>());
    table->setDelegate(self<IndexedList>());
    view()->addSubview(table);
  }
  int64_t numberOfSectionsInTableView(ui::TableView&) override {
    return static_cast<int64_t>(titles.size());
  }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override {
    return section + 1 == static_cast<int64_t>(titles.size()) ? 2 : 20;
  }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tv,
                                                           const IndexPath& p) override {
    auto cell = tv.dequeueReusableCellWithIdentifier("row", p);
    cell->textLabel()->setText(titles[p.section] + std::to_string(p.row));
    return cell;
  }
  std::optional<std::string> titleForHeaderInSection(ui::TableView&, int64_t s) override {
    return titles[s];
  }
  std::vector<std::string> sectionIndexTitlesForTableView(ui::TableView&) override {
    return titles;
  }
};

struct IndexScene {
  explicit IndexScene(std::vector<std::string> titles) {
    screen->titles = std::move(titles);
    h.setRoot(screen);
  }
  double offset() const { return screen->table->contentOffset().y; }
  ScreenHarness h;
  std::shared_ptr<IndexedList> screen = std::make_shared<IndexedList>();
};

}  // namespace

TEST(TableSectionIndex, ATapOnAnEntryBringsItsSectionToTheTop) {
  IndexScene s({"A", "B", "C"});
  auto* table = s.screen->table.get();
  ASSERT_NE(table->sectionIndexView(), nullptr);
  EXPECT_EQ(table->sectionIndexView()->titles(), (std::vector<std::string>{"A", "B", "C"}));
  s.h.tapSectionIndexTitle(table, "B");
  EXPECT_DOUBLE_EQ(s.offset(), table->rectForSection(1).minY());
  // The index stays over the visible part, in front of the rows that scrolled.
  EXPECT_TRUE(s.h.isVisible(table->sectionIndexView()));
  s.h.tapSectionIndexTitle(table, "A");
  EXPECT_DOUBLE_EQ(s.offset(), 0);
  // The last section cannot come higher than the end of the rows allows.
  s.h.tapSectionIndexTitle(table, "C");
  EXPECT_DOUBLE_EQ(s.offset(), table->contentSize().height - table->bounds().height());
}

TEST(TableSectionIndex, ARepeatedTitleGoesToItsOwnEntrysSection) {
  IndexScene s({"A", "B", "A"});
  auto* index = s.screen->table->sectionIndexView();
  ASSERT_NE(index, nullptr);
  // Touching the third entry (the second "A") goes to the third section, not the first.
  s.h.tapAt(index, index->rectForEntry(2).center());
  EXPECT_DOUBLE_EQ(s.offset(),
                   s.screen->table->contentSize().height - s.screen->table->bounds().height());
  s.h.tapSectionIndexTitle(s.screen->table.get(), "A");
  EXPECT_DOUBLE_EQ(s.offset(), 0);
}

TEST(TableSectionIndex, TheIndexFollowsTheDataSourceAndTheColour) {
  IndexScene s({"A", "B"});
  auto* table = s.screen->table.get();
  table->setSectionIndexColor(ui::Color::rgba255(153, 153, 153));
  s.h.pump();
  auto* label = s.h.label("B");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->textColor(), ui::Color::rgba255(153, 153, 153));
  s.screen->titles.clear();
  table->reloadData();
  s.h.pump();
  EXPECT_EQ(table->sectionIndexView(), nullptr) << "no titles, no index";
}
