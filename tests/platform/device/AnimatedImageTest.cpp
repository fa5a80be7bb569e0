/*
 * Decodes GIF bytes built in memory by testGif and checks the frames, delays and loop count that
 * come out. The helper turns the generated string into the data type that the decoder takes. One
 * test covers well-formed files, the other input that is refused or cut short.
 */
#include "platform/device/AnimatedImage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/platform/TestImages.h"

namespace {

os::Data bytes(const std::string& s) {
  return os::Data(s.begin(), s.end());
}

TEST(AnimatedImage, KeepsEveryFrameWithItsDelayAndTheLoopCount) {
  struct Case {
    const char* what;
    std::vector<int> delays;
    std::optional<int> loop;
    std::vector<double> expectedDelays;
    int expectedLoops;
  };
  // Delays go in as hundredths of a second, so 150 becomes 1.5 s. A delay of 2 is exactly 0.02 s
  // and is kept, while 1 and 0 become 0.1 s. No loop block means one play, and a loop count of 0
  // means for ever.
  const Case cases[] = {
      {"one still frame, no loop block", {0}, std::nullopt, {0.1}, 1},
      {"three frames for ever", {5, 20, 150}, 0, {0.05, 0.2, 1.5}, 0},
      // Delays shorter than 0.02 s play as 0.1 s; a count of 2 repeats plays 3 times.
      {"too-short delays and repeats", {1, 2}, 2, {0.1, 0.02}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto image = os::AnimatedImage::fromGIFData(bytes(testGif(40, 30, c.delays, c.loop)));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), (ui::Size{40, 30}));
    ASSERT_EQ(image->frames().size(), c.expectedDelays.size());
    for (size_t i = 0; i < c.expectedDelays.size(); ++i) {
      EXPECT_DOUBLE_EQ(image->frames()[i].delay, c.expectedDelays[i]);
      EXPECT_EQ(image->frames()[i].rect, ui::Rect(0, 0, 40, 30));
    }
    EXPECT_EQ(image->loopCount(), c.expectedLoops);
  }
}

TEST(AnimatedImage, RefusesWhatIsNoGifAndKeepsTheWholeFramesOfACutFile) {
  EXPECT_EQ(os::AnimatedImage::fromGIFData(bytes("")), nullptr);
  EXPECT_EQ(os::AnimatedImage::fromGIFData(bytes("\x89PNG\r\n\x1a\n0000000")), nullptr);
  // A zero width and a file without frames are refused even though both come from the same
  // generator.
  EXPECT_EQ(os::AnimatedImage::fromGIFData(bytes(testGif(0, 10, {10}))), nullptr);
  EXPECT_EQ(os::AnimatedImage::fromGIFData(bytes(testGif(10, 10, {}))), nullptr);

  const std::string whole = testGif(10, 10, {10, 10, 10});
  // Cut inside the third frame: the first two stay.
  auto cut = os::AnimatedImage::fromGIFData(bytes(whole.substr(0, whole.size() - 6)));
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->frames().size(), 2u);
  EXPECT_TRUE(os::AnimatedImage::isGIF(bytes(whole)));
  // The three letters alone are too short to count as a GIF.
  EXPECT_FALSE(os::AnimatedImage::isGIF(bytes("GIF")));
}

}  // namespace
