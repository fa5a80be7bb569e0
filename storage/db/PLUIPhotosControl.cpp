/*
 * Keeps problem and review photos as PNG files plus rows in the batch database. A replacement goes
 * through one of the two unid overloads: writePhotoFiles makes the files, then writeInTransaction
 * changes the rows and removes those files again if anything fails. engineerSysModel takes the
 * same road for a signature but looks after its own file. Readers and writers share the connection
 * behind dbm(), which is tested for null before rows are touched; queryImageArray and
 * queryUIImageModelsWithProblemUnid also close it when they are done.
 */
#include "storage/db/PLUIPhotosControl.h"

#include <algorithm>
#include <iterator>

#include "foundation/net/PLCurrentTimeInterval.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/storage_client/PLLocalObjectFiles.h"
#include "foundation/text/PLString.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Format.h"
#include "platform/os/Log.h"
#include "platform/os/MainQueue.h"
#include "storage/merge/PLMergeWriter.h"

namespace {

// The two UPDATE statements further down spell this table name out in their SQL text, so a change
// here has to be made there as well.
constexpr const char* kPhotoTable = "cka_order_imgs";
constexpr const char* kEngineerSysTable = "cka_batch_engineer_sys";

std::uint64_t nowMilliseconds() {
  // Multiplying before the cast keeps the fraction of a second: 12.3456 becomes 12345, where
  // casting first would give 12000.
  return static_cast<std::uint64_t>(PLCurrentTimeInterval() * 1000);
}

// Asks the session at each call, so a new row carries the batch that is current when it is
// written; 0 means there is none.
std::int64_t currentBatchID() {
  auto batch = PLSingleton::shareInstance().currentUIInfoModel();
  return batch ? batch->ID : 0;
}

// The flag as the number the column holds when the text is one, else the text itself.
os::Value flagValue(const std::string& flag) {
  const std::int64_t number = os::integerValue(os::Value(flag));
  // Only a text that survives the round trip counts as a number: "2" becomes 2, while "02" stays
  // text because to_string never writes a leading zero.
  if (std::to_string(number) == flag) return number;
  return flag;
}

}  // namespace

std::shared_ptr<PLUIPhotosControl> PLUIPhotosControl::modelControl() {
  auto control = std::make_shared<PLUIPhotosControl>();
  control->init();
  return control;
}

void PLUIPhotosControl::init() {
  PLRootModelControl::init();
  auto batch = PLSingleton::shareInstance().currentUIInfoModel();
  // Without a current batch no path is handed on, which is why the row methods have to allow for a
  // null dbm().
  openBatchDatabase(batch ? batch->path() : std::nullopt);
}

void PLUIPhotosControl::reloadDelegate(const Images& images, std::int64_t type) {
  OS_ASSERT_MAIN_THREAD();
  // The delegate is held weakly. Locking it keeps the receiver alive for the length of the call,
  // and one that is already gone is skipped.
  if (auto receiver = delegate()) receiver->reloadWithImages(images, type);
}

std::string PLUIPhotosControl::newPhotoPath(const std::string& unid) const {
  // The path is relative, and this is the form the rows store: unid "A1" gives
  // "outer/cka/problem/A1.png". writePhotoFiles puts the user's folder in front of it for the file
  // itself. Review photos use the same folder.
  return os::format("%@/%@.png", kProblemFolder, unid);
}

// ---- reading rows ----

std::vector<std::string> PLUIPhotosControl::queryImagePathsWithProblemUnid(
    const std::string& problemUnid) {
  std::vector<std::string> paths;
  if (!dbm()) return paths;
  dbm()->query(
      "*", kPhotoTable, PLSqlCondition().equal("order_unid", problemUnid).notEqual("is_deleted", 1),
      [&](PLResultSet& rows) {
        while (rows.next()) {
          // A row without a path still adds an empty string, so the list has one entry for each
          // row read.
          paths.push_back(
              PLUIPhotosModel::fromDictionary(rows.resultDictionary())->file_path.value_or(""));
        }
      });
  return paths;
}

std::vector<std::string> PLUIPhotosControl::queryImagePathsWithProblemCheckLogUnid(
    const std::string& checkLogUnid) {
  std::vector<std::string> paths;
  if (!dbm()) return paths;
  dbm()->query("*", "cka_order_checklog_img", PLSqlCondition().equal("checklog_unid", checkLogUnid),
               [&](PLResultSet& rows) {
                 while (rows.next()) {
                   auto row = PLCkaOrderChecklogImgModel::fromDictionary(rows.resultDictionary());
                   // The deletion mark is tested on the decoded row here, not in the SQL condition
                   // as for problem photos.
                   if (row->is_deleted == 0) paths.push_back(row->img_url.value_or(""));
                 }
               });
  return paths;
}

