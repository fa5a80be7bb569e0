/*
 * Opens SQLite files, brings their schema up to date and turns dictionaries into bound statements.
 * An opening resolves the path, configures and opens the connection, then runs the upgrade chain
 * picked by the path; its steps go through runStep, which ties schema change and version number to
 * one transaction. The dictionary-built statements share matchColumns, which maps keys to real
 * columns, and conditionFrom, which yields a WHERE condition or refuses. Table names are quoted
 * and values bound, while column definitions and select lists enter the SQL as they stand.
 */
#include "storage/db/PLDBManager.h"

#include <algorithm>
#include <cctype>

#include "foundation/session/PLSingleton.h"
#include "platform/os/FileSystem.h"

namespace {

std::string lowercase(std::string_view text) {
  std::string out(text);
  // tolower is undefined for negative arguments other than EOF, so each char passes through
  // unsigned char; a UTF-8 byte above 127 would be negative where char is signed.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

// Runs one upgrade step when `due`: its statements inside one exclusive transaction, then the
// version. A failing statement does not stop the step. When the transaction cannot start (another
// connection holds the file) or was lost, nothing is recorded and the next opening tries again.
template <typename Statements>
void runStep(PLDBManager& db, bool due, std::uint32_t version, Statements&& statements) {
  if (!due || !db.beginExclusiveTransaction()) return;
  statements();
  // SQLite can roll back a whole transaction by itself on some errors, such as a full disk.
  // Setting the version after that would mark a step as done whose changes are gone.
  if (!db.inTransaction()) return;
  // The version is stored in the database file and obeys the transaction, so writing it before the
  // commit makes schema and number land together; if either call fails, the rollback undoes both.
  if (!db.setUserVersion(version) || !db.commit()) db.rollback();
}

// A version that cannot be read counts as 0, which makes the earliest steps due. The chains call
// this again for each step, so one opening can climb several versions.
std::uint32_t versionOf(PLDBManager& db) {
  return db.userVersion().value_or(0);
}

}  // namespace

PLDBManager::PLDBManager(std::string path) : PLDatabase(std::move(path)) {}

// ---- opening ----

std::shared_ptr<PLDBManager> PLDBManager::openDBManagerWithType(std::int64_t type) {
  // Types 1 and 2 are reserved and name no file.
  const char* name = nullptr;
  switch (type) {
    case 0:
      name = kHouseListDatabase;
      break;
    case 3:
      name = kOnlineCheckListDatabase;
      break;
    case 4:
      name = kCheckListDatabase;
      break;
    case 5:
      name = kRXListDatabase;
      break;
    default:
      return nullptr;
  }
  return openDBManagerAtPath(name, true);
}

std::shared_ptr<PLDBManager> PLDBManager::openDBManagerAtPath(const std::string& path) {
  return openDBManagerAtPath(path, false);
}

std::shared_ptr<PLDBManager> PLDBManager::openDBManagerAtPath(const std::string& path,
                                                              bool isLocal) {
  if (path.empty()) return nullptr;
  const auto fullPath = createPath(path);
  if (!fullPath) return nullptr;
  auto db = std::make_shared<PLDBManager>(*fullPath);
  db->setLogsErrors(false);
  db->setDefensive(!isLocal);
  if (!db->open()) return nullptr;
  db->setTraceExecution(true);
  // The upgrade reports nothing back, so the caller gets the connection even when a step was
  // rolled back; userVersion() tells how far the file got.
  upgradeDatabaseIfNeeded(*db, isLocal);
  return db;
}

std::optional<std::string> PLDBManager::createPath(const std::string& path) {
  if (path.empty()) return std::nullopt;
  if (path.front() == '/') return path;
  auto fullPath = os::fs::confinedJoin(PLCurrentUserDBPath(), path);
  if (!fullPath || !PLCreateDirectory(*fullPath)) return std::nullopt;
  return fullPath;
}

// ---- upgrade chains ----

void PLDBManager::upgradeDatabaseIfNeeded(PLDBManager& db, bool isLocal) {
  // The tests search the whole path, folders included, and the first hit wins, so their order
  // matters: a path holding both "cka/db" and "rx_cka_batchId" takes the first chain.
  // PLCheckUIDatabase has no chain at all. The file names PLDatabase.db and
  // PLCheckOnlineDatabase.db match none of these texts and are left to the isLocal test.
  const std::string& path = db.databasePath();
  if (contains(path, "cka/db")) return upgradeUIInfoDatabaseIfNeeded(db);
  if (contains(path, "PLCheckUIDatabase")) return;
  if (contains(path, "PLCheckRXDatabase")) return upgradeRXInfoDatabaseIfNeeded(db);
  if (contains(path, "rx_cka_batchId")) return upgradeBuildingRXDatabaseIfNeeded(db);
  if (isLocal) return upgradeInfoDatabaseIfNeeded(db);
  upgradeBuildingDatabaseIfNeeded(db);
}

void PLDBManager::upgradeInfoDatabaseIfNeeded(PLDBManager& db) {
  // A new file goes from 0 to 2 in one opening: this step commits version 1, and the next
  // condition, read afresh, finds 1 and is true. A file already at 2 runs neither step.
  runStep(db, versionOf(db) == 0, 1, [&] {
    db.createTable(
        "InfoListTable",
        "id integer,batchBuildingId text,batchName text,buildName text,last_modified_time double,"
        "recordType integer,isOnline integer,batchId integer,building integer,dbUrl text,stageId "
        "double,"
        "status integer,operateType integer,upFlag integer,is_deleted integer");
    // Added apart from the definitions above, so that a table which already existed, and which
    // createTable leaves untouched, gets the column as well.
    db.insertNewColumnInDBTableName("InfoListTable", "isRemoteInspection");
  });
  runStep(db, versionOf(db) <= 1, 2, [&] {
    db.insertNewColumnAndAttributeInDBTableName("InfoListTable", "companyId", "text");
  });
}

void PLDBManager::upgradeBuildingDatabaseIfNeeded(PLDBManager& db) {
  runStep(db, versionOf(db) == 0, 1,
          [&] { db.insertNewColumnInDBTableName("hi_unaccepted_record", "is_signed"); });
  runStep(db, versionOf(db) <= 1, 2, [&] {
    db.insertNewColumnInDBTableName("hi_inspection_room", "online_inspection_materials_remark");
    db.insertNewColumnInDBTableName("hi_inspection_room", "online_inspection_materials_status");
    // With unid as primary key, INSERT OR REPLACE with a known unid overwrites that row, while id
    // may stay null. SQLite does not enforce the lengths in types such as TEXT(128,0).
    db.executeUpdate(
        "CREATE TABLE IF NOT EXISTS hi_online_inspect_room_materials (id INTEGER(20) NULL,batchId "
        "INTEGER(20),"
        "roomId INTEGER(20),materialsType INTEGER(20),materialsUrl TEXT(1000,0),unid TEXT(128,0) "
        "NOT NULL,"
        "remark TEXT(128,0),localUrl TEXT(1000,0),lastModifiedTime INTEGER,classTag INTEGER(20),"
        "isDeleted INTEGER(2),inspectionRoomId INTEGER, upflag INTEGER, approvalStatus "
        "INTEGER,PRIMARY KEY(unid))");
  });
  // A file at version 2 fails both earlier tests and runs this step alone.
  runStep(db, versionOf(db) <= 2, 3,
          [&] { db.insertNewColumnInDBTableName("hi_inspection_room", "floor_sort"); });
}

void PLDBManager::upgradeUIInfoDatabaseIfNeeded(PLDBManager& db) {
  // Versions 0 and 1 both go straight to 2, as this chain has no step that ends at 1. IF NOT
  // EXISTS keeps a table already in the file with the columns it has.
  runStep(db, versionOf(db) <= 1, 2, [&] {
    db.executeUpdate(
        "CREATE TABLE IF NOT EXISTS cka_order_checklog (id INTEGER(20) NULL,batch_info_id "
        "INTEGER(20),"
        "unid TEXT(128,0) NOT NULL,order_unid TEXT(100,0),enginner_name TEXT(1000,0),remark "
        "TEXT(128,0),"
        "enginner_account_id TEXT(1000,0),created_by INTEGER,company_id INTEGER,last_modified_time "
        "INTEGER,"
        "last_modified_by INTEGER,created_time INTEGER,is_deleted INTEGER(2), upflag INTEGER, "
        "check_status INTEGER)");
    db.executeUpdate(
        "CREATE TABLE IF NOT EXISTS cka_order_checklog_img (id INTEGER(20) NULL,batch_info_id "
        "INTEGER(20),"
        "unid TEXT(128,0) NOT NULL,order_checklog_id INTEGER,checklog_unid TEXT(1000,0),img_url "
        "TEXT(1000,0),"
        "local_path TEXT(1000,0),created_by INTEGER,company_id INTEGER,last_modified_time INTEGER,"
        "last_modified_by INTEGER,created_time INTEGER,is_deleted INTEGER(2), upflag INTEGER)");
  });
}

void PLDBManager::upgradeRXInfoDatabaseIfNeeded(PLDBManager& db) {
  // The chain starts at 3: versions 0, 1 and 2 all take this step, and the next one then brings
  // the file to 4.
  runStep(db, versionOf(db) <= 2, 3, [&] {
    db.executeUpdate(
        "CREATE TABLE IF NOT EXISTS RXInfoListTable (id integer(30,0),batchBuildingId "
        "text(256,0),batchName text,"
        "buildingName text,lastModifiedTime double,batchId integer,buildingId integer,dbUrl "
        "text,companyId integer,"
        "projectId integer,stageId integer,upFlag integer,is_deleted integer,isRemoteInspection "
        "integer)");
    db.insertNewColumnInDBTableName("RXInfoListTable", "isNeedImg");
  });
  runStep(db, versionOf(db) <= 3, 4,
          [&] { db.insertNewColumnInDBTableName("RXInfoListTable", "allowOneClickQualified"); });
}

void PLDBManager::upgradeBuildingRXDatabaseIfNeeded(PLDBManager& db) {
  runStep(db, versionOf(db) == 0, 1, [&] {
    // INTEGER(20) is not the exact type name INTEGER, so SQLite does not make id an alias of the
    // rowid: an insert without an id stores NULL rather than an assigned number.
    db.executeUpdate(
        "CREATE TABLE IF NOT EXISTS rx_cka_batch_room_equipment_info (id INTEGER(20),batch_id "
        "INTEGER(20),"
        "room_id INTEGER(20),name TEXT(255,0),code TEXT(100,0),company_id "
        "TEXT(32,0),last_modified_time INTEGER(20),"
        "is_deleted INTEGER(4),PRIMARY KEY(id))");
    db.executeUpdate(
        "CREATE TABLE IF NOT EXISTS rx_cka_all_major_item (id INTEGER(20),major_name TEXT(100,0),"
        "item_name TEXT(100,0),PRIMARY KEY(id))");
  });
  runStep(db, versionOf(db) <= 1, 2,
          [&] { db.insertNewColumnInDBTableName("rx_cka_batch_room", "floor_sort"); });
  runStep(db, versionOf(db) <= 2, 3, [&] {
    db.executeUpdate(
        "CREATE TABLE IF NOT EXISTS cka_corpus (id INTEGER(20),problem_desc TEXT(255,0),use_times "
        "INTEGER(20),"
        "last_modified_time INTEGER(20),upFlag integer,is_deleted integer,PRIMARY KEY(id))");
    db.insertNewColumnInDBTableName("rx_cka_batch_room", "room_type");
    db.insertNewColumnInDBTableName("rx_cka_batch_room", "space_point_type");
  });
}

// ---- schema ----

bool PLDBManager::createTable(const std::string& table, const std::string& columnDefinitions) {
  if (table.empty() || columnDefinitions.empty() || !open()) return false;
  // An existing table counts as success without a look at its columns; further columns have to be
  // added through the insertNewColumn methods.
  if (tableExists(table)) return true;
  return executeUpdate("CREATE TABLE IF NOT EXISTS " + quoteIdentifier(table) + " (" +
                       columnDefinitions + ")");
}

void PLDBManager::insertNewColumnInDBTableName(const std::string& table,
                                               const std::string& column) {
  // SQLite rejects adding a column name that exists already, so this check makes the call
  // repeatable. Rows already in the table read NULL in the new column.
  if (!open() || columnExists(table, column)) return;
  executeUpdate("ALTER TABLE " + quoteIdentifier(table) + " ADD " + quoteIdentifier(column) +
                " INTEGER");
}

void PLDBManager::insertNewColumnAndAttributeInDBTableName(const std::string& table,
                                                           const std::string& column,
                                                           const std::string& attribute) {
  if (!open() || columnExists(table, column)) return;
  // The attribute is appended unquoted, so it must be valid SQL for a column type or constraint,
  // such as "text" for companyId.
  executeUpdate("ALTER TABLE " + quoteIdentifier(table) + " ADD COLUMN " + quoteIdentifier(column) +
                " " + attribute);
}

// ---- dictionary-built statements ----

std::vector<PLDBManager::Assignment> PLDBManager::matchColumns(const std::string& table,
                                                               const os::Value& parameters) {
  std::vector<Assignment> assignments;
  if (!parameters.is_object()) return assignments;
  std::vector<std::string> columns = columnNames(table);
  std::vector<std::string> lowered;
  lowered.reserve(columns.size());
  // Kept parallel to columns, so the position of a lower-case hit leads back to the table's own
  // spelling. With columns id and upflag, the parameters {"upFlag": 2, "foo": 1} give the single
  // assignment upflag = 2.
  for (const auto& c : columns) lowered.push_back(lowercase(c));
  for (auto it = parameters.begin(); it != parameters.end(); ++it) {
    const auto found = std::find(lowered.begin(), lowered.end(), lowercase(it.key()));
    if (found == lowered.end()) continue;
    const std::string& column = columns[static_cast<std::size_t>(found - lowered.begin())];
    auto same = std::find_if(assignments.begin(), assignments.end(),
                             [&](const Assignment& a) { return a.column == column; });
    if (same != assignments.end()) {
      same->value = it.value();
    } else {
      assignments.push_back({column, it.value()});
    }
  }
  return assignments;
}

std::optional<PLSqlCondition> PLDBManager::conditionFrom(const std::string& table,
                                                         const os::Value& condition) {
  // An empty dictionary is refused, unlike null, which the callers test beforehand and take to
  // mean all rows. A condition that lost its keys by accident therefore cannot reach the whole
  // table.
  if (!condition.is_object() || condition.empty()) return std::nullopt;
  const auto matched = matchColumns(table, condition);
  // Every key must name a column: a dropped key would widen the statement.
  if (matched.size() != condition.size()) return std::nullopt;
  PLSqlCondition result;
  for (const auto& a : matched) result.equal(a.column, a.value);
  return result;
}

bool PLDBManager::insert(const char* verb, const std::string& table, const os::Value& parameters) {
  if (!parameters.is_object() || !open()) return false;
  const auto assignments = matchColumns(table, parameters);
  if (assignments.empty()) return false;
  std::string columns;
  std::string placeholders;
  std::vector<os::Value> values;
  for (const auto& a : assignments) {
    // An empty values list marks the first column, which gets no comma. Names, placeholders and
    // values grow in the same pass, so their positions agree: id 7 and name "a" give two columns,
    // "?,?" and the values 7 and "a".
    if (!values.empty()) {
      columns += ',';
      placeholders += ',';
    }
    columns += quoteIdentifier(a.column);
    placeholders += '?';
    values.push_back(a.value);
  }
  return executeUpdate(std::string(verb) + " INTO " + quoteIdentifier(table) + " (" + columns +
                           ") VALUES (" + placeholders + ")",
                       values);
}

bool PLDBManager::insertInTable(const std::string& table, const os::Value& parameters) {
  if (!parameters.is_object() || !open() || !tableExists(table)) return false;
  return insert("INSERT", table, parameters);
}

// REPLACE removes the conflicting row and inserts a new one, so columns absent from the dictionary
// take their defaults instead of keeping their old values.
bool PLDBManager::insertOrReplaceInTable(const std::string& table, const os::Value& parameters) {
  return insert("INSERT OR REPLACE", table, parameters);
}

bool PLDBManager::insertInTable(const std::string& table, const std::string& columns,
                                const std::string& values, const os::Value& parameters) {
  return executeUpdateWithParameterDictionary(
      "INSERT INTO " + quoteIdentifier(table) + " (" + columns + ") VALUES (" + values + ")",
      parameters);
}

bool PLDBManager::updateTable(const std::string& table, const os::Value& parameters,
                              const os::Value& condition) {
  if (!parameters.is_object() || !open() || !tableExists(table)) return false;
  // Works on a copy, since the renaming below erases and adds keys while the caller's dictionary
  // is const.
  os::Value values = parameters;
  static const std::pair<const char*, const char*> kRenames[] = {
      {"ID", "id"}, {"vid", "id"}, {"upFlag", "upflag"}, {"signed", "is_signed"}};
  // Renames run in table order and overwrite an existing target: {"id": 1, "ID": 2, "vid": 3} ends
  // as id = 3. The value is copied out before the erase, which invalidates the iterator.
  for (const auto& [from, to] : kRenames) {
    auto it = values.find(from);
    if (it == values.end()) continue;
    os::Value moved = *it;
    values.erase(from);
    values[to] = std::move(moved);
  }
  values.erase("indexPath");
  const auto assignments = matchColumns(table, values);
  if (assignments.empty()) return false;

  std::string sql = "UPDATE " + quoteIdentifier(table) + " SET ";
  std::vector<os::Value> arguments;
  for (const auto& a : assignments) {
    if (!arguments.empty()) sql += ',';
    sql += quoteIdentifier(a.column) + " = ?";
    arguments.push_back(a.value);
  }
  if (condition.is_null()) return executeUpdate(sql, arguments);
  // The condition gets no renaming. "ID" still finds id because case is ignored, but "vid" or
  // "signed" must be a real column, or the update is refused before it runs.
  const auto where = conditionFrom(table, condition);
  if (!where) return false;
  return executeUpdateWhere(sql, arguments, *where);
}

bool PLDBManager::deleteColumnInTable(const std::string& table, const os::Value& condition) {
  if (!open() || !tableExists(table)) return false;
  const std::string sql = "DELETE FROM " + quoteIdentifier(table);
  // Null deletes every row; an empty dictionary or an unknown key ends in false below with nothing
  // deleted.
  if (condition.is_null()) return executeUpdate(sql);
  const auto where = conditionFrom(table, condition);
  if (!where) return false;
  return executeUpdateWhere(sql, {}, *where);
}

bool PLDBManager::deleteTable(const std::string& table) {
  // The result is taken before the connection closes, so the answer is that of the DELETE. The
  // table itself and its columns remain.
  const bool ok = executeUpdate("DELETE FROM " + quoteIdentifier(table));
  close();
  return ok;
}

bool PLDBManager::dropTable(const std::string& table) {
  // IF EXISTS makes dropping a missing table succeed.
  const bool ok = executeUpdate("DROP TABLE IF EXISTS " + quoteIdentifier(table));
  close();
  return ok;
}

// ---- queries ----

void PLDBManager::query(const std::string& sql, const ResultBlock& block) {
  query(sql, {}, block);
}

void PLDBManager::query(const std::string& sql, const std::vector<os::Value>& arguments,
                        const ResultBlock& block) {
  // The cursor is a local that ends with this call, so the block must read what it needs and keep
  // no reference to it.
  PLResultSet rows = executeQuery(sql, arguments);
  if (block) block(rows);
}

void PLDBManager::query(const std::string& columns, const std::string& table,
                        const PLSqlCondition& condition, const ResultBlock& block) {
  query(columns, table, condition, "", block);
}

void PLDBManager::query(const std::string& columns, const std::string& table,
                        const PLSqlCondition& condition, const std::string& tail,
                        const ResultBlock& block) {
  if (columns.empty() || table.empty() || !open() || !tableExists(table)) return;
  PLResultSet rows =
      executeQueryWhere("SELECT " + columns + " FROM " + quoteIdentifier(table), condition, tail);
  if (block) block(rows);
}

bool PLDBManager::queryExistColumnInTable(const std::string& table, const os::Value& condition) {
  if (!open()) return false;
  // Left empty for a null condition, so the count covers the whole table and the answer is whether
  // it has a row.
  PLSqlCondition where;
  if (!condition.is_null()) {
    auto built = conditionFrom(table, condition);
    // An unknown key gives the same false as a condition without matches; callers cannot tell the
    // two apart.
    if (!built) return false;
    where = std::move(*built);
  }
  auto rows = queryRowsWhere("SELECT count(*) as count FROM " + quoteIdentifier(table), where);
  // The member name must equal the alias "count" in the SELECT. A failed query also answers false.
  return rows && !rows->empty() && os::integerValue(os::member(rows->front(), "count")) > 0;
}

bool PLDBManager::queryExistColumnKeyInTable(const std::string& table,
                                             const std::string& columnKey) {
  if (!open() || !tableExists(table)) return false;
  for (const auto& column : columnNames(table)) {
    // The key is compared as given, so it must be lower case: "flag" finds upFlag, "Flag" finds
    // nothing. Partial hits count, so "id" is also found in companyId, and an empty key matches
    // the first column.
    if (contains(lowercase(column), columnKey)) return true;
  }
  return false;
}

std::optional<std::string> PLDBManager::valuesByColumns(
    const std::optional<std::vector<std::string>>& columns, const std::string& separator,
    const std::function<std::string(const std::string&)>& format) {
  // A missing list gives nullopt, whereas an empty list gives an empty string.
  if (!columns) return std::nullopt;
  std::string out;
  for (std::size_t i = 0; i < columns->size(); ++i) {
    // The separator goes before each item but the first. Columns a and b with separator "," and a
    // format that appends "=?" give "a=?,b=?"; without a format the names are joined unchanged.
    if (i) out += separator;
    out += format ? format((*columns)[i]) : (*columns)[i];
  }
  return out;
}
