#include <gtest/gtest.h>

#include <set>

#include "platform/ui/Constraint.h"
#include "platform/ui/Nib.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

using ui::IndexPath;
using ui::Rect;

// A cell that counts how often it was made ready for reuse.
struct CountingCell : ui::TableViewCell {
  using ui::TableViewCell::TableViewCell;
  int prepared = 0;
  void prepareForReuse() override {
    ui::TableViewCell::prepareForReuse();
    ++prepared;
  }
};

// A screen with a table of sections of numbered rows; records what the table asked and told.
struct ListScreen : ui::ViewController, ui::TableViewDataSource, ui::TableViewDelegate {
  std::vector<std::vector<std::string>> rows{{}};
  std::shared_ptr<ui::TableView> table;
  std::vector<std::string> calls;
  int cellsMade = 0;
  int cellRequests = 0;
  std::optional<double> fixedHeight;
  bool refuseSelection = false;

  void viewDidLoad() override {
    table = std::make_shared<ui::TableView>(Rect(0, 100, 375, 440));
    table->setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentBehavior::Never);
    table->registerClass("row", [this] {
      ++cellsMade;
      return std::make_shared<CountingCell>(ui::TableViewCellStyle::Default, "row");
    });
    table->setDataSource(self<ListScreen>());
    table->setDelegate(self<ListScreen>());
    view()->addSubview(table);
  }
  int64_t numberOfSectionsInTableView(ui::TableView&) override {
    return static_cast<int64_t>(rows.size());
  }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t s) override {
    return static_cast<int64_t>(rows[s].size());
  }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tv,
                                                           const IndexPath& p) override {
    ++cellRequests;
    auto cell = tv.dequeueReusableCellWithIdentifier("row", p);
    cell->textLabel()->setText(rows[p.section][p.row]);
    return cell;
  }
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const IndexPath&) override {
    return fixedHeight;
  }
  std::optional<IndexPath> willSelectRowAtIndexPath(ui::TableView&, const IndexPath& p) override {
    calls.push_back("willSelect " + ui::toString(p));
    if (refuseSelection) return std::nullopt;
    return p;
  }
  void didSelectRowAtIndexPath(ui::TableView&, const IndexPath& p) override {
    calls.push_back("didSelect " + ui::toString(p));
  }
  void didDeselectRowAtIndexPath(ui::TableView&, const IndexPath& p) override {
    calls.push_back("didDeselect " + ui::toString(p));
  }

  void fill(int64_t section, int count, const std::string& prefix = "row ") {
    if (static_cast<int64_t>(rows.size()) <= section) rows.resize(section + 1);
    rows[section].clear();
    for (int i = 0; i < count; ++i) rows[section].push_back(prefix + std::to_string(i));
  }
  std::vector<std::string> visibleTexts() {
    std::vector<std::string> out;
    for (auto* c : table->visibleCells()) out.push_back(c->textLabel()->text());
    return out;
  }
};

struct ListScene {
  ListScene() {
    screen->fill(0, 100);
    h.setRoot(screen);
  }
  ScreenHarness h;
  std::shared_ptr<ListScreen> screen = std::make_shared<ListScreen>();
  ui::TableView& table() { return *screen->table; }
};

