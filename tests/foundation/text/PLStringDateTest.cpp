/*
 * Checks the conversions between time stamps, date texts and relative phrases. Results depend on
 * two pieces of process-wide state, the time zone and the virtual current time of os::Clock, so a
 * test that relies on either sets it before calling the function. Wall times are turned into
 * seconds by a fixture helper that reads the zone in force at that moment, which makes the zone
 * the first thing to set. Several tests repeat in Shanghai and New York, where the same instant
 * can fall in different years.
 */
#include <gtest/gtest.h>

#include "foundation/text/PLStringDate.h"
#include "platform/os/Clock.h"
#include "platform/os/Process.h"
#include "tests/support/platform/TestFixture.h"

using namespace PLString;

namespace {

// Remembers the time zone around each test, so a zone chosen by one test does not shift the dates
// of the next.
class PLStringDate : public TestFixture {
 protected:
  void SetUp() override {
    TestFixture::SetUp();
    zone = os::Clock::timeZone();
  }
  void TearDown() override {
    TestFixture::TearDown();
    // Comes after the base teardown, so the saved zone is the last one set.
    os::Clock::setTimeZone(zone);
  }
  // Local wall time in the current zone, "yyyy-MM-dd HH:mm:ss", as seconds since 1970.
  static double local(const std::string& text) {
    // Dereferences without a check, so the text must fit the format exactly. The value depends on
    // the zone set at the time of the call.
    return *dateWithDateString(text, "yyyy-MM-dd HH:mm:ss");
  }
  std::string zone;
};

struct Zone {
  const char* name;
  // Seconds of 2026-01-01 00:00:00 local time.
  int64_t newYear;
};
// The same wall time in both places: the stamps differ by 46800 seconds, the 13 hours between
// UTC+8 and UTC-5.
const Zone kZones[] = {{"Asia/Shanghai", 1767196800}, {"America/New_York", 1767243600}};

}  // namespace

TEST_F(PLStringDate, StampsFormatAcrossNewYearInTwoZones) {
  // 2025-12-31T16:00:00.123Z: New Year's midnight in Shanghai, still the old year in New York.
  const char* stamp = "1767196800123";
  for (const auto& [zoneName, expectedMinute, expectedIndexed] :
       {std::tuple{"Asia/Shanghai", "2026-01-01 00:00", "2026年1月1日 00:00"},
        std::tuple{"America/New_York", "2025-12-31 11:00", "2025年12月31日 11:00"}}) {
    SCOPED_TRACE(zoneName);
    os::Clock::setTimeZone(zoneName);
    EXPECT_EQ(timeWithTimeIntervalString(stamp, "yyyy-MM-dd HH:mm"), expectedMinute);
    EXPECT_EQ(formateTimeInterval(stamp, "yyyy-MM-dd HH:mm"), expectedMinute);
    // A ten-digit stamp is taken as seconds here and a thirteen-digit one as milliseconds, so both
    // texts name the same minute.
    EXPECT_EQ(formateTimeInterval("1767196800", "yyyy-MM-dd HH:mm"), expectedMinute);
    EXPECT_EQ(dateStringFromTimeStamp(1767196800123ULL), expectedMinute);
    EXPECT_EQ(nowIfZeroDateStringFromTimeStamp(1767196800123ULL), expectedMinute);
    EXPECT_EQ(dateStrWith(stamp, 0), expectedIndexed);
  }
}

TEST_F(PLStringDate, FixedFormatsAndStampRules) {
  os::Clock::setTimeZone("Asia/Shanghai");
  const char* stamp = "1767235845000";  // 2026-01-01 10:50:45 in Shanghai
  const char* expected[] = {"2026年1月1日 10:50", "2026-1-1 10:50:45", "2026.01.01 10:50",
                            "2026-01-01 10:50",   "2026-1-1",          "2026-01-01"};
  // The index picks the layout. Layouts 0, 1 and 4 write month and day without leading zeros, the
  // others pad them to two digits. An index on either side of 0 to 5 gives an empty text.
  for (int64_t i = 0; i < 6; ++i) EXPECT_EQ(dateStrWith(stamp, i), expected[i]) << i;
  EXPECT_EQ(dateStrWith(stamp, 6), "");
  EXPECT_EQ(dateStrWith(stamp, -1), "");
  EXPECT_EQ(dateStrWith("176723584", 1), "");  // nine characters

  EXPECT_EQ(timeWithTimeIntervalString("", "yyyy"), "");
  // The text "(null)" is treated like an empty one instead of being parsed as a number.
  EXPECT_EQ(timeWithTimeIntervalString("(null)", "yyyy"), "");
  // A ten-digit seconds stamp is still divided by 1000: a date in January 1970.
  EXPECT_EQ(timeWithTimeIntervalString("1767196800", "yyyy-MM-dd"), "1970-01-21");
  // This function shows a visible placeholder for a missing stamp, where
  // timeWithTimeIntervalString gives an empty text.
  EXPECT_EQ(formateTimeInterval("", "yyyy"), "无");
  EXPECT_EQ(formateTimeInterval(std::nullopt, "yyyy"), "无");
  EXPECT_EQ(dateStringFromTimeStamp(0), "");
  EXPECT_DOUBLE_EQ(dateWithTimeStamp(stamp), 1767235845.0);

  // The fraction is 1.9 milliseconds and the expected stamp ends in 001, so the value is cut off,
  // not rounded up to 002.
  os::Clock::setVirtualNow(1767235845.0019);
  EXPECT_EQ(currentDateTransformToTimeSp(), "1767235845001");
  EXPECT_EQ(getCurrentTimeWithFormatterString("HH:mm:ss"), "10:50:45");
  // Zero stands for the current time here, while dateStringFromTimeStamp turns it into an empty
  // text.
  EXPECT_EQ(nowIfZeroDateStringFromTimeStamp(0), "2026-01-01 10:50");
}

