#pragma once
// "复验问题详情": a rectified problem waiting for its recheck: the registration, the
// rectification with its photos and, for a re-opened problem, the activation record. A user with
// a recheck role ("AP01", "AP05" or "AP06") passes or fails it through the result entry; the
// decision is sent with the entry's remark and the keys of the photos uploaded for it, then the
// lists reload and the app returns to the rectification home. Made from the storyboards
// "HouseOnline" and "Main" with the identifier "PLProblemRecheckDetaiViewController"; the opener
// sets problemId, batchId and isActivateOrder before the view loads. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/storage_client/PLMissionOSSHandle.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "rectification/PLOnlineHandle.h"
#include "rectification/PLOnlineTaskModel.h"
#include "rectification/PLProblemInfoViewController.h"
#include "rectification/PLRecheckOpinionDelegate.h"
#include "ui/base/PLNoContentInfromationView.h"
#include "ui/photos/PLhandleImageView.h"
#include "ui/widgets/PLShadowButton.h"

class PLProblemRecheckDetaiViewController : public PLProblemInfoViewController,
                                            public PLRecheckOpinionDelegate {
 public:
  static constexpr const char* kPhotoDirectory = "new/houseInspection/problem";

  PLProblemRecheckDetaiViewController();
  ~PLProblemRecheckDetaiViewController() override;

  std::optional<std::string> isActivateOrder;
  std::int64_t problemId = 0;
  std::int64_t batchId = 0;

  // Created on first use.
  const std::shared_ptr<PLOnlineTaskModel>& detailModel();
  const std::shared_ptr<PLOnlineHandle>& handle();
  const std::shared_ptr<PLMissionOSSHandle>& missionOSSHandle();
  const std::shared_ptr<PLNoContentInfromationView>& errorView();

  // ---- the rest of the scene ----
  ui::Label& workerLabel() const { return *workerLabel_; }
  ui::Label& repairTime() const { return *repairTime_; }
  ui::Label& repairMan() const { return *repairMan_; }
  ui::Label& repairRemark() const { return *repairRemark_; }
  PLShadowButton& notPassBtn() const { return *notPassBtn_; }
  PLShadowButton& passBtn() const { return *passBtn_; }
  const ui::ConstraintPtr& notPassBtnHeight() const { return notPassBtnHeight_; }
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

  void viewDidLoad() override;
  void prepareForSegue(ui::StoryboardSegue& segue, os::Object* sender) override;

  // ---- reactions ----
  void giveSelfNames();
  void controlShowContentByAuthority();
  void updateUIData();
  // 0 the photos before rectification, 1 after; other values do nothing.
  void refreshPhotosContentWithType(std::int64_t type);
  void gotoRepairHistory();
  void recheckUnpass();
  void recheckPass();
  void recheckOpinionHaveClickWithImagesArray(const std::vector<ui::ImagePtr>& images,
                                              const std::optional<std::string>& remark,
                                              std::uint64_t type) override;

  // ---- requests ----
  void fetchOrderDetailRequest();
  void uploadImageToOSS(const std::vector<ui::ImagePtr>& images,
                        const std::optional<std::string>& remark, std::uint64_t type);
  // imageUrls: the keys of this submission's own upload, joined; none without photos.
  void commitFinishRepairRequestWithRecheckRemark(const std::optional<std::string>& remark,
                                                  std::uint64_t type,
                                                  const std::optional<std::string>& imageUrls);

 protected:
  void buildInterface() override;
  void placeParts() override;

 private:
  void openEntry(std::uint64_t type);
  void showRecord(const os::Value& result);
  void showFailure(const std::optional<std::string>& message);

  std::shared_ptr<PLOnlineTaskModel> detailModel_;
  std::shared_ptr<PLOnlineHandle> handle_;
  std::shared_ptr<PLMissionOSSHandle> missionOSSHandle_;
  std::shared_ptr<PLNoContentInfromationView> errorView_;

  std::shared_ptr<ui::Label> workerLabel_;
  std::shared_ptr<ui::Label> repairTime_;
  std::shared_ptr<ui::Label> repairMan_;
  std::shared_ptr<ui::Label> repairRemark_;
  std::shared_ptr<ui::View> buttonRow_;
  std::shared_ptr<PLShadowButton> notPassBtn_;
  std::shared_ptr<PLShadowButton> passBtn_;
  ui::ConstraintPtr notPassBtnHeight_;
  ActivationViews activation_;
  ui::ConstraintPtr activeInfoViewTop_;
};
