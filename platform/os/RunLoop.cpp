/*
 * Runs blocks and timers on the main thread from two mutex-guarded stores: a queue of posted
 * blocks and a map ordered by fire time, then by sequence number. post() and schedule() fill them
 * and signal wake_; pump() takes work out under the lock and runs it unlocked, so a block may call
 * back into the loop. run() and runUntil() alternate pumping with waiting, while advanceVirtual()
 * steps a virtual clock through the fire times instead. The mode stack decides which scheduled
 * entries may run; posted blocks ignore it.
 */
#include "platform/os/RunLoop.h"

#include <algorithm>
#include <chrono>

#include "platform/os/Clock.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/os/Timer.h"

namespace os {

namespace {
// Static initialisation runs on the process's main thread.
const std::thread::id gMainThread = std::this_thread::get_id();
// A block that keeps re-posting itself must not hang a pump for ever.
constexpr size_t kMaxPumpRounds = 1000000;
// How often runUntil looks at a condition that no posted block announces.
constexpr std::chrono::microseconds kConditionPoll{500};
}  // namespace

RunLoop& RunLoop::main() {
  static RunLoop loop;
  return loop;
}

bool RunLoop::isMainThread() {
  return std::this_thread::get_id() == gMainThread;
}

RunLoop::RunLoop() {
  // The loop is a function static built once, so a one-time registration would clear it at the
  // first reset only.
  onEveryProcessReset([this] { clear(); });
}

void RunLoop::clear() {
  std::deque<std::function<void()>> posted;
  std::map<Key, Entry> scheduled;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Swapped into locals declared before the lock, so the dropped blocks are destroyed after it
    // is released and their destructors may use the loop.
    posted.swap(posted_);
    scheduled.swap(scheduled_);
    modes_.assign(1, RunLoopMode::Default);
    stopped_ = false;
  }
  for (auto& [key, entry] : scheduled)
    if (entry.timer) entry.timer->scheduled_ = false;
}

void RunLoop::post(std::function<void()> block) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    posted_.push_back(std::move(block));
  }
  wake_.notify_all();
}

void RunLoop::postAfter(double delay, std::function<void()> block) {
  Entry e;
  e.mode = RunLoopMode::Common;
  e.block = std::move(block);
  schedule(Clock::now() + (delay > 0 ? delay : 0), std::move(e));
}

RunLoop::Key RunLoop::schedule(double fireTime, Entry entry) {
  Key key;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The sequence number keeps keys unique and makes entries with equal fire times run in the
    // order they were scheduled.
    key = {fireTime, ++sequence_};
    scheduled_.emplace(key, std::move(entry));
    ++changes_;
  }
  wake_.notify_all();
  return key;
}

void RunLoop::unschedule(Key key) {
  std::shared_ptr<Timer> keep;  // released outside the lock
  std::lock_guard<std::mutex> lock(mutex_);
  // An entry already taken by takeDue() or dropped by clear() is not found, and the call does
  // nothing.
  auto it = scheduled_.find(key);
  if (it != scheduled_.end()) {
    keep = std::move(it->second.timer);
    scheduled_.erase(it);
  }
}

RunLoopMode RunLoop::currentMode() const {
  OS_ASSERT_MAIN_THREAD();
  std::lock_guard<std::mutex> lock(mutex_);
  return modes_.back();
}

void RunLoop::pushMode(RunLoopMode mode) {
  OS_ASSERT_MAIN_THREAD();
  std::lock_guard<std::mutex> lock(mutex_);
  modes_.push_back(mode);
}

void RunLoop::popMode() {
  OS_ASSERT_MAIN_THREAD();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The last mode stays, because allowed() and currentMode() read modes_.back().
    if (modes_.size() > 1) modes_.pop_back();
    ++changes_;
  }
  wake_.notify_all();
}

// Reads modes_, so the caller must hold mutex_. While another mode is pushed over Default, Default
// entries stay scheduled but do not run; Common ones still do.
bool RunLoop::allowed(RunLoopMode mode) const {
  return mode == RunLoopMode::Common || mode == modes_.back();
}

// Takes the earliest permitted entry due by `limit`. With entries at 8 (mode not allowed), 9 and
// 12 and a limit of 10, it skips 8, which stays scheduled, and returns 9. The entry leaves the map
// before it runs, so its callback can schedule anew.
bool RunLoop::takeDue(double limit, Entry& out, double& fireTime) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto it = scheduled_.begin(); it != scheduled_.end(); ++it) {
    if (it->first.first > limit) break;
    if (!allowed(it->second.mode)) continue;
    fireTime = it->first.first;
    out = std::move(it->second);
    scheduled_.erase(it);
    return true;
  }
  return false;
}

bool RunLoop::hasReadyWork() {
  double now = Clock::now();
  std::lock_guard<std::mutex> lock(mutex_);
  if (!posted_.empty()) return true;
  for (auto& [key, entry] : scheduled_) {
    if (key.first > now) break;
    if (allowed(entry.mode)) return true;
  }
  return false;
}

