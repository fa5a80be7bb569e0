#include "account/PLLoginViewController.h"

#include <algorithm>

#include "account/PLForgetPassWordViewController.h"
#include "account/PLLoginViewModel.h"
#include "account/PLPolicyAgreementViewController.h"
#include "foundation/device/PLAppWatermark.h"
#include "foundation/device/PLPushServiceManager.h"
#include "foundation/media/PLColor.h"
#include "foundation/net/PLHTTPManager.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringDate.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/os/UserDefaults.h"
#include "platform/os/Utf16.h"
#include "platform/ui/Application.h"
#include "platform/ui/BezierPath.h"
#include "platform/ui/Device.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Window.h"
#include "shell/config/PLConfigAppUrlViewController.h"
#include "shell/entry/AppDelegate.h"
#include "shell/tabs/PLTabBarController.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLStatusBarLandscape.h"
#include "ui/base/PLToast.h"
#include "ui/style/PLConstants.h"

namespace {

os::RegisterClass<PLLoginViewController> PLLoginViewControllerRegistration("PLLoginViewController");

constexpr double kRowHeight = 52;
constexpr const char* kFocusedLineHex = "#00BA91";
constexpr const char* kLineHex = "#F0F0F0";
constexpr const char* kAgreementToast = "请先阅读并同意《现场助手服务协议》和《隐私政策》";

// The test-environment badge: a small window of its own over the application's, kept for the
// process once laid.
struct TestIconWindow {
  std::shared_ptr<ui::Window> window;
};

bool allDecimalDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::size_t length(const std::string& text) {
  return os::utf16Length(text);
}

void toast(const std::string& text) {
  PLToast::shareInstance().showMessage(text);
}

std::string agreementFlagKey() {
  return os::format(kPLAgreementReadFlagFormat, PLString::versionString());
}

}  // namespace

PLLoginViewController::PLLoginViewController() = default;

PLLoginViewController::~PLLoginViewController() = default;

std::string PLLoginViewController::watermarkText() {
  return "pelor" + PLString::getCurrentTimeWithFormatterString("yyMMddHHmm");
}

// ---- building the view ----

void PLLoginViewController::viewDidLoad() {
  OS_ASSERT_MAIN_THREAD();
  PLRootViewController::viewDidLoad();
  PLSetIsStatusBarLandscape(false);
  ui::Device::current().orientation = ui::InterfaceOrientation::Portrait;
  ui::ViewController::attemptRotationToDeviceOrientation();
  buildView();
  configUI();
  observers_.observe(kPLHaveResetPasswordNotification,
                     [this](const os::Notification& n) { haveResetPassword(n); });
  for (auto* field : {codeTextField_.get(), passwordTextfield_.get()})
    field->addAction(
        [this](ui::Control& c) { textFieldTextDidChange(static_cast<ui::TextField&>(c)); },
        ui::AllEditingEvents);
  for (auto* field : {useNameTextfield_.get(), enterpriseTextfield_.get()})
    field->addAction(
        [this](ui::Control& c) { textFieldTextDidChange(static_cast<ui::TextField&>(c)); },
        ui::EditingChanged);
  firstAppear_ = true;
}

std::shared_ptr<ui::View> PLLoginViewController::underline(double y) {
  auto line = std::make_shared<ui::View>(ui::Rect(30, y, PLScreenWidth() - 60, 0.5));
  line->setBackgroundColor(PLColorFromHex(kLineHex));
  return line;
}

