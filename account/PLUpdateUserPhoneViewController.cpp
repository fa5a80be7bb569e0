/*
 * Leads the user through three gates whose state lives in the views themselves. Editing the field
 * shows or hides placeButton_ over the slider's thumb, the slider's callbacks enable nextButton_
 * once its value is 1, and that button requests a code. The busy guard admits one code request at
 * a time, and a successful answer pushes the authorisation screen with the number.
 */
#include "account/PLUpdateUserPhoneViewController.h"

#include <regex>

#include "account/PLPersonalUpdatePhoneAuthorinViewController.h"
#include "account/PLUpdateUserInforHandel.h"
#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr size_t kPhoneLength = 11;
constexpr const char* kSlideDone = "验证通过";

// Empty both when there is no user and when the user has no phone; callers then skip the
// comparison with the old number.
std::optional<std::string> currentUserPhone() {
  auto user = PLSingleton::shareInstance().user();
  return user ? user->phone : std::nullopt;
}
}  // namespace

void PLUpdateUserPhoneViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLContactEditorViewController::viewDidLoad();
  initBarButtonWithTitle("更换手机号");
  // The current number is copied into the tip here, so the opener must set it before the view
  // loads. The views have to exist before the actions and frames below use them.
  views_ = PLContactEditorLayout::build(
      content(),
      {.headerImage = "pl_personal_genghuan_shouji",
       .headerRatio = 0.192,
       .tip = "当前手机号码：" + currentPhoneNumber_,
       .hint = "更换后，下次登录可使用新手机号+短信验证码的方式登录，系统短信也会发到新的手机号",
       .hintLines = 2,
       .placeholder = "请输入新的手机号码",
       .keyboard = ui::KeyboardType::NumberPad});
  views_.inputEmailText->addAction([this](ui::Control&) { textFieldChangeValues(); },
                                   ui::EditingChanged);
  views_.clearButton->addAction([this](ui::Control&) { didClearnInputPhoneNumber(); },
                                ui::TouchUpInside);

  const double w = content().bounds().width();
  const ui::Rect sliderFrame(15, views_.botomLine->frame().maxY() + 26, w - 30, 40);
  slider_ = std::make_shared<PLCommonSlider>(sliderFrame);
  slider_->setText("按住滑块滑动到最右边");
  // shared_from_this requires that a shared_ptr already owns this controller, so this cannot move
  // into a constructor.
  slider_->setDelegate(std::dynamic_pointer_cast<PLCommonSliderDelegate>(shared_from_this()));
  slider_->shadowAnimation().start();
  slider_->setThumbBeginImage(ui::Image::named("login_slider"),
                              ui::Image::named("login_slidersuccess"));
  slider_->setColorForBackgroud(PLColorFromHex("f0f0f0"), PLThemeGreenColor(), ui::Color::clear(),
                                ui::Color::clear(), PLColorFromHex("666666"));
  content().addSubview(slider_);

  // Covers the thumb at its start so that no slide begins before the number is acceptable.
  placeButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  // A square as wide as the slider is high, 40 by 40, at the slider's left end. It is added after
  // the slider and therefore lies above it and takes the touch.
  placeButton_->setFrame(ui::Rect(sliderFrame.origin.x, sliderFrame.origin.y, sliderFrame.height(),
                                  sliderFrame.height()));
  // Reacts as the finger lands, so an attempt to slide is answered at once with the reason.
  placeButton_->addAction([this](ui::Control&) { checkPhoneNumber(); }, ui::TouchDown);
  content().addSubview(placeButton_);

  nextButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  nextButton_->setFrame(
      ui::Rect(sliderFrame.origin.x, sliderFrame.maxY() + 25, sliderFrame.width(), 44));
  nextButton_->setTitle("下一步");
  nextButton_->titleLabel().setFont(PLRegularFont(16));
  nextButton_->setTitleColor(PLColorFromHex("C8C8C8"));
  // Appears only when completeSlide selects the button.
  nextButton_->setTitleColor(ui::Color::whiteColor(), ui::StateSelected);
  nextButton_->setBackgroundColor(PLColorFromHex("E6E6E6"));
  nextButton_->layer().setCornerRadius(22);
  nextButton_->setClipsToBounds(true);
  // Stays off until the slider reaches its end; this is what keeps a code from being requested
  // earlier.
  nextButton_->setUserInteractionEnabled(false);
  nextButton_->addAction([this](ui::Control&) { goCheckAuthourn(); }, ui::TouchUpInside);
  content().addSubview(nextButton_);
}

void PLUpdateUserPhoneViewController::textFieldChangeValues() {
  OS_ASSERT_MAIN_THREAD();
  auto& field = *views_.inputEmailText;
  views_.clearButton->setHidden(field.text().empty());
  // Pasted text can exceed the limit: "123456789012" is cut to "12345678901". The field is read
  // again below so that the check sees the shortened text.
  if (field.text().size() > kPhoneLength) field.setText(field.text().substr(0, kPhoneLength));
  const std::string text = field.text();
  const auto current = currentUserPhone();
  // Hiding the guard frees the thumb. A valid number equal to the user's own keeps it covered;
  // when no current number is known, validity alone decides.
  placeButton_->setHidden(isValidPhoneNumber(text) && (!current || *current != text));
}

