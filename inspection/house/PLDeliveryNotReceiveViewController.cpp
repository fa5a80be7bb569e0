/*
 * Lets the user pick one reason, add a remark and submit, in a mode set by type: 0 records why a
 * room is not taken over yet, 1 nullifies a problem, and other values close one. viewDidLoad fixes
 * the list of reasons and setupUI builds the table and the submit button. A tapped reason, an
 * answer about the signature and the text callback all lead to updateSubmitButtonStatus, which
 * decides whether the button responds. submitClick then either inserts a record and offers the
 * upload, or changes the problem and returns to an earlier screen.
 */
#include "inspection/house/PLDeliveryNotReceiveViewController.h"

#include <algorithm>
#include <utility>

#include "customers/info_file/cells/PLUpdateCIFToSelectTableViewCell.h"
#include "foundation/media/PLButton.h"
#include "foundation/media/PLColor.h"
#include "foundation/net/PLCurrentTimeInterval.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "inspection/house/PLDeliveryNotReceiveCell.h"
#include "inspection/house/PLHouseDetailViewController.h"
#include "inspection/house/PLHouseRecordSubmitFlow.h"
#include "inspection/house/PLNotReceiveRecordViewController.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"
#include "storage/db/house/PLBuildingControl.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr const char* kReasonsRoomState =
    "com.relRoomStatusChangeNotificationKey.notification.pelor";
constexpr const char* kReasonsVisitTime = "com.UpdateDeliveryVisitTime.notification.pelor";
constexpr const char* kReasonsRemarkCell = "remarkCell";
constexpr const char* kReasonsSignedCell = "signedSelectionCell";
constexpr double kReasonsRowHeight = 56;
constexpr double kReasonsRemarkHeight = 160;
constexpr double kReasonsBarHeight = 56;
}  // namespace

// ---- state ----

std::vector<std::string> PLDeliveryNotReceiveViewController::tempNotReceiveReasons() {
  // The position is the key into notReceiveReasonCode_, so the first four entries must keep the
  // order of its codes. The signature row comes last and has no code; "其他" has to stay directly
  // before it, as isOtherItem finds it by counting from the end.
  std::vector<std::string> rows = {"设计缺陷", "工程质量瑕疵", "与销售承诺不符", "其他"};
  if (isShenzhen()) rows.push_back("客户是否签字");
  return rows;
}

std::vector<std::string> PLDeliveryNotReceiveViewController::invalidReasons() {
  // "其他" has to be the last entry here and in closeReasons, because isOtherItem takes the last row
  // in these modes.
  return {"问题登记错误", "问题不存在", "其他"};
}

std::vector<std::string> PLDeliveryNotReceiveViewController::closeReasons() {
  return {"协商后无须修复", "无法与业主达成一致", "其他"};
}

std::vector<std::string> PLDeliveryNotReceiveViewController::signedOptions() {
  return {"是", "否"};
}

bool PLDeliveryNotReceiveViewController::isShenzhen() {
  auto user = PLSingleton::shareInstance().user();
  return user && user->companyCode().value_or("") == kSignedCompany;
}

PLUnacceptedreasonControl::Reasons PLDeliveryNotReceiveViewController::overturnArray(
    const PLUnacceptedreasonControl::Reasons& rows) {
  // Reversing first makes the stable sort put the later of two equal times in front. Times 5, 7, 7
  // at positions 0, 1, 2 come out as positions 2, 1, 0.
  PLUnacceptedreasonControl::Reasons out(rows.rbegin(), rows.rend());
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
    return a->reported_time > b->reported_time;
  });
  return out;
}

bool PLDeliveryNotReceiveViewController::asksSigned() const {
  return type == 0 && isShenzhen();
}

bool PLDeliveryNotReceiveViewController::isOtherItem() const {
  const auto count = static_cast<std::int64_t>(contentArray_.size());
  // With the signature row there are five entries and the wanted index is 3; without it four
  // entries also give 3, and the three entries of the other modes give 2.
  return lastIndex_ == (asksSigned() ? count - 2 : count - 1);
}

