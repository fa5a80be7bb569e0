#pragma once
// One connection to one SQLite file: the thin access layer every local database goes through.
// Values are always bound as parameters (os::Value in, os::Value out); only SQL text that comes
// from our own code is ever compiled. Not thread-safe: a connection is used by one thread at a
// time, and several connections to one file may be open at once (SQLite's locking arbitrates).
//
// Durability: every connection runs the rollback journal with synchronous EXTRA. Batch and list
// databases hold local edits that have no other copy until they are uploaded, so a commit must
// survive a power cut; EXTRA also syncs the journal's removal, without which a commit could come
// back rolled back. Write-ahead logging is not used: downloaded batch files are installed and
// uploaded as single files, and a -wal file beside them would hold committed rows that a move or
// an upload of the main file leaves behind.
#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/Object.h"
#include "platform/os/Value.h"

class PLSqlCondition;

// The rows of one query, stepped one at a time. A query whose condition was cut into chunks
// steps through the statements of every chunk in turn. A result set whose statement failed to
// compile is not valid and has no rows. It finalises its statements when closed or destroyed.
class PLResultSet final {
 public:
  PLResultSet() = default;
  explicit PLResultSet(std::vector<sqlite3_stmt*> statements);
  PLResultSet(PLResultSet&& other) noexcept;
  PLResultSet& operator=(PLResultSet&& other) noexcept;
  PLResultSet(const PLResultSet&) = delete;
  PLResultSet& operator=(const PLResultSet&) = delete;
  ~PLResultSet();

  // Whether the statements compiled; false for the empty cursor of a failed query.
  bool isValid() const { return valid_; }
  // Moves to the next row; false at the end, on an error and after close().
  bool next();
  // The current row as a dictionary from column name to value, in column order. SQL NULL gives
  // null, INTEGER a signed integer, REAL a double, TEXT a text, BLOB binary data.
  os::Value resultDictionary() const;
  // Steps through the remaining rows, handing each to `each` as the dictionary resultDictionary()
  // would give, in one object whose members are written again, in place, for every row of a
  // statement (copy what must outlive the call).
  void forEachRow(const std::function<void(const os::Value& row)>& each);
  int columnCount() const;
  std::string columnName(int index) const;
  // Whether stepping ended with an error rather than after the last row.
  bool hadError() const { return error_; }
  void close();

 private:
  sqlite3_stmt* current() const {
    return next_ < statements_.size() ? statements_[next_] : nullptr;
  }

  std::vector<sqlite3_stmt*> statements_;
  std::size_t next_ = 0;
  bool valid_ = false;
  bool error_ = false;
};

class PLDatabase : public os::Object {
 public:
  // Nothing is opened until open() is called.
  explicit PLDatabase(std::string path);
  ~PLDatabase() override;

  const std::string& databasePath() const { return path_; }

  // Opens (or re-opens after close()) the file, creating it when missing. Does nothing when
  // already open. Applies the defensive settings and the busy time-out chosen before.
  bool open();
  void close();
  bool isOpen() const { return db_ != nullptr; }
  sqlite3* handle() const { return db_; }

  // For files that come from outside (downloaded databases): SQLITE_DBCONFIG_DEFENSIVE on and
  // trusted_schema off, so the file's own schema cannot corrupt it or run functions with side
  // effects through views and triggers. Takes effect at the next open.
  void setDefensive(bool defensive) { defensive_ = defensive; }
  bool defensive() const { return defensive_; }
  // How long a statement waits for another connection's lock before failing with SQLITE_BUSY.
  void setBusyTimeout(double seconds);
  double busyTimeout() const { return busyTimeout_; }
  // Failing statements are written to the error log when on (the default).
  void setLogsErrors(bool logs) { logsErrors_ = logs; }
  // Every executed statement's text (never its bound values) goes to the debug log when on.
  void setTraceExecution(bool trace);

