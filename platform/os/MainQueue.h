#pragma once
// The main queue: blocks that run on the main thread's run loop.
#include <functional>
#include "platform/os/SourceLocation.h"

namespace os {

// Debug and sanitizer builds: stops when the caller is not on the main thread. Put it first in
// every operation whose header says "main thread only". Compiled out in release (NDEBUG).
#ifndef NDEBUG
#define OS_ASSERT_MAIN_THREAD() ::os::assertMainThread(OS_SOURCE_LOCATION())
#else
#define OS_ASSERT_MAIN_THREAD() ((void)0)
#endif

// What OS_ASSERT_MAIN_THREAD() calls off the main thread: the default logs the place and aborts;
// tests may install a handler that records it instead. nullptr restores the default.
void setMainThreadViolationHandler(std::function<void(const SourceLocation& where)> handler);
void assertMainThread(const SourceLocation& where);

class MainQueue final {
 public:
  // Any thread; runs later on the main thread, in posting order.
  static void async(std::function<void()> block);
  // Any thread; runs on the main thread once `seconds` have passed (virtual time in tests).
  static void after(double seconds, std::function<void()> block);
  // Runs inline when called on the main thread; otherwise posts and waits for the block.
  static void sync(const std::function<void()>& block);
  static bool isMainThread();
  // Main thread: runs every block that is ready now. Returns how many ran.
  static size_t pump();
  // Main thread: pumps until `done` or `timeoutSeconds` of real time (waiting for other threads).
  // Returns as soon as `done` holds, also when another thread made it true without posting.
  static bool runUntil(const std::function<bool()>& done, double timeoutSeconds = 10.0);
};

}  // namespace os
