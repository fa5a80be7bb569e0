/*
 * Compiles SQL, binds os::Value parameters and turns the resulting rows back into os::Value
 * dictionaries over a single connection. An update goes through prepare(), a bind step and
 * runPrepared(), which finalizes the statement; a query hands its bound statement to a
 * PLResultSet, which owns it from then on. prepare() and executeStatements() call open() first, so
 * work after close() opens the file again. Failures come back as false, an invalid result set or
 * nullopt. reportError() logs the last error the connection recorded, so it has to run before
 * another call on that connection replaces it.
 */
#include "storage/db/PLDatabase.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "platform/os/Log.h"
#include "storage/db/PLSqlCondition.h"

// ---- PLResultSet ----

PLResultSet::PLResultSet(std::vector<sqlite3_stmt*> statements)
    : statements_(std::move(statements)), valid_(!statements_.empty()) {}

// The source must end up with no statements, or both destructors would finalize the same ones.
PLResultSet::PLResultSet(PLResultSet&& other) noexcept
    : statements_(std::move(other.statements_)),
      next_(other.next_),
      valid_(other.valid_),
      error_(other.error_) {
  other.statements_.clear();
}

PLResultSet& PLResultSet::operator=(PLResultSet&& other) noexcept {
  // Without this test a self-move would finalize its own statements in close() and keep nothing.
  if (this != &other) {
    // The statements held so far are finalized before the vector is overwritten; afterwards
    // nothing would point to them.
    close();
    statements_ = std::move(other.statements_);
    next_ = other.next_;
    valid_ = other.valid_;
    error_ = other.error_;
    other.statements_.clear();
  }
  return *this;
}

PLResultSet::~PLResultSet() {
  close();
}

// A statement that reports SQLITE_DONE only advances next_, and the loop steps the following one,
// so chunks without rows are passed over. With three statements giving 2, 0 and 1 rows, the third
// call leaves the first, passes the second and returns true on the third. The fourth call closes
// the set and returns false.
bool PLResultSet::next() {
  while (sqlite3_stmt* statement = current()) {
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) {
      // Set before close(), which leaves error_ alone, so hadError() still tells a failure from a
      // normal end once the statements are gone.
      error_ = true;
      close();
      return false;
    }
    ++next_;
  }
  close();
  return false;
}

namespace {

// The storage class is taken per value, not from the column's declaration, so one column can give
// different types in different rows. It is read first because SQLite leaves the type undefined
// once a column read has converted the value.
os::Value columnValue(sqlite3_stmt* statement, int i) {
  switch (sqlite3_column_type(statement, i)) {
    case SQLITE_INTEGER:
      return os::Value(static_cast<std::int64_t>(sqlite3_column_int64(statement, i)));
    case SQLITE_FLOAT:
      return os::Value(sqlite3_column_double(statement, i));
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
      // The length comes from SQLite and not from a terminator, so text with embedded zero bytes
      // arrives whole. The byte count is asked for after the text pointer, when it describes the
      // UTF-8 form.
      return os::Value(std::string(text ? text : "",
                                   static_cast<std::size_t>(sqlite3_column_bytes(statement, i))));
    }
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, i));
      const int size = sqlite3_column_bytes(statement, i);
      // SQLite gives a null pointer for a blob of length zero; it becomes empty data, which stays
      // distinct from the null value of an SQL NULL.
      return os::makeData(bytes ? os::Data(bytes, bytes + size) : os::Data());
    }
    default:
      return os::Value(nullptr);
  }
}

}  // namespace

// Gives an empty object when no statement is current, as after the end or close(). Two columns of
// the same name share one member, and the later column's value stays; a join that needs both must
// give them aliases.
os::Value PLResultSet::resultDictionary() const {
  os::Value row = os::Value::object();
  sqlite3_stmt* statement = current();
  if (!statement) return row;
  const int count = sqlite3_column_count(statement);
  for (int i = 0; i < count; ++i) row[columnName(i)] = columnValue(statement, i);
  return row;
}

