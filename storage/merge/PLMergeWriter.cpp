#include "storage/merge/PLMergeWriter.h"

#include <algorithm>
#include <cctype>

#include "platform/os/Log.h"

namespace {

std::string lowercase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Errors of the database rather than of one row: the merge cannot be trusted after them.
bool isDatabaseLevel(int code) {
  switch (code & 0xff) {
    case SQLITE_ABORT:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_INTERRUPT:
    case SQLITE_IOERR:
    case SQLITE_CORRUPT:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_PROTOCOL:
    case SQLITE_NOTADB:
      return true;
    default:
      return false;
  }
}

}  // namespace

PLMergeWriter::PLMergeWriter(PLDatabase& database) : database_(database) {}

PLMergeWriter::~PLMergeWriter() {
  if (inTransaction_) rollbackQuietly();
  for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
}

bool PLMergeWriter::begin() {
  if (failed_ || inTransaction_) return !failed_;
  if (!database_.open()) {
    failed_ = true;
    return false;
  }
  savedBusyTimeout_ = database_.busyTimeout();
  database_.setBusyTimeout(kBusyTimeout);
  if (!database_.beginImmediateTransaction()) {
    database_.setBusyTimeout(savedBusyTimeout_);
    failed_ = true;
    return false;
  }
  inTransaction_ = true;
  return true;
}

bool PLMergeWriter::finish() {
  for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
  statements_.clear();
  if (!inTransaction_) return !failed_;
  // SQLite may have ended the transaction itself after an I/O or memory error.
  if (!database_.inTransaction()) failed_ = true;
  if (failed_) {
    rollbackQuietly();
  } else if (!database_.commit()) {
    failed_ = true;
    rollbackQuietly();
  }
  inTransaction_ = false;
  database_.setBusyTimeout(savedBusyTimeout_);
  return !failed_;
}

void PLMergeWriter::rollbackQuietly() {
  if (database_.inTransaction()) database_.rollback();
  inTransaction_ = false;
}

const PLMergeWriter::Table& PLMergeWriter::table(const std::string& name) {
  auto found = tables_.find(name);
  if (found != tables_.end()) return found->second;
  Table entry;
  entry.columns = database_.columnNames(name);
  entry.exists = !entry.columns.empty();
  for (std::size_t i = 0; i < entry.columns.size(); ++i)
    entry.byLowerName.emplace(lowercase(entry.columns[i]), i);
  return tables_.emplace(name, std::move(entry)).first->second;
}

bool PLMergeWriter::tableExists(const std::string& name) { return table(name).exists; }

bool PLMergeWriter::hasColumnContaining(const std::string& name, std::string_view part) {
  const std::string lowered = lowercase(part);
  for (const auto& [lower, index] : table(name).byLowerName) {
    if (lower.find(lowered) != std::string::npos) return true;
  }
  return false;
}

std::vector<PLMergeWriter::Assignment> PLMergeWriter::assignments(const Table& t,
                                                                  const os::Value& row,
                                                                  bool renames) {
  std::vector<Assignment> out;
  if (!row.is_object()) return out;
  out.reserve(row.size());
  for (auto it = row.begin(); it != row.end(); ++it) {
    std::string_view key = it.key();
    if (renames) {
      if (key == "indexPath") continue;
      if (key == "vid") key = "id";
      if (key == "signed") key = "is_signed";
    }
    auto column = t.byLowerName.find(lowercase(key));
    if (column == t.byLowerName.end()) continue;
    auto same = std::find_if(out.begin(), out.end(),
                             [&](const Assignment& a) { return a.column == column->second; });
    if (same != out.end()) {
      same->value = &it.value();
    } else {
      out.push_back({column->second, &it.value()});
    }
  }
  return out;
}

