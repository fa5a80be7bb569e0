/*
 * Shows a pageable mission list under a two-part filter bar. The request conditions are the state
 * everything shares: refreshingLoadData resets their page, handelData sends them, the filter view
 * opens on them and filterConfirmed replaces them. The handler, conditions, bar and table are each
 * created on first use and then kept. Callbacks hold the screen weakly and do nothing once it is
 * gone.
 */
#include "workbench/PLPersonnalDataWeekColosedMissionViewController.h"

#include "foundation/session/PLSingleton.h"
#include "missions/list/views/PLMissionDetailOpener.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/RefreshHeader.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "workbench/PLPersonalDataFilter.h"

namespace {

// Registered during static initialisation, so the class can be found by this string before any
// screen is opened.
os::RegisterClass<PLPersonnalDataWeekColosedMissionViewController>
    PLPersonnalDataWeekColosedMissionViewControllerRegistration(
        "PLPersonnalDataWeekColosedMissionViewController");

// The list type of the missions closed this week.
constexpr const char* kWeekClosedType = "7";

}  // namespace

std::shared_ptr<PLHomeOrderActiveOutTimeHandel>
PLPersonnalDataWeekColosedMissionViewController::handle() {
  OS_ASSERT_MAIN_THREAD();
  if (!handle_) handle_ = std::make_shared<PLHomeOrderActiveOutTimeHandel>();
  return handle_;
}

std::shared_ptr<PLHaveDoneListRequestModel>
PLPersonnalDataWeekColosedMissionViewController::todoFilterConditions() {
  OS_ASSERT_MAIN_THREAD();
  // The permission is read from the session once, when the conditions are first needed, and is an
  // empty text without a user. Later calls return the same object, so changes made through the
  // pointer carry over to the next request.
  if (!todoFilterConditions_) {
    todoFilterConditions_ = PLHaveDoneListRequestModel::model();
    auto user = PLSingleton::shareInstance().user();
    todoFilterConditions_->permission = user ? user->permission() : std::string();
    todoFilterConditions_->type = kWeekClosedType;
  }
  return todoFilterConditions_;
}

std::shared_ptr<PLTrangleSquareMenuView>
PLPersonnalDataWeekColosedMissionViewController::segView() {
  OS_ASSERT_MAIN_THREAD();
  if (!segView_) {
    segView_ = std::make_shared<PLTrangleSquareMenuView>();
    segView_->setColorArray({"flag_gn_16_16", "house_haveRepair"});
    segView_->setDataSource({"任务类型", "任务状态"});
    // The screen owns the bar and the bar owns this block, so a strong pointer here would form a
    // cycle and neither would be released.
    std::weak_ptr<PLPersonnalDataWeekColosedMissionViewController> weak =
        self<PLPersonnalDataWeekColosedMissionViewController>();
    segView_->setBlock([weak](std::int64_t index) {
      if (auto screen = weak.lock()) screen->filterTapped(index);
    });
  }
  return segView_;
}

std::shared_ptr<PLMissionListTableView>
PLPersonnalDataWeekColosedMissionViewController::tableView() {
  OS_ASSERT_MAIN_THREAD();
  if (!tableView_) {
    tableView_ = PLMissionListTableView::create(ui::Rect(), ui::TableViewStyle::Plain, false);
    std::weak_ptr<PLPersonnalDataWeekColosedMissionViewController> weak =
        self<PLPersonnalDataWeekColosedMissionViewController>();
    // The refresh goes straight to handelData and so sends the conditions with the page number
    // they hold, whereas refreshingLoadData first goes back to page 1.
    tableView_->setUpRefresh([weak] {
      if (auto screen = weak.lock()) screen->handelData();
    });
    tableView_->setCellDidClick(
        [weak](const std::shared_ptr<PLMissionListModel>& row, PLMissionListTableView&) {
          if (auto screen = weak.lock()) screen->cellClicked(row);
        });
  }
  return tableView_;
}

void PLPersonnalDataWeekColosedMissionViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle("本周维修完成数");
  auto content = plView();
  auto bar = segView();
  content->addSubview(bar);
  bar->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*content);
    make.height().equalTo(40);
  });
  auto table = tableView();
  content->addSubview(table);
  table->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(*content);
    make.top().equalTo(bar->bottomAnchor());
  });
  refreshingLoadData();
}

void PLPersonnalDataWeekColosedMissionViewController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillDisappear(animated);
  // Takes an open filter view away with the screen; no other step here does that on leaving.
  fliterPopViewDismiss();
}

// Starts the list over with the current filter: only the paging fields are set, the other
// conditions stay.
void PLPersonnalDataWeekColosedMissionViewController::refreshingLoadData() {
  OS_ASSERT_MAIN_THREAD();
  auto body = todoFilterConditions();
  body->isPage = true;
  body->pageNo = 1;
  handelData();
}