// The interface file's layout: the header, then the white panel with the enterprise row, the
// user-name row, the paged strip of the password and code rows, the mode and forgot-password
// buttons, the submit button and the agreement line.
void PLLoginViewController::buildView() {
  auto root = view();
  root->setBackgroundColor(ui::Color::whiteColor());
  const double w = PLScreenWidth();
  const double headerHeight = w * 190 / 375;

  backImgView_ = std::make_shared<ui::ImageView>(ui::Rect(0, 0, w, headerHeight));
  backImgView_->setImage(ui::Image::named("login_header"));
  backImgView_->setBackgroundColor(PLColorFromHex(PLMainGreenHex));
  root->addSubview(backImgView_);
  triangleView_ = std::make_shared<ui::View>(
      ui::Rect(0, headerHeight - 13, w, PLScreenHeight() - headerHeight + 13));
  triangleView_->setBackgroundColor(ui::Color::whiteColor());
  root->addSubview(triangleView_);

  auto field = [&](const std::string& placeholder, const ui::Rect& frame) {
    auto f = std::make_shared<ui::TextField>(frame);
    f->setPlaceholder(placeholder);
    f->setFont(PLRegularFont(16));
    f->setTextColor(PLColorFromHex("#333333"));
    return f;
  };
  auto iconButton = [&](const ui::Rect& frame) {
    auto b = std::make_shared<ui::Button>(ui::ButtonType::Custom);
    b->setFrame(frame);
    return b;
  };

  double y = headerHeight + 20;
  enterpriseTextfield_ = field("请输入企业号", ui::Rect(30, y, w - 100, kRowHeight));
  enterpriseTextfield_->setKeyboardType(ui::KeyboardType::NumberPad);
  root->addSubview(enterpriseTextfield_);
  enterpriseBtn_ = iconButton(ui::Rect(w - 64, y + 11, 30, 30));
  enterpriseBtn_->addAction([this](ui::Control&) { cleanEnterpriseBtn(); }, ui::TouchUpInside);
  root->addSubview(enterpriseBtn_);
  enterpriseSeperate_ = underline(y + kRowHeight - 0.5);
  root->addSubview(enterpriseSeperate_);

  y += kRowHeight;
  useNameTextfield_ = field("请输入账号", ui::Rect(30, y, w - 100, kRowHeight));
  useNameTextfield_->setKeyboardType(ui::KeyboardType::ASCIICapable);
  root->addSubview(useNameTextfield_);
  cleanImgView_ = std::make_shared<ui::ImageView>(ui::Rect(w - 56, y + 19, 14, 14));
  cleanImgView_->setImage(ui::Image::named("login_clean"));
  root->addSubview(cleanImgView_);
  cleanBtn_ = iconButton(ui::Rect(w - 64, y + 11, 30, 30));
  cleanBtn_->addAction([this](ui::Control&) { cleanNameButtonClick(); }, ui::TouchUpInside);
  root->addSubview(cleanBtn_);
  seperateOne_ = underline(y + kRowHeight - 0.5);
  root->addSubview(seperateOne_);

  // Three pages of the screen's width: page 1 the password row, page 2 the code row.
  y += kRowHeight;
  scrollView_ = std::make_shared<ui::ScrollView>();
  scrollView_->setFrame(ui::Rect(0, y, w, kRowHeight));
  scrollView_->setScrollEnabled(false);
  scrollView_->setPagingEnabled(true);
  scrollView_->setShowsHorizontalScrollIndicator(false);
  root->addSubview(scrollView_);
  passwordTextfield_ = field("请输入密码", ui::Rect(w + 30, 0, w - 100, kRowHeight));
  passwordTextfield_->setSecureTextEntry(true);
  passwordTextfield_->setKeyboardType(ui::KeyboardType::ASCIICapable);
  scrollView_->addSubview(passwordTextfield_);
  eyeBtn_ = iconButton(ui::Rect(2 * w - 64, 11, 30, 30));
  eyeBtn_->setImage(ui::Image::named("login_eye_close"));
  eyeBtn_->setImage(ui::Image::named("login_eye_open"), ui::StateSelected);
  eyeBtn_->addAction([this](ui::Control&) { passwordSecureTextEntryType(); }, ui::TouchUpInside);
  scrollView_->addSubview(eyeBtn_);
  seperateTwo_ = underline(kRowHeight - 0.5);
  seperateTwo_->setFrame(ui::Rect(w + 30, kRowHeight - 0.5, w - 60, 0.5));
  scrollView_->addSubview(seperateTwo_);
  codeTextField_ = field("请输入验证码", ui::Rect(2 * w + 30, 0, w - 160, kRowHeight));
  codeTextField_->setKeyboardType(ui::KeyboardType::ASCIICapableNumberPad);
  scrollView_->addSubview(codeTextField_);
  // The copy of the typed code that the field shows through.
  codeFalseTX_ = std::make_shared<ui::Label>(ui::Rect(2 * w + 30, 0, w - 160, kRowHeight));
  codeFalseTX_->setFont(PLRegularFont(16));
  codeFalseTX_->setTextColor(PLColorFromHex("#333333"));
  codeFalseTX_->setUserInteractionEnabled(false);
  codeTextField_->setTextColor(ui::Color::clear());
  scrollView_->addSubview(codeFalseTX_);
  codeButton_ = std::make_shared<PLCountDownButton>(ui::Rect(3 * w - 120, 11, 90, 30));
  codeButton_->addAction([this](ui::Control&) { getCodeClick(); }, ui::TouchUpInside);
  scrollView_->addSubview(codeButton_);
  seperateThree_ = underline(0);
  seperateThree_->setFrame(ui::Rect(2 * w + 30, kRowHeight - 0.5, w - 60, 0.5));
  scrollView_->addSubview(seperateThree_);

  y += kRowHeight + 12;
  loginTypeButton_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  loginTypeButton_->setFrame(ui::Rect(30, y, 100, 24));
  loginTypeButton_->setTitle(std::string("验证码登录"));
  loginTypeButton_->setTitle(std::string("密码登录"), ui::StateSelected);
  loginTypeButton_->setTitleColor(PLColorFromHex(PLMainGreenHex));
  loginTypeButton_->titleLabel().setFont(PLRegularFont(14));
  loginTypeButton_->setContentHorizontalAlignment(ui::ContentHorizontalAlignment::Left);
  loginTypeButton_->addAction([this](ui::Control&) { changeSubmitStyleClick(); },
                              ui::TouchUpInside);
  root->addSubview(loginTypeButton_);
  auto forget = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  forget->setFrame(ui::Rect(w - 130, y, 100, 24));
  forget->setTitle(std::string("忘记密码"));
  forget->setTitleColor(PLColorFromHex(PLGray999Hex));
  forget->titleLabel().setFont(PLRegularFont(14));
  forget->setContentHorizontalAlignment(ui::ContentHorizontalAlignment::Right);
  forget->addAction([this](ui::Control&) { forgetPassword(); }, ui::TouchUpInside);
  root->addSubview(forget);

  y += 24 + 28;
  btnLayer_ = std::make_shared<ui::Layer>();
  root->layer().addSublayer(btnLayer_);
  loginBtn_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  loginBtn_->setFrame(ui::Rect(15, y, w - 30, 44));
  loginBtn_->setTitle(std::string("登录"));
  loginBtn_->setTitleColor(ui::Color::whiteColor());
  loginBtn_->titleLabel().setFont(PLRegularFont(17));
  loginBtn_->layer().setCornerRadius(22);
  loginBtn_->setClipsToBounds(true);
  loginGradient_ = ui::GradientLayer::make();
  loginGradient_->startPoint = {0, 0.5};
  loginGradient_->endPoint = {1, 0.5};
  loginBtn_->layer().insertSublayer(loginGradient_, 0);
  loginBtn_->addAction([this](ui::Control&) { submitClick(); }, ui::TouchUpInside);
  root->addSubview(loginBtn_);

  y += 44 + 20;
  agreeBtn_ = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  agreeBtn_->setFrame(ui::Rect(24, y - 6, 28, 28));
  agreeBtn_->setImage(ui::Image::named("login_agree_normal"));
  agreeBtn_->setImage(ui::Image::named("login_agree_selected"), ui::StateSelected);
  agreeBtn_->addAction([this](ui::Control&) { agreeBtnClick(); }, ui::TouchUpInside);
  root->addSubview(agreeBtn_);
  double x = 54;
  auto piece = [&](const std::string& text, bool link, std::function<void()> action) {
    const ui::Font font = PLRegularFont(12);
    const double width = ui::textWidth(text, font);
    if (!link) {
      auto label = std::make_shared<ui::Label>(ui::Rect(x, y, width, 16));
      label->setText(text);
      label->setFont(font);
      label->setTextColor(PLColorFromHex(PLGray999Hex));
      root->addSubview(label);
    } else {
      auto button = std::make_shared<ui::Button>(ui::ButtonType::Custom);
      button->setFrame(ui::Rect(x, y, width, 16));
      button->setTitle(text);
      button->setTitleColor(PLColorFromHex(PLMainGreenHex));
      button->titleLabel().setFont(font);
      button->addAction([action](ui::Control&) { action(); }, ui::TouchUpInside);
      root->addSubview(button);
    }
    x += width;
  };
  piece("我已阅读并同意", false, nullptr);
  piece("《现场助手服务协议》", true, [this] { serviceAgreement(); });
  piece("和", false, nullptr);
  piece("《隐私政策》", true, [this] { privacyAgreement(); });
}

