#include "account/PLPersonalUpdatePhoneAuthorinViewController.h"

#include <algorithm>

#include "account/PLContactEditorLayout.h"
#include "account/PLUpdateUserInforHandel.h"
#include "account/PLUserBasicInforViewController.h"
#include "foundation/media/PLColor.h"
#include "foundation/session/PLSingleton.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigationController.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {
constexpr double kIconSide = 13;

std::shared_ptr<ui::View> divider(const ui::Rect& frame) {
  auto line = std::make_shared<ui::View>(frame);
  line->setBackgroundColor(PLRGBColor(230, 230, 230));
  return line;
}

std::shared_ptr<PLUpdateUserInforRequestModel> codeModel(const std::string& phone) {
  auto model = std::make_shared<PLUpdateUserInforRequestModel>();
  model->phoneNumber = phone;
  if (auto user = PLSingleton::shareInstance().user()) model->enterpriseId = user->enterpriseId;
  return model;
}
}  // namespace

PLPersonalUpdatePhoneAuthorinViewController::PLPersonalUpdatePhoneAuthorinViewController() {
  inputEmailText_ = std::make_shared<PLTintTextField>();
  clearButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
}

PLPersonalUpdatePhoneAuthorinViewController::~PLPersonalUpdatePhoneAuthorinViewController() {
  stopTimer();
}

void PLPersonalUpdatePhoneAuthorinViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLContactEditorViewController::viewDidLoad();
  initBarButtonWithTitle("更换手机号");
  const double w = content().bounds().width();

  auto icon = std::make_shared<ui::ImageView>(ui::Rect(15, 18, kIconSide, kIconSide));
  icon->setImage(ui::Image::named("login_code"));
  content().addSubview(icon);
  content().addSubview(divider(ui::Rect(icon->frame().maxX() + 10, 18, 1, kIconSide)));
  const double fieldX = icon->frame().maxX() + 21;
  const double midY = 18 + kIconSide / 2;
  inputEmailText_->setFrame(ui::Rect(fieldX, midY - 10, w - 15 - fieldX, 20));
  inputEmailText_->setFont(PLRegularFont(14));
  inputEmailText_->setKeyboardType(ui::KeyboardType::NumberPad);
  inputEmailText_->setPlaceholder("请输入验证码");
  content().addSubview(inputEmailText_);

  clearButton_->setTitle("重新发送");
  clearButton_->setTitleColor(PLColorFromHex("#1D9CF5"));
  clearButton_->setTitleColor(PLColorFromHex("#C8C8C8"), ui::StateSelected);
  clearButton_->titleLabel().setFont(PLRegularFont(12));
  const double resendWidth = std::max(40.0, clearButton_->sizeThatFits({w, 40}).width);
  clearButton_->setFrame(ui::Rect(w - 15 - resendWidth, midY - 20, resendWidth, 40));
  clearButton_->addAction([this](ui::Control&) { didSendCodeNumber(); }, ui::TouchUpInside);
  content().addSubview(clearButton_);
  content().addSubview(divider(ui::Rect(w - 72 - 1, 18, 1, kIconSide)));

  auto separator =
      std::make_shared<ui::View>(ui::Rect(15, inputEmailText_->frame().maxY() + 15, w - 30, 1));
  separator->setBackgroundColor(PLLightGrayBackgroundColor());
  content().addSubview(separator);

  auto next = PLGreenMainButton("下一步", ui::Rect(15, separator->frame().maxY() + 26, w - 30, 44),
                                [this] { goCheckAuthourn(); });
  content().addSubview(next);

  // The code was sent just before this screen opened.
  startTimer();
}

void PLPersonalUpdatePhoneAuthorinViewController::startTimer() {
  stopTimer();
  std::weak_ptr<PLPersonalUpdatePhoneAuthorinViewController> weak =
      weakSelf<PLPersonalUpdatePhoneAuthorinViewController>();
  timer_ = os::Timer::scheduled(1, true, [weak](os::Timer& timer) {
    if (auto self = weak.lock()) {
      self->timeCountDown();
    } else {
      timer.invalidate();
    }
  });
}

