#pragma once
// The grab button of a mission still in the order pool: shows the time left to grab it, counts
// down once a second, and runs its block when tapped; when the count runs out the last title
// stays and the button disables itself. Main thread only; the count runs on the main run loop in
// every mode, so a drag does not pause it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/os/Timer.h"
#include "ui/widgets/PLShadowButton.h"

class PLGetTaskCountdownButton : public PLShadowButton {
 public:
  PLGetTaskCountdownButton();
  ~PLGetTaskCountdownButton() override;

  // Keeps the block for taps and counts `remaining` seconds down, the title showing the smaller
  // of the count and the cap (`singleTime`, milliseconds). A new start replaces the running count;
  // `remaining` of 0 or less stops it and counts nothing.
  void countDownFromTime(std::int64_t remaining, std::int64_t singleTime,
                         std::function<void()> completion);
  // Stops the count; the title stays.
  void cancelTimer();
  bool isCounting() const { return timer_ != nullptr; }
  static std::string secondToMinuteAndSecondByTime(std::int64_t seconds, std::int64_t singleTime);

 private:
  void setTimerWithTime(std::int64_t remaining, std::int64_t cap);
  void buttonAction();

  std::function<void()> block_;
  std::shared_ptr<os::Timer> timer_;
  bool targetAdded_ = false;
};