TEST(TableView, ReuseHandsBackPreparedCellsAndVisibleCellsFollowTheOffset) {
  ListScene s;
  // 440 points of 44-point rows: rows 0 to 9.
  EXPECT_EQ(s.table().indexPathsForVisibleRows().size(), 10u);
  EXPECT_EQ(s.screen->visibleTexts().front(), "row 0");
  EXPECT_EQ(s.table().contentSize(), (ui::Size{375, 4400}));
  int made = s.screen->cellsMade;

  s.table().setContentOffset({0, 440 + 22});
  s.h.pump();
  auto visible = s.table().indexPathsForVisibleRows();
  ASSERT_EQ(visible.size(), 11u);  // half of row 10 to half of row 20
  EXPECT_EQ(visible.front(), IndexPath::forRow(10, 0));
  EXPECT_EQ(visible.back(), IndexPath::forRow(20, 0));
  EXPECT_EQ(s.screen->visibleTexts().front(), "row 10");
  // Rows that left gave their cells back: at most one more cell was made.
  EXPECT_LE(s.screen->cellsMade, made + 1);
  auto* cell =
      dynamic_cast<CountingCell*>(s.table().cellForRowAtIndexPath(IndexPath::forRow(12, 0)));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->prepared, 1);
  EXPECT_EQ(cell->frame(), Rect(0, 12 * 44, 375, 44));
  EXPECT_EQ(s.table().cellForRowAtIndexPath(IndexPath::forRow(0, 0)), nullptr);
  EXPECT_EQ(s.table().indexPathForCell(cell), IndexPath::forRow(12, 0));
  EXPECT_EQ(s.table().indexPathForRowAtPoint({10, 13 * 44 + 1}), IndexPath::forRow(13, 0));

  // A drag moves them too.
  s.h.dragScrollView(s.screen->table.get(), {0, 200});
  EXPECT_EQ(s.screen->visibleTexts().front(), "row 5");
}

