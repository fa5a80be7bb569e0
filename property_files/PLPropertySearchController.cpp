/*
 * Wires a search bar, a table and a recent-text drop-down to one request object,
 * PLPropertyFileHandel, whose searchRooms() is the single source for the row count, the cells and
 * the taps. Text reaches handelDataBy either from the bar's search button or from a pick in the
 * drop-down; the answer then switches the no-content view and reloads the table. The bar, table,
 * request object and request body are built by their getters on first read, so code here goes
 * through the getters rather than the members. historyView_ is the exception: it stays null until
 * the drop-down is first shown and is tested before use. Callbacks hold the screen weakly and do
 * nothing to it once it is gone.
 */
#include "property_files/PLPropertySearchController.h"

#include "customers/portrait/PLCustomerVisitListViewController.h"
#include "customers/portrait/PLPropertyFileUserPortraitViewController.h"
#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUtilities.h"
#include "missions/list/PLMissionUserRoles.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "property_files/PLPropertyDetailController.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"

namespace {

// Keeps the search bar uncovered: the indicator's backdrop starts this far below the safe area's
// top (20 more where the safe area is the whole screen).
constexpr double kLoadingOffset = 60;

// Either role code is enough. The result only picks the search bar's placeholder; the request is
// built the same way for both.
bool isGovernorRole() {
  return PLMissionUserRoles::userHas("AP03") || PLMissionUserRoles::userHas("AP04");
}

}  // namespace

PLPropertySearchController::PLPropertySearchController() = default;
// Covers a screen that is destroyed without viewWillDisappear having run, so that an open
// drop-down does not outlive it.
PLPropertySearchController::~PLPropertySearchController() {
  if (historyView_) historyView_->removeFromSuperview();
}

// ---- state ----

std::shared_ptr<PLNavSearchFiledView> PLPropertySearchController::navSearchView() {
  OS_ASSERT_MAIN_THREAD();
  if (!navSearchView_) {
    navSearchView_ = std::make_shared<PLNavSearchFiledView>();
    // The screen owns the delegate, and the delegate owns these closures. They capture a weak
    // pointer because a strong one would close a cycle and the screen would never be destroyed.
    barDelegate_ = std::make_shared<PLNavSearchFiledDelegate>();
    std::weak_ptr<PLPropertySearchController> weak = weakSelf<PLPropertySearchController>();
    barDelegate_->searchButtonDidClickedWithInfo = [weak](const std::string& text) {
      if (auto screen = weak.lock()) screen->searchButtonDidClickedWithInfo(text);
    };
    barDelegate_->searchStringChanged = [weak](const std::string& text) {
      if (auto screen = weak.lock()) screen->searchStringChanged(text);
    };
    barDelegate_->showSearchKeyHistoryView = [weak] {
      if (auto screen = weak.lock()) screen->showSearchKeyHistoryView();
    };
    barDelegate_->popClicked = [weak] {
      if (auto screen = weak.lock()) screen->popClicked();
    };
    navSearchView_->setPlDelegate(barDelegate_);
  }
  return navSearchView_;
}

std::shared_ptr<ui::TableView> PLPropertySearchController::tableView() {
  OS_ASSERT_MAIN_THREAD();
  if (!tableView_) {
    tableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
    tableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
    tableView_->setBackgroundColor(PLColorFromHex("#FFFFFF"));
    // Row heights come from the cells' own layout; 87 is just the estimate used for rows that have
    // not been measured yet.
    tableView_->setRowHeight(ui::kTableViewAutomaticDimension);
    tableView_->setEstimatedRowHeight(87);
    tableView_->setDataSource(weakSelf<PLPropertySearchController>());
    tableView_->setDelegate(weakSelf<PLPropertySearchController>());
  }
  return tableView_;
}

std::shared_ptr<PLPropertyFileHandel> PLPropertySearchController::searchPropertyFileHandel() {
  OS_ASSERT_MAIN_THREAD();
  if (!searchPropertyFileHandel_)
    searchPropertyFileHandel_ = std::make_shared<PLPropertyFileHandel>();
  return searchPropertyFileHandel_;
}

