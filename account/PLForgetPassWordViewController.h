#pragma once
// The first step of password recovery (from the sign-in screen) and password change (from the
// settings): the form of PLForgetPassWordView, then the SMS code request; once the code is sent
// the code entry follows. A swipe back that starts on the slider's band does not leave, so the
// thumb can be dragged. Registered in the class registry as "PLForgetPassWordViewController".
// Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "account/PLForgetPassWordView.h"
#include "ui/base/PLRootBackViewController.h"

class PLForgetPassWordViewController : public PLRootBackViewController,
                                       public PLForgetPassWordDelegate {
 public:
  const std::optional<std::string>& phoneNumber() const { return phoneNumber_; }
  void setPhoneNumber(std::optional<std::string> phone) { phoneNumber_ = std::move(phone); }
  const std::optional<std::string>& enterpriseId() const { return enterpriseId_; }
  void setEnterpriseId(std::optional<std::string> id) { enterpriseId_ = std::move(id); }
  // 0: recovery; any other value: changing the password of the signed-in user.
  int64_t controllerType() const { return controllerType_; }
  void setControllerType(int64_t type) { controllerType_ = type; }
  // The form; made on first use.
  PLForgetPassWordView& forgetPSView();

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void popWhereFrom() override;
  void submitToGetCodeRequest() override;

 private:
  void setUpUI();

  std::optional<std::string> phoneNumber_;
  std::optional<std::string> enterpriseId_;
  int64_t controllerType_ = 0;
  std::shared_ptr<PLForgetPassWordView> forgetPSView_;
};