size_t RunLoop::pump() {
  OS_ASSERT_MAIN_THREAD();
  size_t ran = 0;
  for (size_t round = 0; round < kMaxPumpRounds; ++round) {
    std::deque<std::function<void()>> batch;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Blocks posted while this batch runs land in the emptied queue and wait for the next round.
      batch.swap(posted_);
    }
    for (auto& block : batch) {
      block();
      ++ran;
    }
    Entry entry;
    double fireTime = 0;
    bool any = !batch.empty();
    // At most one scheduled entry runs per round, so whatever it posts runs before the next due
    // entry.
    if (takeDue(Clock::now(), entry, fireTime)) {
      any = true;
      ++ran;
      if (entry.timer) {
        entry.timer->fired();
      } else if (entry.block) {
        entry.block();
      }
    }
    if (!any) break;
  }
  return ran;
}

// Seconds until the first entry the current mode allows: 0 when it is overdue, -1 when there is
// none.
double RunLoop::nextDueIn() const {
  double now = Clock::now();
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& [key, entry] : scheduled_) {
    if (allowed(entry.mode)) return key.first > now ? key.first - now : 0.0;
  }
  return -1;
}

bool RunLoop::runUntil(const std::function<bool()>& done, double timeoutSeconds) {
  OS_ASSERT_MAIN_THREAD();
  using namespace std::chrono;
  auto deadline =
      steady_clock::now() + duration_cast<steady_clock::duration>(duration<double>(timeoutSeconds));
  for (;;) {
    // Pumping comes before both checks, so even a zero timeout runs the ready work and tests
    // `done` once.
    pump();
    if (done()) return true;
    if (steady_clock::now() >= deadline) return false;
    std::unique_lock<std::mutex> lock(mutex_);
    // `done` may turn true on another thread that posts nothing here (a server thread receiving a
    // request, a transfer count dropping): look again soon instead of sleeping to the deadline.
    auto until = std::min(deadline, steady_clock::now() + kConditionPoll);
    // Virtual fire times say nothing about real waiting, so only a real clock shortens the sleep:
    // an entry due in 200 microseconds ends it before the 500 microsecond poll.
    if (!Clock::isVirtual()) {
      for (auto& [key, entry] : scheduled_) {
        if (!allowed(entry.mode)) continue;
        double wait = key.first - Clock::now();
        auto due = steady_clock::now() +
                   duration_cast<steady_clock::duration>(duration<double>(wait > 0 ? wait : 0));
        if (due < until) until = due;
        break;
      }
    }
    wake_.wait_until(lock, until, [&] { return !posted_.empty(); });
  }
}

void RunLoop::run() {
  OS_ASSERT_MAIN_THREAD();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Cleared on entry, so a stop() made before run() has no effect on it.
    stopped_ = false;
  }
  for (;;) {
    pump();
    std::unique_lock<std::mutex> lock(mutex_);
    // Checked under the lock that the wait below releases, so a stop() arriving after the pump is
    // not missed.
    if (stopped_) return;
    double wait = -1;
    for (auto& [key, entry] : scheduled_) {
      if (!allowed(entry.mode)) continue;
      wait = key.first - Clock::now();
      break;
    }
    // A block scheduled from another thread may be due before what the wait was for, or be
    // the only one: the wait ends when the schedule changes, not only when a block is posted.
    const std::uint64_t seen = changes_;
    auto ready = [&] { return stopped_ || !posted_.empty() || changes_ != seen; };
    if (wait < 0) {
      wake_.wait(lock, ready);
    } else if (wait > 0) {
      wake_.wait_for(lock, std::chrono::duration<double>(wait), ready);
    }
  }
}

// Has no thread check, unlike run(). The loop returns only after its current pump() finishes, and
// runUntil() does not look at this flag.
void RunLoop::stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopped_ = true;
  }
  wake_.notify_all();
}

// Fires everything due up to and including the target, in time order. From 100, advancing by 10
// with a block that calls postAfter(3) each time it runs, first due at 103, runs it at 103, 106
// and 109; the one at 112 stays scheduled and the clock ends at 110.
void RunLoop::advanceVirtual(double seconds) {
  double target = Clock::now() + (seconds > 0 ? seconds : 0);
  pump();
  for (;;) {
    Entry entry;
    double fireTime = 0;
    if (!takeDue(target, entry, fireTime)) break;
    // Each callback sees its own fire time as now, so delays it asks for count from there. An
    // overdue entry, such as one held back by a mode, does not turn the clock back.
    if (fireTime > Clock::now()) Clock::setVirtualNow(fireTime);
    if (entry.timer) {
      entry.timer->fired();
    } else if (entry.block) {
      entry.block();
    }
    pump();
  }
  Clock::setVirtualNow(target);
  pump();
}

}  // namespace os
