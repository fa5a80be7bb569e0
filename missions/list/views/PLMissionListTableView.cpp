/*
 * Turns an array of mission models into cells, row heights and an empty-state footer, and hands
 * user actions to stored blocks. Rows enter through setDataArray, and the reload it triggers pulls
 * counts, heights and cells back out through the data-source and delegate overrides. Cached
 * heights belong to row numbers and go when the rows change, while checkbox choices and clock
 * counts belong to mission ids and carry over to the new rows. The header, footer, timer and
 * checkbox blocks hold the table weakly, so none of them keeps it alive.
 */
#include "missions/list/views/PLMissionListTableView.h"

#include <algorithm>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLStringLayout.h"
#include "missions/list/views/PLMissionListCell.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Font.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/Screen.h"
#include "ui/widgets/PLRefreshHeader.h"

std::shared_ptr<PLMissionListTableView> PLMissionListTableView::create(const ui::Rect& frame,
                                                                       ui::TableViewStyle style,
                                                                       bool shouldUpRefresh) {
  (void)shouldUpRefresh;
  // Construction takes two steps because configure() asks for the table's own shared pointer, and
  // no shared pointer owns the object while its constructor is still running.
  auto table = std::make_shared<PLMissionListTableView>(frame, style);
  table->configure();
  return table;
}

PLMissionListTableView::PLMissionListTableView(const ui::Rect& frame, ui::TableViewStyle style)
    : ui::TableView(frame, style) {
  selectedOrderArr_.reserve(10);
}

PLMissionListTableView::~PLMissionListTableView() = default;

void PLMissionListTableView::configure() {
  OS_ASSERT_MAIN_THREAD();
  setDataSource(self<PLMissionListTableView>());
  setDelegate(self<PLMissionListTableView>());
  registerClass(PLMissionListCell::kReuseIdentifier,
                [] { return std::make_shared<PLMissionListCell>(); });
  setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  setBackgroundColor(PLColorFromHex("#f5f5f5"));
  setRowHeight(kDefaultRowHeight);
  // The table owns the header and the header owns this block, so a strong capture would form a
  // cycle and the table would never be destroyed.
  std::weak_ptr<PLMissionListTableView> weak = self<PLMissionListTableView>();
  setMj_header(ui::RefreshComponent::make<PLRefreshHeader>([weak] {
    if (auto table = weak.lock()) table->refreshAction();
  }));
}

// selectedOrderArr_ and outTimeAnimationRepeatDic_ are left alone: a mission that is still in the
// new rows keeps its checkbox choice and its clock count, even at another row number.
void PLMissionListTableView::setDataArray(Rows rows) {
  OS_ASSERT_MAIN_THREAD();
  dataArray_ = std::move(rows);
  // Heights are kept by row number: new rows must not take the old rows' heights.
  heightCache_.clear();
  reloadData();
}

std::shared_ptr<PLNoContentInfromationView> PLMissionListTableView::noneView() {
  OS_ASSERT_MAIN_THREAD();
  // The same view is returned from then on, so text or images set on it before the table becomes
  // empty are still there when viewForFooterInSection shows it.
  if (!noneView_) noneView_ = std::make_shared<PLNoContentInfromationView>(ui::Rect());
  return noneView_;
}

void PLMissionListTableView::resetMjBottom(bool show) {
  OS_ASSERT_MAIN_THREAD();
  // Runs for both values of show, so a load-more in progress ends even when the footer stays.
  if (auto* footer = mj_footer(); footer && footer->isRefreshing()) footer->endRefreshing();
  if (!show) {
    setMj_footer(nullptr);
    return;
  }
  // A footer that is already installed is kept, so repeated calls with true do not build a new
  // one.
  if (mj_footer()) return;
  std::weak_ptr<PLMissionListTableView> weak = self<PLMissionListTableView>();
  setMj_footer(ui::RefreshComponent::make<ui::RefreshBackStateFooter>([weak] {
    if (auto table = weak.lock()) table->loadMoreData();
  }));
}

void PLMissionListTableView::loadMoreData() {
  OS_ASSERT_MAIN_THREAD();
  if (downRefresh_) {
    // The call goes through a local copy, so the block may replace or clear downRefresh_ while it
    // runs without destroying the function being executed.
    auto block = downRefresh_;
    block();
  }
}