void PLResultSet::forEachRow(const std::function<void(const os::Value& row)>& each) {
  os::Value row = os::Value::object();
  sqlite3_stmt* filledBy = nullptr;
  // The member each column writes: the object is built once per statement, and its members stay
  // where they are while only their values change.
  std::vector<os::Value*> members;
  while (next()) {
    sqlite3_stmt* statement = current();
    // One hold of the connection's lock for the row: every column read would take it again.
    sqlite3_mutex* lock = sqlite3_db_mutex(sqlite3_db_handle(statement));
    sqlite3_mutex_enter(lock);
    const int count = sqlite3_column_count(statement);
    // Another statement means another chunk: the object and the member pointers are built anew.
    // Comparing addresses is enough because finished statements are finalized only in close(), so
    // no address is used twice during the loop.
    if (statement != filledBy) {
      row = resultDictionary();
      members.clear();
      // resultDictionary() has already created every name, so these lookups insert nothing and the
      // pointers collected earlier stay valid.
      for (int i = 0; i < count; ++i) members.push_back(&row[columnName(i)]);
      filledBy = statement;
    } else {
      for (int i = 0; i < count; ++i) *members[static_cast<size_t>(i)] = columnValue(statement, i);
    }
    // Released before the callback, so `each` does not run under the connection's lock. The values
    // in `row` are already copied out of the statement by then.
    sqlite3_mutex_leave(lock);
    each(row);
  }
}

// Describes the current statement and works before the first next(), since the columns are known
// once it is compiled. After the end or close() the count is 0 and names are empty.
int PLResultSet::columnCount() const {
  sqlite3_stmt* statement = current();
  return statement ? sqlite3_column_count(statement) : 0;
}

std::string PLResultSet::columnName(int index) const {
  sqlite3_stmt* statement = current();
  const char* name = statement ? sqlite3_column_name(statement, index) : nullptr;
  return name ? name : "";
}

// May be called repeatedly: the emptied list makes current() return null and next() return false.
// valid_ and error_ keep their values, so the outcome can still be asked for.
void PLResultSet::close() {
  for (sqlite3_stmt* statement : statements_) sqlite3_finalize(statement);
  statements_.clear();
  next_ = 0;
}

// ---- PLDatabase ----

PLDatabase::PLDatabase(std::string path) : path_(std::move(path)) {}

PLDatabase::~PLDatabase() {
  close();
}

// db_ is set only once SQLite has opened the file, and reset by close() if the first read fails,
// so isOpen() is true after a successful return and false after a failed one.
bool PLDatabase::open() {
  if (db_) return true;
  sqlite3* db = nullptr;
  const int rc =
      sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    if (logsErrors_)
      os::logError("cannot open database %@: %@", path_,
                   db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    // SQLite usually hands back a handle even when opening fails, and it must be closed too; a
    // null handle is ignored. The message above is read first because it belongs to the handle.
    sqlite3_close_v2(db);
    return false;
  }
  if (defensive_) {
    // Both settings come before the first statement, so the schema is already read under them.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  }
  db_ = db;
  setBusyTimeout(busyTimeout_);
  // See the header: committed edits survive a power cut.
  sqlite3_exec(db_, "PRAGMA synchronous = EXTRA", nullptr, nullptr, nullptr);
  // A path that names a folder opens lazily and fails only at the first read: find out now.
  if (sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) !=
      SQLITE_OK) {
    if (logsErrors_) os::logError("cannot read database %@: %@", path_, sqlite3_errmsg(db_));
    close();
    return false;
  }
  applyTrace();
  return true;
}

void PLDatabase::close() {
  if (!db_) return;
  // The v2 call tolerates statements that are not finalized yet: SQLite keeps the connection alive
  // until the last one goes, so a PLResultSet may outlive this close().
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

// Negative values count as 0, which makes a locked statement fail at once. The value is kept in
// seconds for the next open() and passed on in whole milliseconds: 2.0 becomes 2000, 0.25 becomes
// 250.
void PLDatabase::setBusyTimeout(double seconds) {
  busyTimeout_ = seconds < 0 ? 0 : seconds;
  if (db_) sqlite3_busy_timeout(db_, static_cast<int>(std::lround(busyTimeout_ * 1000)));
}

void PLDatabase::setTraceExecution(bool trace) {
  trace_ = trace;
  applyTrace();
}

// Does nothing while closed; trace_ holds the choice until open() calls this again.
void PLDatabase::applyTrace() {
  if (!db_) return;
  if (!trace_) {
    sqlite3_trace_v2(db_, 0, nullptr, nullptr);
    return;
  }
  // The statement's own text, with its placeholders: bound values never reach the log.
  sqlite3_trace_v2(
      db_, SQLITE_TRACE_STMT,
      [](unsigned, void*, void* p, void*) -> int {
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(p));
        if (sql) os::logDebug("SQL: %@", sql);
        return 0;
      },
      nullptr);
}

