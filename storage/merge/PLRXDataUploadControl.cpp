#include "storage/merge/PLRXDataUploadControl.h"

namespace {

constexpr const char* kOrderTable = "rx_cka_batch_check_order";
constexpr const char* kRecordTable = "rx_cka_batch_check_record";
constexpr const char* kImageTable = "rx_cka_batch_check_img";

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
        missing = true;
        continue;
      }
      // Written back only while the stored row is still the one that was sent (and still there).
      auto stored =
          PLUploadRows::select<R>(dbm(), table, PLSqlCondition().equal("unid", *row->unid));
      if (!stored || stored->size() != 1 || stored->front()->toDictionary() != row->toDictionary())
        continue;
      row->setUpFlag(0);
      saveObjByUnid(row, table);
    }
  }
}

bool PLRXDataUploadControl::saveAllUploadObjectsWithDictionary(const os::Value& reply) {
  const os::Value& orders = PLUploadRows::verdicts(reply, kOrderTable);
  const os::Value& records = PLUploadRows::verdicts(reply, kRecordTable);
  const os::Value& images = PLUploadRows::verdicts(reply, kImageTable);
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
