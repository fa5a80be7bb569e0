/*
 * Turns the record lists in the session's building control into floor groups of rooms and shows
 * them on pages side by side. A menu tap, a swipe, a unit change and a room status notification
 * all end in the same two steps: changeDeliveryOrRecptionArrayToRealRoomArrayWithType rebuilds the
 * selected page's grid and titles, then haveClickStateButtonWithTag narrows that grid to the
 * page's chosen state and reloads it. The order is fixed, because the second step reads the grid
 * the first one wrote. The grids live in the building control, not in this controller, so whoever
 * shares that control sees them change.
 */
#include "inspection/house/PLDeliveryBuildingViewController.h"

#include <cmath>

#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "inspection/house/PLHouseDetailViewController.h"
#include "inspection/house/PLInsBuildingViewController.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Color.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Storyboard.h"
#include "storage/db/house/PLDeliveryinfoControl.h"
#include "storage/db/house/PLProblemLogsControl.h"
#include "storage/db/house/PLQueryInfoControl.h"
#include "storage/db/house/PLReceptioninfoControl.h"
#include "ui/style/PLConstants.h"

namespace {
ui::RegisterScene<PLDeliveryBuildingViewController> PLDeliveryBuildingViewControllerScene(
    "Main", "PLDeliveryBuildingViewController");
// The identifier "roomDetail" has to stay equal to the one performed on a room tap and tested in
// prepareForSegue, or the detail opens without its data.
ui::RegisterSegue PLDeliveryBuildingToRoomDetail("Main", "PLDeliveryBuildingViewController",
                                                 "roomDetail", "HouseDetailID");

constexpr double kMenuItemWidth = 63;
constexpr double kMenuHeight = 44;
}  // namespace

// The answer depends on type_, which is 0 until viewDidLoad reads the record type. Before that,
// pageCount() gives 2 even for a T0 company.
bool PLDeliveryBuildingViewController::isT0() const {
  return type_ == 3 && PLSingleton::shareInstance().isT0Company();
}

// Finds a page by its tag, not its position in pages_. It returns null until configUI has built
// the pages, and viewDidLoad relies on that when it prepares the titles early.
std::shared_ptr<PLDeliveryBuildingContentView> PLDeliveryBuildingViewController::page(
    int64_t index) const {
  for (const auto& p : pages_)
    if (p->tag() == 10 + index) return p;
  return nullptr;
}

// Being static, it works on the session alone and needs no open screen. It changes nothing without
// a building control or a current info model, or when the record type is neither 3 nor 1. Only the
// record lists are replaced here; the room grids stay as they were until a page is converted
// again.
void PLDeliveryBuildingViewController::refreshDeliveryInfoOrReceptionInfoData() {
  OS_ASSERT_MAIN_THREAD();
  auto& session = PLSingleton::shareInstance();
  auto control = session.theBuildingControl();
  auto info = session.currentInfoModel();
  if (!control || !info) return;
  if (info->recordType == 3) {
    auto deliveries = PLDeliveryinfoControl::modelControl();
    deliveries->queryDeliveryInfoByStatus__c(
        "JT30", [&](const auto& rows) { control->haveAcceptArray = rows; });
    // These rows are loaded for any delivery building, but roomIdsOfPage collects them only for
    // the middle page of a T0 company.
    deliveries->queryDeliveryInfoByStatus__c(
        "JT40", [&](const auto& rows) { control->toAcceptArray = rows; });
    deliveries->queryDeliveryInfoByStatus__c(
        "JT10,JT20", [&](const auto& rows) { control->notAcceptArray = rows; });
  } else if (info->recordType == 1) {
    auto receptions = PLReceptioninfoControl::modelControl();
    receptions->queryReceptionInfoByStatus(
        2, [&](const auto& rows) { control->haveReceptArray = rows; });
    receptions->queryReceptionInfoByStatus(
        1, [&](const auto& rows) { control->notReceptArray = rows; });
  }
}

void PLDeliveryBuildingViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  view()->setBackgroundColor(ui::Color::whiteColor());
  auto& session = PLSingleton::shareInstance();
  // Without an info model type_ stays 0, and the screen then takes the two-page reception form,
  // since the page and title choices test only for 3.
  if (auto info = session.currentInfoModel()) type_ = info->recordType;
  buildingControl_ = session.theBuildingControl();
  toTag_ = notTag_ = haveTag_ = 10;
  // Runs before configUI because the pages are set up with the title arrays this call fills. No
  // page exists yet, so the titles are only stored here and reach the pages through
  // setupUIWithIndex.
  changeDeliveryOrRecptionArrayToRealRoomArrayWithType(selectedMenu_);
  configUI();
  setupUnits();
  // Has to follow configUI, since it hands the room groups to a page that must already exist.
  haveClickStateButtonWithTag(notTag_, selectedMenu_);
  addNotifications();
}

