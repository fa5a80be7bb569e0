/*
 * Collects a batch's locally changed rows into member lists and later matches the server's answer
 * against those same lists. queryChangeInfo must therefore run before
 * saveAllUploadObjectsWithDictionary on the same control, and collecting again in between changes
 * what the answer is compared with. Problems and reviews are matched answer by answer, photos by
 * number only, and the batch row plays no part in the result. uploadResult needs only the reply
 * and uses no collected state.
 */
#include "storage/merge/PLUIDataUploadControl.h"

namespace {

// Applies the "cka_order" or "cka_order_checklog" answers to the rows sent: an answer counts
// when it has "id" and "result_code" and its id is the row's; code 1 clears the row's flag and
// saves it, any other code makes the upload partial.
template <typename R, typename Save>
void applyAnswers(const std::optional<PLUploadRows::Rows<R>>& rows, const os::Value& answers,
                  bool& partial, const Save& save) {
  if (!rows) return;
  for (const auto& row : *rows) {
    for (const auto& item : answers) {
      if (!item.is_object() || !item.contains("id") || !item.contains("result_code")) continue;
      if (os::integerValue(item["id"]) != row->ID) continue;
      if (os::integerValue(item["result_code"]) != 1) {
        partial = true;
        // Later answers are still tried, so another one with this id and code 1 clears the flag,
        // but partial stays true.
        continue;
      }
      row->uploadObj();
      save(row);
    }
  }
}

template <typename R>
std::size_t sizeOf(const std::optional<PLUploadRows::Rows<R>>& rows) {
  return rows ? rows->size() : 0;
}

}  // namespace

void PLUIDataUploadControl::queryImageTableChangeInfoFromTable(
    const std::string& table, const std::vector<std::string>& orderUnids,
    const std::function<void(const Rows<PLUIPhotosModel>&)>& result) {
  // The callback runs before the query returns, which is why capturing the arguments by reference
  // is sound here.
  queryChangeInfoFromTable<PLUIPhotosModel>(table, [&](const Rows<PLUIPhotosModel>& rows) {
    if (result) result(PLUploadRows::whereKeyIn(rows, &PLUIPhotosModel::order_unid, orderUnids));
  });
}

void PLUIDataUploadControl::queryImageTableChangeCheckLogImgFromTable(
    const std::string& table, const std::vector<std::string>& checklogUnids,
    const std::function<void(const Rows<PLCkaOrderChecklogImgModel>&)>& result) {
  queryChangeInfoFromTable<PLCkaOrderChecklogImgModel>(
      table, [&](const Rows<PLCkaOrderChecklogImgModel>& rows) {
        if (result)
          result(PLUploadRows::whereKeyIn(rows, &PLCkaOrderChecklogImgModel::checklog_unid,
                                          checklogUnids));
      });
}

void PLUIDataUploadControl::queryChangeInfo(
    const std::function<void(const os::Value&, const os::Value&)>& block) {
  queryChangeInfoFromTable<PLCkaOrderModel>("cka_order",
                                            [&](const auto& rows) { cka_order_ = rows; });
  queryChangeInfoFromTable<PLCkaOrderCheckLogModel>(
      "cka_order_checklog", [&](const auto& rows) { cka_order_checklog_ = rows; });
  queryChangeInfoFromTable<PLCkaBatchInfoModel>("cka_batch_info", [&](const auto& rows) {
    // Only the first flagged row is kept, and a query without rows resets an earlier one to null.
    cka_batch_info_ = rows.empty() ? nullptr : rows.front();
  });
  // Cleared first because the callback is not run when the photo table is missing, and photos of
  // an earlier collection would otherwise remain. The owners must already be collected, as their
  // unids select the photos.
  cka_order_checklog_img_.clear();
  if (cka_order_checklog_) {
    queryImageTableChangeCheckLogImgFromTable(
        "cka_order_checklog_img",
        PLUploadRows::keysOf(*cka_order_checklog_, &PLCkaOrderCheckLogModel::unid),
        [&](const auto& rows) { cka_order_checklog_img_ = rows; });
  }
  cka_order_imgs_.clear();
  if (cka_order_) {
    queryImageTableChangeInfoFromTable("cka_order_imgs",
                                       PLUploadRows::keysOf(*cka_order_, &PLCkaOrderModel::unid),
                                       [&](const auto& rows) { cka_order_imgs_ = rows; });
  }
  if (block) block(os::Value(), os::Value());
}

bool PLUIDataUploadControl::saveAllUploadObjectsWithDictionary(const os::Value& reply) {
  const os::Value& orders = PLUploadRows::verdicts(reply, "cka_order");
  const os::Value& reviews = PLUploadRows::verdicts(reply, "cka_order_checklog");
  // Counts are compared before any row is looked at: with three problems sent and two answers, the
  // upload is partial even if both carry code 1.
  bool partial = orders.size() < sizeOf(cka_order_) ||
                 PLUploadRows::verdicts(reply, "cka_order_imgs").size() < cka_order_imgs_.size() ||
                 reviews.size() < sizeOf(cka_order_checklog_) ||
                 PLUploadRows::verdicts(reply, "cka_order_checklog_img").size() <
                     cka_order_checklog_img_.size();
  // A problem without a server id yet is marked in memory only: it is not written back, so it
  // stays flagged and goes again with the next upload.
  applyAnswers(cka_order_, orders, partial,
               [&](const auto& row) { updateObjByID(row, "cka_order"); });
  applyAnswers(cka_order_checklog_, reviews, partial,
               [&](const auto& row) { saveObjByUnid(row, "cka_order_checklog"); });
  return partial;
}

os::Value PLUIDataUploadControl::uploadResult(const os::Value& reply) {
  os::Value refused = os::Value::object();
  for (const auto& item : PLUploadRows::verdicts(reply, "cka_order")) {
    // Only code 0 counts here, whereas applyAnswers treats every code but 1 as partial. With codes
    // 0, 2, 0 for ids 5, 6, 7 the answer for 7 is returned.
    if (item.is_object() && item.contains("id") && item.contains("result_code") &&
        os::integerValue(item["result_code"]) == 0)
      refused = item;
  }
  return refused;
}
