#pragma once
// The debug console. Levels below the current threshold are dropped. Never pass tokens,
// passwords, SMS codes, keys or signatures here.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/os/Format.h"

namespace os {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

void setLogLevel(LogLevel level);
LogLevel logLevel();
// Tests capture lines here; nullptr restores standard error.
void setLogSink(std::function<void(LogLevel, const std::string&)> sink);
void logLine(LogLevel level, const std::string& line);

// A log line's format is always a literal: outside text (a key, a path, an answer) travels as an
// argument, so a "%" in it is printed as it is instead of being read as a directive.
class LogFormat final {
 public:
  template <std::size_t N>
  consteval LogFormat(const char (&text)[N]) : text_(text, N - 1) {}
  std::string_view text() const { return text_; }

 private:
  std::string_view text_;
};

template <typename... Args>
void logDebug(LogFormat fmt, Args&&... args) {
  if (logLevel() <= LogLevel::Debug)
    logLine(LogLevel::Debug, format(fmt.text(), std::forward<Args>(args)...));
}
template <typename... Args>
void logInfo(LogFormat fmt, Args&&... args) {
  if (logLevel() <= LogLevel::Info)
    logLine(LogLevel::Info, format(fmt.text(), std::forward<Args>(args)...));
}
template <typename... Args>
void logWarning(LogFormat fmt, Args&&... args) {
  if (logLevel() <= LogLevel::Warning)
    logLine(LogLevel::Warning, format(fmt.text(), std::forward<Args>(args)...));
}
template <typename... Args>
void logError(LogFormat fmt, Args&&... args) {
  if (logLevel() <= LogLevel::Error)
    logLine(LogLevel::Error, format(fmt.text(), std::forward<Args>(args)...));
}

}  // namespace os
