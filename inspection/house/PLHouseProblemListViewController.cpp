/*
 * Shows a room's problems in one of two modes: the normal list with legend, filters and a way into
 * each problem, or a batch screen where rows are marked and voided together. originalArray is the
 * full input; dataArray_ is what the table shows, sorted, and the legend counts are taken from it.
 * The normal list collects its voidable rows and opens a second instance of this class with them.
 * Marks are kept in stateArray_, index by index beside dataArray_. After a change a notification
 * makes the observing lists rebuild their rows from originalArray, whose problem objects are
 * shared with the other screens.
 */
#include "inspection/house/PLHouseProblemListViewController.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "inspection/house/PLHouseDetailViewController.h"
#include "inspection/house/PLHouseNewProblemViewController.h"
#include "inspection/house/PLHouseProblemDetailController.h"
#include "inspection/house/PLHouseProblemListCell.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Nib.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Window.h"
#include "storage/db/house/PLBuildingControl.h"
#include "storage/db/house/PLProblemArray.h"
#include "storage/db/house/PLProblemEditControl.h"
#include "storage/db/house/PLProblemLogsControl.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLCancelConfirmLabelsPopView.h"

namespace {

// batchInvalidClick makes the batch screen from this same pair, so both places have to change
// together.
ui::RegisterScene<PLHouseProblemListViewController> PLHouseProblemListViewControllerScene(
    "Main", "HouseProblemListID");

// Has to equal the text posted by the problem detail screen, since observers are matched by this
// name.
constexpr const char* kProblemListRoomStatus =
    "com.relRoomStatusChangeNotificationKey.notification.pelor";
constexpr const char* kProblemListSeparator = "seperateCell";
constexpr const char* kProblemListAll = "全部";
constexpr double kProblemListBarHeight = 50;
constexpr double kProblemListLegendHeight = 70;

// The states in legend order: code, filter text, legend text, row icon.
struct PLProblemListState {
  const char* code;
  const char* text;
  const char* legend;
  const char* icon;
};
// The position in this table is also the index into legendLabels_ and legendIcons_, so the order
// decides the place on screen. recount lists the codes once more, and a new state has to be added
// there too. The "%@" takes the count.
constexpr PLProblemListState kProblemListStates[] = {
    {"ZT10", "待派单", "待派单(%@)", "house_sendlist"},
    {"ZT20", "待整改", "待整改(%@)", "house_repairlist"},
    {"ZT30", "已整改", "已整改(%@)", "house_haveRepairlist"},
    {"ZT40", "已通过", "已通过(%@)", "house_passlist"},
    {"ZT50", "已作废", "已作废(%@)", "house_invalidlist"},
    {"ZT60", "非正常关闭", "非正常关闭(%@)", "house_closelist"},
};

// Falls back to 0 when no info model is set. The value feeds both the status list of the legend
// and the test for editing.
std::int64_t problemListRecordType() {
  auto info = PLSingleton::shareInstance().currentInfoModel();
  return info ? info->recordType : 0;
}

std::string problemListText(const std::optional<std::string>& text) {
  return PLString::isNilOrEmpty(text) || *text == "(null)" ? std::string("无") : *text;
}

// position_id is stored as text while the filters compare numbers, so it is converted here.
std::int64_t problemListPositionOf(const PLProblemlogModel& problem) {
  return os::integerValue(os::Value(problem.position_id.value_or("")));
}

}  // namespace

// ---- state ----

void PLHouseProblemListViewController::setDataArray(Problems rows) {
  // Newest first. The stable sort keeps problems with equal times in their incoming order, so they
  // don't swap places on a reload. The entries are dereferenced and must not be null.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    return a->accepted_time > b->accepted_time;
  });
  dataArray_ = std::move(rows);
}

std::vector<std::string>& PLHouseProblemListViewController::stateArray() {
  // The marks are made on first use, one "0" for each row shown at that moment, and are not
  // resized afterwards. dataArray_ therefore has to be filled before the first call.
  if (!stateArrayMade_) {
    stateArrayMade_ = true;
    stateArray_.assign(dataArray_.size(), "0");
  }
  return stateArray_;
}

PLHouseProblemListViewController::Positions& PLHouseProblemListViewController::positonArray() {
  // Only a list over all positions (positionId 0) gets the entry "全部" in front. The flag keeps it
  // from being added again, and siftProblemPosionModels appends to the same array through the
  // returned reference.
  if (!positonArrayMade_) {
    positonArrayMade_ = true;
    if (positionId == 0) {
      auto all = PLPositionModel::model();
      all->name = kProblemListAll;
      positonArray_.push_back(all);
    }
  }
  return positonArray_;
}

