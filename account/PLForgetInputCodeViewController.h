#pragma once
// The second password step: the SMS code typed and checked by the server; a confirmed code opens
// the new-password screen with it. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "account/PLForgetInputCodeView.h"
#include "ui/base/PLRootBackViewController.h"

class PLForgetInputCodeViewController : public PLRootBackViewController,
                                        public PLForgetInputCodeDelegate {
 public:
  const std::string& phoneNumber() const { return phoneNumber_; }
  void setPhoneNumber(std::string phone) { phoneNumber_ = std::move(phone); }
  const std::string& enterpriseId() const { return enterpriseId_; }
  void setEnterpriseId(std::string id) { enterpriseId_ = std::move(id); }
  // Chooses the title only.
  bool isForgetPassword() const { return isForgetPassword_; }
  void setIsForgetPassword(bool on) { isForgetPassword_ = on; }
  PLForgetInputCodeView& inputView() const { return *inputView_; }

  void viewDidLoad() override;
  void resendCodeRequest() override;
  void pushNextViewController(const std::string& code) override;

 private:
  std::string phoneNumber_;
  std::string enterpriseId_;
  bool isForgetPassword_ = true;
  std::shared_ptr<PLForgetInputCodeView> inputView_;
};
