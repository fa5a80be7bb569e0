#include "platform/os/DispatchQueue.h"

#include <atomic>
#include <chrono>

#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/os/RunLoop.h"

namespace os {

namespace {
std::atomic<bool> gInline{false};
thread_local const DispatchQueue* tCurrent = nullptr;
// A queue destroyed on one of its own workers (its last owner was let go inside one of its
// blocks): that worker must not touch it again.
thread_local const DispatchQueue* tEndedHere = nullptr;
constexpr size_t kConcurrentWidth = 4;
// Blocks handed to threaded queues that have not finished (blocksOnTheirWay()).
std::atomic<size_t> gOnTheirWay{0};

struct CurrentScope {
  const DispatchQueue* saved;
  explicit CurrentScope(const DispatchQueue* q) : saved(tCurrent) { tCurrent = q; }
  ~CurrentScope() { tCurrent = saved; }
};

std::mutex gGlobalMutex;
std::shared_ptr<DispatchQueue>& globalSlot() {
  static std::shared_ptr<DispatchQueue> q;
  return q;
}
}  // namespace

std::shared_ptr<DispatchQueue> DispatchQueue::serial(const std::string& name) {
  return std::make_shared<DispatchQueue>(Kind::Serial, name);
}

std::shared_ptr<DispatchQueue> DispatchQueue::concurrent(const std::string& name) {
  return std::make_shared<DispatchQueue>(Kind::Concurrent, name);
}

std::shared_ptr<DispatchQueue> DispatchQueue::global() {
  std::lock_guard<std::mutex> lock(gGlobalMutex);
  if (!globalSlot()) {
    globalSlot() = std::make_shared<DispatchQueue>(Kind::Concurrent, "global.default");
    onProcessReset([] {
      std::shared_ptr<DispatchQueue> dropped;
      std::lock_guard<std::mutex> l(gGlobalMutex);
      dropped.swap(globalSlot());
    });
    static bool once = [] {
      onEveryProcessReset([] { gInline = false; });
      return true;
    }();
    (void)once;
  }
  return globalSlot();
}

void DispatchQueue::setInline(bool on) {
  // The switch ends with the process even when no global queue was ever made.
  static bool once = [] {
    onEveryProcessReset([] { gInline = false; });
    return true;
  }();
  (void)once;
  gInline = on;
}
bool DispatchQueue::isInline() {
  return gInline;
}

std::string DispatchQueue::currentName() {
  if (tCurrent) return tCurrent->name();
  return RunLoop::isMainThread() ? "main" : "";
}

DispatchQueue::DispatchQueue(Kind kind, std::string name) : kind_(kind), name_(std::move(name)) {}

DispatchQueue::~DispatchQueue() {
  std::vector<std::thread> threads;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    threads.swap(threads_);
    // Blocks that will never start are no longer on their way.
    countQueued(false);
  }
  changed_.notify_all();
  for (auto& t : threads) {
    if (t.get_id() == std::this_thread::get_id()) {
      t.detach();  // the last owner let go inside one of our own blocks
      tEndedHere = this;
    } else {
      t.join();
    }
  }
}

bool DispatchQueue::isCurrent() const {
  return tCurrent == this;
}

void DispatchQueue::runInline(const std::function<void()>& block) {
  CurrentScope scope(this);
  block();
}

bool DispatchQueue::canStartIdle(bool barrier) const {
  if (barrierRunning_ || suspended_ > 0) return false;
  if (kind_ == Kind::Serial || barrier) return running_ == 0;
  return running_ < kConcurrentWidth;
}

bool DispatchQueue::canStartFront() const {
  return !items_.empty() && canStartIdle(items_.front().barrier);
}

void DispatchQueue::submit(Item item) {
  std::lock_guard<std::mutex> lock(mutex_);
  item.counted = !item.caller && suspended_ == 0;
  if (item.counted) ++gOnTheirWay;
  items_.push_back(std::move(item));
  size_t width = kind_ == Kind::Serial ? 1 : kConcurrentWidth;
  if (idle_ == 0 && threads_.size() < width) threads_.emplace_back([this] { worker(); });
  changed_.notify_all();
}

