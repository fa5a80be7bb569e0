#include "storage/merge/PLMergeWriter.h"

#include <algorithm>
#include <cctype>
#include <string_view>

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
  if (inTransaction_) {
    rollbackQuietly();
    restoreConnection();
  }
  for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
}

bool PLMergeWriter::begin() {
  if (failed_ || inTransaction_) return !failed_;
  if (!database_.open()) {
    failed_ = true;
    return false;
  }
  savedBusyTimeout_ = database_.busyTimeout();
  // A large reply dirties more pages than SQLite's default cache holds; spilling them to the
  // file in the middle of the transaction costs a journal sync each time.
  if (auto size = database_.queryRows("PRAGMA cache_size"); size && !size->empty())
    savedCacheSize_ = os::integerValue(os::member(size->front(), "cache_size"));
  database_.executeStatements("PRAGMA cache_size = -" + std::to_string(kCacheKiB));
  database_.setBusyTimeout(kBusyTimeout);
  if (!database_.beginImmediateTransaction()) {
    restoreConnection();
    failed_ = true;
    return false;
  }
  inTransaction_ = true;
  return true;
}

bool PLMergeWriter::finish() {
  for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
  statements_.clear();
  for (auto& [name, t] : tables_)
    t.inserts.statement = t.inserts.upsert = t.updates.statement = nullptr;
  if (!inTransaction_) return !failed_;
  for (const auto& index : ownIndexes_) {
    // Whatever the error, the writer's own index must not reach the file.
    if (failed_ || !database_.executeStatements("DROP INDEX " + PLDatabase::quoteIdentifier(index)))
      failed_ = true;
  }
  ownIndexes_.clear();
  // SQLite may have ended the transaction itself after an I/O or memory error.
  if (!database_.inTransaction()) failed_ = true;
  if (failed_) {
    rollbackQuietly();
  } else if (!database_.commit()) {
    failed_ = true;
    rollbackQuietly();
  }
  inTransaction_ = false;
  restoreConnection();
  return !failed_;
}

void PLMergeWriter::restoreConnection() {
  database_.setBusyTimeout(savedBusyTimeout_);
  database_.executeStatements("PRAGMA cache_size = " + std::to_string(savedCacheSize_));
}

void PLMergeWriter::rollbackQuietly() {
  if (database_.inTransaction()) database_.rollback();
  inTransaction_ = false;
}

PLMergeWriter::Table& PLMergeWriter::table(const std::string& name) {
  auto found = tables_.find(name);
  if (found != tables_.end()) return found->second;
  Table entry;
  entry.name = name;
  entry.columns = database_.columnNames(name);
  entry.exists = !entry.columns.empty();
  for (std::size_t i = 0; i < entry.columns.size(); ++i)
    entry.byLowerName.emplace(lowercase(entry.columns[i]), i);
  entry.lookups.assign(entry.columns.size(), Lookup::Unknown);
  entry.unique.assign(entry.columns.size(), -1);
  entry.binary.assign(entry.columns.size(), -1);
  entry.scanningLookups.assign(entry.columns.size(), 0);
  return tables_.emplace(name, std::move(entry)).first->second;
}

std::size_t PLMergeWriter::columnOf(Table& t, const std::string& member) {
  auto known = t.byMemberName.find(member);
  if (known != t.byMemberName.end()) return known->second;
  auto column = t.byLowerName.find(lowercase(member));
  const std::size_t index = column == t.byLowerName.end() ? kNoColumn : column->second;
  t.byMemberName.emplace(member, index);
  return index;
}

const std::vector<std::size_t>& PLMergeWriter::assign(Table& t, Shape& shape, const os::Value& row,
                                                      bool renames) {
  static const std::vector<std::size_t> kNone;
  values_.clear();
  if (!row.is_object()) return kNone;
  rowValues_.clear();
  bool same = row.size() == shape.members.size();
  for (auto it = row.begin(); it != row.end(); ++it) {
    if (same && it.key() != shape.members[rowValues_.size()]) same = false;
    rowValues_.push_back(&it.value());
  }
  if (!same) learnShape(t, shape, row, renames);
  for (std::size_t position : shape.positions) values_.push_back(rowValues_[position]);
  return shape.columns;
}

