/*
 * Runs a filterable list of a room's problems, leaving the reading and the option names to
 * subclasses. Each appearance goes through loadData, which rebuilds the bar, clears filter_ and
 * refills dataArray_ when the read gives an answer. A choice in the bar changes filter_ and
 * derives screenDataArray_ from dataArray_, and the table draws from screenDataArray_ alone.
 * itemEntries_ mirrors the item column's options, shifted by one for the leading "不限", so the two
 * have to change together.
 */
#include "inspection/rx/PLRXProblemListViewController.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "inspection/rx/PLCheckProblemTableViewCell.h"
#include "inspection/rx/PLRXProblemDetailViewController.h"
#include "platform/os/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "ui/base/PLToast.h"

namespace {

constexpr double kRxListBarHeight = 40;
constexpr double kRxListNavigationBar = 44;
// The area check's tabs and their margins above the page.
constexpr double kRxListContainerTop = 80;

}  // namespace

PLRXProblemListViewController::PLRXProblemListViewController() = default;
PLRXProblemListViewController::~PLRXProblemListViewController() = default;

// The field is passed as a pointer to member, so one function serves the room's optional texts. No
// room and an unset field both give empty text.
std::string PLRXProblemListViewController::roomField(
    const std::optional<std::string> PLRXCkaBatchRoom::*field) const {
  return roomModel_ ? ((*roomModel_).*field).value_or("") : std::string();
}

// ---- state ----

std::shared_ptr<ui::TableView> PLRXProblemListViewController::tableView() {
  OS_ASSERT_MAIN_THREAD();
  if (tableView_) return tableView_;
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setBackgroundColor(PLColorFromHex(std::string("#f5f5f5")));
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setRowHeight(ui::kTableViewAutomaticDimension);
  tableView_->setEstimatedRowHeight(44);
  tableView_->registerClass(PLCheckProblemTableViewCell::kIdentifier,
                            [] { return std::make_shared<PLCheckProblemTableViewCell>(); });
  tableView_->setDataSource(weakSelf<PLRXProblemListViewController>());
  tableView_->setDelegate(weakSelf<PLRXProblemListViewController>());
  return tableView_;
}

std::shared_ptr<ui::View> PLRXProblemListViewController::noDataView() {
  if (!noDataView_) noDataView_ = PLRXProblemFilter::makeNoDataView(tableView()->bounds());
  return noDataView_;
}

// ---- building the view ----

void PLRXProblemListViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  setupUI();
}

void PLRXProblemListViewController::viewWillAppear(bool animated) {
  PLRootBackViewController::viewWillAppear(animated);
  loadData();
}

void PLRXProblemListViewController::viewWillDisappear(bool animated) {
  PLRootBackViewController::viewWillDisappear(animated);
  if (menu_) menu_->close();
}

void PLRXProblemListViewController::setupUI() {
  OS_ASSERT_MAIN_THREAD();
  const auto& screen = ui::Screen::main();
  const double width = screen.bounds().width();
  const double status = ui::Application::shared().statusBarFrame().height();
  // Each call makes a new bar, so the old one is closed and taken out first; otherwise bars would
  // pile up in the view.
  if (menu_) {
    menu_->close();
    menu_->removeFromSuperview();
  }
  // The drop position is a sum in window coordinates: with a status bar of 20 and a title block of
  // 50 it is 20 + 44 + 80 + 50 = 194.
  menu_ = PLRXProblemFilter::makeMenu(
      width, status + kRxListNavigationBar + kRxListContainerTop + titleHeight_);
  // The controller owns the menu and the menu keeps these callbacks, so a strong capture would
  // form a cycle.
  std::weak_ptr<PLRXProblemListViewController> weak = weakSelf<PLRXProblemListViewController>();
  menu_->setWillOpen([weak](int64_t column) {
    if (auto self = weak.lock()) self->menuWillOpen(column);
  });
  menu_->setDidSelect([weak](int64_t column, int64_t row) {
    if (auto self = weak.lock()) self->didSelect(column, row);
  });
  plView()->addSubview(menu_);
  auto table = tableView();
  const double height = screen.bounds().height() - status - kRxListNavigationBar - titleHeight_ -
                        kRxListContainerTop - screen.safeAreaInsets().bottom;
  // On a short screen or under a tall title block the computed height can fall below zero, hence
  // the floor.
  table->setFrame(ui::Rect(0, kRxListBarHeight, width, std::max(0.0, height)));
  // Unlike the bar, the table is kept between calls and is added to the view once.
  if (!table->superview()) plView()->addSubview(table);
  // The empty view took its size from the table's bounds when it was made. It is dropped after the
  // new frame is set, and reloadList builds another when needed.
  noDataView_.reset();
}

// ---- reactions ----

