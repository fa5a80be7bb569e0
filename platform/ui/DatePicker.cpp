/*
 * Keeps a date, or a duration in count-down mode, and translates it to wheel rows and back. The
 * setters end in showDate, which selects the rows worked out by wheelRowsFor. A person's turn
 * arrives through didSelectRow at wheelTurned, which rebuilds the value from the rows, shows it
 * again and sends ValueChanged. Dates pass both ways through calendar fields in the effective time
 * zone, so Wheels, wheelRowsFor and wheelTurned must agree on what each row means.
 */
#include "platform/ui/DatePicker.h"

#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/os/Clock.h"
#include "platform/os/Format.h"

namespace ui {

namespace {

// The years the wheels reach; limits narrow what a turn may keep, not what the wheels show.
constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2100;

// A wall-clock reading without its zone. Month and day count from 1, while ICU counts months from
// 0, hence the + 1 and - 1 in fieldsOf and dateOf.
struct Fields {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0;
  double second = 0;  // with its fraction
};

// Days since 1970-01-01 of a day of the Gregorian calendar, and back.
int64_t daysFromCivil(int64_t y, int m, int d) {
  // Counts years from March, so a leap day comes last in its year and shifts no other month;
  // January and February belong to the year before. For 1970-01-01, y is 1969, era 4, yoe 369 and
  // doy 306, so doe is 135080 and the result 4 * 146097 + 135080 - 719468 = 0.
  y -= m <= 2;
  // Integer division truncates towards zero; the shift by 399 makes a negative year round down,
  // which keeps yoe within 0 to 399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

Fields civilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes out the leap days passed so far before dividing by 365, or the last days of a long era
  // would spill into the next year.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // mp counts months from March, so 10 and 11 are January and February, and the year below goes up
  // by one for them. Day 0 has doy 306, which gives mp 10 and so 1 January 1970.
  const int64_t mp = (5 * doy + 2) / 153;
  Fields f;
  f.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  f.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  f.year = static_cast<int>(yoe + era * 400 + (f.month <= 2));
  return f;
}

int daysInMonth(int year, int month) {
  // The length is the distance between the firsts of two months, so the leap rule comes from
  // daysFromCivil: February has 29 days in 2000 and 28 in 1900.
  const int nextYear = month == 12 ? year + 1 : year, next = month == 12 ? 1 : month + 1;
  return static_cast<int>(daysFromCivil(nextYear, next, 1) - daysFromCivil(year, month, 1));
}

const int64_t kFirstDay = daysFromCivil(kFirstYear, 1, 1);
const int64_t kLastDay = daysFromCivil(kLastYear, 12, 31);

std::unique_ptr<icu::Calendar> calendarIn(const std::string& zone) {
  UErrorCode status = U_ZERO_ERROR;
  auto calendar = std::make_unique<icu::GregorianCalendar>(
      icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zone)), status);
  return U_SUCCESS(status) ? std::move(calendar) : nullptr;
}

Fields fieldsOf(double date, const std::string& zone) {
  auto calendar = calendarIn(zone);
  const double whole = std::floor(date);
  if (!calendar) return civilFromDays(static_cast<int64_t>(std::floor(date / 86400)));
  UErrorCode status = U_ZERO_ERROR;
  // ICU takes milliseconds. Only whole seconds go in, and the fraction is added back to the
  // seconds below. Rounding down keeps it positive before 1970 too: -0.25 becomes whole -1 and
  // fraction 0.75.
  calendar->setTime(whole * 1000, status);
  Fields f;
  f.year = calendar->get(UCAL_YEAR, status);
  // ICU numbers years within an era, so 1 BC becomes year 0 and 2 BC year -1, the numbering
  // daysFromCivil expects.
  if (calendar->get(UCAL_ERA, status) == icu::GregorianCalendar::BC) f.year = 1 - f.year;
  f.month = calendar->get(UCAL_MONTH, status) + 1;
  f.day = calendar->get(UCAL_DATE, status);
  f.hour = calendar->get(UCAL_HOUR_OF_DAY, status);
  f.minute = calendar->get(UCAL_MINUTE, status);
  f.second = calendar->get(UCAL_SECOND, status) + (date - whole);
  return f;
}

