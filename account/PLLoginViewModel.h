#pragma once
// The sign-in requests: a PLLoginModel body and a kind that chooses the path. Password and SMS
// sign-in (kinds 0 and 1) also leave the signed-in user behind on the device: the user record in
// the session (without its token), the token in memory and the keychain, and the account and
// enterprise number that prefill the sign-in form next time. Kind 4 is the silent sign-in with the
// stored session token (`needPasswordToMde` 9 lets the token travel as `password` unchanged).
// Own it by shared_ptr; one request per call. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/net/PLRequest.h"
#include "foundation/session/PLLoginModel.h"
#include "foundation/session/PLUserModel.h"

// User-defaults keys that prefill the sign-in form; they survive sign-out.
inline constexpr const char* kPLLoginInputAccountKey = "app_login_inputAccount";
inline constexpr const char* kPLLoginEnterpriseIdKey = "app_login_enterpriseId";
// The user-defaults key of the device id.
inline constexpr const char* kPLAppDeviceUuidKey = "appDeviceUuid";
// The failure of a sign-in whose user record could not be stored.
inline constexpr const char* kPLUserInfoStoreFailedText = "用户信息获取失败!";

class PLLoginViewModel final : public PLRequest {
 public:
  enum Kind : std::int64_t {
    PasswordLogin = 0,
    MobileLogin = 1,
    VerificationCode = 2,  // `type` "1" sign-in, "2" password recovery
    VerifyCaptcha = 3,
    TokenLogin = 4,
    SavePassword = 5,
    UpdateAgreementReadFlag = 8,
  };

  // `body` may be null (kind 8 sends none).
  PLLoginViewModel(std::shared_ptr<PLLoginModel> body, std::int64_t kind);

  // A sign-in (JSON POST). A result with "engineer" is stored first (user, token, prefill keys);
  // then `success` gets the whole result on the main queue, or `failure` gets
  // kPLUserInfoStoreFailedText when the user info could not be written. Any other result goes to
  // `success` untouched. A failure without a text is dropped: neither block runs.
  void loginRequest(Success success, Failure failure);
  // A plain JSON POST: the success block gets the answer's result as it came, the failure block
  // the failure text; both on the main queue.
  void loginViewRequest(Success success, Failure failure);
  // A plain GET with the body's fields as query parameters.
  void loginViewGetRequest(Success success, Failure failure);
  // A plain GET; for kind 8, without a body.
  void fetchUpdateAgreementReadFlag(Success success, Failure failure);

  // Puts the typed password into the body as the server expects it: its MD5 digest (lowercase
  // hexadecimal) encrypted with the deployment's sign-in public key (the "LoginPublicKey" setting
  // of the "Config" resource; PKCS #1 v1.5, Base64). `needPasswordToMde` is left unset, so the
  // body does not carry it. Without a usable key the password is left unset.
  static void setEncryptedPassword(PLLoginModel& body, const std::string& typed);
  // The device id sent as `mobileUuid`: "appDeviceUuid" of user defaults, made (a new UUID without
  // its "-") and stored the first time it is missing or empty, then the same for ever.
  static std::string deviceUuid();

  // The record an "engineer" of a sign-in reply is stored as: read from the dictionary, its token
  // moved out into `token` ("" when none), an account id that is missing, empty or "(null)" made
  // "".
  static std::shared_ptr<PLUserModel> signedInUser(const os::Value& engineer, std::string& token);
  // The accounts of a reply's "list", in its order, each with the phone number and enterprise
  // number the form holds; entries that are not objects are skipped.
  static std::vector<std::shared_ptr<PLUserModel>> listedAccounts(const os::Value& reply,
                                                                  const std::string& phone,
                                                                  const std::string& enterpriseId);

 private:
  static constexpr PLRequestKind kKinds[] = {
      {PasswordLogin, "uaa/app/base/auth/login", PLRequestVerb::Post, PLBodyStyle::Json},
      {MobileLogin, "uaa/app/base/auth/loginByMobile", PLRequestVerb::Post, PLBodyStyle::Json},
      {VerificationCode, "uaa/app/base/auth/getVerificationCode", PLRequestVerb::Get},
      {VerifyCaptcha, "uaa/app/base/auth/verifyCaptcha", PLRequestVerb::Get},
      {TokenLogin, "uaa/app/base/auth/login", PLRequestVerb::Post, PLBodyStyle::Json},
      {SavePassword, "uaa/app/base/auth/savePassword", PLRequestVerb::Post, PLBodyStyle::Json},
      {UpdateAgreementReadFlag, "/app/base/auth/updateAgreementReadFlag", PLRequestVerb::Get},
  };

  // Stores what an "engineer" result carries, then reports.
  void storeSignedInUser(const os::Value& result, Success success, Failure failure);
  std::shared_ptr<PLLoginModel> loginBody() const;
};
