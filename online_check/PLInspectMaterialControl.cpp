/*
 * Turns material queries into conditions for one private routine, which reads the matching rows,
 * rebuilds them as models and calls the completion before it returns. Init opens the database of
 * the current batch, and the reads and writes below go through that handle. The queries differ
 * just in their conditions, above all in whether deleted rows are left out. Marking rows as
 * accepted is either a plain update or, together with the room's row, a transaction that this
 * class begins and ends itself.
 */
#include "online_check/PLInspectMaterialControl.h"

#include <cctype>

#include "foundation/session/PLSingleton.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/merge/PLMergeWriter.h"

namespace {

// The row with the record's spelling of its id and upload flag: the batch databases declare the
// columns "id" and "upflag", and the record reads its keys as they are written.
os::Value withRecordKeys(const PLResultSet& rows) {
  os::Value row = rows.resultDictionary();
  os::Value out = os::Value::object();
  for (auto& [key, value] : row.items()) {
    std::string lower = key;
    // tolower is undefined for negative values, which the bytes of a non-ASCII column name can be
    // where char is signed; hence the cast.
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The match ignores case, so "id" and "Id" both become "ID" and "UPFLAG" becomes "upFlag".
    // Other keys keep their own spelling, not the lower-case copy.
    out[lower == "id" ? "ID" : lower == "upflag" ? "upFlag" : key] = value;
  }
  return out;
}

}  // namespace

void PLInspectMaterialControl::init() {
  PLRootModelControl::init();
  setupDatabase();
}

void PLInspectMaterialControl::setupDatabase() {
  auto current = PLSingleton::shareInstance().currentInfoModel();
  openBatchDatabase(current ? current->path() : std::nullopt);
}

void PLInspectMaterialControl::queryMaterials(std::int64_t inspectionRoomId,
                                              const PLMaterialQueryCompletion& completion) {
  query(PLSqlCondition().equal("inspectionRoomId", inspectionRoomId).notEqual("isDeleted", 1),
        completion);
}

void PLInspectMaterialControl::queryMaterialsUpflag(std::int64_t upflag,
                                                    const PLMaterialQueryCompletion& completion) {
  query(PLSqlCondition().equal("upflag", upflag).notEqual("isDeleted", 1), completion);
}

void PLInspectMaterialControl::queryAllMaterialsUpflag(
    std::int64_t upflag, const PLMaterialQueryCompletion& completion) {
  query(PLSqlCondition().equal("upflag", upflag), completion);
}

void PLInspectMaterialControl::queryMaterials(std::int64_t inspectionRoomId, std::int64_t upflag,
                                              const PLMaterialQueryCompletion& completion) {
  query(PLSqlCondition().equal("upflag", upflag).equal("inspectionRoomId", inspectionRoomId),
        completion);
}

void PLInspectMaterialControl::queryMaterialsToUpload(std::int64_t inspectionRoomId,
                                                      const PLMaterialQueryCompletion& completion) {
  // A status of -1 is picked up here, while 0 and above is not.
  query(PLSqlCondition()
            .equal("inspectionRoomId", inspectionRoomId)
            .lessThan("approvalStatus", 0)
            .notEqual("isDeleted", 1),
        completion);
}

void PLInspectMaterialControl::updateUpflag(std::int64_t upflag,
                                            const std::vector<std::string>& unids) {
  // The empty list is stopped here, so no condition is built from zero values.
  if (!dbm() || unids.empty()) return;
  std::vector<os::Value> values(unids.begin(), unids.end());
  dbm()->executeUpdateWhere(std::string("UPDATE ") + kPLInspectMaterialTable + " SET upflag = ?",
                            {upflag}, PLSqlCondition().in("unid", std::move(values)));
}

bool PLInspectMaterialControl::acceptMaterials(std::int64_t upflag,
                                               const std::vector<std::string>& unids,
                                               const std::shared_ptr<PLDBBaseModel>& room) {
  auto db = dbm();
  // A transaction that is already open is refused: the commit or rollback below would otherwise
  // end work that another caller began.
  if (!db || !room || !db->open() || db->inTransaction()) return false;
  // A background refresh of the same file may hold the write lock for a while.
  const double savedTimeout = db->busyTimeout();
  db->setBusyTimeout(PLMergeWriter::kBusyTimeout);
  // An immediate transaction takes the write lock at once, so the wait for another writer falls
  // here, under the longer timeout, and not at the first update. The old timeout comes back
  // whether or not this succeeds.
  const bool begun = db->beginImmediateTransaction();
  db->setBusyTimeout(savedTimeout);
  if (!begun) return false;
  std::vector<os::Value> values(unids.begin(), unids.end());
  // With no unids the flag step counts as done, and the room's row is still saved.
  bool stored =
      unids.empty() ||
      db->executeUpdateWhere(std::string("UPDATE ") + kPLInspectMaterialTable + " SET upflag = ?",
                             {upflag}, PLSqlCondition().in("unid", std::move(values)));
  // The order matters: changes() reports on the latest write, so it has to follow saveObj
  // directly. A save that ran without error but touched no row then counts as a failure, and the
  // commit is not reached.
  stored = stored && saveObj(room, "hi_inspection_room") && db->changes() > 0 && db->commit();
  // A failed commit can leave the transaction open, while some errors end it by themselves; the
  // check covers both cases.
  if (!stored && db->inTransaction()) db->rollback();
  return stored;
}

void PLInspectMaterialControl::query(const PLSqlCondition& condition,
                                     const PLMaterialQueryCompletion& completion) {
  // Stays unset on failure. A query that matches nothing sets it to an empty list, which the
  // caller receives as success.
  std::optional<std::vector<std::shared_ptr<PLInspectMaterialModel>>> materials;
  if (dbm()) {
    dbm()->query("*", kPLInspectMaterialTable, condition, [&](PLResultSet& rows) {
      if (!rows.isValid()) return;
      std::vector<std::shared_ptr<PLInspectMaterialModel>> list;
      while (rows.next()) {
        // A row that gives no model is skipped and does not fail the query.
        if (auto material = PLInspectMaterialModel::fromDictionary(withRecordKeys(rows)))
          list.push_back(std::move(material));
      }
      // The loop ends in the same way after the last row and on a read error, so the error flag
      // tells them apart; a list cut short is dropped and reported as a failure.
      const bool failed = rows.hadError();
      rows.close();
      if (!failed) materials = std::move(list);
    });
  }
  // The answer is given after the row callback has returned, so the completion does not run while
  // the result set is being read.
  if (!completion) return;
  if (materials) {
    completion(materials, std::nullopt);
  } else {
    completion(std::nullopt, std::string(kQueryFailedMessage));
  }
}