void PLDeliveryBuildingViewController::configUI() {
  const int64_t pages = pageCount();
  std::vector<std::string> names;
  // The number of names must match pageCount(): the menu is as wide as the page count, while its
  // items are laid out by the names. Three names give 3 * 63 = 189, two give 126.
  if (isT0()) {
    names = {"未交付", "待验收", "已交付"};
  } else if (type_ == 3) {
    names = {"未交付", "已交付"};
  } else {
    names = {"未接待", "已接待"};
  }
  const double menuWidth = kMenuItemWidth * static_cast<double>(pages);
  menuView_ = std::make_shared<PLMenuView>(ui::Rect(0, 0, menuWidth, kMenuHeight));
  navigationItem().setTitleView(menuView_);
  std::weak_ptr<PLDeliveryBuildingViewController> weak =
      weakSelf<PLDeliveryBuildingViewController>();
  // The callback holds the controller weakly, because the controller itself owns the menu view and
  // a strong capture could keep both alive.
  menuView_->setItemLeftMargin(0, 0, std::vector<double>(names.size(), kMenuItemWidth), names,
                               "#B4B4B4", "#000000", PLSemiboldFont(17), 0, [weak](int64_t item) {
                                 if (auto self = weak.lock()) self->menuChosen(item);
                               });
  menuView_->setLineBottomMargin(4, 16, 3, "#00BA91");

  selectedMenu_ = 0;
  scrollView_ = std::make_shared<ui::ScrollView>();
  scrollView_->setPagingEnabled(true);
  scrollView_->setShowsHorizontalScrollIndicator(false);
  scrollView_->setDelegate(
      std::weak_ptr<ui::ScrollViewDelegate>(self<PLDeliveryBuildingViewController>()));
  plView()->addSubview(scrollView_);

  auto info = PLSingleton::shareInstance().currentInfoModel();
  const auto delegate =
      std::weak_ptr<PLDeliveryBuildingSelectDelegate>(self<PLDeliveryBuildingViewController>());
  for (int64_t i = 0; i < pages; ++i) {
    auto page = std::make_shared<PLDeliveryBuildingContentView>();
    page->setDelegate(delegate);
    // This tag is the key that page() searches for and that configUnitComponentWithState turns
    // back into an index by subtracting 10, so the base must change in all of these places
    // together.
    page->setTag(static_cast<long>(10 + i));
    page->setBatchBuildingLabelText(PLStringOrDefault(info ? info->buildName : std::nullopt, "无"));
    page->setupUIWithIndex(i, haveStatusTitleArray_, notStatusTitleArray_);
    scrollView_->addSubview(page);
    pages_.push_back(page);
  }
}

// Layout can come before configUI has made the scroll view, hence the early return. Pages are
// spaced by PLScreenWidth(), the same width the scroll handlers divide by. At width 375, three
// pages start at 0, 375 and 750 and the content is 1125 wide.
void PLDeliveryBuildingViewController::viewDidLayoutSubviews() {
  if (!scrollView_) return;
  const auto bounds = plView()->bounds();
  const double width = PLScreenWidth();
  scrollView_->setFrame(ui::Rect(0, 0, width, bounds.size.height));
  for (std::size_t i = 0; i < pages_.size(); ++i)
    pages_[i]->setFrame(ui::Rect(static_cast<double>(i) * width, 0, width, bounds.size.height));
  scrollView_->setContentSize(
      ui::Size{width * static_cast<double>(pages_.size()), bounds.size.height});
}

// The units are queried and sorted on first use and then kept as long as the controller lives.
// currentUnitIndex_ and the rows of the unit picker both index this one list, so it must not be
// reordered in between.
const std::vector<std::string>& PLDeliveryBuildingViewController::units() {
  if (!units_)
    units_ = PLInsBuildingViewController::sortedUnits(
        buildingControl_ ? buildingControl_->queryUnits() : std::vector<std::string>{});
  return *units_;
}

// Gives no unit when the list is empty or the index lies past its end; the sort by floor then
// receives an empty optional.
std::optional<std::string> PLDeliveryBuildingViewController::currentUnit() {
  const auto& list = units();
  if (list.empty() || currentUnitIndex_ >= list.size()) return std::nullopt;
  return list[currentUnitIndex_];
}

