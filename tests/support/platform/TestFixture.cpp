#include "tests/support/platform/TestFixture.h"

#include <source_location>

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

}  // namespace

TestFixture::ProcessScope::ProcessScope() {
  if (gOpenScopes++ == 0) {
    gSandboxRoot = os::Sandbox::useTemporaryRoot();
    os::Clock::useVirtual();
    // Whoever waits on a dropped completion would never hear back: fail where it was made.
    os::setDroppedCompletionHandler([](const std::source_location& made) {
      ADD_FAILURE_AT(made.file_name(), static_cast<int>(made.line()))
          << "completion dropped without being run (made in " << made.function_name() << ")";
    });
  }
  sandboxRoot_ = gSandboxRoot;
}

void TestFixture::ProcessScope::end() {
  if (!open_) return;
  open_ = false;
  if (--gOpenScopes > 0) return;
  os::resetProcess();
  os::fs::removeItem(gSandboxRoot);
  gSandboxRoot.clear();
  os::setDroppedCompletionHandler(nullptr);
  os::Clock::useReal();
}

void TestFixture::SetUp() {
  process_.emplace();
}

void TestFixture::TearDown() {
  process_.reset();
}

void TestFixture::restart() {
  os::resetProcess();
}

void TestFixture::useObjectStorage(const FakeObjectStorage& server) {
  os::ObjectStorageClient::setDefaultEndpoint(server.endpoint());
}

const std::string& TestFixture::sandboxRoot() const {
  static const std::string none;
  return process_ ? process_->sandboxRoot() : none;
}
