#pragma once
// The early-intervention board: four tiles with the user's check-acceptance counts (projects,
// batches waiting for the initial check and for the re-check, memo items) and, under "数据看板",
// three period tabs (a week, a month, a year) listing the A, B, C and memo problems with their
// shares. It loads when its view loads and on a pull: the overview first, then, after each of
// its answers (the service's stored copy, the server's) and after its failure, the three
// periods; each period's answer replaces only that period's list. An answer of a request that a
// later pull superseded changes nothing. Tiles and rows lead nowhere. Asks for consent to the
// privacy policy and service agreement once per opening while the running version has none.
// Shows no navigation title. Registered in the class registry as "PLUIHomeViewController".
// Must be hosted inside a navigation controller. Main thread only.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/PLPersonalSatisfiedPopView.h"
#include "inspection/acceptance/board/PLUIHeadModel.h"
#include "inspection/acceptance/board/PLUIHomeHeadCell.h"
#include "inspection/acceptance/board/PLUIHomeOverviewModel.h"
#include "inspection/acceptance/problems/PLUIBaseModel.h"
#include "manager_home/PLPolicyPopView.h"
#include "platform/ui/PagedListContainer.h"
#include "platform/ui/PopupPresenter.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/TableView.h"
#include "ui/base/PLRootViewController.h"

class PLUIHandle;

class PLUIHomeViewController final : public PLRootViewController,
                                     public PLUIHomeHeadCellDelegate,
                                     public PLPolicyPopViewDelegate,
                                     public PLSatisfiedPopViewDelegate {
 public:
  using PeriodList = std::vector<std::shared_ptr<PLUIBaseModel>>;
  // The periods in tab order, in days.
  static constexpr std::array<int64_t, 3> kIntervals = {7, 30, 365};

  PLUIHomeViewController();
  ~PLUIHomeViewController() override;

  // ---- state ----
  ui::TableView& tableView();
  const std::vector<std::vector<std::shared_ptr<PLUIHeadModel>>>& dataAry() const {
    return dataAry_;
  }
  const std::shared_ptr<PLUIHomeOverviewModel>& ovreModel() const { return ovreModel_; }
  const std::vector<std::string>& ovreViewArray() const { return ovreViewArray_; }
  const std::map<ui::IndexPath, double>& dicH() const { return dicH_; }
  ui::TabStrip& categoryView() const { return *categoryView_; }
  ui::PagedListContainer& listContainerView() const { return *listContainerView_; }
  const std::vector<std::string>& titles() const { return titles_; }
  const std::shared_ptr<PLUIHandle>& handle();
  const std::vector<PeriodList>& dataArray() const { return dataArray_; }
  // The consent pop-up while the board holds it (nullptr before and after).
  ui::PopupPresenter* policyPresenter() const { return policyPresenter_.get(); }
  ui::PopupPresenter* satisfiedPresenter() const { return satisfiedPresenter_.get(); }

  // ---- building the view ----
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void setupUI();

  // ---- reactions ----
  void popPolicyView();
  void policyViewClickWithClickType(std::int64_t clickType) override;
  // The survey invitation under the home page's rule; nothing on the board calls it itself.
  void popSatisfiedView();
  void popViewClickToDetail(bool toDetail) override;
  void updateTableViewCellHeight(PLUIHomeHeadCell& cell, double height,
                                 const ui::IndexPath& indexPath) override;
  void didSelectItemAtIndexPath(const ui::IndexPath& indexPath,
                                const std::shared_ptr<PLUIHeadModel>& content) override;

  // ---- requests ----
  // The overview (also the pull's action).
  void loadData();
  void loadHeadData();
  void loadDsahData();

  // ---- reading the answers ----
  // The four tile counts of an overview, "0" for a missing, empty or null one.
  static std::vector<std::string> overviewCountsOf(const PLUIHomeOverviewModel& overview);
  // A period's four rows (A, B, C, memo) from a dashboard answer; anything but an object reads
  // as all counts 0. Every row's total is A + B + C.
  static PeriodList periodRowsOf(const os::Value& result);

 private:
  class Table;
  class Lists;
  friend class Table;
  friend class Lists;

  void presentSatisfiedPopView();
  void showPeriod(size_t index, PeriodList list);
  void measureTileRows();

  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<Table> table_;
  std::shared_ptr<Lists> lists_;
  std::vector<std::vector<std::shared_ptr<PLUIHeadModel>>> dataAry_;
  std::shared_ptr<PLUIHomeOverviewModel> ovreModel_;
  std::vector<std::string> ovreViewArray_;
  std::map<ui::IndexPath, double> dicH_;
  std::shared_ptr<ui::TabStrip> categoryView_;
  std::shared_ptr<ui::PagedListContainer> listContainerView_;
  std::vector<std::string> titles_;
  std::shared_ptr<PLUIHandle> handle_;
  std::vector<PeriodList> dataArray_;
  std::shared_ptr<ui::PopupPresenter> policyPresenter_;
  std::shared_ptr<ui::PopupPresenter> satisfiedPresenter_;
  bool satisfiedWaitsForConsent_ = false;
  // Count the requests sent, so that an answer of a superseded one is dropped: the overview's,
  // and each period's.
  uint64_t overviewLoads_ = 0;
  std::array<uint64_t, 3> periodLoads_{};
};
