#pragma once
// The application to put a mission on hold ("暂不处理"): a reason, the time at which the mission
// becomes active again by itself, an approver (not for a mission grabbed from the order pool), an
// explanation and optional photos. Submitting uploads the photos, sends the application and, on
// success, tells the mission screens and goes back; a failure keeps the input for another
// attempt. The bar's right button opens the decision on the mission's last application. Made
// from the storyboard "MissionDetail" with the identifier
// "PLMissionUnhandleApprovalViewController"; the opener sets the three members first. Main
// thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/storage_client/PLMissionOSSHandle.h"
#include "missions/detail/postponement/PLMissionUnHandleAScrollView.h"
#include "missions/detail/records/PLMissionDetailInfoModel.h"
#include "missions/list/records/PLMissionPropertyInfoModel.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/widgets/PLShadowButton.h"

class PLMissionUnhandleApprovalViewController : public PLRootBackViewController {
 public:
  static constexpr const char* kImagePath = "new/customerService/notDeal";
  static constexpr const char* kDecisionSegue = "PLMissionUnhandleADetailViewController";
  static constexpr double kApproverRowHeight = 56;

  PLMissionUnhandleApprovalViewController();
  ~PLMissionUnhandleApprovalViewController() override;

  // ---- set by the opener ----
  std::optional<std::string> orderId;
  std::shared_ptr<PLMissionDetailInfoModel> taskInfoModel;
  bool isGrabOrderMission = false;

  // ---- state ----
  const std::vector<std::shared_ptr<PLMissionPropertyInfoModel>>& sendDataArray() const {
    return sendDataArray_;
  }
  // The body the form edits; made in viewDidLoad.
  const std::shared_ptr<PLUnhandleApprovalRequestModel>& body() const { return body_; }
  double propertyManHeightConst() const { return propertyManHeightConst_; }

  // ---- the view ----
  PLMissionUnHandleAScrollView& scrollView() const { return *scrollView_; }
  // The submit button; it also carries the submit images and title.
  PLShadowButton& approval() const { return *approval_; }
  ui::View& approvalView() const;
  // The bar's button that opens the decision.
  ui::Button& decisionButton() const { return *decisionButton_; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidLayoutSubviews() override;
  void prepareForSegue(ui::StoryboardSegue& segue, os::Object* sender) override;

  // ---- reactions ----
  void toJudegeCouldSendApproval();
  // true: the activation time; false: the approver.
  void pleaseToChooseLabelsClicked(bool chooseTime);
  void endEditRemark();
  void submitApprovalInfo();

 private:
  void configureSubmitButton();
  void timeChosen(std::string text);
  void approverChosen(const std::shared_ptr<PLMissionPropertyInfoModel>& approver);
  void showApprover(const std::shared_ptr<PLMissionPropertyInfoModel>& approver);
  void loadApprovers();
  void sendApplication();
  PLMissionOSSHandle& ossHandle();

  std::shared_ptr<PLUnhandleApprovalRequestModel> body_;
  std::vector<std::shared_ptr<PLMissionPropertyInfoModel>> sendDataArray_;
  double propertyManHeightConst_ = kApproverRowHeight;
  std::shared_ptr<PLMissionUnHandleAScrollView> scrollView_;
  std::shared_ptr<PLMissionUnHandleToPushDelegate> formDelegate_;
  std::shared_ptr<PLShadowButton> approval_;
  std::shared_ptr<ui::Button> decisionButton_;
  std::shared_ptr<PLMissionOSSHandle> ossHandle_;
};