const std::shared_ptr<PLHouseProblemsFiltersCoverView>&
PLHouseProblemListViewController::coverFiltersView() {
  // Made on first use, after viewDidLoad has collected the positions it offers. It starts hidden;
  // the filter button or the edge pan brings it in.
  if (coverFiltersView_) return coverFiltersView_;
  coverFiltersView_ = std::make_shared<PLHouseProblemsFiltersCoverView>();
  coverFiltersView_->knowledgeControl = knowledgeControl;
  coverFiltersView_->layoutAllSubviews();
  coverFiltersView_->setHidden(true);
  // The filter hands back these texts, not codes, and siftProblemlistsBySiftStates finds the code
  // by comparing with the same table.
  std::vector<std::string> texts{kProblemListAll};
  for (const auto& s : kProblemListStates) texts.push_back(s.text);
  coverFiltersView_->setStatusArray(texts);
  coverFiltersView_->setPositionArray(positonArray());
  auto all = PLPosProductionModel::model();
  all->name = kProblemListAll;
  coverFiltersView_->setPosPositionArray({all});
  // The cover view is owned by this controller and keeps the block, so the block may hold the
  // controller only weakly.
  std::weak_ptr<PLHouseProblemListViewController> weak =
      weakSelf<PLHouseProblemListViewController>();
  coverFiltersView_->setTouchFlitersResult([weak](const std::vector<std::string>& states,
                                                  const std::shared_ptr<PLPositionModel>& position,
                                                  const PosProductions& parts) {
    if (auto self = weak.lock()) self->siftProblemlistsBySiftStates(states, position, parts);
  });
  // It hangs in the window and not in this view, so it can also cover the navigation bar.
  if (auto* window = ui::Application::shared().keyWindow()) window->addSubview(coverFiltersView_);
  return coverFiltersView_;
}

// ---- building the view ----

void PLHouseProblemListViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  view()->setBackgroundColor(PLColorFromHex("#f5f5f5"));
  // A narrow screen packs the legend closer, in a smaller font.
  const bool narrow = PLScreenWidth() < 375;
  // Has to be set before the legend is laid out, because the column width is derived from it: (320
  // - 7) / 3 is about 104 points on a screen 320 wide.
  if (narrow) stateImgLeading_ = 7;
  buildLegend();
  if (narrow)
    for (std::size_t i = 0; i < 4; ++i) legendLabels_[i]->setFont(PLRegularFont(11));
  tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  tableView_->setBackgroundColor(PLColorFromHex("#f5f5f5"));
  tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  // cellForRowAtIndexPath casts the dequeued cell without a check and relies on this class being
  // registered under this identifier.
  tableView_->registerNib(ui::Nib::nibWithName(PLHouseProblemListCell::kIdentifier),
                          PLHouseProblemListCell::kIdentifier);
  // The gap between two problems is a row of its own in the background colour. It takes no
  // touches, so a tap on it selects nothing.
  tableView_->registerClass(kProblemListSeparator, [] {
    auto cell = std::make_shared<ui::TableViewCell>();
    cell->setBackgroundColor(PLColorFromHex("#f5f5f5"));
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    cell->setUserInteractionEnabled(false);
    return cell;
  });
  tableView_->setDataSource(weakSelf<PLHouseProblemListViewController>());
  tableView_->setDelegate(weakSelf<PLHouseProblemListViewController>());
  view()->addSubview(tableView_);
  buildBottomBar();

  // The order matters: recount counts the rows set here, and setupUI writes those counts into the
  // legend and looks through the rows for voidable ones.
  setDataArray(filterSelectPositionProblems());
  recount();
  setupUI();
  // The positions are only needed by the filter, which the batch screen doesn't offer.
  if (!isBatchInvalid) siftProblemPosionModels();
  // The flag keeps a repeated viewDidLoad from adding a second observer, which would do the whole
  // refresh twice.
  if (!observing_) {
    observing_ = true;
    std::weak_ptr<PLHouseProblemListViewController> weak =
        weakSelf<PLHouseProblemListViewController>();
    observers_.observe(kProblemListRoomStatus, [weak](const os::Notification&) {
      auto self = weak.lock();
      if (!self) return;
      // The problem objects are shared, so the new states are already in originalArray and only
      // the derived data is rebuilt. The rows come from the position alone, so a filter chosen
      // earlier no longer applies after this.
      self->setDataArray(self->filterSelectPositionProblems());
      self->recount();
      self->updateFlagStatusCounts();
      if (!self->isBatchInvalid) self->deriveVoidableRows();
      self->tableView_->reloadData();
    });
  }
}

