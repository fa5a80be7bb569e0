#pragma once
// The main thread's run loop: blocks posted from any thread, delayed blocks and timers. A timer
// runs only in the mode it was added for; Common runs in every mode. While a list is dragged the
// loop is in Tracking mode, so a Default-mode timer waits until the drag ends.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace os {

enum class RunLoopMode { Default, Tracking, Common };

class Timer;

class RunLoop final {
 public:
  static RunLoop& main();
  static bool isMainThread();

  RunLoop(const RunLoop&) = delete;
  RunLoop& operator=(const RunLoop&) = delete;

  // Any thread.
  void post(std::function<void()> block);
  // Any thread: runs `block` on the main thread once `delay` seconds have passed (Common mode).
  void postAfter(double delay, std::function<void()> block);

  // Main thread. The current mode; a drag pushes Tracking and pops it when it ends.
  RunLoopMode currentMode() const;
  void pushMode(RunLoopMode mode);
  void popMode();

  // Main thread: runs everything that is ready now (posted blocks, due timers allowed in the
  // current mode), repeatedly, until nothing is ready. Returns how many blocks ran.
  size_t pump();
  // Main thread: pumps until `done` answers true or `timeoutSeconds` of real time pass, waiting
  // for posts from other threads in between. Returns whether `done` became true.
  bool runUntil(const std::function<bool()>& done, double timeoutSeconds);
  // Main thread: runs until stop() (the application's loop).
  void run();
  void stop();

  // Drops every posted and scheduled item and returns to Default mode (process reset).
  void clear();

  // Virtual time: runs every due item up to now + seconds, in time order.
  void advanceVirtual(double seconds);
  // Seconds until the next scheduled item allowed in the current mode (-1 when none).
  double nextDueIn() const;

 private:
  friend class Timer;
  struct Entry {
    RunLoopMode mode = RunLoopMode::Common;
    std::function<void()> block;
    std::shared_ptr<Timer> timer;  // the loop keeps a scheduled timer alive
  };
  using Key = std::pair<double, std::uint64_t>;

  RunLoop();
  Key schedule(double fireTime, Entry entry);
  void unschedule(Key key);
  bool allowed(RunLoopMode mode) const;
  // Takes the earliest item due at or before `limit` in an allowed mode.
  bool takeDue(double limit, Entry& out, double& fireTime);
  bool hasReadyWork();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> posted_;
  std::map<Key, Entry> scheduled_;
  std::uint64_t sequence_ = 0;
  std::uint64_t changes_ = 0;  // schedules and mode changes, which wake a waiting run()
  std::vector<RunLoopMode> modes_{RunLoopMode::Default};
  bool stopped_ = false;
};

}  // namespace os
