#include "storage/db/PLRootModelControl.h"

#include <algorithm>

#include "platform/os/Format.h"

std::shared_ptr<PLRootModelControl> PLRootModelControl::modelControl() {
  auto control = std::make_shared<PLRootModelControl>();
  control->init();
  return control;
}

void PLRootModelControl::init() {
  list_.clear();
}

void PLRootModelControl::openBatchDatabase(const std::optional<std::string>& path) {
  setDbm(path ? PLDBManager::openDBManagerAtPath(*path) : nullptr);
}

std::optional<std::string> PLRootModelControl::keyText(const PLDBBaseModel& model,
                                                       const std::string& field) {
  auto text = os::stringValue(model.valueForKey(field));
  if (!text || text->empty() || *text == "(null)") return std::nullopt;
  return text;
}

bool PLRootModelControl::rowExists(const std::string& table, const PLSqlCondition& existence) {
  bool found = false;
  dbm_->query("*", table, existence, [&](PLResultSet& rows) {
    found = rows.next();
    rows.close();
  });
  return found;
}

bool PLRootModelControl::insertOrUpdate(const std::string& table, const os::Value& dictionary,
                                        const PLSqlCondition& existence,
                                        const os::Value& condition) {
  if (rowExists(table, existence)) return dbm_->updateTable(table, dictionary, condition);
  return dbm_->insertInTable(table, dictionary);
}

bool PLRootModelControl::saveObj(const Row& model, const std::string& table) {
  if (!model || table.empty() || !dbm_) return false;
  const os::Value dictionary = model->toDictionary();
  if (model->savedByReplace()) return dbm_->insertOrReplaceInTable(table, dictionary);
  if (model->ID == 0) return dbm_->insertInTable(table, dictionary);
  if (model->upFlag() == 1) {
    // A row new from the server: never written over the stored row of the same id.
    if (rowExists(table, PLSqlCondition().equal("id", model->ID))) return false;
    return dbm_->insertInTable(table, dictionary);
  }
  return dbm_->updateTable(table, dictionary, {{"id", model->ID}});
}

bool PLRootModelControl::saveBatchBuildingModel(const Row& model, const std::string& table) {
  if (!model || table.empty() || !dbm_) return false;
  const os::Value dictionary = model->toDictionary();
  const auto batchBuildingId = keyText(*model, "batchBuildingId");
  if (!batchBuildingId) return dbm_->insertInTable(table, dictionary);
  const os::Value condition = {{"batchBuildingId", *batchBuildingId}};
  if (model->upFlag() == 1 &&
      !rowExists(table, PLSqlCondition().equal("batchBuildingId", *batchBuildingId))) {
    return dbm_->insertInTable(table, dictionary);
  }
  return dbm_->updateTable(table, dictionary, condition);
}

bool PLRootModelControl::saveUIBatchBuildingModel(const Row& model, const std::string& table) {
  if (!model || table.empty() || !dbm_) return false;
  const os::Value dictionary = model->toDictionary();
  const std::string id = os::format("%ld", model->ID);
  if (model->upFlag() == 1 && !rowExists(table, PLSqlCondition().equal("id", id))) {
    return dbm_->insertInTable(table, dictionary);
  }
  return dbm_->updateTable(table, dictionary, {{"ID", id}});
}

bool PLRootModelControl::deleteObj(const Row& model, const std::string& table) {
  if (!model || table.empty() || !dbm_) return false;
  model->deleteObj();
  const auto unid = keyText(*model, "unid");
  const os::Value condition = unid ? os::Value{{"unid", *unid}} : os::Value{{"id", model->ID}};
  return dbm_->deleteColumnInTable(table, condition);
}

bool PLRootModelControl::saveObjByUnid(const Row& model, const std::string& table) {
  if (!model || !dbm_) return false;
  const auto unid = keyText(*model, "unid");
  if (!unid) return false;
  return insertOrUpdate(table, model->toDictionary(), PLSqlCondition().equal("unid", *unid),
                        {{"unid", *unid}});
}

bool PLRootModelControl::updateObjByID(const Row& model, const std::string& table) {
  if (!model || !dbm_ || model->ID == 0) return false;
  return insertOrUpdate(table, model->toDictionary(), PLSqlCondition().equal("id", model->ID),
                        {{"id", model->ID}});
}

bool PLRootModelControl::updateObjByBatchBuildingId(const Row& model, const std::string& table) {
  if (!model || !dbm_) return false;
  const auto batchBuildingId = keyText(*model, "batchBuildingId");
  if (!batchBuildingId) return false;
  os::Value dictionary = model->toDictionary();
  dictionary["batchBuildingId"] = *batchBuildingId;
  dictionary["id"] = *batchBuildingId;
  return insertOrUpdate(table, dictionary,
                        PLSqlCondition().equal("batchBuildingId", *batchBuildingId),
                        {{"batchBuildingId", *batchBuildingId}});
}

bool PLRootModelControl::updateObjByBatchID(const Row& model, const std::string& table) {
  if (!model || !dbm_) return false;
  const auto batchID = keyText(*model, "batchID");
  if (!batchID) return false;
  return insertOrUpdate(table, model->toDictionary(), PLSqlCondition().equal("ID", *batchID),
                        {{"ID", *batchID}});
}

void PLRootModelControl::complement(const std::string& table, const Rows& local, const Rows& server,
                                    const std::string& field, const std::string& column) {
  if (local.empty() || server.empty() || !dbm_) return;
  std::vector<std::string> serverKeys;
  for (const auto& row : server) {
    if (row) serverKeys.push_back(os::stringOr(row->valueForKey(field)));
  }
  // All marks in one transaction (one write lock, one sync) unless the caller holds one.
  const bool ownTransaction =
      dbm_->open() && !dbm_->inTransaction() && dbm_->beginImmediateTransaction();
  for (const auto& row : local) {
    if (!row) continue;
    const auto key = keyText(*row, field);
    // A row without a key cannot be addressed without touching others.
    if (!key || std::find(serverKeys.begin(), serverKeys.end(), *key) != serverKeys.end()) continue;
    row->is_deleted = 1;
    dbm_->updateTable(table, row->toDictionary(), {{column, *key}});
  }
  if (ownTransaction && !dbm_->commit()) dbm_->rollback();
}