void PLHouseProblemListViewController::viewDidLayoutSubviews() {
  const auto bounds = view()->bounds();
  const double width = bounds.size.width;
  // setupUI sets the height to 0 for the batch screen. The legend is then hidden and the table
  // starts at the top.
  stateView_->setFrame(ui::Rect(0, 0, width, stateViewHeight_));
  stateView_->setHidden(stateViewHeight_ == 0);
  // Two lines of three states each.
  const double column = (width - stateImgLeading_) / 3;
  for (std::size_t i = 0; i < legendLabels_.size(); ++i) {
    // Example: index 4 is in the second column of the second line, so x is the leading space plus
    // one column and y is 12 + 26 = 38. The label then ends at 56, inside the legend's 70 points.
    const double x = stateImgLeading_ + static_cast<double>(i % 3) * column;
    const double y = 12 + static_cast<double>(i / 3) * 26;
    legendIcons_[i]->setFrame(ui::Rect(x, y + 2, 14, 14));
    legendLabels_[i]->setFrame(ui::Rect(x + 18, y, column - 20, 18));
  }
  const double barTop = bounds.size.height - kProblemListBarHeight;
  // The table fills what legend and bar leave: at a height of 600 it starts at 70 and is 480 high,
  // and in batch mode it starts at 0 and is 550 high.
  tableView_->setFrame(ui::Rect(0, stateViewHeight_, width, barTop - stateViewHeight_));
  invalidView_->setFrame(ui::Rect(0, barTop, width, kProblemListBarHeight));
  invalidImgView_->setFrame(ui::Rect(width / 2 - 40, 16, 18, 18));
  invalidLabel_->setFrame(ui::Rect(width / 2 - 18, 15, 120, 20));
}

// Makes an icon and a label for each state, in table order, so both arrays can be read with the
// same index. The counts show 0 until updateFlagStatusCounts fills them in.
void PLHouseProblemListViewController::buildLegend() {
  stateView_ = std::make_shared<ui::View>();
  stateView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  view()->addSubview(stateView_);
  for (const auto& s : kProblemListStates) {
    auto icon = std::make_shared<ui::ImageView>(ui::Image::named(s.icon));
    stateView_->addSubview(icon);
    legendIcons_.push_back(icon);
    auto label = std::make_shared<ui::Label>();
    label->setFont(PLRegularFont(12));
    label->setTextColor(PLColorFromHex("#666666"));
    label->setText(os::format(s.legend, "0"));
    stateView_->addSubview(label);
    legendLabels_.push_back(label);
  }
  // Relies on the abnormally closed state being the last entry of the table.
  closeImgView_ = legendIcons_.back();
  stateViewHeight_ = kProblemListLegendHeight;
}

void PLHouseProblemListViewController::buildBottomBar() {
  invalidView_ = std::make_shared<ui::View>();
  invalidView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  invalidView_->layer().setShadowColor(PLColorFromHex("#000000"));
  invalidView_->layer().setShadowOffset(ui::Size{0, -10});
  invalidView_->layer().setShadowOpacity(0.04);
  invalidImgView_ = std::make_shared<ui::ImageView>(ui::Image::named("house_invalidgrey"));
  invalidView_->addSubview(invalidImgView_);
  invalidLabel_ = std::make_shared<ui::Label>();
  invalidLabel_->setFont(PLRegularFont(15));
  invalidLabel_->setTextColor(PLColorFromHex("#C8C8C8"));
  invalidView_->addSubview(invalidLabel_);
  std::weak_ptr<PLHouseProblemListViewController> weak =
      weakSelf<PLHouseProblemListViewController>();
  invalidView_->addGestureRecognizer(
      std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) self->batchInvalidClick();
      }));
  // The bar takes no taps until setBarEnabled turns it on, so batchInvalidClick isn't reached from
  // it while there is nothing to void or no row is marked.
  invalidView_->setUserInteractionEnabled(false);
  view()->addSubview(invalidView_);
}