std::map<std::string, std::vector<std::string>>
PLUIPhotosControl::queryImagePathsWithProblemCheckLogUnids(
    const std::vector<std::string>& checkLogUnids) {
  std::map<std::string, std::vector<std::string>> paths;
  if (!dbm() || checkLogUnids.empty()) return paths;
  const std::vector<os::Value> unids(checkLogUnids.begin(), checkLogUnids.end());
  dbm()->query("*", "cka_order_checklog_img", PLSqlCondition().in("checklog_unid", unids),
               [&](PLResultSet& rows) {
                 while (rows.next()) {
                   auto row = PLCkaOrderChecklogImgModel::fromDictionary(rows.resultDictionary());
                   // The map entry is created by the first photo that passes. A review whose
                   // photos are all deleted, or that has none, gets no key, so look it up with
                   // find and treat a missing key as no photos.
                   if (row->is_deleted == 0)
                     paths[row->checklog_unid.value_or("")].push_back(row->img_url.value_or(""));
                 }
               });
  return paths;
}

void PLUIPhotosControl::queryImageArray(const std::string& flag,
                                        const std::function<void(const PhotoRows&)>& result) {
  // Without a database the callback is not called at all, not even with an empty list.
  if (!dbm()) return;
  Rows rows;
  dbm()->query("*", kPhotoTable, PLSqlCondition().equal("upflag", flagValue(flag)),
               [&](PLResultSet& cursor) {
                 while (cursor.next())
                   rows.push_back(PLUIPhotosModel::fromDictionary(cursor.resultDictionary()));
               });
  dbm()->close();
  setList(rows);
  PhotoRows copy;
  // The list holds base-class rows; the downcast is valid because the rows just set were all made
  // as PLUIPhotosModel. The receiver gets its own vector, but the row objects in it are shared
  // with the list.
  for (const auto& row : list()) copy.push_back(std::static_pointer_cast<PLUIPhotosModel>(row));
  if (result) result(copy);
}

PLUIPhotosControl::PhotoRows PLUIPhotosControl::queryUIImageModelsWithProblemUnid(
    const std::string& problemUnid, std::int64_t) {
  PhotoRows photos;
  if (!dbm()) return photos;
  dbm()->query("*", kPhotoTable, PLSqlCondition().equal("order_unid", problemUnid),
               [&](PLResultSet& rows) {
                 while (rows.next()) {
                   auto row = PLUIPhotosModel::fromDictionary(rows.resultDictionary());
                   // Both tests are needed: a replaced photo has is_deleted 1 and flag 2, so the
                   // flag alone would bring it back, while a live photo with flag 0 is left out by
                   // the second test.
                   if (row->is_deleted == 0 && row->upFlag() == 2) photos.push_back(row);
                 }
               });
  dbm()->close();
  return photos;
}

// ---- replacing photos ----

bool PLUIPhotosControl::writeInTransaction(const std::vector<std::string>& files,
                                           const std::function<bool(PLDBManager&)>& writes) {
  auto db = dbm();
  // A transaction that is already open on this connection is refused: the commit or rollback below
  // would otherwise end the outer caller's work.
  bool begun = db && db->open() && !db->inTransaction();
  if (begun) {
    // A background refresh of the same file may hold the write lock for a while.
    const double savedTimeout = db->busyTimeout();
    // The longer wait covers only the begin. An immediate transaction takes the write lock right
    // there, so the old timeout can be restored before the writes run, whether or not the begin
    // succeeded.
    db->setBusyTimeout(PLMergeWriter::kBusyTimeout);
    begun = db->beginImmediateTransaction();
    db->setBusyTimeout(savedTimeout);
  }
  bool stored = begun && writes(*db);
  // A failed commit counts as a failed write and falls through to the rollback and the file
  // removal.
  if (stored) stored = db->commit();
  if (stored) return true;
  // Rolls back only what was begun here, and only if it is still open, since a failing statement
  // can already have ended the transaction. The files go after the rows, and they go even when the
  // transaction never began.
  if (begun && db->inTransaction()) db->rollback();
  for (const auto& file : files) os::fs::removeItem(file);
  return false;
}