TEST(TableView, UpdatesMustMatchTheDataSourcesCounts) {
  struct Case {
    const char* name;
    std::function<void(ListScreen&)> change;  // changes the data, then tells the table
    bool fails;
  } cases[] = {
      {"insert with the row added",
       [](ListScreen& s) {
         s.rows[0].insert(s.rows[0].begin() + 1, "new");
         s.table->insertRowsAtIndexPaths({IndexPath::forRow(1, 0)});
       },
       false},
      {"insert without the row",
       [](ListScreen& s) { s.table->insertRowsAtIndexPaths({IndexPath::forRow(1, 0)}); }, true},
      {"delete with the row removed",
       [](ListScreen& s) {
         s.rows[0].erase(s.rows[0].begin());
         s.table->deleteRowsAtIndexPaths({IndexPath::forRow(0, 0)});
       },
       false},
      {"two inserts, one row added",
       [](ListScreen& s) {
         s.rows[0].push_back("new");
         s.table->insertRowsAtIndexPaths({IndexPath::forRow(5, 0), IndexPath::forRow(6, 0)});
       },
       true},
      {"delete a row that is not there",
       [](ListScreen& s) {
         s.rows[0].pop_back();
         s.table->deleteRowsAtIndexPaths({IndexPath::forRow(5, 0)});
       },
       true},
      {"insert a section without it", [](ListScreen& s) { s.table->insertSections({1}); }, true},
      {"insert a section with it",
       [](ListScreen& s) {
         s.fill(1, 2);
         s.table->insertSections({1});
       },
       false},
      {"a batch adds up",
       [](ListScreen& s) {
         s.table->performBatchUpdates([&] {
           s.rows[0].erase(s.rows[0].begin());
           s.rows[0].push_back("a");
           s.rows[0].push_back("b");
           s.table->deleteRowsAtIndexPaths({IndexPath::forRow(0, 0)});
           s.table->insertRowsAtIndexPaths({IndexPath::forRow(4, 0), IndexPath::forRow(5, 0)});
         });
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenHarness h;
    auto screen = std::make_shared<ListScreen>();
    screen->fill(0, 5);
    h.setRoot(screen);
    if (c.fails)
      EXPECT_THROW(c.change(*screen), ui::InconsistencyError);
    else
      EXPECT_NO_THROW(c.change(*screen));
  }
}

TEST(TableView, RowsKeepTheirCellsAndSelectionThroughAnInsert) {
  ListScene s;
  s.screen->fill(0, 5);
  s.table().reloadData();
  s.h.pump();
  s.table().selectRowAtIndexPath(IndexPath::forRow(2, 0), false, ui::TableViewScrollPosition::None);
  auto* third = s.table().cellForRowAtIndexPath(IndexPath::forRow(2, 0));
  s.screen->rows[0].insert(s.screen->rows[0].begin(), "first");
  s.table().insertRowsAtIndexPaths({IndexPath::forRow(0, 0)});
  s.h.pump();
  EXPECT_EQ(s.table().cellForRowAtIndexPath(IndexPath::forRow(3, 0)), third);
  EXPECT_EQ(third->frame().minY(), 3 * 44);
  EXPECT_TRUE(third->isSelected());
  EXPECT_EQ(s.table().indexPathForSelectedRow(), IndexPath::forRow(3, 0));
  EXPECT_EQ(s.screen->visibleTexts(),
            (std::vector<std::string>{"first", "row 0", "row 1", "row 2", "row 3", "row 4"}));
}

TEST(TableView, ATapSelectsTheRowAndTellsTheDelegate) {
  ListScene s;
  s.h.tapRow(s.screen->table.get(), IndexPath::forRow(1, 0));
  s.h.tapRow(s.screen->table.get(), IndexPath::forRow(3, 0));
  EXPECT_EQ(s.screen->calls,
            (std::vector<std::string>{"willSelect [0, 1]", "didSelect [0, 1]", "willSelect [0, 3]",
                                      "didDeselect [0, 1]", "didSelect [0, 3]"}));
  EXPECT_EQ(s.table().indexPathsForSelectedRows(),
            (std::vector<IndexPath>{IndexPath::forRow(3, 0)}));
  EXPECT_TRUE(s.table().cellForRowAtIndexPath(IndexPath::forRow(3, 0))->isSelected());

  // A row far down is scrolled into view first.
  s.screen->calls.clear();
  s.h.tapRow(s.screen->table.get(), IndexPath::forRow(60, 0));
  EXPECT_EQ(s.screen->calls.back(), "didSelect [0, 60]");

  // A refusing delegate keeps the selection; a button in a cell keeps its tap.
  s.screen->calls.clear();
  s.screen->refuseSelection = true;
  s.h.tapRow(s.screen->table.get(), IndexPath::forRow(61, 0));
  EXPECT_EQ(s.screen->calls, (std::vector<std::string>{"willSelect [0, 61]"}));
  EXPECT_EQ(s.table().indexPathForSelectedRow(), IndexPath::forRow(60, 0));
  s.screen->refuseSelection = false;
  s.screen->calls.clear();
  s.table().scrollToRowAtIndexPath(IndexPath::forRow(62, 0), ui::TableViewScrollPosition::Middle,
                                   false);
  auto* cell = s.table().cellForRowAtIndexPath(IndexPath::forRow(62, 0));
  ASSERT_NE(cell, nullptr);
  int pressed = 0;
  auto button = std::make_shared<ui::Button>(ui::ButtonType::Custom, cell->contentView().bounds());
  button->addAction([&](ui::Control&) { ++pressed; }, ui::TouchUpInside);
  cell->contentView().addSubview(button);
  s.h.tapRow(s.screen->table.get(), IndexPath::forRow(62, 0));
  EXPECT_EQ(pressed, 1);
  EXPECT_TRUE(s.screen->calls.empty());
}

// A cell whose label wraps: rows of automatic height take the label's height plus its margins.
struct NoteCell : ui::TableViewCell {
  NoteCell(ui::TableViewCellStyle style, const std::string& id) : ui::TableViewCell(style, id) {
    note = std::make_shared<ui::Label>();
    note->setFont(ui::Font::systemFont(10));
    note->setNumberOfLines(0);
    contentView().addSubview(note);
    note->makeConstraints([&](ui::ConstraintMaker& make) {
      make.edges().equalTo(contentView()).insets({12, 15, 12, 15});
    });
  }
  std::shared_ptr<ui::Label> note;
};

struct NoteScreen : ListScreen {
  void viewDidLoad() override {
    ListScreen::viewDidLoad();
    table->registerClass<NoteCell>("note");
  }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tv,
                                                           const IndexPath& p) override {
    auto cell =
        std::dynamic_pointer_cast<NoteCell>(tv.dequeueReusableCellWithIdentifier("note", p));
    cell->note->setText(rows[p.section][p.row]);
    return cell;
  }
};

TEST(TableView, RowHeightsAreFixedPerRowOrSizedByTheirCells) {
  ScreenHarness h;
  auto screen = std::make_shared<NoteScreen>();
  screen->rows = {{"短", std::string(100, 'a'), "短"}};
  h.setRoot(screen);
  auto& table = *screen->table;
  EXPECT_EQ(table.rectForRowAtIndexPath(IndexPath::forRow(1, 0)), Rect(0, 44, 375, 44));
  screen->fixedHeight = 60;
  table.reloadData();
  EXPECT_EQ(table.rectForRowAtIndexPath(IndexPath::forRow(1, 0)), Rect(0, 60, 375, 60));
  // Automatic: one line of 14 (+24), and 100 characters of 5 points in 345: two lines.
  screen->fixedHeight = ui::kTableViewAutomaticDimension;
  table.reloadData();
  h.pump();
  EXPECT_EQ(table.rectForRowAtIndexPath(IndexPath::forRow(0, 0)), Rect(0, 0, 375, 38));
  EXPECT_EQ(table.rectForRowAtIndexPath(IndexPath::forRow(1, 0)), Rect(0, 38, 375, 52));
  EXPECT_EQ(table.rectForRowAtIndexPath(IndexPath::forRow(2, 0)), Rect(0, 90, 375, 38));
  ASSERT_NE(table.cellForRowAtIndexPath(IndexPath::forRow(1, 0)), nullptr);
  EXPECT_EQ(table.cellForRowAtIndexPath(IndexPath::forRow(1, 0))->frame(), Rect(0, 38, 375, 52));
  // A cell that grew keeps its measured height until an update, even an empty one, measures
  // the rows on screen again.
  auto* first = dynamic_cast<NoteCell*>(table.cellForRowAtIndexPath(IndexPath::forRow(0, 0)));
  ASSERT_NE(first, nullptr);
  first->note->setText(std::string(100, 'b'));
  h.pump();
  EXPECT_EQ(table.rectForRowAtIndexPath(IndexPath::forRow(0, 0)).height(), 38);
  table.beginUpdates();
  table.endUpdates();
  h.pump();
  EXPECT_EQ(table.rectForRowAtIndexPath(IndexPath::forRow(0, 0)), Rect(0, 0, 375, 52));
  EXPECT_EQ(table.rectForRowAtIndexPath(IndexPath::forRow(1, 0)), Rect(0, 52, 375, 52));
}

// A list of rows sized by their cells, reloaded where a person left it near its end (as a screen
// reloads when it shows again), keeps its rows where they were: the heights measured before are
// kept until the rows are measured again, so the content does not shrink to the estimates.
TEST(TableView, AReloadNearTheEndKeepsTheContentHeightAndTheRowsInView) {
  ScreenHarness h;
  auto screen = std::make_shared<NoteScreen>();
  screen->fill(0, 40, std::string(120, 'a') + " ");
  screen->fixedHeight = ui::kTableViewAutomaticDimension;
  h.setRoot(screen);
  auto& table = *screen->table;
  ASSERT_GT(table.rectForRowAtIndexPath(IndexPath::forRow(0, 0)).height(), 44);
  // A person scrolls to the end, a screenful at a time.
  for (int i = 0; i < 20; ++i) h.dragScrollView(&table, {0, -400});
  const ui::Point end = table.contentOffset();
  const ui::Size size = table.contentSize();
  const auto rows = table.indexPathsForVisibleRows();
  ASSERT_EQ(end.y, table.maximumContentOffset().y);
  ASSERT_EQ(rows.back(), IndexPath::forRow(39, 0));

  table.reloadData();
  h.pump();
  EXPECT_EQ(table.contentSize(), size);
  EXPECT_EQ(table.contentOffset(), end);
  EXPECT_EQ(table.indexPathsForVisibleRows(), rows);
  for (const auto& p : rows) {
    auto* cell = table.cellForRowAtIndexPath(p);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(h.isVisible(cell)) << ui::toString(p);
  }
}

TEST(TableView, SectionHeadersFollowTheirSettingsAndStayOnTopInThePlainStyle) {
  struct TitledScreen : ListScreen {
    std::optional<std::string> titleForHeaderInSection(ui::TableView&, int64_t s) override {
      return s == 0 ? std::optional<std::string>("甲") : std::nullopt;
    }
  };
  ScreenHarness h;
  auto screen = std::make_shared<TitledScreen>();
  screen->fill(0, 20);
  screen->fill(1, 20);
  h.setRoot(screen);
  auto& table = *screen->table;
  // A titled header takes the default height; an untitled one none in the plain style.
  EXPECT_EQ(table.rectForHeaderInSection(0), Rect(0, 0, 375, 28));
  EXPECT_EQ(table.rectForHeaderInSection(1).height(), 0);
  auto* header = dynamic_cast<ui::TableViewHeaderFooterView*>(table.headerViewForSection(0));
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->textLabel()->text(), "甲");
  table.setContentOffset({0, 300});
  h.pump();
  EXPECT_EQ(table.headerViewForSection(0)->frame(), Rect(0, 300, 375, 28));
  // At the end of its section it goes up with the last row.
  table.setContentOffset({0, 28 + 20 * 44 - 10});
  h.pump();
  EXPECT_EQ(table.headerViewForSection(0)->frame().minY(), 28 + 20 * 44 - 28);
}