sqlite3_stmt* PLMergeWriter::statement(const std::string& sql) {
  auto found = statements_.find(sql);
  if (found != statements_.end()) return found->second;
  if (!database_.open()) {
    failed_ = true;
    return nullptr;
  }
  sqlite3_stmt* stmt = nullptr;
  const int rc = sqlite3_prepare_v3(database_.handle(), sql.c_str(), static_cast<int>(sql.size()),
                                    SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
  if (rc != SQLITE_OK) {
    os::logError("SQLite error %d (%@) in: %@", rc, sqlite3_errmsg(database_.handle()), sql);
    sqlite3_finalize(stmt);
    noteError(rc);
    return nullptr;
  }
  statements_.emplace(sql, stmt);
  return stmt;
}

int PLMergeWriter::run(sqlite3_stmt* stmt) {
  int rc = sqlite3_step(stmt);
  while (rc == SQLITE_ROW) rc = sqlite3_step(stmt);
  if (rc != SQLITE_DONE) {
    os::logError("SQLite error %d (%@) in: %@", rc, sqlite3_errmsg(database_.handle()),
                 sqlite3_sql(stmt));
    noteError(rc);
  }
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc;
}

void PLMergeWriter::noteError(int code) {
  if (isDatabaseLevel(code)) failed_ = true;
}

bool PLMergeWriter::exists(const std::string& name, const std::string& column,
                           const os::Value& value) {
  if (failed_ || value.is_null() || value.is_array() || value.is_object()) return false;
  const Table& t = table(name);
  auto c = t.byLowerName.find(lowercase(column));
  if (c == t.byLowerName.end()) return false;
  sqlite3_stmt* stmt =
      statement("SELECT 1 FROM " + PLDatabase::quoteIdentifier(name) + " WHERE " +
                PLDatabase::quoteIdentifier(t.columns[c->second]) + " = ? LIMIT 1");
  if (!stmt) return false;
  PLDatabase::bindValue(stmt, 1, value);
  const int rc = sqlite3_step(stmt);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    os::logError("SQLite error %d (%@) in: %@", rc, sqlite3_errmsg(database_.handle()),
                 sqlite3_sql(stmt));
    noteError(rc);
  }
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_ROW;
}

bool PLMergeWriter::insert(const std::string& name, const os::Value& row) {
  if (failed_) return false;
  const Table& t = table(name);
  if (!t.exists) return false;
  const auto values = assignments(t, row, false);
  if (values.empty()) return false;
  std::string sql = "INSERT INTO " + PLDatabase::quoteIdentifier(name) + " (";
  std::string placeholders;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) {
      sql += ',';
      placeholders += ',';
    }
    sql += PLDatabase::quoteIdentifier(t.columns[values[i].column]);
    placeholders += '?';
  }
  sql += ") VALUES (" + placeholders + ")";
  sqlite3_stmt* stmt = statement(sql);
  if (!stmt) return false;
  for (std::size_t i = 0; i < values.size(); ++i)
    PLDatabase::bindValue(stmt, static_cast<int>(i + 1), *values[i].value);
  return run(stmt) == SQLITE_DONE;
}

bool PLMergeWriter::update(const std::string& name, const os::Value& row,
                           const std::string& column, const os::Value& value) {
  if (failed_) return false;
  const Table& t = table(name);
  auto key = t.byLowerName.find(lowercase(column));
  if (key == t.byLowerName.end()) return false;
  const auto values = assignments(t, row, true);
  if (values.empty()) return false;
  std::string sql = "UPDATE " + PLDatabase::quoteIdentifier(name) + " SET ";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) sql += ',';
    sql += PLDatabase::quoteIdentifier(t.columns[values[i].column]) + " = ?";
  }
  sql += " WHERE " + PLDatabase::quoteIdentifier(t.columns[key->second]) + " = ?";
  sqlite3_stmt* stmt = statement(sql);
  if (!stmt) return false;
  int index = 1;
  for (const auto& a : values) PLDatabase::bindValue(stmt, index++, *a.value);
  PLDatabase::bindValue(stmt, index, value);
  return run(stmt) == SQLITE_DONE;
}

bool PLMergeWriter::deleteAll(const std::string& name) {
  if (failed_ || !table(name).exists) return false;
  sqlite3_stmt* stmt = statement("DELETE FROM " + PLDatabase::quoteIdentifier(name));
  return stmt && run(stmt) == SQLITE_DONE;
}
