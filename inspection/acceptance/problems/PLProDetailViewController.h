#pragma once
// The problem detail "问题详情" of one check-acceptance problem of the open batch: its text,
// photos and creation time, nine labelled values and its standard. The property-side engineer
// opens the on-site review when the state allows it, anyone the review history (row "复核结果"),
// and the recorder, while the opening list allows changes, edits or deletes the problem. Loads
// on view load and on "com.UIProblemList.notification.pelor". The opener sets model,
// canChangePro (the summary only) and isThisEngineer, then pushes it. Registered as
// "PLProDetailViewController". Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "storage/db/cka/PLBatchControl.h"
#include "storage/db/cka/PLCkaBatchInfoModel.h"
#include "storage/db/cka/PLCkaOrderModel.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/photos/PLhandleImageView.h"

class PLProDetailViewController : public PLRootBackViewController,
                                  public ui::TableViewDataSource,
                                  public ui::TableViewDelegate {
 public:
  static constexpr const char* kProblemListNotification = "com.UIProblemList.notification.pelor";
  static constexpr const char* kChangeProblemListNotification =
      "com.ChangeUIProblemList.notification.pelor";

  PLProDetailViewController();
  ~PLProDetailViewController() override;

  // ---- set by the opener ----
  const std::shared_ptr<PLCkaOrderModel>& model() const { return model_; }
  void setModel(std::shared_ptr<PLCkaOrderModel> model) { model_ = std::move(model); }
  bool canChangePro() const { return canChangePro_; }
  void setCanChangePro(bool on) { canChangePro_ = on; }
  bool isThisEngineer() const { return isThisEngineer_; }
  void setIsThisEngineer(bool on) { isThisEngineer_ = on; }

  // ---- state ----
  bool isRetest() const { return isRetest_; }
  bool isChangeRetest() const { return isChangeRetest_; }
  const std::shared_ptr<PLCkaBatchSysModel>& sysModel() const { return sysModel_; }
  const std::vector<std::string>& problemList() const { return problemList_; }
  const std::vector<std::string>& infoArray() const { return infoArray_; }
  const std::vector<std::string>& activePaths() const { return activePaths_; }
  std::shared_ptr<ui::TableView> tableView();
  const std::shared_ptr<PLhandleImageView>& probelmImageView() const { return probelmImageView_; }
  const std::shared_ptr<ui::Button>& menuButton() const { return menuButton_; }
  // The review button of the last layout; nullptr without one.
  const std::shared_ptr<ui::Button>& retestButton() const { return retestButton_; }

  // ---- building the view ----
  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;
  void setupUI();

  // ---- reactions ----
  void loadData();
  void mueViewShow();
  void retestClick();
  // Deletes the problem; false (and the screen stays) when nothing was written.
  bool deleteProblem();

  // ---- the table ----
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView& tableView,
                                                 int64_t section) override;
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView,
                                                   int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void buildHeaderAndFooter();
  void buildInfo();
  // Places the table, the bar and 复核 from the content view's laid-out size: it has none while
  // the screen loads.
  void layoutContent();

  std::shared_ptr<PLCkaOrderModel> model_;
  bool canChangePro_ = false;
  bool isThisEngineer_ = false;
  bool isRetest_ = false;
  bool isChangeRetest_ = false;
  std::shared_ptr<PLCkaBatchSysModel> sysModel_;
  std::shared_ptr<PLBatchControl> batchinfoControl_;
  std::vector<std::string> problemList_;
  std::vector<std::string> infoArray_;
  std::vector<std::string> activePaths_;

  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLhandleImageView> probelmImageView_;
  std::shared_ptr<ui::View> sectionHeader_;
  std::shared_ptr<ui::View> bar_;
  std::shared_ptr<ui::Button> retestButton_;
  std::shared_ptr<ui::Button> menuButton_;
  os::ObserverBag observers_;
};
