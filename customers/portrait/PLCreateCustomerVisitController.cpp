/*
 * Collects one customer visit in a single request model and sends it. Loading the view seeds the
 * model with the current time, the signed-in user and the room, then builds the save button and
 * the table. Pickers, the order chooser and the text cells write back into that model through
 * callbacks that hold the controller weakly; values shown as text but sent as codes or ids are
 * kept separately for the rows. A change of visit type or summary recomputes the save button. A
 * save locks the button until its answer, and success leads on to the customer form with the new
 * visit's id.
 */
#include "customers/portrait/PLCreateCustomerVisitController.h"

#include <algorithm>

#include "customers/info_file/PLSelectContentPickView.h"
#include "customers/info_file/cells/PLUpdateCIFTextViewTableViewCell.h"
#include "customers/info_file/cells/PLUpdateCIFToSelectTableViewCell.h"
#include "customers/info_file/form/PLMissionProcessReportUpdateCIFViewController.h"
#include "customers/portrait/PLCustomerVisitTypeTable.h"
#include "customers/portrait/PLInputTableViewCell.h"
#include "customers/portrait/PLPropertyFileCustomerVisitHandel.h"
#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Screen.h"
#include "property_files/PLPropertyRepairAndComplaintsController.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/pickers/PLSelectTimeDatePickerView.h"
#include "ui/style/PLConstants.h"

namespace {

// Reuse identifiers: registration in setupTableView and the dequeue calls must use the same ones.
// The separator's plain cell also serves as the fallback when a dequeued cell has an unexpected
// type.
constexpr const char* kVisitSelectCell = "SelectCell";
constexpr const char* kVisitTextCell = "TextCell";
constexpr const char* kVisitSeparateCell = "separateCell";
constexpr const char* kVisitPrompt = "请选择";
constexpr double kVisitRowHeight = 56;
// The three long text rows start at this height; a height reported by the cell replaces it later.
constexpr double kVisitInputHeight = 80;
constexpr double kVisitPickerHeight = 312;
constexpr double kVisitSaveHeight = 50;

// A decimal integer, 0 for anything else.
std::int64_t visitWholeNumber(const std::string& text) {
  // The limit of 18 digits keeps std::stoll from throwing: the largest accepted text, eighteen
  // nines, still fits in 64 bits, while a longer one might not. Signs, spaces and decimal points
  // fail the digit test too, so "-5" and "12.0" both give 0.
  if (text.empty() || text.size() > 18 ||
      !std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= '0' && c <= '9'; }))
    return 0;
  return std::stoll(text);
}

// An empty entry is no entry: only filled optional fields are sent.
std::optional<std::string> visitFilled(const std::optional<std::string>& text) {
  // Typing something and deleting it again therefore puts the field back to absent instead of
  // leaving an empty string in the request.
  return PLString::isNilOrEmpty(text) ? std::nullopt : text;
}

// Places a picker along the bottom edge at full width: on a screen 812 high its top is at 812 -
// 312 = 500. The size is read at each call, so a picker opened later uses the bounds of that
// moment.
ui::Rect visitPickerFrame() {
  const ui::Rect screen = ui::Screen::main().bounds();
  return ui::Rect(0, screen.size.height - kVisitPickerHeight, screen.size.width,
                  kVisitPickerHeight);
}

}  // namespace

// The titles are indexed by row number, so their order must follow TypeRow (0) to OrderRow (4).
// The rows from the separator on have no entry here; inputCell chooses its own titles.
PLCreateCustomerVisitController::PLCreateCustomerVisitController()
    : requestModel_(PLCustomerVisitCommonRequestModel::model()),
      titleArray_{"拜访类型", "拜访时间", "拜访人", "同行人（选填）", "关联工单（选填）"} {}

PLCreateCustomerVisitController::~PLCreateCustomerVisitController() = default;