struct NibCell : ui::TableViewCell {
  NibCell() : ui::TableViewCell(ui::TableViewCellStyle::Default, "") {}
  bool awoken = false;
  void awakeFromNib() override { awoken = true; }
};

TEST(TableView, CellsComeFromRegisteredClassesOrInterfaceFiles) {
  ScreenHarness h;
  auto table = std::make_shared<ui::TableView>(Rect(0, 0, 375, 400));
  EXPECT_EQ(table->dequeueReusableCellWithIdentifier("cell"), nullptr);
  EXPECT_THROW(table->dequeueReusableCellWithIdentifier("cell", IndexPath{}),
               ui::InconsistencyError);
  ui::Nib::registerView<NibCell>("NibCell");
  table->registerNib(ui::Nib::nibWithName("NibCell"), "NibCell");
  auto cell = std::dynamic_pointer_cast<NibCell>(
      table->dequeueReusableCellWithIdentifier("NibCell", IndexPath{}));
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->awoken);
  EXPECT_EQ(cell->reuseIdentifier(), "NibCell");
  EXPECT_EQ(ui::Nib::nibWithName("NoSuchCell"), nullptr);
}

}  // namespace

namespace {

// Sections of two rows whose header views the delegate builds on request, counting them.
struct HeaderedRows : ui::TableViewDataSource, ui::TableViewDelegate {
  std::set<int64_t> withHeader;
  int headersBuilt = 0;
  std::shared_ptr<ui::View> lastBuilt;
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 2; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 2; }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& view,
                                                           const IndexPath& path) override {
    return view.dequeueReusableCellWithIdentifier("row", path);
  }
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView&, int64_t s) override {
    if (!withHeader.count(s)) return nullptr;
    ++headersBuilt;
    lastBuilt = std::make_shared<ui::View>();
    return lastBuilt;
  }
};

