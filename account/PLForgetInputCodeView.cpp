#include "account/PLForgetInputCodeView.h"

#include "account/PLPasswordStepStyle.h"
#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Utf16.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

std::shared_ptr<PLForgetInputCodeView> PLForgetInputCodeView::create(const ui::Rect& frame) {
  OS_ASSERT_MAIN_THREAD();
  auto view = std::make_shared<PLForgetInputCodeView>(frame);
  view->setUpUI();
  return view;
}

void PLForgetInputCodeView::setUpUI() {
  setBackgroundColor(ui::Color::whiteColor());
  const double w = frame().width();
  const double iconTop = 33.5;
  const double centre = iconTop + 13.0 / 2;
  auto icon = std::make_shared<ui::ImageView>(ui::Rect(15, iconTop, 13, 13));
  icon->setImage(ui::Image::named("login_code"));
  addSubview(icon);
  auto divider = [&](double x) {
    auto d = std::make_shared<ui::View>(ui::Rect(x, centre - 5.25, 1, 10.5));
    d->setBackgroundColor(PLColorFromHex("#F0F0F0"));
    addSubview(d);
    return d;
  };
  auto first = divider(15 + 13 + 8.5);
  resendBtn_ = std::make_shared<PLCountDownButton>(ui::Rect(w - 15.5 - 50, centre - 10, 50, 20));
  auto second = divider(resendBtn_->frame().x() - 8 - 1);
  const double fieldX = first->frame().maxX() + 10;
  codeTF_ = std::make_shared<PLTintTextField>(
      ui::Rect(fieldX, centre - 20, second->frame().x() - 10 - fieldX, 40));
  codeTF_->setFont(ui::Font::named("PingFangSC-Regular", 14));
  codeTF_->setSelfTextFieldPlaceHolder("请输入验证码");
  codeTF_->setKeyboardType(ui::KeyboardType::NumberPad);
  codeTF_->setTextAlignment(ui::TextAlignment::Left);
  codeTF_->setDelegate(weakSelf<PLForgetInputCodeView>());
  addSubview(codeTF_);
  addSubview(resendBtn_);

  horizonLine_ = std::make_shared<ui::View>(ui::Rect(15, iconTop + 13 + 19.5, w - 30, 1));
  horizonLine_->setBackgroundColor(PLColorFromHex("#F0F0F0"));
  addSubview(horizonLine_);

  nextBtn_ = PLPasswordStepStyle::makeNextButton(
      ui::Rect(15, horizonLine_->frame().maxY() + 25, w - 30, 44));
  nextBtn_->setTag(11);
  auto self = weakSelf<PLForgetInputCodeView>();
  nextBtn_->addAction(
      [self](ui::Control&) {
        if (auto v = self.lock()) v->btnClick();
      },
      ui::TouchUpInside);
  addSubview(nextBtn_);
  btnLayer_ = PLPasswordStepStyle::addShadowLayer(*this, *nextBtn_);

  // The code was sent just before this screen opened: count from the start.
  resendBtn_->setIsLoginCode(false);
  resendBtn_->countDownFromTime(60, [self] {
    auto v = self.lock();
    if (!v) return;
    if (auto d = v->delegate_.lock()) d->resendCodeRequest();
  });
}

bool PLForgetInputCodeView::shouldChangeCharactersInRange(ui::TextField& textField, os::Range range,
                                                          const std::string& replacement) {
  OS_ASSERT_MAIN_THREAD();
  const std::string& text = textField.text();
  veryfyStr_ = os::utf16Substring(text, 0, range.location) + replacement +
               os::utf16Substring(text, range.end(), os::utf16Length(text) - range.end());
  const bool complete = os::utf16Length(veryfyStr_) == 6;
  nextBtn_->setEnabled(complete);
  PLPasswordStepStyle::setNextLook(*nextBtn_, *btnLayer_, complete);
  return true;
}

void PLForgetInputCodeView::textFieldDidBeginEditing(ui::TextField&) {
  OS_ASSERT_MAIN_THREAD();
  PLPasswordStepStyle::paintSeparator(*horizonLine_, true);
}

void PLForgetInputCodeView::textFieldDidEndEditing(ui::TextField&) {
  OS_ASSERT_MAIN_THREAD();
  PLPasswordStepStyle::paintSeparator(*horizonLine_, false);
}

void PLForgetInputCodeView::btnClick() {
  OS_ASSERT_MAIN_THREAD();
  codeTF_->resignFirstResponder();
  if (auto d = delegate_.lock()) d->pushNextViewController(codeTF_->text());
}