// Chooses the record list by type and page. Null records are skipped, the order is kept and
// repeated ids are not merged. The page mapping must agree with roomsOfPage, which names the grid
// these ids end up in.
std::vector<int64_t> PLDeliveryBuildingViewController::roomIdsOfPage(int64_t page) const {
  std::vector<int64_t> ids;
  if (!buildingControl_) return ids;
  auto collect = [&ids](const auto& records) {
    for (const auto& r : records)
      if (r) ids.push_back(r->inspection_room_id);
  };
  if (type_ == 3) {
    if (page == 0) {
      collect(buildingControl_->notAcceptArray);
    } else if (isT0() && page == 1) {
      collect(buildingControl_->toAcceptArray);
    } else {
      collect(buildingControl_->haveAcceptArray);
    }
  } else {
    if (page == 0) {
      collect(buildingControl_->notReceptArray);
    } else {
      collect(buildingControl_->haveReceptArray);
    }
  }
  return ids;
}

// Points into the building control, so the result is valid only while that object lives and
// callers use it at once. Null means there is no building control.
PLBuildingControl::Grid* PLDeliveryBuildingViewController::roomsOfPage(int64_t page) const {
  if (!buildingControl_) return nullptr;
  if (page == 0) return &buildingControl_->notRoomArray;
  if (isT0() && page == 1) return &buildingControl_->toRoomArray;
  return &buildingControl_->haveRoomArray;
}

void PLDeliveryBuildingViewController::changeDeliveryOrRecptionArrayToRealRoomArrayWithType(
    int64_t page) {
  OS_ASSERT_MAIN_THREAD();
  if (auto* rooms = roomsOfPage(page))
    *rooms = filterRoomByDeliveryOrReception(roomIdsOfPage(page));
  setSegmentTitleWithType(page);
}

// Looks up a room for each id, so the rooms follow the order of the records until they are sorted
// by floor. An id without a room is dropped. The result is read right after the query, which means
// the handler has to run before query returns.
PLBuildingControl::Grid PLDeliveryBuildingViewController::filterRoomByDeliveryOrReception(
    const std::vector<int64_t>& roomIds) {
  if (!buildingControl_) return {};
  PLBuildingControl::Rooms taken;
  buildingControl_->query([&](const PLBuildingControl::Rooms& all) {
    for (int64_t id : roomIds) {
      for (const auto& room : all) {
        if (room && room->ID == id) {
          taken.push_back(room);
          break;
        }
      }
    }
  });
  return buildingControl_->sortArrayByFloorWithUnit(currentUnit(), taken, false);
}

// Rebuilds both title arrays from the plain texts and puts counts only into the one the given page
// shows. With no page built yet, the arrays are still updated.
void PLDeliveryBuildingViewController::setSegmentTitleWithType(int64_t page) {
  const auto titles = PLBuildingControl::roomStatusTextArrayWithType(type_);
  notStatusTitleArray_ = titles;
  haveStatusTitleArray_ = titles;
  const auto counted = PLInsBuildingViewController::titlesWithCounts(
      titles, buildingControl_ ? buildingControl_->roomNumArray() : std::vector<uint64_t>{});
  if (page == 1 || page == 2) {
    // Each title keeps the count of its own state; the awaiting state has no column here.
    haveStatusTitleArray_.clear();
    // Four titles a, b, c, d become a, c, d. Dropping index 1 moves the later states down by one,
    // which is why YZ20 is tag 12 on the first page but tag 11 on the others.
    for (std::size_t i = 0; i < counted.size(); ++i)
      if (i != 1) haveStatusTitleArray_.push_back(counted[i]);
  } else {
    notStatusTitleArray_ = counted;
  }
  if (auto p = this->page(page))
    p->setStateLabelTextWithTextArray(
        page == 1 || page == 2 ? haveStatusTitleArray_ : notStatusTitleArray_, page);
}

// Each page remembers its own state tag, so coming back to a page restores the filter last chosen
// there.
int64_t PLDeliveryBuildingViewController::tagOfPage(int64_t page) const {
  if (isT0()) return page == 0 ? notTag_ : page == 1 ? toTag_ : haveTag_;
  return page == 1 ? haveTag_ : notTag_;
}

