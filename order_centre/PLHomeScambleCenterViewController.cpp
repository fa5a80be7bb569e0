/*
 * Runs a paged list whose one vector of orders is changed by page answers, by a one-second
 * countdown and by grabs. A load sends a request stamped with its page and generation; a current
 * answer refills or extends the vector, redraws the table and restarts the countdown. A grab or an
 * expiry takes orders out again, and a tick that finds the vector empty loads page 1. The table
 * reads its row count straight from the vector, so each change to the vector is followed by the
 * matching table update within the same call.
 */
#include "order_centre/PLHomeScambleCenterViewController.h"

#include <algorithm>
#include <utility>

#include "foundation/session/PLSingleton.h"
#include "missions/detail/screen/PLMissionDetailViewController.h"
#include "order_centre/PLHomeOrderCenterHander.h"
#include "order_centre/PLOrderCenterListRequestModel.h"
#include "order_centre/PLScambleCenterTableViewCell.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Clock.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshFooter.h"
#include "platform/ui/Storyboard.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLLocalizedText.h"
#include "ui/base/PLToast.h"
#include "ui/widgets/PLRefreshHeader.h"

namespace {

os::RegisterClass<PLHomeScambleCenterViewController> PLHomeScambleCenterViewControllerRegistration(
    "PLHomeScambleCenterViewController");

constexpr const char* kScambleCellIdentifier = "cell";
// poolLoaded measures the list against this to decide whether the footer stays. The request built
// here sets a page number but no size, so the number has to agree with the page length the service
// answers with.
constexpr std::int64_t kScamblePageSize = 20;
constexpr double kScambleRowHeight = 147;
// How long the rows take to close up over a deleted row, as the phone animates it.
constexpr double kRowsMoveSeconds = 0.35;

}  // namespace

// Serves the table from the pool's vector and passes taps back to the pool. The pool owns it
// through table_, and it refers back by plain reference, so it must not be used once the pool is
// gone.
class PLHomeScambleCenterViewController::Table : public ui::TableViewDataSource,
                                                 public ui::TableViewDelegate {
 public:
  explicit Table(PLHomeScambleCenterViewController& pool) : pool_(pool) {}

  std::int64_t numberOfRowsInSection(ui::TableView&, std::int64_t) override {
    return static_cast<std::int64_t>(pool_.dataArrary_.size());
  }

  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(
      ui::TableView& tableView, const ui::IndexPath& indexPath) override {
    // The cast relies on setupTableView having registered this cell class under the same
    // identifier.
    auto cell = std::dynamic_pointer_cast<PLScambleCenterTableViewCell>(
        tableView.dequeueReusableCellWithIdentifier(kScambleCellIdentifier, indexPath));
    cell->setOrderModel(pool_.dataArrary_.at(static_cast<size_t>(indexPath.row)));
    // The pool holds the table and the table holds its cells, so a strong pointer in the block
    // could keep the pool alive through its own rows. The block receives the order itself, because
    // a row number would go stale as soon as a row above it was deleted.
    auto weak = pool_.weakSelf<PLHomeScambleCenterViewController>();
    cell->setDidSelectScambleBlock(
        [weak](const std::shared_ptr<PLOrderCenterListResultModel>& order) {
          if (auto pool = weak.lock()) pool->grabOrder(order);
        });
    return cell;
  }

  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
    return kScambleRowHeight;
  }

  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override {
    pool_.openMissionDetail(indexPath.row);
  }

 private:
  PLHomeScambleCenterViewController& pool_;
};

PLHomeScambleCenterViewController::PLHomeScambleCenterViewController()
    : table_(std::make_shared<Table>(*this)) {}

PLHomeScambleCenterViewController::~PLHomeScambleCenterViewController() {
  cancelCountdown();
}

// ---- building the view ----

void PLHomeScambleCenterViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootViewController::viewDidLoad();
  // The table comes before the first request, because the answer handlers use orderTableView_
  // without a null check.
  setupTableView();
  loadNetworkDataWithIsAnimation(true);
}

