/*
 * Collects a feedback text, optional photos and a contact phone, and submits them. Submitting runs
 * in up to two requests: photos are uploaded first, and their object keys then go into the body of
 * the save; without photos the save starts at once. The form is laid out by hand from stored
 * heights that the text view and photo grid update through callbacks. Success replaces the form
 * with a result view whose closing leaves the screen, while a failure at either step leaves the
 * form filled in for another attempt.
 */
#include "account/PLFeedbackViewController.h"

#include "account/PLFeedbackRecordViewController.h"
#include "account/PLFeedbackRequestModel.h"
#include "account/PLPersionaFeedbackResultView.h"
#include "account/PLPersonalHandel.h"
#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLMissionOSSHandle.h"
#include "foundation/text/PLString.h"
#include "platform/os/Bundle.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Utf16.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

ui::RegisterScene<PLFeedbackViewController> PLFeedbackViewControllerScene(
    "Personal", "PLFeedbackViewController");

constexpr double kPhoneRowHeight = 50;
constexpr double kButtonHeight = 44;
constexpr double kGap = 10;

std::string localized(const std::string& key) {
  return os::Bundle::main().localizedString(key);
}

std::string joined(const std::vector<std::string>& keys) {
  std::string out;
  // The comma depends on what is already joined: "a" and "b" give "a,b", and an empty list gives
  // "". Keys should be neither empty nor contain a comma, or the list cannot be split back.
  for (const auto& key : keys) out += (out.empty() ? "" : ",") + key;
  return out;
}

// Group-level users (role AP03) file their feedback under the group itself.
std::string feedbackCompanyId(const PLUserModel* user) {
  // Without a signed-in user the company is an empty string, not an absent field.
  if (!user) return "";
  // A substring test, so the role is found anywhere in the permission text: "AP01,AP03" gives
  // "01". It comes before the company code and therefore wins even when the user has one.
  if (user->permission().find("AP03") != std::string::npos) return "01";
  return user->companyCode().value_or("");
}

}  // namespace

PLFeedbackViewController::PLFeedbackViewController() = default;
PLFeedbackViewController::~PLFeedbackViewController() = default;

// ---- Building the view ----

void PLFeedbackViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  const std::string feedback = localized("pl_personal_feedback");
  setTitle(feedback);
  // Shared by all the callbacks below. They are stored in objects this controller owns, so a
  // strong capture would keep the screen alive after it is closed.
  std::weak_ptr<PLFeedbackViewController> weak = weakSelf<PLFeedbackViewController>();
  navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(
      ui::Image::named("online_history"), ui::BarButtonItemStyle::Done, [weak](ui::BarButtonItem&) {
        if (auto self = weak.lock()) self->feedbackRecorderView();
      }));
  // Must come before the rest of the method, which uses the views it creates without null checks.
  buildForm();

  feedbackContentTextView_->configLeftTitle(
      feedback + localized("pl_personal_question"), std::string(), std::string(),
      localized("pl_personal_feedback_describe"), kTextLimit, 0);
  textDelegate_ = std::make_shared<PLTextViewDelegate>();
  textDelegate_->plTextViewHeightChanged = [weak](double height, long tag) {
    if (auto self = weak.lock()) self->plTextViewHeightChanged(height, tag);
  };
  textDelegate_->plTextViewRemarksLenthChanged = [weak](bool notEmpty) {
    if (auto self = weak.lock()) self->plTextViewRemarksLenthChanged(notEmpty);
  };
  feedbackContentTextView_->setPlTXDelegate(textDelegate_);

  feedbackUploadImageView_->canfigSelfViewController(
      self<ui::ViewController>(), true, true,
      os::format("添加%@", localized("pl_personal_feedback_image").c_str()), 15, true,
      std::vector<std::string>{}, [weak](double height) {
        if (auto self = weak.lock()) {
          self->feedbackImgViewLayout_ = height;
          self->view()->setNeedsLayout();
        }
      });

  // An account that has a phone number sends it without showing the row.
  auto user = PLSingleton::shareInstance().user();
  // The field holds the number even when hidden, because the save reads the phone from the field
  // and not from the account.
  feedbackPhone_->setText(user ? user->phone.value_or("") : "");
  const bool hasPhone = !feedbackPhone_->text().empty();
  feedbackPhone_->setHidden(hasPhone);
  phoneTitleName_->setHidden(hasPhone);
  phoneBotomLine_->setHidden(hasPhone);
  // Only a visible field can be typed into, so only then is the digit filter attached.
  if (!hasPhone) feedbackPhone_->setDelegate(weakSelf<PLFeedbackViewController>());

  // The look follows the text; the button submits in either look.
  btnUpload_->setTitleColor(PLColorFromHex("#00BA91"), ui::StateSelected);
  btnUpload_->setImage(ui::Image::named("pl_personal_submint_green"), ui::StateSelected);
  btnUpload_->setTitleColor(PLColorFromHex("#C8C8C8"), ui::StateNormal);
  btnUpload_->setImage(ui::Image::named("pl_personal_submint_gray"), ui::StateNormal);
}

