#pragma once
// The database side of uploading a check-acceptance batch: it collects the rows with local
// changes (upload flag 2, deleted ones included, since their deletion still has to be sent):
// problems, reviews, the batch row and the photos of the collected problems and reviews. After
// the server's answer it clears the flags of the problems and reviews the server accepted and
// tells whether the upload was complete. Photos and the batch row keep their flags.
//
// Runs on the caller's thread and takes no lock.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRequestRootModel.h"
#include "platform/os/Value.h"
#include "storage/db/PLRootModelControl.h"
#include "storage/db/cka/PLCkaBatchInfoModel.h"
#include "storage/db/cka/PLCkaOrderModel.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"
#include "storage/merge/PLBatchBoundControl.h"
#include "storage/merge/PLUploadRows.h"

// The upload body of "/yqxcka/cka/app/orders/upload"; unset lists and an absent batch row are
// left out.
class PLUIRequestModel final : public PLModel<PLUIRequestModel, PLRequestRootModel> {
 public:
  template <typename R>
  using List = std::optional<std::vector<std::shared_ptr<R>>>;

  List<PLCkaOrderModel> cka_order;
  std::shared_ptr<PLCkaBatchInfoModel> cka_batch_info;
  List<PLUIPhotosModel> cka_order_imgs;
  List<PLCkaOrderCheckLogModel> cka_order_checklog;
  List<PLCkaOrderChecklogImgModel> cka_order_checklog_img;

  static Fields fields() {
    return {PL_FIELD(cka_order), PL_FIELD(cka_batch_info), PL_FIELD(cka_order_imgs),
            PL_FIELD(cka_order_checklog), PL_FIELD(cka_order_checklog_img)};
  }
};

class PLUIDataUploadControl final
    : public PLModelControl<PLUIDataUploadControl, PLBatchBoundControl<PLUIBaseInfoModel>> {
 public:
  template <typename R>
  using Rows = PLUploadRows::Rows<R>;
  template <typename R>
  using List = std::optional<Rows<R>>;

  // The collection: problems, reviews, the batch row, the photos of the collected reviews, the
  // photos of the collected problems. A table missing from the file leaves its list as it was
  // (unset on a new control), and a photo list whose owners' list is unset stays empty.
  void queryChangeInfo(const std::function<void(const os::Value&, const os::Value&)>& block = {});
  // The rows of one table with upload flag 2; `result` is not called when the table is missing.
  template <typename R>
  void queryChangeInfoFromTable(const std::string& table,
                                const std::function<void(const Rows<R>&)>& result) {
    auto rows = PLUploadRows::select<R>(dbm(), table, PLSqlCondition("\"upflag\" = ?", {2}));
    if (rows && result) result(*rows);
  }
  // The changed problem photos whose `order_unid`, or review photos whose `checklog_unid`, is
  // one of the unids, in storage order.
  void queryImageTableChangeInfoFromTable(
      const std::string& table, const std::vector<std::string>& orderUnids,
      const std::function<void(const Rows<PLUIPhotosModel>&)>& result);
  void queryImageTableChangeCheckLogImgFromTable(
      const std::string& table, const std::vector<std::string>& checklogUnids,
      const std::function<void(const Rows<PLCkaOrderChecklogImgModel>&)>& result);

  const List<PLCkaOrderModel>& cka_order() const { return cka_order_; }
  const List<PLCkaOrderCheckLogModel>& cka_order_checklog() const { return cka_order_checklog_; }
  const std::shared_ptr<PLCkaBatchInfoModel>& cka_batch_info() const { return cka_batch_info_; }
  const Rows<PLCkaOrderChecklogImgModel>& cka_order_checklog_img() const {
    return cka_order_checklog_img_;
  }
  const Rows<PLUIPhotosModel>& cka_order_imgs() const { return cka_order_imgs_; }

  // Applies the answer to the problems and reviews sent; YES when the upload was not complete
  // (a refused row, or fewer answers than rows of some kind), NO otherwise.
  bool saveAllUploadObjectsWithDictionary(const os::Value& reply);
  // The last "cka_order" answer with an "id" and "result_code" 0, or an empty dictionary.
  static os::Value uploadResult(const os::Value& reply);

 private:
  List<PLCkaOrderModel> cka_order_;
  List<PLCkaOrderCheckLogModel> cka_order_checklog_;
  std::shared_ptr<PLCkaBatchInfoModel> cka_batch_info_;
  Rows<PLCkaOrderChecklogImgModel> cka_order_checklog_img_;
  Rows<PLUIPhotosModel> cka_order_imgs_;
};
