/*
 * Two tables side by side show one tree: the left lists the classifications in dataAry_, the right
 * the children of the row in focus_. Both use this controller as data source and delegate, so the
 * callbacks tell them apart by address. A tap on the left moves the focus and refills
 * subcategories_; a tap on the right flips isSelect on the tree's own node. setDataAry may be
 * called before the view is loaded: it keeps the data, and viewDidLoad shows it at the end.
 */
#include "quotes/PLApprovalClassifyViewController.h"

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Color.h"
#include "quotes/PLClassifyTableViewCells.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {
// Entries that are not objects are skipped, and a value that is not an array gives no rows, so a
// reset from such a value empties both columns.
PLApprovalClassifyViewController::Rows plClassifyTreeOf(const os::Value& list) {
  PLApprovalClassifyViewController::Rows rows;
  if (!list.is_array()) return rows;
  for (const auto& entry : list)
    if (entry.is_object()) rows.push_back(PLEngineeringModel::fromDictionary(entry));
  return rows;
}
}  // namespace

void PLApprovalClassifyViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  ui::ViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
  auto me = self<PLApprovalClassifyViewController>();
  // The loop runs over the addresses of the two members, so each new table is stored in the member
  // itself and not in a loop copy.
  for (auto* table : {&leftTableView_, &rightTableView_}) {
    *table = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
    (*table)->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
    (*table)->setTableFooterView(std::make_shared<ui::View>());
    (*table)->setDataSource(std::static_pointer_cast<ui::TableViewDataSource>(me));
    (*table)->setDelegate(std::static_pointer_cast<ui::TableViewDelegate>(me));
    view()->addSubview(*table);
  }
  leftTableView_->registerClass<PLClassifyLeftTableViewCell>(
      PLClassifyLeftTableViewCell::kIdentifier);
  rightTableView_->registerClass<PLClassifyRightTableViewCell>(
      PLClassifyRightTableViewCell::kIdentifier);
  rightTableView_->setBackgroundColor(PLColorFromHex("#f5f5f5"));

  bar_ = std::make_shared<ui::View>();
  bar_->setBackgroundColor(ui::Color::whiteColor());
  view()->addSubview(bar_);
  auto weak = weakSelf<PLApprovalClassifyViewController>();
  // The tag does three jobs: it picks the look here, the position in viewDidLayoutSubviews and the
  // action in bottomBtnClick.
  for (long tag : {kResetTag, kSureTag}) {
    auto button = std::make_shared<ui::Button>();
    button->setTag(tag);
    button->layer().setCornerRadius(5);
    if (tag == kResetTag) {
      button->setTitle("重置");
      button->setBackgroundColor(ui::Color::whiteColor());
      button->layer().setBorderWidth(1);
      button->layer().setBorderColor(PLColorFromHex("#F0F0F0"));
      button->setTitleColor(PLColorFromHex(PLMainGreenHex));
    } else {
      button->setTitle("确定");
      button->setBackgroundColor(PLColorFromHex(PLMainGreenHex));
      button->setTitleColor(ui::Color::whiteColor());
    }
    button->addAction(
        [weak](ui::Control& sender) {
          // The button sits in this controller's own view, so a strong capture would let the
          // controller keep itself alive.
          if (auto self = weak.lock()) self->bottomBtnClick(static_cast<ui::Button&>(sender));
        },
        ui::TouchUpInside);
    bar_->addSubview(button);
  }
  reloadColumns();
}

void PLApprovalClassifyViewController::viewDidLayoutSubviews() {
  ui::ViewController::viewDidLayoutSubviews();
  const auto bounds = view()->bounds();
  const double columns = std::max(0.0, bounds.height() - kBarHeight);
  leftTableView_->setFrame({0, 0, kLeftWidth, columns});
  rightTableView_->setFrame({kLeftWidth, 0, std::max(0.0, bounds.width() - kLeftWidth), columns});
  bar_->setFrame({0, columns, bounds.width(), kBarHeight});
  // The 45 is two margins and one gap of 15. At a width of 375 each button is 165 wide: tag 0
  // starts at 15, tag 1 at 15 + 180 = 195 and ends at 360.
  const double buttonWidth = std::max(0.0, (bounds.width() - 45) / 2);
  for (const auto& button : bar_->subviews())
    button->setFrame(
        {15 + static_cast<double>(button->tag()) * (buttonWidth + 15), 10, buttonWidth, 40});
}

