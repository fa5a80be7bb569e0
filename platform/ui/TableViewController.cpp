#include "platform/ui/TableViewController.h"

#include "platform/os/MainQueue.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TableViewCell.h"

namespace ui {

TableViewController::TableViewController(TableViewStyle style) : style_(style) {}

TableViewController::~TableViewController() = default;

std::shared_ptr<TableView> TableViewController::tableView() {
  OS_ASSERT_MAIN_THREAD();
  return std::dynamic_pointer_cast<TableView>(view());
}

void TableViewController::loadView() {
  auto table = std::make_shared<TableView>(Screen::main().bounds(), style_);
  table->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
  // Aliases of this controller: the table holds them weakly, as it does any data source.
  auto self = std::static_pointer_cast<TableViewController>(shared_from_this());
  table->setDataSource(
      std::shared_ptr<TableViewDataSource>(self, static_cast<TableViewDataSource*>(this)));
  table->setDelegate(
      std::shared_ptr<TableViewDelegate>(self, static_cast<TableViewDelegate*>(this)));
  setView(table);
}

int64_t TableViewController::numberOfRowsInSection(TableView& tableView, int64_t section) {
  (void)tableView;
  (void)section;
  return 0;
}

std::shared_ptr<TableViewCell> TableViewController::cellForRowAtIndexPath(
    TableView& tableView, const IndexPath& indexPath) {
  (void)tableView;
  (void)indexPath;
  return std::make_shared<TableViewCell>();
}

}  // namespace ui
