#pragma once
// The date picker: a date (seconds since 1970) shown in a mode (time, date, date and time, or a
// count-down duration), kept within its minimum and maximum dates, in a locale and a time zone
// (empty: the device's). It shows the date on wheels a person turns (a picker of its own): year,
// month and day; hour and minute; the day, hour and minute; or hours and minutes of the
// duration. A wheel that settles on a row changes only what it shows: the day keeps its time, a
// day past the month's end becomes its last day. A date set in code or by a person is clamped
// into the limits (the wheels turn back to it); only a person's change sends value-changed.
// Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/PickerView.h"

namespace ui {

enum class DatePickerMode { Time, Date, DateAndTime, CountDownTimer };
enum class DatePickerStyle { Automatic, Wheels, Compact, Inline };

class DatePicker : public Control {
 public:
  DatePicker();
  explicit DatePicker(const Rect& frame);

  DatePickerMode datePickerMode() const { return mode_; }
  void setDatePickerMode(DatePickerMode m);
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
  void setLocale(const std::string& l);
  // An IANA time zone ("Asia/Shanghai"); empty for the device's.
  const std::string& timeZone() const { return timeZone_; }
  void setTimeZone(const std::string& tz);
  // The zone in effect: the picker's own, else the device's.
  std::string effectiveTimeZone() const;
  int minuteInterval() const { return minuteInterval_; }
  void setMinuteInterval(int m);
  double countDownDuration() const { return countDownDuration_; }
  void setCountDownDuration(double seconds);

  // The wheels, left to right; the row of each that shows a date (a duration in the count-down
  // mode), as a person would turn them to it.
  PickerView& wheels() const { return *wheels_; }
  std::vector<int64_t> wheelRowsFor(double date) const;

  void setEnabled(bool enabled) override;
  Size intrinsicContentSize() const override { return {320, 216}; }

 private:
  class Wheels;
  double clamped(double date) const;
  // Turns the wheels to the date (or duration) in code, after the rows they hold.
  void showDate();
  // A wheel settled on a row: the date it and the others now show.
  void wheelTurned();
  bool chinese() const;

  std::shared_ptr<Wheels> source_;
  std::shared_ptr<PickerView> wheels_;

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
