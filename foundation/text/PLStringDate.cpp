/*
 * Converts between seconds since 1970, time stamps as text or milliseconds, and formatted dates,
 * and derives relative texts and date tests from them. Formatting goes through formatSeconds and
 * parsing through parseSeconds, which both borrow an ICU formatter from a per-thread cache.
 * Seconds in a double are the inner unit, while ICU counts milliseconds, hence the factors of 1000
 * around its calls. Text that does not parse gives nil from parseSeconds, which several callers
 * turn into "0", 0 or an empty string.
 */
#include "foundation/text/PLStringDate.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "foundation/text/IcuText.h"
#include "platform/os/Clock.h"
#include "platform/os/Format.h"
#include "platform/os/TextNumber.h"
#include "platform/os/Utf16.h"

namespace PLString {

namespace {

// Fixes Chinese names and the Gregorian calendar, whatever the device's own locale is.
const icu::Locale& dateLocale() {
  static const icu::Locale locale("zh_CN@calendar=gregorian");
  return locale;
}

// ICU formatters are costly to build and not safe to share between threads: one per thread,
// pattern and time zone.
icu::SimpleDateFormat* formatter(const std::string& pattern, const std::string& timeZone) {
  thread_local std::map<std::pair<std::string, std::string>, std::unique_ptr<icu::SimpleDateFormat>>
      cache;
  // An empty zone is resolved before the lookup, so after a change of the current time zone a new
  // entry is used instead of a formatter bound to the old one.
  const std::string zone = timeZone.empty() ? os::Clock::timeZone() : timeZone;
  auto& slot = cache[{pattern, zone}];
  if (!slot) {
    UErrorCode status = U_ZERO_ERROR;
    auto made =
        std::make_unique<icu::SimpleDateFormat>(icu_text::toIcu(pattern), dateLocale(), status);
    // The slot stays empty on failure, so a bad pattern gives null and is tried again on the next
    // call.
    if (U_FAILURE(status)) return nullptr;
    made->adoptTimeZone(icu::TimeZone::createTimeZone(icu_text::toIcu(zone)));
    // Strict parsing refuses impossible dates such as February 30 instead of rolling them into
    // March.
    made->setLenient(false);
    slot = std::move(made);
  }
  // The cache keeps ownership: callers must not delete the formatter or hand it to another thread.
  return slot.get();
}

// Sunday-first weekday (Sunday = 1) of the date in the current time zone.
int weekdayOf(double seconds) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(
      icu::TimeZone::createTimeZone(icu_text::toIcu(os::Clock::timeZone())), dateLocale(), status));
  if (U_FAILURE(status)) return 0;
  calendar->setTime(seconds * 1000.0, status);
  int weekday = calendar->get(UCAL_DAY_OF_WEEK, status);
  // 0 stands for failure, as real weekdays run from 1 to 7; currentWeekdayFromSystem passes it on
  // as 0.
  return U_SUCCESS(status) ? weekday : 0;
}

// The leading 10 characters (UTF-16) of a stamp, as seconds.
double leadingSeconds(const std::string& stamp) {
  // Ten digits are whole seconds for present-day stamps, so "1700000000" and the millisecond form
  // "1700000000123" both give 1700000000.
  return os::textDoubleValue(os::utf16Substring(stamp, 0, 10));
}

std::string millisecondText(std::optional<double> seconds) {
  if (!seconds) return "0";
  double whole = std::trunc(*seconds);
  // Written as a negated test so that NaN is refused too. The bound keeps the product with 1000
  // below the 64-bit limit of about 9.22e18.
  if (!(std::fabs(whole) < 9.2e15)) return "0";
  return std::to_string(static_cast<int64_t>(whole) * 1000);
}

// The position is the index callers pass to dateStrWith; reordering changes their output, and a
// new entry needs the range check there widened.
const char* const kIndexedFormats[] = {"yyyy年M月d日 HH:mm", "yyyy-M-d HH:mm:ss", "yyyy.MM.dd H:mm",
                                       "yyyy-MM-dd H:mm",    "yyyy-M-d",          "yyyy-MM-dd"};

}  // namespace

