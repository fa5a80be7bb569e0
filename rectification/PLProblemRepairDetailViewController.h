#pragma once
// "整改问题详情": a problem waiting for rectification, for the builder side. Shows the problem,
// the activation record of a re-opened problem and a waiting transfer; lets the user pick the
// recheck engineer, finish the rectification with a remark and after-photos, transfer the problem
// to another unit or (role "AP07") revert it to the builder's building head, and open its history.
// What may be edited depends only on the opener's values and the user's roles. Made from the
// storyboard "HouseOnline" ("ProblemRepairDetail") and "Main"; the opener sets problemId,
// approveStatus, assignStatus, isActivateOrder and successBlock before the view loads.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/session/PLUserModel.h"
#include "foundation/storage_client/PLMissionOSSHandle.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "rectification/PLOnlineHandle.h"
#include "rectification/PLOnlineTaskModel.h"
#include "rectification/PLProblemInfoViewController.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "ui/photos/PLhandleImageView.h"
#include "ui/text/PLTextView.h"
#include "ui/widgets/PLShadowButton.h"

class PLProblemRepairDetailViewController : public PLProblemInfoViewController {
 public:
  static constexpr const char* kNoRecheckPerson = "复验人员为空，请联系后台人员配置楼栋后续处理人";
  static constexpr const char* kPhotoDirectory = "new/houseInspection/problem";

  PLProblemRepairDetailViewController();
  ~PLProblemRepairDetailViewController() override;

  std::optional<std::string> isActivateOrder;
  std::string assignStatus;  // "1" when the problem is dispatched, else "0"
  std::int64_t problemId = 0;
  std::optional<std::string> approveStatus;  // the row's deliverStatus; "2" awaits approval
  // Called after a revert succeeded and the screen closed itself.
  std::function<void()> successBlock;

  // Created on first use.
  const std::shared_ptr<PLOnlineHandle>& handle();
  const std::shared_ptr<PLMissionOSSHandle>& missionOSSHandel();
  const std::shared_ptr<PLOnlineTaskModel>& detailModel();
  const std::shared_ptr<PLNoContentInfromationView>& errorView();
  const std::shared_ptr<PLCompanyModel>& rightNowMan() const { return rightNowMan_; }

  // ---- the rest of the scene ----
  PLTextView& remarkView() const { return *remarkView_; }
  const ui::ConstraintPtr& remarkViewHeightConst() const { return remarkViewHeightConst_; }
  PLShadowButton& completeRepairBtn() const { return *completeRepairBtn_; }
  PLShadowButton& applyTransferBtn() const { return *applyTransferBtn_; }
  const ui::ConstraintPtr& bottomBtnHeight() const { return bottomBtnHeight_; }
  ui::View& recheckView() const { return *recheckView_; }
  ui::Label& recheckMan() const { return *recheckMan_; }
  const ui::ConstraintPtr& recheckViewHeight() const { return recheckViewHeight_; }
  ui::Label& workerLabel() const { return *workerLabel_; }
  ui::View& transferInfoView() const { return *transferInfoView_; }
  ui::Label& applicatLabel() const { return *applicatLabel_; }
  ui::Label& approverLabel() const { return *approverLabel_; }
  ui::Label& transferLabel() const { return *transferLabel_; }
  const ui::ConstraintPtr& transferInfoViewHeight() const { return transferInfoViewHeight_; }
  ui::View& activeTipView() const { return *activation_.tipView; }
  ui::View& activeInfoView() const { return *activation_.infoView; }
  ui::Label& activeTimeLabel() const { return *activation_.timeLabel; }
  ui::Label& activeReasonLabel() const { return *activation_.reasonLabel; }
  ui::Label& convenientTimeLabel() const { return *activation_.convenientTimeLabel; }
  ui::Label& activeRemarkLabel() const { return *activation_.remarkLabel; }
  PLhandleImageView& activeImageView() const { return *activation_.imageView; }
  const ui::ConstraintPtr& activeTipViewHeight() const { return activation_.tipHeight; }
  const ui::ConstraintPtr& activeInfoViewHeight() const { return activation_.infoHeight; }
  const ui::ConstraintPtr& activeInfoViewTop() const { return activeInfoViewTop_; }
  bool readOnly() const { return readOnly_; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void prepareForSegue(ui::StoryboardSegue& segue, os::Object* sender) override;

  // ---- reactions ----
  void chooseEngineer();
  void finishedRepair();
  void applyTransferClick();
  void gotoRepairHistory();
  void remarkHeightChanged(double height);

  // ---- requests ----
  void fetchOrderDetailRequest();

 protected:
  void buildInterface() override;
  void placeParts() override;

 private:
  void buildTransferBlock();
  void buildBottomBar();
  void applyRoleRules();
  void showRecord(const os::Value& result);
  void showFailure(const std::optional<std::string>& message);
  void updateUIData();
  bool hasRecheckPerson() const;
  void commitFinish(const std::optional<std::string>& imageUrls);
  void revert();

  std::shared_ptr<PLOnlineHandle> handle_;
  std::shared_ptr<PLMissionOSSHandle> missionOSSHandel_;
  std::shared_ptr<PLOnlineTaskModel> detailModel_;
  std::shared_ptr<PLNoContentInfromationView> errorView_;
  std::shared_ptr<PLCompanyModel> rightNowMan_;
  std::vector<std::shared_ptr<PLCompanyModel>> recheckPersons_;
  std::shared_ptr<PLTextViewDelegate> remarkDelegate_;
  bool readOnly_ = false;

  std::shared_ptr<PLTextView> remarkView_;
  ui::ConstraintPtr remarkViewHeightConst_;
  std::shared_ptr<ui::View> bottomBar_;
  std::shared_ptr<PLShadowButton> completeRepairBtn_;
  std::shared_ptr<PLShadowButton> applyTransferBtn_;
  ui::ConstraintPtr bottomBtnHeight_;
  ui::ConstraintPtr completeWidth_;
  std::shared_ptr<ui::View> recheckView_;
  std::shared_ptr<ui::Label> recheckMan_;
  ui::ConstraintPtr recheckViewHeight_;
  std::shared_ptr<ui::Label> workerLabel_;
  std::shared_ptr<ui::View> transferInfoView_;
  std::shared_ptr<ui::Label> applicatLabel_;
  std::shared_ptr<ui::Label> approverLabel_;
  std::shared_ptr<ui::Label> transferLabel_;
  ui::ConstraintPtr transferInfoViewHeight_;
  ActivationViews activation_;
  ui::ConstraintPtr activeInfoViewTop_;
};
