// The host's last words: ended by an uncaught exception or a fatal signal, it writes the cause,
// its stack and the last screens shown to its log before it ends as it would have.
#include "app/host/CrashReport.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace {

// The screens a person went through, one of them noted twice in a row (the watch looks at the
// screen shown every moment), and more of them than the report keeps.
void noteASession() {
  for (int i = 0; i < CrashReport::kScreensKept; ++i)
    CrashReport::noteScreen("PLEarlierScreen" + std::to_string(i));
  CrashReport::noteScreen("PLWorkBenchViewController");
  CrashReport::noteScreen("PLWorkBenchViewController");
  CrashReport::noteScreen("PLHomeOrderCenterViewController");
}

// The first screen the report lists, then the last two, with nothing older.
const char* const kScreens =
    "last screens shown, oldest first:\n  PLEarlierScreen2\n(  [^\n]*\n){5}"
    "  PLWorkBenchViewController\n  PLHomeOrderCenterViewController\n";

TEST(CrashReportDeathTest, AnUncaughtExceptionIsReportedWithItsTextStackAndScreens) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        CrashReport::install();
        noteASession();
        // Thrown where nothing catches it: on a thread of its own.
        std::thread([] { throw std::length_error("basic_string::_M_create"); }).join();
      },
      std::string("ended on an uncaught std::length_error: basic_string::_M_create\n"
                  "Host: stack:\n(  [^\n]+\n)+Host: the ") +
          kScreens);
}

TEST(CrashReportDeathTest, AFatalSignalIsReportedAndStillEndsTheProcessByIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    int signal;
    const char* name;
  } cases[] = {{SIGSEGV, "SIGSEGV"}, {SIGABRT, "SIGABRT"}, {SIGBUS, "SIGBUS"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(
        {
          CrashReport::install();
          noteASession();
          ::raise(c.signal);
        },
        testing::KilledBySignal(c.signal),
        std::string("ended by ") + c.name + ".*Host: stack:\n.+Host: the " + kScreens);
  }
}

}  // namespace
