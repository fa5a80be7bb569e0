/*
 * Drives the building page: it reads units and rooms through PLRXBatchControl and feeds them to
 * the content view. The chosen unit and state filter are kept here; a change of unit or a room
 * status notification first reloads rooms and counts, then applies the remembered filter again.
 * That order matters, because the filter step reads what the reload stored. Tapping a room opens
 * its area check, and each time the page is about to appear it counts the records waiting for
 * upload.
 */
#include "inspection/rx/PLRXBuildingViewController.h"

#include <cctype>

#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "inspection/rx/PLAreaCheckViewController.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"
#include "ui/style/PLConstants.h"
#include "ui/widgets/PLCancelConfirmLabelsPopView.h"

namespace {

os::RegisterClass<PLRXBuildingViewController> PLRXBuildingViewControllerRegistration(
    "PLRXBuildingViewController");

// More rows than this waiting for upload bring the warning.
constexpr std::size_t kRXPendingUploadLimit = 200;

// Digits read as a number from `at`; 0 without digits. Long runs stop adding to the order.
long long rxUnitDigits(const std::string& text, std::size_t at) {
  long long value = 0;
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
    // Stops before overflow: 2^58 times ten plus nine still fits in 64 bits. Later digits are
    // ignored, so very long numbers with the same start compare equal.
    if (value > (1LL << 58)) break;
    value = value * 10 + (text[at] - '0');
  }
  return value;
}

// The number after a unit's leading non-digits.
long long rxUnitNumberAfterPrefix(const std::string& unit) {
  // "A12B3" gives 12: reading ends at the first non-digit after the number.
  std::size_t i = 0;
  while (i < unit.size() && !std::isdigit(static_cast<unsigned char>(unit[i]))) ++i;
  return rxUnitDigits(unit, i);
}

// The comparison is not symmetric, so the order comes from one fixed stable merge sort: of two
// neighbours the right one moves first only when the left one goes after it.
void rxUnitMergeSort(std::vector<std::string>& units, std::size_t begin, std::size_t end) {
  // Sorts the half-open range [begin, end); a range of zero or one entry ends the recursion.
  if (end - begin < 2) return;
  const std::size_t middle = begin + (end - begin) / 2;
  rxUnitMergeSort(units, begin, middle);
  rxUnitMergeSort(units, middle, end);
  std::vector<std::string> merged;
  merged.reserve(end - begin);
  std::size_t left = begin;
  std::size_t right = middle;
  while (left < middle && right < end) {
    // The left unit is read past its prefix, the right one from its first character, where a
    // letter gives 0. So "A2", "1" becomes "1", "A2" (2 > 1), while "1", "A2" becomes "A2", "1" (1
    // > 0): the result depends on the incoming order. std::stable_sort requires a strict weak
    // ordering, which this test is not.
    const bool after = rxUnitNumberAfterPrefix(units[left]) > rxUnitDigits(units[right], 0);
    merged.push_back(after ? units[right++] : units[left++]);
  }
  while (left < middle) merged.push_back(units[left++]);
  while (right < end) merged.push_back(units[right++]);
  std::move(merged.begin(), merged.end(), units.begin() + static_cast<std::ptrdiff_t>(begin));
}

}  // namespace

PLRXBuildingViewController::PLRXBuildingViewController() = default;

PLRXBuildingViewController::~PLRXBuildingViewController() {
  if (unitSelectView_) unitSelectView_->hide();
}

std::vector<std::string> PLRXBuildingViewController::sortedUnits(std::vector<std::string> units) {
  rxUnitMergeSort(units, 0, units.size());
  // Replaced after sorting, so the sort still sees the stored text.
  for (auto& unit : units)
    if (unit == PLRXBatchControl::kNoUnit) unit = "无";
  return units;
}

// "2" gives "2单元", "2单元" stays as it is, and an empty list or an index past the end gives the bare
// "单元".
std::string PLRXBuildingViewController::unitText(const std::vector<std::string>& units,
                                                 std::size_t index) {
  if (units.empty() || index >= units.size()) return "单元";
  const std::string& unit = units[index];
  return unit.find("单元") != std::string::npos ? unit : unit + "单元";
}

// The first call fixes the list for the controller's life, even when it is empty. It must not come
// before viewDidLoad has made buildingControl_, or an empty list would stay.
const std::vector<std::string>& PLRXBuildingViewController::units() {
  if (!units_) {
    std::vector<std::string> names;
    if (buildingControl_) names = buildingControl_->queryUnits().value_or(names);
    units_ = sortedUnits(std::move(names));
  }
  return *units_;
}