void PLPersonalUpdatePhoneAuthorinViewController::stopTimer() {
  if (timer_) timer_->invalidate();
  timer_.reset();
}

void PLPersonalUpdatePhoneAuthorinViewController::timeCountDown() {
  OS_ASSERT_MAIN_THREAD();
  --timeCount_;
  if (timeCount_ != 0) {
    clearButton_->setUserInteractionEnabled(false);
    clearButton_->setSelected(true);
    clearButton_->setTitle(std::to_string(timeCount_) + "s", ui::StateSelected);
    clearButton_->setTitleColor(PLColorFromHex("#C8C8C8"), ui::StateSelected);
    return;
  }
  timeCount_ = kCountDownSeconds;
  clearButton_->setUserInteractionEnabled(true);
  clearButton_->setSelected(false);
  stopTimer();
}

void PLPersonalUpdatePhoneAuthorinViewController::didSendCodeNumber() {
  OS_ASSERT_MAIN_THREAD();
  startTimer();
  PLUpdateUserInforHandel::sendRequest(
      codeModel(phoneNumberString_), PLUpdateUserInforHandel::RequestType::getCode,
      [](bool) { PLToast::shareInstance().showMessage("发送成功"); },
      [](const std::string& message) { PLToast::shareInstance().showMessage(message); });
}

void PLPersonalUpdatePhoneAuthorinViewController::goCheckAuthourn() {
  OS_ASSERT_MAIN_THREAD();
  const std::string code = inputEmailText_->text();
  if (code.empty()) {
    PLToast::shareInstance().showMessage("请输入验证码");
    return;
  }
  view()->endEditing(true);
  PLLoading::showLoadingHUD(std::string(), 1);
  auto model = codeModel(phoneNumberString_);
  model->captcha = code;
  std::weak_ptr<PLPersonalUpdatePhoneAuthorinViewController> weak =
      weakSelf<PLPersonalUpdatePhoneAuthorinViewController>();
  PLUpdateUserInforHandel::sendRequest(
      model, PLUpdateUserInforHandel::RequestType::verifyCode,
      [weak](bool accepted) {
        auto self = weak.lock();
        if (accepted && self) {
          self->savePhoneNumber();  // the indicator stays up until the save answers
          return;
        }
        PLLoading::dismissLoadingHUD();
        if (!accepted) PLToast::shareInstance().showMessage("验证码输入错误");
      },
      [](const std::string& message) {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message);
      });
}

void PLPersonalUpdatePhoneAuthorinViewController::savePhoneNumber() {
  OS_ASSERT_MAIN_THREAD();
  auto model = std::make_shared<PLUpdateUserInforRequestModel>();
  model->mobile = phoneNumberString_;
  std::weak_ptr<PLPersonalUpdatePhoneAuthorinViewController> weak =
      weakSelf<PLPersonalUpdatePhoneAuthorinViewController>();
  const std::string phone = phoneNumberString_;
  PLUpdateUserInforHandel::sendRequest(
      model, PLUpdateUserInforHandel::RequestType::phone,
      [weak, phone](bool) {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage("修改成功");
        // In memory only: the stored user info is not rewritten here.
        if (auto user = PLSingleton::shareInstance().user()) user->phone = phone;
        os::NotificationCenter::defaultCenter().post(PLUpdatePhoneNumberNotification);
        auto self = weak.lock();
        auto* nav = self ? self->navigationController() : nullptr;
        if (!nav) return;
        for (const auto& screen : nav->viewControllers()) {
          if (dynamic_cast<PLUserBasicInforViewController*>(screen.get())) {
            nav->popToViewController(screen.get(), true);
            return;
          }
        }
      },
      [](const std::string& message) {
        PLLoading::dismissLoadingHUD();
        PLToast::shareInstance().showMessage(message);
      });
}

void PLPersonalUpdatePhoneAuthorinViewController::popWhereFrom() {
  OS_ASSERT_MAIN_THREAD();
  stopTimer();
  setHasPopViewController(true);
  if (auto* nav = navigationController()) nav->popViewController(true);
}
