/*
 * Drives the shared URL session against a local fake backend and checks what is sent, what comes
 * back and which error ends a transfer that is refused, cancelled, timed out or dropped.
 * Completion blocks store their result in a mutex-guarded record and then post to the main queue,
 * which the test runs until the result shows up. Tests of unfinished transfers use a backend that
 * hangs, and first wait for the request to arrive there before they move the clock, cancel or
 * reset. Time-outs follow the adjustable clock, so no test sleeps for them.
 */
#include "platform/os/UrlSession.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/os/Clock.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "tests/support/platform/FakeBackend.h"
#include "tests/support/platform/TestFixture.h"

namespace {

class UrlSessionTest : public TestFixture {
 protected:
  // Starts a transfer and hands its result to the main queue, as every caller does.
  struct Pending {
    std::mutex mutex;
    std::optional<os::UrlResult> result;
    // Starts as true so that the check for a callback off the main thread passes only if the
    // callback ran and recorded it.
    bool onMainQueue = true;
  };
  // Returns without waiting for the result, so several transfers can be in flight together. The
  // block shares ownership of the record, which therefore outlives a caller that stops waiting.
  std::shared_ptr<Pending> start(os::UrlRequest request) {
    auto pending = std::make_shared<Pending>();
    os::UrlSession::shared().start(std::move(request), [pending](os::UrlResult r) {
      {
        std::lock_guard<std::mutex> lock(pending->mutex);
        pending->onMainQueue = os::MainQueue::isMainThread();
        pending->result = std::move(r);
      }
      os::MainQueue::async([] {});  // wakes the waiting main queue
    });
    return pending;
  }
  os::UrlResult wait(const std::shared_ptr<Pending>& pending) {
    EXPECT_TRUE(os::MainQueue::runUntil(
        [&] {
          std::lock_guard<std::mutex> lock(pending->mutex);
          return pending->result.has_value();
        },
        10));
    std::lock_guard<std::mutex> lock(pending->mutex);
    // A wait that ran out has already recorded a failure; the empty result avoids reading an unset
    // optional.
    return pending->result.value_or(os::UrlResult{});
  }
  os::UrlResult transfer(os::UrlRequest request) { return wait(start(std::move(request))); }

  FakeBackend backend;
};

TEST_F(UrlSessionTest, SendsMethodHeadersAndBodyAndReportsTheAnswer) {
  FakeBackend::Reply reply;
  reply.status = 201;
  reply.body = "made";
  reply.contentType = "text/plain; charset=utf-8";
  reply.headers = {{"reqid", "iAns0001"}};
  backend.reply("things", reply);

  os::UrlRequest request;
  request.url = backend.url("things") + "?a=1";
  request.method = "PUT";
  request.headers.set("X-One", "1");
  request.body = "payload";
  os::UrlResult r = transfer(request);

  EXPECT_FALSE(r.error);
  ASSERT_TRUE(r.response);
  EXPECT_EQ(r.response->statusCode, 201);
  EXPECT_EQ(r.response->mimeType(), "text/plain");
  EXPECT_EQ(r.response->headers.get("REQID"), "iAns0001");
  EXPECT_EQ(r.body, "made");
  auto sent = backend.lastRequest("things");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->method, "PUT");
  EXPECT_EQ(sent->query, "a=1");
  EXPECT_EQ(sent->body, "payload");
  EXPECT_EQ(sent->header("X-One"), "1");
  EXPECT_FALSE(sent->header("Expect"));
}

TEST_F(UrlSessionTest, IgnoringTheCachesAsksEveryCacheForAFreshAnswer) {
  backend.reply("fresh", R"({"ok":1})");
  struct Case {
    const char* name;
    os::UrlCachePolicy policy;
    std::optional<std::string> ownCacheControl;
    std::optional<std::string> cacheControl;
    std::optional<std::string> pragma;
  };
  const Case cases[] = {
      {"default", os::UrlCachePolicy::UseProtocolCachePolicy, std::nullopt, std::nullopt,
       std::nullopt},
      {"ignoring", os::UrlCachePolicy::ReloadIgnoringLocalAndRemoteCacheData, std::nullopt,
       "no-cache", "no-cache"},
      // The caller's own header stands.
      {"own header", os::UrlCachePolicy::ReloadIgnoringLocalAndRemoteCacheData, "max-age=0",
       "max-age=0", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    os::UrlRequest request;
    request.url = backend.url("fresh");
    request.cachePolicy = c.policy;
    if (c.ownCacheControl) request.headers.set("Cache-Control", *c.ownCacheControl);
    EXPECT_FALSE(transfer(request).error);
    auto sent = backend.lastRequest("fresh");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->header("Cache-Control"), c.cacheControl);
    EXPECT_EQ(sent->header("Pragma"), c.pragma);
  }
}

