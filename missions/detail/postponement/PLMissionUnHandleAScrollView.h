#pragma once
// The form of a postponement application, from the interface file of its name: the four reasons
// as a single-choice grid, the activation-time row (tag 1) and the approver row (tag 0), a remark
// of at most 300 characters and the photo grid, which the owning screen drives. setModel() hands
// it the body it edits (held, not copied): a chosen reason's shown text goes into notDealReason.
// Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "missions/detail/records/PLUnhandleApprovalRequestModel.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "ui/photos/PLhandleImageView.h"
#include "ui/text/PLTextView.h"
#include "ui/widgets/PLMissionButtonsCollectionView.h"

// What the form tells its screen; every operation is optional: an unset one is skipped.
class PLMissionUnHandleToPushDelegate {
 public:
  virtual ~PLMissionUnHandleToPushDelegate() = default;
  // After every reason choice, so the screen can allow submitting or not.
  std::function<void()> toJudegeCouldSendApproval;
  // A row was tapped: true for the activation-time row, false for the approver row (tag 0).
  std::function<void(bool chooseTime)> pleaseToChooseLabelsClicked;
  std::function<void()> endEditRemark;
};

class PLMissionUnHandleAScrollView : public ui::ScrollView {
 public:
  static constexpr long kActivationTimeRowTag = 1;
  static constexpr long kApproverRowTag = 0;
  static constexpr size_t kRemarkLimit = 300;

  PLMissionUnHandleAScrollView();
  ~PLMissionUnHandleAScrollView() override;

  // A white row of the postponement screens: a bold caption on the left and `value`, a grey
  // right-aligned label, made here; layoutCaptionRow places the row and its two labels.
  static std::shared_ptr<ui::View> captionRow(const std::string& caption,
                                              std::shared_ptr<ui::Label>& value);
  static void layoutCaptionRow(ui::View& row, double y, double width, double height);

  // Stores the body; builds the reasons (nothing chosen), fills the two rows and sets up the
  // remark. Scrolling dismisses the keyboard.
  void setModel(std::shared_ptr<PLUnhandleApprovalRequestModel> model);
  const std::shared_ptr<PLUnhandleApprovalRequestModel>& model() const { return model_; }
  void setPldelegte(std::weak_ptr<PLMissionUnHandleToPushDelegate> delegate) {
    pldelegte_ = std::move(delegate);
  }

  // The remark grew to `height`: the content moves down by the growth and the row takes it.
  void plTextViewHeightChanged(double height, long tag);
  void plTextViewResignFirstResponderWithTag(long tag);

  PLMissionButtonsCollectionView& buttonsCollectction() const { return *buttonsCollectction_; }
  ui::Label& willActiveTime() const { return *willActiveTime_; }
  ui::Label& approvalMan() const { return *approvalMan_; }
  const std::vector<std::shared_ptr<ui::View>>& tapViews() const { return tapViews_; }
  PLTextView& markTextView() const { return *markTextView_; }
  double markTextViewHeightConst() const { return markTextViewHeightConst_; }
  PLhandleImageView& problemImages() const { return *problemImages_; }
  double problemImagesHeightConst() const { return problemImagesHeightConst_; }
  void setProblemImagesHeightConst(double height);
  // The approver row's height (its screen's constraint); 0 takes no room.
  double approverRowHeight() const { return approverRowHeight_; }
  void setApproverRowHeight(double height);

  void layoutSubviews() override;

 private:
  std::shared_ptr<ui::View> makeRow(const std::string& caption, long tag,
                                    std::shared_ptr<ui::Label>& value);
  void chooseReason(const std::string& reason);
  void rowTapped(long tag);

  std::shared_ptr<PLUnhandleApprovalRequestModel> model_;
  std::weak_ptr<PLMissionUnHandleToPushDelegate> pldelegte_;
  std::shared_ptr<ui::View> reasonBand_;
  std::shared_ptr<ui::Label> reasonTitle_;
  std::shared_ptr<PLMissionButtonsCollectionView> buttonsCollectction_;
  std::shared_ptr<ui::Label> willActiveTime_;
  std::shared_ptr<ui::Label> approvalMan_;
  std::vector<std::shared_ptr<ui::View>> tapViews_;
  std::shared_ptr<PLTextView> markTextView_;
  std::shared_ptr<PLTextViewDelegate> remarkDelegate_;
  std::shared_ptr<PLhandleImageView> problemImages_;
  double reasonsHeight_ = 0;
  double markTextViewHeightConst_ = 120;
  double problemImagesHeightConst_ = 0;
  double approverRowHeight_ = 50;
};
