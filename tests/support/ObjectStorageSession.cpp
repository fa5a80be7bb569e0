/*
 * Prepares a process for tests of the object-storage client: temporary sandbox, virtual clock,
 * inline queues, the member server as default endpoint and a stored account. token() copies the
 * server's own keys into a credential and manager() wraps it.
 */
#include "support/ObjectStorageSession.h"

#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLStringDate.h"
#include "platform/device/ObjectStorageClient.h"
#include "platform/os/Clock.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/os/Sandbox.h"

void ObjectStorageSession::SetUp() {
  root = os::Sandbox::useTemporaryRoot();
  os::Clock::useVirtual();
  os::DispatchQueue::setInline(true);
  os::ObjectStorageClient::setDefaultEndpoint(server.endpoint());
  PLSingleton::shareInstance().saveUserInfo({{"accountId", "A1"}});
}

void ObjectStorageSession::TearDown() {
  // Blocks still queued for the main thread run here, while the sandbox and process state they may
  // use still exist.
  server.clearFaults();
  os::MainQueue::pump();
  os::resetProcess();
  os::fs::removeItem(root);
}

std::shared_ptr<PLTokenModel> ObjectStorageSession::token(double expiresIn) const {
  auto t = std::make_shared<PLTokenModel>();
  t->tAccessKey = server.accessKeyId();
  t->tSecretKey = server.secret();
  t->tToken = server.securityToken();
  t->OSSBucketName = server.bucket();
  // The expiry counts from os::Clock and is cut to whole seconds, then written in UTC to match the
  // fixed +0000. A clock at 1000.5 with expiresIn 3600 gives 4600, written
  // 1970-01-01T01:16:40+0000.
  std::time_t when = static_cast<std::time_t>(os::Clock::now() + expiresIn);
  std::tm tm{};
  gmtime_r(&when, &tm);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S+0000", &tm);
  t->expirationTimeInGMTFormat = text;
  return t;
}

std::shared_ptr<PLOSSManager> ObjectStorageSession::manager() const {
  return PLOSSManager::managerWithFederationToken(token());
}

std::string ObjectStorageSession::filesFolder() const { return PLCurrentUserFilesPath(); }

void ObjectStorageSession::waitFor(const std::function<bool()>& done) {
  ASSERT_TRUE(os::MainQueue::runUntil(done, 20));
}