TEST_F(UrlSessionTest, RefusesWhatItMayNotSendWithoutSendingIt) {
  struct Case {
    std::string url;
    std::int64_t code;
  };
  // The first is plain HTTP to a host that is not loopback, the second a scheme the session does
  // not handle even on loopback, and the last two do not parse as addresses.
  const Case cases[] = {
      {"http://example.com/api", os::UrlErrorCode::SecureConnectionRequired},
      {"ftp://127.0.0.1/file", os::UrlErrorCode::UnsupportedURL},
      {"not a url", os::UrlErrorCode::BadURL},
      {"", os::UrlErrorCode::BadURL},
  };
  for (const auto& c : cases) {
    os::UrlRequest request;
    request.url = c.url;
    os::UrlResult r = transfer(request);
    ASSERT_TRUE(r.error) << c.url;
    EXPECT_EQ(r.error->code, c.code) << c.url;
    EXPECT_EQ(r.error->localizedDescription, os::urlErrorDescription(c.code));
    // A refusal carries no response, unlike a connection lost after the head arrived.
    EXPECT_FALSE(r.response);
  }
}

TEST_F(UrlSessionTest, PlainHttpAllowedForPublicContentStillRefusesAnyCredential) {
  struct Case {
    const char* what;
    std::string url;
    const char* header;  // a header the request carries, nullptr for none
  };
  // allowsPlainHTTP is set for each case, so the refusal must come from the credential: three
  // travel in a header and one in the user part of the address.
  const Case cases[] = {
      {"a cookie", "http://images.example/a.png", "Cookie"},
      {"an authorisation", "http://images.example/a.png", "Authorization"},
      {"a proxy authorisation", "http://images.example/a.png", "Proxy-Authorization"},
      {"a user name in the address", "http://user:pw@images.example/a.png", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    os::UrlRequest request;
    request.url = c.url;
    request.allowsPlainHTTP = true;
    if (c.header) request.headers.set(c.header, "secret");
    os::UrlResult r = transfer(request);
    ASSERT_TRUE(r.error);
    EXPECT_EQ(r.error->code, os::UrlErrorCode::SecureConnectionRequired);
    EXPECT_FALSE(r.response);
  }
}

TEST_F(UrlSessionTest, RefusesAServerWhoseCertificateItCannotVerify) {
  FakeBackend tls(FakeBackend::Scheme::Https);
  tls.reply("secret", R"({"success":1})");
  os::UrlRequest request;
  request.url = tls.url("secret");
  os::UrlResult r = transfer(request);
  ASSERT_TRUE(r.error);
  EXPECT_EQ(r.error->code, os::UrlErrorCode::ServerCertificateUntrusted);
  // The transfer must fail during the handshake, before the request with its path and headers
  // reaches the backend.
  EXPECT_TRUE(tls.requests().empty());
}

TEST_F(UrlSessionTest, TimesOutOnTheClock) {
  FakeBackend::Reply hang;
  hang.hang = true;
  backend.reply("slow", hang);
  os::UrlRequest request;
  request.url = backend.url("slow");
  request.timeoutInterval = 5;
  auto timed = start(request);
  // Zero turns the time-out off. The request is copied into start, so changing it here leaves the
  // first transfer at 5.
  request.timeoutInterval = 0;
  auto forever = start(request);
  // Both requests must have reached the backend before the clock moves, so that the time is
  // counted against transfers already running.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return backend.requests("slow").size() == 2; }, 10));

  os::Clock::advance(4.9);
  os::MainQueue::pump();
  {
    std::lock_guard<std::mutex> lock(timed->mutex);
    EXPECT_FALSE(timed->result);
  }
  // 4.9 + 0.1 reaches the limit of 5 exactly; at 4.9 the transfer was still pending.
  os::Clock::advance(0.1);
  os::UrlResult r = wait(timed);
  ASSERT_TRUE(r.error);
  EXPECT_EQ(r.error->code, os::UrlErrorCode::TimedOut);

  // Without a time-out the transfer waits for the server.
  os::Clock::advance(1000);
  os::MainQueue::pump();
  {
    std::lock_guard<std::mutex> lock(forever->mutex);
    EXPECT_FALSE(forever->result);
  }
}

TEST_F(UrlSessionTest, ACancelledTransferEndsWithCancelled) {
  FakeBackend::Reply hang;
  hang.hang = true;
  backend.reply("slow", hang);
  os::UrlRequest request;
  request.url = backend.url("slow");
  auto pending = std::make_shared<Pending>();
  auto id = os::UrlSession::shared().start(request, [pending](os::UrlResult r) {
    {
      std::lock_guard<std::mutex> lock(pending->mutex);
      pending->result = std::move(r);
    }
    os::MainQueue::async([] {});
  });
  // Waiting for the request to arrive makes this a cancel of a running transfer, not of one still
  // queued.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return !backend.requests("slow").empty(); }, 10));
  os::UrlSession::shared().cancel(id);
  os::UrlResult r = wait(pending);
  ASSERT_TRUE(r.error);
  EXPECT_EQ(r.error->code, os::UrlErrorCode::Cancelled);
}

TEST_F(UrlSessionTest, ADroppedConnectionIsALostConnection) {
  FakeBackend::Reply drop;
  drop.drop = true;
  drop.status = 403;
  backend.reply("gone", drop);
  os::UrlRequest request;
  request.url = backend.url("gone");
  os::UrlResult r = transfer(request);
  ASSERT_TRUE(r.error);
  EXPECT_EQ(r.error->code, os::UrlErrorCode::NetworkConnectionLost);
  // The head had arrived: its status stays readable.
  ASSERT_TRUE(r.response);
  EXPECT_EQ(r.response->statusCode, 403);
}

TEST_F(UrlSessionTest, ManyTransfersRunTogetherOnTheOneWorker) {
  backend.reply("n", "{}");
  // All 20 start before the first wait. The query differs in each, but the backend counts them
  // under the one path "n".
  std::vector<std::shared_ptr<Pending>> all;
  for (int i = 0; i < 20; ++i) {
    os::UrlRequest request;
    request.url = backend.url("n") + "?i=" + std::to_string(i);
    all.push_back(start(request));
  }
  for (auto& p : all) {
    os::UrlResult r = wait(p);
    EXPECT_FALSE(r.error);
    EXPECT_FALSE(p->onMainQueue);
  }
  EXPECT_EQ(backend.requests("n").size(), 20u);
}

// A transfer still running when the process resets lets its caller's block go on the thread that
// resets, never on the session's worker: the block may hold the last reference to a screen.
TEST_F(UrlSessionTest, AResetLetsGoOfRunningTransfersBlocksOnTheResettingThread) {
  FakeBackend::Reply hang;
  hang.hang = true;
  backend.reply("slow", hang);
  // Its destructor records the thread that dropped the last reference: 1 for the main thread, 0
  // for another. The flag is shared separately because it must outlive the owner.
  struct Owner {
    std::shared_ptr<std::atomic<int>> releasedOnMain;
    ~Owner() { *releasedOnMain = os::MainQueue::isMainThread() ? 1 : 0; }
  };
  auto releasedOnMain = std::make_shared<std::atomic<int>>(-1);
  auto owner = std::make_shared<Owner>();
  owner->releasedOnMain = releasedOnMain;
  os::UrlRequest request;
  request.url = backend.url("slow");
  os::UrlSession::shared().start(request, [owner](os::UrlResult) {});
  // Leaves the block as the only holder, so the destructor runs exactly when the session lets the
  // block go.
  owner.reset();
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return !backend.requests("slow").empty(); }, 10));
  // -1 means not yet destroyed: the session still holds the block while the transfer hangs.
  ASSERT_EQ(releasedOnMain->load(), -1);

  restart();
  EXPECT_EQ(releasedOnMain->load(), 1);
}

