#pragma once
// What the pass and refuse screens of a problem transfer share: the transfer record they decide
// on, the opinion row and the submit button. Submitting sends the decision with the opinion as
// typed (an empty one, or "(null)", is refused with a toast and sends nothing); on success the
// approval home below is refreshed and shown again, or, when the detail was opened from a push
// message and no home is below, the root. A failure toasts and leaves everything as it was.
// Main thread only.
#include <memory>

#include "platform/ui/Constraint.h"
#include "rectification/PLOnlineCommonRequestModel.h"
#include "rectification/PLOnlineTaskModel.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/text/PLTextView.h"
#include "ui/widgets/PLShadowButton.h"

class PLApproveDecisionViewController : public PLRootBackViewController {
 public:
  static constexpr const char* kEmptyOpinionText = "请填写审批意见";

  PLApproveDecisionViewController();
  ~PLApproveDecisionViewController() override;

  // The detail screen's own record, set before the push.
  const std::shared_ptr<PLOnlineTaskModel>& deliveryModel() const { return deliveryModel_; }
  void setDeliveryModel(std::shared_ptr<PLOnlineTaskModel> model) {
    deliveryModel_ = std::move(model);
  }

  PLTextView& approveSuggestionView() const { return *approveSuggestionView_; }
  const ui::ConstraintPtr& approveSuggestionHeight() const { return approveSuggestionHeight_; }
  PLShadowButton& submitButton() const { return *submitButton_; }

  void viewDidLoad() override;

  // The opinion row's new height; the tag is ignored.
  virtual void plTextViewHeightChanged(double height, long tag);
  // Validates and sends the decision; the sender is ignored.
  virtual void submitClick(os::Object* sender);

 protected:
  // Builds the screen's own rows into `content`, top to bottom; returns the lowest one.
  virtual std::shared_ptr<ui::View> buildRows(ui::View& content) = 0;
  // The decision's own fields of the body (status, and the target unit when passing).
  virtual void fillDecision(PLOnlineCommonRequestModel& body) const = 0;
  const std::shared_ptr<PLOnlineTaskModel>& record();

 private:
  void decided();

  std::shared_ptr<PLOnlineTaskModel> deliveryModel_;
  std::shared_ptr<PLTextView> approveSuggestionView_;
  ui::ConstraintPtr approveSuggestionHeight_;
  std::shared_ptr<PLShadowButton> submitButton_;
  std::shared_ptr<PLTextViewDelegate> textDelegate_;
};
