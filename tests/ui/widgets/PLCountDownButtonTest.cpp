/*
 * Runs a countdown button on the harness clock and checks its title, colour, enabled state and how
 * often the owner's action is called. The mode and phone number are set before the countdown is
 * armed. In sign-in mode the button then waits for a tap, while in the other mode it starts
 * counting at once.
 */
#include "ui/widgets/PLCountDownButton.h"

#include <gtest/gtest.h>

#include "foundation/media/PLColor.h"
#include "platform/os/Clock.h"
#include "platform/ui/ScrollView.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

struct CountDownScene : WidgetScene {
  // Sets the button up on the screen in the mode, counting taps of the owner's action.
  std::shared_ptr<PLCountDownButton> setUp(bool loginCode, const std::string& phone, long from) {
    button->setIsLoginCode(loginCode);
    button->setPhoneNumber(phone);
    show(button);
    // The action captures the scene, so the scene has to outlive every tap on the button.
    button->countDownFromTime(from, [this] { ++requests; });
    h.pump();
    return button;
  }
  std::string title() const { return button->currentTitle().value_or(""); }

  std::shared_ptr<PLCountDownButton> button =
      std::make_shared<PLCountDownButton>(ui::Rect(200, 200, 100, 30));
  int requests = 0;
};

const ui::Color kBlue = PLColorFromHex("#1D9CF5");
const ui::Color kGrey = PLColorFromHex("#DCDCDC");

TEST(PLCountDownButton, SignInModeCountsOnlyForAnElevenCharacterPhoneNumber) {
  struct Case {
    const char* phone;
    const char* titleAfterTap;
    bool enabledAfterTap;
  };
  // Numbers of 10, 11 and 12 characters: only the middle one starts the count, and the others
  // leave the button enabled with its title unchanged.
  const Case cases[] = {
      {"1380013800", "获取验证码", true},
      {"13800138000", "60s", false},
      {"138001380001", "获取验证码", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phone);
    CountDownScene s;
    s.setUp(true, c.phone, 60);
    EXPECT_EQ(s.title(), "获取验证码");
    EXPECT_EQ(s.requests, 0);
    s.h.tap(s.button);
    // The action runs for a number of the wrong length too; the length decides only whether
    // counting starts.
    EXPECT_EQ(s.requests, 1);
    EXPECT_EQ(s.title(), c.titleAfterTap);
    EXPECT_EQ(s.button->isEnabled(), c.enabledAfterTap);
  }
}

TEST(PLCountDownButton, CountsDownToResendThenStartsAgainFromSixty) {
  CountDownScene s;
  s.setUp(false, "", 5);
  // The owner has sent the code already: counting starts at set-up without the action.
  EXPECT_EQ(s.title(), "5s");
  EXPECT_EQ(s.button->currentTitleColor(), kGrey);
  EXPECT_FALSE(s.button->isEnabled());
  EXPECT_EQ(s.requests, 0);

  s.h.advance(4);
  EXPECT_EQ(s.title(), "1s");
  // The fifth second goes straight from "1s" to the resend title; no "0s" is shown.
  s.h.advance(1);
  EXPECT_EQ(s.title(), "重新发送");
  EXPECT_EQ(s.button->currentTitleColor(), kBlue);
  EXPECT_TRUE(s.button->isEnabled());

  // The next count starts from 60 whatever the first started from.
  s.h.tap(s.button);
  EXPECT_EQ(s.requests, 1);
  EXPECT_EQ(s.title(), "60s");
  s.h.advance(59);
  EXPECT_EQ(s.title(), "1s");
  s.h.advance(1);
  EXPECT_EQ(s.title(), "重新发送");
  // Further time must change nothing once the count has ended.
  s.h.advance(5);
  EXPECT_EQ(s.title(), "重新发送");
}

TEST(PLCountDownButton, CancelKeepsTheSecondsLeftForTheNextTap) {
  CountDownScene s;
  s.setUp(false, "", 60);
  s.button->cancelTimer("发送验证码");
  s.h.pump();
  EXPECT_EQ(s.title(), "发送验证码");
  EXPECT_EQ(s.button->currentTitleColor(), kBlue);
  EXPECT_TRUE(s.button->isEnabled());
  // Three seconds without a change show that cancelling really stopped the ticking.
  s.h.advance(3);
  EXPECT_EQ(s.title(), "发送验证码");

  s.h.tap(s.button);
  EXPECT_EQ(s.requests, 1);
  // "60s" had already been shown before the cancel, so the count resumes with the next value, not
  // with 60.
  EXPECT_EQ(s.title(), "59s");

  // Cancelling while idle changes only the title, colour and enabled state.
  s.button->cancelTimer("获取验证码");
  s.button->cancelTimer("重新获取");
  EXPECT_EQ(s.title(), "重新获取");
  // The stored value is the next one to show: 58 after "59s" appeared. The second cancel leaves it
  // alone.
  EXPECT_EQ(s.button->startTime(), 58);
}

// What the button shows while the list under the finger scrolls.
struct TitleWatcher : ui::ScrollViewDelegate {
  explicit TitleWatcher(const CountDownScene& scene) : scene(scene) {}
  void scrollViewDidScroll(ui::ScrollView&) override {
    // The time is stored with the title so the test can tell whether scrolling went on past the
    // moment a tick was due.
    seen.emplace_back(os::Clock::now(), scene.title());
  }
  const CountDownScene& scene;
  std::vector<std::pair<double, std::string>> seen;
};

TEST(PLCountDownButton, PausesWhileAListIsDragged) {
  CountDownScene s;
  auto list = std::make_shared<ui::ScrollView>(ui::Rect(0, 300, 375, 400));
  list->setContentSize({375, 3000});
  auto watcher = std::make_shared<TitleWatcher>(s);
  list->setDelegate(watcher);
  s.show(list);
  s.setUp(false, "", 60);
  // Ten ticks have passed, 60 - 10 = 50, and the eleventh is due 0.1 seconds later, during the
  // drag.
  s.h.advance(10.9);
  EXPECT_EQ(s.title(), "50s");
  double tick = os::Clock::now() + 0.1;

  s.h.dragScrollView(list.get(), {0, -300});
  ASSERT_FALSE(watcher->seen.empty());
  // Without a scroll callback after the due tick, the unchanged titles below would prove nothing
  // about pausing.
  ASSERT_GT(watcher->seen.back().first, tick);
  for (const auto& [when, title] : watcher->seen) EXPECT_EQ(title, "50s") << "at " << when;

  // Once the list rests the count goes on.
  EXPECT_EQ(s.title(), "49s");
  s.h.advance(1);
  EXPECT_EQ(s.title(), "48s");
}

}  // namespace