void PLPersonnalDataWeekColosedMissionViewController::handelData() {
  OS_ASSERT_MAIN_THREAD();
  PLLoading::showLoadingHUD("", 1);
  std::weak_ptr<PLPersonnalDataWeekColosedMissionViewController> weak =
      self<PLPersonnalDataWeekColosedMissionViewController>();
  // Either control may be absent, so both are checked. The two callbacks share this, as a request
  // can come from a pull as well as from the first load or a new filter.
  auto stopRefreshing = [](PLMissionListTableView& table) {
    if (auto* header = table.mj_header()) header->endRefreshing();
    if (auto* footer = table.mj_footer()) footer->endRefreshing();
  };
  handle()->homeOrderActiveHandel(
      todoFilterConditions(),
      [weak, stopRefreshing] {
        auto screen = weak.lock();
        if (!screen) return;
        PLLoading::dismissLoadingHUD();
        auto table = screen->tableView();
        stopRefreshing(*table);
        // The success callback carries no rows; they are read from the handler that ran the
        // request.
        const auto& rows = screen->handle()->dataLeftArrary();
        // The empty view is hidden exactly when there are rows, so a filter without matches shows
        // it and a later one with matches removes it.
        screen->setHiddenNoContentView(!rows.empty());
        table->setDataArray(rows);
      },
      [weak, stopRefreshing](const std::optional<std::string>& message) {
        auto screen = weak.lock();
        if (!screen) return;
        // A failure leaves the table's rows and the empty view as they were; only the indicators
        // stop and the message appears.
        stopRefreshing(*screen->tableView());
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

void PLPersonnalDataWeekColosedMissionViewController::cellClicked(
    const std::shared_ptr<PLMissionListModel>& row) {
  // A null row is passed on as an absent order id.
  PLOpenMissionDetail(*this, row ? row->orderId : std::nullopt);
}

void PLPersonnalDataWeekColosedMissionViewController::setSegTraingleAndColor() {
  const auto& body = *todoFilterConditions();
  segView()->setValuedArray(PLPersonalDataFilterMarkers(body));
}

// Does nothing when no filter view is open, so callers needn't check. Clearing the pointer also
// tells filterTapped that none is open.
void PLPersonnalDataWeekColosedMissionViewController::fliterPopViewDismiss() {
  if (!fliterPopView_) return;
  fliterPopView_->removeFromSuperview();
  fliterPopView_.reset();
}

void PLPersonnalDataWeekColosedMissionViewController::filterTapped(std::int64_t index) {
  OS_ASSERT_MAIN_THREAD();
  // The bar's index becomes the filter view's tag: 0 gives 1102 and 1 gives 1103. The comparison
  // below relies on the open view returning the same tag.
  const auto filterType = static_cast<std::uint64_t>(index + 1102);
  // A second tap on the same part only closes its filter view. A tap on the other part closes the
  // open one and goes on to open its own, so at most one is open.
  if (fliterPopView_ && fliterPopView_->fliterTag() == filterType) {
    fliterPopViewDismiss();
    return;
  }
  fliterPopViewDismiss();
  auto bar = segView();
  // The filter view starts at the bar's lower edge, so the bar's bounds are converted out of its
  // own coordinates first.
  const ui::Rect r = bar->convertRectTo(bar->bounds(), nullptr);
  std::weak_ptr<PLPersonnalDataWeekColosedMissionViewController> weak =
      self<PLPersonnalDataWeekColosedMissionViewController>();
  fliterPopView_ =
      PLMissonFilterView::make(ui::Point{0, r.y() + r.height()}, false, filterType, false,
                               [weak](const PLMissonFilterView::Body& body, std::uint64_t) {
                                 if (auto screen = weak.lock()) screen->filterConfirmed(body);
                               });
  auto body = todoFilterConditions();
  // Runs on the stored conditions before the filter view receives them;
  // PLPersonalDataFilterConfirm is its counterpart when the choice comes back.
  PLPersonalDataFilterOpen(*body);
  fliterPopView_->showWithRequestModel(body, index == 0 ? 4 : 3);
}

void PLPersonnalDataWeekColosedMissionViewController::filterConfirmed(
    const std::shared_ptr<PLHaveDoneListRequestModel>& body) {
  // A null body keeps the former conditions, but the list is still reloaded from page 1 and the
  // filter view closed.
  if (body) {
    PLPersonalDataFilterConfirm(*body);
    todoFilterConditions_ = body;
  }
  refreshingLoadData();
  fliterPopViewDismiss();
  setSegTraingleAndColor();
}
