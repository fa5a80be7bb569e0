#pragma once
// One earlier feedback in full: when it was sent and its state, the text, the photos (only when
// it has some) and the reply in a box whose top edge points up at the feedback (only when there
// is a reply). It shows the record it was given and sends nothing. Main thread only.
#include <memory>

#include "account/PLFeedbackListModel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layer.h"
#include "platform/ui/ScrollView.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/photos/PLhandleImageView.h"
#include "ui/text/PLTextView.h"

class PLFeedbackRecordDefaultViewController : public PLRootBackViewController {
 public:
  PLFeedbackRecordDefaultViewController();
  ~PLFeedbackRecordDefaultViewController() override;

  // Set before the screen loads.
  const std::shared_ptr<PLFeedbackListModel>& feedbackInformationModel() const {
    return feedbackInformationModel_;
  }
  void setFeedbackInformationModel(std::shared_ptr<PLFeedbackListModel> model) {
    feedbackInformationModel_ = std::move(model);
  }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  // Lays the card out and reshapes the reply box to its current size.
  void viewDidLayoutSubviews() override;

  // The views; built in viewDidLoad. The photo grid and the reply box exist only when the record
  // has photos or a reply.
  ui::ScrollView& bgScrollView() const { return *bgScrollView_; }
  ui::View& bgView() const { return *bgView_; }
  ui::Label& feedbackTimeLab() const { return *feedbackTimeLab_; }
  ui::Button& stateButton() const { return *stateButton_; }
  PLTextView& feedbackContentLab() const { return *feedbackContentLab_; }
  PLhandleImageView* imgBgView() const { return imgBgView_.get(); }
  ui::View* replyBGView() const { return replyBGView_.get(); }
  ui::Label* feedbackWriteBack() const { return feedbackWriteBack_.get(); }
  ui::Label* botomTimeLab() const { return botomTimeLab_.get(); }
  ui::ShapeLayer* replyBGMaskLayer() const { return replyBGMaskLayer_.get(); }

 private:
  void setupUIConfig();
  void buildReplyBox(const PLFeedbackListModel& record);

  std::shared_ptr<PLFeedbackListModel> feedbackInformationModel_;
  std::shared_ptr<ui::ScrollView> bgScrollView_;
  std::shared_ptr<ui::View> bgView_;
  std::shared_ptr<ui::Label> feedbackTimeLab_;
  std::shared_ptr<ui::Button> stateButton_;
  std::shared_ptr<ui::View> topLine_;
  std::shared_ptr<PLTextView> feedbackContentLab_;
  std::shared_ptr<PLTextViewDelegate> textDelegate_;
  std::shared_ptr<PLhandleImageView> imgBgView_;
  std::shared_ptr<ui::View> replyBGView_;
  std::shared_ptr<ui::Label> feedbackWriteBack_;
  std::shared_ptr<ui::View> replyLine_;
  std::shared_ptr<ui::Label> botomTimeLab_;
  std::shared_ptr<ui::ShapeLayer> replyBGMaskLayer_;
  double textHeight_ = 80;
  double imagesHeight_ = 60;
};

// The outline of the reply box in its own coordinates: a rectangle whose top edge, 7 below the
// box's top, carries a notch 14 wide with its tip at (30, 0).
ui::BezierPath PLFeedbackReplyBoxPath(ui::Size size);
