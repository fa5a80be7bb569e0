#pragma once
// The missions whose repair the user completed this week: the first page of the list under a bar
// with a mission type and a mission status filter. Main thread only.
#include <cstdint>
#include <memory>

#include "missions/list/filters/PLMissonFilterView.h"
#include "missions/list/filters/PLTrangleSquareMenuView.h"
#include "missions/list/views/PLMissionListTableView.h"
#include "ui/base/PLRootBackViewController.h"
#include "workbench/PLHomeOrderActiveOutTimeHandel.h"

class PLPersonnalDataWeekColosedMissionViewController : public PLRootBackViewController {
 public:
  std::shared_ptr<PLHomeOrderActiveOutTimeHandel> handle();
  std::shared_ptr<PLHaveDoneListRequestModel> todoFilterConditions();
  std::shared_ptr<PLTrangleSquareMenuView> segView();
  std::shared_ptr<PLMissionListTableView> tableView();
  std::shared_ptr<PLMissonFilterView> fliterPopView() const { return fliterPopView_; }

  void viewDidLoad() override;
  void viewWillDisappear(bool animated) override;

  void refreshingLoadData();
  void handelData();
  void setSegTraingleAndColor();
  void fliterPopViewDismiss();
  void cellClicked(const std::shared_ptr<PLMissionListModel>& row);

 private:
  void filterTapped(std::int64_t index);
  void filterConfirmed(const std::shared_ptr<PLHaveDoneListRequestModel>& body);

  std::shared_ptr<PLHomeOrderActiveOutTimeHandel> handle_;
  std::shared_ptr<PLHaveDoneListRequestModel> todoFilterConditions_;
  std::shared_ptr<PLTrangleSquareMenuView> segView_;
  std::shared_ptr<PLMissionListTableView> tableView_;
  std::shared_ptr<PLMissonFilterView> fliterPopView_;
};