double dateOf(const Fields& f, const std::string& zone) {
  auto calendar = calendarIn(zone);
  const double whole = std::floor(f.second);
  if (!calendar)
    return static_cast<double>(daysFromCivil(f.year, f.month, f.day)) * 86400 + f.hour * 3600 +
           f.minute * 60 + f.second;
  UErrorCode status = U_ZERO_ERROR;
  // A new calendar holds the current time, and set() leaves its milliseconds alone; without
  // clear() they would leak into the result.
  calendar->clear();
  calendar->set(f.year, f.month - 1, f.day, f.hour, f.minute, static_cast<int>(whole));
  return calendar->getTime(status) / 1000 + (f.second - whole);
}

const std::array<const char*, 12> kMonthsEnglish = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const std::array<const char*, 7> kWeekdaysChinese = {"周日", "周一", "周二", "周三",
                                                     "周四", "周五", "周六"};
const std::array<const char*, 7> kWeekdaysEnglish = {"Sun", "Mon", "Tue", "Wed",
                                                     "Thu", "Fri", "Sat"};

}  // namespace

// The picker's wheels ask the date picker for their rows and tell it when one settles.
class DatePicker::Wheels final : public PickerViewDataSource, public PickerViewDelegate {
 public:
  explicit Wheels(DatePicker& owner) : owner_(owner) {}

  int64_t numberOfComponentsInPickerView(PickerView&) override {
    return owner_.mode_ == DatePickerMode::Date || owner_.mode_ == DatePickerMode::DateAndTime ? 3
                                                                                               : 2;
  }

  int64_t numberOfRowsInComponent(PickerView&, int64_t c) override {
    // Exact, because setMinuteInterval admits only divisors of 60: an interval of 15 gives 4 rows.
    const int64_t minutes = 60 / owner_.minuteInterval_;
    switch (owner_.mode_) {
      case DatePickerMode::Date: {
        if (c == 0) return kLastYear - kFirstYear + 1;
        if (c == 1) return 12;
        // The length follows the month of date_, so this wheel must be reloaded after date_
        // changes; showDate does that before it selects a row.
        const Fields f = fieldsOf(owner_.date_, owner_.effectiveTimeZone());
        return daysInMonth(f.year, f.month);
      }
      case DatePickerMode::DateAndTime:
        return c == 0 ? kLastDay - kFirstDay + 1 : c == 1 ? 24 : minutes;
      case DatePickerMode::Time:
      case DatePickerMode::CountDownTimer:
        return c == 0 ? 24 : minutes;
    }
    return 0;
  }

  std::optional<std::string> titleForRow(PickerView&, int64_t row, int64_t c) override {
    const bool zh = owner_.chinese();
    const int n = static_cast<int>(row);
    const int minute = n * owner_.minuteInterval_;
    switch (owner_.mode_) {
      case DatePickerMode::Date:
        if (c == 0) return os::format(zh ? "%d年" : "%d", kFirstYear + n);
        if (c == 1) return zh ? os::format("%d月", n + 1) : std::string(kMonthsEnglish[n % 12]);
        return os::format(zh ? "%d日" : "%d", n + 1);
      case DatePickerMode::DateAndTime: {
        if (c == 1) return os::format("%d", n);
        if (c == 2) return os::format("%02d", minute);
        const int64_t day = kFirstDay + row;
        // Today is worked out in the effective zone, as one instant can fall on different days in
        // two zones.
        const Fields today = fieldsOf(os::Clock::now(), owner_.effectiveTimeZone());
        if (day == daysFromCivil(today.year, today.month, today.day))
          return std::string(zh ? "今天" : "Today");
        const Fields f = civilFromDays(day);
        // Index 0 is Sunday, so Thursday needs an offset of 4. Adding 7 keeps the remainder from
        // going negative before 1970: day -1 gives (-1 + 7 + 4) % 7 = 3, a Wednesday.
        const size_t weekday = static_cast<size_t>(((day % 7) + 7 + 4) % 7);  // 1970-01-01: Thu
        if (zh) return os::format("%d月%d日 %s", f.month, f.day, kWeekdaysChinese[weekday]);
        return os::format("%s %s %d", kWeekdaysEnglish[weekday], kMonthsEnglish[f.month - 1],
                          f.day);
      }
      case DatePickerMode::Time:
        return c == 0 ? os::format("%d", n) : os::format("%02d", minute);
      case DatePickerMode::CountDownTimer:
        if (c == 0) return os::format(zh ? "%d小时" : "%d hours", n);
        return os::format(zh ? "%d分钟" : "%d min", minute);
    }
    return std::nullopt;
  }

