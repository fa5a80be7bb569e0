#pragma once
// Records a new check-acceptance problem of one system of the open batch, or edits a recorded
// one, offline in the batch database. The rows (system, building, location text, acceptance
// position, check problem, its free text when the problem is "其他", standard basis, degree) are
// chosen from the option list, which also fills the rows a chosen problem implies; a remark and
// up to four photos are optional. Saving writes the problem marked for upload with its photos and
// tells the problem screens to reload. The opener sets sysModel and step (new) or sysModel and
// model (edit) and pushes the form. Registered as "PLAddProblemViewController". Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "inspection/acceptance/problems/PLProblemInfoTableViewCell.h"
#include "inspection/acceptance/problems/PLUIBaseModel.h"
#include "inspection/acceptance/problems/PLUIBaseTableViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/TableView.h"
#include "storage/db/cka/PLBatchControl.h"
#include "storage/db/cka/PLCkaBatchInfoModel.h"
#include "storage/db/cka/PLCkaOrderModel.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/photos/PLhandleImageView.h"
#include "ui/text/PLTextView.h"

class PLAddProblemViewController : public PLRootBackViewController,
                                   public ui::TableViewDataSource,
                                   public ui::TableViewDelegate,
                                   public PLUIBaseTableViewControllerDelegate,
                                   public PLProblemInfoTableViewCellDelegate {
 public:
  using Rows = std::vector<std::shared_ptr<PLUIBaseModel>>;
  static constexpr const char* kProblemListNotification = "com.UIProblemList.notification.pelor";
  static constexpr double kBottomBarHeight = 82;

  PLAddProblemViewController();
  ~PLAddProblemViewController() override;

  // ---- set by the opener ----
  // The problem record: the opener's in an edit, made by the first save of a new problem.
  const std::shared_ptr<PLCkaOrderModel>& model() const { return model_; }
  void setModel(std::shared_ptr<PLCkaOrderModel> model) { model_ = std::move(model); }
  // The system the form works on. The form keeps its own copy: choosing another system changes
  // the copy, never the opener's row.
  const std::shared_ptr<PLCkaBatchSysModel>& sysModel() const { return sysModel_; }
  void setSysModel(const std::shared_ptr<PLCkaBatchSysModel>& sysModel);
  std::int64_t step() const { return step_; }
  void setStep(std::int64_t step) { step_ = step; }

  // ---- state ----
  const Rows& dataArray() const { return dataArray_; }
  const std::optional<std::string>& otherbuildingName() const { return otherbuildingName_; }
  const std::optional<std::string>& otherProblem() const { return otherProblem_; }
  double height() const { return height_; }
  std::shared_ptr<ui::TableView> tableView();
  std::shared_ptr<PLTextView> titleTextView();
  std::shared_ptr<PLhandleImageView> probelmImageView();
  const std::shared_ptr<PLUIBaseTableViewController>& baseVC() const { return baseVC_; }
  std::shared_ptr<ui::Button> addButton();   // "保存并新建"
  std::shared_ptr<ui::Button> saveButton();  // "保存"

  // ---- building the view ----
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidLayoutSubviews() override;

  // ---- reactions ----
  void tapRow(std::int64_t index);
  void choiceModel(const std::shared_ptr<PLUIBaseModel>& model, std::int64_t tagNum) override;
  void addModel(const std::shared_ptr<PLUIBaseModel>& model, std::int64_t tagNum) override;
  void relationModel(const std::shared_ptr<PLUIBaseModel>& model) override;
  void pushModel(const Rows& dataArray, const std::string& statusTitle) override;
  void getCelltext(const std::string& text, long tag) override;
  void clearModel(const std::shared_ptr<PLUIBaseModel>& model) override;
  void plTextViewHeightChanged(double height);
  void choicABC(const std::shared_ptr<PLUIBaseModel>& row);
  // Validates, fills the record and writes photos and record; true when the record was written.
  bool addProblemWithModel();
  void addClick();
  void saveClick();

  // ---- the table ----
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& tableView,
                                                const ui::IndexPath& indexPath) override;
  std::optional<double> heightForFooterInSection(ui::TableView& tableView,
                                                 int64_t section) override;
  std::shared_ptr<ui::View> viewForFooterInSection(ui::TableView& tableView,
                                                   int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  void buildRows();
  // The index of the first row with that title, or -1.
  std::int64_t indexOf(const std::string& title) const;
  // Replaces the first row of the row's title; false when there is none.
  bool replaceRow(const std::shared_ptr<PLUIBaseModel>& row);
  void reloadRow(std::int64_t index);
  void removeOtherProblemRow();
  void emptyRow(const std::string& title);
  // The title of the first row without a value (the free-text row takes its text first).
  std::optional<std::string> firstEmptyRow();
  void afterSave(bool stay);
  void layoutBottomBar();

  std::shared_ptr<PLCkaOrderModel> model_;
  std::shared_ptr<PLCkaBatchSysModel> sysModel_;
  std::int64_t step_ = 0;
  Rows dataArray_;
  std::optional<std::string> otherbuildingName_;
  std::optional<std::string> otherProblem_;
  double height_ = 100;
  bool photoHeightReported_ = false;
  std::shared_ptr<PLUIBaseTableViewController> baseVC_;
  std::shared_ptr<PLBatchControl> batchControl_;

  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<PLTextView> titleTextView_;
  std::shared_ptr<PLTextViewDelegate> textDelegate_;
  std::shared_ptr<PLhandleImageView> probelmImageView_;
  std::shared_ptr<ui::View> bottomBar_;
  std::shared_ptr<ui::Button> addButton_;
  std::shared_ptr<ui::Button> saveButton_;
};
