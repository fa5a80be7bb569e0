#pragma once
// The form on which an inspector records, for one room or public space of the current
// second-line batch, either a passed standard ("2"), a problem of a failed standard ("3", also
// an edited problem) or a problem outside the standards (no result code). It writes the check
// record, the problem and their photo rows into the batch database, marked for upload, all of
// one submit in one transaction; a failed write leaves nothing written and the form as it was.
//
// The opener sets roomModel, and standardModel (with its check_status) for a standard or
// checkOrderModel and a standard filled from it for an edit, then pushes the form. The
// discipline and description choices open from its rows. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "inspection/rx/PLChooiceContentViewController.h"
#include "inspection/rx/PLChooiceLineView.h"
#include "inspection/rx/PLDescribeChooseViewController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "storage/db/rx/PLRXBatchControl.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/photos/PLhandleImageView.h"
#include "ui/text/PLTextView.h"

class PLAddCheckProblemViewController : public PLRootBackViewController,
                                        public PLChooiceContentViewControllerDelegate,
                                        public PLDescribeChooseViewControllerDelegate {
 public:
  static constexpr int kMaximumPhotos = 8;

  PLAddCheckProblemViewController();
  ~PLAddCheckProblemViewController() override;

  // ---- set by the opener ----
  const std::shared_ptr<PLRXCkaBatchRoom>& roomModel() const { return roomModel_; }
  void setRoomModel(std::shared_ptr<PLRXCkaBatchRoom> room) { roomModel_ = std::move(room); }
  const std::shared_ptr<PLRXCkaBatchPresetRoomStandardRelation>& standardModel() const {
    return standardModel_;
  }
  void setStandardModel(std::shared_ptr<PLRXCkaBatchPresetRoomStandardRelation> standard) {
    standardModel_ = std::move(standard);
  }
  const std::shared_ptr<PLRXCkaBatchCheckOrder>& checkOrderModel() const {
    return checkOrderModel_;
  }
  void setCheckOrderModel(std::shared_ptr<PLRXCkaBatchCheckOrder> order) {
    checkOrderModel_ = std::move(order);
  }

  // ---- the form ----
  const std::shared_ptr<ui::ScrollView>& scrollView() const { return scrollView_; }
  const std::shared_ptr<ui::View>& bandView() const { return bandView_; }
  const std::shared_ptr<PLChooiceLineView>& contentView() const { return contentView_; }
  const std::shared_ptr<PLChooiceLineView>& standardView() const { return standardView_; }
  const std::shared_ptr<PLChooiceLineView>& gradeView() const { return gradeView_; }
  const std::shared_ptr<ui::View>& passView() const { return passView_; }
  const std::shared_ptr<ui::Button>& selectedButton() const { return selectedButton_; }
  const std::shared_ptr<PLTextView>& describeTextView() const { return describeTextView_; }
  const std::shared_ptr<PLTextView>& titleTextView() const { return titleTextView_; }
  const std::shared_ptr<PLhandleImageView>& probelmImageView() const { return probelmImageView_; }
  const std::shared_ptr<ui::Button>& checkButton() const { return checkButton_; }
  const std::shared_ptr<PLChooiceContentViewController>& classifyView() const {
    return classifyView_;
  }
  const std::vector<std::string>& activePaths() const { return activePaths_; }

  // ---- building the view ----
  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;

  // ---- reactions ----
  void getMajorName(const std::string& majorName, const std::string& itemName) override;
  void chooiceDescribe(const std::string& text) override;
  void plTextViewHeightChanged(double height, long tag);
  void tapView(long tag);
  void btnClick(const std::shared_ptr<ui::Button>& sender);
  void checkStart();
  void describeView();
  void btnClickWithSender();
  // A touch outside the inputs ends editing.
  void touchesBegan(const ui::Touches& touches, const ui::Event& event) override;

 private:
  // The result code: "", "2" or "3".
  std::string code() const;
  void setupUI();
  void loadData();
  void fillRecentChoice();
  void layoutForm();
  std::string contentText() const;
  bool photosRequired() const;
  std::optional<std::string> firstProblem() const;
  bool save();
  void afterSave();
  void continueAdding();

  std::shared_ptr<PLRXCkaBatchRoom> roomModel_;
  std::shared_ptr<PLRXCkaBatchPresetRoomStandardRelation> standardModel_;
  std::shared_ptr<PLRXCkaBatchCheckOrder> checkOrderModel_;
  std::shared_ptr<PLRXBatchControl> buildingControl_;
  std::vector<std::string> activePaths_;
  std::string mode_;            // the result code the form was opened with
  double height_ = 90;          // the advice row
  double describeHeight_ = 90;  // the description row
  double photosHeight_ = 150;

  std::shared_ptr<ui::View> bandView_;
  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<ui::View> spaceView_;
  std::shared_ptr<ui::Label> spaceNameLabel_;
  std::shared_ptr<PLChooiceLineView> contentView_;
  std::shared_ptr<PLChooiceLineView> standardView_;
  std::shared_ptr<PLChooiceLineView> gradeView_;
  std::shared_ptr<ui::View> passView_;
  std::vector<std::shared_ptr<ui::Button>> optionButtons_;
  std::shared_ptr<ui::Button> selectedButton_;
  std::shared_ptr<PLTextView> describeTextView_;
  std::shared_ptr<PLTextView> titleTextView_;
  std::shared_ptr<PLTextViewDelegate> textDelegate_;
  std::shared_ptr<PLhandleImageView> probelmImageView_;
  std::shared_ptr<ui::View> bottomBar_;
  std::shared_ptr<ui::Button> checkButton_;
  std::shared_ptr<PLChooiceContentViewController> classifyView_;
};
