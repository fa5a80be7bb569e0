/*
 * Loads pictures through the image handler from the harness's fake back-end and looks at what the
 * handler's callback receives. The pictures are served first, then asked for by addresses that
 * begin with "//", as pages write them. An animated picture and a still one arrive in different
 * members of the result, with the other left null. The back-end's request records show what really
 * went over the wire, which tells a cached answer from a fetched one.
 */
#include "shell/pages/XOGPLWXImgLoaderHandler.h"

#include <gtest/gtest.h>

#include "platform/os/MainQueue.h"
#include "tests/shell/pages/PagesFixture.h"
#include "tests/support/platform/TestImages.h"

namespace {

struct Answer {
  os::ScriptImage image;
  std::optional<os::UrlError> error;
  bool finished = false;
};

class ImgLoaderTest : public PagesFixture {
 protected:
  // Turns the callback into a return value by running the main queue until the optional is filled.
  // The callback writes to this frame's local, so the wait has to stay inside the function, with
  // the loader still alive. If no answer comes, the expectation fails and an empty, unfinished
  // answer is returned.
  Answer load(const std::string& url) {
    std::optional<Answer> answer;
    XOGPLWXImgLoaderHandler loader;
    loader.downloadImageWithURL(
        url, ui::Rect(0, 0, 10, 10), os::Value(),
        [&](const os::ScriptImage& image, const std::optional<os::UrlError>& error, bool finished) {
          answer = Answer{image, error, finished};
        });
    EXPECT_TRUE(os::MainQueue::runUntil([&] { return answer.has_value(); }));
    return answer.value_or(Answer{});
  }
  void serve(const std::string& path, const std::string& body) {
    FakeBackend::Reply reply;
    reply.body = body;
    // The still picture is served with this type too, so the content type cannot be what makes a
    // picture animated.
    reply.contentType = "image/gif";
    h->backend.reply(path, reply);
  }
};

TEST_F(ImgLoaderTest, AnAddressWithoutSchemeGoesOverHttpAndAGifIsHandedOnAnimated) {
  serve("img/x.gif", testGif(6, 4, {10, 20, 30}));
  const auto png = testPicture(5, 5, false)->pngData();
  serve("img/y.png", std::string(png.begin(), png.end()));
  // Cuts the five characters of "http:" off the base address and keeps the two slashes, so the
  // handler has to supply the scheme itself.
  const std::string hostAndPort = h->backend.baseUrl().substr(std::string("http:").size());
  // "//127.0.0.1:port/..." as a page gives it.
  const std::string gifAddress = hostAndPort + "img/x.gif";
  ASSERT_EQ(gifAddress.rfind("//", 0), 0u);

  // Fetched, then from the cache (no data comes with it: the disk copy is decoded).
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    auto gif = load(gifAddress);
    EXPECT_FALSE(gif.error);
    EXPECT_TRUE(gif.finished);
    ASSERT_NE(gif.image.animated, nullptr);
    // The test picture was made from a list of three values and has one frame for each. The second
    // round must find all three again, so the cached copy keeps its animation.
    EXPECT_EQ(gif.image.animated->frames().size(), 3u);
    EXPECT_EQ(gif.image.still, nullptr);
  }
  // Two loads but one request: the second round was answered without the back-end.
  EXPECT_EQ(h->backend.requests("img/x.gif").size(), 1u);
  ASSERT_TRUE(h->backend.lastRequest("img/x.gif"));
  // A picture request must not carry the session along, neither as a cookie nor as an
  // authorization header.
  EXPECT_FALSE(h->backend.lastRequest("img/x.gif")->header("Cookie"));
  EXPECT_FALSE(h->backend.lastRequest("img/x.gif")->header("Authorization"));

  auto still = load(hostAndPort + "img/y.png");
  ASSERT_NE(still.image.still, nullptr);
  EXPECT_EQ(still.image.animated, nullptr);

  // An address that cannot be used is still answered through the callback, with an error and an
  // empty image, so the caller is not left waiting.
  auto bad = load("not an address");
  ASSERT_TRUE(bad.error);
  EXPECT_TRUE(bad.image.empty());
}

}  // namespace