// Creates the views and their fixed looks without frames; viewDidLayoutSubviews places them. The
// scroll view is added first as the parent of all the others.
void PLFeedbackViewController::buildForm() {
  auto content = plView();
  content->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  formView_ = std::make_shared<ui::ScrollView>();
  formView_->setBackgroundColor(PLColorFromHex(PLGrayF5Hex));
  // Dragging the form puts the keyboard away; the phone pad has no return key that could do it.
  formView_->setKeyboardDismissMode(ui::ScrollViewKeyboardDismissMode::OnDrag);
  content->addSubview(formView_);

  feedbackContentTextView_ = std::make_shared<PLTextView>();
  formView_->addSubview(feedbackContentTextView_);
  feedbackUploadImageView_ = PLhandleImageView::initWithFrame(ui::Rect());
  formView_->addSubview(feedbackUploadImageView_);

  phoneTitleName_ = std::make_shared<ui::Label>();
  phoneTitleName_->setText("联系电话");
  phoneTitleName_->setFont(PLSemiboldFont(14));
  phoneTitleName_->setTextColor(PLColorFromHex(PLBlackHex));
  phoneTitleName_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  formView_->addSubview(phoneTitleName_);
  feedbackPhone_ = std::make_shared<PLTintTextField>();
  feedbackPhone_->setKeyboardType(ui::KeyboardType::PhonePad);
  feedbackPhone_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  formView_->addSubview(feedbackPhone_);
  phoneBotomLine_ = std::make_shared<ui::View>();
  phoneBotomLine_->setBackgroundColor(PLColorFromHex(PLGrayE6Hex));
  formView_->addSubview(phoneBotomLine_);

  btnUpload_ = std::make_shared<PLShadowButton>();
  btnUpload_->setTitle(std::string("提交"));
  btnUpload_->titleLabel().setFont(PLRegularFont(16));
  btnUpload_->setBackgroundColor(PLColorFromHex(PLWhiteHex));
  // Derived from the height constant the layout also uses, so the ends stay fully round if that
  // constant changes.
  btnUpload_->layer().setCornerRadius(kButtonHeight / 2);
  std::weak_ptr<PLFeedbackViewController> weak = weakSelf<PLFeedbackViewController>();
  btnUpload_->addAction(
      [weak](ui::Control&) {
        if (auto self = weak.lock()) self->uploadFeedback();
      },
      ui::TouchUpInside);
  formView_->addSubview(btnUpload_);
}

