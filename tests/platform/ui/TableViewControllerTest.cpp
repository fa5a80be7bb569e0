/*
 * Checks a controller whose own view is a table: a small subclass supplies the rows and receives
 * the taps, with no data source or delegate set by the test. The base class is then shown by
 * itself, giving a plain table without rows.
 */
#include "platform/ui/TableViewController.h"

#include <gtest/gtest.h>

#include "platform/ui/TableViewCell.h"
#include "tests/support/platform/ScreenHarness.h"

namespace {

class Fruits : public ui::TableViewController {
 public:
  using ui::TableViewController::TableViewController;
  // Must not exceed the size of `names`, which is indexed by row without a check.
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 3; }
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView&,
                                                           const ui::IndexPath& path) override {
    // Builds a new cell on each request instead of dequeuing one, so no reuse identifier has to be
    // registered.
    auto cell = std::make_shared<ui::TableViewCell>();
    cell->textLabel()->setText(names[static_cast<size_t>(path.row)]);
    return cell;
  }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override {
    picked.push_back(path.row);
  }
  const char* names[3] = {"apple", "pear", "plum"};
  std::vector<int64_t> picked;
};

TEST(TableViewController, ItsViewIsATableOfItsStyleThatItFillsAndHearsFrom) {
  ScreenHarness h;
  auto screen = std::make_shared<Fruits>(ui::TableViewStyle::Grouped);
  h.setRoot(screen);
  auto table = screen->tableView();
  ASSERT_TRUE(table);
  EXPECT_EQ(table.get(), screen->view().get());
  EXPECT_EQ(table->style(), ui::TableViewStyle::Grouped);
  EXPECT_EQ(table->numberOfRowsInSection(0), 3);
  // Finding the second row's text on screen shows that the table really asked the subclass for its
  // cells.
  ASSERT_TRUE(h.label("pear"));
  h.tapRow(table.get(), {0, 2});
  // The path {0, 2} is section 0, row 2; comparing the whole list also catches a tap reported
  // twice.
  EXPECT_EQ(screen->picked, std::vector<int64_t>{2});
}

TEST(TableViewController, WithoutRowsOfItsOwnTheTableIsEmpty) {
  ScreenHarness h;
  auto screen = std::make_shared<ui::TableViewController>();
  h.setRoot(screen);
  EXPECT_EQ(screen->tableView()->style(), ui::TableViewStyle::Plain);
  EXPECT_EQ(screen->tableView()->numberOfRowsInSection(0), 0);
}

}  // namespace
