#pragma once
// The last password step, shown twice: the first instance checks the password rule, the
// confirmation instance that both entries are the same and then saves the password with the
// confirmed code as proof. Started from the sign-in screen the flow pops back to it with the
// phone number; started from the settings the user is signed out on the device (no request) and
// starts again from a fresh sign-in screen. Main thread only.
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Layer.h"
#include "ui/base/PLRootBackViewController.h"
#include "ui/text/PLTintText.h"

class PLResetPasswordViewController : public PLRootBackViewController,
                                      public ui::TextFieldDelegate {
 public:
  // 6 to 20 ASCII letters and digits, at least one of each; the whole text.
  static bool validateNumber(const std::string& text);

  bool isConfirmPassword() const { return isConfirmPassword_; }
  void setIsConfirmPassword(bool on) { isConfirmPassword_ = on; }
  const std::string& confirPassword() const { return confirPassword_; }
  void setConfirPassword(std::string text) { confirPassword_ = std::move(text); }
  const std::string& phoneNumber() const { return phoneNumber_; }
  void setPhoneNumber(std::string phone) { phoneNumber_ = std::move(phone); }
  const std::string& captcha() const { return captcha_; }
  void setCaptcha(std::string code) { captcha_ = std::move(code); }
  const std::string& enterpriseId() const { return enterpriseId_; }
  void setEnterpriseId(std::string id) { enterpriseId_ = std::move(id); }
  const std::string& inputPassword() const { return inputPassword_; }

  PLTintTextField& textField() const { return *textField_; }
  ui::View& horizonLine() const { return *horizonLine_; }
  ui::Button& nextBtn() const { return *nextBtn_; }
  ui::Button& showPasswordBtn() const { return *showBtn_; }
  ui::Layer& btnLayer() const { return *btnLayer_; }

  void viewDidLoad() override;
  void btnClick(ui::Button& sender);
  void textViewDidChange(ui::TextField& field);
  void modifyPasswordRequest();
  void popVC();

  void textFieldDidBeginEditing(ui::TextField& textField) override;
  void textFieldDidEndEditing(ui::TextField& textField) override;

 private:
  void buildControls();

  bool isConfirmPassword_ = false;
  std::string confirPassword_;
  std::string phoneNumber_;
  std::string captcha_;
  std::string enterpriseId_;
  std::string inputPassword_;
  std::shared_ptr<PLTintTextField> textField_;
  std::shared_ptr<ui::View> horizonLine_;
  std::shared_ptr<ui::Button> nextBtn_;
  std::shared_ptr<ui::Button> showBtn_;
  std::shared_ptr<ui::Layer> btnLayer_;
};