// ---- building the view ----

void PLDeliveryNotReceiveViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  // Filled before setupUI because the table takes its row count from it.
  contentArray_ = type == 0   ? tempNotReceiveReasons()
                  : type == 1 ? invalidReasons()
                              : closeReasons();
  // One code for each of the first four reasons of type 0, so row 2 is stored as BSY30. The other
  // modes do not read it.
  notReceiveReasonCode_ = {"BSY10", "BSY20", "BSY30", "BSY40"};
  if (type == 0) unacceptedreasonControl_ = PLUnacceptedreasonControl::modelControl();
  std::weak_ptr<PLDeliveryNotReceiveViewController> weak =
      weakSelf<PLDeliveryNotReceiveViewController>();
  // The callback is stored in this object, so it holds a weak reference; a strong one would keep
  // the screen alive for good. The check is repeated here because a remark can decide whether "其他"
  // may be submitted.
  plTextViewResignFirstResponderWithTag = [weak](long) {
    if (auto self = weak.lock()) self->updateSubmitButtonStatus();
  };
  setupUI();
}

void PLDeliveryNotReceiveViewController::setupUI() {
  view()->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  initBarButtonWithTitle(type == 0 ? "暂不收楼原因" : type == 1 ? "作废原因" : "非正常关闭原因");
  std::weak_ptr<PLDeliveryNotReceiveViewController> weak =
      weakSelf<PLDeliveryNotReceiveViewController>();
  if (type == 0 && relRoomModel) {
    // The callback writes to a local by reference, so the query has to call it before returning.
    // The read comes before the new model is created, so the new one cannot be counted as history.
    PLUnacceptedreasonControl::Reasons earlier;
    if (unacceptedreasonControl_)
      unacceptedreasonControl_->queryUnacceptedreasonWithRoomId(
          relRoomModel->ID, [&earlier](const auto& rows) { earlier = rows; });
    unacceptedReasonModel_ = relRoomModel->createAnUnacceptedReasonModel();
    hadUnacceptedReasonList_ = !earlier.empty();
    unaccepetedReasonListCount_ = earlier.size();
    if (hadUnacceptedReasonList_) {
      auto history = std::make_shared<ui::Button>(ui::ButtonType::Custom, ui::Rect(0, 0, 10, 30));
      history->setImage(ui::Image::named("house_historyremark"), ui::StateNormal);
      history->addAction(
          [weak](ui::Control&) {
            if (auto self = weak.lock()) self->lookNotReceiveRecord();
          },
          ui::TouchUpInside);
      navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(history));
    }
  }

  auto content = plView();
  bottomView_ = std::make_shared<ui::View>();
  bottomView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  bottomView_->layer().setShadowColor(PLColorFromHex("#000000"));
  bottomView_->layer().setShadowOffset(ui::Size{0, -10});
  bottomView_->layer().setShadowOpacity(0.04);
  content->addSubview(bottomView_);
  bottomView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(*content);
    make.height().equalTo(kReasonsBarHeight);
  });
  button_ = PLButton::createButtonByBackgroundColor(
      PLColorFromHex("#FFFFFF"), PLColorFromHex("#C8C8C8"), PLRegularFont(16), 0,
      ui::TextAlignment::Center, 0, "house_submit_gray", std::nullopt, "提交");
  button_->setTitleEdgeInsets(ui::EdgeInsets{0, 3, 0, 0});
  button_->setImageEdgeInsets(ui::EdgeInsets{0, 0, 0, 3});
  button_->setAdjustsImageWhenHighlighted(false);
  // No reason is chosen yet, so the button starts grey and without touches;
  // updateSubmitButtonStatus switches both together.
  button_->setUserInteractionEnabled(false);
  button_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->submitClick();
      },
      ui::TouchUpInside);
  bottomView_->addSubview(button_);
  button_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*bottomView_); });

  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  tableView_->setDataSource(weak);
  tableView_->setDelegate(weak);
  content->addSubview(tableView_);
  tableView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*content);
    make.bottom().equalTo(bottomView_->topAnchor());
  });
}

int64_t PLDeliveryNotReceiveViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  // The extra row holds the remark. With four reasons the table has five rows, four of 56 and one
  // of 160, 384 in all.
  return static_cast<int64_t>(contentArray_.size()) + 1;
}

std::optional<double> PLDeliveryNotReceiveViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  return indexPath.row < static_cast<int64_t>(contentArray_.size()) ? kReasonsRowHeight
                                                                    : kReasonsRemarkHeight;
}

std::shared_ptr<ui::TableViewCell> PLDeliveryNotReceiveViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  const auto count = static_cast<int64_t>(contentArray_.size());
  const auto row = indexPath.row;
  // Must come first: the remark row's index is one past the end of contentArray_.
  if (row >= count) return remarkCell(tableView);
  if (asksSigned() && row == count - 1) {
    auto cell = std::dynamic_pointer_cast<PLUpdateCIFToSelectTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(kReasonsSignedCell));
    if (!cell)
      cell = std::make_shared<PLUpdateCIFToSelectTableViewCell>(ui::TableViewCellStyle::Default,
                                                                kReasonsSignedCell);
    cell->setTitle(contentArray_[static_cast<std::size_t>(row)]);
    // The row takes the tap.
    cell->contentButton().setEnabled(false);
    cell->contentButton().setUserInteractionEnabled(false);
    // A negative value stands for not yet answered, 1 for yes and 0 for no.
    cell->setContent(isSigned_ < 0 ? "请选择" : isSigned_ == 1 ? "是" : "否");
    return cell;
  }
  auto cell = PLDeliveryNotReceiveCell::dequeueOrLoad(tableView);
  cell->label().setText(contentArray_[static_cast<std::size_t>(row)]);
  // Drawn from lastIndex_, so a row that was off screen when the choice changed still comes out
  // right.
  cell->imgView().setImage(
      ui::Image::named(row == lastIndex_ ? "house_select" : "house_notselect"));
  // Hides the line directly above the remark strip. When the signature row is last, that row has
  // already returned above, and "其他" keeps its separator.
  cell->line().setHidden(row == count - 1);
  return cell;
}

std::shared_ptr<ui::TableViewCell> PLDeliveryNotReceiveViewController::remarkCell(
    ui::TableView& tableView) {
  auto cell = tableView.dequeueReusableCellWithIdentifier(kReasonsRemarkCell);
  if (cell) return cell;
  cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, kReasonsRemarkCell);
  cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  // The strip and the input are the row.
  cell->contentView().removeFromSuperview();
  const double width = PLScreenWidth();
  auto strip = std::make_shared<ui::View>(ui::Rect(0, 0, width, 10));
  strip->setBackgroundColor(PLColorFromHex("#f5f5f5"));
  cell->addSubview(strip);
  // textView_ stays null until this row is first built, hence the null checks elsewhere. If a
  // second cell is ever made, the same input moves into it with its text.
  if (!textView_) {
    textView_ = std::make_shared<PLTextView>(ui::Rect(0, 10, width, 149));
    textView_->setPlTXDelegate(weakSelf<PLDeliveryNotReceiveViewController>());
    textView_->configLeftTitle(type == 1 ? "其他作废原因" : "补充说明", std::nullopt, std::nullopt,
                               type == 1 ? "请填写原因..." : "请填写补充说明...", 50, 149);
  }
  cell->addSubview(textView_);
  return cell;
}

// ---- reactions ----

