#include "foundation/storage_client/PLTokenRequest.h"

#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLInstalledHook.h"
#include "platform/os/Clock.h"

namespace {

PLInstalledHook<std::function<void()>>& cacheClearer() {
  static PLInstalledHook<std::function<void()>> clear;
  return clear;
}

}  // namespace

PLTokenRequest::PLTokenRequest(std::shared_ptr<PLRequestRootModel> bodyModel)
    : PLRequest(std::move(bodyModel)) {
  setupKind(kKinds, AccessToken);
}

void PLTokenRequest::setRemoteImageCacheClearer(std::function<void()> clear) {
  cacheClearer().set(std::move(clear));
}

bool PLTokenRequest::isTokenRefreshNeeded() const {
  auto token = PLSingleton::shareInstance().ossToken();
  double remaining = 0;  // an unreadable expiry counts as already due
  if (token) {
    if (auto expiry = token->expirationDate()) remaining = *expiry - os::Clock::now();
  }
  return remaining < kRefreshMargin;
}

void PLTokenRequest::tokenRequest(TokenSuccess success, TokenFailure failure) {
  auto stored = PLSingleton::shareInstance().ossToken();
  if (stored && !stored->tToken.empty() && !isTokenRefreshNeeded()) {
    if (success) success(PLOSSManager::managerWithFederationToken(stored));
    return;
  }
  sendKind(
      [success, failure](const os::Value& result) {
        if (auto clear = cacheClearer().get()) clear();
        auto token = PLTokenModel::fromDictionary(result);
        if (token->tToken.empty()) {
          if (failure) failure(std::string("token为空"));
          return;
        }
        PLSingleton::shareInstance().setOssToken(token);
        if (success) success(PLOSSManager::managerWithFederationToken(token));
      },
      [failure](const std::optional<std::string>& message) {
        if (failure) failure(message);
      });
}