void PLLoginViewController::configUI() {
  const double w = PLScreenWidth();
  backImgView_->setFrame(ui::Rect(0, 0, w, w * 190 / 375));
  scrollView_->setContentSize({3 * w, kRowHeight});
  scrollView_->setContentOffset({w, 0}, false);
  ui::Rect submit = loginBtn_->frame();
  submit.size.width = w - 30;
  loginBtn_->setFrame(submit);
  loginGradient_->setFrame(loginBtn_->bounds());
  shouldLoginButtonEnabled(isFastLogin_);
  btnLayer_->setFrame(
      ui::Rect(15, submit.minY() + (w / 375 - 1) * 190, submit.width(), submit.height()));
  btnLayer_->setShadowOffset({0, 2});
  btnLayer_->setShadowOpacity(0.18);
  btnLayer_->setCornerRadius(22);
  // Rounded top corners of radius 13 only.
  triangleView_->layer().setCornerRadius(13);
  triangleView_->layer().setMaskedCorners(ui::TopLeft | ui::TopRight);
  triangleView_->setClipsToBounds(true);
  auto self = weakSelf<PLLoginViewController>();
  for (auto* field : {enterpriseTextfield_.get(), useNameTextfield_.get(), passwordTextfield_.get(),
                      codeTextField_.get()})
    field->setDelegate(self);

  auto& defaults = os::UserDefaults::standard();
  useNameTextfield_->setText(defaults.stringForKey(kPLLoginInputAccountKey).value_or(""));
  passwordTextfield_->setText("");
  enterpriseTextfield_->setText(defaults.stringForKey(kPLLoginEnterpriseIdKey).value_or(""));
  cleanImgView_->setHidden(useNameTextfield_->text().empty());
  cleanBtn_->setHidden(useNameTextfield_->text().empty());
  const bool enterprise = !enterpriseTextfield_->text().empty();
  enterpriseBtn_->setImage(enterprise ? ui::Image::named("login_clean") : nullptr);
  enterpriseBtn_->setUserInteractionEnabled(enterprise);

  codeButton_->setIsLoginCode(true);
  codeButton_->countDownFromTime(60, [this] {
    if (length(useNameTextfield_->text()) != 11) toast("请输入11位手机号码");
  });
  shouldLoginButtonEnabled(isFastLogin_);
}