void PLCreateCustomerVisitController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("新建拜访");
  // The time row has a value from the start, so unlike type and summary it isn't part of the check
  // that opens the save button.
  requestModel_->visitTime = visitWholeNumber(PLString::currentDateTransformToTimeSp());
  auto user = PLSingleton::shareInstance().user();
  // With nobody signed in, or no account id, the visitor id is an empty string rather than absent.
  requestModel_->visitorId = user && user->accountId ? *user->accountId : std::string();
  // The room is copied once, here. The opener has to set roomId before the view loads; a later
  // change to it would not reach the request.
  requestModel_->roomId = roomId;
  // buildLayout creates the table that setupTableView configures, so the two can't be swapped.
  buildLayout();
  setupTableView();
}

// The table over the save button, which starts in its grey state.
void PLCreateCustomerVisitController::buildLayout() {
  auto content = plView();
  // The button is created and added before the table because the table's bottom edge is
  // constrained to the button's top.
  updateButton_ = std::make_shared<PLShadowButton>();
  updateButton_->setTitle(std::string("保存"));
  updateButton_->titleLabel().setFont(PLFont(PLFontNameType::regular, 16));
  updateButton_->setBackgroundColor(ui::Color::whiteColor());
  // The controller owns the button and the button keeps its action, so a strong capture would make
  // the two hold each other alive.
  auto weak = weakSelf<PLCreateCustomerVisitController>();
  updateButton_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->updateCustomerInfoClick();
      },
      ui::TouchUpInside);
  content->addSubview(updateButton_);
  updateButton_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(*content);
    make.height().equalTo(kVisitSaveHeight);
  });

  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  content->addSubview(tableView_);
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(*content);
    make.bottom().equalTo(updateButton_->topAnchor());
  });
  // Called last, once the button exists. The model has no type or summary picked on this screen
  // yet, which gives the grey, untappable state.
  refreshUpdateButton();
}

void PLCreateCustomerVisitController::setupTableView() {
  tableView_->setDelegate(self<PLCreateCustomerVisitController>());
  tableView_->setDataSource(self<PLCreateCustomerVisitController>());
  tableView_->registerClass(kVisitSelectCell, [] {
    return std::make_shared<PLUpdateCIFToSelectTableViewCell>(ui::TableViewCellStyle::Default,
                                                              kVisitSelectCell);
  });
  tableView_->registerClass(kVisitTextCell, [] {
    return std::make_shared<PLUpdateCIFTextViewTableViewCell>(ui::TableViewCellStyle::Default,
                                                              kVisitTextCell);
  });
  tableView_->registerClass<ui::TableViewCell>(kVisitSeparateCell);
  // The nib's name is also its reuse identifier; inputCell dequeues with the same constant.
  tableView_->registerNib(ui::Nib::nibWithName(PLInputTableViewCell::kNibName),
                          PLInputTableViewCell::kNibName);
  tableView_->setEstimatedRowHeight(kVisitRowHeight);
}

// ---- reactions ----

void PLCreateCustomerVisitController::refreshUpdateButton() {
  OS_ASSERT_MAIN_THREAD();
  // An empty string counts as missing, just like an absent value. Companions, orders, reason and
  // the customer's words don't take part, since they are optional.
  const bool ready = !PLString::isNilOrEmpty(requestModel_->visitType) &&
                     !PLString::isNilOrEmpty(requestModel_->summary);
  // A save on its way keeps the button shut until its answer.
  updateButton_->setUserInteractionEnabled(ready && !saving_);
  // Colour and image follow completeness alone. During a save a complete form stays green although
  // the button doesn't react.
  updateButton_->setTitleColor(PLColorFromHex(ready ? "#00BA91" : "#C8C8C8"));
  updateButton_->setImage(ui::Image::named(ready ? "pl_home_house_room_update_green"
                                                 : "pl_home_house_room_update_grey"));
}

void PLCreateCustomerVisitController::updateCustomerInfoClick() {
  submitCustomerVisit();
}

// An update block without changes makes the table ask for its row heights again while keeping the
// existing cells. Reloading the row instead would replace the cell the user is typing in. Callers
// store the new height in rowHeights_ first, because heightForRowAtIndexPath reads it from there.
void PLCreateCustomerVisitController::remeasureRows() {
  tableView_->beginUpdates();
  tableView_->endUpdates();
}

