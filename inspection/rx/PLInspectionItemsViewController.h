#pragma once
// The check items "检查项" of one standard in one room or public space: the standard with its
// result tag, the check record's details and photos, the scope, method and standard texts, the
// problems recorded against it, and a bar to give the result. 合格 and 不合格 open the problem
// form with the result preset (the form writes), 不适用 writes a record "1" here after a
// confirmation, 录入问题 adds a further problem. The result buttons act on touch-down, 录入问题 on
// release. Reads the batch database again each time it is shown. The opener sets roomModel and
// standardModel (the check list's own object, whose check_status this screen keeps current),
// then pushes it. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "storage/db/rx/PLRXBatchControl.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/photos/PLhandleImageView.h"

class PLInspectionItemsViewController : public PLRootBackViewController,
                                        public ui::TableViewDataSource,
                                        public ui::TableViewDelegate {
 public:
  using Problems = std::vector<std::shared_ptr<PLRXCkaBatchCheckOrder>>;
  static constexpr double kBottomBarHeight = 56;

  PLInspectionItemsViewController();
  ~PLInspectionItemsViewController() override;

  // The tag image of a result code ("1", "2", "3"; anything else is 待检查).
  static std::string tagImageName(const std::optional<std::string>& check_status);

  // ---- set by the opener ----
  const std::shared_ptr<PLRXCkaBatchRoom>& roomModel() const { return roomModel_; }
  void setRoomModel(std::shared_ptr<PLRXCkaBatchRoom> room) { roomModel_ = std::move(room); }
  const std::shared_ptr<PLRXCkaBatchPresetRoomStandardRelation>& standardModel() const {
    return standardModel_;
  }
  void setStandardModel(std::shared_ptr<PLRXCkaBatchPresetRoomStandardRelation> standard) {
    standardModel_ = std::move(standard);
  }

  // ---- state ----
  const std::shared_ptr<PLRXCkaBatchCheckRecord>& model() const { return model_; }
  const Problems& dataArray() const { return dataArray_; }
  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
  std::shared_ptr<ui::TableView> tableView();
  const std::shared_ptr<ui::ImageView>& tagImgView() const { return tagImgView_; }
  const std::shared_ptr<PLhandleImageView>& probelmImageView() const { return probelmImageView_; }
  const std::shared_ptr<ui::Button>& checkButton() const { return checkButton_; }
  // The bar of the last build; nullptr while the result is 不适用.
  const std::shared_ptr<ui::View>& bottomBar() const { return bottomBar_; }
  // The detail rows of the last build, title and value.
  const std::vector<std::pair<std::string, std::string>>& detailRows() const { return detailRows_; }

  // ---- building the view ----
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidLayoutSubviews() override;
  void setupUI();

  // ---- reactions ----
  void loadData();
  void btnClick(const std::shared_ptr<ui::Button>& sender);

  // ---- the table ----
  int64_t numberOfSectionsInTableView(ui::TableView& tableView) override;
  int64_t numberOfRowsInSection(ui::TableView& tableView, int64_t section) override;
  std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                           const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView& tableView,
                                                 int64_t section) override;
  std::shared_ptr<ui::View> viewForHeaderInSection(ui::TableView& tableView,
                                                   int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;

 private:
  std::string code() const;
  void buildHeader();
  void layoutHeader();
  void buildBottomBar();
  void layoutContent();
  void confirmNotApplicable();
  void writeNotApplicable();
  void openForm(const std::string& code);

  std::shared_ptr<PLRXCkaBatchRoom> roomModel_;
  std::shared_ptr<PLRXCkaBatchPresetRoomStandardRelation> standardModel_;
  std::shared_ptr<PLRXBatchControl> buildingControl_;
  std::shared_ptr<PLRXCkaBatchCheckRecord> model_;
  Problems dataArray_;
  std::vector<std::pair<std::string, std::string>> detailRows_;
  std::vector<std::string> photoPaths_;
  double photosHeight_ = 0;

  std::shared_ptr<ui::ScrollView> scrollView_;
  std::vector<std::shared_ptr<ui::View>> cards_;  // the header's cards, top to bottom
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::ImageView> tagImgView_;
  std::shared_ptr<PLhandleImageView> probelmImageView_;
  std::shared_ptr<ui::View> bottomBar_;
  std::shared_ptr<ui::Button> checkButton_;
};
