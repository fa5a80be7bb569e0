#pragma once
// Fixture of the request-layer tests: a fresh process state with virtual time (TestFixture), a
// bundle with a known version, the shared HTTP client pointed at a fake back-end, and a way to wait
// for the main queue.

#include <functional>
#include <string>

#include "foundation/net/PLHTTPManager.h"
#include "foundation/session/PLSingleton.h"
#include "platform/os/Bundle.h"
#include "platform/os/Clock.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/os/PropertyList.h"
#include "platform/os/Sandbox.h"
#include "platform/os/UrlSession.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/platform/FakeBackend.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/platform/TestFixture.h"

class NetTest : public TestFixture {
 protected:
  void SetUp() override {
    TestFixture::SetUp();
    root_ = sandboxRoot();
    const std::string resources = os::fs::join(root_, "resources");
    os::plist::writeFile(os::fs::join(resources, "Info.plist"),
                         {{"CFBundleShortVersionString", "3.4.5"}});
    os::Bundle::setResourcesPath(resources);
    connectBackend(backend);
  }

  // Signs a session in, as far as the request layer can see.
  static void signIn(const std::string& token, const std::string& companyCode) {
    auto& session = PLSingleton::shareInstance();
    auto user = PLUserModel::model();
    user->setCompanyCode(companyCode);
    session.setUser(user);
    session.setUserToken(token);
  }

  // Runs the main queue until `done` (real-time bound only against a hang of the test).
  static bool pumpUntil(const std::function<bool()>& done) {
    return os::MainQueue::runUntil(done, 10);
  }
  // Waits until every request sent so far has been answered and its answer handled on the main
  // queue, for tests whose last requests have no visible outcome.
  bool requestsSettled() const { return waitUntilQuiet(backend); }

  FakeBackend backend;

 private:
  std::string root_;
};
