/*
 * Runs one screen class through two rounds of password entry. Typing copies the field's text and
 * unlocks the button; tapping the button in the first round pushes a second instance that carries
 * the entry and the account data, and in the second round compares the entries and sends the save
 * request. After a successful save, popVC returns to a sign-in screen found in the navigation
 * stack, or clears the stored session and makes a new sign-in screen the window's root. The
 * confirmation flag must be set before the view loads, because the title depends on it.
 */
#include "account/PLResetPasswordViewController.h"

#include <regex>

#include "account/PLLoginViewController.h"
#include "account/PLLoginViewModel.h"
#include "account/PLPasswordStepStyle.h"
#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLViewController.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/Utf16.h"
#include "platform/ui/Application.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Window.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"

namespace {

constexpr int kShowPasswordTag = 11;
constexpr int kNextTag = 12;

void toast(const std::string& text) {
  PLToast::shareInstance().showMessage(text);
}

// The texts "(null)" and "null" count as no value too, so a missing phone number that was turned
// into text does not go out as if it were a number.
bool blank(const std::string& text) {
  return text.empty() || text == "(null)" || text == "null";
}

}  // namespace

bool PLResetPasswordViewController::validateNumber(const std::string& text) {
  // The two lookaheads demand a letter and a digit anywhere, then the class and the count limit
  // the whole text: "abc123" passes, "abcdef" has no digit, "abc12" is one short and "abc_123" has
  // a foreign character. Being static, the pattern is compiled once.
  static const std::regex rule("^(?=.*[a-zA-Z])(?=.*[0-9])[a-zA-Z0-9]{6,20}$");
  return std::regex_match(text, rule);
}

void PLResetPasswordViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle(isConfirmPassword_ ? "请再次确认密码" : "重置密码");
  buildControls();
  // This has to follow buildControls, which creates the field.
  textField_->setDelegate(weakSelf<PLResetPasswordViewController>());
  // The field is owned by this screen and holds the action, so a strong reference here would form
  // a cycle and keep both alive.
  auto self = weakSelf<PLResetPasswordViewController>();
  textField_->addAction(
      [self](ui::Control& c) {
        if (auto s = self.lock()) s->textViewDidChange(static_cast<ui::TextField&>(c));
      },
      ui::EditingChanged);
}

// Laid out as the code entry's row: field, separator and the button below it.
void PLResetPasswordViewController::buildControls() {
  auto root = view();
  root->setBackgroundColor(ui::Color::whiteColor());
  const double w = ui::Screen::main().bounds().width();
  // The vertical middle of the entry row, 33.5 + 6.5 = 40. The eye button then spans 25 to 55 and
  // the field 20 to 60, both centred on the same line.
  const double centre = 33.5 + 13.0 / 2;
  auto self = weakSelf<PLResetPasswordViewController>();
  // Both buttons share this action and btnClick tells them apart by tag. The cast to Button holds
  // because the action is added to buttons only.
  auto action = [self](ui::Control& c) {
    if (auto s = self.lock()) s->btnClick(static_cast<ui::Button&>(c));
  };

  showBtn_ = ui::Button::make(ui::ButtonType::Custom);
  showBtn_->setFrame(ui::Rect(w - 15 - 30, centre - 15, 30, 30));
  showBtn_->setImage(ui::Image::named("login_eye_close"));
  showBtn_->setImage(ui::Image::named("login_eye_open"), ui::StateSelected);
  showBtn_->setTag(kShowPasswordTag);
  showBtn_->addAction(action, ui::TouchUpInside);

  // The width is measured from the eye button, so that button must have its frame first. On a 375
  // point screen the button starts at 330, the field is 330 - 10 - 15 = 305 wide and ends at 320,
  // which leaves a gap of 10.
  textField_ = std::make_shared<PLTintTextField>(
      ui::Rect(15, centre - 20, showBtn_->frame().x() - 10 - 15, 40));
  textField_->setFont(ui::Font::named("PingFangSC-Regular", 14));
  textField_->setSelfTextFieldPlaceHolder("请输入6-20位字母和数字组合");
  textField_->setKeyboardType(ui::KeyboardType::ASCIICapable);
  textField_->setSecureTextEntry(true);
  root->addSubview(textField_);
  root->addSubview(showBtn_);

  horizonLine_ = std::make_shared<ui::View>(ui::Rect(15, 33.5 + 13 + 19.5, w - 30, 1));
  horizonLine_->setBackgroundColor(PLColorFromHex("#F0F0F0"));
  root->addSubview(horizonLine_);

  nextBtn_ = PLPasswordStepStyle::makeNextButton(
      ui::Rect(15, horizonLine_->frame().maxY() + 25, w - 30, 44));
  // This step stops touches rather than disabling the button.
  nextBtn_->setEnabled(true);
  nextBtn_->setUserInteractionEnabled(false);
  nextBtn_->setTag(kNextTag);
  nextBtn_->addAction(action, ui::TouchUpInside);
  root->addSubview(nextBtn_);
  btnLayer_ = PLPasswordStepStyle::addShadowLayer(*root, *nextBtn_);
}

