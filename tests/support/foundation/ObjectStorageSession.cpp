/*
 * Layers object storage and a scripted back-end over TestFixture. SetUp builds the base first,
 * then points the bundle, the storage client and the HTTP client at this fixture's folders and
 * servers; TearDown undoes this from the other end. token() is the one source of credentials, used
 * directly by manager() and as the reply body by replyCredential().
 */
#include "tests/support/foundation/ObjectStorageSession.h"

#include <ctime>

#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLStringDate.h"
#include "platform/os/Bundle.h"
#include "platform/os/Clock.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "tests/support/foundation/Session.h"

void ObjectStorageSession::SetUp() {
  TestFixture::SetUp();
  root = sandboxRoot();
  resources = os::fs::join(root, "resources");
  os::fs::createDirectories(resources);
  os::Bundle::setResourcesPath(resources);
  os::DispatchQueue::setInline(true);
  useObjectStorage(server);
  connectBackend(backend);
  signInUser("A1");
}

void ObjectStorageSession::TearDown() {
  server.clearFaults();
  // Runs the blocks still waiting for the main thread before the base fixture takes its
  // environment down.
  os::MainQueue::pump();
  TestFixture::TearDown();
}

std::shared_ptr<PLTokenModel> ObjectStorageSession::token(double expiresIn) const {
  auto t = std::make_shared<PLTokenModel>();
  t->tAccessKey = server.accessKeyId();
  t->tSecretKey = server.secret();
  t->tToken = server.securityToken();
  t->OSSBucketName = server.bucket();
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

void ObjectStorageSession::replyCredential(double expiresIn) {
  // The credential is built now, so its life counts from this call and not from the request: with
  // expiresIn 60, a request made 61 seconds later receives an expired one.
  backend.reply("uaa/app/base/auth/getOssAccessToken",
                os::Value{{"success", 1}, {"result", token(expiresIn)->toDictionary()}});
}

size_t ObjectStorageSession::credentialRequests() const {
  return backend.requests("uaa/app/base/auth/getOssAccessToken").size();
}

std::string ObjectStorageSession::filesFolder() const {
  return PLCurrentUserFilesPath();
}

void ObjectStorageSession::waitFor(const std::function<bool()>& done) {
  // A fatal assertion leaves only this function, so after a 20 second timeout the test body still
  // goes on.
  ASSERT_TRUE(os::MainQueue::runUntil(done, 20));
}