std::optional<std::string> PLRXBuildingViewController::currentUnit() {
  const auto& list = units();
  if (list.empty() || currentUnitIndex_ >= list.size()) return std::nullopt;
  return list[currentUnitIndex_];
}

// ---- building the view ----

void PLRXBuildingViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  buildingControl_ = PLRXBatchControl::modelControl();
  buildingControl_->setRoom_type(roomType_);
  stateTag_ = 10;

  contenView_ = std::make_shared<PLRXBuildingContentView>();
  contenView_->setDelegate(weakSelf<PLRXBuildingViewController>());
  auto current = PLSingleton::shareInstance().currentRXInfoModel();
  contenView_->setBatchBuildingLabelText(current ? current->buildingName : std::nullopt);
  // The titles start empty; dealAllRoomData below fills them once the counts are known.
  contenView_->setupUIWithIndex(1, {}, {});
  contenView_->stateCell()->setStateIconImages(
      {"house_allstate", "house_repairstate", "house_confirmstate", "house_closestate"},
      {"#000000", "EC4141", "41AAEC", "#81CD42"}, {"#000000", "F46596", "47A7F3", "#81CD42"});
  contenView_->setFrame(plView()->bounds());
  contenView_->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
  plView()->addSubview(contenView_);

  setupUnits();
  dealAllRoomData();
  // Called directly for the first fill of the grid; it needs the rooms dealAllRoomData has just
  // stored.
  haveClickStateButtonWithTag(stateTag_, 1);
  std::weak_ptr<PLRXBuildingViewController> weak = weakSelf<PLRXBuildingViewController>();
  observers_.observe(PLRoomStatusChangeNotification, [weak](const os::Notification&) {
    if (auto self = weak.lock()) self->reloadRelRoomStatusChange();
  });
}

void PLRXBuildingViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  warnOfPendingUploads();
}

void PLRXBuildingViewController::viewWillDisappear(bool animated) {
  PLRootBackViewController::viewWillDisappear(animated);
  if (unitSelectView_) unitSelectView_->hide();
}

void PLRXBuildingViewController::warnOfPendingUploads() {
  if (!buildingControl_) return;
  std::size_t pending = 0;
  // Both callbacks add to the local `pending`, which is read right after, so the queries have to
  // deliver their rows before they return.
  buildingControl_->queryCkaBatchCheckRecord("rx_cka_batch_check_record",
                                             [&](const auto& rows) { pending += rows.size(); });
  buildingControl_->queryCkaBatchCheckOrder("rx_cka_batch_check_order",
                                            [&](const auto& rows) { pending += rows.size(); });
  // 150 checks and 50 orders make 200 and stay silent; one more brings the popup.
  if (pending <= kRXPendingUploadLimit) return;

  auto pop = std::make_shared<PLCancelConfirmLabelsPopView>(ui::Rect(0, 0, 280, 150));
  pop->titleLable().setText("温馨提示");
  pop->titleLable().setFont(PLFontNamed("PingFangSC-Regular", 16));
  pop->contentLable().setText("待上传数据超过200条，请及时上传，以免数据丢失");
  pop->contentLable().setTextColor(PLColorFromHex(std::string("#666666")));
  pop->contentLable().setTextAlignment(ui::TextAlignment::Center);
  pop->hiddenCancelBtnAndConfirmBtnTitle("知道了");
  auto presenter = ui::PopupPresenter::make(pop);
  presenter->layout = ui::PopupLayout::Center;
  presenter->dismissOnMaskTouched = false;
  presenter->dismissOppositeDirection = false;
  presenter->slideStyle = ui::PopupSlideStyle::Shrink;
  std::weak_ptr<ui::PopupPresenter> weakPresenter = presenter;
  // Held weakly so that the popup's own block does not keep its presenter alive.
  pop->setSelectionBlock([weakPresenter](const std::string&) {
    if (auto shown = weakPresenter.lock()) shown->dismiss();
  });
  uploadWarning_ = presenter;
  presenter->show(nullptr, 0.28, true);
}

// ---- reactions ----

void PLRXBuildingViewController::setupUnits() {
  contenView_->configUnitComponentState(true, 1, unitText(units(), currentUnitIndex_),
                                        units().size());
}

