#include "tests/support/platform/TestFixture.h"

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

}  // namespace

TestFixture::ProcessScope::ProcessScope() {
  if (gOpenScopes++ == 0) {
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
