#pragma once
// The application for a change of a grabbed order's income: the engineer picks an approver from
// the order's approvers, writes a reason (at most 100 characters), may add photos, and submits;
// or voids the change. Photos go to object storage under "new/snatch" first and their keys travel
// with the application. A success (application or voiding) returns to the first mission detail
// on the stack, else one screen back; every failure keeps the form as it was.
//
// Opened with taskId (the order) set before the push; also made by name (class registry).
// Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/storage_client/PLMissionOSSHandle.h"
#include "missions/list/records/PLMissionPropertyInfoModel.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "ui/base/PLBusyGuard.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/photos/PLhandleImageView.h"
#include "ui/text/PLTextView.h"
#include "ui/widgets/PLShadowButton.h"

class PLOrderIncomeVaryAppleforViewController : public PLRootBackViewController {
 public:
  static constexpr std::size_t kReasonLimit = 100;
  static constexpr double kHeaderHeight = 68;
  static constexpr double kButtonBarHeight = 56;
  static constexpr double kApproverRowHeight = 56;

  PLOrderIncomeVaryAppleforViewController();
  ~PLOrderIncomeVaryAppleforViewController() override;

  // ---- set by the opener ----
  const std::optional<std::string>& taskId() const { return taskId_; }
  void setTaskId(const std::optional<std::string>& value) { taskId_ = value; }

  // ---- state ----
  // The chosen approver; none until the chooser hands one back.
  const std::shared_ptr<PLMissionPropertyInfoModel>& propertyInfoModel() const {
    return propertyInfoModel_;
  }
  void setPropertyInfoModel(std::shared_ptr<PLMissionPropertyInfoModel> model) {
    propertyInfoModel_ = std::move(model);
  }
  // The photo upload service, made on first use and kept.
  PLMissionOSSHandle& ossHandel();

  // ---- the view ----
  ui::ScrollView& bgScrollView() const { return *bgScrollView_; }
  ui::ImageView& headerImageView() const { return *headerImageView_; }
  ui::Label& applyforApproverLab() const { return *applyforApproverLab_; }
  ui::Button& approverRowButton() const { return *approverRowButton_; }
  PLTextView& applyforReasonTextView() const { return *applyforReasonTextView_; }
  PLhandleImageView& applyforPhotoView() const { return *applyforPhotoView_; }
  PLShadowButton& blankOutButton() const { return *blankOutButton_; }
  PLShadowButton& uploadButton() const { return *uploadButton_; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidLayoutSubviews() override;

  // ---- reactions ----
  void appleforSelectNext();
  void applyforUpload();
  void validateAndUploadPhotos();
  void submitApplication(const std::vector<std::string>& imageURLs);
  void plTextViewHeightChanged(double height, long tag);
  void plTextViewResignFirstResponderWithTag(long tag);
  void didBlankOutApplefor();

  // The approver's account name: the first non-empty piece of the e-mail split at "@".
  static std::string accountNameFromEmail(const std::optional<std::string>& email);

 private:
  void setupUI();
  void layoutForm();
  void approverChosen(const std::shared_ptr<PLMissionPropertyInfoModel>& approver);
  bool reasonEntered() const;
  void leaveAfterSuccess();

  std::optional<std::string> taskId_;
  std::shared_ptr<PLMissionPropertyInfoModel> propertyInfoModel_;
  std::shared_ptr<PLMissionOSSHandle> ossHandel_;

  std::shared_ptr<ui::ImageView> headerImageView_;
  std::shared_ptr<ui::Label> headerTipLab_;
  std::shared_ptr<ui::ScrollView> bgScrollView_;
  std::shared_ptr<ui::View> containerView_;
  std::shared_ptr<ui::Label> approverTitleLab_;
  std::shared_ptr<ui::ImageView> arrowImageView_;
  std::shared_ptr<ui::Label> applyforApproverLab_;
  std::shared_ptr<ui::Button> approverRowButton_;
  std::shared_ptr<ui::View> bandView_;
  std::shared_ptr<PLTextView> applyforReasonTextView_;
  std::shared_ptr<PLTextViewDelegate> reasonDelegate_;
  std::shared_ptr<PLhandleImageView> applyforPhotoView_;
  std::shared_ptr<ui::View> buttonBar_;
  std::shared_ptr<PLShadowButton> blankOutButton_;
  std::shared_ptr<PLShadowButton> uploadButton_;
  double reasonHeight_ = 76;
  double photoHeight_ = 130;
  PLBusyGuard busy_;  // from 提交 or 作废 until its answer
};
