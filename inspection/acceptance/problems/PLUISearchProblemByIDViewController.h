#pragma once
// Finds a check-acceptance problem of one system of the open batch by its number, offline: the
// handed-over list until the user types, then the system's problems whose id is the text's
// leading integer; a row opens the problem detail. A review or deletion elsewhere
// ("com.ChangeUIProblemList.notification.pelor") runs the last search again. The opener sets
// isThisEngineer, dataArray and sys_id and pushes it. Registered as
// "PLUISearchProblemByIDViewController". Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/NotificationCenter.h"
#include "platform/ui/TableView.h"
#include "storage/db/cka/PLCkaOrderModel.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/text/PLSearchTextField.h"

class PLUISearchProblemByIDViewController : public PLRootBackViewController,
                                            public ui::TableViewDataSource,
                                            public ui::TableViewDelegate {
 public:
  using Problems = std::vector<std::shared_ptr<PLCkaOrderModel>>;
  static constexpr const char* kChangeProblemListNotification =
      "com.ChangeUIProblemList.notification.pelor";

  PLUISearchProblemByIDViewController();
  ~PLUISearchProblemByIDViewController() override;

  // ---- set by the opener ----
  std::int64_t sys_id() const { return sys_id_; }
  void setSys_id(std::int64_t id) { sys_id_ = id; }
  const Problems& dataArray() const { return dataArray_; }
  void setDataArray(Problems rows) { dataArray_ = std::move(rows); }
  bool isThisEngineer() const { return isThisEngineer_; }
  void setIsThisEngineer(bool on) { isThisEngineer_ = on; }

  // ---- state ----
  std::int64_t problem_id() const { return problem_id_; }
  const Problems& result() const { return result_; }
  bool isSearch() const { return isSearch_; }
  std::shared_ptr<ui::TableView> tableView();
  std::shared_ptr<PLNavSearchFiledView> navSearchView();
  std::shared_ptr<ui::View> noDataView();

  // ---- building the view ----
  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // ---- reactions ----
  void searchStringChanged(const std::string& text);
  void popClicked();
  void updateData();

  // ---- the table ----
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  const Problems& shown() const { return isSearch_ ? result_ : dataArray_; }
  void search();
  void reload();

  std::int64_t sys_id_ = 0;
  Problems dataArray_;
  bool isThisEngineer_ = false;
  std::int64_t problem_id_ = 0;
  Problems result_;
  bool isSearch_ = false;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLNavSearchFiledView> navSearchView_;
  std::shared_ptr<PLNavSearchFiledDelegate> searchDelegate_;
  std::shared_ptr<ui::View> noDataView_;
  os::ObserverBag observers_;
};