void PLHouseProblemListViewController::setupUI() {
  initBarButtonWithTitle(isBatchInvalid ? "批量作废" : "问题列表");
  invalidLabel_->setText(isBatchInvalid ? "作废" : "批量作废");
  invalidView_->setUserInteractionEnabled(false);
  std::weak_ptr<PLHouseProblemListViewController> weak =
      weakSelf<PLHouseProblemListViewController>();
  // In batch mode the right button marks all rows and the legend goes away. Otherwise the right
  // button opens the filters and the bar depends on the voidable rows.
  if (isBatchInvalid) {
    rightBtn_ = setRightAllSelectBarButtonItem();
    rightBtn_->addAction(
        [weak](ui::Control&) {
          if (auto self = weak.lock()) self->allSelecteClick();
        },
        ui::TouchUpInside);
    // The height is what counts here: viewDidLayoutSubviews sets the hidden flag again from it.
    stateViewHeight_ = 0;
    stateView_->setHidden(true);
  } else {
    // With no problems at all there is nothing to filter, so both the button and the edge pan are
    // left out.
    if (!originalArray.empty()) {
      navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(
          ui::Image::named("mission_filter"), ui::BarButtonItemStyle::Plain,
          [weak](ui::BarButtonItem&) {
            if (auto self = weak.lock()) self->showFiltersCoverView();
          }));
      // A second way to the filters: dragging in from the right edge pulls the panel along. The
      // recognizer is a pan recognizer by type, which is what the cast in the block relies on.
      edgePan_ =
          std::make_shared<ui::ScreenEdgePanGestureRecognizer>([weak](ui::GestureRecognizer& g) {
            if (auto self = weak.lock())
              self->mainPanAction(static_cast<ui::PanGestureRecognizer&>(g));
          });
      edgePan_->edges = ui::EdgeRight;
      view()->addGestureRecognizer(edgePan_);
    }
    deriveVoidableRows();
  }
  updateFlagStatusCounts();
}

// Counts the rows now shown, not originalArray, so after filtering the legend describes the
// filtered list. The old counts are cleared first, and they stay empty if the result isn't an
// object.
void PLHouseProblemListViewController::recount() {
  const auto statuses = PLProblemLogsControl::flagStatusArrayListWithType(
      static_cast<std::uint64_t>(problemListRecordType()),
      {"ZT10", "ZT20", "ZT30", "ZT40", "ZT50", "ZT60"});
  const auto counts = PLArray::statusCountArrayWithStatusArray(dataArray_, statuses);
  statusInfo_.clear();
  if (counts.is_object())
    for (const auto& [code, count] : counts.items()) statusInfo_[code] = os::stringOr(count);
}

// Copies the counts into the labels by code; a count of 12 for "ZT20" reads "待整改(12)". A state
// without an entry is skipped and its label keeps its text, so recount has to run first.
void PLHouseProblemListViewController::updateFlagStatusCounts() {
  for (std::size_t i = 0; i < std::size(kProblemListStates); ++i) {
    auto found = statusInfo_.find(kProblemListStates[i].code);
    if (found == statusInfo_.end()) continue;
    legendLabels_[i]->setText(os::format(kProblemListStates[i].legend, found->second));
  }
}

// Text, colour, icon and touch are changed together here, so the bar can't look active while it
// ignores taps, or the other way round.
void PLHouseProblemListViewController::setBarEnabled(bool enabled, const std::string& text) {
  invalidLabel_->setText(text);
  invalidLabel_->setTextColor(PLColorFromHex(enabled ? "#00BA91" : "#C8C8C8"));
  invalidImgView_->setImage(ui::Image::named(enabled ? "house_invalid" : "house_invalidgrey"));
  invalidView_->setUserInteractionEnabled(enabled);
}

// Only problems in state "ZT10" can be voided in a batch. They are kept in canInvalidArray_, which
// batchInvalidClick hands to the batch screen. With none found the array is left alone, but the
// bar no longer takes taps. The bar's text stays as it is.
void PLHouseProblemListViewController::deriveVoidableRows() {
  Problems voidable;
  for (const auto& row : dataArray_)
    if (row->status.value_or("") == "ZT10") voidable.push_back(row);
  if (voidable.empty()) {
    setBarEnabled(false, invalidLabel_->text());
  } else {
    setBarEnabled(true, invalidLabel_->text());
    canInvalidArray_ = std::move(voidable);
  }
}

// positionId 0 stands for all positions. The result holds the same problem objects as
// originalArray, so changes made on other screens show up here.
PLHouseProblemListViewController::Problems
PLHouseProblemListViewController::filterSelectPositionProblems() const {
  if (positionId == 0) return originalArray;
  Problems rows;
  for (const auto& problem : originalArray)
    if (problemListPositionOf(*problem) == positionId) rows.push_back(problem);
  return rows;
}

// The set names each position once, however many problems it has. It sorts the ids as text, so
// "10" comes before "9" in the filter. Ids that the lookup doesn't find are left out. Each call
// appends to the array, so a second one would repeat the entries.
void PLHouseProblemListViewController::siftProblemPosionModels() {
  std::set<std::string> ids;
  for (const auto& row : dataArray_) ids.insert(row->position_id.value_or(""));
  auto& positions = positonArray();
  if (!knowledgeControl) return;
  for (const auto& id : ids)
    if (auto position = knowledgeControl->findPostionWithID(id)) positions.push_back(position);
}

// ---- reactions ----

