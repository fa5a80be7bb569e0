#pragma once
// The write side of one refresh merge: a single IMMEDIATE transaction on a batch database in
// which server rows are looked up by a key column and inserted or updated. Only the members of a
// row that are real columns of the table (compared without regard to case) are written, every
// value is a bound parameter, and each statement is compiled once per shape of row and reused,
// so a large reply costs little more than the rows themselves.
//
// Two kinds of failure are told apart. A statement refused for its row (a constraint, a value of
// the wrong kind) leaves that row unwritten and the merge goes on. A database-level error (I/O,
// busy or locked, full, corrupt, out of memory, read-only), or a refusal that ended the
// transaction (ON CONFLICT ROLLBACK), stops every later write, and finish() rolls the whole merge
// back. A writer that was never begun runs each statement on its own.
//
// Looking rows up by a column that no index serves would scan the table once per server row; in
// a begun merge such a column gets an index of the writer's own after a few lookups, and
// finish() drops it again before committing, so the file's schema is left as it was.
//
// Used on one thread at a time; the database must stay open until the writer is gone.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/os/Value.h"
#include "storage/db/PLDatabase.h"

class PLMergeWriter final {
 public:
  // How long the merge waits for another connection's write lock (a screen saving a row of the
  // same batch): far longer than any merge or screen write holds it.
  static constexpr double kBusyTimeout = 60.0;
  // The page cache a begun merge works with, in KiB.
  static constexpr int kCacheKiB = 32 * 1024;

  explicit PLMergeWriter(PLDatabase& database);
  // Rolls back a transaction that finish() did not end.
  ~PLMergeWriter();
  PLMergeWriter(const PLMergeWriter&) = delete;
  PLMergeWriter& operator=(const PLMergeWriter&) = delete;

  // Takes the write lock now (BEGIN IMMEDIATE); false, and failed(), when it could not.
  bool begin();
  // Commits, or rolls back after a database-level error; true when the merge is stored.
  bool finish();
  // A database-level error happened: nothing more is written.
  bool failed() const { return failed_; }

  // Whether a row whose `column` equals `value` exists. Null, arrays and objects match nothing.
  bool exists(const std::string& table, const std::string& column, const os::Value& value);
  // Inserts the row's members that are columns; false when none is or the row was refused.
  bool insert(const std::string& table, const os::Value& row);
  // Sets the row's members that are columns on the rows whose `column` equals `value`. As in
  // every dictionary-built update, "vid" names "id", "signed" names "is_signed" and "indexPath"
  // is never written. False when nothing is set or the statement was refused.
  bool update(const std::string& table, const os::Value& row, const std::string& column,
              const os::Value& value);
  // The same as exists() followed by update() when it finds the row and insert() when it does
  // not, in one statement for a row already stored: updates the rows whose `column` equals
  // `value` and inserts the row when none does. A refused update inserts nothing.
  bool updateOrInsert(const std::string& table, const os::Value& row, const std::string& column,
                      const os::Value& value);
  // Deletes every row of the table.
  bool deleteAll(const std::string& table);

 private:
  static constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);
  // runUpdate()'s answer when the row names no column to set (no SQLite code uses it).
  static constexpr int kNothingToSet = -1;
  // How lookups by one column are served.
  enum class Lookup { Unknown, Indexed, Scanning };
  // What the last row written to a table by one kind of statement taught: the rows of a reply
  // share their members and order, so the rows after the first skip looking each member up.
  struct Shape {
    std::vector<std::string> members;    // the row's member names, in its order
    std::vector<std::size_t> positions;  // per value written: its member's position in the row
    std::vector<std::size_t> columns;    // per value written: its column
    // The statement these columns compiled to (for updates, with `key`); cleared by finish().
    sqlite3_stmt* statement = nullptr;
    std::size_t key = kNoColumn;
    // Updates: the position among `columns` of the key left out of the SET list, or kNoColumn.
    std::size_t skipped = kNoColumn;
    // Inserts: a member that update() renames or leaves out is among the members.
    bool renamable = false;
    // Inserts: the same columns as one upsert on the unique column `upsertKey`.
    sqlite3_stmt* upsert = nullptr;
    std::size_t upsertKey = kNoColumn;
  };
  struct Table {
    std::string name;
    bool exists = false;
    std::vector<Lookup> lookups;       // per column
    std::vector<char> unique;          // per column: 1 unique, 0 not, -1 not known yet
    std::vector<char> binary;          // per column: 1 compared byte by byte, 0 not, -1 not known
    std::vector<int> scanningLookups;  // per column: lookups made by scanning so far
    std::vector<std::string> columns;  // declared spelling
    std::unordered_map<std::string, std::size_t> byLowerName;  // lower-case name -> index
    // Member names as rows spell them -> column index or kNoColumn, learnt as rows arrive.
    std::unordered_map<std::string, std::size_t> byMemberName;
    Shape inserts;
    Shape updates;
  };

  Table& table(const std::string& name);
  std::size_t columnOf(Table& table, const std::string& member);
  // The row's members that are columns, one per column (a later member naming the same column
  // wins), in the row's order: returns their columns (the shape's) and puts their values in
  // values_. `renames` applies the renaming of update().
  const std::vector<std::size_t>& assign(Table& table, Shape& shape, const os::Value& row,
                                         bool renames);
  void learnShape(Table& table, Shape& shape, const os::Value& row, bool renames);
  // Binds values_ from parameter 1 on; they outlive the statement's run.
  void bindValues(sqlite3_stmt* statement) const;
  // The compiled statement cached under `key`, made from the SQL that `sql` builds the first
  // time; reset, with the values of its last run still bound (every use binds all of its
  // parameters again). nullptr when it does not compile.
  template <typename BuildSql>
  sqlite3_stmt* statement(const std::string& key, const BuildSql& sql);
  // Sets the row's members that are columns where column `key` equals `value`: the statement's
  // final code, or kNothingToSet.
  int runUpdate(Table& table, const os::Value& row, std::size_t key, const os::Value& value);
  // Whether no two rows can hold one value of the column: it alone is the primary key or a
  // unique index without a condition.
  bool isUnique(Table& table, std::size_t column);
  // Whether the column's values are compared byte by byte (its collation is BINARY).
  bool comparesBytes(Table& table, std::size_t column);
  // updateOrInsert() in one upsert, for a row that needs no renaming, on a unique key. False
  // when the row does not fit it or the upsert was refused without failing the merge (nothing
  // was written then); otherwise `stored` tells the outcome.
  bool tryUpsert(Table& table, const os::Value& row, std::size_t key, const os::Value& value,
                 bool& stored);
  // Makes lookups by the column use an index once scanning has been seen to repeat.
  void serveLookups(Table& table, std::size_t column);
  // Steps a bound statement to its end. A database-level error marks the writer failed.
  int run(sqlite3_stmt* statement);
  void noteError(int code);
  void rollbackQuietly();
  // Gives the connection back its busy timeout and page cache from before begin().
  void restoreConnection();

  PLDatabase& database_;
  std::unordered_map<std::string, Table> tables_;
  std::vector<const os::Value*> rowValues_;  // the current row's member values, in its order
  std::vector<const os::Value*> values_;     // the values assign() chose
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
  std::vector<std::string> ownIndexes_;  // created by this merge, dropped before it commits
  double savedBusyTimeout_ = 0;
  std::int64_t savedCacheSize_ = -2000;  // SQLite's default
  bool inTransaction_ = false;
  bool failed_ = false;
};
