#pragma once
// What the debug checks (dropped completions, main-thread operations) do when they find a fault:
// a replaceable handler per check, called with the place in the code; tests install one that
// records or fails the test. Any thread.
#include <functional>
#include <mutex>
#include <utility>

#include "platform/os/SourceLocation.h"

namespace os {

class DebugReport final {
 public:
  using Handler = std::function<void(const SourceLocation& where)>;

  void setHandler(Handler handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
  }
  // Calls the installed handler and answers true, or answers false when none is installed (the
  // caller then does its default).
  bool report(const SourceLocation& where) const {
    Handler handler;
    {
      std::lock_guard lock(mutex_);
      handler = handler_;
    }
    if (!handler) return false;
    handler(where);
    return true;
  }

 private:
  mutable std::mutex mutex_;
  Handler handler_;
};

}  // namespace os
