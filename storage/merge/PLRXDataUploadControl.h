#pragma once
// The database side of uploading a second-line batch building: it collects the check orders
// (problems), check records and photos that wait for upload (upload flag 2, deleted ones
// included: a deletion travels as a row with is_deleted 1), and applies the server's per-row
// answer: a confirmed row is marked in step and saved by unid, any other answer leaves it
// waiting.
//
// A confirmed row gets only its flag, and only while its stored content is still what was sent;
// a row changed on the device after the collection keeps its flag, so the newer change goes with
// the next upload instead of being overwritten. The photo confirmations follow the same rule.
//
// Runs on the caller's thread and takes no lock.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRequestRootModel.h"
#include "platform/os/Value.h"
#include "storage/db/PLRootModelControl.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"
#include "storage/db/rx/PLRXCkaBatchRoom.h"
#include "storage/merge/PLBatchBoundControl.h"
#include "storage/merge/PLUploadRows.h"

// The body of the second-line upload (and batch list). `requsteTpye` picks the request's path
// (0 batch list, any other value upload) and is never sent; the ids travel as decimal texts.
class PLRXRequestModel final : public PLModel<PLRXRequestModel, PLRequestRootModel> {
 public:
  template <typename R>
  using List = std::optional<std::vector<std::shared_ptr<R>>>;

  std::int64_t requsteTpye = 0;
  std::optional<std::string> batchId;
  std::optional<std::string> batch_id;
  std::optional<std::string> project_id;
  std::optional<std::string> building_id;
  List<PLRXCkaBatchCheckImg> rx_cka_batch_check_img_list;
  List<PLRXCkaBatchCheckOrder> rx_cka_batch_check_order_list;
  List<PLRXCkaBatchCheckRecord> rx_cka_batch_check_record_list;

  static Fields fields() {
    return {PL_FIELD(requsteTpye, PLIgnored),
            PL_FIELD(batchId),
            PL_FIELD(batch_id),
            PL_FIELD(project_id),
            PL_FIELD(building_id),
            PL_FIELD(rx_cka_batch_check_img_list),
            PL_FIELD(rx_cka_batch_check_order_list),
            PL_FIELD(rx_cka_batch_check_record_list)};
  }
};

class PLRXDataUploadControl final
    : public PLModelControl<PLRXDataUploadControl, PLBatchBoundControl<PLRXBaseInfoModel>> {
 public:
  template <typename R>
  using Rows = PLUploadRows::Rows<R>;
  template <typename R>
  using List = std::optional<Rows<R>>;

  // YES when the last collection found at least one photo.
  bool needUpload() const { return needUpload_; }

  // Collects problems, check records, then photos. Without a database the problem and record
  // lists stay unset and the photo list empty.
  void queryChangeInfo(const std::function<void(const os::Value&, const os::Value&)>& block = {});
  // The rows of one table with upload flag 2; `result` is not called when the table is missing.
  template <typename R>
  void queryChangeInfoFromTable(const std::string& table,
                                const std::function<void(const Rows<R>&)>& result) {
    auto rows = PLUploadRows::select<R>(dbm(), table, PLSqlCondition("\"upflag\" = ?", {2}));
    if (rows && result) result(*rows);
  }

  const List<PLRXCkaBatchCheckOrder>& rx_cka_batch_check_order_list() const { return orders_; }
  const List<PLRXCkaBatchCheckRecord>& rx_cka_batch_check_record_list() const { return records_; }
  const Rows<PLRXCkaBatchCheckImg>& rx_cka_batch_check_img_list() const { return images_; }

  // Applies the answer; YES when some row was not confirmed (refused, or an answer list shorter
  // than the rows sent), NO otherwise.
  bool saveAllUploadObjectsWithDictionary(const os::Value& reply);
  // The last answer entry (problems, then records, then photos) with an "id" and "resultCode" 0,
  // or an empty dictionary.
  static os::Value uploadResult(const os::Value& reply);

  // Confirms every collected photo whose object key is `path`, once its file went up.
  void updateDbImageDatasWithImagePaths(const std::string& path);
  // Confirms one photo row.
  void updateOrderImageModelState(const std::shared_ptr<PLRXCkaBatchCheckImg>& photo);
  // Moves a file, creating the target's folder when missing. YES when either path is missing or
  // there is no file to move; otherwise whether the move worked, with the reason in `error`.
  static bool moveFileAtPath(const std::optional<std::string>& path,
                             const std::optional<std::string>& toPath,
                             std::string* error = nullptr);

 private:
  // Marks the row in step (flag 4 in memory and in its table) while the stored row still equals
  // the collected one; false when it changed or is gone.
  template <typename R>
  bool confirm(const std::shared_ptr<R>& row, const std::string& table);
  template <typename R>
  void applyAnswers(const Rows<R>& rows, const os::Value& answers, const std::string& table,
                    bool& missing);

  bool needUpload_ = false;
  List<PLRXCkaBatchCheckOrder> orders_;
  List<PLRXCkaBatchCheckRecord> records_;
  Rows<PLRXCkaBatchCheckImg> images_;
};
