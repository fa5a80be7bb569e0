#pragma once
// A fresh sandbox per test (TestFixture), with helpers to build database files in it and read them
// back.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/os/FileSystem.h"
#include "platform/os/Log.h"
#include "platform/os/Process.h"
#include "platform/os/Sandbox.h"
#include "storage/db/PLDatabase.h"
#include "tests/support/platform/TestFixture.h"

class DBTest : public TestFixture {
 protected:
  void SetUp() override {
    TestFixture::SetUp();
    root_ = sandboxRoot();
  }
  void TearDown() override {
    os::setLogSink(nullptr);
    TestFixture::TearDown();
  }

  // An absolute path below Documents; its folders are created.
  std::string pathInDocuments(const std::string& relative) {
    std::string path = os::fs::join(os::Sandbox::documents(), relative);
    os::fs::createDirectories(os::fs::parent(path));
    return path;
  }

  // Creates a file at `path` by running `sql` on a plain connection.
  static void makeFile(const std::string& path, const std::string& sql, int userVersion = 0) {
    PLDatabase db(path);
    ASSERT_TRUE(db.open());
    if (!sql.empty()) {
      ASSERT_TRUE(db.executeStatements(sql)) << db.lastErrorMessage();
    }
    ASSERT_TRUE(db.setUserVersion(static_cast<std::uint32_t>(userVersion)));
  }

  // Declared type of each column, as "name type" with the type in lower case (SQLite reports the
  // standard type names upper-cased).
  static std::vector<std::string> columnTypes(PLDatabase& db, const std::string& table) {
    std::vector<std::string> out;
    auto rows = db.queryRows("SELECT name, type FROM pragma_table_info(?)", {table});
    if (rows) {
      for (const auto& r : *rows) {
        std::string type = os::stringOr(r["type"]);
        std::transform(type.begin(), type.end(), type.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        out.push_back(os::stringOr(r["name"]) + " " + type);
      }
    }
    return out;
  }

  static std::vector<os::Value> rows(PLDatabase& db, const std::string& sql,
                                     std::vector<os::Value> args = {}) {
    auto result = db.queryRows(sql, args);
    EXPECT_TRUE(result.has_value()) << sql << ": " << db.lastErrorMessage();
    return result.value_or(std::vector<os::Value>{});
  }

  std::string root_;
};