// Here type is a page index, not the record type in type_. The tag is stored for that page first,
// then turned into groups: 10 takes the page's whole grid, 11 to 13 filter by a state code, and
// any other tag leaves the page empty.
void PLDeliveryBuildingViewController::haveClickStateButtonWithTag(int64_t tag, int64_t type) {
  OS_ASSERT_MAIN_THREAD();
  PLBuildingControl::Grid groups;
  const bool toPage = isT0() && type == 1;
  const bool havePage = (isT0() && type == 2) || (!isT0() && type == 1);
  // A missing building control and a filter without a result both become an empty grid, so the
  // page is cleared and does not keep its old rooms.
  auto filtered = [this](const char* code) {
    return buildingControl_ ? buildingControl_->filterFloorArrayWithStatus(code).value_or(
                                  PLBuildingControl::Grid{})
                            : PLBuildingControl::Grid{};
  };
  if (toPage || havePage) {
    (toPage ? toTag_ : haveTag_) = tag;
    if (tag == 10) {
      if (auto* rooms = roomsOfPage(type)) groups = *rooms;
    } else if (tag == 11) {
      groups = filtered("YZ20");
    } else if (tag == 12) {
      groups = filtered("YZ70");
    } else if (tag == 13) {
      groups = filtered("YZ80");
    }
  } else {
    notTag_ = tag;
    if (tag == 10) {
      if (auto* rooms = roomsOfPage(0)) groups = *rooms;
    } else if (tag == 11) {
      groups = filtered(type_ == 3 ? "YZ60" : "YZ50");
    } else if (tag == 12) {
      groups = filtered("YZ20");
    } else if (tag == 13) {
      groups = filtered("YZ70");
    }
  }
  // The copy has to be taken before groups is moved into the page below.
  currentUnitcurrentStatusList_ = groups;
  if (auto p = page(type)) {
    p->setDataSource(std::move(groups));
    p->collectionView()->reloadData();
  }
}

// Menu items count from 1 and pages from 0, so item 2 selects page 1. Choosing the page already
// shown does nothing.
void PLDeliveryBuildingViewController::menuChosen(int64_t item) {
  if (item == selectedMenu_ + 1) return;
  selectedMenu_ = item - 1;
  changeDeliveryOrRecptionArrayToRealRoomArrayWithType(selectedMenu_);
  haveClickStateButtonWithTag(tagOfPage(selectedMenu_), selectedMenu_);
  const auto offset = scrollView_->contentOffset();
  // selectedMenu_ already names the target page, so a scroll that ends there is not handled as
  // another page change.
  scrollView_->setContentOffset(
      ui::Point{PLScreenWidth() * static_cast<double>(selectedMenu_), offset.y}, true);
  if (unitSelectView_) unitSelectView_->shadowViewClick();
  resetUnitView();
}

void PLDeliveryBuildingViewController::scrollViewWillBeginDragging(ui::ScrollView& scrollView) {
  if (&scrollView != scrollView_.get()) return;
  if (unitSelectView_) unitSelectView_->shadowViewClick();
}

void PLDeliveryBuildingViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
  if (&scrollView != scrollView_.get() || !menuView_) return;
  const double width = PLScreenWidth();
  const double x = scrollView.contentOffset().x;
  const double pages = static_cast<double>(pageCount());
  // The line follows the finger only strictly between the first and last page, which leaves out
  // both ends and any overscroll. With three pages of width 375, an offset of 375 gives 375 /
  // 1125, one third of the menu.
  if (x > 0 && x < (pages - 1) * width)
    menuView_->makeBottomLineMovingWithScrollViewRatio(x / (pages * width));
}

void PLDeliveryBuildingViewController::scrollViewDidEndDecelerating(ui::ScrollView& scrollView) {
  if (&scrollView != scrollView_.get()) return;
  const double position = scrollView.contentOffset().x / PLScreenWidth();
  // A swipe that falls back to the same page ends here without a rebuild. Otherwise the position
  // is rounded down, so 1.0 selects page 1, and the menu buttons are brought in line last.
  if (position == static_cast<double>(selectedMenu_)) return;
  selectedMenu_ = static_cast<int64_t>(std::floor(position));
  changeDeliveryOrRecptionArrayToRealRoomArrayWithType(selectedMenu_);
  haveClickStateButtonWithTag(tagOfPage(selectedMenu_), selectedMenu_);
  menuView_->makeButtonsSelectedChangingWithResultScrollViewPage(selectedMenu_);
}

void PLDeliveryBuildingViewController::setupUnits() {
  configUnitComponentWithState(true,
                               PLInsBuildingViewController::unitText(units(), currentUnitIndex_));
}

void PLDeliveryBuildingViewController::configUnitComponentWithState(
    bool state, const std::optional<std::string>& unitText) {
  for (const auto& p : pages_)
    p->configUnitComponentState(state, p->tag() - 10, unitText, units().size());
}

void PLDeliveryBuildingViewController::resetUnitView() {
  for (const auto& p : pages_) p->resetUnitView();
}

