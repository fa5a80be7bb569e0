#include "tests/support/platform/TestFixture.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/os/SourceLocation.h"

#include "platform/device/ObjectStorageClient.h"
#include "platform/os/Clock.h"
#include "platform/os/Completion.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Process.h"
#include "platform/os/Sandbox.h"
#include "tests/support/platform/FakeObjectStorage.h"

namespace {

int gOpenScopes = 0;
std::string gSandboxRoot;

// Whoever waits on a dropped completion would never hear back: fail where it was made.
void failOnDroppedCompletions() {
  os::setDroppedCompletionHandler([](const os::SourceLocation& made) {
    ADD_FAILURE_AT(made.file_name(), static_cast<int>(made.line()))
        << "completion dropped without being run (made in " << made.function_name() << ")";
  });
}

// A process reset abandons whatever is still on its way (a request the test did not wait for, a
// transfer of a simulated restart): those drops are the reset's, not the code's, and are only
// logged.
void resetProcessAbandoningWork() {
  os::setDroppedCompletionHandler(nullptr);
  os::resetProcess();
}

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// PL_CASE_TIMES=FILE: every case appends "suite.case<TAB>wall seconds<TAB>CPU seconds" (all the
// process's threads, the fake servers' included) to FILE, so that scripts/ci-budget can name the
// cases that wait instead of working.
class CaseTimes final : public ::testing::EmptyTestEventListener {
 public:
  explicit CaseTimes(std::FILE* out) : out_(out) {}
  void OnTestStart(const ::testing::TestInfo&) override {
    wall_ = std::chrono::steady_clock::now();
    cpu_ = cpuSeconds();
  }
  void OnTestEnd(const ::testing::TestInfo& info) override {
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wall_;
    std::fprintf(out_, "%s.%s\t%.3f\t%.3f\n", info.test_suite_name(), info.name(), wall.count(),
                 cpuSeconds() - cpu_);
    std::fflush(out_);
  }

 private:
  std::FILE* out_;
  std::chrono::steady_clock::time_point wall_;
  double cpu_ = 0;
};

[[maybe_unused]] const bool gCaseTimes = [] {
  const char* path = std::getenv("PL_CASE_TIMES");
  if (!path || !*path) return false;
  std::FILE* out = std::fopen(path, "a");
  if (!out) return false;
  ::testing::UnitTest::GetInstance()->listeners().Append(new CaseTimes(out));
  return true;
}();

}  // namespace

TestFixture::ProcessScope::ProcessScope() {
  if (gOpenScopes++ == 0) {
    // A test without a scope (no fixture, no harness) may have left process state behind, such
    // as a bundle made before the next test named its resources folder: start from a fresh one.
    resetProcessAbandoningWork();
    gSandboxRoot = os::Sandbox::useTemporaryRoot();
    os::Clock::useVirtual();
    failOnDroppedCompletions();
  }
  sandboxRoot_ = gSandboxRoot;
}

void TestFixture::ProcessScope::end() {
  if (!open_) return;
  open_ = false;
  if (--gOpenScopes > 0) return;
  resetProcessAbandoningWork();
  os::fs::removeItem(gSandboxRoot);
  gSandboxRoot.clear();
  os::Clock::useReal();
}

void TestFixture::SetUp() {
  process_.emplace();
}

void TestFixture::TearDown() {
  process_.reset();
}

void TestFixture::restart() {
  resetProcessAbandoningWork();
  failOnDroppedCompletions();
}

void TestFixture::useObjectStorage(const FakeObjectStorage& server) {
  os::ObjectStorageClient::setDefaultEndpoint(server.endpoint());
}

const std::string& TestFixture::sandboxRoot() const {
  static const std::string none;
  return process_ ? process_->sandboxRoot() : none;
}