void PLLoginViewController::viewWillAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootViewController::viewWillAppear(animated);
  if (auto* key = ui::Application::shared().keyWindow())
    key->setBackgroundColor(PLColorFromHex("#FFFFFF"));
  if (auto* nav = navigationController()) nav->setNavigationBarHidden(true, animated);
}

void PLLoginViewController::viewDidAppear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootViewController::viewDidAppear(animated);
  if (firstAppear_) {
    firstAppear_ = false;
    PLWatermarkModel model;
    model.text = watermarkText();
    model.fontSize = 10;
    model.fontKerning = 1;
    model.fontColor = ui::Color::gray().withAlpha(0.2);
    model.rotatingAngle = -45;
    model.columns = 3;
    model.rows = 5;
    PLAppWatermark::addWatermarkWithModel(model);
    addTestIcon();
  }
  if (auto& icon = os::Singleton<TestIconWindow>::get().window)
    icon->setHidden(PLHTTPManager::shareManager().baseUrl() == PLHTTPManager::productionBaseUrl());
  if (os::UserDefaults::standard().stringForKey(agreementFlagKey()) != "1") popPolicyView();
}

void PLLoginViewController::viewDidDisappear(bool animated) {
  OS_ASSERT_MAIN_THREAD();
  PLRootViewController::viewDidDisappear(animated);
  // A page pushed over the screen keeps the badge; a window that shows another root (the signed-in
  // shell, with the workbench's own badge) does not.
  auto* nav = navigationController();
  if (nav && nav->isViewLoaded() && nav->view()->window()) return;
  if (auto& icon = os::Singleton<TestIconWindow>::get().window) icon->setHidden(true);
}