TEST_F(PLStringDate, ParsingToStampsInTwoZones) {
  for (const auto& z : kZones) {
    SCOPED_TRACE(z.name);
    os::Clock::setTimeZone(z.name);
    std::string midnight = std::to_string(z.newYear * 1000);
    // In spite of its name the function reads the date as local midnight: each zone expects its
    // own stamp, not the one of midnight UTC.
    EXPECT_EQ(utcDateTransformToLocalDateSp("2026-01-01"), midnight);
    EXPECT_EQ(getTimeSpWithTimeString("2026-01-01 00:00:00", "yyyy-MM-dd HH:mm:ss"), midnight);
    // Without a format argument the text is read in the Chinese layout, year to second, with
    // two-digit months and days.
    EXPECT_EQ(getTimeSpWithTimeString("2026年01月01日 00:00:00"), midnight);
    // Days that the week-based year would move into the next year keep their calendar year.
    EXPECT_EQ(getTimeSpWithTimeString("2025年12月29日 00:00:00"),
              std::to_string((z.newYear - 3 * 86400) * 1000));
    // 31 December lies 364 days after 1 January. Both are in winter time in New York, so counting
    // 86400 seconds a day is exact.
    EXPECT_EQ(getTimeSpWithTimeString("2026年12月31日 00:00:00"),
              std::to_string((z.newYear + 364 * 86400) * 1000));
  }
}

TEST_F(PLStringDate, TextsThatDoNotFitTheirFormatGiveZero) {
  // The whole text has to match and name a real day: 30 February must not roll over into March,
  // and neither a trailing character nor a missing time part is tolerated.
  const std::pair<const char*, const char*> cases[] = {
      {"abc", "yyyy-MM-dd"},
      {"2026-02-30", "yyyy-MM-dd"},
      {"2026-13-01", "yyyy-MM-dd"},
      {"2026-01-01x", "yyyy-MM-dd"},
      {"2026/01/01", "yyyy-MM-dd"},
      {"", "yyyy-MM-dd"},
      {"2026-01-01", "yyyy-MM-dd HH:mm"},
  };
  for (const auto& [text, format] : cases) {
    // The same failure shows in two ways, the text "0" here and an empty optional below. The "0"
    // reads just like the stamp of the 1970 epoch.
    EXPECT_EQ(getTimeSpWithTimeString(text, format), "0") << text;
    EXPECT_FALSE(dateWithDateString(text, format).has_value()) << text;
  }
  EXPECT_EQ(utcDateTransformToLocalDateSp("2026-1-32"), "0");
}

TEST_F(PLStringDate, DifferencesAndRanges) {
  // The result is the second date minus the first, in seconds, so an earlier second date gives a
  // negative number.
  EXPECT_DOUBLE_EQ(timeIntervalMisting("2026-01-02", "2026-01-01", "yyyy-MM-dd"), -86400.0);
  EXPECT_DOUBLE_EQ(timeIntervalMisting("2026-01-01 08:00", "2026-01-01 09:30", "yyyy-MM-dd HH:mm"),
                   5400.0);
  // A text that cannot be parsed gives 0, the same as two equal dates.
  EXPECT_DOUBLE_EQ(timeIntervalMisting("bad", "2026-01-01", "yyyy-MM-dd"), 0.0);
  EXPECT_FALSE(
      judgmentTimeIntervalByEndTime("2026-01-01", "2025-01-01", "yyyy-MM-dd"));          // 365 days
  EXPECT_TRUE(judgmentTimeIntervalByEndTime("2026-01-02", "2025-01-01", "yyyy-MM-dd"));  // 366 days

  os::Clock::setVirtualNow(1767196800.0 + 86400.0);
  // With the clock one day past the stamp, exactly 86400 seconds is not yet over the limit of 1
  // day, and one second more is.
  EXPECT_FALSE(nowTimeDifference("1767196800000", 1));
  EXPECT_TRUE(nowTimeDifference("1767196799000", 1));
  EXPECT_TRUE(nowTimeDifference("1767456001", 1));  // later than now counts too
}