void PLMissionListTableView::refreshAction() {
  OS_ASSERT_MAIN_THREAD();
  // Heights are dropped even when no refresh block is set, so the next height query measures each
  // row again.
  heightCache_.clear();
  if (upRefresh_) {
    auto block = upRefresh_;
    block();
  }
}

// The count moves in steps of two seconds and is never removed. If the first call comes at second
// 0, it returns 0, a call at second 5 returns 4, and from second 10 on the answer stays 10. Rows
// without an id format to the same key and therefore share one count.
std::int64_t PLMissionListTableView::handleOutTimeAnimationNum(
    const std::optional<std::string>& orderId) {
  OS_ASSERT_MAIN_THREAD();
  const std::string key = os::format("%@", orderId);
  if (auto it = outTimeAnimationRepeatDic_.find(key); it != outTimeAnimationRepeatDic_.end())
    return it->second;
  // The first mark is made at once, so that a second call before the queue runs does not start
  // a second count.
  outTimeAnimationRepeatDic_[key] = 0;
  std::weak_ptr<PLMissionListTableView> weak = self<PLMissionListTableView>();
  // All five marks (2, 4, 6, 8, 10) are queued at once, each with its own value captured. A table
  // destroyed in the meantime fails the weak lock and the mark is dropped.
  for (std::int64_t seconds = 2; seconds <= 10; seconds += 2) {
    os::MainQueue::after(static_cast<double>(seconds), [weak, key, seconds] {
      if (auto table = weak.lock()) table->outTimeAnimationRepeatDic_[key] = seconds;
    });
  }
  return 0;
}

int64_t PLMissionListTableView::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(dataArray_.size());
}

std::shared_ptr<ui::TableViewCell> PLMissionListTableView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLMissionListCell>(
      tableView.dequeueReusableCellWithIdentifier(PLMissionListCell::kReuseIdentifier, indexPath));
  const auto& model = dataArray_.at(static_cast<size_t>(indexPath.row));
  cell->setCellType(viewType_);
  if (bShowCheckbox_) {
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    cell->setBHasCheckbox(true);
    // A reused cell shows the choice of the row it now shows.
    const bool chosen = model && model->orderId &&
                        std::find(selectedOrderArr_.begin(), selectedOrderArr_.end(),
                                  *model->orderId) != selectedOrderArr_.end();
    cell->setBSelected(chosen);
    std::weak_ptr<PLMissionListTableView> weak = self<PLMissionListTableView>();
    // The cell stores this block, so it captures itself weakly; a strong capture would keep the
    // cell alive through its own callback.
    std::weak_ptr<PLMissionListCell> weakCell = cell;
    cell->setTapCheckboxViewBlock(
        [weak, weakCell](bool selected, const std::optional<std::string>& orderId) {
          auto table = weak.lock();
          auto tapped = weakCell.lock();
          if (table) table->checkboxChanged(selected, orderId, tapped.get());
        });
  } else {
    // Each checkbox setting is undone explicitly, because a dequeued cell may still carry the
    // state of a row shown in selection mode.
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::Default);
    cell->setBHasCheckbox(false);
    cell->setBSelected(false);
    cell->setTapCheckboxViewBlock(nullptr);
  }
  cell->setModel(model);

  const PLMissionListModel& m = *cell->model();
  // The clock turns only for a positive overdue count outside these three statuses. The elapsed
  // seconds are passed along, so a row scrolled away and back gets the count reached so far
  // instead of 0. Otherwise any animation is removed, since a reused cell could still be turning
  // for its previous row.
  if (PLMissionListCell::isPositiveCount(PLMissionListCell::overdueCount(m, viewType_)) &&
      !PLMissionListCell::statusIn(m, {"RZ50", "RZ40", "RZ60"}))
    cell->showHandleNumAnimation(handleOutTimeAnimationNum(m.orderId));
  else
    cell->outTimeClockImageView().layer().removeAllAnimations();
  return cell;
}

