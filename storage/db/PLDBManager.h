#pragma once
// The program's database object: one connection to one SQLite file, opened either as a per-user
// list database (by type) or as a downloaded batch database (by absolute path), and brought up
// to date by the upgrade chain that the file's path selects. It builds INSERT, UPDATE, DELETE
// and SELECT statements from dictionaries whose keys name columns: only keys that are real
// columns of the table are written, every value is a bound parameter, and a condition key that
// is not a column makes the statement fail rather than widen it to the whole table.
//
// There is no shared instance: every opening makes a new connection. Used on its caller's
// thread; failures are answered with false, an empty cursor or a block that is not called.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/Value.h"
#include "storage/db/PLDatabase.h"
#include "storage/db/PLSqlCondition.h"

class PLDBManager : public PLDatabase {
 public:
  // File names of the per-user list databases.
  static constexpr const char* kHouseListDatabase = "PLDatabase.db";                   // type 0
  static constexpr const char* kOnlineCheckListDatabase = "PLCheckOnlineDatabase.db";  // type 3
  static constexpr const char* kCheckListDatabase = "PLCheckUIDatabase.db";            // type 4
  static constexpr const char* kRXListDatabase = "PLCheckRXDatabase.db";               // type 5

  explicit PLDBManager(std::string path);

  // The list database of a type in the current user's database folder; nothing for the
  // reserved types 1 and 2 and for any type outside 0 to 5.
  static std::shared_ptr<PLDBManager> openDBManagerWithType(std::int64_t type);
  // A batch database at an absolute path, opened defensively (it came from outside).
  static std::shared_ptr<PLDBManager> openDBManagerAtPath(const std::string& path);
  // isLocal: a list database of our own (relative names land in the user's database folder);
  // otherwise a downloaded file. Runs the upgrade chain chosen by the path.
  static std::shared_ptr<PLDBManager> openDBManagerAtPath(const std::string& path, bool isLocal);
  // An absolute path unchanged; a relative one inside the current user's database folder, whose
  // folders are created. Nothing when that fails or the relative path leaves the folder.
  static std::optional<std::string> createPath(const std::string& path);

  // Upgrade chains: each step runs in one exclusive transaction, executes its statements (a
  // failing statement is skipped: batch files lack some tables) and sets the step's version.
  static void upgradeDatabaseIfNeeded(PLDBManager& db, bool isLocal);
  static void upgradeInfoDatabaseIfNeeded(PLDBManager& db);        // house lists
  static void upgradeBuildingDatabaseIfNeeded(PLDBManager& db);    // house-inspection batch
  static void upgradeUIInfoDatabaseIfNeeded(PLDBManager& db);      // check-acceptance batch
  static void upgradeRXInfoDatabaseIfNeeded(PLDBManager& db);      // second-line list
  static void upgradeBuildingRXDatabaseIfNeeded(PLDBManager& db);  // second-line batch

  // "CREATE TABLE IF NOT EXISTS", run only when the table is missing. `columnDefinitions` is
  // SQL from our own code.
  bool createTable(const std::string& table, const std::string& columnDefinitions);
  // Adds an INTEGER column, or a column of the given type, when it is missing.
  void insertNewColumnInDBTableName(const std::string& table, const std::string& column);
  void insertNewColumnAndAttributeInDBTableName(const std::string& table, const std::string& column,
                                                const std::string& attribute);

  // Dictionary-built statements. Keys are matched to the table's columns without regard to case
  // and keys that are not columns are dropped; false when nothing is left to write.
  bool insertInTable(const std::string& table, const os::Value& parameters);
  bool insertOrReplaceInTable(const std::string& table, const os::Value& parameters);
  // "INSERT INTO table (columns) VALUES (values)" with ":name" values bound from `parameters`;
  // both texts come from our own code.
  bool insertInTable(const std::string& table, const std::string& columns,
                     const std::string& values, const os::Value& parameters);
  // Renames the keys "ID" and "vid" to "id", "upFlag" to "upflag", "signed" to "is_signed" and
  // drops "indexPath" before matching. A null condition updates every row; otherwise each of its
  // keys must be a column and is compared with "=". Values to set and values compared are bound
  // apart, so a condition on a column that is also set keeps both values.
  bool updateTable(const std::string& table, const os::Value& parameters,
                   const os::Value& condition);
  // Deletes the rows matching the condition (all rows for a null condition), despite its name.
  bool deleteColumnInTable(const std::string& table, const os::Value& condition);
  // Empties or drops the table, then closes the connection (the next operation re-opens it).
  bool deleteTable(const std::string& table);
  bool dropTable(const std::string& table);

  using ResultBlock = std::function<void(PLResultSet& rows)>;
  // Hands the block the cursor of a query of our own text (an empty cursor when it failed).
  void query(const std::string& sql, const ResultBlock& block);
  void query(const std::string& sql, const std::vector<os::Value>& arguments,
             const ResultBlock& block);
  // "SELECT columns FROM table [WHERE condition]"; the block is not called when the table does
  // not exist. `columns` is SQL from our own code ("*" usually).
  void query(const std::string& columns, const std::string& table, const PLSqlCondition& condition,
             const ResultBlock& block);
  // The same with constant SQL after the condition (" ORDER BY ...", " GROUP BY ..."); with an
  // IN list cut into chunks it orders the rows of each chunk only.
  void query(const std::string& columns, const std::string& table, const PLSqlCondition& condition,
             const std::string& tail, const ResultBlock& block);
  // Whether some row matches the dictionary condition (built as for the delete).
  bool queryExistColumnInTable(const std::string& table, const os::Value& condition);
  // Whether the lower-case name of some column of the table contains `columnKey`.
  bool queryExistColumnKeyInTable(const std::string& table, const std::string& columnKey);

  // Maps every column name and joins the results; nothing without a list.
  static std::optional<std::string> valuesByColumns(
      const std::optional<std::vector<std::string>>& columns, const std::string& separator,
      const std::function<std::string(const std::string&)>& format);

 private:
  struct Assignment {
    std::string column;  // the table's own spelling, unquoted
    os::Value value;
  };
  // The parameters' entries whose keys are columns of the table, one per column (a later key
  // naming the same column wins), in the parameters' order.
  std::vector<Assignment> matchColumns(const std::string& table, const os::Value& parameters);
  // A dictionary condition as bound SQL; nullopt when a key is not a column or it is empty.
  std::optional<PLSqlCondition> conditionFrom(const std::string& table, const os::Value& condition);
  bool insert(const char* verb, const std::string& table, const os::Value& parameters);
};
