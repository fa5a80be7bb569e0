/*
 * Keeps two batch lists in local tables, each read back as model objects with the highest batchId
 * first. Initialising a control opens its database and creates its table, which has to happen
 * before queryFromDB() can deliver rows. The first control can also fetch a list through a
 * registered service, and that result goes straight to the caller without being stored here.
 */
#include "storage/db/PLInfoListControl.h"

#include "foundation/hooks/PLUIServices.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Log.h"

namespace {

// Collects all rows before calling `completion` once, with an empty list when there are none.
// Without a database it returns and `completion` is not called, so callers must not wait for it.
template <typename Row>
void queryRows(PLDBManager* db, const char* sql,
               const std::function<void(const std::vector<std::shared_ptr<Row>>&)>& completion) {
  if (!db) return;
  std::vector<std::shared_ptr<Row>> rows;
  db->query(sql, [&](PLResultSet& cursor) {
    while (cursor.next()) rows.push_back(Row::fromDictionary(cursor.resultDictionary()));
    cursor.close();
  });
  if (completion) completion(rows);
}

}  // namespace

// ---- house ----

void PLInfoListControl::init() {
  PLRootModelControl::init();
  setupDBWithType(0);
}

// The argument is ignored: this opens database type 3, whereas init() opens type 0. Both use the
// same table name and definition.
void PLInfoListControl::initWithType(std::int64_t) {
  PLRootModelControl::init();
  setupDBWithType(3);
}

void PLInfoListControl::setupDBWithType(std::int64_t type) {
  setDbm(PLDBManager::openDBManagerWithType(type));
  if (dbm()) dbm()->createTable(kPLInfoListTable, kTableDefinition);
}

void PLInfoListControl::queryFromDB(const std::function<void(const Rows&)>& completion) {
  queryRows<PLBaseInfoModel>(dbm().get(), "SELECT * FROM InfoListTable ORDER BY batchId DESC",
                             completion);
}

// `completion` runs only on success. A failure shows a toast instead, with empty text when none is
// given, and a missing service only logs a warning.
void PLInfoListControl::queryWithType(std::int64_t type,
                                      std::function<void(const Rows&)> completion) {
  const auto service =
      os::ClassRegistry::shared().create<PLBatchListService>(PLBatchListService::kClassName);
  if (!service) {
    os::logWarning("no batch list service in this program");
    return;
  }
  service->fetchBatchListWithType(
      type,
      [completion](const os::Value& result) {
        if (completion) completion(PLBaseInfoModel::fromArray(os::member(result, "buildingList")));
      },
      [](const std::optional<std::string>& text) { PLUIServices::showToast(text.value_or("")); });
}

// Created at the first call and then kept, so later calls share one instance.
std::shared_ptr<PLResourceControl> PLInfoListControl::resourceControl() {
  if (!resourceControl_) resourceControl_ = PLResourceControl::modelControl();
  return resourceControl_;
}

// ---- second line ----

void PLRXInfoListControl::init() {
  PLRootModelControl::init();
  setupDBWithType(5);
}

// Ignores its argument and opens type 5, the same database as init().
void PLRXInfoListControl::initWithType(std::int64_t) {
  PLRootModelControl::init();
  setupDBWithType(5);
}

void PLRXInfoListControl::setupDBWithType(std::int64_t type) {
  setDbm(PLDBManager::openDBManagerWithType(type));
  if (dbm()) dbm()->createTable(kPLRXInfoListTable, kTableDefinition);
}

void PLRXInfoListControl::queryFromDB(const std::function<void(const Rows&)>& completion) {
  queryRows<PLRXBaseInfoModel>(dbm().get(), "SELECT * FROM RXInfoListTable ORDER BY batchId DESC",
                               completion);
}

std::shared_ptr<PLResourceControl> PLRXInfoListControl::resourceControl() {
  if (!resourceControl_) resourceControl_ = PLResourceControl::modelControl();
  return resourceControl_;
}