void PLLoginViewController::addTestIcon() {
  auto& icon = os::Singleton<TestIconWindow>::get().window;
  if (icon) return;
  const double w = PLScreenWidth();
  icon = std::make_shared<ui::Window>(ui::Rect(w - 79, PLScreenHeight() - 200, 69, 60));
  icon->setWindowLevel(1);  // above the application's window
  icon->setBackgroundColor(ui::Color::clear());
  auto button = std::make_shared<ui::Button>(ui::ButtonType::Custom);
  button->setFrame(icon->bounds());
  button->setImage(ui::Image::named("测试icon"));  // a badge only: its tap does nothing
  icon->addSubview(button);
  ui::Application::shared().addWindow(icon);
  icon->setHidden(false);
}

void PLLoginViewController::popPolicyView() {
  if (policyPresenter_ && policyPresenter_->isPresenting()) return;
  auto pop = std::make_shared<PLPolicyPopView>(ui::Rect(0, 0, 280, 352.5));
  pop->setDelegate(weakSelf<PLLoginViewController>());
  policyPresenter_ = ui::PopupPresenter::make(pop);
  policyPresenter_->layout = ui::PopupLayout::Center;
  policyPresenter_->slideStyle = ui::PopupSlideStyle::Shrink;
  policyPresenter_->dismissOnMaskTouched = false;
  policyPresenter_->show(nullptr, PLPopupAnimationDuration, true);
}

// ---- reactions ----

void PLLoginViewController::changeSubmitStyleClick() {
  OS_ASSERT_MAIN_THREAD();
  view()->endEditing(true);
  const double w = PLScreenWidth();
  if (loginTypeButton_->isSelected()) {
    scrollView_->setContentOffset({0, 0}, false);
    scrollView_->setContentOffset({w, 0}, true);
    isFastLogin_ = false;
    useNameTextfield_->setPlaceholder("请输入账号");
    useNameTextfield_->setKeyboardType(ui::KeyboardType::ASCIICapable);
    passwordTextfield_->setKeyboardType(ui::KeyboardType::ASCIICapable);
  } else {
    scrollView_->setContentOffset({2 * w, 0}, true);
    isFastLogin_ = true;
    useNameTextfield_->setPlaceholder("请输入手机号");
    codeButton_->setPhoneNumber(useNameTextfield_->text());
    useNameTextfield_->setKeyboardType(ui::KeyboardType::ASCIICapableNumberPad);
    codeTextField_->setKeyboardType(ui::KeyboardType::ASCIICapableNumberPad);
  }
  loginTypeButton_->setSelected(!loginTypeButton_->isSelected());
  shouldLoginButtonEnabled(isFastLogin_);
}

void PLLoginViewController::getCodeClick() {
  OS_ASSERT_MAIN_THREAD();
  getCheckCodeRequest();
}

void PLLoginViewController::submitClick() {
  OS_ASSERT_MAIN_THREAD();
  view()->endEditing(true);
  submitAction();
}

void PLLoginViewController::forgetPassword() {
  OS_ASSERT_MAIN_THREAD();
  view()->endEditing(true);
  auto next = std::make_shared<PLForgetPassWordViewController>();
  next->setControllerType(0);
  next->setPhoneNumber(useNameTextfield_->text());
  if (navigationController()) navigationController()->pushViewController(next, true);
}

void PLLoginViewController::passwordSecureTextEntryType() {
  OS_ASSERT_MAIN_THREAD();
  passwordTextfield_->setSecureTextEntry(eyeBtn_->isSelected());
  eyeBtn_->setSelected(!eyeBtn_->isSelected());
}

