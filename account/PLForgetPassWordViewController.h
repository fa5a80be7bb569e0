#pragma once
// For now a stand-in for the password recovery and change screen: an empty screen that keeps what
// its opener gave it. The screen itself comes with its feature. Registered in the class registry
// as "PLForgetPassWordViewController". Main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/ViewController.h"

class PLForgetPassWordViewController : public ui::ViewController {
 public:
  const std::optional<std::string>& phoneNumber() const { return phoneNumber_; }
  void setPhoneNumber(std::optional<std::string> phone) { phoneNumber_ = std::move(phone); }
  const std::optional<std::string>& enterpriseId() const { return enterpriseId_; }
  void setEnterpriseId(std::optional<std::string> id) { enterpriseId_ = std::move(id); }
  // 1: changing the password of the signed-in user.
  int64_t controllerType() const { return controllerType_; }
  void setControllerType(int64_t type) { controllerType_ = type; }

  void viewDidLoad() override;

 private:
  std::optional<std::string> phoneNumber_;
  std::optional<std::string> enterpriseId_;
  int64_t controllerType_ = 0;
};
