#include "platform/os/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace os {

namespace {
std::atomic<LogLevel> gLevel{LogLevel::Info};
std::mutex gSinkMutex;
std::function<void(LogLevel, const std::string&)>& sinkSlot() {
  static std::function<void(LogLevel, const std::string&)> sink;
  return sink;
}
const char* name(LogLevel l) {
  switch (l) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    default: return "";
  }
}
}  // namespace

void setLogLevel(LogLevel level) { gLevel = level; }
LogLevel logLevel() { return gLevel; }

void setLogSink(std::function<void(LogLevel, const std::string&)> sink) {
  std::lock_guard<std::mutex> lock(gSinkMutex);
  sinkSlot() = std::move(sink);
}

void logLine(LogLevel level, const std::string& line) {
  if (level < gLevel) return;
  std::lock_guard<std::mutex> lock(gSinkMutex);
  if (sinkSlot()) {
    sinkSlot()(level, line);
    return;
  }
  std::fprintf(stderr, "[%s] %s\n", name(level), line.c_str());
}

}  // namespace os
