#include "account/PLForgetPassWordView.h"

#include "account/PLPasswordStepStyle.h"
#include "foundation/media/PLColor.h"
#include "foundation/text/PLString.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Utf16.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

constexpr int kPhoneTag = 11;
constexpr int kEnterpriseTag = 12;
constexpr double kInset = 15;

bool blank(const std::string& text) {
  return text.empty() || text == "(null)";
}

}  // namespace

std::shared_ptr<PLForgetPassWordView> PLForgetPassWordView::initWithPhoneNumber(
    const std::optional<std::string>& phone, const std::optional<std::string>& enterpriseId,
    bool isForgetPassword, const ui::Rect& frame) {
  OS_ASSERT_MAIN_THREAD();
  auto view = std::make_shared<PLForgetPassWordView>(frame);
  view->phoneNumber_ = phone.value_or("");
  view->enterpriseId_ = enterpriseId.value_or("");
  view->isForgetPassword_ = isForgetPassword;
  view->setUpUI();
  return view;
}

void PLForgetPassWordView::setUpUI() {
  setBackgroundColor(ui::Color::whiteColor());
  const double w = frame().width();
  auto self = weakSelf<PLForgetPassWordView>();

  // One input row: icon, divider, field and clear button, centred on the icon.
  auto row = [&](double iconTop, const char* icon, const char* placeholder, int tag,
                 std::shared_ptr<PLTintTextField>& field, std::shared_ptr<ui::Button>& clean,
                 std::shared_ptr<ui::View>& line) {
    auto iconView = std::make_shared<ui::ImageView>(ui::Rect(kInset, iconTop, 11, 15.5));
    iconView->setImage(ui::Image::named(icon));
    addSubview(iconView);
    const double centre = iconTop + 15.5 / 2;
    auto divider = std::make_shared<ui::View>(ui::Rect(kInset + 11 + 10.5, centre - 5.25, 1, 10.5));
    divider->setBackgroundColor(PLColorFromHex("#F0F0F0"));
    addSubview(divider);
    clean = ui::Button::make(ui::ButtonType::Custom);
    clean->setFrame(ui::Rect(w - 6 - 30, centre - 15, 30, 30));
    clean->setImage(ui::Image::named("login_clean"));
    clean->setTag(tag);
    clean->addAction(
        [self](ui::Control& c) {
          if (auto v = self.lock()) v->btnClick(static_cast<ui::Button&>(c));
        },
        ui::TouchUpInside);
    const double fieldX = divider->frame().maxX() + 10;
    field = std::make_shared<PLTintTextField>(
        ui::Rect(fieldX, centre - 20, clean->frame().x() - 10 - fieldX, 40));
    field->setFont(ui::Font::named("PingFangSC-Regular", 14));
    field->setKeyboardType(ui::KeyboardType::NumberPad);
    field->setTextAlignment(ui::TextAlignment::Left);
    field->setSelfTextFieldPlaceHolder(placeholder);
    field->setTag(tag);
    field->setDelegate(self);
    addSubview(field);
    addSubview(clean);
    line = std::make_shared<ui::View>(ui::Rect(kInset, iconTop + 15.5 + 17.5, w - 2 * kInset, 1));
    line->setBackgroundColor(PLColorFromHex("#F0F0F0"));
    addSubview(line);
  };
  row(33, "login_enterprise", "请输入企业号", kEnterpriseTag, enterpriseIdTF_, cleanBtn1_,
      enterpriseIdHorizonLine_);
  row(33 + 15.5 + 30, "login_phone", "请输入手机号", kPhoneTag, phoneTF_, cleanBtn_, horizonLine_);

  enterpriseIdTF_->setText(enterpriseId_);
  phoneTF_->setText(PLString::isElevenDigitPhoneNumber(phoneNumber_) ? phoneNumber_ : "");
  cleanBtn1_->setHidden(blank(enterpriseIdTF_->text()));
  cleanBtn_->setHidden(blank(phoneTF_->text()));
  if (!isForgetPassword_) {
    // The signed-in user's numbers: nothing to tap into or clear.
    cleanBtn1_->setHidden(true);
    cleanBtn_->setHidden(true);
    enterpriseIdTF_->setUserInteractionEnabled(false);
    phoneTF_->setUserInteractionEnabled(false);
  }

  const double lineBottom = horizonLine_->frame().maxY();
  createSlider(lineBottom + 25);

  nextBtn_ =
      PLPasswordStepStyle::makeNextButton(ui::Rect(kInset, lineBottom + 90, w - 2 * kInset, 44));
  nextBtn_->addAction(
      [self](ui::Control&) {
        if (auto v = self.lock()) v->submitToGetInfo();
      },
      ui::TouchUpInside);
  addSubview(nextBtn_);
  btnLayer_ = PLPasswordStepStyle::addShadowLayer(*this, *nextBtn_);

  const bool open = os::utf16Length(phoneNumber_) == 11 && !enterpriseId_.empty();
  slider_->setUserInteractionEnabled(open);
  verityBtn_->setHidden(open);
}

