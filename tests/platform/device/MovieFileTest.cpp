/*
 * Checks a small movie format that holds a length, a rotation and timed still frames, by writing,
 * reading back and damaging it. The fixture's helpers build one movie with two frames, and the
 * tests ask it for the picture at chosen times.
 */
#include "platform/device/MovieFile.h"

#include <gtest/gtest.h>

#include "platform/device/MediaDuration.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Sandbox.h"
#include "tests/support/platform/TestFixture.h"

namespace {

// The first frame has two different pixels, so a turn can be followed by where red lands. The
// second is plain green, which tells it apart from the first.
class MovieFileTest : public TestFixture {
 protected:
  // Two pixels side by side, red then blue.
  static os::Data redBlue() {
    std::vector<std::uint8_t> rgba{255, 0, 0, 255, 0, 0, 255, 255};
    return ui::Image(2, 1, 1, rgba).pngData();
  }
  static os::Data green() { return ui::Image::filled(ui::Color(0, 1, 0), {1, 1})->pngData(); }
  static os::MovieFile movie(int rotation) {
    os::MovieFile m;
    m.duration = 3;
    m.rotation = rotation;
    m.frames = {{0.5, redBlue()}, {1.5, green()}};
    return m;
  }
  static ui::Color pixel(const ui::ImagePtr& image, int x, int y) { return image->pixelAt(x, y); }
};

TEST_F(MovieFileTest, FrameAtATimeStandsUpright) {
  const std::string path = os::fs::join(os::Sandbox::documents(), "M.mp4");
  struct Case {
    int rotation;
    int width, height;
    // Where the red pixel ends up.
    int redX, redY;
  };
  // Turns are clockwise. At 90 the left pixel, red, comes to the top and 2 x 1 becomes 1 x 2; at
  // 180 red moves to the right; at 270 it ends at the bottom.
  const Case cases[] = {{0, 2, 1, 0, 0}, {90, 1, 2, 0, 0}, {180, 2, 1, 1, 0}, {270, 1, 2, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rotation);
    ASSERT_TRUE(movie(c.rotation).writeToFile(path));
    auto read = os::MovieFile::fromFile("file://" + path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->duration, 3);
    EXPECT_EQ(read->frames.size(), 2u);
    // No frame has started by then.
    EXPECT_FALSE(read->imageAt(0.25));
    // The frame shown is the latest one that has started: at 1.0 that is the frame of 0.5, and at
    // 2.0 the one of 1.5.
    auto first = read->imageAt(1.0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->pixelWidth(), c.width);
    EXPECT_EQ(first->pixelHeight(), c.height);
    EXPECT_EQ(pixel(first, c.redX, c.redY), ui::Color(1, 0, 0));
    auto second = read->imageAt(2.0);
    ASSERT_TRUE(second);
    EXPECT_EQ(pixel(second, 0, 0), ui::Color(0, 1, 0));
  }
  // Its own length, unless one was set for its address.
  EXPECT_EQ(os::MediaDuration::shared().secondsOf("file://" + path), 3);
  EXPECT_EQ(os::MediaDuration::shared().secondsOf(path), 3);
  os::MediaDuration::shared().setSeconds("file://" + path, 9);
  EXPECT_EQ(os::MediaDuration::shared().secondsOf("file://" + path), 9);
  EXPECT_EQ(os::MediaDuration::shared().secondsOf("file:///none.mp4"), 0);
}

TEST_F(MovieFileTest, DamagedFilesAreNoMovie) {
  // The intact bytes must parse first, or the "cut short" case would prove nothing.
  const std::string good = movie(0).data();
  ASSERT_TRUE(os::MovieFile::fromData(good));
  // A frame line gives a start time and a byte count, followed by that many bytes and a line
  // break. "frame 1 99" promises 99 bytes where four remain.
  const std::string header = "PLMOVIE 1\nduration 2\nrotation 0\n";
  const struct {
    const char* label;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"other format", "RIFF\nduration 2\nrotation 0\n"},
      {"odd turn", "PLMOVIE 1\nduration 2\nrotation 45\n"},
      {"no length", "PLMOVIE 1\nduration nan\nrotation 0\n"},
      {"negative length", "PLMOVIE 1\nduration -1\nrotation 0\n"},
      {"frame longer than the file", header + "frame 1 99\nabc\n"},
      {"frame without its break", header + "frame 1 3\nabc"},
      {"frame at no time", header + "frame x 3\nabc\n"},
      {"cut short", good.substr(0, good.size() - 5)},
  };
  for (const auto& c : cases) EXPECT_FALSE(os::MovieFile::fromData(c.bytes)) << c.label;

  // A frame whose picture does not decode shows nothing.
  auto movieOfText = os::MovieFile::fromData(header + "frame 0 3\nabc\n");
  // Reading checks the layout but not the pictures: "abc" has its three promised bytes, so the
  // movie is accepted and the failure shows only in imageAt.
  ASSERT_TRUE(movieOfText);
  EXPECT_FALSE(movieOfText->imageAt(1));
}

}  // namespace
