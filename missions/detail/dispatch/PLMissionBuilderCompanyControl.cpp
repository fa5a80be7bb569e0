#include "missions/detail/dispatch/PLMissionBuilderCompanyControl.h"

#include <sqlite3.h>

#include "foundation/text/PLString.h"
#include "platform/os/Log.h"

namespace {

// Serves the key lookups of every write and the account filter of every page read.
constexpr const char* kIndex =
    "CREATE INDEX IF NOT EXISTS MissionCompanysOwner ON MissionCompanys (accountId, companyCode, "
    "id)";
// Serves the pages in their order (most chosen first, then as stored): a page reads its rows
// from here and stops, instead of sorting every builder of the account for each page.
constexpr const char* kOrderIndex =
    "CREATE INDEX IF NOT EXISTS MissionCompanysOrder ON MissionCompanys (accountId, companyCode, "
    "mark DESC)";
constexpr const char* kKey = " WHERE id = ? AND accountId = ? AND companyCode = ?";

os::Value textOrNull(const std::optional<std::string>& text) {
  return text ? os::Value(*text) : os::Value();
}

// The member as text, NULL when it is missing or not text-like.
os::Value textField(const os::Value& row, const char* key) {
  auto it = row.find(key);
  if (it == row.end()) return os::Value();
  auto text = os::stringValue(*it);
  return text ? os::Value(*text) : os::Value();
}

// One compiled statement, run again and again with new values.
class Statement {
 public:
  Statement(sqlite3* db, std::string sql) : db_(db), sql_(std::move(sql)) {}
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  template <typename... Values>
  bool run(const Values&... values) {
    if (!statement_ && sqlite3_prepare_v2(db_, sql_.c_str(), static_cast<int>(sql_.size()),
                                          &statement_, nullptr) != SQLITE_OK)
      return fail();
    int index = 0;
    if (((PLDatabase::bindValue(statement_, ++index, values) != SQLITE_OK) || ...)) return fail();
    const int rc = sqlite3_step(statement_);
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    return rc == SQLITE_DONE || fail();
  }

 private:
  bool fail() {
    os::logError("SQLite: %@ (%@)", sqlite3_errmsg(db_), sql_);
    return false;
  }

  sqlite3* db_;
  std::string sql_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

// Writes builders through statements compiled once, so that a download of thousands of rows
// does not compile two statements per row. Each statement is compiled at its first use.
class PLMissionBuilderCompanyControl::Writer {
 public:
  explicit Writer(PLDatabase& db)
      : db_(db.open() ? db.handle() : nullptr),
        renameStatement_(db_, std::string("UPDATE ") + kTable + " SET name = ?" + kKey),
        insertNamedStatement_(db_, std::string("INSERT INTO ") + kTable +
                                       " (name, id, accountId, companyCode) VALUES (?, ?, ?, ?)"),
        // A NULL name or share keeps the stored one: the record did not carry it.
        saveStatement_(db_, std::string("UPDATE ") + kTable +
                                " SET mark = ?, name = COALESCE(?, name), orgRatio = "
                                "COALESCE(?, orgRatio)" +
                                kKey),
        insertRecordStatement_(db_, std::string("INSERT INTO ") + kTable +
                                        " (name, id, mark, orgRatio, accountId, companyCode) "
                                        "VALUES (?, ?, ?, ?, ?, ?)") {}

  bool save(const PLMissionCompanysDBModel& model) {
    if (!db_ || PLString::isIDEmpty(model.builderId)) return false;
    const os::Value id = *model.builderId;
    const os::Value accountId = textOrNull(model.accountId);
    const os::Value companyCode = textOrNull(model.companyCode);
    const os::Value name = textOrNull(model.builderName);
    const os::Value orgRatio = textOrNull(model.orgRatio);
    if (!saveStatement_.run(model.mark, name, orgRatio, id, accountId, companyCode)) return false;
    if (sqlite3_changes(db_) > 0) return true;
    return insertRecordStatement_.run(name, id, model.mark, orgRatio, accountId, companyCode);
  }

  // A builder of a full download: renamed when stored, else inserted.
  bool rename(const os::Value& name, const os::Value& id, const os::Value& accountId,
              const os::Value& companyCode) {
    if (!db_) return false;
    if (!renameStatement_.run(name, id, accountId, companyCode)) return false;
    if (sqlite3_changes(db_) > 0) return true;
    return insertNamedStatement_.run(name, id, accountId, companyCode);
  }

