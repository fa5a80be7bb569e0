#include "order_centre/PLGetTaskCountdownButton.h"

#include <algorithm>
#include <utility>

#include "foundation/text/PLStringDate.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "ui/base/PLLocalizedText.h"

PLGetTaskCountdownButton::PLGetTaskCountdownButton() = default;

PLGetTaskCountdownButton::~PLGetTaskCountdownButton() {
  if (timer_) timer_->invalidate();
}

void PLGetTaskCountdownButton::countDownFromTime(std::int64_t remaining, std::int64_t singleTime,
                                                 std::function<void()> completion) {
  OS_ASSERT_MAIN_THREAD();
  block_ = std::move(completion);
  if (!targetAdded_) {
    targetAdded_ = true;
    auto weak = weakSelf<PLGetTaskCountdownButton>();
    addAction(
        [weak](ui::Control&) {
          if (auto self = weak.lock()) self->buttonAction();
        },
        ui::TouchUpInside);
  }
  setTimerWithTime(remaining, singleTime / 1000);
}

void PLGetTaskCountdownButton::setTimerWithTime(std::int64_t remaining, std::int64_t cap) {
  if (remaining <= 0) {
    cancelTimer();
    return;
  }
  setEnabled(true);
  cancelTimer();
  auto count = std::make_shared<std::int64_t>(remaining);
  auto weak = weakSelf<PLGetTaskCountdownButton>();
  auto tick = [weak, count, cap](os::Timer&) {
    auto self = weak.lock();
    if (!self) return;
    if (*count <= 0) {
      // Time is up: the last title stays, and a grab can no longer succeed.
      self->cancelTimer();
      self->setEnabled(false);
      return;
    }
    self->setTitle(secondToMinuteAndSecondByTime(*count, cap));
    --*count;
  };
  // Common mode: the count goes on while the detail is being scrolled.
  timer_ = os::Timer::scheduled(1.0, true, tick, os::RunLoopMode::Common);
  timer_->fire();
}

void PLGetTaskCountdownButton::cancelTimer() {
  if (!timer_) return;
  timer_->invalidate();
  timer_.reset();
}

std::string PLGetTaskCountdownButton::secondToMinuteAndSecondByTime(std::int64_t seconds,
                                                                    std::int64_t singleTime) {
  const std::string interval =
      PLString::formatCountDownTimeInterval(std::to_string(std::min(seconds, singleTime)));
  std::string format =
      PLLocalizedText("pl_mission_detail_buttonTitle_grabOrderShowCountdownTime_%@");
  if (format.empty()) format = "pl_mission_detail_buttonTitle_grabOrderShowCountdownTime_%@";
  return os::format(format, interval);
}

void PLGetTaskCountdownButton::buttonAction() {
  if (block_) block_();
}