// Stores the current unit's floors in the control and renews the counts, but leaves the grid
// alone: callers go on to haveClickStateButtonWithTag. A query without a result stores an empty
// list, so the earlier unit's rooms do not linger.
void PLRXBuildingViewController::dealAllRoomData() {
  if (!buildingControl_) return;
  buildingControl_->setAllRoomArray(
      buildingControl_->sortArrayByFloorWithUnit(currentUnit(), {}, true)
          .value_or(PLRXBatchControl::FloorGroups{}));
  setStateArrayTitle();
}

void PLRXBuildingViewController::setStateArrayTitle() {
  static const char* const kTitles[] = {"全部", "待查验", "查验中", "已查验"};
  const auto counts =
      buildingControl_ ? buildingControl_->roomNumArray() : std::vector<std::uint64_t>{};
  statusTitleArray_.clear();
  // A count that is not there shows as 0: counts of 12 and 5 alone give "全部(12)", "待查验(5)",
  // "查验中(0)" and "已查验(0)".
  for (std::size_t i = 0; i < 4; ++i)
    statusTitleArray_.push_back(
        os::format("%@(%ld)", kTitles[i], static_cast<long>(i < counts.size() ? counts[i] : 0)));
  contenView_->setStateLabelTextWithTextArray(statusTitleArray_, 1);
}

// Tag 10 shows the stored rooms unfiltered, 11 to 13 map to the status texts "1" to "3" (12 gives
// "2"), and another tag empties the grid. The tag is kept so that later reloads return to the same
// filter.
void PLRXBuildingViewController::haveClickStateButtonWithTag(int64_t tag, int64_t type) {
  OS_ASSERT_MAIN_THREAD();
  (void)type;
  stateTag_ = tag;
  PLRXBatchControl::FloorGroups floors;
  if (buildingControl_) {
    if (tag == 10) {
      floors = buildingControl_->allRoomArray();
    } else if (tag >= 11 && tag <= 13) {
      floors = buildingControl_->filterFloorArrayWithStatus(std::to_string(tag - 10))
                   .value_or(PLRXBatchControl::FloorGroups{});
    }
  }
  // The copy comes first because the next line moves `floors` away.
  currentUnitcurrentStatusList_ = floors;
  contenView_->setDataSource(std::move(floors));
  contenView_->collectionView()->reloadData();
}

void PLRXBuildingViewController::updateSegStatusBySelectUnit() {
  dealAllRoomData();
  haveClickStateButtonWithTag(stateTag_, 1);
}

void PLRXBuildingViewController::reloadRelRoomStatusChange() {
  OS_ASSERT_MAIN_THREAD();
  dealAllRoomData();
  haveClickStateButtonWithTag(stateTag_, 1);
}

void PLRXBuildingViewController::unitButtonClickWithState(bool state) {
  OS_ASSERT_MAIN_THREAD();
  // The list is built at the first tap and reused, which fits a unit list that is read only once.
  if (!unitSelectView_) {
    std::weak_ptr<PLRXBuildingViewController> weak = weakSelf<PLRXBuildingViewController>();
    unitSelectView_ = PLHouseUnitSelectView::initWithUnits(units(), [weak](int64_t index) {
      if (auto self = weak.lock()) self->unitChosen(index);
    });
  }
  if (state)
    unitSelectView_->hide();
  else
    unitSelectView_->showWithSelectIndex(static_cast<int64_t>(currentUnitIndex_));
  contenView_->configUnitComponentState(state, 1, std::nullopt, units().size());
}

void PLRXBuildingViewController::unitChosen(int64_t index) {
  std::optional<std::string> text;
  const auto count = static_cast<int64_t>(units().size());
  // An index out of range or the unit already shown skips the reload, but the switch is still
  // closed below. The sign test has to precede the unsigned cast.
  if (index >= 0 && index < count && static_cast<std::uint64_t>(index) != currentUnitIndex_) {
    text = unitText(units(), static_cast<std::size_t>(index));
    // Set before the reload, since dealAllRoomData takes its unit from this index.
    currentUnitIndex_ = static_cast<std::uint64_t>(index);
    updateSegStatusBySelectUnit();
  }
  contenView_->resetUnitView();
  contenView_->configUnitComponentState(true, 1, text, units().size());
}

void PLRXBuildingViewController::haveSelectBuildingCollectionViewCellWith(
    const std::shared_ptr<PLRXCkaBatchRoom>& room) {
  OS_ASSERT_MAIN_THREAD();
  auto check = std::make_shared<PLAreaCheckViewController>();
  check->setRoomModel(room);
  // Without a navigation controller nothing is pushed.
  if (auto* nav = navigationController()) nav->pushViewController(check, true);
}