void PLHouseProblemListViewController::refreshDataWithProblemStatusChange() {
  OS_ASSERT_MAIN_THREAD();
  // The legend, the bar and the table are made in viewDidLoad, so a call before that has nothing
  // to update.
  if (!isViewLoaded()) return;
  updateFlagStatusCounts();
  deriveVoidableRows();
  tableView_->reloadData();
}

// A problem has to meet all three conditions, but within states or parts one match is enough. An
// empty condition lets everything through. Each call starts from originalArray, so a new choice
// replaces the former one and doesn't narrow it further.
void PLHouseProblemListViewController::siftProblemlistsBySiftStates(
    const std::vector<std::string>& states, const std::shared_ptr<PLPositionModel>& position,
    const PosProductions& posProductions) {
  OS_ASSERT_MAIN_THREAD();
  // "全部" equals none of the state texts and adds no code. Chosen alone it leaves the set empty and
  // lets all states pass; chosen with "待整改" the result is only "ZT20".
  std::set<std::string> codes;
  for (const auto& text : states)
    for (const auto& s : kProblemListStates)
      if (text == s.text) codes.insert(s.code);
  std::set<std::int64_t> parts;
  for (const auto& part : posProductions)
    if (part && part->name.value_or("") != kProblemListAll) parts.insert(part->ID);
  // No position and the entry "全部" mean the same. The flag also guards the use of position->ID
  // below, which would fail on a null position.
  const bool anyPosition = !position || position->name.value_or("") == kProblemListAll;
  Problems rows;
  for (const auto& problem : originalArray) {
    if (!anyPosition && problemListPositionOf(*problem) != position->ID) continue;
    if (!codes.empty() && !codes.count(problem->status.value_or(""))) continue;
    if (!parts.empty() && !parts.count(problem->pos_production_id)) continue;
    rows.push_back(problem);
  }
  setDataArray(std::move(rows));
  tableView_->reloadData();
  // Follows setDataArray because it counts the new rows; the labels then read the new counts.
  recount();
  updateFlagStatusCounts();
}

void PLHouseProblemListViewController::showFiltersCoverView() {
  OS_ASSERT_MAIN_THREAD();
  coverFiltersView()->leftToScreenAnimation();
}

// Called again and again while the finger moves. Dragging left makes t negative, and
// kPanOpenTranslation is the point from which the panel opens by itself.
void PLHouseProblemListViewController::mainPanAction(ui::PanGestureRecognizer& pan) {
  OS_ASSERT_MAIN_THREAD();
  auto& cover = *coverFiltersView();
  const double t = pan.translationIn(view().get()).x;
  const double width = PLScreenWidth();
  const double height = PLScreenHeight();
  cover.setHidden(false);
  // Past that point the panel slides to its full width and stays there, wherever the finger goes
  // on from.
  if (t <= kPanOpenTranslation) {
    auto* one = &cover.oneView();
    ui::View::animate(0.3, [one, width, height] {
      one->setFrame(ui::Rect(width - PLHouseProblemsFiltersCoverView::kSideWidth, 0,
                             PLHouseProblemsFiltersCoverView::kSideWidth, height));
      one->setAlpha(1);
    });
    cover.bgView().setAlpha(0.5);
  } else {
    // Before that point the panel follows the finger and fades in. At t = -50 the background has
    // an alpha of 0.25, the panel 0.5, and the panel's left edge is 50 points inside the screen.
    cover.bgView().setAlpha(std::min(t / -200, 0.5));
    cover.oneView().setAlpha(std::min(t / -100, 1.0));
    auto frame = cover.oneView().frame();
    frame.origin.x = width + t;
    cover.oneView().setFrame(frame);
  }
  // Letting go before the opening point closes the panel again.
  if (pan.state() == ui::GestureState::Ended && t > kPanOpenTranslation) cover.dismissContactView();
}

// Reads the member directly, since a const method can't call stateArray() to make the marks.
// Before they are made the count is 0.
std::size_t PLHouseProblemListViewController::markedCount() const {
  return static_cast<std::size_t>(std::count(stateArray_.begin(), stateArray_.end(), "1"));
}

void PLHouseProblemListViewController::batchInvalidClick() {
  OS_ASSERT_MAIN_THREAD();
  // The same bar has two uses: in the normal list it opens the batch screen, in the batch screen
  // it asks for confirmation.
  if (!isBatchInvalid) {
    auto* nav = navigationController();
    auto board = ui::Storyboard::storyboardWithName("Main");
    if (!nav || !board) return;
    auto batch = std::dynamic_pointer_cast<PLHouseProblemListViewController>(
        board->instantiateViewControllerWithIdentifier("HouseProblemListID"));
    if (!batch) return;
    // The fields are set before the push because viewDidLoad and setupUI choose the mode by them.
    // The batch screen gets the voidable rows as its whole input.
    batch->isBatchInvalid = true;
    batch->realRoom = realRoom;
    batch->originalArray = canInvalidArray_;
    nav->pushViewController(batch, true);
    return;
  }
  // Makes the marks in case they haven't been made yet, so that markedCount has something to
  // count.
  stateArray();
  const std::size_t n = markedCount();
  if (n == 0) {
    PLToast::shareInstance().showMessage("请选择作废问题~");
    return;
  }
  showBatchConfirm(n);
}

