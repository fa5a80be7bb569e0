#pragma once
// Base of every local-database control: it holds one open database (`dbm`) and the rows it read
// last (`list`), and saves, updates and deletes rows by their id, their client key `unid`, their
// batch-building id or their batch id. It also marks as deleted the local batch rows that the
// server no longer lists.
//
// Every write answers whether it wrote; without a database, a row or a key nothing is written.
// A control is used by one thread at a time and never closes its connection itself.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLObject.h"
#include "storage/db/PLDBBaseModel.h"
#include "storage/db/PLDBManager.h"

class PLRootModelControl : public PLObject {
 public:
  using Row = std::shared_ptr<PLDBBaseModel>;
  using Rows = std::vector<Row>;

  // A new control, initialised with init().
  static std::shared_ptr<PLRootModelControl> modelControl();
  // Empties `list`. Subclasses open their database here and set `dbm`.
  virtual void init();

  const std::shared_ptr<PLDBManager>& dbm() const { return dbm_; }
  void setDbm(std::shared_ptr<PLDBManager> dbm) { dbm_ = std::move(dbm); }
  const Rows& list() const { return list_; }
  void setList(Rows list) { list_ = std::move(list); }

  // A row without an id is inserted; a row with flag 1 (new from the server) is inserted only
  // when no row has its id, so a stored row and its flag are never written over; any other row
  // is updated by its id. Rows of classes keyed by a text primary key are inserted or replaced.
  bool saveObj(const Row& model, const std::string& table);
  // A list row with a batch-building id is updated by it; without one it is inserted. A row with
  // flag 1 (not downloaded) is inserted only when no row has its key, so a list never holds a
  // batch twice.
  bool saveBatchBuildingModel(const Row& model, const std::string& table);
  // A check-acceptance list row is updated by its id; with flag 1 it is inserted only when no
  // row has that id.
  bool saveUIBatchBuildingModel(const Row& model, const std::string& table);
  // Sets the row's flag to 16 in memory, then deletes the rows with its unid (or, without one,
  // its id).
  bool deleteObj(const Row& model, const std::string& table);

  // Insert or update by a key: updated when a row with the key exists, else inserted. Nothing
  // happens when the key is empty (absent, null, "" or "(null)"; an id of 0).
  bool saveObjByUnid(const Row& model, const std::string& table);
  bool updateObjByID(const Row& model, const std::string& table);
  // Also stores the batch-building id in the row's "id".
  bool updateObjByBatchBuildingId(const Row& model, const std::string& table);
  bool updateObjByBatchID(const Row& model, const std::string& table);

  // Marks deleted (is_deleted 1, written with the row's whole dictionary) every local row whose
  // key no server row has; nothing when either list is empty. House and second-line lists are
  // keyed by `batchBuildingId`, the check-acceptance list by `batchID`.
  template <typename R>
  void complementTable(const std::string& table, const std::vector<std::shared_ptr<R>>& local,
                       const std::vector<std::shared_ptr<R>>& server) {
    complement(table, upcast(local), upcast(server), "batchBuildingId", "batchBuildingId");
  }
  template <typename R>
  void complementRXTable(const std::string& table, const std::vector<std::shared_ptr<R>>& local,
                         const std::vector<std::shared_ptr<R>>& server) {
    complement(table, upcast(local), upcast(server), "batchBuildingId", "batchBuildingId");
  }
  template <typename R>
  void complementUITable(const std::string& table, const std::vector<std::shared_ptr<R>>& local,
                         const std::vector<std::shared_ptr<R>>& server) {
    complement(table, upcast(local), upcast(server), "batchID", "id");
  }

  // A key field's text: nullopt when it is absent, null, "" or "(null)".
  static std::optional<std::string> keyText(const PLDBBaseModel& model, const std::string& field);

  template <typename R>
  static Rows upcast(const std::vector<std::shared_ptr<R>>& rows) {
    return Rows(rows.begin(), rows.end());
  }

 protected:
  // Sets `dbm` to the database at `path` (a downloaded batch file), or to none without a path or
  // when the file does not open.
  void openBatchDatabase(const std::optional<std::string>& path);

 private:
  // Update with `condition` when a row matches `existence`, else insert.
  bool insertOrUpdate(const std::string& table, const os::Value& dictionary,
                      const PLSqlCondition& existence, const os::Value& condition);
  bool rowExists(const std::string& table, const PLSqlCondition& existence);
  void complement(const std::string& table, const Rows& local, const Rows& server,
                  const std::string& field, const std::string& column);

  std::shared_ptr<PLDBManager> dbm_;
  Rows list_;
};

// Gives a control class its own modelControl(), answering the class itself:
//   class PLBatchControl : public PLModelControl<PLBatchControl> { void init() override; };
template <typename Derived, typename Base = PLRootModelControl>
class PLModelControl : public Base {
 public:
  static std::shared_ptr<Derived> modelControl() {
    auto control = std::make_shared<Derived>();
    control->init();
    return control;
  }
};