void PLMergeWriter::learnShape(Table& t, Shape& shape, const os::Value& row, bool renames) {
  static const std::string kId = "id";
  static const std::string kIsSigned = "is_signed";
  shape = Shape();
  std::size_t position = 0;
  for (auto it = row.begin(); it != row.end(); ++it, ++position) {
    shape.members.push_back(it.key());
    const std::string* member = &it.key();
    if (*member == "indexPath" || *member == "vid" || *member == "signed") shape.renamable = true;
    if (renames) {
      if (*member == "indexPath") continue;
      if (*member == "vid") member = &kId;
      if (*member == "signed") member = &kIsSigned;
    }
    const std::size_t column = columnOf(t, *member);
    if (column == kNoColumn) continue;
    auto same = std::find(shape.columns.begin(), shape.columns.end(), column);
    if (same != shape.columns.end()) {
      shape.positions[static_cast<std::size_t>(same - shape.columns.begin())] = position;
    } else {
      shape.columns.push_back(column);
      shape.positions.push_back(position);
    }
  }
}

void PLMergeWriter::bindValues(sqlite3_stmt* stmt) const {
  int index = 1;
  for (const os::Value* value : values_)
    PLDatabase::bindValue(stmt, index++, *value, PLDatabase::Binding::Borrowed);
}

template <typename BuildSql>
sqlite3_stmt* PLMergeWriter::statement(const std::string& key, const BuildSql& buildSql) {
  auto found = statements_.find(key);
  if (found != statements_.end()) return found->second;
  if (!database_.open()) {
    failed_ = true;
    return nullptr;
  }
  const std::string sql = buildSql();
  sqlite3_stmt* stmt = nullptr;
  const int rc = sqlite3_prepare_v3(database_.handle(), sql.c_str(), static_cast<int>(sql.size()),
                                    SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
  if (rc != SQLITE_OK) {
    os::logError("SQLite error %d (%@) in: %@", rc, sqlite3_errmsg(database_.handle()), sql);
    sqlite3_finalize(stmt);
    noteError(rc);
    return nullptr;
  }
  statements_.emplace(key, stmt);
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
  return rc;
}

void PLMergeWriter::noteError(int code) {
  // A refusal may also end the transaction (a constraint declared ON CONFLICT ROLLBACK, a
  // trigger's RAISE(ROLLBACK)): whatever came after would be written outside the merge, and the
  // rows before it are gone, so the merge has failed as a whole.
  if (isDatabaseLevel(code) || (inTransaction_ && !database_.inTransaction())) failed_ = true;
}

namespace {

// A statement's cache key: its kind, its table and the columns it names, in order.
std::string shapeKey(char kind, const std::string& table, std::size_t column,
                     const std::vector<std::size_t>& more = {}) {
  std::string key(1, kind);
  key += table;
  key += '\0';
  auto add = [&](std::size_t index) {
    key += static_cast<char>((index & 0x7f) | 0x80);
    key += static_cast<char>(((index >> 7) & 0x7f) | 0x80);
  };
  add(column);
  for (std::size_t index : more) add(index);
  return key;
}

}  // namespace

void PLMergeWriter::serveLookups(Table& t, std::size_t c) {
  // Scanning a few times costs less than building an index for a merge of a few rows; building
  // one costs about as much as a few scans, so a large merge stops scanning early.
  constexpr int kScansBeforeIndexing = 8;
  if (!inTransaction_ || t.lookups[c] == Lookup::Indexed) return;
  const std::string lookup = "SELECT 1 FROM " + PLDatabase::quoteIdentifier(t.name) + " WHERE " +
                             PLDatabase::quoteIdentifier(t.columns[c]) + " = ? LIMIT 1";
  if (t.lookups[c] == Lookup::Unknown) {
    // The query planner says whether the lookup searches an index (or the row id) or scans.
    t.lookups[c] = Lookup::Indexed;
    auto plan = database_.queryRows("EXPLAIN QUERY PLAN " + lookup, {os::Value()});
    if (!plan) return;
    for (const auto& step : *plan) {
      if (os::stringOr(os::member(step, "detail")).rfind("SCAN", 0) == 0)
        t.lookups[c] = Lookup::Scanning;
    }
    return;
  }
  if (++t.scanningLookups[c] < kScansBeforeIndexing) return;
  t.lookups[c] = Lookup::Indexed;  // tried once, whatever the outcome
  const std::string index = "pl_merge_lookup_" + t.name + "_" + t.columns[c];
  if (database_.executeStatements("CREATE INDEX " + PLDatabase::quoteIdentifier(index) + " ON " +
                                  PLDatabase::quoteIdentifier(t.name) + " (" +
                                  PLDatabase::quoteIdentifier(t.columns[c]) + ")")) {
    ownIndexes_.push_back(index);
  } else {
    noteError(database_.lastErrorCode());
  }
}

bool PLMergeWriter::exists(const std::string& name, const std::string& column,
                           const os::Value& value) {
  if (failed_ || value.is_null() || value.is_array() || value.is_object()) return false;
  Table& t = table(name);
  const std::size_t c = columnOf(t, column);
  if (c == kNoColumn) return false;
  serveLookups(t, c);
  if (failed_) return false;
  sqlite3_stmt* stmt = statement(shapeKey('E', name, c), [&] {
    return "SELECT 1 FROM " + PLDatabase::quoteIdentifier(name) + " WHERE " +
           PLDatabase::quoteIdentifier(t.columns[c]) + " = ? LIMIT 1";
  });
  if (!stmt) return false;
  PLDatabase::bindValue(stmt, 1, value);
  const int rc = sqlite3_step(stmt);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
    os::logError("SQLite error %d (%@) in: %@", rc, sqlite3_errmsg(database_.handle()),
                 sqlite3_sql(stmt));
    noteError(rc);
  }
  sqlite3_reset(stmt);
  return rc == SQLITE_ROW;
}

