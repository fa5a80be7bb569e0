#pragma once
// The detail "问题详情" of one second-line problem of a room: description, photos and time, eight
// labelled values and the standard; the bar's button offers editing (the problem form) and
// deleting. Deleting marks the problem deleted for upload, and when it was the last problem of
// its standard in the room also the standard's check record, which sends the standard back to
// 待检查. Reads the batch database again each time it is shown. The opener sets model and
// roomModel, then pushes it. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "storage/db/rx/PLRXBatchControl.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/photos/PLhandleImageView.h"

class PLRXProblemDetailViewController : public PLRootBackViewController,
                                        public ui::TableViewDataSource,
                                        public ui::TableViewDelegate {
 public:
  PLRXProblemDetailViewController();
  ~PLRXProblemDetailViewController() override;

  // Texts of order_status "1" to "7"; "" for anything else.
  static std::string statusText(const std::optional<std::string>& order_status);
  // Pushes the detail of the problem of the room, as its lists open it.
  static void open(ui::NavigationController* nav, std::shared_ptr<PLRXCkaBatchCheckOrder> problem,
                   std::shared_ptr<PLRXCkaBatchRoom> room);

  // ---- set by the opener ----
  const std::shared_ptr<PLRXCkaBatchCheckOrder>& model() const { return model_; }
  void setModel(std::shared_ptr<PLRXCkaBatchCheckOrder> model) { model_ = std::move(model); }
  const std::shared_ptr<PLRXCkaBatchRoom>& roomModel() const { return roomModel_; }
  void setRoomModel(std::shared_ptr<PLRXCkaBatchRoom> room) { roomModel_ = std::move(room); }

  // ---- state ----
  const std::shared_ptr<PLRXCkaBatchCheckRecord>& recordModel() const { return recordModel_; }
  const std::vector<std::string>& problemList() const { return problemList_; }
  const std::vector<std::string>& infoArray() const { return infoArray_; }
  const std::vector<std::string>& activePaths() const { return activePaths_; }
  std::shared_ptr<ui::TableView> tableView();
  const std::shared_ptr<PLhandleImageView>& probelmImageView() const { return probelmImageView_; }
  const std::shared_ptr<ui::Button>& menuButton() const { return menuButton_; }
  // The height of the photos-and-time area above the rows.
  double sectionHeaderHeight() const;

  // ---- building the view ----
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void setupUI();

  // ---- reactions ----
  void loadData();
  void mueViewShow();
  void editProblem();
  // Marks the problem (and the last problem's record) deleted and pops; false when nothing
  // could be written, and the screen stays.
  bool deleteProblem();

  // ---- the table ----
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView& tableView,
                                                 int64_t section) override;
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView,
                                                   int64_t section) override;

 private:
  void buildHeaderAndFooter();
  void buildInfo();

  std::shared_ptr<PLRXCkaBatchCheckOrder> model_;
  std::shared_ptr<PLRXCkaBatchRoom> roomModel_;
  std::shared_ptr<PLRXBatchControl> buildingControl_;
  std::shared_ptr<PLRXCkaBatchCheckRecord> recordModel_;
  std::vector<std::string> problemList_;
  std::vector<std::string> infoArray_;
  std::vector<std::string> activePaths_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLhandleImageView> probelmImageView_;
  std::shared_ptr<ui::View> sectionHeader_;
  std::shared_ptr<ui::Button> menuButton_;
};
