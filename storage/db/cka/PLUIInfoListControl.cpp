/*
 * Opens the user's batch-list database and reads its rows. Both initialisers run the base setup
 * before opening, and opening also creates the table. A read skips rows the model cannot build; an
 * open database without rows still answers, with an empty list.
 */
#include "storage/db/cka/PLUIInfoListControl.h"

#include "storage/db/PLDBManager.h"

void PLUIInfoListControl::init() {
  PLRootModelControl::init();
  setupDBWithType(4);
}

void PLUIInfoListControl::initWithType(std::int64_t) {
  PLRootModelControl::init();
  setupDBWithType(4);
}

void PLUIInfoListControl::setupDBWithType(std::int64_t type) {
  setDbm(PLDBManager::openDBManagerWithType(type));
  if (dbm()) dbm()->createTable(kPLUIInfoListTable, kTableDefinition);
}

void PLUIInfoListControl::queryFromDB(const std::function<void(const Rows&)>& completion) {
  if (!dbm() || !dbm()->open()) return;
  Rows rows;
  dbm()->query("SELECT * FROM UIInfoListTable ORDER BY id DESC", [&](PLResultSet& cursor) {
    while (cursor.next()) {
      if (auto row = PLUIBaseInfoModel::fromDictionary(cursor.resultDictionary()))
        rows.push_back(std::move(row));
    }
    cursor.close();
  });
  if (completion) completion(rows);
}
