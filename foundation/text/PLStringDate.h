#pragma once
// Dates and time stamps. A time stamp is milliseconds since 1970 (decimal text or an integer);
// a date is seconds since 1970 as a double. Formats are Unicode date patterns ("yyyy" calendar
// year, "YYYY" week-based year, "MM", "dd", "HH", "mm", "ss"). Formatting and parsing use the
// platform clock's time zone (os::Clock::timeZone()) and the Gregorian calendar; parsing is
// strict and must use the whole text. Callable from any thread.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/text/PLString.h"

namespace PLString {

// Seconds since 1970 as text in a Unicode date pattern, and strict reading back (nullopt when the
// text does not read whole). An empty zone is the device's (os::Clock::timeZone()).
std::string formatSeconds(double seconds, const std::string& pattern, const std::string& zone = "");
std::optional<double> parseSeconds(const std::string& text, const std::string& pattern,
                                   const std::string& zone = "");

// ---- current time ----

// Now as a millisecond time stamp (13 digits today).
std::string currentDateTransformToTimeSp();
std::string getCurrentTimeWithFormatterString(const std::string& format);

// ---- time stamp to text ----

// "" for a nil or empty stamp; otherwise the stamp, always taken as milliseconds, formatted.
std::string timeWithTimeIntervalString(const Nullable& stamp, const std::string& formatString);
// "无" for a nil or empty stamp; a stamp longer than 10 characters is milliseconds, a shorter one
// seconds.
std::string formateTimeInterval(const Nullable& stamp, const std::string& formatterStyle);
// The first 10 characters of the stamp read as seconds, in the fixed format of the index:
// 0 "yyyy年M月d日 HH:mm", 1 "yyyy-M-d HH:mm:ss", 2 "yyyy.MM.dd H:mm", 3 "yyyy-MM-dd H:mm",
// 4 "yyyy-M-d", 5 "yyyy-MM-dd". "" for a stamp shorter than 10 characters or another index.
std::string dateStrWith(const std::string& stamp, int64_t index);
// "yyyy-MM-dd HH:mm" of the millisecond stamp; "" for 0.
std::string dateStringFromTimeStamp(uint64_t timeStamp);
// The same, with the current time for 0.
std::string nowIfZeroDateStringFromTimeStamp(uint64_t timeStamp);
// The date of the first 10 characters read as seconds.
double dateWithTimeStamp(const std::string& stamp);

// ---- text to time stamp or date ----

// Milliseconds of the parsed date (whole seconds × 1000) as text; "0" when it does not parse.
std::string getTimeSpWithTimeString(const std::string& timeString, const std::string& formatter);
// The same with the format "yyyy年MM月dd日 HH:mm:ss".
std::string getTimeSpWithTimeString(const std::string& timeString);
// The same with "yyyy-MM-dd": local midnight of that day.
std::string utcDateTransformToLocalDateSp(const std::string& dateString);
std::optional<double> dateWithDateString(const std::string& dateString,
                                         const std::string& dateFormat);

// ---- differences and tests ----

// Seconds from the first date to the second (negative when the second is earlier); 0 when either
// does not parse.
double timeIntervalMisting(const std::string& first, const std::string& other,
                           const std::string& timeFormatter);
// Whether end minus start is 366 days or more.
bool judgmentTimeIntervalByEndTime(const std::string& endTime, const std::string& start,
                                   const std::string& formate);
// Whether the first 10 characters of the stamp, read as seconds, lie more than days from now.
bool nowTimeDifference(const std::string& stamp, int64_t days);
// Whether the date lies in the current Monday-to-Sunday week.
bool isSameWeekWithDate(double date);
// Sunday-first weekday (Sunday = 1) to Monday-first (Monday = 1, Sunday = 7); 0 outside 1 to 7.
uint64_t currentWeekdayFromSystem(uint64_t weekday);

// ---- relative texts and clocks ----

// "今天", "昨天" or "前天" for dates on those days, else "0".
std::string getUTCFormateDate(double date);
// "刚刚", "%d分钟前", "今天 HH:mm", "昨天 HH:mm", "MM月dd日" or "yyyy/MM/dd" by the distance from
// now; "" when the text does not parse.
std::string formateDate(const std::string& dateString, const std::string& formate);
// "mm:ss" below an hour, else "HH:mm:ss", of a count of seconds in text; "" for "".
std::string formatCountDownTimeInterval(const std::string& seconds);

}  // namespace PLString