void PLHomeScambleCenterViewController::setupTableView() {
  auto root = view();
  orderTableView_ = std::make_shared<ui::TableView>(ui::Rect(), ui::TableViewStyle::Plain);
  orderTableView_->setSeparatorStyle(ui::TableViewCellSeparatorStyle::None);
  orderTableView_->setRowHeight(kScambleRowHeight);
  // An estimate of 0 switches estimated sizing off, so the content height follows from the fixed
  // row height and is not corrected while scrolling.
  orderTableView_->setEstimatedRowHeight(0);
  orderTableView_->setEstimatedSectionHeaderHeight(0);
  orderTableView_->setEstimatedSectionFooterHeight(0);
  orderTableView_->registerClass<PLScambleCenterTableViewCell>(kScambleCellIdentifier);
  auto weak = weakSelf<PLHomeScambleCenterViewController>();
  // A pull shows only the header's own animation.
  orderTableView_->setMj_header(ui::RefreshComponent::make<PLRefreshHeader>([weak] {
    if (auto pool = weak.lock()) pool->loadNetworkDataWithIsAnimation(false);
  }));
  orderTableView_->setMj_footer(ui::RefreshComponent::make<ui::RefreshBackFooter>([weak] {
    if (auto pool = weak.lock()) pool->loadMoreData();
  }));
  orderTableView_->setDataSource(table_);
  orderTableView_->setDelegate(table_);
  root->addSubview(orderTableView_);
  orderTableView_->makeConstraints([&](ui::ConstraintMaker& make) { make.edges().equalTo(*root); });
  setHiddenNoContentView(true);
  // The table was added last and would cover the placeholder. An empty first page leaves the table
  // visible, so the placeholder can be seen only when it lies above it.
  root->bringSubviewToFront(noContentView().get());
}

// ---- reactions ----

