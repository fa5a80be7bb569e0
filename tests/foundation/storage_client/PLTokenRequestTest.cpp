/*
 * Asks for a storage client and checks when the stored credential is reused, when a new one is
 * fetched and what a failed fetch leaves behind. The credential lives in the shared singleton, so
 * each test first sets it or relies on the fresh session. ask() runs one request to its end, while
 * the backend's request count and the cache-clear counter show which path was taken.
 */
#include <gtest/gtest.h>

#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLTokenRequest.h"
#include "platform/os/Clock.h"
#include "platform/os/MainQueue.h"
#include "tests/support/foundation/ObjectStorageSession.h"

namespace {

class TokenRequest : public ObjectStorageSession {
 protected:
  void SetUp() override {
    ObjectStorageSession::SetUp();
    // The hook is static and captures this fixture, so TearDown has to remove it; otherwise a
    // later request would call into a destroyed object.
    PLTokenRequest::setRemoteImageCacheClearer([this] { ++cacheClears; });
  }
  void TearDown() override {
    PLTokenRequest::setRemoteImageCacheClearer(nullptr);
    ObjectStorageSession::TearDown();
  }

  // Both callbacks raise the same counter, so calls == 1 also rules out a success followed by a
  // failure.
  struct Outcome {
    int calls = 0;
    std::shared_ptr<PLOSSManager> manager;
    std::optional<std::string> failure;
    bool answeredBeforeReturn = false;
  };
  // Asks for a client and waits for the answer.
  Outcome ask() {
    // Shared and captured by value, so a callback arriving after ask() has returned still writes
    // to live memory.
    auto outcome = std::make_shared<Outcome>();
    auto request = std::make_shared<PLTokenRequest>();
    request->tokenRequest(
        [outcome](std::shared_ptr<PLOSSManager> m) {
          ++outcome->calls;
          outcome->manager = std::move(m);
        },
        [outcome](const std::optional<std::string>& message) {
          ++outcome->calls;
          outcome->failure = message.value_or("(none)");
        });
    // Has to be read before the wait, since afterwards the two paths look the same.
    outcome->answeredBeforeReturn = outcome->calls > 0;
    waitFor([&] { return outcome->calls > 0; });
    os::MainQueue::pump();
    return *outcome;
  }
  std::shared_ptr<PLTokenModel> stored() { return PLSingleton::shareInstance().ossToken(); }
  int cacheClears = 0;
};

TEST_F(TokenRequest, ReusesAStoredCredentialUntilTheMargin) {
  struct Case {
    const char* name;
    double expiresIn;
    bool withToken;
    bool reused;
  };
  // The margin is 600 s and inclusive: exactly 600 s left is still reused, 599 s is not. A
  // credential without a security token is replaced even with a day left.
  const Case cases[] = {
      {"30 minutes left", 1800, true, true},      {"exactly 600 s left", 600, true, true},
      {"599 s left", 599, true, false},           {"expired yesterday", -86400, true, false},
      {"no security token", 86400, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto token = this->token(c.expiresIn);
    if (!c.withToken) token->tToken = "";
    PLSingleton::shareInstance().setOssToken(token);
    // Set for the reuse cases too, so that an unwanted fetch would succeed and be caught by the
    // request count.
    replyCredential(3600);
    size_t before = credentialRequests();
    Outcome out = ask();
    EXPECT_EQ(out.calls, 1);
    ASSERT_TRUE(out.manager);
    // Reuse answers inside the call itself; a fetch answers after it has returned. Callers must
    // cope with both.
    EXPECT_EQ(out.answeredBeforeReturn, c.reused);
    EXPECT_EQ(credentialRequests() - before, c.reused ? 0u : 1u);
    // Compares pointers: reuse keeps the very same object, and a fetch puts another in its place.
    EXPECT_EQ(stored() == token, c.reused);
  }
  auto unreadable = token();
  unreadable->expirationTimeInGMTFormat = "";
  PLSingleton::shareInstance().setOssToken(unreadable);
  auto request = std::make_shared<PLTokenRequest>();
  // An expiry that cannot be read counts as due, so such a credential is not used until the
  // service rejects it.
  EXPECT_TRUE(request->isTokenRefreshNeeded());
}

TEST_F(TokenRequest, AFetchedCredentialIsStoredAndSignsRequests) {
  replyCredential(3600);
  Outcome first = ask();
  ASSERT_TRUE(first.manager);
  ASSERT_TRUE(stored());
  EXPECT_EQ(stored()->tToken, server.securityToken());
  EXPECT_EQ(first.manager->aToken(), stored());
  // The image cache is emptied once for each new credential.
  EXPECT_EQ(cacheClears, 1);
  auto sent = backend.lastRequest("uaa/app/base/auth/getOssAccessToken");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->method, "GET");

  server.putObject("a.png", "A");
  EXPECT_TRUE(first.manager->checkObjectExistInBucket("a.png"));

  // A later credential replaces the stored one; the earlier client keeps its own.
  auto older = stored();
  // 3600 - 3100 leaves 500 s, which is below the 600 s margin.
  os::Clock::advance(3100);  // 500 s left: due
  // The server must know the same credential that the reply below hands out, or the second
  // client's request would be refused.
  server.setCredential("second-id", "second-secret", "second-token");
  backend.reply("uaa/app/base/auth/getOssAccessToken",
                os::Value{{"success", 1},
                          {"result",
                           {{"accessKeyId", "second-id"},
                            {"accessKeySecret", "second-secret"},
                            {"securityToken", "second-token"},
                            {"expiration", "2099-01-01T00:00:00Z"},
                            {"OSSBucketName", server.bucket()}}}});
  Outcome second = ask();
  ASSERT_TRUE(second.manager);
  EXPECT_EQ(stored()->tToken, "second-token");
  // A client stays bound to the credential it was made with; storing a newer one does not update
  // it.
  EXPECT_EQ(first.manager->aToken(), older);
  EXPECT_TRUE(second.manager->checkObjectExistInBucket("a.png"));
  EXPECT_EQ(cacheClears, 2);
}

TEST_F(TokenRequest, FailuresStoreNothing) {
  auto previous = token(100);  // due, so a request is sent
  PLSingleton::shareInstance().setOssToken(previous);

  // The reply reports success and has a far expiry but lacks the security token, so it is treated
  // as a failure and the old credential stays.
  backend.reply(
      "uaa/app/base/auth/getOssAccessToken",
      R"({"success":1,"result":{"accessKeyId":"id","accessKeySecret":"s","expiration":"2099-01-01T00:00:00Z"}})");
  Outcome noToken = ask();
  EXPECT_EQ(noToken.calls, 1);
  EXPECT_FALSE(noToken.manager);
  EXPECT_EQ(noToken.failure, "token为空");
  EXPECT_EQ(stored(), previous);
  EXPECT_EQ(cacheClears, 1);  // emptied even though the reply was unusable

  backend.reply("uaa/app/base/auth/getOssAccessToken", R"({"success":0,"error":"无权限"})");
  Outcome refused = ask();
  EXPECT_EQ(refused.failure, "无权限");
  EXPECT_EQ(stored(), previous);
  // Still 1: a reply with success 0 ends before the cache is touched, while the incomplete
  // credential above got past that point. The service's own message is handed on.
  EXPECT_EQ(cacheClears, 1);
}

}  // namespace
