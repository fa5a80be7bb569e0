/*
 * Loads pictures through the shared image loader from a fake backend and checks what reaches the
 * callback, what is cached and what is not. The fixture turns the callback into a plain return
 * value, so most tests read as a serve followed by a load. Since the loader keeps memory and disk
 * copies, tests clear one or both to tell where an answer came from.
 */
#include "platform/device/RemoteImageLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "tests/support/platform/FakeBackend.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/platform/TestFixture.h"
#include "tests/support/platform/TestImages.h"

namespace {

// Holds copies of what the callback received by reference, so that it can be inspected after the
// callback has returned.
struct Answer {
  std::shared_ptr<ui::Image> image;
  os::Data data;
  std::optional<os::UrlError> error;
  bool finished = false;
};

class RemoteImageLoaderTest : public TestFixture {
 protected:
  // Makes an asynchronous load look synchronous by running the main queue until the callback has
  // fired. If it never fires, the expectation fails and an empty Answer is returned, so the caller
  // does not read a missing value.
  Answer load(const std::string& url) {
    std::optional<Answer> answer;
    os::RemoteImageLoader::shared().loadImage(
        url, [&](const std::shared_ptr<ui::Image>& image, const os::Data& data,
                 const std::optional<os::UrlError>& error, bool finished) {
          answer = Answer{image, data, error, finished};
        });
    EXPECT_TRUE(os::MainQueue::runUntil([&] { return answer.has_value(); }));
    return answer.value_or(Answer{});
  }
  void serve(const std::string& path, const std::string& body, const std::string& type) {
    FakeBackend::Reply reply;
    reply.body = body;
    reply.contentType = type;
    backend.reply(path, reply);
  }

  FakeBackend backend;
};

TEST_F(RemoteImageLoaderTest, FetchesOnceThenAnswersFromMemoryAndDiskWithoutData) {
  const auto png = testPicture(8, 6, false)->pngData();
  serve("img/a.png", std::string(png.begin(), png.end()), "image/png");
  const std::string url = backend.url("img/a.png");

  auto first = load(url);
  ASSERT_FALSE(first.error);
  ASSERT_NE(first.image, nullptr);
  EXPECT_EQ(first.image->size(), (ui::Size{8, 6}));
  // The first answer carries the served bytes unchanged, not a new encoding of the picture.
  EXPECT_EQ(first.data, png);
  EXPECT_TRUE(first.finished);
  EXPECT_EQ(os::RemoteImageLoader::shared().cachedData(url), png);

  auto fromMemory = load(url);
  // Dropping the memory copies leaves the disk as the only place that can answer the next load
  // without a request.
  os::RemoteImageLoader::shared().clearMemory();
  auto fromDisk = load(url);
  for (const auto* cached : {&fromMemory, &fromDisk}) {
    EXPECT_NE(cached->image, nullptr);
    // A cached answer brings the image alone. A caller that needs the bytes has to ask cachedData
    // for them.
    EXPECT_TRUE(cached->data.empty());
    EXPECT_FALSE(cached->error);
  }
  // Three loads, one request: the second and third never reached the backend.
  EXPECT_EQ(backend.requests("img/a.png").size(), 1u);
}

TEST_F(RemoteImageLoaderTest, GifDataIsKeptWithoutAStillImageAndFailuresAreNotCached) {
  const std::string gif = testGif(4, 4, {10, 10});
  serve("img/a.gif", gif, "image/gif");
  serve("img/junk.png", "not an image", "image/png");
  auto animated = load(backend.url("img/a.gif"));
  EXPECT_FALSE(animated.error);
  // No error and no image together are a valid outcome for a GIF, so a caller has to look at the
  // data before treating a null image as a failure.
  EXPECT_EQ(animated.image, nullptr);
  EXPECT_EQ(std::string(animated.data.begin(), animated.data.end()), gif);

  struct Case {
    std::string url;
    std::int64_t code;
  };
  // A missing file and a body that is no image share one code, while an address the loader cannot
  // use gets the other.
  const Case failures[] = {
      {backend.url("img/missing.png"), os::UrlErrorCode::BadServerResponse},  // 404
      {backend.url("img/junk.png"), os::UrlErrorCode::BadServerResponse},
      {"ftp://images.example/a.png", os::UrlErrorCode::BadURL},
      {"", os::UrlErrorCode::BadURL},
  };
  for (const auto& c : failures) {
    SCOPED_TRACE(c.url);
    auto answer = load(c.url);
    ASSERT_TRUE(answer.error);
    EXPECT_EQ(answer.error->code, c.code);
    EXPECT_EQ(answer.image, nullptr);
    EXPECT_FALSE(os::RemoteImageLoader::shared().cachedData(c.url));
  }
}

TEST_F(RemoteImageLoaderTest, ACancelledLoadNeverAnswers) {
  FakeBackend::Reply slow;
  slow.body = "x";
  // The reply is kept back so that the cancellation certainly comes before it; otherwise the load
  // could finish first.
  const auto held = backend.holdOnce("img/slow.png", slow);
  bool answered = false;
  auto op = os::RemoteImageLoader::shared().loadImage(
      backend.url("img/slow.png"),
      [&](const std::shared_ptr<ui::Image>&, const os::Data&, const std::optional<os::UrlError>&,
          bool) { answered = true; });
  op->cancel();
  EXPECT_TRUE(op->isCancelled());
  backend.release(held);
  // Gives a late answer time to show up before its absence is checked.
  EXPECT_TRUE(waitUntilQuiet());
  EXPECT_FALSE(answered);
}

// Images kept under keys of the caller's own, from any thread, until the cache is emptied.
TEST_F(RemoteImageLoaderTest, StoresUnderAnyKeyFromAnyThreadUntilCleared) {
  auto& loader = os::RemoteImageLoader::shared();
  const auto picture = testPicture(4, 3, false);
  // Joined before the lookup, so the picture is stored by the time it is asked for.
  std::thread writer([&] { loader.storeImage(picture, "new/onlineInspection/A.jpg"); });
  writer.join();
  auto found = loader.imageForKey("new/onlineInspection/A.jpg");
  ASSERT_TRUE(found);
  // Compares pixels and not pointers, so the check does not depend on getting the same object
  // back.
  EXPECT_EQ(found->pixels(), picture->pixels());
  EXPECT_FALSE(loader.imageForKey("new/onlineInspection/B.jpg"));

  // From disk once memory is gone.
  loader.clearMemory();
  std::shared_ptr<ui::Image> fromDisk;
  std::thread reader([&] { fromDisk = loader.imageForKey("new/onlineInspection/A.jpg"); });
  reader.join();
  ASSERT_TRUE(fromDisk);
  EXPECT_EQ(fromDisk->pixels(), picture->pixels());

  // Unlike clearMemory, this removes the disk copy too, so the same lookup that just succeeded now
  // finds nothing.
  loader.clearAll();
  EXPECT_FALSE(loader.imageForKey("new/onlineInspection/A.jpg"));
  EXPECT_FALSE(loader.cachedData("new/onlineInspection/A.jpg"));
}

}  // namespace