void PLCreateCustomerVisitController::showVisitTypePicker() {
  // Closes the keyboard first, so it doesn't compete with the picker for the bottom of the screen.
  view()->endEditing(true);
  auto picker = PLSelectContentPickView::initWithFrame(visitPickerFrame());
  std::vector<std::string> names;
  // The picker works with names alone; the matching code is looked up again when a name comes
  // back.
  for (const auto& type : PLCustomerVisitTypeTable) names.emplace_back(type.name);
  picker->setContentAray(std::move(names));
  picker->setTitleText("拜访类型");
  auto weak = weakSelf<PLCreateCustomerVisitController>();
  picker->setResultCallBack([weak](const std::string& name) {
    auto self = weak.lock();
    if (!self) return;
    // The name is kept for display and the code goes into the request. Both are set before the row
    // reloads, because the reload builds the cell from visitTypeValue_.
    self->visitTypeValue_ = name;
    self->requestModel_->visitType = PLCustomerVisitTypeCode(name);
    self->tableView_->reloadRowsAtIndexPaths({ui::IndexPath::forRow(TypeRow, 0)},
                                             ui::TableViewRowAnimation::Automatic);
    self->refreshUpdateButton();
  });
  picker->show();
}

void PLCreateCustomerVisitController::showVisitTimePicker() {
  auto picker = PLSelectTimeDatePickerView::create(visitPickerFrame(), "", 1);
  picker->setShouldTimeBiggerThanNow(true);
  picker->setDateCompMode(0);
  picker->setNoticeTitle(std::string("拜访时间须小于当前时间"));
  auto weak = weakSelf<PLCreateCustomerVisitController>();
  picker->setDidSelectDate([weak](const std::string& text) {
    auto self = weak.lock();
    if (!self) return;
    // The picker's text is parsed with dashes, the format it must deliver; the row later shows the
    // same moment with slashes. A conversion result that isn't plain digits is stored as 0.
    self->requestModel_->visitTime =
        visitWholeNumber(PLString::getTimeSpWithTimeString(text, "yyyy-MM-dd HH:mm"));
    self->tableView_->reloadRowsAtIndexPaths({ui::IndexPath::forRow(TimeRow, 0)},
                                             ui::TableViewRowAnimation::Automatic);
  });
  picker->show();
}

// Pushes the order list for the same room and waits for its confirmation. Leaving that list
// without confirming changes nothing here, since the callback is the one place that writes the
// orders.
void PLCreateCustomerVisitController::showOrderChooser() {
  auto chooser = std::make_shared<PLPropertyRepairAndComplaintsController>();
  chooser->roomId = roomId;
  chooser->showState = 0;
  auto weak = weakSelf<PLCreateCustomerVisitController>();
  chooser->confirmChoiceClickedBlock = [weak](const std::string& orderIds, std::uint64_t count) {
    auto self = weak.lock();
    if (!self) return;
    // Confirming with no orders clears the field from the request. The row text comes from the
    // count alone, so 3 orders read "已选择3项" and an empty choice with count 0 reads "已选择0项", not
    // the prompt.
    self->requestModel_->orderIds = visitFilled(orderIds);
    self->associatedOrderValue_ = os::format("已选择%ld项", static_cast<long>(count));
    self->tableView_->reloadRowsAtIndexPaths({ui::IndexPath::forRow(OrderRow, 0)},
                                             ui::TableViewRowAnimation::Automatic);
    // Popping is this controller's task, done after the row has been updated.
    if (auto* nav = self->navigationController()) nav->popViewController(true);
  };
  if (auto* nav = navigationController()) nav->pushViewController(chooser, true);
}

// ---- requests ----