// Asks before voiding and does the work only in the answer block. The count is just for the text;
// the rows are collected when the user confirms.
void PLHouseProblemListViewController::showBatchConfirm(std::size_t count) {
  auto pop = std::make_shared<PLCancelConfirmLabelsPopView>(ui::Rect(0, 0, 272, 142));
  pop->setNoContent(true);
  pop->titleLable().setText(
      os::format("已选择%ld个问题，确认批量作废？", static_cast<long>(count)));
  pop->titleLable().setFont(PLRegularFont(16));
  auto titleFrame = pop->titleLable().frame();
  titleFrame.origin.y = 35;
  pop->titleLable().setFrame(titleFrame);
  pop->contentLable().setHidden(true);
  auto presenter = ui::PopupPresenter::make(pop);
  presenter->layout = ui::PopupLayout::Center;
  // A tap beside the pop-up doesn't close it, so the user has to choose a button.
  presenter->dismissOnMaskTouched = false;
  confirmPresenter_ = presenter;
  std::weak_ptr<PLHouseProblemListViewController> weak =
      weakSelf<PLHouseProblemListViewController>();
  // The presenter was made for this pop-up, and the block belongs to the pop-up, so it holds the
  // presenter weakly to avoid a cycle.
  std::weak_ptr<ui::PopupPresenter> weakPresenter = presenter;
  pop->setSelectionBlock([weak, weakPresenter](const std::string& chosen) {
    // Copies: dismissing the pop-up ends this block.
    const std::string title = chosen;
    auto self = weak.lock();
    if (auto p = weakPresenter.lock()) p->dismiss(0.28);
    // The block receives the title of the tapped button, so confirming is recognised by comparing
    // with the localized text. Another title only closes the pop-up.
    if (!self || title != PLLocalizedText("pl_home_house_information_sift_sure")) return;
    Problems marked;
    // Mark and row belong together by index. Both lengths are checked, so arrays of different
    // length aren't read past their end.
    for (std::size_t i = 0; i < self->dataArray_.size() && i < self->stateArray_.size(); ++i)
      if (self->stateArray_[i] == "1") marked.push_back(self->dataArray_[i]);
    self->checkHouseProblemRequestWithProblemArray(marked);
  });
  presenter->show(nullptr, 0.28, true);
}

void PLHouseProblemListViewController::allSelecteClick() {
  OS_ASSERT_MAIN_THREAD();
  if (!rightBtn_) return;
  // The button switches between marking all rows and clearing them, and its new state decides
  // which. With 3 rows the bar then reads "作废(3)".
  rightBtn_->setSelected(!rightBtn_->isSelected());
  const bool all = rightBtn_->isSelected();
  for (auto& mark : stateArray()) mark = all ? "1" : "0";
  if (all && !dataArray_.empty())
    setBarEnabled(true, os::format("作废(%ld)", static_cast<long>(dataArray_.size())));
  else
    setBarEnabled(false, "作废");
  tableView_->reloadData();
}

// True when no mark is "0", which also holds for an empty list. didSelectRowAtIndexPath uses it to
// keep the button for marking all in step with single taps.
bool PLHouseProblemListViewController::judgetAllSelectState() {
  const auto& marks = stateArray();
  return std::none_of(marks.begin(), marks.end(), [](const auto& m) { return m == "0"; });
}

void PLHouseProblemListViewController::checkHouseProblemRequestWithProblemArray(
    const Problems& problems) {
  batchInvalid(problems);
}