void PLMissionListTableView::checkboxChanged(bool selected,
                                             const std::optional<std::string>& orderId,
                                             const ui::TableViewCell* cell) {
  const std::string id = orderId.value_or("");
  auto found = std::find(selectedOrderArr_.begin(), selectedOrderArr_.end(), id);
  // An id is stored at most once, however often it is reported as selected. lastSelIndexPath_
  // moves only on a selection; clearing a checkbox leaves it at the last row chosen.
  if (selected) {
    if (found == selectedOrderArr_.end()) selectedOrderArr_.push_back(id);
    if (cell) lastSelIndexPath_ = indexPathForCell(cell);
  } else if (found != selectedOrderArr_.end()) {
    selectedOrderArr_.erase(found);
  }
  // Posted after the array has changed, so an observer that reads selectedOrderArr() sees the new
  // choice.
  os::NotificationCenter::defaultCenter().post(kPLMissionChoiceChangedNotification);
}

double PLMissionListTableView::baseHeight(const PLMissionListModel& m) const {
  const double screenWidth = ui::Screen::main().bounds().width();
  const std::string title = PLMissionListCell::titleText(m, "无");
  double titleWidth = screenWidth - 30;
  // In this list kind a count badge shares the title's line and narrows it. On a 375-point screen
  // the title has 345 points without a badge, and 375 - 28 - 5 - 30 = 312 beside a badge text 30
  // wide.
  if (viewType_ == PLMissionListCell::SearchAndPropertyFile &&
      PLMissionListCell::isPositiveCount(m.handleNum) &&
      !PLMissionListCell::statusIn(m, {"RZ50", "RZ40", "RZ60", "RZ31"})) {
    titleWidth = screenWidth - 28 - 5 -
                 PLMissionListCell::badgeTextWidth(PLMissionListCell::badgeText(*m.handleNum));
  }
  const double titleHeight = PLString::calculateHeightWithText(
      title, ui::Font::named("PingFangSC-Semibold", 14), titleWidth);
  // A title measuring up to 20 points gets the 133 base, a taller one 153. With a 40-point title
  // and a 17-point property text the row is 153 + 17 = 170.
  const double base = titleHeight <= 20 ? 133 : 153;
  const double propertyHeight = PLString::calculateHeightWithText(
      PLMissionListCell::propertyText(m, "无"), ui::Font::named("PingFangSC-Regular", 12),
      screenWidth - 51);
  return base + propertyHeight;
}

// The cache holds heights without the checkbox extra, which is added on the way out. A cached 170
// is returned as 170 or, in selection mode, 198.5, so switching the mode needs no new measuring. A
// null row is measured as a blank model.
std::optional<double> PLMissionListTableView::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  const std::string key = os::format("%ld", static_cast<long>(indexPath.row));
  double height = 0;
  if (auto it = heightCache_.find(key); it != heightCache_.end()) {
    height = it->second;
  } else {
    const auto& model = dataArray_.at(static_cast<size_t>(indexPath.row));
    height = baseHeight(model ? *model : *PLMissionListModel::model());
    heightCache_[key] = height;
  }
  return bShowCheckbox_ ? height + kSelectionExtraHeight : height;
}

std::optional<double> PLMissionListTableView::heightForFooterInSection(ui::TableView&, int64_t) {
  // With no rows the footer takes the table's full height, so the empty-state view fills it;
  // otherwise it collapses to zero. viewForFooterInSection tests the same condition, and the two
  // must stay in step.
  return dataArray_.empty() ? bounds().height() : 0.0;
}

std::shared_ptr<ui::View> PLMissionListTableView::viewForFooterInSection(ui::TableView&, int64_t) {
  if (dataArray_.empty()) return noneView();
  return std::make_shared<ui::View>();
}

void PLMissionListTableView::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                     const ui::IndexPath& indexPath) {
  tableView.deselectRowAtIndexPath(indexPath, true);
  // The row is checked against the current array, so a tap on a row number that no longer exists
  // is ignored.
  if (!cellDidClick_ || static_cast<size_t>(indexPath.row) >= dataArray_.size()) return;
  auto block = cellDidClick_;
  block(dataArray_[static_cast<size_t>(indexPath.row)], *this);
}

void PLMissionListTableView::scrollViewDidScroll(ui::ScrollView&) {
  if (scrolledBlock_) {
    // Copied before the call for the same reason as in loadMoreData: the block may reset
    // scrolledBlock_ while running.
    auto block = scrolledBlock_;
    block();
  }
}