ui::TableView& laidOut(std::shared_ptr<ui::TableView>& table, ui::TableViewStyle style,
                       double headerHeight, const std::shared_ptr<HeaderedRows>& rows) {
  table = std::make_shared<ui::TableView>(Rect(0, 0, 375, 600), style);
  table->setRowHeight(40);
  table->registerClass<ui::TableViewCell>("row");
  table->setSectionHeaderHeight(headerHeight);
  table->setDataSource(rows);
  table->setDelegate(rows);
  table->layoutIfNeeded();
  return *table;
}

}  // namespace

TEST(TableView, SectionHeaderHeightsDependOnTheirViewsOnlyWhereTheStyleAsks) {
  std::shared_ptr<ui::TableView> holder;
  auto rows = std::make_shared<HeaderedRows>();
  rows->withHeader = {0};
  // Grouped with a fixed height: every section takes it, and only the shown header is built.
  auto& grouped = laidOut(holder, ui::TableViewStyle::Grouped, 30, rows);
  EXPECT_EQ(grouped.rectForHeaderInSection(0), Rect(0, 0, 375, 30));
  EXPECT_EQ(grouped.rectForHeaderInSection(1), Rect(0, 30 + 80 + 18, 375, 30));
  EXPECT_NE(grouped.headerViewForSection(0), nullptr);
  EXPECT_EQ(grouped.headerViewForSection(1), nullptr);
  EXPECT_EQ(rows->headersBuilt, 1);
  // Plain with a fixed height: only a section with a header view takes it. The view the
  // delegate gave while the heights were measured is the one shown, not asked for again.
  rows->headersBuilt = 0;
  auto& plain = laidOut(holder, ui::TableViewStyle::Plain, 30, rows);
  EXPECT_EQ(plain.rectForHeaderInSection(0).height(), 30);
  EXPECT_EQ(plain.rectForHeaderInSection(1), Rect(0, 30 + 80, 375, 0));
  EXPECT_EQ(plain.headerViewForSection(0), rows->lastBuilt.get());
  EXPECT_EQ(rows->headersBuilt, 1);
  // A reload asks again, once.
  plain.reloadData();
  plain.layoutIfNeeded();
  EXPECT_EQ(plain.headerViewForSection(0), rows->lastBuilt.get());
  EXPECT_EQ(rows->headersBuilt, 2);
  // Grouped without a fixed height: a header view takes the titled height, none the spacing.
  auto& automatic = laidOut(holder, ui::TableViewStyle::Grouped, -1, rows);
  EXPECT_EQ(automatic.rectForHeaderInSection(0).height(), 28);
  EXPECT_EQ(automatic.rectForHeaderInSection(1).height(), 18);
  // Plain without a fixed height: the titled height, or nothing.
  auto& automaticPlain = laidOut(holder, ui::TableViewStyle::Plain, -1, rows);
  EXPECT_EQ(automaticPlain.rectForHeaderInSection(0).height(), 28);
  EXPECT_EQ(automaticPlain.rectForHeaderInSection(1).height(), 0);
}