void PLForgetPassWordView::createSlider(double top) {
  const ui::Rect frame(kInset, top, horizonLine_->frame().width(), 40);
  slider_ = std::make_shared<PLCommonSlider>(frame);
  slider_->setText(kPLForgetPassWordSliderText);
  slider_->setThumbBeginImage(ui::Image::named("login_slider"),
                              ui::Image::named("login_slidersuccess"));
  slider_->setColorForBackgroud(PLColorFromHex("#F0F0F0"), PLColorFromHex("#00BA91"),
                                ui::Color::clear(), ui::Color::clear(), PLColorFromHex("#666666"));
  slider_->setDelegate(weakSelf<PLForgetPassWordView>());
  slider_->shadowAnimation().start();
  addSubview(slider_);

  // Over the resting thumb while the input is incomplete: a touch there explains why.
  verityBtn_ = ui::Button::make(ui::ButtonType::Custom);
  verityBtn_->setFrame(ui::Rect(frame.x(), frame.y(), 40, 40));
  verityBtn_->setBackgroundColor(ui::Color::clear());
  auto self = weakSelf<PLForgetPassWordView>();
  verityBtn_->addAction(
      [self](ui::Control&) {
        if (auto v = self.lock()) v->sliderTouchUp();
      },
      ui::TouchUpInside | ui::TouchDragInside);
  addSubview(verityBtn_);
}

bool PLForgetPassWordView::inputPasses() const {
  return os::utf16Length(phoneNumber_) == 11 && PLString::isPureInt(phoneNumber_) &&
         !enterpriseId_.empty() && PLString::isPureInt(enterpriseId_);
}

void PLForgetPassWordView::setNextEnabled(bool enabled) {
  nextBtn_->setEnabled(enabled);
  PLPasswordStepStyle::setNextLook(*nextBtn_, *btnLayer_, enabled);
}

void PLForgetPassWordView::resetSlider() {
  slider_->setSliderValue(0, true);
  slider_->setText(kPLForgetPassWordSliderText);
  slider_->label().setTextColor(PLColorFromHex("#666666"));
  slider_->shadowAnimation().start();
  slider_->setThumbBack(true);
  slider_->setUserInteractionEnabled(true);
  setNextEnabled(false);
}

void PLForgetPassWordView::verified() {
  slider_->setThumbBack(false);
  slider_->setText("验证通过");
  slider_->label().setTextColor(ui::Color::whiteColor());
  slider_->shadowAnimation().stop();
  slider_->setSliderValue(1, false);
  slider_->setUserInteractionEnabled(false);
  setNextEnabled(true);
}

void PLForgetPassWordView::setFieldsEnabled(bool enabled) {
  OS_ASSERT_MAIN_THREAD();
  enterpriseIdTF_->setEnabled(enabled);
  phoneTF_->setEnabled(enabled);
}

bool PLForgetPassWordView::shouldChangeCharactersInRange(ui::TextField& textField, os::Range range,
                                                         const std::string& replacement) {
  OS_ASSERT_MAIN_THREAD();
  const std::string& text = textField.text();
  const std::string next =
      os::utf16Substring(text, 0, range.location) + replacement +
      os::utf16Substring(text, range.end(), os::utf16Length(text) - range.end());
  const bool phone = textField.tag() == kPhoneTag;
  (phone ? phoneNumber_ : enterpriseId_) = next;
  (phone ? cleanBtn_ : cleanBtn1_)->setHidden(next.empty());

  if (inputPasses()) {
    if (slider_->value() != 1) slider_->setUserInteractionEnabled(true);
    verityBtn_->setHidden(true);
  } else {
    slider_->setUserInteractionEnabled(false);
    verityBtn_->setHidden(false);
    setNextEnabled(false);
  }
  // Any change asks for a new slide.
  if (slider_->value() == 1) resetSlider();
  return true;
}

void PLForgetPassWordView::textFieldDidBeginEditing(ui::TextField& textField) {
  OS_ASSERT_MAIN_THREAD();
  const bool phone = textField.tag() == kPhoneTag;
  PLPasswordStepStyle::paintSeparator(phone ? *horizonLine_ : *enterpriseIdHorizonLine_, true);
  (phone ? cleanBtn_ : cleanBtn1_)->setHidden(false);
  (phone ? cleanBtn1_ : cleanBtn_)->setHidden(true);
}

void PLForgetPassWordView::textFieldDidEndEditing(ui::TextField& textField) {
  OS_ASSERT_MAIN_THREAD();
  const bool phone = textField.tag() == kPhoneTag;
  PLPasswordStepStyle::paintSeparator(phone ? *horizonLine_ : *enterpriseIdHorizonLine_, false);
}

void PLForgetPassWordView::sliderValueChanging(PLCommonSlider& slider) {
  OS_ASSERT_MAIN_THREAD();
  if (slider.value() == 1 && verityBtn_->isHidden()) verified();
}

void PLForgetPassWordView::sliderEndValueChanged(PLCommonSlider& slider) {
  OS_ASSERT_MAIN_THREAD();
  if (slider.value() == 1 && verityBtn_->isHidden()) verified();
}

void PLForgetPassWordView::btnClick(ui::Button& sender) {
  OS_ASSERT_MAIN_THREAD();
  if (sender.tag() == kPhoneTag) {
    phoneTF_->setText("");
    phoneNumber_.clear();
  } else {
    enterpriseIdTF_->setText("");
    enterpriseId_.clear();
  }
  cleanBtn_->setHidden(true);
  cleanBtn1_->setHidden(true);
  verityBtn_->setHidden(false);
  resetSlider();
}

void PLForgetPassWordView::sliderTouchUp() {
  OS_ASSERT_MAIN_THREAD();
  endEditing(true);
  PLToast::shareInstance().showMessage(kPLForgetPassWordInputHint);
}

void PLForgetPassWordView::submitToGetInfo() {
  OS_ASSERT_MAIN_THREAD();
  if (os::utf16Length(phoneNumber_) == 11 && os::utf16Length(phoneTF_->text()) == 11 &&
      !enterpriseId_.empty()) {
    if (auto d = delegate_.lock()) d->submitToGetCodeRequest();
    return;
  }
  PLToast::shareInstance().showMessage(kPLForgetPassWordInputHint);
}
