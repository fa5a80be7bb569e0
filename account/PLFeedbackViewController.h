#pragma once
// The feedback form of the settings list: a text of at most 300 characters, photos, and a contact
// phone for an account without one. Photos go to object storage first; then the text, the phone
// and the photos' keys are sent, and a thank-you view replaces the form. A failure keeps the
// form as it was for another attempt. The right bar button opens the earlier feedback. Made from
// the storyboard "Personal" with the identifier "PLFeedbackViewController". Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/photos/PLhandleImageView.h"
#include "ui/text/PLTextView.h"
#include "ui/text/PLTintText.h"
#include "ui/widgets/PLShadowButton.h"

class PLPersionaFeedbackResultView;

class PLFeedbackViewController : public PLRootBackViewController, public ui::TextFieldDelegate {
 public:
  static constexpr const char* kImagePath = "new/engineer/feedback";
  static constexpr size_t kTextLimit = 300;
  static constexpr size_t kPhoneDigits = 11;

  PLFeedbackViewController();
  ~PLFeedbackViewController() override;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidLayoutSubviews() override;

  // The form; built in viewDidLoad.
  PLTextView& feedbackContentTextView() const { return *feedbackContentTextView_; }
  PLhandleImageView& feedbackUploadImageView() const { return *feedbackUploadImageView_; }
  PLTintTextField& feedbackPhone() const { return *feedbackPhone_; }
  ui::Label& phoneTitleName() const { return *phoneTitleName_; }
  ui::View& phoneBotomLine() const { return *phoneBotomLine_; }
  PLShadowButton& btnUpload() const { return *btnUpload_; }
  double feedbackContentLayout() const { return feedbackContentLayout_; }
  double feedbackImgViewLayout() const { return feedbackImgViewLayout_; }
  // The thank-you view once the feedback was sent, else nullptr.
  PLPersionaFeedbackResultView* resultView() const { return resultView_.get(); }

  // The submit button's action, whatever its look.
  void uploadFeedback();
  // Sends the form with the photos' object keys (in photo order).
  void feedbackSaveContentWithImage(const std::vector<std::string>& keys);
  // The right bar button: the earlier feedback.
  void feedbackRecorderView();

  // Only digits, cut to the first 11 when more arrive at once; deleting always goes through.
  bool shouldChangeCharactersInRange(ui::TextField& textField, os::Range range,
                                     const std::string& replacement) override;
  void plTextViewHeightChanged(double height, long tag);
  void plTextViewRemarksLenthChanged(bool notEmpty);

 private:
  void buildForm();
  void showResult();

  std::shared_ptr<ui::ScrollView> formView_;
  std::shared_ptr<PLTextView> feedbackContentTextView_;
  std::shared_ptr<PLTextViewDelegate> textDelegate_;
  std::shared_ptr<PLhandleImageView> feedbackUploadImageView_;
  std::shared_ptr<ui::Label> phoneTitleName_;
  std::shared_ptr<PLTintTextField> feedbackPhone_;
  std::shared_ptr<ui::View> phoneBotomLine_;
  std::shared_ptr<PLShadowButton> btnUpload_;
  std::shared_ptr<PLPersionaFeedbackResultView> resultView_;
  double feedbackContentLayout_ = 80;
  double feedbackImgViewLayout_ = 0;
};