void PLLoginViewController::agreeBtnClick() {
  OS_ASSERT_MAIN_THREAD();
  agreeBtn_->setSelected(!agreeBtn_->isSelected());
}

void PLLoginViewController::serviceAgreement() {
  OS_ASSERT_MAIN_THREAD();
  presentAgreement(0);
}

void PLLoginViewController::privacyAgreement() {
  OS_ASSERT_MAIN_THREAD();
  presentAgreement(1);
}

void PLLoginViewController::presentAgreement(std::uint64_t viewType,
                                             std::function<void()> presented) {
  auto page = std::make_shared<PLPolicyAgreementViewController>();
  page->setViewType(viewType);
  auto nav = std::make_shared<ui::NavigationController>(page);
  nav->setModalPresentationStyle(ui::ModalPresentationStyle::FullScreen);
  present(nav, true, std::move(presented));
}

void PLLoginViewController::cleanNameButtonClick() {
  OS_ASSERT_MAIN_THREAD();
  useNameTextfield_->setText("");
  cleanImgView_->setHidden(true);
  cleanBtn_->setHidden(true);
  shouldLoginButtonEnabled(isFastLogin_);
}

void PLLoginViewController::cleanEnterpriseBtn() {
  OS_ASSERT_MAIN_THREAD();
  enterpriseTextfield_->setText("");
  enterpriseBtn_->setImage(nullptr);
  enterpriseBtn_->setUserInteractionEnabled(false);
  shouldLoginButtonEnabled(isFastLogin_);
}

void PLLoginViewController::haveResetPassword(const os::Notification& notification) {
  OS_ASSERT_MAIN_THREAD();
  if (!notification.object.is_object()) return;
  if (auto phone = os::stringValue(os::member(notification.object, "phoneNumber")))
    useNameTextfield_->setText(*phone);
  setSubmitEnabled(true);
}

void PLLoginViewController::policyViewClickWithClickType(std::int64_t clickType) {
  OS_ASSERT_MAIN_THREAD();
  // The card keeps its buttons live while it leaves: only the first answer counts.
  auto presenter = policyPresenter_;
  if (!presenter || !presenter->isPresenting()) return;
  switch (clickType) {
    case 0:
    case 1:
      presentAgreement(clickType == 0 ? 1 : 0, [presenter] { presenter->dismiss(); });
      break;
    case 2:
      PLPolicyPopView::dismissAndTerminate(*presenter, 0.25);
      break;
    case 3:
      presenter->dismiss();
      os::UserDefaults::standard().setString(agreementFlagKey(), "1");
      agreeBtn_->setSelected(true);
      AppDelegate::setupService(ui::LaunchOptions());
      break;
    default:
      break;
  }
}

void PLLoginViewController::submitAfterChooseNumber(const std::string& number,
                                                    const std::string& /*password*/,
                                                    const std::string& /*uuid*/) {
  OS_ASSERT_MAIN_THREAD();
  useNameTextfield_->setText(number);
  changeSubmitStyleClick();
}

void PLLoginViewController::textFieldDidBeginEditing(ui::TextField& textField) {
  paintUnderlines(&textField);
  if (&textField == useNameTextfield_.get()) {
    const bool hasText = !textField.text().empty();
    cleanImgView_->setHidden(!hasText);
    cleanBtn_->setHidden(!hasText);
  } else if (&textField == enterpriseTextfield_.get()) {
    const bool hasText = !textField.text().empty();
    enterpriseBtn_->setImage(hasText ? ui::Image::named("login_clean") : nullptr);
    enterpriseBtn_->setUserInteractionEnabled(hasText);
  }
}

void PLLoginViewController::textFieldDidEndEditing(ui::TextField& textField) {
  paintUnderlines(nullptr);
  if (&textField == useNameTextfield_.get()) {
    cleanImgView_->setHidden(true);
    cleanBtn_->setHidden(true);
    enterpriseBtn_->setImage(nullptr);
    enterpriseBtn_->setUserInteractionEnabled(false);
  }
}