bool PLUIPhotosControl::writePhotoFiles(const std::string& ownerUnid, const Images& images,
                                        std::vector<std::string>& unids,
                                        std::vector<std::string>& files) {
  std::vector<std::string> names;
  // The three lists grow in step, so entry i of each belongs to image i. The file paths are noted
  // before anything is written, which lets a failure halfway through remove the files already
  // made.
  for (std::size_t i = 0; i < images.size(); ++i) {
    unids.push_back(PLString::generateUuidStringNeedRemovePartition(true));
    names.push_back(unids.back() + ".png");
    files.push_back(os::fs::join(PLCurrentUserFilesPath(), newPhotoPath(unids.back())));
  }
  // An owner without a unid would write nothing for rows that name files.
  if (images.empty()) return true;
  // An empty image list has already returned true, so an edit that only drops photos gets past
  // this point without needing an owner.
  if (!ownerUnid.empty() && savePhotos(images, ownerUnid, names)) return true;
  for (const auto& file : files) os::fs::removeItem(file);
  return false;
}

bool PLUIPhotosControl::unid(const std::string& problemUnid, const Images& photoArray,
                             const std::vector<std::string>& keptPaths,
                             const RowWrites& alongside) {
  // The cap keeps the iterator inside the array. With 2 kept paths and 5 images, images 2 to 4 are
  // added; with 3 kept paths and 2 images, kept is 2 and nothing is added. Null images are
  // filtered out before any unid is made, so they get neither a file nor a row.
  const std::size_t kept = std::min(keptPaths.size(), photoArray.size());
  Images added;
  std::copy_if(photoArray.begin() + static_cast<std::ptrdiff_t>(kept), photoArray.end(),
               std::back_inserter(added),
               [](const ui::ImagePtr& image) { return image != nullptr; });
  if (!dbm()) return added.empty() && !alongside;
  // Files first, then every row in one transaction: a row never names a file that is not there,
  // and a problem is never stored with only some of its photos.
  std::vector<std::string> unids, files;
  // On failure writePhotoFiles has already removed its own files; from the next step on, removing
  // them is up to writeInTransaction.
  if (!writePhotoFiles(problemUnid, added, unids, files)) return false;
  return writeInTransaction(files, [&](PLDBManager& db) {
    // With nothing kept, one statement marks all rows of the problem. The number of changed rows
    // is not tested, so a problem without earlier photos needs no special case.
    if (keptPaths.empty()) {
      if (!db.updateTable(kPhotoTable, {{"is_deleted", 1}, {"upflag", 2}},
                          {{"order_unid", problemUnid}}))
        return false;
    } else {
      // SQL has no chunkable NOT IN: the rows to mark are picked here and marked by unid.
      std::vector<os::Value> dropped;
      db.query("*", kPhotoTable, PLSqlCondition().equal("order_unid", problemUnid),
               [&](PLResultSet& rows) {
                 while (rows.next()) {
                   auto row = PLUIPhotosModel::fromDictionary(rows.resultDictionary());
                   const std::string path = row->file_path.value_or("");
                   // Paths are compared as exact text. With stored rows a, b and c and kept paths
                   // a and b, only the unid of c is collected.
                   if (std::find(keptPaths.begin(), keptPaths.end(), path) == keptPaths.end())
                     dropped.push_back(row->unid.value_or(""));
                 }
               });
      if (!dropped.empty() &&
          !db.executeUpdateWhere(
              "UPDATE cka_order_imgs SET is_deleted = 1, upflag = 2", {},
              PLSqlCondition().equal("order_unid", problemUnid).in("unid", dropped)))
        return false;
    }
    // The new rows must come after the marking: inserted earlier, they would match the same
    // order_unid and be marked deleted themselves.
    for (const auto& photoUnid : unids) {
      auto row = PLUIPhotosModel::model();
      row->unid = photoUnid;
      row->order_unid = problemUnid;
      // Built by the same function and from the same unid as in writePhotoFiles, which is what
      // ties the row to its file.
      row->file_path = newPhotoPath(photoUnid);
      row->local_path = row->file_path;
      row->setUpFlag(2);
      row->created_time = nowMilliseconds();
      row->batch_info_id = currentBatchID();
      os::Value dictionary = row->toDictionary();
      // The new model's id is left out of the insert, so the table supplies that column and the
      // row is known by its unid.
      dictionary.erase("id");
      if (!db.insertInTable(kPhotoTable, dictionary)) return false;
    }
    // The caller's own record goes last. If it answers false, the marks and new rows are rolled
    // back and the new files removed.
    return !alongside || alongside(db);
  });
}

