#include "missions/detail/PLMuiltpleSelectCompanyTableView.h"

#include <algorithm>
#include <iterator>

#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringLayout.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Image.h"
#include "platform/ui/Nib.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLBatchRecheckChooseFloorCell.h"
#include "workbench/report_forms/PLReportFormSiftButtons.h"

namespace {

using View = PLMuiltpleSelectCompanyTableView;

constexpr const char* kRowCell = "PLBatchRecheckChooseFloorCell";
constexpr double kRowHeight = 48;
constexpr double kRowPadding = 28;
constexpr double kOneLineHeight = 20;
// The label's width is the screen's less the check mark and the margins.
constexpr double kLabelInset = 67;
constexpr double kEmptyWidth = 200;
constexpr double kEmptyHeight = 150;
constexpr double kEmptyRaise = 50;

struct EmptyState {
  const char* text;
  const char* image;
};
constexpr EmptyState kEmptyStates[] = {
    {"呀，暂无可选责任方", "no_responsibleParty"},
    {"呀，暂无可选项目", "no_project"},
    {"呀，暂无可选分期", "no_batch"},
    {"呀，暂无可选楼栋", "no_building"},
    {"呀，暂无可选抄送人", "no_contacter"},
    {"呀，暂无可选维保负责人", "no_contacter"},
};

const std::optional<std::string> kNoValue;

}  // namespace

std::shared_ptr<PLMuiltpleSelectCompanyTableView> PLMuiltpleSelectCompanyTableView::make(
    const ui::Rect& frame) {
  auto view = std::make_shared<PLMuiltpleSelectCompanyTableView>(frame);
  view->tableView_->setDataSource(view);
  view->tableView_->setDelegate(view);
  auto weak = view->weakSelf<PLMuiltpleSelectCompanyTableView>();
  for (const auto& button : {view->resetButton_, view->confirmButton_}) {
    button->addAction(
        [weak](ui::Control& sender) {
          if (auto self = weak.lock()) self->btnClicked(sender);
        },
        ui::TouchUpInside);
  }
  return view;
}

PLMuiltpleSelectCompanyTableView::PLMuiltpleSelectCompanyTableView(const ui::Rect& frame)
    : ui::View(frame) {
  setBackgroundColor(PLColorFromHex(PLWhiteHex));
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  tableView_->setEstimatedRowHeight(kRowHeight);
  tableView_->setTableHeaderView(std::make_shared<ui::View>(ui::Rect()));
  tableView_->setTableFooterView(std::make_shared<ui::View>(ui::Rect()));
  tableView_->registerNib(ui::Nib::nibWithName(kRowCell), kRowCell);
  addSubview(tableView_);

  noView_ = std::make_shared<PLNoContentInfromationView>();
  noView_->setHidden(true);
  addSubview(noView_);

  resetButton_ = PLReportFormSiftButtons::reset(kResetTag);
  confirmButton_ =
      PLReportFormSiftButtons::confirm(PLReportFormSiftButtons::confirmText(), kConfirmTag);
  // The buttons stay in front of the list.
  addSubview(resetButton_);
  addSubview(confirmButton_);
}

PLMuiltpleSelectCompanyTableView::~PLMuiltpleSelectCompanyTableView() = default;

// ---- the kinds ----

std::optional<std::string> PLMuiltpleSelectCompanyTableView::rowText(
    std::int64_t kind, const PLNameSfidListModel& row) {
  switch (kind) {
    case ResponsibleParty:
      return row.orgName;
    case Project:
      return row.name;
    case Stage:
      return row.stageName;
    case Building:
      return row.buildingName;
    case CopyTo:
    case MaintenanceLeader: {
      const std::string none = PLLocalizedText("pl_common_None");
      return os::format("%@ (%@)", PLStringOrDefault(row.name, none),
                        PLStringOrDefault(row.email, none));
    }
    default:
      return std::nullopt;
  }
}

const std::optional<std::string>& PLMuiltpleSelectCompanyTableView::rowKey(
    std::int64_t kind, const PLNameSfidListModel& row) {
  switch (kind) {
    case ResponsibleParty:
      return row.orgId;
    case Project:
      return row.productId;
    case Stage:
      return row.stageId;
    case Building:
      return row.buildingId;
    case CopyTo:
    case MaintenanceLeader:
      return row.email;
    default:
      return kNoValue;
  }
}

bool PLMuiltpleSelectCompanyTableView::hasKey(std::int64_t kind, const PLNameSfidListModel& row) {
  return !PLString::isIDEmpty(rowKey(kind, row));
}

std::string PLMuiltpleSelectCompanyTableView::labelText(const PLNameSfidListModel& row) const {
  const auto text = rowText(selectType_, row);
  if (!hasKey(selectType_, row)) return os::format("(问题数据)--%@", text);
  return PLStringOrDefault(text, PLLocalizedText("pl_common_None"));
}

// ---- set-up ----

void PLMuiltpleSelectCompanyTableView::setIsMuiltpleSelectAble(bool multiple) {
  OS_ASSERT_MAIN_THREAD();
  isMuiltpleSelectAble_ = multiple;
  if (!multiple) {
    resetButton_->setHidden(true);
    confirmButton_->setHidden(true);
  }
  setNeedsLayout();
}

void PLMuiltpleSelectCompanyTableView::setRightArray(Rows rows) {
  OS_ASSERT_MAIN_THREAD();
  rightArray_ = std::move(rows);
  heights_.assign(rightArray_.size(), std::nullopt);
  tableView_->reloadData();
  updateEmptyState();
}

