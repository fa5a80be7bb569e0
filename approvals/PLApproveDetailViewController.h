#pragma once
// The detail of a rectification problem whose transfer to another unit waits for approval
// (VCType 1) or was passed (2) or refused (any other value). It fetches the problem once when the
// view loads and shows it with at most eight photos taken before rectification; in the pending
// mode its two buttons open the pass and refuse screens with the transfer record the detail
// brought (the same record: a unit chosen there is written into it). The opener sets problemId
// and VCType before the push. Registered in the class registry as
// "PLApproveDetailViewController". Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "rectification/PLOnlineHandle.h"
#include "rectification/PLOnlineTaskModel.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/photos/PLhandleImageView.h"
#include "ui/widgets/PLShadowButton.h"

class PLApproveDetailViewController : public PLRootBackViewController {
 public:
  // Photos before rectification shown at most.
  static constexpr std::size_t kMaxImages = 8;

  PLApproveDetailViewController();
  ~PLApproveDetailViewController() override;

  // ---- inputs ----
  std::int64_t problemId() const { return problemId_; }
  void setProblemId(std::int64_t value) { problemId_ = value; }
  // 1 pending, 2 passed, any other value refused.
  std::int64_t VCType() const { return VCType_; }
  void setVCType(std::int64_t value) { VCType_ = value; }

  // ---- state ----
  // nullptr until the detail came.
  const std::shared_ptr<PLOnlineTaskModel>& detailModel() const { return detailModel_; }
  // The transfer under approval; an empty record until the detail brings one.
  const std::shared_ptr<PLOnlineTaskModel>& deliveryModel();
  const std::vector<std::string>& imgUrlArray() const { return imgUrlArray_; }

  // ---- the interface ----
  ui::Label& descriptionLabel() const { return *descriptionLabel_; }
  ui::Label& roomNameLabel() const { return *roomNameLabel_; }
  ui::Label& registerLabel() const { return *registerLabel_; }
  ui::Label& dateLabel() const { return *dateLabel_; }
  ui::Label& remarkLabel() const { return *remarkLabel_; }
  PLhandleImageView& showPreView() const { return *showPreView_; }
  const ui::ConstraintPtr& preImageHeight() const { return preImageHeight_; }
  ui::Label& stateTitleLabel() const { return *stateTitleLabel_; }
  ui::Label& stateContentLabel() const { return *stateContentLabel_; }
  ui::Label& builderTitleLabel() const { return *builderTitleLabel_; }
  ui::Label& builbderContentLabel() const { return *builbderContentLabel_; }
  ui::Label& transferTitleLabel() const { return *transferTitleLabel_; }
  ui::Label& transferContentLabel() const { return *transferContentLabel_; }
  ui::Label& suggestionTitleLabel() const { return *suggestionTitleLabel_; }
  ui::Label& suggestionContentLabel() const { return *suggestionContentLabel_; }
  PLShadowButton& refuseButton() const { return *refuseButton_; }
  PLShadowButton& passButton() const { return *passButton_; }
  const ui::ConstraintPtr& scrollViewBottom() const { return scrollViewBottom_; }
  const ui::ConstraintPtr& builderLabelTop() const { return builderLabelTop_; }
  const ui::ConstraintPtr& suggestionLabelTop() const { return suggestionLabelTop_; }
  const ui::ConstraintPtr& suggestionLabelBottom() const { return suggestionLabelBottom_; }

  void viewDidLoad() override;

  // ---- reactions ----
  virtual void arrangeMode();
  virtual void loadDetail();
  virtual void fillScreen();
  virtual void setupPhotoGrid();
  // The buttons' actions; the sender is ignored.
  virtual void refuseClick(os::Object* sender);
  virtual void agreeClick(os::Object* sender);

 private:
  void buildInterface();
  void showDetail(const os::Value& result);
  void relayoutContent();

  std::int64_t problemId_ = 0;
  std::int64_t VCType_ = 0;
  std::shared_ptr<PLOnlineTaskModel> detailModel_;
  std::shared_ptr<PLOnlineTaskModel> deliveryModel_;
  std::vector<std::string> imgUrlArray_;

  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<ui::View> contentView_;
  std::shared_ptr<ui::Label> descriptionLabel_;
  std::shared_ptr<ui::Label> roomNameLabel_;
  std::shared_ptr<ui::Label> registerLabel_;
  std::shared_ptr<ui::Label> dateLabel_;
  std::shared_ptr<ui::Label> remarkLabel_;
  std::shared_ptr<PLhandleImageView> showPreView_;
  ui::ConstraintPtr preImageHeight_;
  std::shared_ptr<ui::Label> stateTitleLabel_;
  std::shared_ptr<ui::Label> stateContentLabel_;
  std::shared_ptr<ui::Label> builderTitleLabel_;
  std::shared_ptr<ui::Label> builbderContentLabel_;
  std::shared_ptr<ui::Label> transferTitleLabel_;
  std::shared_ptr<ui::Label> transferContentLabel_;
  std::shared_ptr<ui::Label> suggestionTitleLabel_;
  std::shared_ptr<ui::Label> suggestionContentLabel_;
  std::shared_ptr<PLShadowButton> refuseButton_;
  std::shared_ptr<PLShadowButton> passButton_;
  ui::ConstraintPtr scrollViewBottom_;
  ui::ConstraintPtr builderLabelTop_;
  ui::ConstraintPtr suggestionLabelTop_;
  ui::ConstraintPtr suggestionLabelBottom_;
};
