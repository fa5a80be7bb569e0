#include "missions/detail/dispatch/PLMissionBuilderCompanyControl.h"

#include "foundation/text/PLString.h"

namespace {

// Serves the key lookups of every write and the account filter of every page read.
constexpr const char* kIndex =
    "CREATE INDEX IF NOT EXISTS MissionCompanysOwner ON MissionCompanys (accountId, companyCode, "
    "id)";
constexpr const char* kKey = " WHERE id = ? AND accountId = ? AND companyCode = ?";

os::Value textOrNull(const std::optional<std::string>& text) {
  return text ? os::Value(*text) : os::Value();
}

}  // namespace

void PLMissionBuilderCompanyControl::init() {
  PLRootModelControl::init();
  setDbm(PLDBManager::openDBManagerWithType(0));
  prepareTable();
}

void PLMissionBuilderCompanyControl::prepareTable() {
  if (!dbm()) return;
  dbm()->createTable(kTable, kTableDefinition);
  dbm()->executeStatements(kIndex);
}

PLSqlCondition PLMissionBuilderCompanyControl::builders(const std::string& accountId,
                                                        const std::string& companyCode,
                                                        const std::string& key) {
  PLSqlCondition condition;
  if (!key.empty()) {
    std::string pattern = "%";
    for (char c : key) {
      if (c == '%' || c == '_' || c == '\\') pattern += '\\';
      pattern += c;
    }
    pattern += '%';
    condition.where("\"name\" LIKE ? ESCAPE '\\'", {pattern});
  }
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
  if (!dbm() || PLString::isIDEmpty(model.builderId)) return false;
  const os::Value id = *model.builderId;
  const os::Value accountId = textOrNull(model.accountId);
  const os::Value companyCode = textOrNull(model.companyCode);
  std::string set = "mark = ?";
  std::vector<os::Value> arguments = {model.mark};
  if (model.builderName) {
    set += ", name = ?";
    arguments.emplace_back(*model.builderName);
  }
  if (model.orgRatio) {
    set += ", orgRatio = ?";
    arguments.emplace_back(*model.orgRatio);
  }
  arguments.insert(arguments.end(), {id, accountId, companyCode});
  if (!dbm()->executeUpdate(std::string("UPDATE ") + kTable + " SET " + set + kKey, arguments))
    return false;
  if (dbm()->changes() > 0) return true;
  return dbm()->executeUpdate(
      std::string("INSERT INTO ") + kTable +
          " (name, id, mark, orgRatio, accountId, companyCode) VALUES (?, ?, ?, ?, ?, ?)",
      {textOrNull(model.builderName), id, model.mark, textOrNull(model.orgRatio), accountId,
       companyCode});
}

bool PLMissionBuilderCompanyControl::insert(const os::Value& row) {
  if (!dbm() || !row.is_object()) return false;
  auto field = [&](const char* key) {
    auto it = row.find(key);
    if (it == row.end()) return os::Value();
    auto text = os::stringValue(*it);
    return text ? os::Value(*text) : os::Value();
  };
  const os::Value name = field("name");
  const os::Value id = field("id");
  const os::Value accountId = field("accountId");
  const os::Value companyCode = field("companyCode");
  if (!dbm()->executeUpdate(std::string("UPDATE ") + kTable + " SET name = ?" + kKey,
                            {name, id, accountId, companyCode}))
    return false;
  if (dbm()->changes() > 0) return true;
  return dbm()->executeUpdate(std::string("INSERT INTO ") + kTable +
                                  " (name, id, accountId, companyCode) VALUES (?, ?, ?, ?)",
                              {name, id, accountId, companyCode});
}

bool PLMissionBuilderCompanyControl::storeDownload(const os::Value& builders, bool full,
                                                   const std::string& accountId,
                                                   const std::string& companyCode) {
  auto db = dbm();
  if (!db || !builders.is_array() || !db->beginTransaction()) return false;
  bool ok = true;
  for (const auto& item : builders) {
    if (!item.is_object()) continue;
    if (full) {
      if (!item.contains("id") || !item.contains("name")) continue;
      // A builder without a usable id could never be found again, so each download would add it.
      const auto id = os::stringValue(item.at("id"));
      if (!id || PLString::isIDEmpty(*id)) continue;
      os::Value row = item;
      row["accountId"] = accountId;
      row["companyCode"] = companyCode;
      ok = insert(row);
    } else {
      auto model = PLMissionCompanysDBModel::fromDictionary(item);
      model->accountId = accountId;
      model->companyCode = companyCode;
      if (PLString::isIDEmpty(model->builderId)) continue;
      ok = saveObjByCompanysDBModel(*model);
    }
    if (!ok) break;
  }
  if (ok) ok = db->commit();
  if (!ok) db->rollback();
  db->close();
  return ok;
}