bool PLMergeWriter::insert(const std::string& name, const os::Value& row) {
  if (failed_) return false;
  Table& t = table(name);
  if (!t.exists) return false;
  Shape& shape = t.inserts;
  const auto& columns = assign(t, shape, row, false);
  if (columns.empty()) return false;
  if (!shape.statement) {
    shape.statement = statement(shapeKey('I', name, columns.size(), columns), [&] {
      std::string sql = "INSERT INTO " + PLDatabase::quoteIdentifier(name) + " (";
      std::string placeholders;
      for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i) {
          sql += ',';
          placeholders += ',';
        }
        sql += PLDatabase::quoteIdentifier(t.columns[columns[i]]);
        placeholders += '?';
      }
      return sql + ") VALUES (" + placeholders + ")";
    });
    if (!shape.statement) return false;
  }
  bindValues(shape.statement);
  return run(shape.statement) == SQLITE_DONE;
}

bool PLMergeWriter::update(const std::string& name, const os::Value& row, const std::string& column,
                           const os::Value& value) {
  if (failed_) return false;
  Table& t = table(name);
  const std::size_t key = columnOf(t, column);
  if (key == kNoColumn) return false;
  return runUpdate(t, row, key, value) == SQLITE_DONE;
}

bool PLMergeWriter::updateOrInsert(const std::string& name, const os::Value& row,
                                   const std::string& column, const os::Value& value) {
  if (failed_) return false;
  Table& t = table(name);
  const std::size_t key = columnOf(t, column);
  // Nothing can match such a key, as exists() would say.
  if (key == kNoColumn || value.is_null() || value.is_array() || value.is_object())
    return insert(name, row);
  if (bool stored = false; tryUpsert(t, row, key, value, stored)) return stored;
  serveLookups(t, key);
  if (failed_) return false;
  const int rc = runUpdate(t, row, key, value);
  if (rc == kNothingToSet) return !exists(name, column, value) && insert(name, row);
  // A refused update leaves its stored row as it was; only a missing row is inserted.
  if (rc != SQLITE_DONE) return false;
  return sqlite3_changes(database_.handle()) > 0 || insert(name, row);
}

bool PLMergeWriter::isUnique(Table& t, std::size_t c) {
  if (t.unique[c] >= 0) return t.unique[c] == 1;
  t.unique[c] = 0;
  auto same = [&](const os::Value& name) {
    auto text = os::stringValue(name);
    return text && lowercase(*text) == lowercase(t.columns[c]);
  };
  // The table-valued pragmas take the table's name as a bound value.
  auto columns = database_.queryRows("SELECT name, pk FROM pragma_table_info(?)", {t.name});
  if (!columns) return false;
  int keyColumns = 0;
  bool keyIsColumn = false;
  for (const auto& column : *columns) {
    if (os::integerValue(os::member(column, "pk")) <= 0) continue;
    ++keyColumns;
    keyIsColumn = keyIsColumn || same(os::member(column, "name"));
  }
  if (keyColumns == 1 && keyIsColumn) {
    t.unique[c] = 1;
    return true;
  }
  auto indexes = database_.queryRows(
      "SELECT name FROM pragma_index_list(?) WHERE \"unique\" = 1 AND partial = 0", {t.name});
  if (!indexes) return false;
  for (const auto& index : *indexes) {
    auto parts =
        database_.queryRows("SELECT name FROM pragma_index_info(?)", {os::member(index, "name")});
    if (parts && parts->size() == 1 && same(os::member(parts->front(), "name"))) {
      t.unique[c] = 1;
      return true;
    }
  }
  return false;
}

