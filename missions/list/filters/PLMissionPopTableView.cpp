/*
 * Shows one text per row and remembers which row is marked. showTableWithData() replaces the rows,
 * finds the chosen title and reports the height, and the data source methods read that state when
 * the table reloads.
 */
#include "missions/list/filters/PLMissionPopTableView.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "missions/list/filters/PLMissionRightMarkCell.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Nib.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr const char* kCellIdentifier = "PLMissionRightMarkCell";
}

std::shared_ptr<PLMissionPopTableView> PLMissionPopTableView::make() {
  OS_ASSERT_MAIN_THREAD();
  auto table = std::make_shared<PLMissionPopTableView>();
  // The table is handed to itself as a shared_ptr, which does not exist yet inside the
  // constructor, so this step belongs here.
  table->setDataSource(table);
  table->setDelegate(table);
  return table;
}

PLMissionPopTableView::PLMissionPopTableView()
    : ui::TableView(ui::Rect(), ui::TableViewStyle::Plain) {
  setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  setBackgroundColor(PLColorFromHex(PLWhiteHex));
  registerNib(ui::Nib::nibWithName(kCellIdentifier), kCellIdentifier);
}

void PLMissionPopTableView::showTableWithData(std::vector<std::string> rows,
                                              const std::string& choosedTitle, double rowHeight,
                                              double maxHeight,
                                              const HeightBlock& lastTrueHeightBack) {
  OS_ASSERT_MAIN_THREAD();
  rows_ = std::move(rows);
  markedRow_.reset();
  auto found = std::find(rows_.begin(), rows_.end(), choosedTitle);
  // Of equal texts the first gets the mark; without a match the optional stays empty.
  if (found != rows_.end()) markedRow_ = found - rows_.begin();
  setRowHeight(rowHeight);
  // Five rows of 48 points report 240; eleven make 528, which a maxHeight of 500 cuts to 500.
  if (lastTrueHeightBack)
    lastTrueHeightBack(std::min(maxHeight, static_cast<double>(rows_.size()) * rowHeight));
  reloadData();
}

int64_t PLMissionPopTableView::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(rows_.size());
}

std::shared_ptr<ui::TableViewCell> PLMissionPopTableView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<PLMissionRightMarkCell>(
      tableView.dequeueReusableCellWithIdentifier(kCellIdentifier, indexPath));
  cell->nameLabel().setText(rows_.at(static_cast<size_t>(indexPath.row)));
  // Set for each row, as a reused cell may still show the mark of another; an empty markedRow_
  // differs from every index and hides it.
  cell->rightMark().setHidden(markedRow_ != indexPath.row);
  return cell;
}

void PLMissionPopTableView::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                    const ui::IndexPath& indexPath) {
  tableView.deselectRowAtIndexPath(indexPath, true);
  if (markedRow_ == indexPath.row) return;
  if (indexPath.row < 0 || static_cast<size_t>(indexPath.row) >= rows_.size()) return;
  markedRow_ = indexPath.row;
  reloadData();
  // Passes a copy, because the callback may call showTableWithData() and replace rows_ while it
  // still uses the text.
  if (selectedRow_) selectedRow_(std::string(rows_[static_cast<size_t>(indexPath.row)]));
}
