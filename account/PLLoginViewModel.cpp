/*
 * Runs the sign-in requests and keeps what a successful sign-in leaves behind. A result passes
 * through signedInUser, which splits the token from the record, and then into the user defaults
 * and the shared session, before the caller's success block sees it. The other requests hand the
 * caller's blocks straight to the base class. The static helpers prepare request fields and read
 * account lists without needing an instance.
 */
#include "account/PLLoginViewModel.h"

#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "foundation/text/PLString.h"
#include "foundation/text/PLStringCrypto.h"
#include "platform/os/Bundle.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UserDefaults.h"

namespace {

// Present but empty text counts as missing, so both cases end in the fallback.
std::string nonEmptyOr(const std::optional<std::string>& text, const std::string& fallback) {
  return text && !text->empty() ? *text : fallback;
}

}  // namespace

PLLoginViewModel::PLLoginViewModel(std::shared_ptr<PLLoginModel> body, std::int64_t kind)
    : PLRequest(std::move(body)) {
  // A kind is not a position in kKinds: the values jump from 5 to 8.
  setupKind(kKinds, kind);
}

// Null when there is no body or the body is of another type, so callers test it before reading
// fields.
std::shared_ptr<PLLoginModel> PLLoginViewModel::loginBody() const {
  return std::dynamic_pointer_cast<PLLoginModel>(bodyModel());
}

void PLLoginViewModel::loginRequest(Success success, Failure failure) {
  OS_ASSERT_MAIN_THREAD();
  // The captured shared_ptr keeps this object alive until the reply has been handled, even if the
  // caller lets go of it first.
  auto self = this->self<PLLoginViewModel>();
  startRequest(
      [self, success, failure](const os::Value& result) {
        if (!result.is_object() || !result.contains("engineer")) {
          if (success) success(result);
          return;
        }
        self->storeSignedInUser(result, success, failure);
      },
      [failure](const std::optional<std::string>& message) {
        if (message && failure) failure(message);
      });
}

void PLLoginViewModel::storeSignedInUser(const os::Value& result, Success success,
                                         Failure failure) {
  std::string token;
  // The token leaves the record here, before toDictionary below, so the saved user info does not
  // contain it.
  auto user = signedInUser(result["engineer"], token);
  auto body = loginBody();
  auto& defaults = os::UserDefaults::standard();
  // The user name wins, then the phone number, then "". An SMS sign-in with no user name therefore
  // prefills the phone number.
  defaults.setString(kPLLoginInputAccountKey,
                     body ? nonEmptyOr(body->userName, nonEmptyOr(body->phoneNumber, "")) : "");
  defaults.setString(kPLLoginEnterpriseIdKey, body ? nonEmptyOr(body->enterpriseId, "0") : "0");

  auto& session = PLSingleton::shareInstance();
  session.saveUserInfo(user->toDictionary(), [result, success, failure](bool stored) {
    if (stored) {
      // Queued rather than called directly: even if the save reports back at once, success waits
      // until this main-thread method has returned and the token below is set.
      os::MainQueue::async([result, success] {
        if (success) success(result);
      });
    } else if (failure) {
      failure(std::string(kPLUserInfoStoreFailedText));
    }
  });
  // Set before any success block can run, so a request it starts already sends the new token.
  if (!token.empty()) {
    session.setUserToken(token);
    session.saveUserToken(os::Value{{"usertoken", token}});
  }
}

void PLLoginViewModel::loginViewRequest(Success success, Failure failure) {
  startRequest(std::move(success), std::move(failure));
}

void PLLoginViewModel::loginViewGetRequest(Success success, Failure failure) {
  getRequest(std::move(success), std::move(failure));
}

void PLLoginViewModel::fetchUpdateAgreementReadFlag(Success success, Failure failure) {
  getRequest(std::move(success), std::move(failure));
}

void PLLoginViewModel::setEncryptedPassword(PLLoginModel& body, const std::string& typed) {
  body.needPasswordToMde.reset();
  body.setPassword(typed);  // the digest
  // With 9 in place setPassword keeps the text as given; otherwise the encrypted text would itself
  // be turned into a digest.
  body.needPasswordToMde = 9;
  const os::Value config = os::Bundle::main().config();
  const std::string key = os::stringOr(os::member(config, "LoginPublicKey"));
  body.setPassword(PLString::rsaEncryptString(body.password, key, true).value_or(""));
  body.needPasswordToMde.reset();
  // A failed encryption arrives here as "", and unsetting it keeps an empty password out of the
  // body.
  if (body.password && body.password->empty()) body.password.reset();
}

std::string PLLoginViewModel::deviceUuid() {
  auto& defaults = os::UserDefaults::standard();
  std::optional<std::string> uuid = defaults.stringForKey(kPLAppDeviceUuidKey);
  if (!uuid || uuid->empty()) {
    uuid = PLString::generateUuidStringNeedRemovePartition(true);
    defaults.setString(kPLAppDeviceUuidKey, *uuid);
  }
  return *uuid;
}

std::shared_ptr<PLUserModel> PLLoginViewModel::signedInUser(const os::Value& engineer,
                                                            std::string& token) {
  auto user = PLUserModel::fromDictionary(engineer);
  token = user->token.value_or("");
  user->token.reset();
  if (!user->accountId || user->accountId->empty() || *user->accountId == "(null)")
    user->accountId = "";
  return user;
}

std::vector<std::shared_ptr<PLUserModel>> PLLoginViewModel::listedAccounts(
    const os::Value& reply, const std::string& phone, const std::string& enterpriseId) {
  auto accounts = PLUserModel::fromArray(os::member(reply, "list"));
  for (auto& account : accounts) {
    account->phone = phone;
    account->enterpriseId = enterpriseId;
  }
  return accounts;
}
