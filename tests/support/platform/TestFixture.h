#pragma once
// The base of every test fixture: each test starts from a fresh process in a temporary sandbox on
// the virtual clock, and a completion dropped without being run fails the test with the place it
// was made (work a process reset abandons, at tear-down or restart(), is only logged). Tear-down
// resets the process (os::resetProcess()), removes the sandbox and restores
// the default handlers and the real clock.
//
// Opt-ins, each from the support of the layer that owns it, so a test program links only its
// layer and below:
//   - the fake back-end: a `FakeBackend backend;` member (tests/support/platform/FakeBackend.h);
//     connectBackend(backend) points the shared HTTP client at it
//     (tests/support/foundation/Session.h);
//   - the fake object-storage server: a `FakeObjectStorage server;` member and
//     useObjectStorage(server) below;
//   - a signed-in user: signIn() (tests/support/foundation/Session.h);
//   - the screen harness: a `Harness` (tests/support/ui/Harness.h), which shares the fixture's
//     sandbox and process state.
#include <gtest/gtest.h>

#include <optional>
#include <string>

class FakeObjectStorage;

class TestFixture : public ::testing::Test {
 public:
  // Fresh process state for as long as a scope lives. Scopes nest: one opened inside another
  // (a harness inside a fixture) shares the outer sandbox, and only the outermost one, when it
  // ends, resets the process. Main thread only.
  class ProcessScope final {
   public:
    ProcessScope();
    ~ProcessScope() { end(); }
    ProcessScope(const ProcessScope&) = delete;
    ProcessScope& operator=(const ProcessScope&) = delete;

    // Ends the scope before its destructor does (a harness ends it while its fakes still run).
    void end();
    // The sandbox's root folder.
    const std::string& sandboxRoot() const { return sandboxRoot_; }

   private:
    std::string sandboxRoot_;
    bool open_ = true;
  };

 protected:
  void SetUp() override;
  void TearDown() override;

  // A simulated relaunch: drops every piece of process state, keeps the sandbox's files.
  static void restart();
  // Makes the fake object-storage server the endpoint of every object-storage client.
  static void useObjectStorage(const FakeObjectStorage& server);

  const std::string& sandboxRoot() const;

 private:
  std::optional<ProcessScope> process_;
};