std::string formatSeconds(double seconds, const std::string& pattern, const std::string& zone) {
  icu::SimpleDateFormat* f = formatter(pattern, zone);
  if (!f) return "";
  icu::UnicodeString out;
  f->format(static_cast<UDate>(seconds * 1000.0), out);
  return icu_text::fromIcu(out);
}

std::optional<double> parseSeconds(const std::string& text, const std::string& pattern,
                                   const std::string& zone) {
  icu::SimpleDateFormat* f = formatter(pattern, zone);
  if (!f || text.empty()) return std::nullopt;
  icu::UnicodeString input = icu_text::toIcu(text);
  icu::ParsePosition position(0);
  UDate date = f->parse(input, position);
  // The whole text must be used up: "2024-01-05 10:00" with the pattern "yyyy-MM-dd" gives nil,
  // not midnight.
  if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) return std::nullopt;
  return date / 1000.0;
}

// ---- current time ----

std::string currentDateTransformToTimeSp() {
  return std::to_string(static_cast<uint64_t>(os::Clock::now() * 1000.0));
}

std::string getCurrentTimeWithFormatterString(const std::string& format) {
  return formatSeconds(os::Clock::now(), format);
}

// ---- time stamp to text ----

std::string timeWithTimeIntervalString(const Nullable& stamp, const std::string& formatString) {
  if (isNilOrEmpty(stamp)) return "";
  // The stamp is taken as milliseconds whatever its length, unlike in formateTimeInterval.
  return formatSeconds(os::textDoubleValue(stamp.text()) / 1000.0, formatString);
}

std::string formateTimeInterval(const Nullable& stamp, const std::string& formatterStyle) {
  if (stamp.isNil() || stamp.isNull() || stamp.text().empty()) return "无";
  const std::string& text = stamp.text();
  // More than 10 characters means milliseconds, cut to whole seconds by integer division:
  // "1700000000123" gives 1700000000. Shorter texts are already seconds.
  double seconds = os::utf16Length(text) > 10
                       ? static_cast<double>(os::textIntegerValue(text) / 1000)
                       : os::textDoubleValue(text);
  return formatSeconds(seconds, formatterStyle);
}

std::string dateStrWith(const std::string& stamp, int64_t index) {
  // Keeps the subscript inside the six formats and refuses stamps too short for leadingSeconds.
  if (os::utf16Length(stamp) < 10 || index < 0 || index > 5) return "";
  return formatSeconds(leadingSeconds(stamp), kIndexedFormats[index]);
}

std::string dateStringFromTimeStamp(uint64_t timeStamp) {
  if (timeStamp == 0) return "";
  return formatSeconds(static_cast<double>(timeStamp / 1000), "yyyy-MM-dd HH:mm");
}

std::string nowIfZeroDateStringFromTimeStamp(uint64_t timeStamp) {
  // 0 means "no stamp" and is replaced by the present; otherwise the integer division drops the
  // milliseconds.
  double seconds = timeStamp == 0 ? os::Clock::now() : static_cast<double>(timeStamp / 1000);
  return formatSeconds(seconds, "yyyy-MM-dd HH:mm");
}

double dateWithTimeStamp(const std::string& stamp) {
  return leadingSeconds(stamp);
}

// ---- text to time stamp or date ----

std::string getTimeSpWithTimeString(const std::string& timeString, const std::string& formatter) {
  // The parameter hides the formatter function of the same name in this body. Text that does not
  // parse ends as "0".
  return millisecondText(parseSeconds(timeString, formatter));
}

std::string getTimeSpWithTimeString(const std::string& timeString) {
  // Calendar year: the week-based year would put the last days of December in the next year.
  return getTimeSpWithTimeString(timeString, "yyyy年MM月dd日 HH:mm:ss");
}

std::string utcDateTransformToLocalDateSp(const std::string& dateString) {
  return getTimeSpWithTimeString(dateString, "yyyy-MM-dd");
}

std::optional<double> dateWithDateString(const std::string& dateString,
                                         const std::string& dateFormat) {
  return parseSeconds(dateString, dateFormat);
}

// ---- differences and tests ----

double timeIntervalMisting(const std::string& first, const std::string& other,
                           const std::string& timeFormatter) {
  auto a = parseSeconds(first, timeFormatter);
  auto b = parseSeconds(other, timeFormatter);
  // A result of 0 therefore means either equal times or a text that did not parse. The result is
  // positive when other is the later one.
  if (!a || !b) return 0;
  return *b - *a;
}