void DispatchQueue::worker() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    ++idle_;
    changed_.wait(lock, [&] { return stopping_ || (canStartFront() && !items_.front().caller); });
    --idle_;
    if (stopping_) return;
    Item item = std::move(items_.front());
    items_.pop_front();
    ++running_;
    if (item.barrier) barrierRunning_ = true;
    lock.unlock();
    {
      CurrentScope scope(this);
      item.block();
    }
    item.block = nullptr;  // may let go of the queue's last owner
    // After the block and what it let go of: whatever it posted to the main queue is there now.
    if (item.counted) --gOnTheirWay;
    if (tEndedHere == this) {
      tEndedHere = nullptr;
      return;
    }
    lock.lock();
    --running_;
    if (item.barrier) barrierRunning_ = false;
    changed_.notify_all();
  }
}

bool DispatchQueue::holdWhileSuspended(std::function<void()>& block) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (suspended_ == 0) return false;
  held_.push_back(std::move(block));
  return true;
}

void DispatchQueue::async(std::function<void()> block) {
  if (gInline) {
    if (!holdWhileSuspended(block)) runInline(block);
    return;
  }
  submit({std::move(block), false});
}

void DispatchQueue::barrierAsync(std::function<void()> block) {
  if (gInline) {
    if (!holdWhileSuspended(block)) runInline(block);
    return;
  }
  submit({std::move(block), kind_ == Kind::Concurrent});
}

void DispatchQueue::countQueued(bool in) {
  for (auto& item : items_) {
    if (item.caller || item.counted == in) continue;
    item.counted = in;
    if (in)
      ++gOnTheirWay;
    else
      --gOnTheirWay;
  }
}

void DispatchQueue::suspend() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (suspended_++ == 0) countQueued(false);
}

void DispatchQueue::resume() {
  // A held block may let go of the queue's last other owner.
  auto keep = weak_from_this().lock();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (suspended_ == 0) return;
    if (--suspended_ > 0) return;
    countQueued(true);
  }
  changed_.notify_all();
  // One at a time, so that a held block that suspends the queue again keeps the rest held.
  for (;;) {
    std::function<void()> block;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (suspended_ > 0 || held_.empty()) return;
      block = std::move(held_.front());
      held_.pop_front();
    }
    runInline(block);
  }
}

void DispatchQueue::runOnCaller(const std::function<void()>& block, bool barrier) {
  // The block may let go of the queue's last other owner; the queue must outlive the exit below.
  auto keep = weak_from_this().lock();
  {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!items_.empty() || !canStartIdle(barrier)) {
      // Wait our turn behind what was submitted before; workers skip our place in the line.
      const int place = 0;
      items_.push_back({nullptr, barrier, &place});
      changed_.wait(lock, [&] { return items_.front().caller == &place && canStartFront(); });
      items_.pop_front();
    }
    ++running_;
    if (barrier) barrierRunning_ = true;
  }
  struct Exit {
    DispatchQueue* queue;
    bool barrier;
    ~Exit() {
      {
        std::lock_guard<std::mutex> lock(queue->mutex_);
        --queue->running_;
        if (barrier) queue->barrierRunning_ = false;
      }
      queue->changed_.notify_all();
    }
  } exit{this, barrier};
  CurrentScope scope(this);
  block();
}

void DispatchQueue::sync(const std::function<void()>& block) {
  if (gInline || (isCurrent() && kind_ == Kind::Concurrent)) {
    runInline(block);
    return;
  }
  runOnCaller(block, false);
}

void DispatchQueue::barrierSync(const std::function<void()>& block) {
  if (gInline) {
    runInline(block);
    return;
  }
  runOnCaller(block, kind_ == Kind::Concurrent);
}

void DispatchQueue::after(double seconds, std::function<void()> block) {
  // The queue may be gone by then; the block is dropped with it.
  MainQueue::after(seconds, [weak = weak_from_this(), block = std::move(block)]() mutable {
    if (auto queue = weak.lock()) queue->async(std::move(block));
  });
}

size_t DispatchQueue::blocksOnTheirWay() {
  return gOnTheirWay.load();
}

void DispatchQueue::drain() {
  if (gInline) return;
  barrierSync([] {});
}

void Semaphore::signal() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++value_;
  }
  cv_.notify_one();
}

bool Semaphore::wait(double timeoutSeconds) {
  std::unique_lock<std::mutex> lock(mutex_);
  auto ready = [&] { return value_ > 0; };
  if (timeoutSeconds < 0) {
    cv_.wait(lock, ready);
  } else if (!cv_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), ready)) {
    return false;
  }
  --value_;
  return true;
}

}  // namespace os