// The observer sees each finished transfer, answered or refused, until it is cleared.
TEST_F(UrlSessionTest, TheTransferObserverSeesEveryFinishedTransferUntilCleared) {
  backend.reply("seen", R"({"ok":1})");
  struct Seen {
    std::string url;
    int status = 0;
    bool failed = false;
  };
  // Shared pointers let the observer keep the list and its mutex alive for as long as it is
  // installed.
  auto seen = std::make_shared<std::vector<Seen>>();
  auto mutex = std::make_shared<std::mutex>();
  os::UrlSession::setTransferObserver(
      [seen, mutex](const os::UrlRequest& request, const os::UrlResult& result) {
        std::lock_guard<std::mutex> lock(*mutex);
        seen->push_back({request.url, result.response ? result.response->statusCode : 0,
                         result.error.has_value()});
      });
  auto get = [](std::string url) {
    os::UrlRequest r;
    r.url = std::move(url);
    return r;
  };
  os::UrlResult answered = transfer(get(backend.url("seen")));
  os::UrlResult refused = transfer(get("http://example.com/plain"));
  // Cleared after the second transfer, so the third completes normally yet adds nothing: the list
  // must hold two entries.
  os::UrlSession::setTransferObserver(nullptr);
  os::UrlResult unseen = transfer(get(backend.url("seen")));

  EXPECT_FALSE(answered.error);
  EXPECT_TRUE(refused.error);
  EXPECT_FALSE(unseen.error);
  std::lock_guard<std::mutex> lock(*mutex);
  ASSERT_EQ(seen->size(), 2u);
  EXPECT_EQ((*seen)[0].url, backend.url("seen"));
  EXPECT_EQ((*seen)[0].status, 200);
  EXPECT_FALSE((*seen)[0].failed);
  // A refused transfer never reaches a server, yet the observer still gets its address and the
  // error.
  EXPECT_EQ((*seen)[1].url, "http://example.com/plain");
  EXPECT_TRUE((*seen)[1].failed);
}

}  // namespace