bool judgmentTimeIntervalByEndTime(const std::string& endTime, const std::string& start,
                                   const std::string& formate) {
  // 31622400 seconds are 366 days of 86400, so 2023-01-01 to 2024-01-01, 365 days, is still false.
  // Texts that do not parse give a difference of 0 and false as well.
  return timeIntervalMisting(start, endTime, formate) >= 31622400.0;
}

bool nowTimeDifference(const std::string& stamp, int64_t days) {
  // The distance counts in both directions, so a stamp far in the future is true too; exactly the
  // given number of days is false.
  return std::fabs(os::Clock::now() - leadingSeconds(stamp)) > static_cast<double>(days) * 86400.0;
}

uint64_t currentWeekdayFromSystem(uint64_t weekday) {
  if (weekday < 1 || weekday > 7) return 0;
  // Moves from Sunday = 1 to Monday = 1: Sunday becomes 7, Monday 2 becomes 1, Saturday 7 becomes
  // 6.
  return weekday == 1 ? 7 : weekday - 1;
}

bool isSameWeekWithDate(double date) {
  double now = os::Clock::now();
  uint64_t a = currentWeekdayFromSystem(static_cast<uint64_t>(weekdayOf(now)));
  uint64_t c = currentWeekdayFromSystem(static_cast<uint64_t>(weekdayOf(date)));
  double x = date - now;
  if (x == 0) return true;
  if (x > 0) {
    if (a == 7 && c != 7) return false;
    // A later date must be fewer days away than its own weekday number. From a Wednesday, Friday
    // is 2 days off and 2 < 5 holds; next Monday is 5 days off and 5 < 1 fails.
    return x < static_cast<double>(c) * 86400.0;
  }
  if (c == 7 && a != 7) return false;
  // For an earlier date today's number is the limit: on a Wednesday (3), Monday 2 days ago passes
  // and last Friday, 5 days ago, does not.
  return -x < static_cast<double>(a) * 86400.0;
}

// ---- relative texts and clocks ----

std::string getUTCFormateDate(double date) {
  double now = os::Clock::now();
  // Days are compared as formatted text, so the calendar day decides and not the hours passed:
  // 23:50 last night is "昨天" even at 00:10.
  std::string day = formatSeconds(date, "yyyy-MM-dd");
  if (day == formatSeconds(now - 86400.0, "yyyy-MM-dd")) return "昨天";
  if (day == formatSeconds(now - 172800.0, "yyyy-MM-dd")) return "前天";
  if (day == formatSeconds(now, "yyyy-MM-dd")) return "今天";
  return "0";
}

std::string formateDate(const std::string& dateString, const std::string& formate) {
  auto parsed = parseSeconds(dateString, formate);
  if (!parsed) return "";
  double d = *parsed;
  double now = os::Clock::now();
  double s = now - d;
  // Dates in the future give a negative difference and also end here.
  if (s <= 60) return "刚刚";
  // The cast cuts to whole minutes: 150 seconds read as 2 minutes.
  if (s <= 3600) return os::format("%d分钟前", static_cast<int>(s / 60));
  if (s <= 86400) {
    bool today = formatSeconds(d, "YYYY/MM/dd") == formatSeconds(now, "YYYY/MM/dd");
    return os::format(today ? "今天 %@" : "昨天 %@", formatSeconds(d, "HH:mm"));
  }
  if (formatSeconds(d, "yyyy") == formatSeconds(now, "yyyy")) return formatSeconds(d, "MM月dd日");
  return formatSeconds(d, "yyyy/MM/dd");
}

std::string formatCountDownTimeInterval(const std::string& seconds) {
  if (seconds.empty()) return "";
  int64_t total = os::textIntegerValue(seconds);
  int64_t hours = total / 3600;
  // Below one hour the hour field is left out: 125 gives 2 minutes and 5 seconds, while 3725 takes
  // the line below with 1, 2 and 5. Hours are not wrapped at 24.
  if (hours <= 0) return os::format("%02d:%02d", total / 60, total % 60);
  return os::format("%02d:%02d:%02d", hours, (total % 3600) / 60, total % 60);
}

}  // namespace PLString
