/*
 * Keeps two lists of reset functions under one mutex: those that run once and those that run at
 * every reset. resetProcess() drains the first list, then runs the second, newest first in both,
 * with gResetting true throughout.
 */
#include "platform/os/Process.h"
#include "platform/os/MainQueue.h"

#include <atomic>
#include <vector>

namespace os {

namespace {
std::mutex& resetMutex() {
  // Built on first use, so code registering during static initialisation finds it ready.
  static std::mutex m;
  return m;
}
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> list;
  return list;
}
std::atomic<bool> gResetting{false};
std::vector<std::function<void()>>& everyTime() {
  static std::vector<std::function<void()>> list;
  return list;
}
}  // namespace

void onEveryProcessReset(std::function<void()> reset) {
  std::lock_guard<std::mutex> lock(resetMutex());
  everyTime().push_back(std::move(reset));
}

void onProcessReset(std::function<void()> reset) {
  std::lock_guard<std::mutex> lock(resetMutex());
  resets().push_back(std::move(reset));
}

bool processResetting() {
  return gResetting.load();
}

void resetProcess() {
  OS_ASSERT_MAIN_THREAD();
  gResetting = true;
  struct Clear {
    ~Clear() { gResetting = false; }
  } clear;
  // Resets may create and register state of their own while they run; keep going until quiet.
  for (;;) {
    std::vector<std::function<void()>> list;
    {
      std::lock_guard<std::mutex> lock(resetMutex());
      // Swapping empties the list and lets the resets run unlocked; a singleton recreated by one
      // of them registers again and is dropped next round.
      list.swap(resets());
    }
    if (list.empty()) break;
    for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)();
  }
  std::vector<std::function<void()>> statics;
  {
    std::lock_guard<std::mutex> lock(resetMutex());
    // Copied rather than swapped, so these stay registered for the next reset.
    statics = everyTime();
  }
  for (auto it = statics.rbegin(); it != statics.rend(); ++it) (*it)();
}

}  // namespace os