void PLUpdateUserPhoneViewController::didClearnInputPhoneNumber() {
  OS_ASSERT_MAIN_THREAD();
  views_.inputEmailText->setText("");
  views_.clearButton->setHidden(true);
}

// Only explains why the guard is in place and changes no state; textFieldChangeValues decides
// whether it goes away.
void PLUpdateUserPhoneViewController::checkPhoneNumber() {
  OS_ASSERT_MAIN_THREAD();
  const std::string text = views_.inputEmailText->text();
  if (!isValidPhoneNumber(text)) PLToast::shareInstance().showMessage("请输入正确的手机号");
  const auto current = currentUserPhone();
  if (current && *current == text) PLToast::shareInstance().showMessage("号码不能和原手机号相同");
}

void PLUpdateUserPhoneViewController::sliderValueChanging(PLCommonSlider& slider) {
  OS_ASSERT_MAIN_THREAD();
  if (views_.inputEmailText->text().size() != kPhoneLength) {
    PLToast::shareInstance().showMessage("请输入11位手机号码");
    return;
  }
  // Only the exact end counts; a value of 0.99 still takes the other branch. Reaching 1 locks the
  // slider and enables the next button at once, while that button's green look follows from
  // completeSlide when the slide ends.
  if (slider.value() == 1) {
    slider.setText(kSlideDone);
    slider.setUserInteractionEnabled(false);
    nextButton_->setUserInteractionEnabled(true);
    slider.setThumbBack(false);
    slider.label().setTextColor(ui::Color::whiteColor());
    slider.shadowAnimation().stop();
  } else {
    slider.setUserInteractionEnabled(true);
    slider.setThumbBack(true);
  }
}

void PLUpdateUserPhoneViewController::sliderEndValueChanged(PLCommonSlider& slider) {
  OS_ASSERT_MAIN_THREAD();
  // A slide released early leaves the slider usable, so the user can try again.
  if (slider.value() != 1) {
    slider.setUserInteractionEnabled(true);
    slider.setThumbBack(true);
    return;
  }
  completeSlide();
}

// Repeats the settings that sliderValueChanging makes at 1, so the outcome is the same whether or
// not that callback saw the end value. Running both is harmless because each call just sets a
// fixed state.
void PLUpdateUserPhoneViewController::completeSlide() {
  slider_->setText(kSlideDone);
  slider_->setUserInteractionEnabled(false);
  nextButton_->setUserInteractionEnabled(true);
  nextButton_->setSelected(true);
  // Removes the grey fill from viewDidLoad so that it does not remain behind the green image.
  nextButton_->setBackgroundColor(ui::Color::none());
  nextButton_->setBackgroundImage(PLGreenButtonBackgroundImage());
  slider_->setThumbBack(false);
  slider_->shadowAnimation().stop();
}

void PLUpdateUserPhoneViewController::goCheckAuthourn() {
  OS_ASSERT_MAIN_THREAD();
  auto model = std::make_shared<PLUpdateUserInforRequestModel>();
  model->phoneNumber = views_.inputEmailText->text();
  // With no user the field stays unset and is left out of the request.
  if (auto user = PLSingleton::shareInstance().user()) model->enterpriseId = user->enterpriseId;
  // No ticket means an earlier request is still unanswered, so a second tap sends nothing. Both
  // answer blocks hold the ticket themselves and call done() before anything else, even when the
  // screen is gone; a new path out of the request must do so too, or the button would stay without
  // effect.
  auto ticket = busy_.begin();
  if (!ticket) return;
  std::weak_ptr<PLUpdateUserPhoneViewController> weak = weakSelf<PLUpdateUserPhoneViewController>();
  PLUpdateUserInforHandel::sendRequest(
      model, PLUpdateUserInforHandel::RequestType::getCode,
      [weak, ticket](bool) {
        ticket->done();
        PLToast::shareInstance().showMessage("发送成功");
        auto self = weak.lock();
        if (!self) return;
        auto next = std::make_shared<PLPersonalUpdatePhoneAuthorinViewController>();
        next->setPhoneNumberString(self->views_.inputEmailText->text());
        if (auto* nav = self->navigationController()) nav->pushViewController(next, true);
      },
      [ticket](const std::string& message) {
        ticket->done();
        PLToast::shareInstance().showMessage(message);
      });
}

bool PLUpdateUserPhoneViewController::isValidPhoneNumber(const std::string& text) {
  // A 1 and ten more digits: "12345678901" passes, "23456789012" fails on its first digit and
  // "1234567890" on its length.
  static const std::regex pattern("^1\\d{10}$");
  return std::regex_match(text, pattern);
}
