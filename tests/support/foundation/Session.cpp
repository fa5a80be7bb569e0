/*
 * Both helpers write to shared singletons, so the address and the account reach code that never
 * sees the fixture.
 */
#include "tests/support/foundation/Session.h"

#include "foundation/net/PLHTTPManager.h"
#include "foundation/session/PLSingleton.h"

void connectBackend(const FakeBackend& backend) {
  PLHTTPManager::shareManager().setBaseUrl(backend.baseUrl());
}

void signInUser(const std::string& accountId) {
  PLSingleton::shareInstance().saveUserInfo({{"accountId", accountId}});
}