void PLDatabase::reportError(std::string_view sql) {
  if (logsErrors_ && db_)
    os::logError("SQLite error %d (%@) in: %@", sqlite3_errcode(db_), sqlite3_errmsg(db_), sql);
}

// The caller owns the returned statement and must finalize it or pass it to runPrepared() or a
// PLResultSet. Only the first statement in `sql` is compiled; a batch belongs in
// executeStatements().
sqlite3_stmt* PLDatabase::prepare(const std::string& sql) {
  if (!open()) return nullptr;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr) !=
      SQLITE_OK) {
    reportError(sql);
    sqlite3_finalize(statement);
    return nullptr;
  }
  return statement;
}

// Returns SQLite's result code and logs nothing. Several types do not come back as they went in:
// columnValue() reads a boolean as an integer, a date as a double and a container as its JSON
// text.
int PLDatabase::bindValue(sqlite3_stmt* statement, int index, const os::Value& value,
                          Binding binding) {
  if (value.is_null()) return sqlite3_bind_null(statement, index);
  if (value.is_boolean()) return sqlite3_bind_int(statement, index, value.get<bool>() ? 1 : 0);
  if (value.is_number_unsigned()) {
    const auto n = value.get<std::uint64_t>();
    // SQLite integers are signed 64-bit. 9223372036854775807 still binds exactly;
    // 9223372036854775808 binds as a double, which keeps the magnitude but can lose low digits.
    if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return sqlite3_bind_int64(statement, index, static_cast<sqlite3_int64>(n));
    return sqlite3_bind_double(statement, index, static_cast<double>(n));
  }
  if (value.is_number_integer())
    return sqlite3_bind_int64(statement, index, value.get<std::int64_t>());
  if (value.is_number_float()) return sqlite3_bind_double(statement, index, value.get<double>());
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                             binding == Binding::Borrowed ? SQLITE_STATIC : SQLITE_TRANSIENT);
  }
  if (os::isData(value)) {
    const os::Data bytes = os::dataOf(value);
    // Copied even under Binding::Borrowed, because `bytes` is a local that is gone when this
    // function returns.
    return sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()),
                             SQLITE_TRANSIENT);
  }
  if (os::isDate(value)) return sqlite3_bind_double(statement, index, os::dateOf(value));
  // Containers are stored as their JSON text.
  const std::string text = os::toJSON(value);
  return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                           SQLITE_TRANSIENT);
}

// The counts must match exactly, since SQLite would silently treat an unbound parameter as NULL.
// On false the statement is still the caller's to finalize.
bool PLDatabase::bindAll(sqlite3_stmt* statement, const std::vector<os::Value>& arguments) {
  if (static_cast<std::size_t>(sqlite3_bind_parameter_count(statement)) != arguments.size()) {
    if (logsErrors_)
      os::logError("SQLite: %d parameters, %d values", sqlite3_bind_parameter_count(statement),
                   arguments.size());
    return false;
  }
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (bindValue(statement, static_cast<int>(i + 1), arguments[i]) != SQLITE_OK) return false;
  }
  return true;
}

bool PLDatabase::bindNamed(sqlite3_stmt* statement, const os::Value& parameters) {
  const int count = sqlite3_bind_parameter_count(statement);
  for (int i = 1; i <= count; ++i) {
    const char* name = sqlite3_bind_parameter_name(statement, i);
    // A parameter without a name has no member to look up, so a bare `?` or a numbered `?1`
    // refuses the whole statement.
    if (!name || !name[0] || name[0] == '?') {
      if (logsErrors_)
        os::logError("SQLite: positional parameter in a statement with named values");
      return false;
    }
    // SQLite's name includes its prefix character: ":batchId" looks up the member "batchId". A
    // name used several times in the SQL has one index and is bound once.
    const os::Value& value = os::member(parameters, name + 1);
    if (bindValue(statement, i, value) != SQLITE_OK) return false;
  }
  return true;
}

// Takes ownership and finalizes on success and failure alike. Rows a statement produces are
// stepped over and dropped, because it has finished its work only at SQLITE_DONE.
bool PLDatabase::runPrepared(sqlite3_stmt* statement) {
  int rc = sqlite3_step(statement);
  while (rc == SQLITE_ROW) rc = sqlite3_step(statement);
  // Reported before finalizing: the SQL text belongs to the statement.
  if (rc != SQLITE_DONE) reportError(sqlite3_sql(statement) ? sqlite3_sql(statement) : "");
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE;
}