namespace {

// One section whose header holds a text field; the delegate hands back its kept header, or a new
// one on every request.
struct FieldInHeader : ui::ViewController, ui::TableViewDataSource, ui::TableViewDelegate {
  bool keepHeader = true;
  std::shared_ptr<ui::TableView> table;
  std::shared_ptr<ui::View> header;
  std::shared_ptr<ui::TextField> field;

  void makeHeader() {
    header = std::make_shared<ui::View>();
    field = std::make_shared<ui::TextField>(Rect(10, 5, 300, 40));
    header->addSubview(field);
  }
  void viewDidLoad() override {
    makeHeader();
    table = std::make_shared<ui::TableView>(Rect(0, 100, 375, 440));
    table->registerClass<ui::TableViewCell>("row");
    table->setDataSource(self<FieldInHeader>());
    table->setDelegate(self<FieldInHeader>());
    view()->addSubview(table);
  }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 3; }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tv,
                                                           const IndexPath& p) override {
    return tv.dequeueReusableCellWithIdentifier("row", p);
  }
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return 50; }
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView&, int64_t) override {
    if (!keepHeader) makeHeader();
    return header;
  }
};

}  // namespace

// A form that reloads its table on every change keeps typing into a field of its header: a header
// handed back again stays in the table through the reload, focus and all. One the delegate
// replaces leaves the table.
TEST(TableView, AHeaderHandedBackAgainKeepsItsFocusedFieldThroughAReload) {
  ScreenHarness h;
  auto screen = std::make_shared<FieldInHeader>();
  h.setRoot(screen);
  ui::TextField* field = screen->field.get();
  h.tap(field);
  ASSERT_TRUE(field->isFirstResponder());
  for (const char* ch : {"s", "w", "i", "t", "c", "h"}) {
    field->insertText(ch);
    screen->table->reloadData();
    h.pump();
    ASSERT_TRUE(field->isFirstResponder()) << "after " << ch;
  }
  EXPECT_EQ(field->text(), "switch");
  EXPECT_EQ(screen->table->headerViewForSection(0), screen->header.get());

  auto old = screen->header;
  screen->keepHeader = false;
  screen->table->reloadData();
  h.pump();
  EXPECT_EQ(old->superview(), nullptr);
  EXPECT_FALSE(field->isFirstResponder());
  EXPECT_EQ(screen->table->headerViewForSection(0), screen->header.get());
  EXPECT_EQ(screen->header->superview(), screen->table.get());
}

