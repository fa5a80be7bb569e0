#include "app/host/CrashReport.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <typeinfo>

#include "app/host/HostScreens.h"
#include "platform/ui/ViewController.h"

namespace {

// The ring of screen names: written on the main thread, read by a handler that may interrupt the
// write, so the names are fixed arrays and a slot counts only once `notedCount` says so. A name
// being rewritten at the crash may show cut; it never runs past its array.
constexpr size_t kScreenNameBytes = 120;
char noteRing[CrashReport::kScreensKept][kScreenNameBytes];
std::atomic<unsigned> notedCount{0};

constexpr int kStackFrames = 64;
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Async-signal-safe writing: write(2) only, no formatting that allocates.
void report(const char* text) {
  size_t left = std::strlen(text);
  while (left > 0) {
    const ssize_t n = ::write(STDERR_FILENO, text, left);
    if (n <= 0) return;
    text += n;
    left -= static_cast<size_t>(n);
  }
}

void reportNumber(long value) {
  char digits[24];
  char* at = digits + sizeof digits;
  *--at = '\0';
  const bool negative = value < 0;
  unsigned long rest = negative ? 0ul - static_cast<unsigned long>(value) : value;
  do {
    *--at = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest > 0);
  if (negative) *--at = '-';
  report(at);
}

void reportScreens() {
  report("Host: the last screens shown, oldest first:\n");
  const unsigned count = notedCount.load();
  const unsigned kept = CrashReport::kScreensKept;
  const unsigned first = count > kept ? count - kept : 0;
  if (count == 0) report("  (none noted)\n");
  for (unsigned i = first; i < count; ++i) {
    char name[kScreenNameBytes];
    std::memcpy(name, noteRing[i % kept], kScreenNameBytes);
    name[kScreenNameBytes - 1] = '\0';
    report("  ");
    report(name);
    report("\n");
  }
}

const char* fatalSignalName(int signal) {
  switch (signal) {
    case SIGSEGV:
      return "SIGSEGV";
    case SIGBUS:
      return "SIGBUS";
    case SIGFPE:
      return "SIGFPE";
    case SIGILL:
      return "SIGILL";
    case SIGABRT:
      return "SIGABRT";
    default:
      return "a fatal signal";
  }
}

void onFatalSignal(int signal) {
  report("\nHost: ended by ");
  report(fatalSignalName(signal));
  report(" (signal ");
  reportNumber(signal);
  report(")\nHost: stack:\n");
  void* frames[kStackFrames];
  const int depth = ::backtrace(frames, kStackFrames);
  ::backtrace_symbols_fd(frames, depth, STDERR_FILENO);
  reportScreens();
  // The handler was reset on entry (SA_RESETHAND): the signal now ends the process as it would
  // have, with its own status and core.
  ::raise(signal);
}

// "binary(mangled+0x1f) [0x...]" with the name demangled where it can be.
std::string readableFrame(const char* frame) {
  const std::string text = frame;
  const auto open = text.find('(');
  const auto plus = text.find('+', open == std::string::npos ? 0 : open);
  if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return text;
  const std::string mangled = text.substr(open + 1, plus - open - 1);
  int status = 0;
  char* name = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
  if (status != 0 || !name) {
    std::free(name);
    return text;
  }
  std::string out = text.substr(0, open + 1) + name + text.substr(plus);
  std::free(name);
  return out;
}

[[noreturn]] void onTerminate() {
  // Outside a signal handler: the report may allocate here.
  std::string cause = "without an exception";
  if (auto error = std::current_exception()) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      int status = 0;
      char* type = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
      cause = std::string("on an uncaught ") + (status == 0 && type ? type : typeid(e).name()) +
              ": " + e.what();
      std::free(type);
    } catch (...) {
      cause = "on an uncaught exception of an unknown type";
    }
  }
  report(("\nHost: ended " + cause + "\nHost: stack:\n").c_str());
  void* frames[kStackFrames];
  const int depth = ::backtrace(frames, kStackFrames);
  if (char** symbols = ::backtrace_symbols(frames, depth)) {
    for (int i = 0; i < depth; ++i) report(("  " + readableFrame(symbols[i]) + "\n").c_str());
    std::free(symbols);
  }
  reportScreens();
  // The report is written: the abort that follows ends the process without a second one.
  ::signal(SIGABRT, SIG_DFL);
  std::abort();
}

}  // namespace

void CrashReport::install() {
  // backtrace() loads its unwinder on first use, which allocates: never first in a handler.
  void* warm[1];
  ::backtrace(warm, 1);
  static char alternate[64 * 1024];
  stack_t stack{};
  stack.ss_sp = alternate;
  stack.ss_size = sizeof alternate;
  ::sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_handler = onFatalSignal;
  action.sa_flags = SA_ONSTACK | SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (const int signal : kFatalSignals) ::sigaction(signal, &action, nullptr);
  std::set_terminate(onTerminate);
}

void CrashReport::noteScreen(const std::string& name) {
  const unsigned count = notedCount.load();
  if (count > 0 &&
      std::strncmp(noteRing[(count - 1) % kScreensKept], name.c_str(), kScreenNameBytes - 1) == 0)
    return;
  char* slot = noteRing[count % kScreensKept];
  const size_t length = std::min(name.size(), kScreenNameBytes - 1);
  std::memcpy(slot, name.data(), length);
  slot[length] = '\0';
  notedCount.store(count + 1);
}

void CrashReport::noteShownScreen() {
  if (const ui::ViewController* shown = HostScreens::shownController()) noteScreen(nameOf(*shown));
}

std::vector<std::string> CrashReport::lastScreens() {
  const unsigned count = notedCount.load();
  std::vector<std::string> out;
  for (unsigned i = count > kScreensKept ? count - kScreensKept : 0; i < count; ++i)
    out.emplace_back(noteRing[i % kScreensKept]);
  return out;
}

std::string CrashReport::nameOf(const ui::ViewController& controller) {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(controller).name(), nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : typeid(controller).name();
  std::free(name);
  return out;
}
