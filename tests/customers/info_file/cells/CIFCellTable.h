#pragma once
// A screen with one table of automatic row heights (estimate 56), as the customer-information
// form has, whose rows are the test's own: each row dequeues its cell class and configures it the
// way the owner does each time the table hands the cell out.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Screen.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"
#include "tests/ui/widgets/WidgetScene.h"

class CIFCellTableHost : public ui::ViewController, public ui::TableViewDataSource {
 public:
  using Row = std::function<ui::TableViewCellPtr(ui::TableView&, const ui::IndexPath&)>;

  void viewDidLoad() override {
    ui::ViewController::viewDidLoad();
    table = std::make_shared<ui::TableView>(view()->bounds());
    table->setRowHeight(ui::kTableViewAutomaticDimension);
    table->setEstimatedRowHeight(56);
    table->setDataSource(weakSelf<CIFCellTableHost>());
    view()->addSubview(table);
  }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override {
    return static_cast<int64_t>(rows.size());
  }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& tableView,
                                             const ui::IndexPath& path) override {
    return rows.at(static_cast<size_t>(path.row))(tableView, path);
  }

  std::vector<Row> rows;
  std::shared_ptr<ui::TableView> table;
};

struct CIFCellScene {
  // The screen width must be set before any cell reads it.
  explicit CIFCellScene(double screenWidth = 375) {
    ui::Screen::main().setSize({screenWidth, 812});
  }
  // Adds a row of the class, configured by `configure` each time it is handed out.
  template <typename Cell>
  void addRow(const std::string& identifier, std::function<void(Cell&)> configure = nullptr) {
    pending.push_back(
        [identifier](ui::TableView& table) { table.registerClass<Cell>(identifier); });
    host->rows.push_back([identifier, configure](ui::TableView& table, const ui::IndexPath& path) {
      auto cell = std::dynamic_pointer_cast<Cell>(
          table.dequeueReusableCellWithIdentifier(identifier, path));
      if (configure) configure(*cell);
      return cell;
    });
  }
  // Shows the screen with the rows added so far.
  void show() {
    host->loadViewIfNeeded();
    for (auto& registration : pending) registration(*host->table);
    h.setRoot(host);
  }
  template <typename Cell>
  Cell& cell(int64_t row) {
    auto* cell = dynamic_cast<Cell*>(host->table->cellForRowAtIndexPath({0, row}));
    EXPECT_NE(cell, nullptr) << "row " << row;
    return *cell;
  }
  double rowHeight(int64_t row) { return host->table->rectForRowAtIndexPath({0, row}).height(); }
  // Measures the rows again, as the form does when a cell asks for it.
  void remeasure() {
    host->table->beginUpdates();
    host->table->endUpdates();
    h.pump();
  }

  ApplicationResources resources;
  Harness h;
  std::shared_ptr<CIFCellTableHost> host = std::make_shared<CIFCellTableHost>();
  std::vector<std::function<void(ui::TableView&)>> pending;
};
