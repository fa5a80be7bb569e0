#include "storage/db/PLDownloadedDatabaseChecks.h"

#include <cstring>
#include <fstream>

#include "foundation/storage_client/PLOSSManager.h"
#include "platform/os/FileSystem.h"
#include "storage/db/PLDBManager.h"

bool PLDownloadedDatabasePassesQuickCheck(const std::string& path) {
  // SQLite takes a missing or empty file for a new empty database; a download must be a real one.
  std::ifstream in(path, std::ios::binary);
  char header[16] = {};
  if (!in.read(header, sizeof header) || std::memcmp(header, "SQLite format 3", sizeof header) != 0)
    return false;
  in.close();
  PLDatabase db(path);
  db.setDefensive(true);
  db.setLogsErrors(false);
  if (!db.open()) return false;
  auto rows = db.queryRows("PRAGMA quick_check");
  bool ok =
      rows && rows->size() == 1 && os::stringOr(os::member(rows->front(), "quick_check")) == "ok";
  db.close();
  return ok;
}

void PLRollBackHotJournal(const std::string& path) {
  // Opening would make an empty database where there is none.
  if (!os::fs::exists(path)) return;
  PLDatabase db(path);
  db.setLogsErrors(false);
  // Opening reads the file, and SQLite applies a hot journal at the first read.
  if (db.open()) db.close();
}

void PLInstallDownloadedDatabaseChecks() {
  PLOSSManager::DatabaseHooks hooks;
  hooks.passesQuickCheck = &PLDownloadedDatabasePassesQuickCheck;
  hooks.openAndUpgrade = [](const std::string& path) {
    auto db = PLDBManager::openDBManagerAtPath(path);
    if (!db) return false;
    db->close();
    return true;
  };
  hooks.rollBack = &PLRollBackHotJournal;
  // The database manager keeps no shared connections; the controls that hold one close it when
  // their batch is left, before its file is downloaded again.
  hooks.closeConnections = nullptr;
  PLOSSManager::setDatabaseHooks(std::move(hooks));
}