void PLApprovalClassifyViewController::setDataAry(Rows rows) {
  OS_ASSERT_MAIN_THREAD();
  dataAry_ = std::move(rows);
  subcategories_.clear();
  // With no focus set, focus() reads 0, so the right column starts from the first row of the new
  // tree and not from an index that belonged to the old one.
  focus_.reset();
  setSubData();
  // The table pointers are null until viewDidLoad has made them.
  if (isViewLoaded()) reloadColumns();
}

void PLApprovalClassifyViewController::reloadColumns() {
  leftTableView_->reloadData();
  if (!dataAry_.empty()) {
    leftTableView_->selectRowAtIndexPath(ui::IndexPath::forRow(0, 0), false,
                                         ui::TableViewScrollPosition::Top);
  }
  rightTableView_->reloadData();
}

const PLApprovalClassifyViewController::SubRows& PLApprovalClassifyViewController::subcategories() {
  // A flag and not emptiness tells whether the list was filled, since a classification without
  // children is a valid empty result.
  if (!subcategoriesFilled_) setSubData();
  return subcategories_;
}

void PLApprovalClassifyViewController::setSubData() {
  subcategoriesFilled_ = true;
  subcategories_.clear();
  const size_t at = focus();
  // Only the pointers are copied, so a tick made through subcategories_ lands in the tree that
  // dataAry_ holds. A null row or an empty tree leaves the right column empty.
  if (at < dataAry_.size() && dataAry_[at]) subcategories_ = dataAry_[at]->children;
}

void PLApprovalClassifyViewController::bottomBtnClick(ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  if (sender.tag() == kResetTag) {
    // The reset builds new nodes from engineeringDic_, so neither ticks nor cleared selectedStatus
    // flags of the old nodes carry over.
    setDataAry(plClassifyTreeOf(engineeringDic_));
    return;
  }
  os::Value tree = os::Value::array();
  for (const auto& row : dataAry_)
    if (row) tree.push_back(row->toDictionary());
  os::NotificationCenter::defaultCenter().post(PLMissionApprovalClassifyChangedNotification, tree,
                                               os::Value(), this);
}

int64_t PLApprovalClassifyViewController::numberOfRowsInSection(ui::TableView& tableView, int64_t) {
  if (&tableView == leftTableView_.get()) return static_cast<int64_t>(dataAry_.size());
  return static_cast<int64_t>(subcategories().size());
}

std::shared_ptr<ui::TableViewCell> PLApprovalClassifyViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  const auto row = static_cast<size_t>(indexPath.row);
  if (&tableView == leftTableView_.get()) {
    auto cell = std::static_pointer_cast<PLClassifyLeftTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(PLClassifyLeftTableViewCell::kIdentifier,
                                                    indexPath));
    cell->setModel(row < dataAry_.size() ? dataAry_[row] : nullptr);
    return cell;
  }
  auto cell = std::static_pointer_cast<PLClassifyRightTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(PLClassifyRightTableViewCell::kIdentifier,
                                                  indexPath));
  cell->setSubModelData(row < subcategories_.size() ? subcategories_[row] : nullptr);
  return cell;
}

std::optional<double> PLApprovalClassifyViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath&) {
  // Both tables use the left cell's height, which keeps the rows of the two columns level.
  return PLClassifyLeftTableViewCell::kHeight;
}

void PLApprovalClassifyViewController::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                               const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  const auto row = static_cast<size_t>(indexPath.row);
  if (&tableView == leftTableView_.get()) {
    if (row >= dataAry_.size()) return;
    focus_ = row;
    setSubData();
    rightTableView_->reloadData();
    return;
  }
  if (row >= subcategories_.size() || !subcategories_[row]) return;
  auto& sub = *subcategories_[row];
  sub.isSelect = !sub.isSelect;
  if (sub.selectedStatus && !sub.isSelect) {
    // Its items and prices go with the tick; the warning comes once per saved node.
    PLToast::shareInstance().showMessage("取消勾选确认后不可撤回，需手动重新填写!");
    sub.selectedStatus = false;
  }
  rightTableView_->reloadData();
  // The parent row is filled again after a tick and then selected again, so that it stays marked
  // as the one in focus.
  const auto left = ui::IndexPath::forRow(static_cast<int64_t>(focus()), 0);
  leftTableView_->reloadRowsAtIndexPaths({left}, ui::TableViewRowAnimation::None);
  leftTableView_->selectRowAtIndexPath(left, true, ui::TableViewScrollPosition::None);
}