void PLMuiltpleSelectCompanyTableView::setSelfFooterView(std::shared_ptr<ui::View> view) {
  OS_ASSERT_MAIN_THREAD();
  if (selfFooterView_) selfFooterView_->removeFromSuperview();
  selfFooterView_ = std::move(view);
  if (selfFooterView_) insertSubviewBelow(selfFooterView_, resetButton_.get());
  setNeedsLayout();
}

void PLMuiltpleSelectCompanyTableView::updateEmptyState() {
  const bool empty = rightArray_.empty();
  noView_->setHidden(!empty);
  if (!empty || selectType_ < 0 || static_cast<size_t>(selectType_) >= std::size(kEmptyStates))
    return;
  const EmptyState& state = kEmptyStates[static_cast<size_t>(selectType_)];
  noView_->noContentRemark()->setText(state.text);
  noView_->noContentImgView()->setImage(ui::Image::named(state.image));
}

void PLMuiltpleSelectCompanyTableView::scrollTop() {
  OS_ASSERT_MAIN_THREAD();
  os::MainQueue::after(0.2, [weak = weakSelf<PLMuiltpleSelectCompanyTableView>()] {
    auto self = weak.lock();
    if (!self || self->rightArray_.empty()) return;
    self->tableView_->scrollToRowAtIndexPath(ui::IndexPath::forRow(0, 0),
                                             ui::TableViewScrollPosition::Top, false);
  });
}

void PLMuiltpleSelectCompanyTableView::layoutSubviews() {
  ui::View::layoutSubviews();
  const ui::Rect b = bounds();
  const bool buttons = !resetButton_->isHidden();
  double bottom = b.height();
  if (buttons) {
    bottom -= kButtonHeight;
    const double half = b.width() / 2;
    resetButton_->setFrame({0, bottom, half, kButtonHeight});
    confirmButton_->setFrame({half, bottom, b.width() - half, kButtonHeight});
  }
  if (selfFooterView_) {
    bottom -= kFooterHeight;
    selfFooterView_->setFrame({0, bottom, b.width(), kFooterHeight});
  }
  tableView_->setFrame({0, 0, b.width(), std::max(0.0, bottom)});
  noView_->setFrame({(b.width() - kEmptyWidth) / 2, (b.height() - kEmptyHeight) / 2 - kEmptyRaise,
                     kEmptyWidth, kEmptyHeight});
}

// ---- the list ----

int64_t PLMuiltpleSelectCompanyTableView::numberOfRowsInSection(ui::TableView&, int64_t) {
  return static_cast<int64_t>(rightArray_.size());
}

std::shared_ptr<ui::TableViewCell> PLMuiltpleSelectCompanyTableView::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<PLBatchRecheckChooseFloorCell>(
      tableView.dequeueReusableCellWithIdentifier(kRowCell, indexPath));
  const auto index = static_cast<size_t>(indexPath.row);
  const Row row = index < rightArray_.size() ? rightArray_[index] : nullptr;
  if (!row) return cell;
  cell->label().setNumberOfLines(0);
  cell->label().setText(labelText(*row));
  cell->checkMarkButton().setHidden(!isMuiltpleSelectAble_);
  cell->checkMarkButton().setSelected(isMuiltpleSelectAble_ && row->isSelect);
  cell->rightMarkButton().setHidden(isMuiltpleSelectAble_);
  cell->rightMarkButton().setSelected(!isMuiltpleSelectAble_ && row->isSelect);
  return cell;
}

std::optional<double> PLMuiltpleSelectCompanyTableView::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  const auto index = static_cast<size_t>(indexPath.row);
  if (index >= rightArray_.size() || !rightArray_[index]) return kRowHeight;
  auto& height = heights_[index];
  if (!height) {
    const double measured = PLString::calculateHeightWithText(labelText(*rightArray_[index]),
                                                              PLFontNamed("PingFangSC-Regular", 14),
                                                              PLScreenWidth() - kLabelInset);
    height = measured > kOneLineHeight ? measured + kRowPadding : kRowHeight;
  }
  return *height;
}

// ---- reactions ----

void PLMuiltpleSelectCompanyTableView::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                               const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  tableView.deselectRowAtIndexPath(indexPath, false);
  const auto index = static_cast<size_t>(indexPath.row);
  if (index >= rightArray_.size() || !rightArray_[index]) return;
  const Row row = rightArray_[index];
  if (!hasKey(selectType_, *row)) {
    PLToast::shareInstance().showMessage(kProblemRowText);
    return;
  }
  row->isSelect = !row->isSelect;
  if (auto* cell = dynamic_cast<PLBatchRecheckChooseFloorCell*>(
          tableView.cellForRowAtIndexPath(indexPath))) {
    cell->checkMarkButton().setSelected(row->isSelect);
    cell->rightMarkButton().setSelected(row->isSelect);
    if (isMuiltpleSelectAble_ && row->isSelect) cell->checkMarkButton().showAnimation();
  }
  if (!isMuiltpleSelectAble_) report({row});
}

void PLMuiltpleSelectCompanyTableView::btnClicked(const ui::Control& sender) {
  OS_ASSERT_MAIN_THREAD();
  if (sender.tag() == kResetTag) {
    for (const auto& row : rightArray_)
      if (row) row->isSelect = false;
    tableView_->reloadData();
    return;
  }
  if (sender.tag() != kConfirmTag) return;
  Rows ticked;
  for (const auto& row : rightArray_)
    if (row && row->isSelect) ticked.push_back(row);
  report(ticked);
}

void PLMuiltpleSelectCompanyTableView::report(const Rows& rows) {
  auto delegate = plDelegate_.lock();
  if (!delegate || !delegate->plMuiltpleSelectionConfirmResult) return;
  // A copy: the report may close the screen that holds the delegate.
  auto block = delegate->plMuiltpleSelectionConfirmResult;
  block(rows);
}
