/*
 * Collects the rows waiting for upload into three member lists, then settles them one by one
 * against the server's answers or the finished photo uploads. Each settlement goes through
 * confirm(), which reads the stored row again and writes its new flag only while it still equals
 * the collected one. So queryChangeInfo() has to fill the lists before an answer is applied, and
 * the collected row objects must stay as they were sent until then. uploadResult() and
 * moveFileAtPath() use none of this state.
 */
#include "storage/merge/PLRXDataUploadControl.h"

#include "platform/os/FileSystem.h"

namespace {

constexpr const char* kOrderTable = "rx_cka_batch_check_order";
constexpr const char* kRecordTable = "rx_cka_batch_check_record";
constexpr const char* kImageTable = "rx_cka_batch_check_img";

// An unset list counts as zero rows, so a table that was not collected cannot make its answer look
// too short.
template <typename R>
std::size_t sizeOf(const std::optional<PLUploadRows::Rows<R>>& rows) {
  return rows ? rows->size() : 0;
}

}  // namespace

void PLRXDataUploadControl::queryChangeInfo(
    const std::function<void(const os::Value&, const os::Value&)>& block) {
  queryChangeInfoFromTable<PLRXCkaBatchCheckOrder>(kOrderTable,
                                                   [&](const auto& rows) { orders_ = rows; });
  queryChangeInfoFromTable<PLRXCkaBatchCheckRecord>(kRecordTable,
                                                    [&](const auto& rows) { records_ = rows; });
  // The callback does not run when the photo table is missing, so without this the photos of an
  // earlier collection would stay and keep needUpload_ true.
  images_.clear();
  queryChangeInfoFromTable<PLRXCkaBatchCheckImg>(kImageTable,
                                                 [&](const auto& rows) { images_ = rows; });
  needUpload_ = !images_.empty();
  if (block) block(os::Value(), os::Value());
}

template <typename R>
void PLRXDataUploadControl::applyAnswers(const Rows<R>& rows, const os::Value& answers,
                                         const std::string& table, bool& missing) {
  for (const auto& row : rows) {
    for (const auto& entry : answers) {
      if (!entry.is_object() || !entry.contains("resultCode") ||
          !PLUploadRows::sameUnid(entry, row->unid))
        continue;
      if (os::integerValue(entry["resultCode"]) != 1) {
        // The flag is only raised here and never lowered, so a short list noticed by the caller or
        // a refusal in an earlier table survives the later ones.
        missing = true;
        continue;
      }
      confirm(row, table);
    }
  }
}

template <typename R>
bool PLRXDataUploadControl::confirm(const std::shared_ptr<R>& row, const std::string& table) {
  const auto& db = dbm();
  if (!row || !row->unid || !db || !db->open()) return false;
  // The comparison and the flag in one transaction, so that no save slips in between.
  const bool own = !db->inTransaction() && db->beginImmediateTransaction();
  auto stored = PLUploadRows::select<R>(db, table, PLSqlCondition().equal("unid", *row->unid));
  // Exactly one stored row has to match: a row that is gone gives none, and a doubled unid leaves
  // open which one was sent.
  bool confirmed =
      stored && stored->size() == 1 && stored->front()->toDictionary() == row->toDictionary();
  if (confirmed) {
    row->setUpFlag(0);
    confirmed = db->updateTable(table, {{"upflag", row->upFlag()}}, {{"unid", *row->unid}});
  }
  // Only a transaction begun here is ended here; inside a caller's transaction the flag becomes
  // lasting with the caller's commit.
  if (own && !db->commit()) {
    db->rollback();
    confirmed = false;
  }
  return confirmed;
}

bool PLRXDataUploadControl::saveAllUploadObjectsWithDictionary(const os::Value& reply) {
  const os::Value& orders = PLUploadRows::verdicts(reply, kOrderTable);
  const os::Value& records = PLUploadRows::verdicts(reply, kRecordTable);
  const os::Value& images = PLUploadRows::verdicts(reply, kImageTable);
  // With 3 photos sent and 2 answered, 2 < 3 reports missing rows even if both answers are
  // confirmations; those two are still applied below.
  bool missing = orders.size() < sizeOf(orders_) || records.size() < sizeOf(records_) ||
                 images.size() < images_.size();
  if (orders_) applyAnswers(*orders_, orders, kOrderTable, missing);
  if (records_) applyAnswers(*records_, records, kRecordTable, missing);
  applyAnswers(images_, images, kImageTable, missing);
  return missing;
}

os::Value PLRXDataUploadControl::uploadResult(const os::Value& reply) {
  os::Value refused = os::Value::object();
  for (const char* table : {kOrderTable, kRecordTable, kImageTable}) {
    for (const auto& entry : PLUploadRows::verdicts(reply, table)) {
      if (entry.is_object() && entry.contains("id") && entry.contains("resultCode") &&
          os::integerValue(entry["resultCode"]) == 0)
        refused = entry;
    }
  }
  return refused;
}

void PLRXDataUploadControl::updateDbImageDatasWithImagePaths(const std::string& path) {
  for (const auto& photo : images_) {
    if (photo->img_url == path) confirm(photo, kImageTable);
  }
}

void PLRXDataUploadControl::updateOrderImageModelState(
    const std::shared_ptr<PLRXCkaBatchCheckImg>& photo) {
  confirm(photo, kImageTable);
}

bool PLRXDataUploadControl::moveFileAtPath(const std::optional<std::string>& path,
                                           const std::optional<std::string>& toPath,
                                           std::string* error) {
  // A file that is no longer there counts as success, so repeating a move that already worked does
  // not report an error.
  if (!path || !toPath || !os::fs::exists(*path)) return true;
  const std::string folder = os::fs::parent(*toPath);
  if (!folder.empty() && !os::fs::isDirectory(folder) && !os::fs::createDirectories(folder)) {
    if (error) *error = "the target folder could not be created";
    return false;
  }
  if (os::fs::moveItem(*path, *toPath)) return true;
  if (error) *error = "the file could not be moved";
  return false;
}