void PLDeliveryNotReceiveViewController::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                                 const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  const auto count = static_cast<int64_t>(contentArray_.size());
  const auto row = indexPath.row;
  // The remark row cannot be chosen, and a second tap on the chosen reason changes nothing.
  if (row >= count || row == lastIndex_) return;
  // The signature row opens a picker and leaves lastIndex_ and resonStr_ alone. It has to be
  // caught before the code lookup, which has no fifth entry.
  if (asksSigned() && row == count - 1) {
    signedPicker()->show();
    return;
  }
  // Type 0 keeps the code, the other modes the visible text: row 1 gives "BSY20" in type 0 and
  // "问题不存在" in type 1.
  resonStr_ = type == 0 ? notReceiveReasonCode_[static_cast<std::size_t>(row)]
                        : contentArray_[static_cast<std::size_t>(row)];
  // isOtherItem cannot be used yet, as it looks at lastIndex_, which still holds the previous row.
  const int64_t otherRow = asksSigned() ? count - 2 : count - 1;
  if (row == otherRow && textView_) textView_->PLBecomePLFirstResponder();
  // The marks are switched on the existing cells without a reload. A row that has no cell at the
  // moment is skipped and gets its mark from cellForRowAtIndexPath later.
  if (auto* cell =
          dynamic_cast<PLDeliveryNotReceiveCell*>(tableView.cellForRowAtIndexPath(indexPath)))
    cell->imgView().setImage(ui::Image::named("house_select"));
  if (lastIndex_ >= 0) {
    if (auto* previous = dynamic_cast<PLDeliveryNotReceiveCell*>(
            tableView.cellForRowAtIndexPath(ui::IndexPath::forRow(lastIndex_, 0))))
      previous->imgView().setImage(ui::Image::named("house_notselect"));
  }
  // Set after the old mark is cleared and before the button check, since both read it.
  lastIndex_ = row;
  updateSubmitButtonStatus();
}

std::shared_ptr<PLSelectContentPickView> PLDeliveryNotReceiveViewController::signedPicker() {
  if (signedPicker_) return signedPicker_;
  const double width = PLScreenWidth();
  const double height = PLScreenHeight();
  signedPicker_ = PLSelectContentPickView::initWithFrame(ui::Rect(0, height - 312, width, 312));
  signedPicker_->setContentAray(signedOptions());
  signedPicker_->setTitleText("是否已签字");
  std::weak_ptr<PLDeliveryNotReceiveViewController> weak =
      weakSelf<PLDeliveryNotReceiveViewController>();
  signedPicker_->setResultCallBack([weak](const std::string& text) {
    auto self = weak.lock();
    if (!self) return;
    // Any answer but "是" counts as no. The value is shown through reloadData and also goes into
    // the new record here, so submitNotReceived does not set it again.
    self->isSigned_ = text == "是" ? 1 : 0;
    if (self->unacceptedReasonModel_) self->unacceptedReasonModel_->is_signed = self->isSigned_;
    self->tableView_->reloadData();
    self->updateSubmitButtonStatus();
  });
  return signedPicker_;
}

void PLDeliveryNotReceiveViewController::updateSubmitButtonStatus() {
  if (!button_) return;
  bool enabled = true;
  // The first condition that fails decides. "其他" without a remark stays grey, while other reasons
  // need no remark; where the signature row is shown, its answer is required whatever the reason.
  if (!resonStr_ || resonStr_->empty()) {
    enabled = false;
  } else if (isOtherItem() && (!textView_ || PLString::isNilOrEmpty(textView_->remarks()))) {
    enabled = false;
  } else if (asksSigned() && isSigned_ == -1) {
    enabled = false;
  }
  button_->setUserInteractionEnabled(enabled);
  button_->setImage(ui::Image::named(enabled ? "house_submitgreen" : "house_submit_gray"),
                    ui::StateNormal);
  button_->setTitleColor(PLColorFromHex(enabled ? "#00BA91" : "#C8C8C8"), ui::StateNormal);
}

void PLDeliveryNotReceiveViewController::submitClick() {
  OS_ASSERT_MAIN_THREAD();
  if (type == 0) {
    submitNotReceived();
  } else {
    submitProblemReason();
  }
}

