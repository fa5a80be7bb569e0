#include "tools/servers/FakeBackend.h"

#include <gtest/gtest.h>

#include <mutex>

#include "platform/os/MainQueue.h"
#include "platform/os/UrlSession.h"
#include "tests/support/platform/TestFixture.h"

namespace {

class FakeBackendTest : public TestFixture {
 protected:
  // One plain transfer, waited for on the main queue.
  os::UrlResult send(const std::string& path, const std::string& body) {
    auto mutex = std::make_shared<std::mutex>();
    auto out = std::make_shared<std::optional<os::UrlResult>>();
    os::UrlRequest request;
    request.url = backend.url(path);
    request.method = "POST";
    request.body = body;
    os::UrlSession::shared().start(request, [mutex, out](os::UrlResult r) {
      std::lock_guard<std::mutex> lock(*mutex);
      *out = std::move(r);
      os::MainQueue::async([] {});
    });
    EXPECT_TRUE(os::MainQueue::runUntil(
        [&] {
          std::lock_guard<std::mutex> lock(*mutex);
          return out->has_value();
        },
        10));
    std::lock_guard<std::mutex> lock(*mutex);
    return out->value_or(os::UrlResult{});
  }

  FakeBackend backend;
};

// A held reply answers only once the test releases it: a later request of the same path gets the
// standing reply first.
TEST_F(FakeBackendTest, AHeldReplyAnswersWhenReleased) {
  FakeBackend::Reply late;
  late.body = "late";
  const auto held = backend.holdOnce("page", late);
  backend.reply("page", "now");
  auto mutex = std::make_shared<std::mutex>();
  auto answers = std::make_shared<std::vector<std::string>>();
  auto start = [&] {
    os::UrlRequest request;
    request.url = backend.url("page");
    request.method = "POST";
    os::UrlSession::shared().start(request, [mutex, answers](os::UrlResult r) {
      std::lock_guard<std::mutex> lock(*mutex);
      answers->push_back(r.body);
      os::MainQueue::async([] {});
    });
  };
  auto count = [&] {
    std::lock_guard<std::mutex> lock(*mutex);
    return answers->size();
  };
  start();
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return backend.requests("page").size() == 1; }, 10));
  start();
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return count() == 1; }, 10));
  EXPECT_EQ(answers->front(), "now");
  backend.release(held);
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return count() == 2; }, 10));
  EXPECT_EQ(answers->back(), "late");
}

// A responder answers from the request; a one-shot reply still goes first, and a later reply()
// takes the path back.
TEST_F(FakeBackendTest, ARespondersReplyDependsOnTheRequest) {
  backend.respond("login", [](const FakeBackend::Request& r) {
    FakeBackend::Reply reply;
    reply.body = os::stringOr(os::member(r.json(), "password")) == "right" ? R"({"success":1})"
                                                                           : R"({"success":0})";
    return reply;
  });
  FakeBackend::Reply first;
  first.status = 503;
  backend.replyOnce("login", first);

  struct Case {
    const char* body;
    int status;
    const char* answer;
  };
  const Case cases[] = {
      {R"({"password":"right"})", 503, ""},
      {R"({"password":"right"})", 200, R"({"success":1})"},
      {R"({"password":"wrong"})", 200, R"({"success":0})"},
      {"not json", 200, R"({"success":0})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    os::UrlResult r = send("login", c.body);
    ASSERT_TRUE(r.response);
    EXPECT_EQ(r.response->statusCode, c.status);
    if (c.status == 200) {
      EXPECT_EQ(r.body, c.answer);
    }
  }

  backend.reply("login", R"({"fixed":1})");
  EXPECT_EQ(send("login", R"({"password":"right"})").body, R"({"fixed":1})");
  EXPECT_EQ(backend.requests("login").size(), 5u);
}

}  // namespace