// The picker is made on the first tap, from the same cached units that currentUnitIndex_ refers
// to. A true state hides it and a false one shows it with the current unit marked; the pages get
// the new state without a new text.
void PLDeliveryBuildingViewController::unitButtonClickWithState(bool state) {
  OS_ASSERT_MAIN_THREAD();
  if (!unitSelectView_) {
    std::weak_ptr<PLDeliveryBuildingViewController> weak =
        weakSelf<PLDeliveryBuildingViewController>();
    unitSelectView_ = PLHouseUnitSelectView::initWithUnits(units(), [weak](int64_t row) {
      if (auto self = weak.lock()) self->unitChosen(row);
    });
  }
  if (state) {
    unitSelectView_->hide();
  } else {
    unitSelectView_->showWithSelectIndex(static_cast<int64_t>(currentUnitIndex_));
  }
  configUnitComponentWithState(state, std::nullopt);
}

void PLDeliveryBuildingViewController::unitChosen(int64_t row) {
  std::optional<std::string> text;
  const auto count = static_cast<int64_t>(units().size());
  // The test for a negative row must come before the cast, which would turn -1 into a huge
  // unsigned number. The unit already chosen, or a row outside the list, skips the rebuild and
  // passes no text on.
  if (row >= 0 && row < count && static_cast<uint64_t>(row) != currentUnitIndex_) {
    text = PLInsBuildingViewController::unitText(units(), static_cast<std::size_t>(row));
    // Has to be set before the rebuild, because filterRoomByDeliveryOrReception reads the unit
    // through currentUnit().
    currentUnitIndex_ = static_cast<uint64_t>(row);
    updateSegStatusBySelectUnit();
  }
  resetUnitView();
  configUnitComponentWithState(true, text);
}

// The page keeps its state tag across a unit change, so the same filter is applied to the new
// unit's rooms.
void PLDeliveryBuildingViewController::updateSegStatusBySelectUnit() {
  changeDeliveryOrRecptionArrayToRealRoomArrayWithType(selectedMenu_);
  haveClickStateButtonWithTag(tagOfPage(selectedMenu_), selectedMenu_);
}

void PLDeliveryBuildingViewController::addNotifications() {
  std::weak_ptr<PLDeliveryBuildingViewController> weak =
      weakSelf<PLDeliveryBuildingViewController>();
  observers_.observe(PLRoomStatusChangeNotification, [weak](const os::Notification&) {
    auto self = weak.lock();
    if (!self) return;
    // The records are read again first, since the grid is built from them. Only the selected page
    // is rebuilt; another page picks up the new records when it is selected.
    refreshDeliveryInfoOrReceptionInfoData();
    self->changeDeliveryOrRecptionArrayToRealRoomArrayWithType(self->selectedMenu_);
    self->haveClickStateButtonWithTag(self->tagOfPage(self->selectedMenu_), self->selectedMenu_);
  });
}

void PLDeliveryBuildingViewController::haveSelectBuildingCollectionViewCellWith(
    const std::shared_ptr<PLRealRoomModel>& room) {
  OS_ASSERT_MAIN_THREAD();
  if (!room) return;
  // The image query comes before the segue because prepareForSegue copies houseImgUrl_ into the
  // detail.
  if (buildingControl_)
    buildingControl_->queryHouseImageUrlWithRoom(
        *room, [this](const std::string& url) { houseImgUrl_ = url; });
  performSegueWithIdentifier("roomDetail", room.get());
}

void PLDeliveryBuildingViewController::prepareForSegue(ui::StoryboardSegue& segue,
                                                       os::Object* sender) {
  if (segue.identifier() != "roomDetail") return;
  // A room opened from the first page sets operateType to 1, one from a later page sets it to 0.
  // This is written to the shared info model, so it outlasts the segue.
  if (auto info = PLSingleton::shareInstance().currentInfoModel())
    info->operateType = selectedMenu_ == 0 ? 1 : 0;
  auto detail = std::dynamic_pointer_cast<PLHouseDetailViewController>(segue.destination());
  auto* room = dynamic_cast<PLRealRoomModel*>(sender);
  if (!detail) return;
  // The sender arrives as a bare pointer, so shared ownership is taken back from the object itself
  // before the detail keeps it.
  if (room) detail->realRoomModel = room->self<PLRealRoomModel>();
  detail->knowledgeControl = PLQueryInfoControl::modelControl();
  detail->problemLogsControl = PLProblemLogsControl::modelControl();
  detail->houseImageUrl = houseImgUrl_;
}

void PLDeliveryBuildingViewController::popWhereFrom() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::popWhereFrom();
  if (unitSelectView_) unitSelectView_->hide();
}