namespace {

// A finger that moves on across a row (a swipe from the screen's edge, a sideways drag) chooses
// nothing; one that trembles a few points still taps.
TEST(TableView, AFingerThatMovesOnIsNoTap) {
  struct Case {
    double fromX, toX;
    bool selects;
  };
  const Case cases[] = {{3, 300, false}, {100, 160, false}, {100, 104, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fromX) + " -> " + std::to_string(c.toX));
    ListScene s;
    const ui::Rect row =
        s.table().convertRectTo(s.table().rectForRowAtIndexPath(IndexPath::forRow(2, 0)), nullptr);
    s.h.drag({c.fromX, row.midY()}, {c.toX, row.midY()});
    s.h.pump();
    EXPECT_EQ(s.table().indexPathForSelectedRow().has_value(), c.selects);
    EXPECT_FALSE(s.table().cellForRowAtIndexPath(IndexPath::forRow(2, 0))->isHighlighted());
  }
}

}  // namespace

namespace {

TEST(TableView, AReloadUnderAFingerCancelsItsTouchInsteadOfTappingTheRowNowThere) {
  ListScene s;
  auto* cell = s.table().cellForRowAtIndexPath(IndexPath::forRow(1, 0));
  ASSERT_NE(cell, nullptr);
  const ui::Point on = cell->convertRectTo(cell->bounds(), nullptr).center();
  auto finger = s.h.window->touchDown(on);
  s.h.advance(ui::ScrollView::kContentTouchDelay);
  EXPECT_TRUE(cell->isHighlighted());

  // The list reloads (a progress report) with another row first: the cells go back to the queue
  // and come out again for other rows, the one under the finger among them.
  s.screen->rows[0].insert(s.screen->rows[0].begin(), "new row");
  s.table().reloadData();
  s.h.pump();
  s.h.release(finger);
  s.h.pump();
  EXPECT_TRUE(s.screen->calls.empty());
  EXPECT_FALSE(s.table().indexPathForSelectedRow());
  for (auto* c : s.table().visibleCells()) EXPECT_FALSE(c->isHighlighted());

  // The next tap selects as ever.
  s.h.tapNow(on);
  EXPECT_EQ(s.screen->calls, (std::vector<std::string>{"willSelect [0, 1]", "didSelect [0, 1]"}));
}

}  // namespace
