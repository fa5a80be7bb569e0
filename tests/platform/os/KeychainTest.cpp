/*
 * Checks that the keychain keeps one item per pair of service and account, and that its items live
 * in a file which outlasts a process reset. Queries and byte values come from small helpers, and
 * each step is judged by the returned status, with the copied bytes compared after a successful
 * lookup.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/os/FileSystem.h"
#include "platform/os/Keychain.h"
#include "platform/os/Process.h"
#include "platform/os/Sandbox.h"
#include "tests/support/platform/TestFixture.h"

namespace {

class KeychainTest : public TestFixture {
 protected:
  void SetUp() override {
    TestFixture::SetUp();
    root = sandboxRoot();
  }
  static os::KeychainQuery query(const std::string& service, const std::string& account) {
    os::KeychainQuery q;
    q.service = service;
    q.account = account;
    return q;
  }
  static os::Data bytes(const std::string& s) { return os::Data(s.begin(), s.end()); }
  std::string root;
};

TEST_F(KeychainTest, ItemsAreNamedByServiceAndAccount) {
  auto& keychain = os::Keychain::standard();
  EXPECT_EQ(keychain.add(query("s", "a"), bytes("one")), os::KeychainStatus::Success);
  // A second add is refused rather than overwriting, which is why the lookup below still gives
  // "one".
  EXPECT_EQ(keychain.add(query("s", "a"), bytes("again")), os::KeychainStatus::DuplicateItem);
  EXPECT_EQ(keychain.add(query("s", "b"), bytes("two")), os::KeychainStatus::Success);

  os::Data out;
  ASSERT_EQ(keychain.copyMatching(query("s", "a"), out), os::KeychainStatus::Success);
  EXPECT_EQ(out, bytes("one"));
  ASSERT_EQ(keychain.copyMatching(query("s", "b"), out), os::KeychainStatus::Success);
  EXPECT_EQ(out, bytes("two"));
  // The account exists, but under another service, so both parts have to match.
  EXPECT_EQ(keychain.copyMatching(query("other", "a"), out), os::KeychainStatus::ItemNotFound);

  EXPECT_EQ(keychain.remove(query("s", "a")), os::KeychainStatus::Success);
  EXPECT_EQ(keychain.remove(query("s", "a")), os::KeychainStatus::ItemNotFound);
  EXPECT_EQ(keychain.copyMatching(query("s", "a"), out), os::KeychainStatus::ItemNotFound);
}

TEST_F(KeychainTest, ItemsSurviveARestartInAnOwnerOnlyFile) {
  ::umask(0);  // even a permissive umask must not widen the file
  os::Keychain::standard().add(query("s", "a"), bytes("secret"));
  ::umask(022);
  std::string path = os::Keychain::standard().path();
  EXPECT_TRUE(os::fs::isInside(os::Sandbox::library(), path));

  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  // With the umask at 0 nothing is masked off at creation, so a file made with 0666 would show
  // exactly that here; 0600 has to come from the keychain's own code.
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // Starts the process state afresh, so the next lookup depends on what was stored. The keychain
  // is fetched again through standard() instead of keeping a reference across the reset.
  os::resetProcess();
  os::Data out;
  ASSERT_EQ(os::Keychain::standard().copyMatching(query("s", "a"), out),
            os::KeychainStatus::Success);
  EXPECT_EQ(out, bytes("secret"));
  // The removal has to reach the file as well, or the item would be back after the second reset.
  os::Keychain::standard().remove(query("s", "a"));
  os::resetProcess();
  EXPECT_EQ(os::Keychain::standard().copyMatching(query("s", "a"), out),
            os::KeychainStatus::ItemNotFound);
}

}  // namespace
