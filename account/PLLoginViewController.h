#pragma once
// The sign-in screen, the window's root (in a navigation controller) whenever there is no session.
// One form with two modes: enterprise number, account and password; or enterprise number, phone
// number and SMS code. Before anything else it asks for the service agreement and the privacy
// policy to be accepted once per application version (only that acceptance starts the push, chat,
// analytics and upgrade services). A sign-in makes the tab shell the root; several accounts go
// through the account chooser back into the form. It also lays the window's watermark and the
// test-environment badge. Registered in the class registry as "PLLoginViewController". Main
// thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "account/PLMultipleAccountSelectionView.h"
#include "manager_home/PLPolicyPopView.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layer.h"
#include "platform/ui/PopupPresenter.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextField.h"
#include "ui/base/PLRootViewController.h"
#include "ui/widgets/PLCountDownButton.h"

// Posted when a password recovery started here ends; object {"phoneNumber", "password"}.
inline constexpr const char* kPLHaveResetPasswordNotification =
    "com.haveResetPassword.notification.pelor";
// The user-defaults key of the acceptance flag, formatted with the application version.
inline constexpr const char* kPLAgreementReadFlagFormat = "agreementReadFlag%@";
// Typed into the user-name field, it opens the server-environment screen.
inline constexpr const char* kPLEnvironmentCode = "plimvaxo";

class PLLoginViewController : public PLRootViewController,
                              public ui::TextFieldDelegate,
                              public PLPolicyPopViewDelegate {
 public:
  PLLoginViewController();
  ~PLLoginViewController() override;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  // Once the screen has left the window (signed in), its test badge goes with it.
  void viewDidDisappear(bool animated) override;
  // The light status-bar style comes from the session's rule for exactly this class.
  bool shouldAutorotate() const override { return true; }

  // ---- state ----
  bool isFastLogin() const { return isFastLogin_; }  // SMS mode
  ui::TextField& enterpriseTextfield() const { return *enterpriseTextfield_; }
  ui::TextField& useNameTextfield() const { return *useNameTextfield_; }
  ui::TextField& passwordTextfield() const { return *passwordTextfield_; }
  ui::TextField& codeTextField() const { return *codeTextField_; }
  PLCountDownButton& codeButton() const { return *codeButton_; }
  ui::Button& loginBtn() const { return *loginBtn_; }
  ui::Button& agreeBtn() const { return *agreeBtn_; }
  ui::ScrollView& scrollView() const { return *scrollView_; }
  // The text the window's watermark shows: "pelor" and the time of its laying, "yyMMddHHmm".
  static std::string watermarkText();

  // ---- reactions ----
  void changeSubmitStyleClick();
  void getCodeClick();
  void submitClick();
  void forgetPassword();
  void passwordSecureTextEntryType();
  void agreeBtnClick();
  void serviceAgreement();
  void privacyAgreement();
  void cleanNameButtonClick();
  void cleanEnterpriseBtn();
  void haveResetPassword(const os::Notification& notification);
  void policyViewClickWithClickType(std::int64_t clickType) override;
  // Fills the user-name field with the chosen account's login name and switches the mode as the
  // mode button does; signs nothing in by itself.
  void submitAfterChooseNumber(const std::string& number, const std::string& password,
                               const std::string& uuid);

  // Text-field delegate.
  void textFieldDidBeginEditing(ui::TextField& textField) override;
  void textFieldDidEndEditing(ui::TextField& textField) override;
  bool shouldChangeCharactersInRange(ui::TextField& textField, os::Range range,
                                     const std::string& replacement) override;

 private:
  // ---- building the view ----
  void buildView();
  void configUI();
  std::shared_ptr<ui::View> underline(double y);
  void addTestIcon();
  void popPolicyView();

  // ---- reactions ----
  void textFieldTextDidChange(ui::TextField& textField);
  void shouldLoginButtonEnabled(bool fastLogin);
  void setSubmitEnabled(bool enabled);
  void paintUnderlines(const ui::View* focused);
  void presentAgreement(std::uint64_t viewType, std::function<void()> presented = nullptr);

  // ---- requests ----
  void getCheckCodeRequest();
  bool checkParameter();
  void submitAction();
  void handleSignInReply(const os::Value& reply, const std::string& uuid);
  void showAccountChooser(std::vector<std::shared_ptr<PLUserModel>> accounts,
                          const std::string& uuid);

  bool isFastLogin_ = false;
  bool firstAppear_ = false;
  os::ObserverBag observers_;
  std::shared_ptr<ui::ImageView> backImgView_;
  std::shared_ptr<ui::View> triangleView_;
  std::shared_ptr<ui::TextField> enterpriseTextfield_;
  std::shared_ptr<ui::TextField> useNameTextfield_;
  std::shared_ptr<ui::TextField> passwordTextfield_;
  std::shared_ptr<ui::TextField> codeTextField_;
  std::shared_ptr<ui::Label> codeFalseTX_;
  std::shared_ptr<PLCountDownButton> codeButton_;
  std::shared_ptr<ui::Button> loginTypeButton_;
  std::shared_ptr<ui::Button> agreeBtn_;
  std::shared_ptr<ui::Button> loginBtn_;
  std::shared_ptr<ui::GradientLayer> loginGradient_;
  std::shared_ptr<ui::Layer> btnLayer_;
  std::shared_ptr<ui::ImageView> cleanImgView_;
  std::shared_ptr<ui::Button> cleanBtn_;
  std::shared_ptr<ui::Button> enterpriseBtn_;
  std::shared_ptr<ui::Button> eyeBtn_;
  std::shared_ptr<ui::View> seperateOne_;
  std::shared_ptr<ui::View> seperateTwo_;
  std::shared_ptr<ui::View> seperateThree_;
  std::shared_ptr<ui::View> enterpriseSeperate_;
  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<ui::PopupPresenter> policyPresenter_;
  std::shared_ptr<PLMultipleAccountSelectionView> chooser_;
};
