#pragma once
// Lets the object-storage layer (below this one) check and open the databases it downloads: an
// integrity check (SQLite's quick_check, with the defensive settings of files from outside) and
// an opening through PLDBManager, which upgrades the schema by the chain the path selects. Call
// once at start-up; the installation survives a process reset.
#include <string>

void PLInstallDownloadedDatabaseChecks();

// Whether the file is an SQLite database (not an empty file) and passes quick_check.
bool PLDownloadedDatabasePassesQuickCheck(const std::string& path);

// Opens an existing database file and closes it again, which has SQLite roll back a hot journal
// left beside it; a missing file stays missing.
void PLRollBackHotJournal(const std::string& path);