TEST_F(PLStringDate, WeekdaysAndTheSameWeek) {
  // Input counts Sunday as 1 to Saturday as 7, output counts Monday as 1 to Sunday as 7. Numbers
  // outside 1 to 7, here 0 and 8, give 0.
  const std::pair<uint64_t, uint64_t> weekdays[] = {{0, 0}, {1, 7}, {2, 1}, {3, 2}, {4, 3},
                                                    {5, 4}, {6, 5}, {7, 6}, {8, 0}};
  for (auto [sundayFirst, mondayFirst] : weekdays)
    EXPECT_EQ(currentWeekdayFromSystem(sundayFirst), mondayFirst);

  for (const auto& z : kZones) {
    SCOPED_TRACE(z.name);
    os::Clock::setTimeZone(z.name);
    struct Case {
      const char* now;
      const char* date;
      bool sameWeek;
    };
    // Weeks run from Monday to Sunday. The week of 29 December 2025 to 4 January 2026 spans the
    // New Year and must still count as one.
    const Case cases[] = {
        {"2026-01-04 20:00:00", "2026-01-05 08:00:00", false},  // Sunday evening, next Monday
        {"2026-01-04 20:00:00", "2025-12-29 08:00:00", true},   // Monday of the same week
        {"2026-01-04 20:00:00", "2026-01-04 20:00:00", true},
        {"2025-12-31 12:00:00", "2026-01-04 20:00:00", true},   // Sunday ends the week
        {"2025-12-31 12:00:00", "2025-12-28 20:00:00", false},  // the Sunday before
        {"2025-12-31 12:00:00", "2026-01-05 00:00:01", false},
    };
    for (const auto& c : cases) {
      // The zone is already set, so both wall times fall on the intended weekday in either place.
      // The clock has to be set before the call, which compares with now.
      os::Clock::setVirtualNow(local(c.now));
      EXPECT_EQ(isSameWeekWithDate(local(c.date)), c.sameWeek) << c.now << " / " << c.date;
    }
  }
}

TEST_F(PLStringDate, RelativeTexts) {
  os::Clock::setTimeZone("Asia/Shanghai");
  struct Case {
    const char* now;
    const char* date;
    const char* expected;
  };
  // Yesterday is judged by calendar day, not by 24 hours: 23:00 is only 90 minutes before 00:30
  // and still reads as yesterday. An earlier date of the same year shows month and day, and one
  // from the previous year the full date, even two days back. A text that cannot be parsed gives
  // an empty result.
  const Case cases[] = {
      {"2026-01-01 00:30:00", "2026-01-01 00:29:30", "刚刚"},
      {"2026-01-01 00:30:00", "2026-01-01 00:31:00", "刚刚"},  // a future date
      {"2026-01-01 00:30:00", "2026-01-01 00:00:00", "30分钟前"},
      {"2026-01-01 00:30:00", "2025-12-31 23:00:00", "昨天 23:00"},
      {"2026-01-01 12:00:00", "2026-01-01 10:00:00", "今天 10:00"},
      {"2026-03-01 12:00:00", "2026-01-15 09:00:00", "01月15日"},
      {"2026-01-01 12:00:00", "2025-12-30 09:00:00", "2025/12/30"},
      {"2026-01-01 12:00:00", "not a date", ""},
  };
  for (const auto& c : cases) {
    os::Clock::setVirtualNow(local(c.now));
    EXPECT_EQ(formateDate(c.date, "yyyy-MM-dd HH:mm:ss"), c.expected) << c.now << " / " << c.date;
  }

  os::Clock::setVirtualNow(local("2026-01-01 12:00:00"));
  // Here too calendar days count: at noon, 23:59:59 of the day before is about twelve hours ago
  // but reads as yesterday. A date a month back gives the text "0".
  EXPECT_EQ(getUTCFormateDate(local("2026-01-01 00:00:00")), "今天");
  EXPECT_EQ(getUTCFormateDate(local("2025-12-31 23:59:59")), "昨天");
  EXPECT_EQ(getUTCFormateDate(local("2025-12-30 10:00:00")), "前天");
  EXPECT_EQ(getUTCFormateDate(local("2025-12-01 10:00:00")), "0");
}

TEST_F(PLStringDate, CountDownClock) {
  // The hour field appears from 3600 seconds on and does not wrap into days: 90061 = 25 x 3600 +
  // 60 + 1, shown as 25:01:01. Empty text stays empty.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},          {"0", "00:00"},       {"59", "00:59"},
      {"3599", "59:59"}, {"3600", "01:00:00"}, {"90061", "25:01:01"},
  };
  for (const auto& [seconds, expected] : cases)
    EXPECT_EQ(formatCountDownTimeInterval(seconds), expected) << seconds;
}
