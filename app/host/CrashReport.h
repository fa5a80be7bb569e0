#pragma once
// What the host writes to its log (standard error) when it ends on an uncaught exception or a
// fatal signal, so that a person's report carries the cause: the exception's type and text or the
// signal, the stack with its symbols, and the last screens shown, oldest first. The process then
// ends as it would have without the report (abort, or the signal's own ending).
#include <string>
#include <vector>

namespace ui {
class ViewController;
}  // namespace ui

class CrashReport final {
 public:
  static constexpr int kScreensKept = 8;

  // Installs the terminate handler and the handlers of SIGSEGV, SIGBUS, SIGFPE, SIGILL and
  // SIGABRT (on a stack of their own, so an overflowed stack is reported too). Main thread, once,
  // before other threads start.
  static void install();
  // Notes the screen now shown when it differs from the last one noted. Main thread.
  static void noteScreen(const std::string& name);
  // Notes the class of the controller a person sees in the key window. Main thread.
  static void noteShownScreen();
  // The screens noted, oldest first, at most kScreensKept.
  static std::vector<std::string> lastScreens();
  // The class name of a controller, as the report gives it.
  static std::string nameOf(const ui::ViewController& controller);
};