void PLDeliveryNotReceiveViewController::submitNotReceived() {
  // Posted ahead of the save, so observers get it whether or not the record is stored.
  os::NotificationCenter::defaultCenter().post(kReasonsVisitTime);
  auto control = PLSingleton::shareInstance().theBuildingControl();
  auto reason = unacceptedReasonModel_;
  bool saved = false;
  if (reason && relRoomModel && control) {
    reason->pending_accept_reason_id = resonStr_;
    reason->remark = PLStringOrDefault(textView_ ? textView_->remarks() : std::nullopt, "无");
    reason->reported_time = static_cast<std::uint64_t>(PLCurrentTimeInterval() * 1000);
    auto user = PLSingleton::shareInstance().user();
    reason->inspection_engineer_id = user ? std::atoll(user->accountId.value_or("0").c_str()) : 0;
    reason->inspection_engineer_name = user ? user->name : std::nullopt;
    reason->last_modified_time = 0;
    saved = control->insertUnacceptedReason(*reason, *relRoomModel);
  }
  if (!saved) {
    PLToast::shareInstance().showMessage("暂不收楼记录保存失败");
    return;
  }
  PLHouseRecordSubmitFlow::queueStatusRecord(PLHouseRecordSubmitFlow::kDeliveryKind, "finish",
                                             deliveryModel ? deliveryModel->ID : 0);
  uploadPresenter_ =
      PLHouseRecordSubmitFlow::promotToUpload(weakSelf<PLDeliveryNotReceiveViewController>());
}

void PLDeliveryNotReceiveViewController::submitProblemReason() {
  auto control = PLSingleton::shareInstance().theBuildingControl();
  if (!control || !problemlogModel || !relRoomModel || !resonStr_) return;
  std::string reason = *resonStr_;
  // The remark is appended after a comma: "其他" with the remark "重复" becomes "其他,重复".
  if (textView_ && !PLString::isNilOrEmpty(textView_->remarks()))
    reason = os::format("%s,%s", reason.c_str(), textView_->remarks()->c_str());
  const bool ok = type == 1 ? control->nullifyProblemlog(*problemlogModel, reason, *relRoomModel)
                            : control->closeProblemlog(*problemlogModel, reason, *relRoomModel);
  if (!ok) {
    PLToast::shareInstance().showMessage("保存失败");
    return;
  }
  auto* nav = navigationController();
  if (!nav) return;
  const auto stack = nav->viewControllers();
  // Detail screens on the stack are told before the pop, so they know of the change when they
  // reappear.
  for (const auto& controller : stack)
    if (auto detail = std::dynamic_pointer_cast<PLHouseDetailViewController>(controller))
      detail->haveChangeProblemStatus();
  os::NotificationCenter::defaultCenter().post(kReasonsRoomState);
  // Past the problem screen that opened this one; a shorter stack goes back to its root.
  if (stack.size() >= 3) {
    // With four screens this goes to index 1, two below the top one; with exactly three it is the
    // root at index 0.
    nav->popToViewController(stack[stack.size() - 3].get(), true);
  } else {
    nav->popToRootViewController(true);
  }
}

void PLDeliveryNotReceiveViewController::lookNotReceiveRecord() {
  OS_ASSERT_MAIN_THREAD();
  if (!hadUnacceptedReasonList_ || !unacceptedreasonControl_ || !relRoomModel) {
    PLToast::shareInstance().showMessage("暂无暂不收楼记录~");
    return;
  }
  PLUnacceptedreasonControl::Reasons rows;
  // Read again at each opening, so that a record stored since this screen was built is included.
  unacceptedreasonControl_->queryUnacceptedreasonWithRoomId(
      relRoomModel->ID, [&rows](const auto& list) { rows = list; });
  auto history = std::make_shared<PLNotReceiveRecordViewController>();
  history->historyArray = overturnArray(rows);
  if (auto* nav = navigationController()) nav->pushViewController(history, true);
}
