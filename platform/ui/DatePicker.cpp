#include "platform/ui/DatePicker.h"

#include <algorithm>
#include <cmath>

#include "platform/os/Clock.h"

namespace ui {

DatePicker::DatePicker() : DatePicker(Rect(0, 0, 320, 216)) {}

DatePicker::DatePicker(const Rect& frame) : Control(frame), date_(os::Clock::now()) {}

std::string DatePicker::effectiveTimeZone() const {
  return timeZone_.empty() ? os::Clock::timeZone() : timeZone_;
}

double DatePicker::clamped(double date) const {
  if (minimumDate_ && date < *minimumDate_) date = *minimumDate_;
  if (maximumDate_ && date > *maximumDate_) date = *maximumDate_;
  return date;
}

void DatePicker::setDate(double date, bool) {
  date_ = clamped(date);
}

void DatePicker::setMinimumDate(std::optional<double> d) {
  minimumDate_ = d;
  date_ = clamped(date_);
}

void DatePicker::setMaximumDate(std::optional<double> d) {
  maximumDate_ = d;
  date_ = clamped(date_);
}

void DatePicker::setCountDownDuration(double seconds) {
  // Whole minutes, within a day.
  countDownDuration_ = std::clamp(std::floor(seconds / 60) * 60, 0.0, 23 * 3600.0 + 59 * 60);
}

void DatePicker::setDateAsUser(double date) {
  if (!isEnabled()) return;
  if (mode_ == DatePickerMode::CountDownTimer) {
    setCountDownDuration(date);
  } else {
    // The minute wheel steps by the interval.
    if (minuteInterval_ > 1 && mode_ != DatePickerMode::Date) {
      double step = minuteInterval_ * 60.0;
      date = std::floor(date / step) * step;
    }
    date_ = clamped(date);
  }
  sendActionsForControlEvents(ValueChanged);
}

}  // namespace ui