void PLFeedbackViewController::viewDidLayoutSubviews() {
  PLRootBackViewController::viewDidLayoutSubviews();
  // Layout can run before buildForm; formView_ is the first view made there and stands for the
  // rest.
  if (!formView_) return;
  const ui::Rect area = plView()->bounds();
  const double w = area.width();
  formView_->setFrame(area);
  double y = 0;
  feedbackContentTextView_->setFrame(ui::Rect(0, y, w, feedbackContentLayout_));
  // With a text height of 200 and a photo height of 100, the photos span 210 to 310. A visible
  // phone row takes 320 to 370, the button 400 to 444, and the content is 474 high.
  y += feedbackContentLayout_ + kGap;
  feedbackUploadImageView_->setFrame(ui::Rect(0, y, w, feedbackImgViewLayout_));
  y += feedbackImgViewLayout_;
  // A hidden phone row takes neither its gap nor its height: in the same example the button moves
  // up to 340 and the content ends at 414.
  if (!feedbackPhone_->isHidden()) {
    y += kGap;
    phoneTitleName_->setFrame(ui::Rect(0, y, 100, kPhoneRowHeight));
    phoneTitleName_->setTextAlignment(ui::TextAlignment::Center);
    feedbackPhone_->setFrame(ui::Rect(100, y, w - 100, kPhoneRowHeight));
    y += kPhoneRowHeight;
    phoneBotomLine_->setFrame(ui::Rect(15, y, w - 30, 0.5));
  }
  y += 30;
  btnUpload_->setFrame(ui::Rect(15, y, w - 30, kButtonHeight));
  y += kButtonHeight + 30;
  formView_->setContentSize({w, y});
}

// ---- Reactions ----

void PLFeedbackViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);
}

bool PLFeedbackViewController::shouldChangeCharactersInRange(ui::TextField& textField,
                                                             os::Range range,
                                                             const std::string& replacement) {
  OS_ASSERT_MAIN_THREAD();
  // An empty replacement is a deletion, which can neither add a wrong character nor exceed the
  // length.
  if (replacement.empty()) return true;
  // Tests the text as it would be after the edit, so typing and pasting follow the same rules. The
  // range counts UTF-16 units, hence the helper in place of a byte-wise replace.
  const std::string candidate = os::utf16Replace(textField.text(), range, replacement);
  for (char c : candidate)
    if (c < '0' || c > '9') return false;
  // Below eleven digits the field applies the edit itself. From eleven on, the text is set here
  // and false is returned, because true would make the field insert the replacement a second time.
  // Typing 9 in front of "12345678901" gives "91234567890": the last digit drops off.
  if (candidate.size() < kPhoneDigits) return true;
  // A longer number pasted at once keeps its first eleven digits.
  textField.setText(candidate.substr(0, kPhoneDigits));
  return false;
}

void PLFeedbackViewController::plTextViewHeightChanged(double height, long tag) {
  OS_ASSERT_MAIN_THREAD();
  (void)tag;
  // Only stores the height; the layout pass it requests moves the photos, phone row and button
  // below the text and updates the scroll range.
  feedbackContentLayout_ = height;
  view()->setNeedsLayout();
}

void PLFeedbackViewController::plTextViewRemarksLenthChanged(bool notEmpty) {
  OS_ASSERT_MAIN_THREAD();
  // Selected shows the green look and normal the grey one. This does not block a tap, so
  // uploadFeedback tests the text for itself.
  btnUpload_->setSelected(notEmpty);
}

void PLFeedbackViewController::feedbackRecorderView() {
  OS_ASSERT_MAIN_THREAD();
  auto board = ui::Storyboard::storyboardWithName("Personal");
  auto records =
      board ? board->instantiateViewControllerWithIdentifier("PLFeedbackRecordViewController")
            : nullptr;
  // Pushes only when the storyboard lookup produced a screen and there is a navigation controller
  // to show it; otherwise the tap does nothing.
  if (records && navigationController()) navigationController()->pushViewController(records, true);
}

