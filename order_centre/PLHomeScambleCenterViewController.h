#pragma once
// The grab pool: the orders an engineer may grab, page by page, each counting down the time left
// to grab it. A tap on a row's grab control grabs the order; a tap elsewhere opens its mission
// detail, which can grab it too and then tells the pool.
//
// The countdown is a one-second timer on the main run loop in every mode (it goes on while the
// list is dragged); each tick decrements, removes expired orders with their rows and redraws in
// one main-queue step, so the list and the table never disagree. The tick holds the pool weakly
// and the pool's destructor cancels it. A reload from page 1 supersedes every unanswered page
// request: such an answer changes nothing and shows nothing.
//
// One grab at a time, and none while the rows move after one: a second tap that comes while a
// grab is on its way, or while the rows close up over the grabbed order's row (or the first page
// reloads after the last order went), would land on an order the person never aimed at. Main
// thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "order_centre/PLOrderCenterListResultModel.h"
#include "platform/os/Timer.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootViewController.h"

class PLHomeScambleCenterViewController : public PLRootViewController {
 public:
  using Orders = std::vector<std::shared_ptr<PLOrderCenterListResultModel>>;

  PLHomeScambleCenterViewController();
  ~PLHomeScambleCenterViewController() override;

  void viewDidLoad() override;

  // Reloads from page 1; with `isAnimation` the loading indicator shows during the request.
  void loadNetworkDataWithIsAnimation(bool isAnimation);
  // Requests the next page (the load-more footer).
  void loadMoreData();

  // One second of the countdown over the list: every order loses a second, the expired ones
  // (below 0) leave the list. Answers their former rows and whether a shown countdown moved
  // (some order is now below its cap), which asks for one reload of the whole table.
  struct CountdownStep {
    std::vector<ui::IndexPath> expired;
    bool redraw = false;
  };
  static CountdownStep countDownOrders(Orders& orders);

  const Orders& dataArrary() const { return dataArrary_; }
  ui::TableView& orderTableView() const { return *orderTableView_; }
  std::int64_t currentPage() const { return currentPage_; }
  // The running countdown, null when none runs; the order centre cancels it when left.
  const std::shared_ptr<os::Timer>& disSourcesTime() const { return disSourcesTime_; }

 private:
  class Table;

  void setupTableView();
  void requestOrderPool(bool isAnimation);
  void poolLoaded(std::int64_t pageNo, Orders orders);
  void poolFailed(std::int64_t pageNo, const std::optional<std::string>& message);
  void grabOrder(const std::shared_ptr<PLOrderCenterListResultModel>& order);
  void openMissionDetail(std::int64_t row);
  void startCountdownTimer();
  void countdownTick();
  void cancelCountdown();
  bool takesGrab() const;

  Orders dataArrary_;
  std::shared_ptr<ui::TableView> orderTableView_;
  std::shared_ptr<Table> table_;
  std::int64_t currentPage_ = 1;
  std::shared_ptr<os::Timer> disSourcesTime_;
  // Bumped by every reload from page 1; a page answer counts only under the number it was sent.
  std::uint64_t pageGeneration_ = 0;
  // A grab sent and not answered yet.
  bool grabPending_ = false;
  // The first page reloads because a grab took the last order.
  bool reloadingAfterGrab_ = false;
  // Until then (clock seconds) the rows still move after a grab.
  double rowsMoveUntil_ = 0;
};