bool PLMergeWriter::tryUpsert(Table& t, const os::Value& row, std::size_t key,
                              const os::Value& value, bool& stored) {
  if (!t.exists || !isUnique(t, key)) return false;
  Shape& shape = t.inserts;
  const auto& columns = assign(t, shape, row, false);
  // The row's own key must be the value it is found by, and its members the same for the
  // insert and the update, for one upsert to do what the two would.
  if (shape.renamable) return false;
  const auto at = std::find(columns.begin(), columns.end(), key);
  if (at == columns.end() || values_[static_cast<std::size_t>(at - columns.begin())] != &value)
    return false;
  if (!shape.upsert || shape.upsertKey != key) {
    shape.upsertKey = key;
    // As in runUpdate(): the key a row conflicts on is not set again where it compares by bytes.
    const bool leavesKeyOut = columns.size() > 1 && comparesBytes(t, key);
    shape.upsert = statement(shapeKey('X', t.name, key, columns), [&] {
      std::string names;
      std::string placeholders;
      std::string updates;
      for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::string column = PLDatabase::quoteIdentifier(t.columns[columns[i]]);
        if (i) {
          names += ',';
          placeholders += ',';
        }
        names += column;
        placeholders += '?';
        if (leavesKeyOut && columns[i] == key) continue;
        if (!updates.empty()) updates += ',';
        updates += column + " = excluded." + column;
      }
      return "INSERT INTO " + PLDatabase::quoteIdentifier(t.name) + " (" + names + ") VALUES (" +
             placeholders + ") ON CONFLICT(" + PLDatabase::quoteIdentifier(t.columns[key]) +
             ") DO UPDATE SET " + updates;
    });
  }
  if (!shape.upsert) {
    t.unique[key] = 0;  // not a conflict target after all: look rows up instead
    return false;
  }
  bindValues(shape.upsert);
  const int rc = run(shape.upsert);
  if (rc == SQLITE_DONE || failed_) {
    stored = rc == SQLITE_DONE;
    return true;
  }
  // The refusal may be the insert's alone (a NOT NULL column the row leaves out, which an
  // update of the stored row never touches): the lookup and its statement decide.
  return false;
}

int PLMergeWriter::runUpdate(Table& t, const os::Value& row, std::size_t key,
                             const os::Value& value) {
  Shape& shape = t.updates;
  const auto& columns = assign(t, shape, row, true);
  if (columns.empty()) return kNothingToSet;
  // The row's own key, when it is the very value the row is found by, is left out of what is
  // set: writing a key with the value it was matched by keeps the row as it is, but would make
  // SQLite rewrite the key's index entry for every row. Only under plain byte comparison: a key
  // matched without regard to case may still be set to the row's spelling.
  std::size_t skipped = kNoColumn;
  if (columns.size() > 1) {
    for (std::size_t i = 0; i < columns.size(); ++i)
      if (columns[i] == key && values_[i] == &value && comparesBytes(t, key)) skipped = i;
  }
  if (!shape.statement || shape.key != key || shape.skipped != skipped) {
    shape.key = key;
    shape.skipped = skipped;
    shape.statement =
        statement(shapeKey(skipped == kNoColumn ? 'U' : 'V', t.name, key, columns), [&] {
          std::string sql = "UPDATE " + PLDatabase::quoteIdentifier(t.name) + " SET ";
          bool first = true;
          for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i == skipped) continue;
            if (!first) sql += ',';
            first = false;
            sql += PLDatabase::quoteIdentifier(t.columns[columns[i]]) + " = ?";
          }
          return sql + " WHERE " + PLDatabase::quoteIdentifier(t.columns[key]) + " = ?";
        });
    if (!shape.statement) return SQLITE_ERROR;
  }
  if (skipped != kNoColumn) values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(skipped));
  bindValues(shape.statement);
  PLDatabase::bindValue(shape.statement, static_cast<int>(values_.size() + 1), value,
                        PLDatabase::Binding::Borrowed);
  return run(shape.statement);
}

bool PLMergeWriter::comparesBytes(Table& t, std::size_t c) {
  if (t.binary[c] < 0) {
    const char* type = nullptr;
    const char* collation = nullptr;
    int notNull = 0, primaryKey = 0, autoIncrement = 0;
    const bool known =
        sqlite3_table_column_metadata(database_.handle(), nullptr, t.name.c_str(),
                                      t.columns[c].c_str(), &type, &collation, &notNull,
                                      &primaryKey, &autoIncrement) == SQLITE_OK;
    t.binary[c] = known && collation && sqlite3_stricmp(collation, "BINARY") == 0 ? 1 : 0;
  }
  return t.binary[c] == 1;
}

bool PLMergeWriter::deleteAll(const std::string& name) {
  if (failed_ || !table(name).exists) return false;
  sqlite3_stmt* stmt = statement(
      shapeKey('D', name, 0), [&] { return "DELETE FROM " + PLDatabase::quoteIdentifier(name); });
  return stmt && run(stmt) == SQLITE_DONE;
}
