#pragma once
// A run-loop timer (main thread). The run loop keeps a scheduled timer alive until it is
// invalidated or, when it does not repeat, until it fires.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "platform/os/RunLoop.h"

namespace os {

class Timer final : public std::enable_shared_from_this<Timer> {
 public:
  using Block = std::function<void(Timer&)>;

  // Creates a timer and adds it to the main run loop in `mode`; first fire after `interval`.
  static std::shared_ptr<Timer> scheduled(double interval, bool repeats, Block block,
                                          RunLoopMode mode = RunLoopMode::Default);
  // Creates an unscheduled timer; add() schedules it.
  static std::shared_ptr<Timer> make(double interval, bool repeats, Block block);

  Timer(double interval, bool repeats, Block block);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void add(RunLoopMode mode);
  // Runs the block now; a non-repeating timer is then invalidated.
  void fire();
  void invalidate();
  bool isValid() const { return valid_; }
  double interval() const { return interval_; }
  bool repeats() const { return repeats_; }
  double fireDate() const { return fireDate_; }
  // Moves the next fire (wall-clock seconds since 1970).
  void setFireDate(double date);

 private:
  void scheduleAt(double date);
  void fired();  // called by the run loop

  friend class RunLoop;
  double interval_;
  bool repeats_;
  Block block_;
  bool valid_ = true;
  bool scheduled_ = false;
  RunLoopMode mode_ = RunLoopMode::Default;
  double fireDate_ = 0;
  std::pair<double, std::uint64_t> key_{0, 0};
};

}  // namespace os