// Stops at the first failing statement. Those before it keep their effect unless the caller has a
// transaction to roll back.
bool PLDatabase::executeStatements(const std::string& sql) {
  if (!open()) return false;
  if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    reportError(sql);
    return false;
  }
  return true;
}

bool PLDatabase::executeUpdate(const std::string& sql, const std::vector<os::Value>& arguments) {
  sqlite3_stmt* statement = prepare(sql);
  if (!statement) return false;
  if (!bindAll(statement, arguments)) {
    sqlite3_finalize(statement);
    return false;
  }
  return runPrepared(statement);
}

bool PLDatabase::executeUpdateWithParameterDictionary(const std::string& sql,
                                                      const os::Value& parameters) {
  sqlite3_stmt* statement = prepare(sql);
  if (!statement) return false;
  if (!bindNamed(statement, parameters)) {
    sqlite3_finalize(statement);
    return false;
  }
  return runPrepared(statement);
}

bool PLDatabase::executeUpdateWhere(const std::string& head,
                                    const std::vector<os::Value>& headArguments,
                                    const PLSqlCondition& condition) {
  const auto chunks = condition.chunks();
  auto runChunk = [&](const PLSqlCondition::Chunk& chunk) {
    // The head's `?` stand before the WHERE clause, so its values come first: one head value and a
    // chunk of three bind as parameters 1 and 2 to 4.
    std::vector<os::Value> arguments = headArguments;
    arguments.insert(arguments.end(), chunk.arguments.begin(), chunk.arguments.end());
    return executeUpdate(chunk.sql.empty() ? head : head + " WHERE " + chunk.sql, arguments);
  };
  // A single statement is atomic by itself and needs no explicit transaction.
  if (chunks.size() == 1) return runChunk(chunks.front());
  // open() comes first so that inTransaction() asks a live connection. Inside a caller's
  // transaction a failed chunk leaves the earlier chunks' changes pending, and rolling back is up
  // to the caller.
  const bool ownTransaction = open() && !inTransaction();
  if (ownTransaction && !beginImmediateTransaction()) return false;
  for (const auto& chunk : chunks) {
    if (!runChunk(chunk)) {
      if (ownTransaction) rollback();
      return false;
    }
  }
  return !ownTransaction || commit();
}

PLResultSet PLDatabase::executeQuery(const std::string& sql,
                                     const std::vector<os::Value>& arguments) {
  sqlite3_stmt* statement = prepare(sql);
  if (!statement) return PLResultSet();
  if (!bindAll(statement, arguments)) {
    sqlite3_finalize(statement);
    return PLResultSet();
  }
  return PLResultSet({statement});
}

// Compiles and binds every chunk before any is stepped, so a compile or bind error yields an
// invalid set and never a part of the rows.
PLResultSet PLDatabase::executeQueryWhere(const std::string& head, const PLSqlCondition& condition,
                                          const std::string& tail) {
  std::vector<sqlite3_stmt*> statements;
  auto fail = [&] {
    for (sqlite3_stmt* s : statements) sqlite3_finalize(s);
    return PLResultSet();
  };
  for (const auto& chunk : condition.chunks()) {
    std::string sql = head;
    if (!chunk.sql.empty()) sql += " WHERE " + chunk.sql;
    sql += tail;
    sqlite3_stmt* statement = prepare(sql);
    if (!statement) return fail();
    // Stored before binding, so that fail() finalizes this statement too when bindAll() refuses
    // it.
    statements.push_back(statement);
    if (!bindAll(statement, chunk.arguments)) return fail();
  }
  return PLResultSet(std::move(statements));
}

PLResultSet PLDatabase::executeQueryWithParameterDictionary(const std::string& sql,
                                                            const os::Value& parameters) {
  sqlite3_stmt* statement = prepare(sql);
  if (!statement) return PLResultSet();
  if (!bindNamed(statement, parameters)) {
    sqlite3_finalize(statement);
    return PLResultSet();
  }
  return PLResultSet({statement});
}

// Takes the result set by value and so finalizes its statements on return. An error midway
// discards the rows already read; an empty vector means that the query succeeded without rows.
std::optional<std::vector<os::Value>> PLDatabase::readAll(PLResultSet rows,
                                                          const std::string& sql) {
  if (!rows.isValid()) return std::nullopt;
  std::vector<os::Value> result;
  while (rows.next()) result.push_back(rows.resultDictionary());
  if (rows.hadError()) {
    reportError(sql);
    return std::nullopt;
  }
  return result;
}