 private:
  sqlite3* db_;
  Statement renameStatement_;
  Statement insertNamedStatement_;
  Statement saveStatement_;
  Statement insertRecordStatement_;
};

void PLMissionBuilderCompanyControl::init() {
  PLRootModelControl::init();
  setDbm(PLDBManager::openDBManagerWithType(0));
  prepareTable();
}

void PLMissionBuilderCompanyControl::prepareTable() {
  if (!dbm()) return;
  dbm()->createTable(kTable, kTableDefinition);
  dbm()->executeStatements(kIndex);
  dbm()->executeStatements(kOrderIndex);
}

PLSqlCondition PLMissionBuilderCompanyControl::builders(const std::string& accountId,
                                                        const std::string& companyCode,
                                                        const std::string& key) {
  PLSqlCondition condition;
  if (!key.empty()) condition.contains("name", key);
  return condition.equal("accountId", accountId).equal("companyCode", companyCode);
}

PLSqlCondition PLMissionBuilderCompanyControl::builders(const std::string& accountId,
                                                        const std::string& companyCode,
                                                        const std::vector<std::string>& ids) {
  std::vector<os::Value> values(ids.begin(), ids.end());
  return PLSqlCondition()
      .in("id", std::move(values))
      .equal("accountId", accountId)
      .equal("companyCode", companyCode);
}

PLMissionBuilderCompanyControl::Records PLMissionBuilderCompanyControl::read(
    const std::string& tail, const std::vector<os::Value>& tailArguments,
    const PLSqlCondition& condition) {
  Records out;
  if (!dbm()) return out;
  const std::string head = std::string("SELECT * FROM ") + kTable + " WHERE ";
  for (const auto& chunk : condition.chunks()) {
    auto arguments = chunk.arguments;
    arguments.insert(arguments.end(), tailArguments.begin(), tailArguments.end());
    auto rows = dbm()->queryRows(head + (chunk.sql.empty() ? "1=1" : chunk.sql) + tail, arguments);
    if (!rows) continue;
    for (const auto& row : *rows) out.push_back(PLMissionCompanysDBModel::fromDictionary(row));
  }
  dbm()->close();
  return out;
}

void PLMissionBuilderCompanyControl::queryMissionDetailInfo(const PLSqlCondition& condition,
                                                            const Result& result) {
  const Records rows = read("", {}, condition);
  if (result) result(rows, std::nullopt);
}

void PLMissionBuilderCompanyControl::queryMissionDetailInfo(const PLSqlCondition& condition,
                                                            std::int64_t limit, std::int64_t offset,
                                                            const Result& result) {
  // rowid breaks the ties of equal marks, so that pages neither repeat nor skip rows.
  const Records rows =
      read(" ORDER BY mark DESC, rowid LIMIT ? OFFSET ?", {limit, offset}, condition);
  if (result) result(rows, std::nullopt);
}

bool PLMissionBuilderCompanyControl::saveObjByCompanysDBModel(
    const PLMissionCompanysDBModel& model) {
  if (!dbm()) return false;
  Writer writer(*dbm());
  return writer.save(model);
}

bool PLMissionBuilderCompanyControl::insert(const os::Value& row) {
  if (!dbm() || !row.is_object()) return false;
  Writer writer(*dbm());
  return writer.rename(textField(row, "name"), textField(row, "id"), textField(row, "accountId"),
                       textField(row, "companyCode"));
}

bool PLMissionBuilderCompanyControl::storeDownload(const os::Value& builders, bool full,
                                                   const std::string& accountId,
                                                   const std::string& companyCode) {
  auto db = dbm();
  if (!db || !builders.is_array() || !db->beginTransaction()) return false;
  bool ok = true;
  {
    const os::Value account = accountId;
    const os::Value company = companyCode;
    Writer writer(*db);
    for (const auto& item : builders) {
      if (!item.is_object()) continue;
      if (full) {
        if (!item.contains("id") || !item.contains("name")) continue;
        // A builder without a usable id could never be found again, so each download would add it.
        const auto id = os::stringValue(item.at("id"));
        if (!id || PLString::isIDEmpty(*id)) continue;
        ok = writer.rename(textField(item, "name"), *id, account, company);
      } else {
        auto model = PLMissionCompanysDBModel::fromDictionary(item);
        model->accountId = accountId;
        model->companyCode = companyCode;
        if (PLString::isIDEmpty(model->builderId)) continue;
        ok = writer.save(*model);
      }
      if (!ok) break;
    }
  }
  if (ok) ok = db->commit();
  if (!ok) db->rollback();
  db->close();
  return ok;
}