bool PLLoginViewController::shouldChangeCharactersInRange(ui::TextField& textField, os::Range range,
                                                          const std::string& replacement) {
  // dealTextFiledOldString:andNew: — the text as it will be after this edit.
  const std::string predicted = os::utf16Replace(textField.text(), range, replacement);
  if (&textField == useNameTextfield_.get()) {
    if (isFastLogin_) codeButton_->setPhoneNumber(predicted);
    cleanImgView_->setHidden(predicted.empty());
    cleanBtn_->setHidden(predicted.empty());
  } else if (&textField == codeTextField_.get()) {
    codeFalseTX_->setText(predicted);
  } else if (&textField == enterpriseTextfield_.get()) {
    enterpriseBtn_->setImage(predicted.empty() ? nullptr : ui::Image::named("login_clean"));
    enterpriseBtn_->setUserInteractionEnabled(!predicted.empty());
  }
  return true;
}

void PLLoginViewController::textFieldTextDidChange(ui::TextField& textField) {
  shouldLoginButtonEnabled(isFastLogin_);
  if (&textField == useNameTextfield_.get() && textField.text() == kPLEnvironmentCode) {
    textField.setText("");
    cleanImgView_->setHidden(true);
    cleanBtn_->setHidden(true);
    if (auto* nav = navigationController())
      nav->pushViewController(std::make_shared<PLConfigAppUrlViewController>(), true);
  }
}

void PLLoginViewController::shouldLoginButtonEnabled(bool fastLogin) {
  const std::string name = useNameTextfield_->text();
  const bool enterprise = !enterpriseTextfield_->text().empty();
  const bool enabled = fastLogin
                           ? length(name) == 11 && !codeTextField_->text().empty() && enterprise
                           : !name.empty() && length(passwordTextfield_->text()) >= 6 && enterprise;
  setSubmitEnabled(enabled);
}

void PLLoginViewController::setSubmitEnabled(bool enabled) {
  loginBtn_->setEnabled(enabled);
  loginGradient_->colors =
      enabled
          ? std::vector<ui::Color>{PLColorFromHex(PLTurquoiseHex), PLColorFromHex(PLMainGreenHex)}
          : std::vector<ui::Color>{PLColorFromHex(PLGrayE6Hex), PLColorFromHex(PLGrayE6Hex)};
  loginGradient_->setNeedsDisplay();
  btnLayer_->setBackgroundColor(PLColorFromHex(enabled ? "#0DCCAE" : "#000000"));
  btnLayer_->setShadowColor(PLColorFromHex(enabled ? "#0DCCAE" : "#000000"));
}

void PLLoginViewController::paintUnderlines(const ui::View* focused) {
  const std::pair<const ui::View*, ui::View*> rows[] = {
      {useNameTextfield_.get(), seperateOne_.get()},
      {passwordTextfield_.get(), seperateTwo_.get()},
      {codeTextField_.get(), seperateThree_.get()},
      {enterpriseTextfield_.get(), enterpriseSeperate_.get()},
  };
  for (const auto& [field, line] : rows)
    line->setBackgroundColor(PLColorFromHex(field == focused ? kFocusedLineHex : kLineHex));
}

// ---- requests ----

void PLLoginViewController::getCheckCodeRequest() {
  const std::string name = useNameTextfield_->text();
  if (name.empty()) {
    toast(isFastLogin_ ? "请输入手机号" : "请输入账号");
    return;
  }
  if (!allDecimalDigits(name) || length(name) != 11) return;
  auto body = std::make_shared<PLLoginModel>();
  body->phoneNumber = name;
  body->enterpriseId = enterpriseTextfield_->text();
  body->type = "1";
  auto request = std::make_shared<PLLoginViewModel>(body, PLLoginViewModel::VerificationCode);
  auto self = weakSelf<PLLoginViewController>();
  request->loginViewGetRequest([](const os::Value&) { toast("验证码已发送到您的手机"); },
                               [self](const std::optional<std::string>& message) {
                                 toast(message.value_or(""));
                                 if (auto screen = self.lock())
                                   screen->codeButton_->cancelTimer("获取验证码");
                               });
}