void PLFeedbackViewController::uploadFeedback() {
  OS_ASSERT_MAIN_THREAD();
  // Checked before any upload, so photos are not sent for a feedback that has no text.
  if (PLString::isNilOrEmpty(feedbackContentTextView_->remarks())) {
    PLToast::shareInstance().showMessage(localized("pl_personal_feedback_warning_tip"));
    return;
  }
  const auto& photos = feedbackUploadImageView_->photosArray();
  // Without photos the upload step is skipped and the save gets an empty key list, which makes
  // imgUrl an empty string.
  if (photos.empty()) {
    PLLoading::dismissLoadingHUD();
    feedbackSaveContentWithImage({});
    return;
  }
  PLLoading::showLoadingHUD(std::string(), 1);
  std::weak_ptr<PLFeedbackViewController> weak = weakSelf<PLFeedbackViewController>();
  auto handle = std::make_shared<PLMissionOSSHandle>();
  // The block keeps the handle: its key list is read once the upload reports back.
  handle->uploadMissionImageToOSS(photos, kImagePath, true, [weak, handle](bool succeeded) {
    // Dismissed before the checks, so the indicator also goes away when the upload failed or the
    // screen is gone. The save then shows its own.
    PLLoading::dismissLoadingHUD();
    auto self = weak.lock();
    if (!self || !succeeded) return;  // the upload service has shown why
    // A missing key list counts as an empty one, so the save still goes out, with an empty imgUrl.
    self->feedbackSaveContentWithImage(handle->ossSignArray().value_or(std::vector<std::string>{}));
  });
}

// ---- Requests ----

void PLFeedbackViewController::feedbackSaveContentWithImage(const std::vector<std::string>& keys) {
  OS_ASSERT_MAIN_THREAD();
  // Text and phone are read from the views now, after any upload, and not when the button was
  // tapped. Fields left unset here are not part of the JSON.
  auto body = std::make_shared<PLFeedbackRequestModel>();
  body->imgUrl = joined(keys);
  body->content = feedbackContentTextView_->remarks().value_or("");
  body->phoneNum = feedbackPhone_->text();
  body->type = 2;
  body->companyId = feedbackCompanyId(PLSingleton::shareInstance().user().get());

  PLLoading::showLoadingHUD(std::string(), 1);
  std::weak_ptr<PLFeedbackViewController> weak = weakSelf<PLFeedbackViewController>();
  auto request = std::make_shared<PLPersonalHandel>(body);
  request->personalSeetingRequestWithHandelType(
      PLPersonalHandel::Feedback,
      [weak] {
        // Comes before the weak check because the indicator outlives the screen and must go away
        // either way.
        PLLoading::dismissLoadingHUD();
        if (auto self = weak.lock()) self->showResult();
      },
      [weak](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        // Only while this screen is on display; the form stays for another attempt.
        if (auto self = weak.lock())
          PLToast::shareInstance().showMessage(message.value_or(""), *self);
      });
}

void PLFeedbackViewController::showResult() {
  auto root = view();
  // The form is hidden, not removed, so its members stay valid. This must happen before the result
  // view is added, or the loop would hide that as well.
  for (const auto& subview : root->subviews()) subview->setHidden(true);
  resultView_ = std::make_shared<PLPersionaFeedbackResultView>();
  std::weak_ptr<PLFeedbackViewController> weak = weakSelf<PLFeedbackViewController>();
  // Held weakly, since the controller owns the result view that stores this callback. Closing the
  // result pops this screen, so the hidden form is never shown again.
  resultView_->setDidCloseItem([weak] {
    auto self = weak.lock();
    if (self && self->navigationController()) self->navigationController()->popViewController(true);
  });
  root->addSubview(resultView_);
  // Set after addSubview, as constraints against root need both views in one hierarchy. The top
  // meets the root's own edge, while the bottom stops at the safe area.
  resultView_->makeConstraints([&](ui::ConstraintMaker& make) {
    make.top().left().right().equalTo(*root);
    make.bottom().equalTo(root->safeAreaLayoutGuide());
  });
}
