#pragma once
// The debug console. Levels below the current threshold are dropped. Never pass tokens,
// passwords, SMS codes, keys or signatures here.
#include <functional>
#include <string>

#include "platform/os/Format.h"

namespace os {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

void setLogLevel(LogLevel level);
LogLevel logLevel();
// Tests capture lines here; nullptr restores standard error.
void setLogSink(std::function<void(LogLevel, const std::string&)> sink);
void logLine(LogLevel level, const std::string& line);

template <typename... Args>
void logDebug(std::string_view fmt, Args&&... args) {
  if (logLevel() <= LogLevel::Debug) logLine(LogLevel::Debug, format(fmt, std::forward<Args>(args)...));
}
template <typename... Args>
void logInfo(std::string_view fmt, Args&&... args) {
  if (logLevel() <= LogLevel::Info) logLine(LogLevel::Info, format(fmt, std::forward<Args>(args)...));
}
template <typename... Args>
void logWarning(std::string_view fmt, Args&&... args) {
  if (logLevel() <= LogLevel::Warning)
    logLine(LogLevel::Warning, format(fmt, std::forward<Args>(args)...));
}
template <typename... Args>
void logError(std::string_view fmt, Args&&... args) {
  if (logLevel() <= LogLevel::Error) logLine(LogLevel::Error, format(fmt, std::forward<Args>(args)...));
}

}  // namespace os