  // A batch of statements without parameters, all compiled from our own text.
  bool executeStatements(const std::string& sql);
  // One statement with positional `?` parameters, or with named ":name" parameters taken from
  // the members of an object (a parameter whose member is missing binds NULL; members the
  // statement does not use are ignored).
  bool executeUpdate(const std::string& sql, const std::vector<os::Value>& arguments = {});
  bool executeUpdateWithParameterDictionary(const std::string& sql, const os::Value& parameters);
  // Runs `head` + " WHERE " + the condition once per chunk of the condition's IN list, inside
  // one transaction unless one is already open. `headArguments` bind the head's own `?`.
  bool executeUpdateWhere(const std::string& head, const std::vector<os::Value>& headArguments,
                          const PLSqlCondition& condition);

  PLResultSet executeQuery(const std::string& sql, const std::vector<os::Value>& arguments = {});
  // `head` + " WHERE " + condition (nothing when it is empty) + `tail`, one statement per chunk
  // of the condition's IN list; rows are ordered by `tail` within a chunk only.
  PLResultSet executeQueryWhere(const std::string& head, const PLSqlCondition& condition,
                                const std::string& tail = "");
  PLResultSet executeQueryWithParameterDictionary(const std::string& sql,
                                                  const os::Value& parameters);
  // All rows as dictionaries; nullopt when the statement failed.
  std::optional<std::vector<os::Value>> queryRows(const std::string& sql,
                                                  const std::vector<os::Value>& arguments = {});
  // The rows of executeQueryWhere().
  std::optional<std::vector<os::Value>> queryRowsWhere(const std::string& head,
                                                       const PLSqlCondition& condition,
                                                       const std::string& tail = "");
  // The same rows handed to `each` one at a time, as one dictionary filled again for every row
  // (copy what must outlive the call): for readers that make a record of each row at once. False,
  // after the rows that came before, when the statement failed.
  bool forEachRowWhere(const std::string& head, const PLSqlCondition& condition,
                       const std::string& tail,
                       const std::function<void(const os::Value& row)>& each);

  // Existence tests compare names without regard to case.
  bool tableExists(const std::string& table);
  bool columnExists(const std::string& table, const std::string& column);
  // The table's column names as declared (pragma table_info), in order; empty when the table
  // does not exist.
  std::vector<std::string> columnNames(const std::string& table);

  bool beginTransaction();           // deferred
  bool beginImmediateTransaction();  // takes the write lock now
  bool beginExclusiveTransaction();
  bool commit();
  bool rollback();
  bool inTransaction() const;

  // The file's "user_version"; nullopt when it cannot be read.
  std::optional<std::uint32_t> userVersion();
  bool setUserVersion(std::uint32_t version);

  std::string lastErrorMessage() const;
  int lastErrorCode() const;
  std::int64_t lastInsertRowId() const;
  int changes() const;

  // "name" with inner quotes doubled, for identifiers that come from our own code or from the
  // table's real columns.
  static std::string quoteIdentifier(std::string_view name);
  // How a bound text reaches SQLite: copied, or borrowed from the value, which must then stay
  // alive and unchanged until the statement is bound again or finalized.
  enum class Binding { Copied, Borrowed };
  // Binds one value to parameter `index` (1-based) of a compiled statement.
  static int bindValue(sqlite3_stmt* statement, int index, const os::Value& value,
                       Binding binding = Binding::Copied);

 private:
  sqlite3_stmt* prepare(const std::string& sql);
  bool bindAll(sqlite3_stmt* statement, const std::vector<os::Value>& arguments);
  bool bindNamed(sqlite3_stmt* statement, const os::Value& parameters);
  bool runPrepared(sqlite3_stmt* statement);
  std::optional<std::vector<os::Value>> readAll(PLResultSet rows, const std::string& sql);
  void reportError(std::string_view sql);
  void applyTrace();

  std::string path_;
  sqlite3* db_ = nullptr;
  bool defensive_ = false;
  bool logsErrors_ = true;
  bool trace_ = false;
  double busyTimeout_ = 2.0;
};
