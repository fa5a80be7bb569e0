/*
 * Checks that an animation view takes its name, length and size from a JSON file, and for how long
 * it then reports that it is playing. The fixture writes small files into the harness's sandbox, a
 * view loads one by path or by resource name, and the test moves the harness's clock forward to
 * see on which side of the expected end the play still runs.
 */
#include "platform/ui/AnimationView.h"

#include <gtest/gtest.h>

#include "platform/os/Bundle.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Process.h"
#include "tests/support/platform/ScreenHarness.h"
#include "tests/support/platform/TestFixture.h"

namespace {

class AnimationViewTest : public TestFixture {
 protected:
  // A failed write marks the test as failed but still returns the path, so the test body runs on.
  std::string write(const std::string& name, const std::string& json) {
    std::string path = os::fs::join(h.sandboxRoot, name);
    EXPECT_TRUE(os::fs::writeFileAtomically(path, json));
    return path;
  }
  ScreenHarness h;
};

// 45 frames at 30 per second: 1.5 seconds.
constexpr const char* kSpinner =
    R"({"v":"5.7.4","nm":"spinner","fr":30,"ip":0,"op":45,"w":120,"h":80,"layers":[]})";

TEST_F(AnimationViewTest, PlaysOnceForItsDurationOverItsSpeed) {
  auto view = std::make_shared<ui::AnimationView>(write("spinner.json", kSpinner));
  ASSERT_TRUE(view->hasAnimation());
  EXPECT_EQ(view->animationName(), "spinner");
  EXPECT_DOUBLE_EQ(view->animationDuration(), 1.5);
  EXPECT_EQ(view->intrinsicContentSize(), (ui::Size{120, 80}));
  // At speed 1.5 the 1.5 seconds of frames last 1.5 / 1.5 = 1 second: still playing at 0.99, over
  // at 1.01.
  view->setAnimationSpeed(1.5);
  view->play();
  h.advance(0.99);
  EXPECT_TRUE(view->isAnimationPlaying());
  h.advance(0.02);
  EXPECT_FALSE(view->isAnimationPlaying());
}

TEST_F(AnimationViewTest, ALoopPlaysUntilStoppedAndAStopEndsAnEarlierPlay) {
  auto view = std::make_shared<ui::AnimationView>(write("spinner.json", kSpinner));
  view->setLoopAnimation(true);
  view->play();
  h.advance(100);
  EXPECT_TRUE(view->isAnimationPlaying());
  view->stop();
  EXPECT_FALSE(view->isAnimationPlaying());

  // The end of a stopped play does not end the next one early.
  view->setLoopAnimation(false);
  view->play();
  h.advance(1.0);
  view->stop();
  view->play();
  // The stopped play had 0.5 seconds left. If its end were still pending, it would fall halfway
  // through this second and stop the new play, which itself runs for 1.5.
  h.advance(1.0);
  EXPECT_TRUE(view->isAnimationPlaying());
}

TEST_F(AnimationViewTest, AMissingOrMalformedFileGivesNoAnimation) {
  // The last file is valid JSON, but its first and last frame are both 10, so it has no length to
  // play.
  const std::string files[] = {
      os::fs::join(h.sandboxRoot, "absent.json"),
      write("text.json", "not json"),
      write("still.json", R"({"fr":30,"ip":10,"op":10,"w":10,"h":10})"),
  };
  for (const auto& path : files) {
    ui::AnimationView view(path);
    EXPECT_FALSE(view.hasAnimation()) << path;
    view.play();
    EXPECT_FALSE(view.isAnimationPlaying()) << path;
  }
}

TEST_F(AnimationViewTest, NamedLoadsAResourceByItsFullName) {
  const std::string resources = os::fs::join(h.sandboxRoot, "res");
  ASSERT_TRUE(os::fs::writeFileAtomically(os::fs::join(resources, "anim/spin.json"), kSpinner));
  os::Bundle::setResourcesPath(resources);
  os::resetProcess();  // the bundle takes its folder when first used
  // The file is found by name although it lies in the anim subfolder, but the name must include
  // its extension.
  EXPECT_TRUE(ui::AnimationView::named("spin.json")->hasAnimation());
  EXPECT_FALSE(ui::AnimationView::named("spin")->hasAnimation());
  os::Bundle::setResourcesPath("");
}

}  // namespace
