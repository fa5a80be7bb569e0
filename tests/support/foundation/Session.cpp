#include "tests/support/foundation/Session.h"

#include "foundation/net/PLHTTPManager.h"
#include "foundation/session/PLSingleton.h"

void connectBackend(const FakeBackend& backend) {
  PLHTTPManager::shareManager().setBaseUrl(backend.baseUrl());
}

void signInUser(const std::string& accountId) {
  PLSingleton::shareInstance().saveUserInfo({{"accountId", accountId}});
  // The record is written to the defaults file in the background; reading the user waits for
  // that write, so a short test cannot end (and reset the defaults) while it is still running.
  (void)PLSingleton::shareInstance().user();
}