std::shared_ptr<PLPropertyFileRequestModel> PLPropertySearchController::requestBodyModel() {
  OS_ASSERT_MAIN_THREAD();
  // One body serves all searches of this screen. handelDataBy overwrites the keyword and the
  // account each time; anything else set on it carries over to the next search.
  if (!requestBodyModel_) requestBodyModel_ = PLPropertyFileRequestModel::model();
  return requestBodyModel_;
}

// ---- building the view ----

void PLPropertySearchController::hideNavigationBar() {
  if (auto* nav = navigationController(); nav && !nav->isNavigationBarHidden())
    nav->setNavigationBarHidden(true, false);
}

void PLPropertySearchController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  hideNavigationBar();
  setupUI();
}

// The bar is hidden again on each appearance, because a screen pushed on top may have shown it in
// the meantime. hideNavigationBar does nothing if it is already hidden.
void PLPropertySearchController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  hideNavigationBar();
}

void PLPropertySearchController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillDisappear(animated);
  // Only the view is detached. historyView_ keeps its object, so the pointer being set means that
  // a drop-down has been made, not that one is visible.
  if (historyView_) historyView_->removeFromSuperview();
}

void PLPropertySearchController::setupUI() {
  view()->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  auto content = plView();
  auto bar = navSearchView();
  auto table = tableView();
  content->addSubview(bar);
  content->addSubview(table);
  bar->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*content);
    make.height().equalTo(kSearchBarHeight);
  });
  table->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().equalTo(bar->bottomAnchor());
    make.left().right().bottom().equalTo(*content);
  });
  // The table is added after the bar and would otherwise lie above it; the bar is raised so that
  // it stays on top where the two meet.
  content->bringSubviewToFront(bar.get());
  bar->setPlaceHolder(isGovernorRole()
                          ? std::string("请输入业主姓名/电话")
                          : PLLocalizedText("pl_home_house_information_search_placehouder"));
}

// ---- reactions ----

void PLPropertySearchController::showSearchKeyHistoryView() {
  OS_ASSERT_MAIN_THREAD();
  showHistoryView();
}

// Clearing the text brings the recent searches back, while typing anything takes them away. With
// no drop-down made yet, typing changes nothing here.
void PLPropertySearchController::searchStringChanged(const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  if (text.empty())
    showHistoryView();
  else if (historyView_)
    historyView_->removeFromSuperview();
}

void PLPropertySearchController::searchButtonDidClickedWithInfo(const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  handelDataBy(text);
  // Only a drop-down made on this screen stores the text.
  if (historyView_) historyView_->historyArrayWillAddNewMark(text, kHistoryType);
}

void PLPropertySearchController::popClicked() {
  OS_ASSERT_MAIN_THREAD();
  prepareToLeave();
  if (auto* nav = navigationController()) nav->popViewController(true);
}

void PLPropertySearchController::showHistoryView() {
  OS_ASSERT_MAIN_THREAD();
  // The previous drop-down is detached before the pointer is replaced; otherwise it could stay on
  // screen with nothing here left to remove it. Each showing builds a new view.
  if (historyView_) historyView_->removeFromSuperview();
  historyView_ = PLPropertyHistorySearchView::historyPullView();
  std::weak_ptr<PLPropertySearchController> weak = weakSelf<PLPropertySearchController>();
  historyView_->showUnderBar(*navSearchView(), kHistoryType, [weak](const std::string& text) {
    auto screen = weak.lock();
    if (!screen) return;
    // A picked text is searched directly and then written into the bar. This path does not go
    // through searchButtonDidClickedWithInfo, so it does not add the text to the history again.
    screen->handelDataBy(text);
    screen->navSearchView()->setRemarks(text);
  });
}