  void didSelectRow(PickerView&, int64_t, int64_t) override { owner_.wheelTurned(); }

 private:
  DatePicker& owner_;
};

DatePicker::DatePicker() : DatePicker(Rect(0, 0, 320, 216)) {}

DatePicker::DatePicker(const Rect& frame) : Control(frame), date_(os::Clock::now()) {
  source_ = std::make_shared<Wheels>(*this);
  wheels_ = std::make_shared<PickerView>(bounds());
  wheels_->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
  wheels_->setDataSource(source_);
  wheels_->setDelegate(source_);
  addSubview(wheels_);
  // Comes after the data source is set, because the rows it selects come from there.
  showDate();
}

std::string DatePicker::effectiveTimeZone() const {
  return timeZone_.empty() ? os::Clock::timeZone() : timeZone_;
}

bool DatePicker::chinese() const {
  return locale_.empty() || locale_.rfind("zh", 0) == 0;
}

double DatePicker::clamped(double date) const {
  if (minimumDate_ && date < *minimumDate_) date = *minimumDate_;
  // Applied last, so the maximum wins if the limits cross: with a minimum of 200 and a maximum of
  // 100, 150 goes to 200 and then to 100. std::clamp would be undefined for such limits.
  if (maximumDate_ && date > *maximumDate_) date = *maximumDate_;
  return date;
}

void DatePicker::setDatePickerMode(DatePickerMode m) {
  mode_ = m;
  // Row counts and titles depend on the mode, so the wheels reload before rows are selected. The
  // date and the duration are stored apart, and switching modes loses neither.
  wheels_->reloadAllComponents();
  showDate();
}

void DatePicker::setLocale(const std::string& l) {
  locale_ = l;
  wheels_->reloadAllComponents();
}

void DatePicker::setTimeZone(const std::string& tz) {
  // date_ is an instant and does not move; only the fields it is shown as change.
  timeZone_ = tz;
  showDate();
}

void DatePicker::setMinuteInterval(int m) {
  // An interval that does not divide 60 becomes 1: 15 is kept, 7 is not. Testing m > 0 first also
  // keeps % from dividing by zero.
  minuteInterval_ = m > 0 && 60 % m == 0 ? m : 1;
  wheels_->reloadAllComponents();
  showDate();
}

void DatePicker::setDate(double date, bool) {
  date_ = clamped(date);
  showDate();
}

void DatePicker::setMinimumDate(std::optional<double> d) {
  minimumDate_ = d;
  date_ = clamped(date_);
  showDate();
}

void DatePicker::setMaximumDate(std::optional<double> d) {
  maximumDate_ = d;
  date_ = clamped(date_);
  showDate();
}

void DatePicker::setCountDownDuration(double seconds) {
  // Whole minutes, within a day.
  countDownDuration_ = std::clamp(std::floor(seconds / 60) * 60, 0.0, 23 * 3600.0 + 59 * 60);
  showDate();
}

void DatePicker::setEnabled(bool enabled) {
  Control::setEnabled(enabled);
  wheels_->setUserInteractionEnabled(enabled);
}

