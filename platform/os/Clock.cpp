#include "platform/os/Clock.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>

#include "platform/os/RunLoop.h"

namespace os {

namespace {
std::atomic<bool> gVirtual{false};
std::atomic<double> gVirtualNow{1767225600.0};
std::mutex gZoneMutex;
std::string& zoneSlot() {
  static std::string zone = [] {
    const char* tz = std::getenv("TZ");
    return std::string(tz && *tz ? (tz[0] == ':' ? tz + 1 : tz) : "Asia/Shanghai");
  }();
  return zone;
}
}  // namespace

double Clock::now() {
  if (gVirtual) return gVirtualNow;
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

void Clock::useVirtual(double start) {
  gVirtualNow = start;
  gVirtual = true;
}

void Clock::useReal() { gVirtual = false; }
bool Clock::isVirtual() { return gVirtual; }

void Clock::advance(double seconds) {
  if (!gVirtual) return;
  RunLoop::main().advanceVirtual(seconds);
}

void Clock::setVirtualNow(double secondsSince1970) { gVirtualNow = secondsSince1970; }

void Clock::setTimeZone(const std::string& name) {
  std::lock_guard<std::mutex> lock(gZoneMutex);
  zoneSlot() = name;
}

std::string Clock::timeZone() {
  std::lock_guard<std::mutex> lock(gZoneMutex);
  return zoneSlot();
}

}  // namespace os
