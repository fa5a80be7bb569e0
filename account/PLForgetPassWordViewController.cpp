#include "account/PLForgetPassWordViewController.h"

#include "account/PLForgetInputCodeViewController.h"
#include "account/PLLoginViewModel.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"

namespace {
os::RegisterClass<PLForgetPassWordViewController> PLForgetPassWordViewControllerRegistration(
    "PLForgetPassWordViewController");
}  // namespace

PLForgetPassWordView& PLForgetPassWordViewController::forgetPSView() {
  OS_ASSERT_MAIN_THREAD();
  if (!forgetPSView_) {
    forgetPSView_ = PLForgetPassWordView::initWithPhoneNumber(
        phoneNumber_, enterpriseId_, controllerType_ == 0, ui::Screen::main().bounds());
    forgetPSView_->setDelegate(weakSelf<PLForgetPassWordViewController>());
  }
  return *forgetPSView_;
}

void PLForgetPassWordViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidLoad();
  initBarButtonWithTitle(controllerType_ == 0 ? "忘记密码" : "修改密码");
  setUpUI();
}

void PLForgetPassWordViewController::setUpUI() {
  forgetPSView();
  setView(forgetPSView_);
}

void PLForgetPassWordViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillAppear(animated);
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(false, true);
}

void PLForgetPassWordViewController::viewDidAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewDidAppear(animated);
  // The field can only take the focus once it is in the window.
  forgetPSView_->phoneTF().becomeFirstResponder();
  if (auto* nav = navigationController())
    nav->interactivePopGestureRecognizer().setDelegate(weakSelf<PLRootBackViewController>());
}

void PLForgetPassWordViewController::viewWillDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootBackViewController::viewWillDisappear(animated);
  forgetPSView_->phoneTF().resignFirstResponder();
}

void PLForgetPassWordViewController::popWhereFrom() {
  OS_ASSERT_MAIN_THREAD();
  auto* nav = navigationController();
  PLRootBackViewController::popWhereFrom();
  // The sign-in screen below shows no bar.
  if (nav) nav->setNavigationBarHidden(true, true);
}

void PLForgetPassWordViewController::submitToGetCodeRequest() {
  OS_ASSERT_MAIN_THREAD();
  auto& form = forgetPSView();
  auto body = std::make_shared<PLLoginModel>();
  body->phoneNumber = form.phoneTF().text();
  body->type = "2";
  body->enterpriseId = form.enterpriseIdTF().text();
  auto request = std::make_shared<PLLoginViewModel>(body, PLLoginViewModel::VerificationCode);
  form.setFieldsEnabled(false);
  PLLoading::showLoadingHUD(std::nullopt, 0);
  auto self = weakSelf<PLForgetPassWordViewController>();
  request->loginViewGetRequest(
      [self](const os::Value&) {
        PLLoading::dismissLoadingHUD();
        auto screen = self.lock();
        if (!screen) return;
        auto& f = screen->forgetPSView();
        f.setFieldsEnabled(true);
        PLToast::shareInstance().showMessage("验证码已发送到您的手机");
        auto next = std::make_shared<PLForgetInputCodeViewController>();
        next->setPhoneNumber(f.phoneNumber());
        next->setEnterpriseId(f.enterpriseId());
        next->setIsForgetPassword(screen->controllerType_ == 0);
        if (auto* nav = screen->navigationController()) nav->pushViewController(next, true);
      },
      [self](const std::optional<std::string>& message) {
        PLLoading::dismissLoadingHUD();
        if (auto screen = self.lock()) screen->forgetPSView().setFieldsEnabled(true);
        PLToast::shareInstance().showMessage(message.value_or(""));
      });
}
