#pragma once
// What the problem lists of a room share: the room and the height of the area check's title
// block above them, the filter bar (discipline, item, status), the cards of the problems that
// pass the filters in the order read, the count toast, the empty-list view and the detail a
// tap opens. Every appearance starts unfiltered with a fresh bar and reads the problems again;
// a disappearance closes an open option list. A list says which problems it reads and which
// disciplines and items its bar offers. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "inspection/rx/PLRXProblemFilter.h"
#include "platform/ui/DropDownMenu.h"
#include "platform/ui/TableView.h"
#include "storage/db/rx/PLRXBatchControl.h"
#include "ui/base/PLRootBackViewController.h"

class PLRXProblemListViewController : public PLRootBackViewController,
                                      public ui::TableViewDataSource,
                                      public ui::TableViewDelegate {
 public:
  using Problems = PLRXProblemFilter::Problems;
  // An item option: the item name and the equipment code it stands for ("" for none).
  using ItemEntry = std::pair<std::string, std::string>;

  PLRXProblemListViewController();
  ~PLRXProblemListViewController() override;

  // ---- set by the opener ----
  const std::shared_ptr<PLRXCkaBatchRoom>& roomModel() const { return roomModel_; }
  void setRoomModel(std::shared_ptr<PLRXCkaBatchRoom> room) { roomModel_ = std::move(room); }
  double titleHeight() const { return titleHeight_; }
  void setTitleHeight(double height) { titleHeight_ = height; }

  // ---- state ----
  const std::shared_ptr<PLRXBatchControl>& buildingControl() const { return buildingControl_; }
  const Problems& dataArray() const { return dataArray_; }
  const Problems& screenDataArray() const { return screenDataArray_; }
  const std::optional<std::string>& majorName() const { return filter_.majorName; }
  const std::optional<std::string>& itemName() const { return filter_.itemName; }
  const std::optional<std::string>& equipment_code() const { return filter_.equipment_code; }
  const std::optional<std::string>& checkResult() const { return filter_.checkResult; }
  const std::shared_ptr<ui::DropDownMenu>& menu() const { return menu_; }
  std::shared_ptr<ui::TableView> tableView();
  std::shared_ptr<ui::View> noDataView();

  // ---- building the view ----
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void setupUI();

  // ---- reactions ----
  void loadData();
  void menuWillOpen(int64_t column);
  void didSelect(int64_t column, int64_t row);

  // ---- the table ----
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 protected:
  // The room's problems of this list, newest first; nothing when the database gave no answer
  // (the list then stays as it was).
  virtual std::optional<Problems> readProblems() = 0;
  // The discipline names the bar offers after "不限", in order.
  virtual std::vector<std::string> majorOptions() = 0;
  // The items of the discipline after "不限"; nothing when the discipline is not one the list
  // knows (the bar then asks for a discipline first).
  virtual std::optional<std::vector<ItemEntry>> itemOptions(const std::string& major) = 0;
  // Run after every read, for work a list starts besides.
  virtual void didLoad() {}

  std::string roomField(const std::optional<std::string> PLRXCkaBatchRoom::*field) const;

 private:
  void showCount();
  void reloadList();

  std::shared_ptr<PLRXCkaBatchRoom> roomModel_;
  double titleHeight_ = 0;
  std::shared_ptr<PLRXBatchControl> buildingControl_;
  Problems dataArray_;
  Problems screenDataArray_;
  PLRXProblemFilter filter_;
  std::vector<ItemEntry> itemEntries_;
  std::shared_ptr<ui::DropDownMenu> menu_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::View> noDataView_;
};
