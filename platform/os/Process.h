#pragma once
// Process-wide state. Every singleton registers how to drop itself, so resetProcess() brings the
// process back to a fresh start (tests use it between cases; a simulated restart keeps the
// sandbox's files and drops everything held in memory).
#include <functional>
#include <memory>
#include <mutex>

namespace os {

// Registers a function that drops one piece of process state; run by resetProcess() in reverse
// order of registration. Thread-safe.
void onProcessReset(std::function<void()> reset);
// Registers a reset that runs at every resetProcess(), for state that lives in statics.
void onEveryProcessReset(std::function<void()> reset);
// Drops every registered singleton and process state. Call on the main thread with no
// background work running.
void resetProcess();
// True while resetProcess() runs: a worker waiting on the main thread then gives up, since the
// reset may be joining it.
bool processResetting();

// A lazily created process-wide instance of T, created once from any thread and dropped by
// resetProcess(). T must be default-constructible through `make`.
template <typename T>
class Singleton {
 public:
  static T& get() { return *shared(); }
  static std::shared_ptr<T> shared() {
    std::lock_guard<std::recursive_mutex> lock(mutex());
    auto& slot = instance();
    if (!slot) {
      slot = std::make_shared<T>();
      onProcessReset([] {
        std::shared_ptr<T> dropped;
        {
          std::lock_guard<std::recursive_mutex> l(mutex());
          dropped.swap(instance());
        }
      });
    }
    return slot;
  }
  static bool exists() {
    std::lock_guard<std::recursive_mutex> lock(mutex());
    return instance() != nullptr;
  }

 private:
  static std::shared_ptr<T>& instance() {
    static std::shared_ptr<T> slot;
    return slot;
  }
  static std::recursive_mutex& mutex() {
    static std::recursive_mutex m;
    return m;
  }
};

}  // namespace os
