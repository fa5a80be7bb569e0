#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/storage_client/PLOSSManager.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "storage/db/PLDBManager.h"
#include "storage/db/PLDownloadedDatabaseChecks.h"
#include "tests/support/foundation/ObjectStorageSession.h"

namespace {

class DownloadedDatabase : public ObjectStorageSession {
 protected:
  void SetUp() override {
    ObjectStorageSession::SetUp();
    PLInstallDownloadedDatabaseChecks();
  }
  void TearDown() override {
    PLOSSManager::setDatabaseHooks({});
    ObjectStorageSession::TearDown();
  }

  // The bytes of a small batch database made on the side.
  std::string batchFile(const std::string& marker) {
    std::string path = os::fs::join(root, "made-" + marker + ".db");
    os::fs::removeItem(path);
    PLDatabase db(path);
    EXPECT_TRUE(db.open());
    EXPECT_TRUE(
        db.executeStatements("CREATE TABLE hi_inspection_room (id INTEGER, name TEXT);"
                             "CREATE TABLE hi_unaccepted_record (id INTEGER);"
                             "CREATE TABLE marker (text TEXT);"));
    EXPECT_TRUE(db.executeUpdate("INSERT INTO marker VALUES (?)", {marker}));
    db.close();
    return *os::fs::readFile(path);
  }

  std::optional<PLOSSError> download(const std::string& key) {
    int calls = 0;
    std::optional<PLOSSError> error;
    manager()->getObject(key,
                         [&](const auto&, const std::optional<std::string>& path, const auto& e) {
                           ++calls;
                           error = e;
                           EXPECT_EQ(path.has_value(), !e.has_value());
                         });
    waitFor([&] { return calls > 0; });
    os::MainQueue::pump();
    EXPECT_EQ(calls, 1);
    return error;
  }

  std::string markerOf(const std::string& path) {
    PLDatabase db(path);
    if (!db.open()) return "";
    auto rows = db.queryRows("SELECT text FROM marker");
    return rows && !rows->empty() ? os::stringOr((*rows)[0]["text"]) : "";
  }
};

TEST_F(DownloadedDatabase, IsUpgradedByTheChainOfItsKey) {
  struct Case {
    std::string key;
    std::uint32_t version;
    const char* createdTable;
    const char* absentTable;
  };
  for (const Case& c :
       {Case{"hi/batch/12/building_3.db", 3, "hi_online_inspect_room_materials",
             "cka_order_checklog"},
        Case{"outer/cka/db/77.db", 2, "cka_order_checklog", "hi_online_inspect_room_materials"}}) {
    SCOPED_TRACE(c.key);
    server.putObject(c.key, batchFile("v1"));
    ASSERT_FALSE(download(c.key));
    std::string local = os::fs::join(filesFolder(), c.key);
    PLDatabase db(local);
    ASSERT_TRUE(db.open());
    EXPECT_EQ(db.userVersion(), c.version);
    EXPECT_TRUE(db.tableExists(c.createdTable));
    EXPECT_FALSE(db.tableExists(c.absentTable));
    EXPECT_FALSE(os::fs::exists(local + ".part"));
  }
}

TEST_F(DownloadedDatabase, ACorruptDownloadIsRefusedAndTheOldFileKept) {
  const std::string key = "/hi/batch/5/building_1.db";  // as a list row stores it
  const std::string local = os::fs::join(filesFolder(), "hi/batch/5/building_1.db");
  server.putObject("hi/batch/5/building_1.db", batchFile("old"));
  ASSERT_FALSE(download(key));
  ASSERT_EQ(markerOf(local), "old");
  // A stale write-ahead log of the old file must not survive a replacement.
  os::fs::writeFileAtomically(local + "-wal", "stale");

  std::string good = batchFile("new");
  std::string truncated = good.substr(0, good.size() / 2);
  std::string scrambled = good;
  for (size_t i = 100; i < scrambled.size(); i += 7)
    scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5A);
  for (const std::string& bad : {std::string("this is not a database"), truncated, scrambled}) {
    server.putObject("hi/batch/5/building_1.db", bad);
    auto error = download(key);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->domain, kPLOSSManagerErrorDomain);
    EXPECT_EQ(error->code, kPLOSSDatabaseRefused);
    EXPECT_EQ(markerOf(local), "old");
    EXPECT_FALSE(os::fs::exists(local + ".part"));
  }

  os::fs::writeFileAtomically(local + "-wal", "stale");
  server.putObject("hi/batch/5/building_1.db", good);
  ASSERT_FALSE(download(key));
  EXPECT_EQ(markerOf(local), "new");
  EXPECT_FALSE(os::fs::exists(local + "-wal"));
}

