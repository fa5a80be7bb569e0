#pragma once
// A fresh sandbox and process state per test (TestFixture), with the user's Files folder at hand.
#include <string>

#include "foundation/session/PLSingleton.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Process.h"
#include "platform/os/Sandbox.h"
#include "storage/db/PLDatabase.h"
#include "tests/support/platform/TestFixture.h"

class TransferTest : public TestFixture {
 protected:
  void SetUp() override {
    TestFixture::SetUp();
    root_ = sandboxRoot();
  }

  static std::string filesPath(const std::string& relative) {
    return os::fs::join(PLCurrentUserFilesPath(), relative);
  }
  static std::string tempFilesPath(const std::string& relative) {
    return os::fs::join(PLCurrentUserTempFilesPath(), relative);
  }
  static void writeFile(const std::string& path, const std::string& bytes = "x") {
    ASSERT_TRUE(os::fs::writeFileAtomically(path, bytes)) << path;
  }
  // Creates a database file below the user's Files folder by running `sql` on a plain connection.
  static void makeDatabase(const std::string& key, const std::string& sql) {
    const std::string path = filesPath(key);
    os::fs::createDirectories(os::fs::parent(path));
    PLDatabase db(path);
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(db.executeStatements(sql)) << db.lastErrorMessage();
  }

  std::string root_;
};