void PLHouseProblemListViewController::batchInvalid(const Problems& problems) {
  OS_ASSERT_MAIN_THREAD();
  auto control = PLSingleton::shareInstance().theBuildingControl();
  // Without the control or the room nothing is written, as each write needs both.
  if (!control || !realRoom) return;
  // Every problem is tried, also after a failure; what was written stays written.
  bool ok = true;
  // The call stands to the left of "&& ok" on purpose: the other way round, the first failure
  // would skip all later problems.
  for (const auto& problem : problems)
    ok = control->nullifyProblemlog(*problem, "批量作废", *realRoom) && ok;
  if (!ok) {
    PLToast::shareInstance().showMessage("保存失败");
    return;
  }
  os::NotificationCenter::defaultCenter().post(kProblemListRoomStatus);
  auto* nav = navigationController();
  if (!nav) return;
  // The stack is copied, so that popping at the end doesn't change the list being walked.
  const auto stack = nav->viewControllers();
  for (const auto& controller : stack)
    if (auto detail = std::dynamic_pointer_cast<PLHouseDetailViewController>(controller))
      detail->haveChangeProblemStatus();
  // The stack is walked from the bottom, and the batch screen lies above the list that opened it.
  // The first list found is therefore the normal one, and the batch screen is popped with whatever
  // lies above it.
  for (const auto& controller : stack) {
    if (std::dynamic_pointer_cast<PLHouseProblemListViewController>(controller)) {
      nav->popToViewController(controller.get(), true);
      return;
    }
  }
}

void PLHouseProblemListViewController::invalidProblemPopViewWithType(std::int64_t type,
                                                                     std::int64_t notInvalidNumber,
                                                                     const Problems& canInvalid) {
  OS_ASSERT_MAIN_THREAD();
  // A type other than 0 or an empty list turns the question into a plain notice with one button,
  // and then confirming voids nothing.
  const bool none = type != 0 || canInvalid.empty();
  auto pop = std::make_shared<PLCancelConfirmLabelsPopView>(ui::Rect(0, 0, 272, 160));
  pop->titleLable().setText(none ? std::string("没有可以作废的整改问题！")
                                 : os::format("包含%ld条不可作废整改问题，是否确认作废其他问题？",
                                              static_cast<long>(notInvalidNumber)));
  pop->titleLable().setFont(PLSemiboldFont(16));
  pop->contentLable().setText("注:客户激活问题及已产生费用单据问题不允许作废。");
  pop->contentLable().setFont(PLRegularFont(10));
  pop->contentLable().setTextColor(PLColorFromHex("#FC5757"));
  // The note is placed below the title, whose height is therefore needed first. The notice leaves
  // 26 points between them, the question 16.
  auto contentFrame = pop->contentLable().frame();
  contentFrame.origin.y = pop->titleLable().frame().maxY() + (none ? 26 : 16);
  pop->contentLable().setFrame(contentFrame);
  if (none)
    pop->hiddenCancelBtnAndConfirmBtnTitle(PLLocalizedText("pl_home_house_information_sift_sure"));
  auto presenter = ui::PopupPresenter::make(pop);
  presenter->layout = ui::PopupLayout::Center;
  presenter->dismissOnMaskTouched = false;
  confirmPresenter_ = presenter;
  std::weak_ptr<PLHouseProblemListViewController> weak =
      weakSelf<PLHouseProblemListViewController>();
  std::weak_ptr<ui::PopupPresenter> weakPresenter = presenter;
  // The parameter is a reference and the block runs after this method has returned, so it needs
  // its own copy.
  const Problems voidable = canInvalid;
  pop->setSelectionBlock([weak, weakPresenter, voidable, none](const std::string& chosen) {
    const std::string title = chosen;
    auto self = weak.lock();
    if (auto p = weakPresenter.lock()) p->dismiss(0.28);
    if (!self || none || title != PLLocalizedText("pl_home_house_information_sift_sure")) return;
    self->batchInvalid(voidable);
  });
  presenter->show(nullptr, 0.28, true);
}

// ---- table ----

int64_t PLHouseProblemListViewController::numberOfRowsInSection(ui::TableView&, int64_t) {
  // Each problem takes two rows, the card and the gap below it, so 3 problems give 6 rows. The
  // table asks for this number on each reload, which makes it the place to show or hide the
  // empty-list view.
  const bool empty = dataArray_.empty();
  setHiddenNoContentView(!empty);
  if (empty) {
    noContentView()->noContentImgView()->setImage(ui::Image::named("no_taskList"));
    noContentView()->noContentRemark()->setText("暂无问题数据");
  }
  return static_cast<int64_t>(dataArray_.size() * 2);
}