void PLHomeScambleCenterViewController::grabOrder(
    const std::shared_ptr<PLOrderCenterListResultModel>& order) {
  OS_ASSERT_MAIN_THREAD();
  if (!order || !takesGrab()) return;
  // Set before the request goes out and cleared by both callbacks. After a failure the next tap is
  // accepted at once; after a success rowsMoveUntil_ or reloadingAfterGrab_ takes over the
  // refusal.
  grabPending_ = true;
  auto body = PLOrderCenterListRequestModel::model();
  body->id = order->orderId;
  // An order without rooms has no building: it is grabbed with an empty one.
  const bool hasRoom = order->roomList && !order->roomList->empty();
  // Only the first room's building is sent: an order with rooms in buildings "7" and "9" goes out
  // with "7".
  body->buildingId = hasRoom ? order->roomList->front().buildingId.value_or("") : "";
  body->projectId = order->projectId.value_or("");
  auto weak = weakSelf<PLHomeScambleCenterViewController>();
  std::make_shared<PLHomeOrderCenterHander>()->homeOrderCenterGrabTheOrder(
      body, PLHomeOrderCenterHander::kGrabTheOrder,
      [weak, order] {
        // Shown before the pool is looked up, so the person hears of the success even if this
        // screen has been closed.
        PLToast::shareInstance().showMessage(
            PLLocalizedText("pl_home_order_center_success_toast_tip"));
        auto pool = weak.lock();
        if (!pool) return;
        pool->grabPending_ = false;
        auto& list = pool->dataArrary_;
        // Shared pointers compare by identity, so this looks for the very object that was tapped.
        // If it has left the list, neither the list nor the table is touched.
        const auto first = std::find(list.begin(), list.end(), order);
        if (first == list.end()) return;  // expired meanwhile
        // Taken before the erase, which invalidates the iterator; the table needs the row as it
        // was numbered until now.
        const auto row = static_cast<std::int64_t>(first - list.begin());
        pool->rowsMoveUntil_ = os::Clock::now() + kRowsMoveSeconds;
        list.erase(std::remove(list.begin(), list.end(), order), list.end());
        auto& table = *pool->orderTableView_;
        // The sliding deletion is used only while some row is on screen; otherwise a plain reload
        // brings the table's row count into line with the list.
        if (!table.visibleCells().empty())
          table.deleteRowsAtIndexPaths({ui::IndexPath::forRow(row, 0)},
                                       ui::TableViewRowAnimation::Left);
        else
          table.reloadData();
        if (list.empty()) {
          // Set before the load, so grabs stay refused until poolLoaded or poolFailed clears it.
          pool->reloadingAfterGrab_ = true;
          pool->loadNetworkDataWithIsAnimation(false);
        }
      },
      [weak](const std::optional<std::string>& message) {
        if (auto pool = weak.lock()) pool->grabPending_ = false;
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}

bool PLHomeScambleCenterViewController::takesGrab() const {
  return !grabPending_ && !reloadingAfterGrab_ && os::Clock::now() >= rowsMoveUntil_;
}

void PLHomeScambleCenterViewController::openMissionDetail(std::int64_t row) {
  OS_ASSERT_MAIN_THREAD();
  if (row < 0 || row >= static_cast<std::int64_t>(dataArrary_.size())) return;
  const auto order = dataArrary_[static_cast<size_t>(row)];
  auto board = ui::Storyboard::storyboardWithName("MissionDetail");
  // A missing storyboard or a controller of another class ends as null here, and the tap then
  // opens nothing.
  auto detail =
      board ? std::dynamic_pointer_cast<PLMissionDetailViewController>(
                  board->instantiateViewControllerWithIdentifier("PLMissionDetailViewController"))
            : nullptr;
  auto* nav = navigationController();
  if (!detail || !nav) return;
  // The id is passed on as decimal text; an order without one is passed as "0".
  detail->setTaskID(std::to_string(order->orderId.value_or(0)));
  // The row may have moved or gone while the detail was open: the order is found by its id.
  auto weak = weakSelf<PLHomeScambleCenterViewController>();
  const auto orderId = order->orderId;
  detail->setGrabOrderSuccessBlock([weak, orderId] {
    auto pool = weak.lock();
    if (!pool) return;
    auto& list = pool->dataArrary_;
    const auto at = std::find_if(list.begin(), list.end(),
                                 [&](const auto& o) { return o->orderId == orderId; });
    if (at == list.end()) return;
    list.erase(at);
    // The row goes without an animation, so rowsMoveUntil_ is left alone. If that was the last
    // order, the next tick of a running countdown loads page 1.
    pool->orderTableView_->reloadData();
  });
  nav->pushViewController(detail, true);
}

// ---- countdown ----

void PLHomeScambleCenterViewController::startCountdownTimer() {
  // A second timer beside the old one would take two seconds off the orders each second.
  cancelCountdown();
  auto weak = weakSelf<PLHomeScambleCenterViewController>();
  disSourcesTime_ = os::Timer::scheduled(
      1.0, true,
      [weak](os::Timer&) {
        if (auto pool = weak.lock()) pool->countdownTick();
      },
      os::RunLoopMode::Common);
  // The tick may reach cancelCountdown, which resets the member while fire() is still running.
  // This local pointer keeps the timer alive until fire() returns.
  auto timer = disSourcesTime_;
  timer->fire();  // the first tick comes at once
}

void PLHomeScambleCenterViewController::cancelCountdown() {
  // Without a running countdown this does nothing, so callers need not check first. The pointer is
  // cleared as well because null is what disSourcesTime() gives for "none runs".
  if (!disSourcesTime_) return;
  disSourcesTime_->invalidate();
  disSourcesTime_.reset();
}

void PLHomeScambleCenterViewController::countdownTick() {
  OS_ASSERT_MAIN_THREAD();
  // Checked before counting, so when the last order expires its row leaves in one tick and the
  // reload follows on the next. The timer stops first; otherwise it would send another request
  // each second while the answer is on its way.
  if (dataArrary_.empty()) {
    cancelCountdown();
    loadNetworkDataWithIsAnimation(false);
    return;
  }
  // The vector is already shorter when the table hears of it, as a row deletion requires: if 2 of
  // 10 orders expire, the table is told to delete 2 rows and then counts 8.
  const CountdownStep step = countDownOrders(dataArrary_);
  if (!step.expired.empty())
    orderTableView_->deleteRowsAtIndexPaths(step.expired, ui::TableViewRowAnimation::Left);
  if (step.redraw) orderTableView_->reloadData();
}

PLHomeScambleCenterViewController::CountdownStep PLHomeScambleCenterViewController::countDownOrders(
    Orders& orders) {
  CountdownStep step;
  // Rows are collected before anything is erased, so they are numbered as in the old list. With 5,
  // 0 and 3 seconds left and a singleTime of 10, the values become 4, -1 and 2: row 1 is reported
  // and dropped, and redraw is true. An order that reaches exactly 0 stays for one more tick.
  // Entries must not be null.
  for (size_t i = 0; i < orders.size(); ++i) {
    auto& order = *orders[i];
    --order.orderRemainTime;
    if (order.orderRemainTime < 0)
      step.expired.push_back(ui::IndexPath::forRow(static_cast<std::int64_t>(i), 0));
    // With a singleTime of 60, going from 61 to 60 asks for no redraw, while going from 60 to 59
    // does.
    if (order.orderRemainTime < order.singleTime) step.redraw = true;
  }
  if (!step.expired.empty())
    orders.erase(std::remove_if(orders.begin(), orders.end(),
                                [](const auto& o) { return o->orderRemainTime < 0; }),
                 orders.end());
  return step;
}

// ---- requests ----

void PLHomeScambleCenterViewController::loadNetworkDataWithIsAnimation(bool isAnimation) {
  OS_ASSERT_MAIN_THREAD();
  if (auto* footer = orderTableView_ ? orderTableView_->mj_footer() : nullptr) {
    // A short page hides the footer in poolLoaded; the new list may be longer, so the footer has
    // to come back.
    footer->resetNoMoreData();
    footer->setHidden(false);
  }
  currentPage_ = 1;
  // An older page answering after this one would bring back orders of the list being replaced.
  ++pageGeneration_;
  requestOrderPool(isAnimation);
}

void PLHomeScambleCenterViewController::loadMoreData() {
  OS_ASSERT_MAIN_THREAD();
  // The generation stays as it is, because this page extends the current list. If the request
  // fails, poolFailed takes the step back.
  ++currentPage_;
  requestOrderPool(false);
}

void PLHomeScambleCenterViewController::requestOrderPool(bool isAnimation) {
  auto body = PLOrderCenterListRequestModel::model();
  body->pageNo = currentPage_;
  body->isPage = true;
  auto user = PLSingleton::shareInstance().user();
  body->accountId = user && user->accountId ? *user->accountId : "";
  if (isAnimation) PLLoading::showLoadingHUD(std::string(), 1);
  auto weak = weakSelf<PLHomeScambleCenterViewController>();
  // Both numbers are copied now because the members may have moved on when the answer comes. A
  // page 2 sent under generation 4 is dropped if a pull to refresh has since raised it to 5.
  const std::uint64_t generation = pageGeneration_;
  const std::int64_t pageNo = body->pageNo;
  // The success callback reads the rows out of this object, so it captures the object to keep it
  // alive until the answer.
  auto service = std::make_shared<PLHomeOrderCenterHander>();
  service->homeOrderCenterGrabTheOrder(
      body, PLHomeOrderCenterHander::kScrambleList,
      [weak, generation, pageNo, service] {
        auto pool = weak.lock();
        if (!pool || generation != pool->pageGeneration_) return;
        pool->poolLoaded(pageNo, service->dataArrayOf<PLOrderCenterListResultModel>());
      },
      [weak, generation, pageNo](const std::optional<std::string>& message) {
        auto pool = weak.lock();
        if (!pool || generation != pool->pageGeneration_) return;
        pool->poolFailed(pageNo, message);
      });
}

void PLHomeScambleCenterViewController::poolLoaded(std::int64_t pageNo, Orders orders) {
  PLLoading::dismissLoadingHUD();
  if (reloadingAfterGrab_) {
    // The new rows come in under a finger that may still be on its way down.
    reloadingAfterGrab_ = false;
    rowsMoveUntil_ = os::Clock::now() + kRowsMoveSeconds;
  }
  cancelCountdown();
  orderTableView_->setHidden(false);
  if (auto* header = orderTableView_->mj_header()) header->endRefreshing();
  if (auto* footer = orderTableView_->mj_footer()) footer->endRefreshing();
  // The old rows are dropped only when the new first page is here, so they stay on screen during a
  // reload.
  if (pageNo == 1) dataArrary_.clear();
  dataArrary_.insert(dataArrary_.end(), orders.begin(), orders.end());
  orderTableView_->reloadData();
  // A full first page gives 20 rows, and 20 < 20 is false, so the footer stays. If page 2 then
  // adds 7, 27 < 40 hides it.
  if (static_cast<std::int64_t>(dataArrary_.size()) < currentPage_ * kScamblePageSize)
    if (auto* footer = orderTableView_->mj_footer()) footer->setHidden(true);
  setHiddenNoContentView(!dataArrary_.empty());
  noContentView()->noContentRemark()->setText(
      PLLocalizedText("pl_home_order_center_no_content_task"));
  noContentView()->noContentImgView()->setImage(ui::Image::named("no_orderCenter_task"));
  // An empty list must not start the timer: its immediate first tick would request page 1 again,
  // and a further empty answer would repeat that without a pause.
  if (!dataArrary_.empty()) startCountdownTimer();
}

void PLHomeScambleCenterViewController::poolFailed(std::int64_t pageNo,
                                                   const std::optional<std::string>& message) {
  PLLoading::dismissLoadingHUD();
  // Cleared on failure too; otherwise takesGrab would go on refusing taps until a later page
  // loaded.
  reloadingAfterGrab_ = false;
  if (auto* header = orderTableView_->mj_header()) header->endRefreshing();
  if (auto* footer = orderTableView_->mj_footer()) footer->endRefreshing();
  PLToast::shareInstance().showMessage(message.value_or(""));
  // The failed page is asked for again by the next load-more.
  if (pageNo > 1 && currentPage_ == pageNo) --currentPage_;
  // A failed later page keeps the rows already shown. A failed first page puts the placeholder in
  // the table's place, and a tap on it tries again.
  if (pageNo != 1) return;
  orderTableView_->setHidden(true);
  setHiddenNoContentView(false);
  auto weak = weakSelf<PLHomeScambleCenterViewController>();
  noContentView()->setClicked([weak] {
    if (auto pool = weak.lock()) pool->loadNetworkDataWithIsAnimation(true);
  });
}
