/*
 * Tests the bottom sheet whose wheels choose a date and time. PickerScene fixes the zone and the
 * virtual clock, opens a sheet in a given mode and collects the confirmed texts in chosen. The
 * tests turn wheels by row and component, then confirm or cancel, and look at the sheet's string,
 * its row counts and whether it has left the window. The clock has to be set before a sheet is
 * created, because the wheels start at the current time.
 */
#include "ui/pickers/PLSelectTimeDatePickerView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/os/Clock.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/pickers/PLDateFormatType.h"

namespace {

constexpr double kMarch5At0907 = 1709600825.0;  // 2024-03-05 09:07:05 in Shanghai
constexpr double kJanuary31 = 1706666400.0;     // 2024-01-31 10:00:00 in Shanghai

// Sheets call back into this scene, so it must outlive them; the tests declare the sheet after the
// scene, which destroys it first.
struct PickerScene : WidgetScene {
  explicit PickerScene(double now) {
    os::Clock::setTimeZone("Asia/Shanghai");
    os::Clock::setVirtualNow(now);
  }
  std::shared_ptr<PLSelectTimeDatePickerView> open(int64_t mode) {
    auto sheet = PLSelectTimeDatePickerView::create(ui::Rect(), "选择时间", mode);
    sheet->setDidSelectDate([this](const std::string& text) { chosen.push_back(text); });
    sheet->show();
    h.advance(0.3);
    return sheet;
  }
  // A closed sheet is still held by the test's pointer, so being on screen is judged by its
  // superview.
  bool onScreen(const ui::View& sheet) { return sheet.superview() != nullptr; }
  std::vector<std::string> chosen;
};

TEST(PLSelectTimeDatePickerView, FebruaryFollowsTheLeapYearRules) {
  struct Case {
    const char* today;
    int64_t days;
  };
  // 2024 is a leap year. 2100 divides by 100 but not by 400, so February has 28 days, while 2000
  // divides by 400 and has 29.
  for (const Case& c : {Case{"2024-01-15", 29}, Case{"2100-01-15", 28}, Case{"2000-01-15", 29},
                        Case{"2023-01-15", 28}}) {
    PickerScene s(kMarch5At0907);
    // Replaces the constructor's time before the sheet opens; the parse relies on the zone which
    // that constructor set.
    os::Clock::setVirtualNow(*PLDate::parse(c.today, "yyyy-MM-dd"));
    auto sheet = s.open(3);
    // The arguments are row, then component: row 1 of the month wheel is February, since rows
    // count from zero.
    s.h.turnWheel(&sheet->pickerView(), 1, 1);
    EXPECT_EQ(sheet->pickerView().numberOfRowsInComponent(2), c.days) << c.today;
    s.h.tap(s.h.button("取消"));
    s.h.advance(0.3);
  }
  // Turning the year wheel recounts February too.
  PickerScene s(kMarch5At0907);
  auto sheet = s.open(3);
  s.h.turnWheel(&sheet->pickerView(), 1, 1);
  // The year wheel begins at 1843, so 2023 is row 180.
  s.h.turnWheel(&sheet->pickerView(), 2023 - 1843, 0);
  EXPECT_EQ(sheet->pickerView().numberOfRowsInComponent(2), 28);
  EXPECT_EQ(sheet->string(), "2023-02-05");
}

TEST(PLSelectTimeDatePickerView, AShorterMonthLowersTheDay) {
  PickerScene s(kJanuary31);
  auto sheet = s.open(3);
  EXPECT_EQ(sheet->string(), "2024-01-31");
  // Row 3 is April. Its 30 days can't hold the 31st, so the day drops to 30, and the confirmed
  // text must carry the lowered day too.
  s.h.turnWheel(&sheet->pickerView(), 3, 1);
  EXPECT_EQ(sheet->pickerView().numberOfRowsInComponent(2), 30);
  EXPECT_EQ(sheet->string(), "2024-04-30");
  s.h.tap(s.h.button("确定"));
  EXPECT_EQ(s.chosen, std::vector<std::string>{"2024-04-30"});
}

TEST(PLSelectTimeDatePickerView, WheelsStartAtNowInEveryMode) {
  PickerScene s(kMarch5At0907);
  struct Case {
    int64_t mode;
    const char* string;
    int64_t wheels;
  };
  // Each step up in mode drops the finest remaining wheel, from six in mode 0 to one in mode 5;
  // mode 6 has none and an empty string. These sheets are never shown, so the string must be ready
  // right after creation.
  for (const Case& c : {Case{0, "2024-03-05 09:07:05", 6}, Case{1, "2024-03-05 09:07", 5},
                        Case{2, "2024-03-05 09", 4}, Case{3, "2024-03-05", 3},
                        Case{4, "2024-03", 2}, Case{5, "2024", 1}, Case{6, "", 0}}) {
    auto sheet = PLSelectTimeDatePickerView::create(ui::Rect(), "", c.mode);
    EXPECT_EQ(sheet->string(), c.string) << c.mode;
    EXPECT_EQ(sheet->pickerView().numberOfComponents(), c.wheels) << c.mode;
  }
  auto sheet = s.open(0);
  auto& picker = sheet->pickerView();
  EXPECT_EQ(picker.titleForRow(0, 0), "1843年");
  EXPECT_EQ(picker.titleForRow(199, 0), "2042年");
  EXPECT_EQ(picker.numberOfRowsInComponent(0), 200);
  EXPECT_EQ(picker.titleForRow(picker.selectedRowInComponent(0), 0), "2024年");
  // Wheel titles leave the hour unpadded, although the string writes it as 09.
  EXPECT_EQ(picker.titleForRow(picker.selectedRowInComponent(3), 3), "9时");
  s.h.turnWheel(&picker, 59, 5);
  EXPECT_EQ(sheet->string(), "2024-03-05 09:07:59");
}

TEST(PLSelectTimeDatePickerView, ConfirmingChecksTheSelectionAgainstTheReference) {
  struct Case {
    int64_t mode;
    int64_t comparison;
    std::optional<std::string> notice;
    std::optional<double> compareDate;
    const char* refusal;  // nullptr: accepted
  };
  // By their notices, 0 asks for earlier, 2 for equal, 3 for later and 4 for later or equal; 1
  // accepts equality. A notice that is absent, empty or "(null)" falls back to the built-in text.
  // Without a compare date the reference is now, cut to the mode's precision: 09:07 equals
  // 09:07:05 in mode 1, so 2 accepts and 3 refuses. With a reference one day later, 5 March passes
  // comparison 0.
  const Case cases[] = {
      {3, 3, std::nullopt, std::nullopt, "须大于当前时间"},
      {3, 3, "维修响应时限须大于当前时间", std::nullopt, "维修响应时限须大于当前时间"},
      {1, 3, "", std::nullopt, "须大于当前时间"},
      {1, 0, "(null)", std::nullopt, "须小于当前时间"},
      {1, 2, std::nullopt, kMarch5At0907 + 3600, "须等于当前时间"},
      {1, 4, std::nullopt, kMarch5At0907 + 3600, "须大于等于当前时间"},
      {1, 1, std::nullopt, std::nullopt, nullptr},
      {1, 2, std::nullopt, std::nullopt, nullptr},
      {3, 0, std::nullopt, kMarch5At0907 + 86400, nullptr},
      {3, 4, std::nullopt, kMarch5At0907 - 86400, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " comparison " << c.comparison);
    PickerScene s(kMarch5At0907);
    auto sheet = s.open(c.mode);
    // Set on a sheet that is already open, so these values have to be read when the user confirms.
    sheet->setShouldTimeBiggerThanNow(true);
    sheet->setDateCompMode(c.comparison);
    sheet->setNoticeTitle(c.notice);
    sheet->setCompareDate(c.compareDate);
    s.h.tap(s.h.button("确定"));
    s.h.advance(0.3);
    if (c.refusal) {
      EXPECT_EQ(s.h.toast(), c.refusal);
      EXPECT_TRUE(s.chosen.empty());
      EXPECT_TRUE(s.onScreen(*sheet));
    } else {
      EXPECT_EQ(s.chosen, std::vector<std::string>{sheet->string()});
      EXPECT_FALSE(s.onScreen(*sheet));
    }
  }
}

TEST(PLSelectTimeDatePickerView, ARefusedChoiceCanBeTurnedAndConfirmed) {
  PickerScene s(kMarch5At0907);
  auto sheet = s.open(1);
  sheet->setShouldTimeBiggerThanNow(true);
  sheet->setDateCompMode(3);
  s.h.tap(s.h.button("确定"));
  s.h.pump();
  EXPECT_TRUE(s.chosen.empty());
  // Hours start at row 0, so row 10 is ten o'clock, and 10:07 is later than the reference 09:07.
  s.h.turnWheel(&sheet->pickerView(), 10, 3);
  s.h.tap(s.h.button("确定"));
  s.h.advance(0.3);
  EXPECT_EQ(s.chosen, std::vector<std::string>{"2024-03-05 10:07"});
  EXPECT_FALSE(s.onScreen(*sheet));
}

TEST(PLSelectTimeDatePickerView, AnUnknownComparisonKeepsTheSheetOpen) {
  PickerScene s(kMarch5At0907);
  auto sheet = s.open(1);
  sheet->setShouldTimeBiggerThanNow(true);
  // No comparison has this number, so the choice is neither reported nor does the sheet close.
  sheet->setDateCompMode(5);
  s.h.tap(s.h.button("确定"));
  s.h.advance(0.3);
  EXPECT_TRUE(s.chosen.empty());
  EXPECT_TRUE(s.onScreen(*sheet));
}

TEST(PLSelectTimeDatePickerView, CancelAndTheDimmerCloseWithoutChoosing) {
  for (bool dimmer : {false, true}) {
    PickerScene s(kMarch5At0907);
    auto sheet = s.open(1);
    // The panel starts at 500, so the tap at (100, 100) lands on the dimmer above it.
    EXPECT_EQ(sheet->bgView().frame().y(), 812 - 312);
    if (dimmer)
      s.h.tapAt(&sheet->backGroundView(), {100, 100});
    else
      s.h.tap(s.h.button("取消"));
    s.h.advance(0.3);
    EXPECT_TRUE(s.chosen.empty()) << dimmer;
    EXPECT_FALSE(s.onScreen(*sheet)) << dimmer;
  }
}

}  // namespace
