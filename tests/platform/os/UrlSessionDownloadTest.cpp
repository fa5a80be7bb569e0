/*
 * Runs downloads through the shared session against a fake backend and checks the file, the
 * progress reports and the error that come out, then checks how a response picks a file name. Each
 * download posts its outcome from the session's callbacks into a mutex-guarded record while the
 * test drives the main queue until the result appears. The last test builds responses by hand and
 * needs no session or backend.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Sandbox.h"
#include "platform/os/UrlSession.h"
#include "tests/support/platform/FakeBackend.h"
#include "tests/support/platform/TestFixture.h"

namespace {

class UrlSessionDownloadTest : public TestFixture {
 protected:
  struct Pending {
    std::mutex mutex;
    std::vector<std::pair<std::int64_t, std::int64_t>> progress;
    std::optional<os::UrlDownloadResult> result;
  };

  // Starts a download and returns once its result is in or the wait limit of 10 runs out. The
  // callbacks hold the record by shared pointer, so a late callback after a failed wait still has
  // somewhere to write.
  std::shared_ptr<Pending> download(const std::string& url) {
    auto pending = std::make_shared<Pending>();
    os::UrlRequest request;
    request.url = url;
    os::UrlSession::shared().download(
        std::move(request),
        [pending](std::int64_t written, std::int64_t expected) {
          std::lock_guard<std::mutex> lock(pending->mutex);
          pending->progress.emplace_back(written, expected);
        },
        [pending](os::UrlDownloadResult r) {
          {
            std::lock_guard<std::mutex> lock(pending->mutex);
            pending->result = std::move(r);
          }
          // Posted after the lock is released, since the predicate that the woken main queue runs
          // takes the same mutex.
          os::MainQueue::async([] {});
        });
    EXPECT_TRUE(os::MainQueue::runUntil(
        [&] {
          std::lock_guard<std::mutex> lock(pending->mutex);
          return pending->result.has_value();
        },
        10));
    return pending;
  }

  // Numbers joined by commas, so a lost or reordered piece changes the text. The loop stops on the
  // first size of at least 300000, which is 300002 bytes.
  static std::string bigBody() {
    std::string body;
    for (int i = 0; body.size() < 300000; ++i) body += std::to_string(i) + ",";
    return body;
  }

  FakeBackend backend;
};

TEST_F(UrlSessionDownloadTest, WritesTheBodyToAFileAndReportsGrowingProgressToTheStatedSize) {
  const std::string body = bigBody();
  FakeBackend::Reply reply;
  reply.body = body;
  reply.contentType = "application/zip";
  backend.reply("pkg/p.zip", reply);
  auto pending = download(backend.url("pkg/p.zip"));
  ASSERT_TRUE(pending->result->location);
  EXPECT_FALSE(pending->result->error);
  EXPECT_EQ(os::fs::readFile(*pending->result->location), body);
  EXPECT_TRUE(os::fs::isInside(os::Sandbox::tmp(), *pending->result->location));
  // An empty list would make the loop below pass without checking anything and leave back()
  // undefined.
  ASSERT_FALSE(pending->progress.empty());
  for (size_t i = 1; i < pending->progress.size(); ++i)
    EXPECT_GT(pending->progress[i].first, pending->progress[i - 1].first);
  EXPECT_EQ(pending->progress.back(), std::make_pair(static_cast<std::int64_t>(body.size()),
                                                     static_cast<std::int64_t>(body.size())));
  EXPECT_EQ(pending->result->response->suggestedFilename(), "p.zip");
}

TEST_F(UrlSessionDownloadTest, ABodyOfUnstatedSizeReportsNoExpectedSize) {
  const std::string body = bigBody();
  FakeBackend::Reply reply;
  reply.body = body;
  reply.unstatedLength = true;
  backend.reply("pkg/q.zip", reply);
  auto pending = download(backend.url("pkg/q.zip"));
  ASSERT_TRUE(pending->result->location);
  EXPECT_EQ(os::fs::readFile(*pending->result->location), body);
  EXPECT_FALSE(pending->result->response->headers.get("Content-Length"));
  ASSERT_FALSE(pending->progress.empty());
  // With no stated length the expected size is reported as -1, while the written count still ends
  // at the full body.
  for (const auto& [written, expected] : pending->progress) EXPECT_EQ(expected, -1);
  EXPECT_EQ(pending->progress.back().first, static_cast<std::int64_t>(body.size()));
}

TEST_F(UrlSessionDownloadTest, AFailedDownloadLeavesNoFileBehind) {
  FakeBackend::Reply reply;
  reply.body = bigBody();
  reply.drop = true;
  backend.reply("pkg/r.zip", reply);
  auto dropped = download(backend.url("pkg/r.zip"));
  EXPECT_TRUE(dropped->result->error);
  EXPECT_FALSE(dropped->result->location);

  auto refused = download("http://example.com/p.zip");  // plain HTTP off loopback
  ASSERT_TRUE(refused->result->error);
  EXPECT_EQ(refused->result->error->code, os::UrlErrorCode::SecureConnectionRequired);
  // Covers both downloads above: the dropped one must leave no partial file, and the refused one
  // must create nothing.
  EXPECT_TRUE(os::fs::listDirectory(os::Sandbox::tmp()).empty());
}

TEST(UrlResponseSuggestedFilename, IsABareNameFromTheHeaderOrTheAddress) {
  struct Case {
    const char* url;
    const char* disposition;
    const char* name;
  };
  // The address is percent-decoded before its last part is taken: "..%2F..%2Fescape" becomes
  // "../../escape" and yields "escape". A header name of ".." is unusable, so the address supplies
  // "x.zip"; where neither gives a name the result is "Unknown".
  const Case cases[] = {
      {"https://h/a/b/pkg.zip?x=1#f", nullptr, "pkg.zip"},
      {"https://h/a/%E8%A1%A5%E4%B8%81.zip", nullptr, "补丁.zip"},
      {"https://h/a/x.zip", "attachment; filename=\"given.zip\"", "given.zip"},
      {"https://h/a/x.zip", "attachment; filename=plain.zip; size=3", "plain.zip"},
      {"https://h/a/x.zip", "attachment; filename=\"../../evil.zip\"", "evil.zip"},
      {"https://h/a/x.zip", "attachment; filename=\"..\"", "x.zip"},
      {"https://h/a/%2E%2E", nullptr, "Unknown"},
      {"https://h/a/..%2F..%2Fescape", nullptr, "escape"},
      {"https://h/", nullptr, "Unknown"},
      {"https://h", nullptr, "Unknown"},
      {"https://h/dir/.", nullptr, "Unknown"},
  };
  for (const auto& c : cases) {
    os::UrlResponse response;
    response.url = c.url;
    if (c.disposition) response.headers.set("Content-Disposition", c.disposition);
    EXPECT_EQ(response.suggestedFilename(), c.name)
        << c.url << " " << (c.disposition ? c.disposition : "");
  }
}

}  // namespace