bool PLLoginViewController::checkParameter() {
  const std::string name = useNameTextfield_->text();
  const std::string enterprise = enterpriseTextfield_->text();
  const char* failed = nullptr;
  if (name.empty())
    failed = isFastLogin_ ? "请输入手机号" : "请输入账号";
  else if (enterprise.empty())
    failed = "请输入企业号";
  else if (!allDecimalDigits(enterprise))
    failed = "企业号只能为数字";
  else if (isFastLogin_ && length(name) != 11)
    failed = "请输入有效手机号";
  else if (isFastLogin_ && length(codeTextField_->text()) != 6)
    failed = "请输入有效验证码";
  else if (!isFastLogin_ && passwordTextfield_->text().empty())
    failed = "请输入密码";
  else if (!isFastLogin_ && length(passwordTextfield_->text()) < 6)
    failed = "登录密码不能少于6位";
  if (failed) toast(failed);
  return failed == nullptr;
}

void PLLoginViewController::submitAction() {
  if (!checkParameter()) return;
  auto body = std::make_shared<PLLoginModel>();
  body->mobileUuid = PLLoginViewModel::deviceUuid();
  if (isFastLogin_) {
    body->captcha = codeTextField_->text();
    body->phoneNumber = useNameTextfield_->text();
  } else {
    body->loginType = 1;
    PLLoginViewModel::setEncryptedPassword(*body, passwordTextfield_->text());
    body->userName = useNameTextfield_->text();
  }
  body->enterpriseId = enterpriseTextfield_->text();
  if (!agreeBtn_->isSelected()) {
    toast(kAgreementToast);
    return;
  }
  PLLoading::showLoadingHUD(std::string("登录中..."), 0);
  auto request = std::make_shared<PLLoginViewModel>(
      body, isFastLogin_ ? PLLoginViewModel::MobileLogin : PLLoginViewModel::PasswordLogin);
  auto self = weakSelf<PLLoginViewController>();
  const std::string uuid = *body->mobileUuid;
  request->loginRequest(
      [self, uuid](const os::Value& reply) {
        PLLoading::dismissLoadingHUD();
        if (auto screen = self.lock()) screen->handleSignInReply(reply, uuid);
      },
      [](const std::optional<std::string>& message) {
        // May run on the session's queue: the indicator and the toast accept any thread.
        PLLoading::dismissLoadingHUD();
        toast(message.value_or(""));
      });
}

void PLLoginViewController::handleSignInReply(const os::Value& reply, const std::string& uuid) {
  OS_ASSERT_MAIN_THREAD();
  if (reply.is_object() && reply.contains("engineer")) {
    auto user = PLSingleton::shareInstance().user();
    PLPushServiceManager::sharedPushServiceManager().setAlias(user ? user->accountId.value_or("")
                                                                   : "");
    if (auto window = ui::Application::shared().mainWindow())
      window->setRootViewController(
          std::make_shared<ui::NavigationController>(std::make_shared<PLTabBarController>(1)));
    return;
  }
  auto accounts = PLLoginViewModel::listedAccounts(reply, useNameTextfield_->text(),
                                                   enterpriseTextfield_->text());
  if (accounts.empty()) {
    toast("无对应数据，请联系配置");
  } else if (accounts.size() == 1) {
    submitAfterChooseNumber(accounts[0]->loginName.value_or(""), accounts[0]->password.value_or(""),
                            uuid);
  } else {
    showAccountChooser(std::move(accounts), uuid);
  }
}

void PLLoginViewController::showAccountChooser(std::vector<std::shared_ptr<PLUserModel>> accounts,
                                               const std::string& uuid) {
  chooser_ = PLMultipleAccountSelectionView::multipleAccountSelectionViewWithAccounts(accounts);
  auto self = weakSelf<PLLoginViewController>();
  chooser_->show([self, accounts, uuid](std::int64_t index) {
    auto screen = self.lock();
    if (!screen || index < 0 || static_cast<std::size_t>(index) >= accounts.size()) return;
    const auto& account = accounts[static_cast<std::size_t>(index)];
    screen->submitAfterChooseNumber(account->loginName.value_or(""), account->password.value_or(""),
                                    uuid);
  });
}
