#pragma once
// The date picker: a date (seconds since 1970) shown in a mode (time, date, date and time, or a
// count-down duration), kept within its minimum and maximum dates, in a locale and a time zone
// (empty: the device's). A date set in code or by a person is clamped into the limits; only a
// person's change sends value-changed. Main thread only.
#include <optional>
#include <string>

#include "platform/ui/Control.h"

namespace ui {

enum class DatePickerMode { Time, Date, DateAndTime, CountDownTimer };
enum class DatePickerStyle { Automatic, Wheels, Compact, Inline };

class DatePicker : public Control {
 public:
  DatePicker();
  explicit DatePicker(const Rect& frame);

  DatePickerMode datePickerMode() const { return mode_; }
  void setDatePickerMode(DatePickerMode m) { mode_ = m; }
  DatePickerStyle preferredDatePickerStyle() const { return preferredStyle_; }
  void setPreferredDatePickerStyle(DatePickerStyle s) { preferredStyle_ = s; }
  // The style shown: automatic shows wheels.
  DatePickerStyle datePickerStyle() const {
    return preferredStyle_ == DatePickerStyle::Automatic ? DatePickerStyle::Wheels
                                                         : preferredStyle_;
  }

  double date() const { return date_; }
  void setDate(double date, bool animated = false);
  std::optional<double> minimumDate() const { return minimumDate_; }
  void setMinimumDate(std::optional<double> d);
  std::optional<double> maximumDate() const { return maximumDate_; }
  void setMaximumDate(std::optional<double> d);
  // A locale identifier ("zh", "zh_CN", "en_US"); empty for the device's.
  const std::string& locale() const { return locale_; }
  void setLocale(const std::string& l) { locale_ = l; }
  // An IANA time zone ("Asia/Shanghai"); empty for the device's.
  const std::string& timeZone() const { return timeZone_; }
  void setTimeZone(const std::string& tz) { timeZone_ = tz; }
  // The zone in effect: the picker's own, else the device's.
  std::string effectiveTimeZone() const;
  int minuteInterval() const { return minuteInterval_; }
  void setMinuteInterval(int m) { minuteInterval_ = m > 0 && 60 % m == 0 ? m : 1; }
  double countDownDuration() const { return countDownDuration_; }
  void setCountDownDuration(double seconds);

  // A person turns the wheels to the date: it is clamped and value-changed is sent.
  void setDateAsUser(double date);

  Size intrinsicContentSize() const override { return {320, 216}; }

 private:
  double clamped(double date) const;

  DatePickerMode mode_ = DatePickerMode::DateAndTime;
  DatePickerStyle preferredStyle_ = DatePickerStyle::Automatic;
  double date_;
  std::optional<double> minimumDate_;
  std::optional<double> maximumDate_;
  std::string locale_;
  std::string timeZone_;
  int minuteInterval_ = 1;
  double countDownDuration_ = 0;
};

}  // namespace ui
