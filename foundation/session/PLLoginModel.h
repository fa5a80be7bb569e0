#pragma once
// The body of the sign-in and verification-code requests. Fields without a value are left out of
// the body. The password is stored as its MD5 digest unless `needPasswordToMde` is 9, which lets
// an already prepared value through unchanged (see setPassword()).
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLLoginModel : public PLModel<PLLoginModel, PLRequestRootModel> {
 public:
  std::optional<std::string> mobileUuid;  // the device identifier kept by the sign-in screen
  std::optional<int64_t> loginType;       // 1: account and password
  std::optional<std::string> userName;
  std::optional<std::string> password;  // set through setPassword()
  std::optional<std::string> enterpriseId;
  std::optional<std::string> phoneNumber;
  std::optional<std::string> captcha;
  std::optional<std::string> type;
  std::optional<std::string> getVerificationCode;
  std::optional<int64_t> needPasswordToMde;  // 9: the next password is stored unchanged

  static Fields fields() {
    return {
        PL_FIELD(mobileUuid),
        PL_FIELD(loginType),
        PL_FIELD(userName),
        PL_FIELD(password),
        PL_FIELD(enterpriseId),
        PL_FIELD(phoneNumber),
        PL_FIELD(captcha),
        PL_FIELD(type),
        PL_FIELD(getVerificationCode),
        PL_FIELD(needPasswordToMde),
    };
  }

  // Stores `text` unchanged when `needPasswordToMde` is 9; otherwise its MD5 digest as 32
  // lowercase hexadecimal characters of the UTF-8 text.
  void setPassword(const std::string& text);
};