// A merge killed mid-transaction leaves a hot journal beside the old file: without it the old
// file is torn, and next to the new file SQLite would roll it into that. A process killed at any
// step of the install that follows must leave files that open as the old database or the new one,
// whole.
TEST_F(DownloadedDatabase, AnInstallKilledAtAnyStepLeavesTheOldOrTheNewFileWhole) {
  const std::string key = "hi/batch/9/building_2.db";
  const std::string local = os::fs::join(filesFolder(), key);
  server.putObject(key, batchFile("old"));
  ASSERT_FALSE(download(key));
  ASSERT_EQ(markerOf(local), "old");

  // Kill a merge of the old file mid-transaction: copy the file and its journal while the
  // transaction has spilled pages into the file, then put the copies back, unopened since.
  {
    const std::string killed = os::fs::join(root, "killed");
    ASSERT_TRUE(os::fs::createDirectories(killed));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(local.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA cache_size = 2; BEGIN;"
                           "UPDATE marker SET text = 'torn';"
                           "CREATE TABLE filler (b BLOB);"
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < 200) INSERT INTO filler SELECT randomblob(2000) FROM n;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_TRUE(os::fs::exists(local + "-journal"));
    for (const char* suffix : {"", "-journal"})
      ASSERT_TRUE(
          os::fs::copyItem(local + suffix, os::fs::join(killed, std::string("f") + suffix)));
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    for (const char* suffix : {"", "-journal"})
      ASSERT_TRUE(
          os::fs::copyItem(os::fs::join(killed, std::string("f") + suffix), local + suffix));
  }
  // The recipe did tear the file: alone, without its journal, it holds the unfinished write.
  {
    const std::string torn = os::fs::join(root, "torn.db");
    ASSERT_TRUE(os::fs::copyItem(local, torn));
    ASSERT_EQ(markerOf(torn), "torn");
  }

  // At every step, keep the files as a process killed there would leave them.
  std::vector<std::string> kills;
  PLOSSManager::DatabaseHooks hooks;
  hooks.passesQuickCheck = &PLDownloadedDatabasePassesQuickCheck;
  hooks.openAndUpgrade = [](const std::string& path) {
    auto db = PLDBManager::openDBManagerAtPath(path);
    if (db) db->close();
    return db != nullptr;
  };
  hooks.rollBack = &PLRollBackHotJournal;
  hooks.reached = [&](const std::string& path) {
    const std::string folder = os::fs::join(root, "kill-" + std::to_string(kills.size()));
    ASSERT_TRUE(os::fs::createDirectories(folder));
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
      if (!os::fs::exists(path + suffix)) continue;
      ASSERT_TRUE(
          os::fs::copyItem(path + suffix, os::fs::join(folder, std::string("f.db") + suffix)));
    }
    kills.push_back(os::fs::join(folder, "f.db"));
  };
  PLOSSManager::setDatabaseHooks(hooks);
  server.putObject(key, batchFile("new"));
  ASSERT_FALSE(download(key));

  ASSERT_FALSE(kills.empty());
  for (const auto& afterKill : kills) {
    SCOPED_TRACE(afterKill);
    // Reopened as the application does, which rolls back whatever journal lies beside it.
    auto reopened = PLDBManager::openDBManagerAtPath(afterKill);
    ASSERT_TRUE(reopened);
    reopened->close();
    EXPECT_TRUE(PLDownloadedDatabasePassesQuickCheck(afterKill));
    const std::string marker = markerOf(afterKill);
    EXPECT_TRUE(marker == "old" || marker == "new") << marker;
  }
  EXPECT_EQ(markerOf(kills.front()), "old") << "the first kill comes before any change";
  EXPECT_EQ(markerOf(kills.back()), "new") << "the last kill comes after the move";
  EXPECT_EQ(markerOf(local), "new");
  EXPECT_FALSE(os::fs::exists(local + "-journal"));
}

TEST_F(DownloadedDatabase, WithoutChecksADatabaseIsNotTaken) {
  PLOSSManager::setDatabaseHooks({});
  server.putObject("hi/x.db", batchFile("x"));
  auto error = download("hi/x.db");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, kPLOSSDatabaseRefused);
  EXPECT_FALSE(os::fs::exists(os::fs::join(filesFolder(), "hi/x.db")));
  std::string empty = os::fs::join(root, "empty.db");
  os::fs::writeFileAtomically(empty, "");
  EXPECT_FALSE(PLDownloadedDatabasePassesQuickCheck(empty));
  EXPECT_FALSE(PLDownloadedDatabasePassesQuickCheck(os::fs::join(root, "missing.db")));
  EXPECT_FALSE(os::fs::exists(os::fs::join(root, "missing.db")));
}

}  // namespace
