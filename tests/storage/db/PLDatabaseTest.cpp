/*
 * Runs PLDatabase and PLSqlCondition against real SQLite files and checks what is stored, what
 * comes back and which calls report failure. The fixture opens a.db with a single table t, and
 * most tests write through the executeUpdate family and read the result back with the rows helper.
 * The condition tests build a PLSqlCondition and hand it to queryRowsWhere, executeUpdateWhere or
 * forEachRowWhere, which run a long IN list in several statements. Tests about locking, defensive
 * mode or outside files open a second PLDatabase beside the fixture's.
 */
#include <gtest/gtest.h>

#include "platform/os/Log.h"
#include "storage/db/PLDatabase.h"
#include "storage/db/PLSqlCondition.h"
#include "tests/storage/db/DBTestFixture.h"

namespace {

class PLDatabaseTest : public DBTest {
 protected:
  void SetUp() override {
    DBTest::SetUp();
    db_ = std::make_shared<PLDatabase>(pathInDocuments("a.db"));
    ASSERT_TRUE(db_->open());
    // Without IF NOT EXISTS this also fails the setup when a.db is left over from another test.
    // Column v has no declared type and so no affinity: SQLite keeps a value there in the storage
    // class it was bound with, which the round trip below depends on.
    ASSERT_TRUE(db_->executeStatements("CREATE TABLE t (id INTEGER, name TEXT, v)"));
  }
  std::shared_ptr<PLDatabase> db_;
};

TEST_F(PLDatabaseTest, ValuesRoundTripThroughPositionalAndNamedParameters) {
  struct Case {
    const char* label;
    os::Value in;
    // Differs from in only where SQLite has no storage class of its own for the value: true comes
    // back as the integer 1.
    os::Value out;
  };
  const Case cases[] = {
      {"null", nullptr, nullptr},
      {"integer", 42, 42},
      {"negative", -7, -7},
      {"large unsigned", std::uint64_t(1700000000123), 1700000000123},
      {"double", 2.5, 2.5},
      {"bool", true, 1},
      {"text with quotes", "it's \"x\"", "it's \"x\""},
      {"chinese", "待检查", "待检查"},
      {"blob", os::makeData(std::string("\x01\x00\x02", 3)),
       os::makeData(std::string("\x01\x00\x02", 3))},
  };
  // Grows by two per case, 1 and 2 for the first, 3 and 4 for the second, so each SELECT finds
  // just the row inserted before it.
  int id = 0;
  for (const auto& c : cases) {
    ++id;
    ASSERT_TRUE(db_->executeUpdate("INSERT INTO t (id, v) VALUES (?, ?)", {id, c.in})) << c.label;
    auto got = rows(*db_, "SELECT v FROM t WHERE id = ?", {id});
    ASSERT_EQ(got.size(), 1u) << c.label;
    EXPECT_EQ(got[0]["v"], c.out) << c.label;

    ++id;
    // The keys leave out the colon that the SQL has, and a key the statement does not use is
    // ignored rather than refused.
    ASSERT_TRUE(db_->executeUpdateWithParameterDictionary("INSERT INTO t (id, v) VALUES (:id, :v)",
                                                          {{"id", id}, {"v", c.in}, {"unused", 1}}))
        << c.label;
    got = rows(*db_, "SELECT v FROM t WHERE id = ?", {id});
    ASSERT_EQ(got.size(), 1u) << c.label;
    EXPECT_EQ(got[0]["v"], c.out) << c.label;
  }
}

TEST_F(PLDatabaseTest, MissingNamedValueBindsNullAndWrongArgumentCountFails) {
  // The dictionary has no entry for :name, so the update succeeds and the column becomes NULL.
  ASSERT_TRUE(db_->executeUpdateWithParameterDictionary(
      "INSERT INTO t (id, name) VALUES (:id, :name)", {{"id", 1}}));
  EXPECT_TRUE(rows(*db_, "SELECT name FROM t")[0]["name"].is_null());

  // Positional values are stricter than named ones: one value for two marks fails, and so do two
  // values for one mark.
  EXPECT_FALSE(db_->executeUpdate("INSERT INTO t (id, name) VALUES (?, ?)", {1}));
  EXPECT_FALSE(db_->executeUpdate("INSERT INTO t (id) VALUES (?)", {1, 2}));
  EXPECT_FALSE(db_->executeUpdate("INSERT INTO nowhere VALUES (1)"));
  // A statement that does not compile gives no value at all, which a caller can tell from the
  // empty list of a query that found nothing.
  EXPECT_FALSE(db_->queryRows("SELECT * FROM nowhere").has_value());
  EXPECT_FALSE(db_->executeQuery("SELECT * FROM nowhere").isValid());
}

TEST_F(PLDatabaseTest, ResultSetStepsRowsAsDictionariesInColumnOrder) {
  ASSERT_TRUE(db_->executeStatements(
      "INSERT INTO t VALUES (1, 'a', 1.5); INSERT INTO t VALUES (2, 'b', NULL)"));
  PLResultSet rs = db_->executeQuery("SELECT * FROM t ORDER BY id");
  ASSERT_TRUE(rs.isValid());
  ASSERT_TRUE(rs.next());
  // Comparing JSON text makes the order of the keys count, so the dictionary has to follow the
  // table's column order.
  EXPECT_EQ(os::toJSON(rs.resultDictionary()), R"({"id":1,"name":"a","v":1.5})");
  ASSERT_TRUE(rs.next());
  EXPECT_EQ(os::toJSON(rs.resultDictionary()), R"({"id":2,"name":"b","v":null})");
  EXPECT_FALSE(rs.next());
  // A false from next() alone does not say whether the rows ran out or a step failed, so the error
  // state is checked too.
  EXPECT_FALSE(rs.hadError());
}

TEST_F(PLDatabaseTest, ExistenceTestsIgnoreCase) {
  EXPECT_TRUE(db_->tableExists("T"));
  EXPECT_FALSE(db_->tableExists("u"));
  EXPECT_TRUE(db_->columnExists("t", "NAME"));
  // A prefix of a real column name: the match ignores case but must cover the whole name.
  EXPECT_FALSE(db_->columnExists("t", "nam"));
  EXPECT_FALSE(db_->columnExists("missing", "id"));
  EXPECT_EQ(db_->columnNames("t"), (std::vector<std::string>{"id", "name", "v"}));
  EXPECT_TRUE(db_->columnNames("missing").empty());
}

TEST_F(PLDatabaseTest, UserVersionKeepsTheFullUnsignedRange) {
  EXPECT_EQ(db_->userVersion(), 0u);
  ASSERT_TRUE(db_->setUserVersion(3));
  EXPECT_EQ(db_->userVersion(), 3u);
  // SQLite stores user_version as a signed 32-bit number, so 4294967280 is kept as -16 and has to
  // be turned back on reading.
  ASSERT_TRUE(db_->setUserVersion(0xFFFFFFF0u));
  // Reopening makes the next read come from the file and not from anything the connection
  // remembered.
  db_->close();
  ASSERT_TRUE(db_->open());
  EXPECT_EQ(db_->userVersion(), 0xFFFFFFF0u);
}

TEST_F(PLDatabaseTest, RollbackDiscardsAndCommitKeeps) {
  ASSERT_TRUE(db_->beginTransaction());
  EXPECT_TRUE(db_->inTransaction());
  ASSERT_TRUE(db_->executeUpdate("INSERT INTO t (id) VALUES (1)"));
  ASSERT_TRUE(db_->rollback());
  EXPECT_FALSE(db_->inTransaction());
  EXPECT_TRUE(rows(*db_, "SELECT * FROM t").empty());

  ASSERT_TRUE(db_->beginExclusiveTransaction());
  ASSERT_TRUE(db_->executeUpdate("INSERT INTO t (id) VALUES (2)"));
  ASSERT_TRUE(db_->commit());
  // One row shows two things: row 2 was committed, and row 1 did not return with the later
  // transaction.
  EXPECT_EQ(rows(*db_, "SELECT * FROM t").size(), 1u);
}

// Local edits have no other copy until uploaded: every connection, outside files included, keeps
// the rollback journal (no -wal file beside a file that is moved or uploaded) and syncs it fully.
TEST_F(PLDatabaseTest, EveryConnectionSyncsEveryCommitWithoutAWriteAheadLog) {
  PLDatabase outside(pathInDocuments("downloaded.db"));
  outside.setDefensive(true);
  ASSERT_TRUE(outside.open());
  for (PLDatabase* db : {db_.get(), &outside}) {
    SCOPED_TRACE(db->databasePath());
    // The synchronous setting belongs to a connection and is not saved in the file, so each
    // connection has to be asked for itself.
    const auto synchronous = rows(*db, "PRAGMA synchronous");
    const auto journal = rows(*db, "PRAGMA journal_mode");
    ASSERT_EQ(synchronous.size(), 1u);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(synchronous[0]["synchronous"], 3);  // EXTRA
    EXPECT_EQ(journal[0]["journal_mode"], "delete");
  }
  ASSERT_TRUE(db_->executeUpdate("INSERT INTO t (id) VALUES (1)"));
  EXPECT_FALSE(os::fs::exists(db_->databasePath() + "-wal"));
}

TEST_F(PLDatabaseTest, BusyTimeoutDecidesWhetherASecondConnectionWaits) {
  PLDatabase other(db_->databasePath());
  ASSERT_TRUE(other.open());
  // With no timeout the blocked update gives up at once. Waiting could not help here, since the
  // lock is held by this same thread and is released only by the commit below.
  other.setBusyTimeout(0);
  ASSERT_TRUE(db_->beginExclusiveTransaction());
  EXPECT_FALSE(other.executeUpdate("INSERT INTO t (id) VALUES (1)"));
  EXPECT_EQ(other.lastErrorCode(), SQLITE_BUSY);
  ASSERT_TRUE(db_->commit());
  // The same statement on the same connection now succeeds, so a busy failure leaves the
  // connection usable.
  EXPECT_TRUE(other.executeUpdate("INSERT INTO t (id) VALUES (1)"));
}

TEST_F(PLDatabaseTest, DefensiveModeLocksTheSchemaOfOutsideFiles) {
  auto config = [](PLDatabase& db, int op) {
    int value = -1;
    // A new value of -1 tells SQLite to leave the setting as it is and only report it. If the call
    // failed, value would stay -1 and match neither 0 nor 1.
    sqlite3_db_config(db.handle(), op, -1, &value);
    return value;
  };
  const std::string forged =
      "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = 'x' WHERE name = 't'";

  PLDatabase outside(db_->databasePath());
  outside.setDefensive(true);
  outside.setLogsErrors(false);
  ASSERT_TRUE(outside.open());
  EXPECT_EQ(config(outside, SQLITE_DBCONFIG_DEFENSIVE), 1);
  EXPECT_EQ(config(outside, SQLITE_DBCONFIG_TRUSTED_SCHEMA), 0);
  EXPECT_FALSE(outside.executeStatements(forged));
  // Ordinary schema changes still work: the upgrades need them.
  EXPECT_TRUE(outside.executeUpdate("ALTER TABLE t ADD extra INTEGER"));

  // This connection has the same file open without setDefensive, so the mode belongs to the
  // connection and not to the file.
  EXPECT_EQ(config(*db_, SQLITE_DBCONFIG_DEFENSIVE), 0);
}

TEST_F(PLDatabaseTest, OpeningAFolderFails) {
  PLDatabase folder(os::Sandbox::documents());
  folder.setLogsErrors(false);
  EXPECT_FALSE(folder.open());
  // SQLite can hand back a handle even when opening fails, so a failed open must not leave the
  // object counting as open.
  EXPECT_FALSE(folder.isOpen());
}

TEST_F(PLDatabaseTest, TraceLogsStatementTextButNeverBoundValues) {
  std::vector<std::string> lines;
  const os::LogLevel previous = os::logLevel();
  os::setLogLevel(os::LogLevel::Debug);
  os::setLogSink([&](os::LogLevel level, const std::string& line) {
    if (level == os::LogLevel::Debug) lines.push_back(line);
  });
  db_->setTraceExecution(true);
  ASSERT_TRUE(db_->executeUpdate("INSERT INTO t (id, name) VALUES (?, ?)", {1, "secret-token"}));
  db_->setTraceExecution(false);
  ASSERT_TRUE(db_->executeUpdate("DELETE FROM t"));
  os::setLogLevel(previous);

  // The INSERT ran with tracing on and the DELETE with it off, so exactly one line is expected.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("INSERT INTO t (id, name) VALUES (?, ?)"), std::string::npos);
  EXPECT_EQ(lines[0].find("secret-token"), std::string::npos);
}

// ---- conditions ----

TEST_F(PLDatabaseTest, ConditionFragmentsJoinWithAndAndBindTheirValues) {
  PLSqlCondition c;
  // Each call adds one bracketed fragment. The column helpers quote the name themselves, while
  // where() takes SQL as written, with its own quotes and marks.
  c.equal("room_id", 5).notEqual("is_deleted", 1).where("\"status\" IN (?, ?)", {"JT30", "JT40"});
  const auto chunks = c.chunks();
  ASSERT_EQ(chunks.size(), 1u);
  EXPECT_EQ(chunks[0].sql, R"(("room_id" = ?) AND ("is_deleted" <> ?) AND ("status" IN (?, ?)))");
  // The arguments stand in the order of the marks from left to right, across fragments: 5, 1, then
  // the two statuses.
  EXPECT_EQ(os::Value(chunks[0].arguments), os::Value::parse(R"([5, 1, "JT30", "JT40"])"));
  EXPECT_TRUE(PLSqlCondition().empty());
  // A condition takes only one IN list, and a second call to in() throws instead of replacing the
  // first.
  EXPECT_THROW(PLSqlCondition().in("a", {1}).in("b", {2}), std::logic_error);
}

TEST_F(PLDatabaseTest, LongInListsRunInChunksUnderTheVariableLimit) {
  // One transaction for the whole loop: otherwise each of the 1200 inserts would be a commit of
  // its own with a full sync.
  ASSERT_TRUE(db_->beginTransaction());
  std::vector<os::Value> unids;
  for (int i = 0; i < 1200; ++i) {
    ASSERT_TRUE(
        db_->executeUpdate("INSERT INTO t (id, name) VALUES (?, ?)", {i, "u" + std::to_string(i)}));
    // Even numbers only, which gives 600 names. The list is doubled below, so each name appears
    // twice.
    if (i % 2 == 0) unids.push_back("u" + std::to_string(i));
  }
  ASSERT_TRUE(db_->commit());
  // 1200 distinct values would not fit SQLite's historical limit of 999 in one statement.
  unids.insert(unids.end(), unids.begin(), unids.end());
  ASSERT_EQ(unids.size(), 1200u);
  PLSqlCondition all;
  all.in("name", unids).lessThan("id", 1000);
  // Repeats are dropped before the list is split: 600 distinct names make chunks of 500 and 100,
  // where 1200 would have made three.
  EXPECT_EQ(all.chunks(500).size(), 2u);

  auto found = db_->queryRowsWhere("SELECT id FROM t", all);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->size(), 500u);  // even ids below 1000, each once despite the repeats