// Follows the same steps as the problem overload, with two differences: earlier rows are deleted
// instead of marked, and the caller names the table.
bool PLUIPhotosControl::unid(const std::string& checkLogUnid, const std::string& tableName,
                             const Images& photoArray, const std::vector<std::string>& keptPaths,
                             const RowWrites& alongside) {
  const std::size_t kept = std::min(keptPaths.size(), photoArray.size());
  Images added;
  std::copy_if(photoArray.begin() + static_cast<std::ptrdiff_t>(kept), photoArray.end(),
               std::back_inserter(added),
               [](const ui::ImagePtr& image) { return image != nullptr; });
  if (!dbm()) return added.empty() && !alongside;
  std::vector<std::string> unids, files;
  if (!writePhotoFiles(checkLogUnid, added, unids, files)) return false;
  return writeInTransaction(files, [&](PLDBManager& db) {
    if (keptPaths.empty()) {
      if (!db.deleteColumnInTable(tableName, {{"checklog_unid", checkLogUnid}})) return false;
    } else {
      std::vector<std::string> dropped;
      db.query("*", tableName, PLSqlCondition().equal("checklog_unid", checkLogUnid),
               [&](PLResultSet& rows) {
                 while (rows.next()) {
                   auto row = PLCkaOrderChecklogImgModel::fromDictionary(rows.resultDictionary());
                   const std::string path = row->img_url.value_or("");
                   // Here the kept paths are matched against img_url, the column that
                   // queryImagePathsWithProblemCheckLogUnid hands out.
                   if (std::find(keptPaths.begin(), keptPaths.end(), path) == keptPaths.end())
                     dropped.push_back(row->unid.value_or(""));
                 }
               });
      // A review has a few photos: one delete each keeps the table name the caller's.
      for (const auto& photo : dropped)
        if (!db.deleteColumnInTable(tableName, {{"checklog_unid", checkLogUnid}, {"unid", photo}}))
          return false;
    }
    // Inserted after the deletes, because a delete by checklog_unid alone would take the new rows
    // with it.
    for (const auto& photoUnid : unids) {
      auto row = PLCkaOrderChecklogImgModel::model();
      row->unid = photoUnid;
      row->checklog_unid = checkLogUnid;
      row->img_url = newPhotoPath(photoUnid);
      row->local_path = row->img_url;
      row->setUpFlag(2);
      row->created_time = nowMilliseconds();
      row->batch_info_id = currentBatchID();
      os::Value dictionary = row->toDictionary();
      dictionary.erase("id");
      if (!db.insertInTable(tableName, dictionary)) return false;
    }
    return !alongside || alongside(db);
  });
}

void PLUIPhotosControl::updateMaterialUpFlagTo(std::int64_t flag,
                                               const std::vector<std::string>& unids) {
  if (!dbm()) return;
  std::vector<os::Value> values(unids.begin(), unids.end());
  // The flag fills the placeholder and the unids are bound through the condition. The deletion
  // mark plays no part, so photos marked deleted get the flag too.
  dbm()->executeUpdateWhere("UPDATE cka_order_imgs SET upflag = ?", {flag},
                            PLSqlCondition().in("unid", values));
}

std::shared_ptr<PLCkaBatchEngineerSysModel> PLUIPhotosControl::engineerSysModel(
    std::shared_ptr<PLCkaBatchEngineerSysModel> model, const ui::ImagePtr& signPhoto) {
  if (!model) return model;
  // The caller's object is edited in place below, so this copy is what brings it back when the
  // file or the row fails.
  const PLCkaBatchEngineerSysModel before = *model;
  model->local_sign_path = model->sign_path;
  model->setUpFlag(2);
  model->sign_time = static_cast<std::int64_t>(nowMilliseconds());
  auto user = PLSingleton::shareInstance().user();
  model->sign_by_account_id = user ? os::integerValue(os::Value(user->accountId.value_or(""))) : 0;
  // The file before the row: a row marked signed always has its picture. A signature written over
  // an earlier one is not removed on failure.
  const std::string key = model->sign_path.value_or("");
  const auto path = PLLocalObjectFiles::currentUserPathForKey(key);
  // Has to be asked before the signature is saved; afterwards the file would be there in either
  // case and a new one could not be told from an overwritten one.
  const bool existed = path && os::fs::exists(*path);
  bool stored = saveDeliveryPhoto(signPhoto, key);
  if (stored) {
    // No files are handed over for removal, because writeInTransaction would delete an overwritten
    // signature as well. An update that matches no row counts as a failure, or a signature file
    // would be left without a signed row.
    stored = writeInTransaction({}, [&](PLDBManager& db) {
      return db.updateTable(kEngineerSysTable, model->toDictionary(),
                            {{"id", os::format("%ld", model->ID)}}) &&
             db.changes() > 0;
    });
  }
  if (stored) return model;
  os::logWarning("signature not stored: \"%@\"", key);
  if (signPhoto && path && !existed) os::fs::removeItem(*path);
  *model = before;
  return nullptr;
}

bool PLUIPhotosControl::deleteImgURL(const os::Value&) {
  return true;
}
