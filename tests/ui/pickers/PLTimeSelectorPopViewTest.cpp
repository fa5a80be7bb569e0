/*
 * Tests the date popup with optional start and end limits, given as yyyy-MM-dd texts.
 * SelectorScene fixes the clock at 1 May 2024 and presents the popup, whose callback fills one
 * Result. The tests move the wheel past the limits and confirm, or cancel, then compare the
 * reported date and tag.
 */
#include "ui/pickers/PLTimeSelectorPopView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/os/Clock.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

constexpr double kMay1 = 1714528800.0;  // 2024-05-01 10:00 in Shanghai
// This and the three below are noon in Shanghai; kYear2040 is 1 January.
constexpr double kApril20 = 1713585600.0;
constexpr double kMay20 = 1716177600.0;
constexpr double kJune20 = 1718856000.0;
constexpr double kYear2040 = 2209003200.0;

struct Result {
  std::optional<std::string> date;
  // Starts at -1 because 0 and 1 are the real answers for cancel and confirm.
  int64_t tag = -1;
  int calls = 0;
};

struct SelectorScene : PopScene {
  SelectorScene() {
    os::Clock::setTimeZone("Asia/Shanghai");
    os::Clock::setVirtualNow(kMay1);
  }
  std::shared_ptr<PLTimeSelectorPopView> open(std::optional<std::string> start,
                                              std::optional<std::string> end) {
    auto view =
        PLTimeSelectorPopView::create({0, 812 - 312, 375, 312}, "选择结束时间", start, end,
                                      [this](const std::optional<std::string>& date, int64_t tag) {
                                        result.date = date;
                                        result.tag = tag;
                                        ++result.calls;
                                      });
    presenter = present(view);
    return view;
  }
  // Dereferences the presenter, so a scene must have opened a popup before it ends.
  ~SelectorScene() { close(*presenter); }
  std::shared_ptr<ui::PopupPresenter> presenter;
  Result result;
};

TEST(PLTimeSelectorPopView, LimitsHoldTheWheel) {
  struct Case {
    std::optional<std::string> start, end;
    const char* shownFirst;
    double turnedTo;
    const char* result;
  };
  // The opening date is limited too: today is 1 May, so a start of 10 May raises it and an end of
  // 25 April lowers it. With no end the wheel stops at 2037-12-31.
  const Case cases[] = {
      {"2024-05-10", std::nullopt, "2024-05-10", kApril20, "2024-05-10"},
      {std::nullopt, std::nullopt, "2024-05-01", kYear2040, "2037-12-31"},
      {std::nullopt, "2024-04-25", "2024-04-25", kMay20, "2024-04-25"},
      {"2024-05-10", "2024-06-01", "2024-05-10", kJune20, "2024-06-01"},
      {"2024-05-10", "2024-06-01", "2024-05-10", kApril20, "2024-05-10"},
      // An unreadable end removes every maximum.
      {std::nullopt, "2024/06/01", "2024-05-01", kYear2040, "2040-01-01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start.value_or("nil") << " " << c.end.value_or("nil"));
    SelectorScene s;
    auto view = s.open(c.start, c.end);
    EXPECT_EQ(view->dateResult(), c.shownFirst);
    s.h.tap(s.h.button("确定"));
    EXPECT_EQ(s.result.date, c.shownFirst);
    EXPECT_EQ(s.result.tag, 1);
    // The popup still answers after the first confirm, so the same one is turned and confirmed
    // again.
    s.h.pickDate(&view->picker(), c.turnedTo);
    EXPECT_EQ(view->dateResult(), c.result);
    s.h.tap(s.h.button("确定"));
    EXPECT_EQ(s.result.date, c.result);
  }
}

TEST(PLTimeSelectorPopView, CancelGivesNilAndZero) {
  SelectorScene s;
  auto view = s.open("2024-05-10", std::nullopt);
  EXPECT_TRUE(s.shows("选择结束时间"));
  s.h.tap(s.h.button("取消"));
  EXPECT_EQ(s.result.calls, 1);
  // The wheel holds 2024-05-10 by now, yet cancelling must not pass it on.
  EXPECT_EQ(s.result.date, std::nullopt);
  EXPECT_EQ(s.result.tag, 0);
}

}  // namespace