std::vector<int64_t> DatePicker::wheelRowsFor(double date) const {
  // Minutes round down to a row: with a step of 15, 10:40 selects row 40 / 15 = 2, which reads 30.
  // Only the display is rounded; date_ keeps 10:40.
  const int64_t step = minuteInterval_;
  if (mode_ == DatePickerMode::CountDownTimer) {
    const auto minutes =
        static_cast<int64_t>(std::clamp(std::floor(date / 60), 0.0, 23 * 60.0 + 59));
    return {minutes / 60, (minutes % 60) / step};
  }
  const Fields f = fieldsOf(date, effectiveTimeZone());
  switch (mode_) {
    case DatePickerMode::Date:
      // The clamp keeps the row on the wheel for a year outside its range and leaves date_ as it
      // is.
      return {std::clamp(f.year, kFirstYear, kLastYear) - kFirstYear, f.month - 1, f.day - 1};
    case DatePickerMode::DateAndTime:
      return {std::clamp(daysFromCivil(f.year, f.month, f.day), kFirstDay, kLastDay) - kFirstDay,
              f.hour, f.minute / step};
    default:
      return {f.hour, f.minute / step};
  }
}

void DatePicker::showDate() {
  if (!wheels_) return;
  // The day wheel holds the shown month's days.
  if (mode_ == DatePickerMode::Date) wheels_->reloadComponent(2);
  const auto rows =
      wheelRowsFor(mode_ == DatePickerMode::CountDownTimer ? countDownDuration_ : date_);
  for (size_t c = 0; c < rows.size(); ++c) {
    const auto component = static_cast<int64_t>(c);
    // A wheel already on its row is left alone: it may be under a finger.
    if (wheels_->selectedRowInComponent(component) != rows[c])
      wheels_->selectRow(rows[c], component);
  }
}

void DatePicker::wheelTurned() {
  std::vector<int64_t> rows;
  for (int64_t c = 0; c < wheels_->numberOfComponents(); ++c)
    rows.push_back(wheels_->selectedRowInComponent(c));
  // A turn on a disabled picker is undone by selecting the old rows again, and no event is sent.
  if (!isEnabled() || rows.size() < 2) {
    showDate();
    return;
  }
  const int step = minuteInterval_;
  if (mode_ == DatePickerMode::CountDownTimer) {
    // With a step of 5, rows 1 and 3 mean 3600 + 3 * 5 * 60 = 4500 seconds.
    setCountDownDuration(static_cast<double>(rows[0] * 3600 + rows[1] * step * 60));
  } else {
    // Starts from the present fields so that what the wheels do not show survives: the time of day
    // in Date mode, the day in Time mode.
    Fields f = fieldsOf(date_, effectiveTimeZone());
    if (mode_ == DatePickerMode::Date) {
      f.year = kFirstYear + static_cast<int>(rows[0]);
      f.month = static_cast<int>(rows[1]) + 1;
      // Limited before dateOf, since a lenient calendar would carry 31 April over to 1 May.
      // Turning from 31 January to February 2023 gives min(31, 28) = 28.
      f.day = std::min(static_cast<int>(rows[2]) + 1, daysInMonth(f.year, f.month));
    } else {
      // Index of the hour wheel: DateAndTime has a day wheel in front of it, Time does not.
      const size_t hour = mode_ == DatePickerMode::DateAndTime ? 1 : 0;
      if (hour == 1) {
        const Fields day = civilFromDays(kFirstDay + rows[0]);
        f.year = day.year, f.month = day.month, f.day = day.day;
      }
      f.hour = static_cast<int>(rows[hour]);
      f.minute = static_cast<int>(rows[hour + 1]) * step;
      // The minute wheel stepping by an interval stands for whole minutes.
      if (step > 1) f.second = 0;
    }
    date_ = clamped(dateOf(f, effectiveTimeZone()));
    showDate();
  }
  // Sent last, when the value and the wheels agree, so an action reads the clamped date. It is
  // sent even if the limits put the earlier date back.
  sendActionsForControlEvents(ValueChanged);
}

}  // namespace ui