  // The value for SET comes before the condition's own arguments, because its mark comes first in
  // the statement, and it has to be bound again for each chunk.
  ASSERT_TRUE(db_->executeUpdateWhere("UPDATE t SET v = ?", {"x"}, all));
  EXPECT_EQ(rows(*db_, "SELECT count(*) AS n FROM t WHERE v = 'x'")[0]["n"], 500);

  PLSqlCondition none;
  // An empty list means that nothing matches, not that there is no condition. The DELETE below
  // therefore succeeds and leaves all 1200 rows.
  none.in("name", {});
  EXPECT_TRUE(db_->queryRowsWhere("SELECT id FROM t", none)->empty());
  ASSERT_TRUE(db_->executeUpdateWhere("DELETE FROM t", {}, none));
  EXPECT_EQ(rows(*db_, "SELECT count(*) AS n FROM t")[0]["n"], 1200);
}

// The rows handed one at a time in one refilled dictionary are the dictionaries of the same query:
// a null after a text, a blob after a number and the rows of every chunk of a long IN list, and
// nothing but failure from a statement that does not compile.
TEST_F(PLDatabaseTest, RowsHandedOneAtATimeAreTheQuerysDictionaries) {
  ASSERT_TRUE(db_->beginTransaction());
  std::vector<os::Value> names;
  for (int i = 0; i < 700; ++i) {
    // Cycles through null, text and a two-byte blob, so that neighbouring rows differ in type and
    // a value left over from the row before would show.
    const os::Value v = i % 3 == 0   ? os::Value(nullptr)
                        : i % 3 == 1 ? os::Value("t" + std::to_string(i))
                                     : os::makeData(std::string("\x01\x00", 2));
    ASSERT_TRUE(db_->executeUpdate(
        "INSERT INTO t (id, name, v) VALUES (?, ?, ?)",
        {i, i % 5 == 0 ? os::Value(nullptr) : os::Value("n" + std::to_string(i)), v}));
    // Holds a name for each i, also for the rows stored with a null name. Those rows drop out of
    // the IN list, since NULL equals nothing.
    names.push_back("n" + std::to_string(i));
  }
  ASSERT_TRUE(db_->commit());
  struct Case {
    const char* label;
    PLSqlCondition condition;
    std::string tail;
  };
  PLSqlCondition chunked;
  chunked.in("name", names).where("\"id\" >= ?", {3});
  const Case cases[] = {
      {"every row", PLSqlCondition(), " ORDER BY id"},
      {"two chunks", chunked, " ORDER BY id DESC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The expected rows come from queryRowsWhere, so the two ways of reading must agree on content
    // and on order, also where one chunk follows another.
    const auto expected = db_->queryRowsWhere("SELECT * FROM t", c.condition, c.tail);
    ASSERT_TRUE(expected.has_value());
    std::vector<os::Value> handed;
    // The callback copies the row, because the dictionary it is lent is refilled for the next one.
    EXPECT_TRUE(db_->forEachRowWhere("SELECT * FROM t", c.condition, c.tail,
                                     [&](const os::Value& row) { handed.push_back(row); }));
    EXPECT_EQ(handed, *expected);
  }
  int calls = 0;
  db_->setLogsErrors(false);
  EXPECT_FALSE(db_->forEachRowWhere("SELECT * FROM nowhere", PLSqlCondition(), "",
                                    [&](const os::Value&) { ++calls; }));
  EXPECT_EQ(calls, 0);
}

TEST_F(PLDatabaseTest, ASubstringConditionMatchesTypedTextAsPlainText) {
  // Lookalikes stand together: if % and _ worked as wildcards, "0%" would also find 1000 and "_"
  // would find axb.
  const std::vector<std::string> names = {"O'Neil", "a\"b", "100%", "1000", "a_b",
                                          "axb",    "a\\b", "ABC",  "abc"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    ASSERT_TRUE(db_->executeUpdate("INSERT INTO t (id, name) VALUES (?, ?)", {int(i), names[i]}));
  }
  struct Case {
    const char* typed;
    std::vector<std::string> found;
  };
  const Case cases[] = {
      {"'", {"O'Neil"}}, {"\"", {"a\"b"}}, {"%", {"100%"}},        {"_", {"a_b"}},
      {"\\", {"a\\b"}},  {"0%", {"100%"}}, {"bc", {"ABC", "abc"}},  // LIKE folds ASCII case
      {"", names},
  };
  for (const auto& c : cases) {
    auto found = db_->queryRowsWhere("SELECT name FROM t",
                                     PLSqlCondition().contains("name", c.typed), " ORDER BY id");
    ASSERT_TRUE(found.has_value()) << c.typed;
    std::vector<std::string> got;
    for (const auto& row : *found) got.push_back(os::stringOr(row["name"]));
    EXPECT_EQ(got, c.found) << c.typed;
  }
}

TEST_F(PLDatabaseTest, ConditionValuesMatchLiterallyAndTextMatchesIntegerColumns) {
  // Each text would mean something else if it were pasted into the SQL. Bound as a value, it finds
  // only its own row.
  const std::vector<std::string> tricky = {
      "a'b", "50%", "?", "x\" OR \"1\"=\"1", "'); DROP TABLE t; --", "name", ":id"};
  for (std::size_t i = 0; i < tricky.size(); ++i) {
    ASSERT_TRUE(db_->executeUpdate("INSERT INTO t (id, name) VALUES (?, ?)", {int(i), tricky[i]}));
  }
  for (std::size_t i = 0; i < tricky.size(); ++i) {
    auto found = db_->queryRowsWhere("SELECT id FROM t", PLSqlCondition().equal("name", tricky[i]));
    ASSERT_TRUE(found.has_value());
    ASSERT_EQ(found->size(), 1u) << tricky[i];
    EXPECT_EQ((*found)[0]["id"], int(i));
  }
  // The INTEGER column's affinity turns the text "2" into a number before comparing, so this finds
  // row 2, the third text in the list.
  auto byText = db_->queryRowsWhere("SELECT name FROM t", PLSqlCondition().equal("id", "2"));
  ASSERT_EQ(byText->size(), 1u);
  EXPECT_EQ((*byText)[0]["name"], "?");
  EXPECT_TRUE(db_->tableExists("t"));
}

}  // namespace