std::optional<std::vector<os::Value>> PLDatabase::queryRows(
    const std::string& sql, const std::vector<os::Value>& arguments) {
  return readAll(executeQuery(sql, arguments), sql);
}

std::optional<std::vector<os::Value>> PLDatabase::queryRowsWhere(const std::string& head,
                                                                 const PLSqlCondition& condition,
                                                                 const std::string& tail) {
  return readAll(executeQueryWhere(head, condition, tail), head);
}

bool PLDatabase::forEachRowWhere(const std::string& head, const PLSqlCondition& condition,
                                 const std::string& tail,
                                 const std::function<void(const os::Value& row)>& each) {
  PLResultSet rows = executeQueryWhere(head, condition, tail);
  if (!rows.isValid()) return false;
  rows.forEachRow(each);
  if (rows.hadError()) {
    reportError(head);
    return false;
  }
  return true;
}

// False also when the query fails. Views do not count, and SQLite's built-in lower() folds ASCII
// letters only.
bool PLDatabase::tableExists(const std::string& table) {
  auto rows = queryRows(
      "SELECT name FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(?)", {table});
  return rows && !rows->empty();
}

std::vector<std::string> PLDatabase::columnNames(const std::string& table) {
  std::vector<std::string> names;
  auto rows = queryRows("SELECT name FROM pragma_table_info(?)", {table});
  if (!rows) return names;
  for (const auto& row : *rows) names.push_back(os::stringOr(os::member(row, "name")));
  return names;
}

bool PLDatabase::columnExists(const std::string& table, const std::string& column) {
  auto rows = queryRows("SELECT name FROM pragma_table_info(?) WHERE lower(name) = lower(?)",
                        {table, column});
  return rows && !rows->empty();
}

bool PLDatabase::beginTransaction() {
  return executeStatements("BEGIN DEFERRED TRANSACTION");
}
bool PLDatabase::beginImmediateTransaction() {
  return executeStatements("BEGIN IMMEDIATE TRANSACTION");
}
bool PLDatabase::beginExclusiveTransaction() {
  return executeStatements("BEGIN EXCLUSIVE TRANSACTION");
}
bool PLDatabase::commit() {
  return executeStatements("COMMIT TRANSACTION");
}
bool PLDatabase::rollback() {
  return executeStatements("ROLLBACK TRANSACTION");
}
// SQLite switches autocommit off from BEGIN until COMMIT or ROLLBACK. Asking it also covers a
// transaction that SQLite rolled back itself after an error.
bool PLDatabase::inTransaction() const {
  return db_ && !sqlite3_get_autocommit(db_);
}

std::optional<std::uint32_t> PLDatabase::userVersion() {
  auto rows = queryRows("PRAGMA user_version");
  if (!rows || rows->empty()) return std::nullopt;
  // The pragma reads the header's signed 32-bit field; the file format counts it unsigned.
  return static_cast<std::uint32_t>(os::integerValue(os::member(rows->front(), "user_version")));
}

// Versions above 2147483647 are written as negative numbers and restored by the cast in
// userVersion(): 4294967295 is stored as -1 and read back as 4294967295.
bool PLDatabase::setUserVersion(std::uint32_t version) {
  // Pragmas take no parameters; the number is ours and printed as a number.
  return executeStatements(
      os::format("PRAGMA user_version = %d", static_cast<std::int32_t>(version)));
}

std::string PLDatabase::lastErrorMessage() const {
  return db_ ? sqlite3_errmsg(db_) : "database not open";
}
int PLDatabase::lastErrorCode() const {
  return db_ ? sqlite3_errcode(db_) : SQLITE_MISUSE;
}
std::int64_t PLDatabase::lastInsertRowId() const {
  return db_ ? sqlite3_last_insert_rowid(db_) : 0;
}
// Counts the rows of the latest INSERT, UPDATE or DELETE only; after an executeUpdateWhere() with
// several chunks that is the last chunk.
int PLDatabase::changes() const {
  return db_ ? sqlite3_changes(db_) : 0;
}

// The result includes the outer quotes: a"b becomes "a""b". It is for identifiers, while values go
// through parameters.
std::string PLDatabase::quoteIdentifier(std::string_view name) {
  std::string quoted = "\"";
  for (char c : name) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}