void PLCreateCustomerVisitController::submitCustomerVisit() {
  OS_ASSERT_MAIN_THREAD();
  // One visit per save: a second tap before the answer would record the visit twice.
  if (saving_) return;
  // Set before the refresh, which reads it to shut the button. Both answers clear it and refresh
  // again; an answer path that skipped this would leave the form unable to save.
  saving_ = true;
  refreshUpdateButton();
  PLLoading::showLoadingHUD("", 0);
  auto weak = weakSelf<PLCreateCustomerVisitController>();
  PLPropertyFileCustomerVisitHandel().requestWithModel(
      requestModel_, PLPropertyFileCustomerVisitHandel::RequestType::AddCustomerVisitRequest,
      [weak](const PLPropertyFileCustomerVisitHandel::Result& result) {
        // Dismissed before the check on the controller: the loading display is shared, and would
        // stay up if the screen had gone before the answer.
        PLLoading::dismissLoadingHUD();
        auto self = weak.lock();
        if (!self) return;
        self->saving_ = false;
        self->refreshUpdateButton();
        // The delegate is held weakly, so an opener that no longer exists is skipped. It is told
        // before the next form is pushed.
        if (auto listener = self->delegate.lock()) listener->haveCreateCustomerVisitRefresh();
        PLToast::shareInstance().showMessage("新建拜访成功");
        auto form = std::make_shared<PLMissionProcessReportUpdateCIFViewController>();
        form->setSubmitButtonTitle("保存");
        // An absent owner list becomes an empty one, so the form still opens. Customers and visit
        // id are handed over before the push.
        form->setCustomers(self->ownerList.value_or(Owners{}));
        form->setVisitId(result.visitId);
        if (auto* nav = self->navigationController()) nav->pushViewController(form, true);
      },
      [weak](const std::string& message) {
        PLLoading::dismissLoadingHUD();
        // The message is shown even when the screen has gone; just the state of the form depends
        // on the controller. Nothing in the model is touched, so the same values can be sent
        // again.
        PLToast::shareInstance().showMessage(message);
        auto self = weak.lock();
        if (!self) return;
        self->saving_ = false;
        self->refreshUpdateButton();
      });
}

// ---- table ----

int64_t PLCreateCustomerVisitController::numberOfRowsInSection(ui::TableView&, int64_t) {
  // The section argument is ignored: the form is one section with a fixed set of rows.
  return RowCount;
}

// Fills a row from the model and the display texts. Rows fall into four groups: chooser rows,
// plain text rows, the separator, and the long inputs left to inputCell. Cells are reused, so
// settings that differ between rows sharing an identifier have to be set again here.
std::shared_ptr<ui::TableViewCell> PLCreateCustomerVisitController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  const int64_t row = indexPath.row;
  auto weak = weakSelf<PLCreateCustomerVisitController>();
  if (row == TypeRow || row == TimeRow || row == OrderRow) {
    // The cast yields null if the cell is of another class; the plain cell then stands in, so the
    // table still receives a cell.
    auto cell = std::dynamic_pointer_cast<PLUpdateCIFToSelectTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(kVisitSelectCell, indexPath));
    if (!cell) return tableView.dequeueReusableCellWithIdentifier(kVisitSeparateCell, indexPath);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    cell->setTitle(titleArray_[static_cast<size_t>(row)]);
    cell->contentButton().setHidden(true);
    if (row == TypeRow) {
      cell->setContent(PLStringOrDefault(visitTypeValue_, std::string(kVisitPrompt)));
    } else if (row == TimeRow) {
      cell->setContent(PLString::timeWithTimeIntervalString(
          std::to_string(requestModel_->visitTime.value_or(0)), "yyyy/MM/dd HH:mm"));
    } else {
      cell->setContent(PLStringOrDefault(associatedOrderValue_, std::string(kVisitPrompt)));
    }
    return cell;
  }
  if (row == VisitorRow || row == PartnerRow) {
    auto cell = std::dynamic_pointer_cast<PLUpdateCIFTextViewTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(kVisitTextCell, indexPath));
    if (!cell) return tableView.dequeueReusableCellWithIdentifier(kVisitSeparateCell, indexPath);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    cell->setTitle(titleArray_[static_cast<size_t>(row)]);
    if (row == VisitorRow) {
      auto user = PLSingleton::shareInstance().user();
      cell->setContent(user ? PLStringOrDefault(user->name, std::string("无")) : "无");
      cell->contentTextView().setEditAble(false);
      // This row shares its cell class with the companion row. Without clearing the callbacks, a
      // cell reused from there could still write into the companion field or change that row's
      // height.
      cell->setCIFTextViewResultBlock(nullptr);
      cell->setCIFTextViewHeightBlock(nullptr);
      return cell;
    }
    // Editing is switched back on because the cell may have served the read-only visitor row
    // before.
    cell->contentTextView().setEditAble(true);
    cell->setCIFTextViewResultBlock([weak](const std::string& text) {
      if (auto self = weak.lock()) self->requestModel_->partner = visitFilled(text);
    });
    // The callback is stored in the cell it refers to, so it holds the cell weakly to avoid a
    // cycle.
    std::weak_ptr<PLUpdateCIFTextViewTableViewCell> weakCell = cell;
    cell->setCIFTextViewHeightBlock([weak, weakCell] {
      auto self = weak.lock();
      auto row = weakCell.lock();
      if (!self || !row) return;
      // The height is measured at the cell's present width and stored before the table is asked to
      // measure again.
      self->rowHeights_[PartnerRow] = row->heightForWidth(row->bounds().width());
      self->remeasureRows();
    });
    return cell;
  }
  if (row == SeparatorRow) {
    auto cell = tableView.dequeueReusableCellWithIdentifier(kVisitSeparateCell, indexPath);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    // Cell and content view are both coloured, so neither shows through as a differently coloured
    // strip.
    cell->setBackgroundColor(PLPaleGrayBackgroundColor());
    cell->contentView().setBackgroundColor(PLPaleGrayBackgroundColor());
    return cell;
  }
  return inputCell(tableView, indexPath);
}