void PLResetPasswordViewController::textViewDidChange(ui::TextField& field) {
  OS_ASSERT_MAIN_THREAD();
  inputPassword_ = field.text();
  // Length alone unlocks the button, as a quick check while typing; letters, digits and the upper
  // limit are checked on the tap. Touches and look change together, so the button never looks
  // ready while it ignores taps.
  const bool longEnough = os::utf16Length(inputPassword_) >= 6;
  nextBtn_->setUserInteractionEnabled(longEnough);
  PLPasswordStepStyle::setNextLook(*nextBtn_, *btnLayer_, longEnough);
}

void PLResetPasswordViewController::textFieldDidBeginEditing(ui::TextField&) {
  OS_ASSERT_MAIN_THREAD();
  PLPasswordStepStyle::paintSeparator(*horizonLine_, true);
}

void PLResetPasswordViewController::textFieldDidEndEditing(ui::TextField&) {
  OS_ASSERT_MAIN_THREAD();
  PLPasswordStepStyle::paintSeparator(*horizonLine_, false);
}

void PLResetPasswordViewController::btnClick(ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  view()->endEditing(true);
  // The field takes the button's state from before the flip. Starting unselected and hidden, the
  // first tap sets secure entry to false and then selects the button; the next tap reverses both.
  if (sender.tag() == kShowPasswordTag) {
    // Selected means the password shows.
    textField_->setSecureTextEntry(sender.isSelected());
    sender.setSelected(!sender.isSelected());
    return;
  }
  if (sender.tag() != kNextTag) return;
  if (isConfirmPassword_) {
    // The rule is not checked again here: the first entry passed it before this instance was made,
    // so an equal second entry passes as well.
    if (confirPassword_ == inputPassword_)
      modifyPasswordRequest();
    else
      toast("两次输入密码不一致，请重新输入");
    return;
  }
  if (!validateNumber(inputPassword_)) {
    toast("请输入正确的密码组合");
    return;
  }
  // The second round is a new instance of this same class and shares nothing with this one, so
  // each value the save request needs is copied over before the push.
  auto confirm = std::make_shared<PLResetPasswordViewController>();
  confirm->setConfirPassword(inputPassword_);
  confirm->setIsConfirmPassword(true);
  confirm->setPhoneNumber(phoneNumber_);
  confirm->setCaptcha(captcha_);
  confirm->setEnterpriseId(enterpriseId_);
  if (auto* nav = navigationController()) nav->pushViewController(confirm, true);
}

void PLResetPasswordViewController::modifyPasswordRequest() {
  OS_ASSERT_MAIN_THREAD();
  textField_->resignFirstResponder();
  auto user = PLSingleton::shareInstance().user();
  auto body = std::make_shared<PLLoginModel>();
  // The condition groups as (blank and user) ? user's phone : own phone. The signed-in user's
  // number only fills a gap, and with nobody signed in the screen's own value is sent even if
  // blank.
  body->phoneNumber = blank(phoneNumber_) && user ? user->phone : phoneNumber_;
  PLLoginViewModel::setEncryptedPassword(*body, textField_->text());
  body->captcha = captcha_;
  body->enterpriseId = enterpriseId_.empty() && user ? user->enterpriseId : enterpriseId_;
  auto request = std::make_shared<PLLoginViewModel>(body, PLLoginViewModel::SavePassword);
  PLLoading::showLoadingHUD(std::string("密码重置中..."), 0);
  // The weak reference lets the screen go away while the request runs. The loading display is
  // still dismissed and the message still shown, as neither needs the screen; only the step back
  // is skipped.
  auto self = weakSelf<PLResetPasswordViewController>();
  request->loginViewRequest(
      [self](const os::Value&) {
        PLLoading::dismissLoadingHUD();
        toast("密码重置成功");
        if (auto screen = self.lock()) screen->popVC();
      },
      [](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        toast(message.value_or(""));
      });
}

void PLResetPasswordViewController::popVC() {
  OS_ASSERT_MAIN_THREAD();
  bool found = false;
  if (auto* nav = navigationController()) {
    // A copy of the stack, so popping inside the loop cannot disturb the iteration.
    const auto stack = nav->viewControllers();
    for (const auto& controller : stack) {
      if (!dynamic_cast<PLLoginViewController*>(controller.get())) continue;
      found = true;
      os::NotificationCenter::defaultCenter().post(
          kPLHaveResetPasswordNotification,
          os::Value{{"phoneNumber", phoneNumber_}, {"password", textField_->text()}});
      nav->popToViewController(controller.get(), true);
    }
  }
  // Recovery: there is no sign-in state to touch.
  if (found) return;
  // No sign-in screen was on the stack, so the stored session is dropped and a fresh one becomes
  // the root. The notice goes out last, after the root has been replaced, and also when there is
  // no key window.
  auto& session = PLSingleton::shareInstance();
  session.removeTokens();
  session.removeInfos();
  if (auto* window = ui::Application::shared().keyWindow())
    window->setRootViewController(
        std::make_shared<ui::NavigationController>(std::make_shared<PLLoginViewController>()));
  os::NotificationCenter::defaultCenter().post(kPLUserLogoutNotification);
}
