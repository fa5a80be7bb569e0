#pragma once
// The detail of a problem that passed its recheck, read-only: the activation record when the
// problem was re-opened, the registration, the rectification and the recheck with their photos.
// Loads once when it opens and again on each tap of the error view; the history button opens the
// problem's rectification history. Made from the storyboards "HouseOnline" and "Main" with the
// identifier "PLProblemPastDetailViewController"; the opener sets problemId and isActivateOrder
// before the view loads. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "rectification/PLOnlineHandle.h"
#include "rectification/PLOnlineTaskModel.h"
#include "rectification/PLProblemInfoViewController.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "ui/photos/PLhandleImageView.h"

class PLProblemPastDetailViewController : public PLProblemInfoViewController {
 public:
  PLProblemPastDetailViewController();
  ~PLProblemPastDetailViewController() override;

  std::int64_t problemId = 0;
  // "1" for an activation order: a problem re-opened after it had passed.
  std::optional<std::string> isActivateOrder;

  // Created on first use.
  const std::shared_ptr<PLOnlineTaskModel>& detailModel();
  const std::shared_ptr<PLOnlineHandle>& handle();
  const std::shared_ptr<PLNoContentInfromationView>& errorView();

  // ---- the rest of the scene ----
  ui::Label& workerLabel() const { return *workerLabel_; }
  ui::Label& repairTime() const { return *repairTime_; }
  ui::Label& repairMan() const { return *repairMan_; }
  ui::Label& repairRemark() const { return *repairRemark_; }
  PLhandleImageView& recheckImagesView() const { return *recheckImagesView_; }
  const ui::ConstraintPtr& recheckImageHeightConst() const { return recheckImageHeightConst_; }
  ui::Label& recheckMan() const { return *recheckMan_; }
  ui::Label& reckeckMark() const { return *reckeckMark_; }
  ui::View& activeTipView() const { return *activation_.tipView; }
  const ui::ConstraintPtr& activeTipViewHeight() const { return activation_.tipHeight; }
  ui::View& activeInfoView() const { return *activation_.infoView; }
  const ui::ConstraintPtr& activeInfoViewHeight() const { return activation_.infoHeight; }
  const ui::ConstraintPtr& activeInfoViewTop() const { return activeInfoViewTop_; }
  ui::Label& activeTimeLabel() const { return *activation_.timeLabel; }
  ui::Label& activeReasonLabel() const { return *activation_.reasonLabel; }
  ui::Label& convenientTimeLabel() const { return *activation_.convenientTimeLabel; }
  ui::Label& activeRemarkLabel() const { return *activation_.remarkLabel; }
  PLhandleImageView& activeImageView() const { return *activation_.imageView; }

  void viewDidLoad() override;
  void prepareForSegue(ui::StoryboardSegue& segue, os::Object* sender) override;

  // ---- reactions ----
  // The title and the history button's action.
  void giveSelfNames();
  // Fills the scene from detailModel.
  void updateUIData();
  // 0 the photos before rectification, 1 after, 2 of the recheck; other values do nothing.
  void refreshPhotosContentWithType(std::int64_t type);
  void gotoRepairHistory();

  // ---- requests ----
  void fetchOrderDetailRequest();

 protected:
  void buildInterface() override;
  void placeParts() override;

 private:
  void showRecord(const os::Value& result);
  void showFailure(const std::optional<std::string>& message);

  std::shared_ptr<PLOnlineTaskModel> detailModel_;
  std::shared_ptr<PLOnlineHandle> handle_;
  std::shared_ptr<PLNoContentInfromationView> errorView_;

  std::shared_ptr<ui::Label> workerLabel_;
  std::shared_ptr<ui::Label> repairTime_;
  std::shared_ptr<ui::Label> repairMan_;
  std::shared_ptr<ui::Label> repairRemark_;
  std::shared_ptr<PLhandleImageView> recheckImagesView_;
  ui::ConstraintPtr recheckImageHeightConst_;
  std::shared_ptr<ui::Label> recheckMan_;
  std::shared_ptr<ui::Label> reckeckMark_;
  ActivationViews activation_;
  ui::ConstraintPtr activeInfoViewTop_;
};
