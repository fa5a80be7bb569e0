#include "account/PLForgetInputCodeViewController.h"

#include "account/PLLoginViewModel.h"
#include "account/PLResetPasswordViewController.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"

namespace {

void toast(const std::string& text) {
  PLToast::shareInstance().showMessage(text);
}

// Only a boolean true or a number equal to 1 confirms the code.
bool confirmed(const os::Value& result) {
  if (result.is_boolean()) return result.get<bool>();
  if (result.is_number()) return result.get<double>() == 1;
  return false;
}

}  // namespace

void PLForgetInputCodeViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle(isForgetPassword_ ? "忘记密码" : "修改密码");
  inputView_ = PLForgetInputCodeView::create(ui::Screen::main().bounds());
  inputView_->setDelegate(weakSelf<PLForgetInputCodeViewController>());
  setView(inputView_);
}

void PLForgetInputCodeViewController::resendCodeRequest() {
  OS_ASSERT_MAIN_THREAD();
  auto body = std::make_shared<PLLoginModel>();
  body->phoneNumber = phoneNumber_;
  body->type = "2";
  body->enterpriseId = enterpriseId_;
  auto request = std::make_shared<PLLoginViewModel>(body, PLLoginViewModel::VerificationCode);
  request->loginViewGetRequest(
      [](const os::Value&) { toast("验证码已发送到您的手机"); },
      [](const std::optional<std::string>& message) { toast(message.value_or("")); });
}

void PLForgetInputCodeViewController::pushNextViewController(const std::string& code) {
  OS_ASSERT_MAIN_THREAD();
  auto body = std::make_shared<PLLoginModel>();
  body->captcha = code;
  body->phoneNumber = phoneNumber_;
  body->enterpriseId = enterpriseId_;
  auto request = std::make_shared<PLLoginViewModel>(body, PLLoginViewModel::VerifyCaptcha);
  PLLoading::showLoadingHUD(std::string("验证码校验中..."), 0);
  auto self = weakSelf<PLForgetInputCodeViewController>();
  request->loginViewGetRequest(
      [self, code](const os::Value& result) {
        PLLoading::dismissLoadingHUD();
        if (!confirmed(result)) {
          toast("验证码校验失败");
          return;
        }
        toast("验证码校验成功");
        auto screen = self.lock();
        if (!screen) return;
        auto next = std::make_shared<PLResetPasswordViewController>();
        next->setPhoneNumber(screen->phoneNumber_);
        next->setCaptcha(code);
        next->setEnterpriseId(screen->enterpriseId_);
        if (auto* nav = screen->navigationController()) nav->pushViewController(next, true);
      },
      [](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        toast(message.value_or(""));
      });
}