void PLRXProblemListViewController::loadData() {
  OS_ASSERT_MAIN_THREAD();
  // Taken from the session on each load, ahead of readProblems, so that buildingControl() is
  // current when the subclass reads.
  buildingControl_ = PLSingleton::shareInstance().RXBatchControl();
  setupUI();
  // The fresh bar has nothing selected, so the filter and the item entries are emptied to match
  // it.
  filter_.clear();
  itemEntries_.clear();
  // An empty result is still an answer: it replaces the data, reports "共0条数据" and shows the empty
  // view. Without an answer, the arrays and the table are left alone.
  if (auto problems = readProblems()) {
    dataArray_ = std::move(*problems);
    // Copied without going through apply, because even a cleared filter rejects problems that have
    // no description.
    screenDataArray_ = dataArray_;
    showCount();
    reloadList();
  }
  didLoad();
}

void PLRXProblemListViewController::menuWillOpen(int64_t column) {
  // A column with a chosen row keeps its options, so the row number goes on naming the same
  // option.
  if (!menu_ || menu_->selectedRow(column) >= 0) return;
  if (column == PLRXProblemFilter::kMajorColumn) {
    std::vector<std::string> options{PLRXProblemFilter::kAny};
    for (auto& name : majorOptions()) options.push_back(std::move(name));
    menu_->setOptions(column, std::move(options));
  } else if (column == PLRXProblemFilter::kItemColumn) {
    // Choosing "不限" as discipline leaves majorName unset, so it leads to the same request to
    // choose a discipline as no choice at all.
    auto items = filter_.majorName ? itemOptions(*filter_.majorName) : std::nullopt;
    if (!items) {
      itemEntries_.clear();
      menu_->setOptions(column, {});
      PLToast::shareInstance().showMessage("请先选择专业");
      return;
    }
    itemEntries_ = std::move(*items);
    std::vector<std::string> options{PLRXProblemFilter::kAny};
    // An item "X" with code "A1" is offered as "X(A1)". The option text is therefore no longer the
    // item name, and didSelect reads itemEntries_ instead.
    for (const auto& [item, code] : itemEntries_)
      options.push_back(code.empty() ? item : item + os::format("(%@)", code.c_str()));
    menu_->setOptions(column, std::move(options));
  }
}

void PLRXProblemListViewController::didSelect(int64_t column, int64_t row) {
  OS_ASSERT_MAIN_THREAD();
  if (!menu_) return;
  const auto& options = menu_->sections()[static_cast<size_t>(column)].options;
  // Row 0 is "不限". Rows outside the options count as the same choice, which keeps the index below
  // within range.
  const bool any = row <= 0 || row >= static_cast<int64_t>(options.size());
  if (column == PLRXProblemFilter::kMajorColumn) {
    filter_.majorName = any ? std::nullopt : std::optional(options[static_cast<size_t>(row)]);
    // Item and code belong to the discipline chosen before; left in place, they would go on
    // filtering under the new one.
    filter_.itemName.reset();
    filter_.equipment_code.reset();
    // The items are built again for the new discipline when next opened.
    menu_->deselect(PLRXProblemFilter::kItemColumn);
  } else if (column == PLRXProblemFilter::kItemColumn) {
    filter_.itemName.reset();
    filter_.equipment_code.reset();
    // Option row 3 stands for itemEntries_[2]. For row 0 the subtraction wraps to a huge index,
    // which is harmless because any is tested first.
    const auto entry = static_cast<size_t>(row - 1);
    if (!any && entry < itemEntries_.size()) {
      filter_.itemName = itemEntries_[entry].first;
      // An item without a code leaves the code filter unset instead of asking for an empty code.
      if (!itemEntries_[entry].second.empty()) filter_.equipment_code = itemEntries_[entry].second;
    }
  } else if (column == PLRXProblemFilter::kStatusColumn) {
    filter_.checkResult = any ? std::nullopt : std::optional(std::to_string(row));
  }
  // Filtering starts from the full data and not from the last result, so loosening a filter brings
  // problems back.
  screenDataArray_ = filter_.apply(dataArray_);
  showCount();
  reloadList();
}

void PLRXProblemListViewController::showCount() {
  PLToast::shareInstance().showMessage(
      os::format("共%ld条数据", static_cast<long>(screenDataArray_.size())));
}

void PLRXProblemListViewController::reloadList() {
  auto table = tableView();
  table->setTableFooterView(screenDataArray_.empty() ? noDataView() : nullptr);
  table->reloadData();
}

// ---- the table ----

int64_t PLRXProblemListViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(screenDataArray_.size());
}

std::shared_ptr<ui::TableViewCell> PLRXProblemListViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLCheckProblemTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(PLCheckProblemTableViewCell::kIdentifier,
                                                  indexPath));
  cell->setContract_house_id(roomModel_ ? roomModel_->contract_house_id : std::nullopt);
  cell->setModel(screenDataArray_.at(static_cast<size_t>(indexPath.row)));
  return cell;
}

void PLRXProblemListViewController::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                            const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  tableView.deselectRowAtIndexPath(indexPath, false);
  const auto row = static_cast<size_t>(indexPath.row);
  // A tap on a row beyond the current data is ignored, as the index would run past the array.
  if (row >= screenDataArray_.size()) return;
  PLRXProblemDetailViewController::open(navigationController(), screenDataArray_[row], roomModel_);
}
