#pragma once
// A value that a higher layer installs once at start-up (a callback, a set of callbacks) and that
// this layer reads from any thread. It is not dropped by a process reset.
#include <mutex>
#include <utility>

template <typename T>
class PLInstalledHook final {
 public:
  void set(T value) {
    std::lock_guard<std::mutex> lock(mutex_);
    value_ = std::move(value);
  }
  T get() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return value_;
  }

 private:
  mutable std::mutex mutex_;
  T value_{};
};