std::shared_ptr<ui::TableViewCell> PLCreateCustomerVisitController::inputCell(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  const int64_t row = indexPath.row;
  auto cell = std::dynamic_pointer_cast<PLInputTableViewCell>(
      tableView.dequeueReusableCellWithIdentifier(PLInputTableViewCell::kNibName, indexPath));
  if (!cell) return tableView.dequeueReusableCellWithIdentifier(kVisitSeparateCell, indexPath);
  const char* title = row == SummaryRow  ? "拜访小结"
                      : row == ReasonRow ? "拜访原因（选填）"
                                         : "客户原音/诉求（选填）";
  cell->configTitle(title, "", "", "请输入…");
  auto weak = weakSelf<PLCreateCustomerVisitController>();
  std::weak_ptr<PLInputTableViewCell> weakCell = cell;
  // The row number is captured by value, since the index path is a reference that may be gone when
  // the callback runs. The cell is held weakly because it owns this callback.
  cell->heightCallBack = [weak, weakCell, row] {
    auto self = weak.lock();
    auto input = weakCell.lock();
    if (!self || !input) return;
    // The row takes the height of the input's text view as it stands, without extra margin.
    self->rowHeights_[row] = input->inputTextView().frame().height();
    self->remeasureRows();
  };
  cell->contentCallBack = [weak, row](const std::optional<std::string>& text) {
    auto self = weak.lock();
    if (!self) return;
    auto& model = *self->requestModel_;
    if (row == SummaryRow) {
      model.summary = visitFilled(text);
      // Of the three inputs just the summary is required, so it alone has to recheck the button
      // while the user types.
      self->refreshUpdateButton();
    } else if (row == ReasonRow) {
      model.visitReason = visitFilled(text);
    } else {
      model.custAppeal = visitFilled(text);
    }
  };
  return cell;
}

std::optional<double> PLCreateCustomerVisitController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  const int64_t row = indexPath.row;
  if (row == SeparatorRow) return 10.0;
  // A stored height wins over the defaults. The companion row, for instance, is 56 high until its
  // cell reports, say, 74, and 74 from then on.
  if (const auto it = rowHeights_.find(row); it != rowHeights_.end()) return it->second;
  // The separator (5) has already returned, so this covers rows 6 to 8.
  if (row >= SummaryRow) return kVisitInputHeight;
  return kVisitRowHeight;
}

std::optional<double> PLCreateCustomerVisitController::estimatedHeightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath&) {
  // A constant estimate, independent of rowHeights_; the real height comes from
  // heightForRowAtIndexPath.
  return kVisitRowHeight;
}

void PLCreateCustomerVisitController::didSelectRowAtIndexPath(ui::TableView&,
                                                              const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  switch (indexPath.row) {
    case TypeRow:
      showVisitTypePicker();
      break;
    case TimeRow:
      showVisitTimePicker();
      break;
    case OrderRow:
      showOrderChooser();
      break;
    // Typed rows, the visitor and the separator have nothing to open.
    default:
      break;
  }
}
