#pragma once
// Named dispatch queues: serial (one block at a time, in order), concurrent (blocks run together;
// a barrier block waits for those before it and runs alone) and the global concurrent queue.
// Threaded in the application; tests may switch every queue to inline execution, where async
// runs the block at once on the calling thread.
//
// sync and barrierSync never hand their block to another thread: the caller waits until the queue
// admits the block (in order, with the same exclusion an async block would get) and runs it
// itself, as the queue's current block, so a session read costs no thread switch.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace os {

class DispatchQueue final : public std::enable_shared_from_this<DispatchQueue> {
 public:
  enum class Kind { Serial, Concurrent };

  static std::shared_ptr<DispatchQueue> serial(const std::string& name);
  static std::shared_ptr<DispatchQueue> concurrent(const std::string& name);
  // The global default-priority concurrent queue (one per process).
  static std::shared_ptr<DispatchQueue> global();

  // Inline mode for deterministic tests (off by default; reset by resetProcess()).
  static void setInline(bool on);
  static bool isInline();
  // Name of the queue whose block is running on this thread ("" elsewhere; "main" on the main
  // thread outside any queue block).
  static std::string currentName();

  DispatchQueue(Kind kind, std::string name);
  DispatchQueue(const DispatchQueue&) = delete;
  DispatchQueue& operator=(const DispatchQueue&) = delete;
  ~DispatchQueue();

  const std::string& name() const { return name_; }
  bool isCurrent() const;

  void async(std::function<void()> block);
  void sync(const std::function<void()>& block);
  void barrierAsync(std::function<void()> block);
  void barrierSync(const std::function<void()>& block);
  // Runs the block on this queue once `seconds` have passed (virtual time in tests).
  void after(double seconds, std::function<void()> block);
  // Blocks until every block submitted so far has run (while suspended: until resumed).
  void drain();
  // Any thread: blocks handed to a threaded queue (async, barrierAsync, a due `after`) that have
  // not finished yet, over every queue of the process, less those a suspension holds. Tests wait
  // for it to reach 0.
  static size_t blocksOnTheirWay();

  // Suspension counts: while suspend() calls outnumber resume() calls the queue starts no block;
  // those submitted wait, in order, and sync callers wait for their turn as usual. In inline mode
  // async blocks are held likewise and run on the thread whose resume() ends the suspension;
  // sync there still runs at once. A resume() without a suspension does nothing.
  void suspend();
  void resume();

 private:
  struct Item {
    std::function<void()> block;
    bool barrier = false;
    // A waiting sync caller that runs its own block once admitted; workers leave it alone.
    const void* caller = nullptr;
    // Counted in blocksOnTheirWay(): a block held by a suspension is not on its way.
    bool counted = false;
  };
  // With the lock held: counts the queued blocks in or out of blocksOnTheirWay().
  void countQueued(bool in);
  void submit(Item item);
  // Inline mode: keeps the block for resume() when suspended; false when it may run now.
  bool holdWhileSuspended(std::function<void()>& block);
  void runOnCaller(const std::function<void()>& block, bool barrier);
  void runInline(const std::function<void()>& block);
  void worker();
  bool canStartFront() const;
  // Whether a block could start now with nothing waiting ahead of it.
  bool canStartIdle(bool barrier) const;

  Kind kind_;
  std::string name_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Item> items_;
  std::vector<std::thread> threads_;
  size_t running_ = 0;
  bool barrierRunning_ = false;
  bool stopping_ = false;
  size_t idle_ = 0;
  int suspended_ = 0;
  // Inline mode: async blocks submitted while suspended.
  std::deque<std::function<void()>> held_;
};

// A counting semaphore; wait() answers false when the time-out passed first.
class Semaphore final {
 public:
  explicit Semaphore(long value = 0) : value_(value) {}
  void signal();
  bool wait(double timeoutSeconds = -1);  // negative waits for ever

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  long value_;
};

}  // namespace os
