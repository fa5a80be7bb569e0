/*
 * Implements a timer as an entry in the main run loop. scheduleAt is the one place that adds the
 * entry, and scheduled_ with key_ tells whether and where the loop holds it, so a timer has at
 * most one. The loop calls fired when the entry comes due. invalidate is final: afterwards nothing
 * here runs the block or schedules the timer again.
 */
#include "platform/os/Timer.h"

#include <cmath>

#include "platform/os/Clock.h"
#include "platform/os/MainQueue.h"

namespace os {

std::shared_ptr<Timer> Timer::scheduled(double interval, bool repeats, Block block, RunLoopMode mode) {
  auto timer = make(interval, repeats, std::move(block));
  timer->add(mode);
  return timer;
}

std::shared_ptr<Timer> Timer::make(double interval, bool repeats, Block block) {
  return std::make_shared<Timer>(interval, repeats, std::move(block));
}

Timer::Timer(double interval, bool repeats, Block block)
    : interval_(interval > 0 ? interval : 0.0001), repeats_(repeats), block_(std::move(block)) {}

void Timer::add(RunLoopMode mode) {
  OS_ASSERT_MAIN_THREAD();
  if (!valid_) return;
  mode_ = mode;
  scheduleAt(Clock::now() + interval_);
}

void Timer::scheduleAt(double date) {
  auto& loop = RunLoop::main();
  if (scheduled_) loop.unschedule(key_);
  fireDate_ = date;
  RunLoop::Entry e;
  e.mode = mode_;
  e.timer = shared_from_this();
  key_ = loop.schedule(date, std::move(e));
  scheduled_ = true;
}

void Timer::setFireDate(double date) {
  OS_ASSERT_MAIN_THREAD();
  if (valid_) scheduleAt(date);
}

void Timer::fire() {
  OS_ASSERT_MAIN_THREAD();
  if (!valid_) return;
  auto keep = shared_from_this();
  auto block = block_;  // the block may invalidate the timer while it runs
  if (block) block(*this);
  if (!repeats_) invalidate();
}

void Timer::fired() {
  // The loop has already taken the entry out, so key_ is spent and must not be unscheduled.
  scheduled_ = false;
  if (!valid_) return;
  auto keep = shared_from_this();
  if (repeats_) {
    // Missed fires collapse into one, as on the platform.
    double next = fireDate_ + interval_;
    double now = Clock::now();
    // Stays on the original grid: with interval 10, fireDate_ 100 and now 125, next is 125 + 10 -
    // 5 = 130.
    if (next <= now) next = now + interval_ - std::fmod(now - fireDate_, interval_);
    // Scheduled before the block runs, so the block can still invalidate the timer or move its
    // next fire.
    scheduleAt(next);
  }
  auto block = block_;
  if (block) block(*this);
  if (!repeats_) invalidate();
}

void Timer::invalidate() {
  if (!valid_) return;
  valid_ = false;
  if (scheduled_) {
    scheduled_ = false;
    RunLoop::main().unschedule(key_);
  }
  block_ = nullptr;
}

}  // namespace os