void PLPropertySearchController::cellIndexButtonDidSelect(const PLPropertyFileListCell::Room& room,
                                                          long index) {
  OS_ASSERT_MAIN_THREAD();
  auto* nav = navigationController();
  // Both are needed below: the room is dereferenced and the navigation controller pushes the next
  // screen. A button tag other than the two handled ones does nothing.
  if (!room || !nav) return;
  // The same two buttons as the property list's rows, opening the same screens.
  if (index == PLPropertyFileListCell::kPortraitTag) {
    nav->pushViewController(PLPropertyFileUserPortraitViewController::forRoom(*room), true);
  } else if (index == PLPropertyFileListCell::kVisitTag) {
    auto visits = std::make_shared<PLCustomerVisitListViewController>();
    // The visit list takes the id as text, so a numeric id such as 42 is passed as "42". A room
    // without an id leaves the field as the new screen set it.
    if (room->roomId) visits->roomId = std::to_string(*room->roomId);
    visits->ownerList = room->ownerList;
    nav->pushViewController(visits, true);
  }
}

int64_t PLPropertySearchController::numberOfRowsInSection(ui::TableView&, int64_t) {
  // The section is ignored: the whole result is one list, and cellForRowAtIndexPath and
  // didSelectRowAtIndexPath index the same one.
  return static_cast<int64_t>(searchPropertyFileHandel()->searchRooms().size());
}

std::shared_ptr<ui::TableViewCell> PLPropertySearchController::cellForRowAtIndexPath(
    ui::TableView& tableView, const ui::IndexPath& indexPath) {
  std::weak_ptr<PLPropertySearchController> weak = weakSelf<PLPropertySearchController>();
  return PLPropertyFileListCell::forRoom(
      tableView, searchPropertyFileHandel()->searchRooms(), indexPath.row,
      [weak](ui::Button& sender, const PLPropertyFileListCell::Room& room) {
        // The sender's tag tells which of the row's buttons was tapped, and
        // cellIndexButtonDidSelect chooses the screen from it.
        if (auto screen = weak.lock()) screen->cellIndexButtonDidSelect(room, sender.tag());
      });
}

void PLPropertySearchController::didSelectRowAtIndexPath(ui::TableView&,
                                                         const ui::IndexPath& indexPath) {
  OS_ASSERT_MAIN_THREAD();
  const auto room =
      PLPropertyFileListCell::roomAt(searchPropertyFileHandel()->searchRooms(), indexPath.row);
  // A row with no room behind it opens nothing.
  if (!room) return;
  auto detail = std::make_shared<PLPropertyDetailController>();
  detail->roomID = room->roomId;
  if (auto* nav = navigationController()) nav->pushViewController(detail, true);
}

// ---- requests ----

void PLPropertySearchController::handelDataBy(const std::string& text) {
  OS_ASSERT_MAIN_THREAD();
  PLUtilities::track("archives_search");
  auto body = requestBodyModel();
  body->keyword = text;
  auto user = PLSingleton::shareInstance().user();
  // Written on each search, and emptied when there is no user, so the reused body cannot keep the
  // account of an earlier search.
  body->appAccount = user ? user->accountId : std::nullopt;
  PLLoading::showLoadingHUD(std::nullopt, 1, kLoadingOffset);
  std::weak_ptr<PLPropertySearchController> weak = weakSelf<PLPropertySearchController>();
  searchPropertyFileHandel()->propertyFileSearchKeywords(
      body,
      [weak] {
        // The indicator is dismissed before the screen is checked, here and in the failure
        // callback. In the other order, an answer arriving after the screen is gone would leave
        // the indicator up.
        PLLoading::dismissLoadingHUD();
        auto screen = weak.lock();
        if (!screen) return;
        if (screen->searchPropertyFileHandel()->searchRooms().empty()) {
          // The no-content view is shared with the base class, so its image and text are set each
          // time it is shown. A later search with results hides it again.
          screen->setHiddenNoContentView(false);
          auto empty = screen->noContentView();
          empty->noContentImgView()->setImage(ui::Image::named("no_siftResult"));
          empty->noContentRemark()->setText(
              PLLocalizedText("pl_home_house_information_no_search_content"));
        } else {
          screen->setHiddenNoContentView(true);
        }
        screen->tableView()->reloadData();
      },
      [weak](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        // A failure only shows the message, or an empty one if none came. The table is not
        // reloaded and the no-content view stays as it was.
        if (weak.lock()) PLToast::shareInstance().showMessage(message.value_or(""));
      });
}