// Even rows are problems and odd rows are gaps: row 4 shows the problem at index 2, and row 5 is
// the gap below it.
std::shared_ptr<ui::TableViewCell> PLHouseProblemListViewController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  if (indexPath.row % 2 == 1)
    return tableView.dequeueReusableCellWithIdentifier(kProblemListSeparator, indexPath);
  auto cell = std::static_pointer_cast<PLHouseProblemListCell>(
      tableView.dequeueReusableCellWithIdentifier(PLHouseProblemListCell::kIdentifier, indexPath));
  const auto index = static_cast<std::size_t>(indexPath.row / 2);
  const auto& problem = *dataArray_[index];
  cell->titleLb().setText(problemListText(problem.order_title));
  cell->descriptionLb().setText(problemListText(problem.remark));
  const std::string time = PLString::timeWithTimeIntervalString(
      std::to_string(problem.accepted_time), "yyyy-MM-dd HH:mm:ss");
  cell->timeLabel().setText(time.empty() ? std::string("无") : time);
  for (const auto& s : kProblemListStates)
    if (problem.status.value_or("") == s.code) cell->imgView().setImage(ui::Image::named(s.icon));
  if (isBatchInvalid) {
    cell->selectImageView().setHidden(false);
    const auto& marks = stateArray();
    // The index is checked against the marks, because their number is fixed when they are first
    // made. A row without a mark shows as not selected.
    const bool marked = index < marks.size() && marks[index] == "1";
    cell->selectImageView().setImage(
        ui::Image::named(marked ? "house_batchselect" : "house_batchnotselect"));
  } else {
    cell->selectImageView().setHidden(true);
  }
  // The cell may be a reused one whose mark was shown or hidden before, and its layout depends on
  // that, so it has to be laid out again.
  cell->setNeedsLayout();
  return cell;
}

// The 100 points match the fixed positions in the cell's layoutSubviews; the 10 points are the
// gap.
std::optional<double> PLHouseProblemListViewController::heightForRowAtIndexPath(
    ui::TableView&, const ui::IndexPath& indexPath) {
  return indexPath.row % 2 == 1 ? 10.0 : 100.0;
}

void PLHouseProblemListViewController::didSelectRowAtIndexPath(ui::TableView& tableView,
                                                               const ui::IndexPath& indexPath) {
  // The highlight is dropped at once; in batch mode the mark image shows the choice instead.
  tableView.deselectRowAtIndexPath(indexPath, false);
  if (indexPath.row % 2 == 1) return;
  const auto index = static_cast<std::size_t>(indexPath.row / 2);
  if (index >= dataArray_.size()) return;
  if (!isBatchInvalid) {
    openProblem(dataArray_[index]);
    return;
  }
  // In batch mode a tap flips the mark and changes the image of that one cell, without reloading
  // the table.
  auto& marks = stateArray();
  if (index >= marks.size()) return;
  marks[index] = marks[index] == "1" ? "0" : "1";
  if (auto* cell =
          dynamic_cast<PLHouseProblemListCell*>(tableView.cellForRowAtIndexPath(indexPath)))
    cell->selectImageView().setImage(
        ui::Image::named(marks[index] == "1" ? "house_batchselect" : "house_batchnotselect"));
  // The bar shows the number of marked rows and is switched off when the last mark goes.
  const std::size_t n = markedCount();
  if (n > 0)
    setBarEnabled(true, os::format("作废(%ld)", static_cast<long>(n)));
  else
    setBarEnabled(false, "作废");
  // Marking the last open row also selects the button for marking all, and clearing one row
  // deselects it. The next tap on that button therefore does what its look suggests.
  if (rightBtn_) rightBtn_->setSelected(judgetAllSelectState());
}

// Opens the edit screen if the record type and the state allow editing, else the detail screen.
// Both receive the shared problem object, so what they change is seen by this list when the
// notification arrives.
void PLHouseProblemListViewController::openProblem(
    const std::shared_ptr<PLProblemlogModel>& problem) {
  auto* nav = navigationController();
  auto board = ui::Storyboard::storyboardWithName("NewProblem");
  if (!nav || !board) return;
  const std::string status = problem->status.value_or("");
  if (PLProblemEditControl::canEditAllForHouseType(problemListRecordType(), problem->status)) {
    auto edit = std::dynamic_pointer_cast<PLHouseNewProblemViewController>(
        board->instantiateViewControllerWithIdentifier("PLHouseNewProblemViewController"));
    if (!edit) return;
    // The fields of either screen are set before the push, because the pushed screen reads them
    // when its view loads.
    edit->isEdit = true;
    edit->aProblemlogModel = problem;
    edit->relRoom = realRoom;
    edit->queryInfoControl = knowledgeControl;
    nav->pushViewController(edit, true);
    return;
  }
  auto detail = std::dynamic_pointer_cast<PLHouseProblemDetailController>(
      board->instantiateViewControllerWithIdentifier("PLHouseProblemDetailController"));
  if (!detail) return;
  detail->relRoom = realRoom;
  detail->queryInfoControl = knowledgeControl;
  detail->problemlog = problem;
  // The type decides which buttons the detail screen offers: "ZT30" gives 1, "ZT20" gives 2, and
  // other states, such as "ZT40", are opened for viewing only.
  if (status == "ZT30")
    detail->detailType = 1;
  else if (status == "ZT20")
    detail->detailType = 2;
  else
    detail->detailType = 0;
  nav->pushViewController(detail, true);
}
