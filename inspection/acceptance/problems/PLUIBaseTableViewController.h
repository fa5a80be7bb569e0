#pragma once
// The full-screen option list of the check-acceptance problem form: the systems, buildings,
// acceptance positions, check problems or check standards of the open batch that fit what the
// form holds, read through the batch's local-database control. The acceptance positions and the
// check problems can be narrowed by typing, character by character, in memory. Choosing an entry
// hands it back to the form with the values it implies for other rows (a check problem brings
// its position, standard basis and degree). The batch detail opens the same screen read-only for
// the stages and buildings of a batch ("查验地点"). The opener sets the properties, then either
// shows the screen (it loads its list with the view) or, as the form does, loads the list with
// notify on and lets its delegate decide. Registered as "PLUIBaseTableViewController". Main
// thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "inspection/acceptance/problems/PLUIBaseModel.h"
#include "platform/ui/TableView.h"
#include "storage/db/cka/PLBatchControl.h"
#include "storage/db/cka/PLCkaBatchInfoModel.h"
#include "storage/db/cka/PLCkaOrderModel.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/text/PLSearchTextField.h"

// The form behind the list; every call is required.
class PLUIBaseTableViewControllerDelegate {
 public:
  virtual ~PLUIBaseTableViewControllerDelegate() = default;
  // The user chose an entry of the list opened from row `tagNum`.
  virtual void choiceModel(const std::shared_ptr<PLUIBaseModel>& model, std::int64_t tagNum) = 0;
  // The chosen check problem is "其他": the form adds its free-text row.
  virtual void addModel(const std::shared_ptr<PLUIBaseModel>& model, std::int64_t tagNum) = 0;
  // A value the choice implies for the form row named by the entry's baseTitle.
  virtual void relationModel(const std::shared_ptr<PLUIBaseModel>& model) = 0;
  // The list was loaded for the form.
  virtual void pushModel(const std::vector<std::shared_ptr<PLUIBaseModel>>& dataArray,
                         const std::string& statusTitle) = 0;
};

class PLUIBaseTableViewController : public PLRootBackViewController,
                                    public ui::TableViewDataSource,
                                    public ui::TableViewDelegate {
 public:
  using Entries = std::vector<std::shared_ptr<PLUIBaseModel>>;
  static constexpr double kSearchHeight = 80;

  PLUIBaseTableViewController();
  ~PLUIBaseTableViewController() override;

  // ---- set by the opener ----
  std::string statusTitle;                       // the list kind, also the title
  std::shared_ptr<PLCkaOrderModel> model;        // the problem being edited; none when new
  std::shared_ptr<PLCkaBatchSysModel> sysModel;  // the system of a new problem
  std::shared_ptr<PLUIBaseModel> baseModel;      // the row that narrows the list
  std::int64_t tagNum = 0;                       // the form row that opened the list
  std::int64_t check_status = 0;                 // of the form's system
  std::int64_t step = 0;                         // of a new problem
  std::int64_t buildingID = 0;                   // the batch, for "查验地点"
  std::weak_ptr<PLUIBaseTableViewControllerDelegate> delegate;

  // ---- state ----
  const std::shared_ptr<PLBatchControl>& batchinfoControl() const { return batchinfoControl_; }
  const Entries& dataArray() const { return dataArray_; }
  const Entries& result() const { return result_; }
  bool isSearch() const { return isSearch_; }
  std::shared_ptr<ui::TableView> tableView();
  std::shared_ptr<PLNavSearchFiledView> searchView();
  std::shared_ptr<ui::View> noResultView();

  // Fills the list for the kind. With notify the control is taken again from the session and
  // the delegate gets the list instead of the table being redrawn.
  void loadData(bool notify);
  // Hands the delegate the values a chosen entry implies.
  void relationOtherModel(const std::shared_ptr<PLUIBaseModel>& entry);

  // ---- building the view ----
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // ---- reactions ----
  void searchStringChanged(const std::string& text);
  void popClicked();

  // ---- the list ----
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  bool searchable() const;
  std::int64_t batchID() const;
  std::int64_t systemID() const;
  const Entries& shown() const { return isSearch_ ? result_ : dataArray_; }
  void loadSystems();
  void loadBuildings();
  void loadPositions();
  void loadProblems();
  void loadLocations();
  void loadStandards();
  void setNavigationBarHidden(bool hidden);
  void reloadTable();

  std::shared_ptr<PLBatchControl> batchinfoControl_;
  Entries dataArray_;
  Entries result_;
  bool isSearch_ = false;

  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLNavSearchFiledView> searchView_;
  std::shared_ptr<PLNavSearchFiledDelegate> searchDelegate_;
  std::shared_ptr<ui::View> noResultView_;
};
