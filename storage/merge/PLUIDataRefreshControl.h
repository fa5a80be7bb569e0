#pragma once
// Incremental refresh of a downloaded check-acceptance batch. The control measures the newest
// modification time of fifteen tables; the refresh body carries them to the server, and the
// reply's rows are written back in two passes: the first finds each row by its table's match
// column (id, or unid for problems, reviews and their photos), the second by id. Every written
// row is the server row read into its row record and turned back into a dictionary; tables
// marked with a flag write the record's upload flag, the others never touch that column. The
// server wins per row; nothing is deleted locally.
//
// Reply: "cka_batch_info" is one row (an object); every other member is an array of rows.
// Members of another shape, and (first pass) empty arrays, are skipped.
#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/net/PLRequestRootModel.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"
#include "storage/merge/PLBatchBoundControl.h"
#include "storage/merge/PLRefreshMergeControl.h"

// Entries of the refresh body; every number is sent as a JSON number.
// The batch row: "id" is the batch id.
class PLModifyUIModel final : public PLModel<PLModifyUIModel> {
 public:
  std::int64_t ID = 0;
  std::int64_t last_modified_time = 0;
  static Fields fields() { return {PL_FIELD(ID, "id"), PL_FIELD(last_modified_time)}; }
};
// Tables keyed to the batch by "batch_info_id".
class PLbatcInfohModifyUIModel final : public PLModel<PLbatcInfohModifyUIModel> {
 public:
  std::int64_t batch_info_id = 0;
  std::int64_t last_modified_time = 0;
  static Fields fields() { return {PL_FIELD(batch_info_id), PL_FIELD(last_modified_time)}; }
};
// Tables keyed to the batch by "batch_id".
class PLbatchModifyUIModel final : public PLModel<PLbatchModifyUIModel> {
 public:
  std::int64_t batch_id = 0;
  std::int64_t last_modified_time = 0;
  static Fields fields() { return {PL_FIELD(batch_id), PL_FIELD(last_modified_time)}; }
};
// The company's check lists, shared by every batch.
class PLcheckModifyUIModel final : public PLModel<PLcheckModifyUIModel> {
 public:
  std::int64_t last_modified_time = 0;
  static Fields fields() { return {PL_FIELD(last_modified_time)}; }
};

// The refresh body of "/yqxcka/cka/app/orders/download": one entry per table, named by it.
class PLUImodifyModel final : public PLModel<PLUImodifyModel, PLRequestRootModel> {
 public:
  std::shared_ptr<PLModifyUIModel> cka_batch_info;
  std::shared_ptr<PLbatcInfohModifyUIModel> cka_order;
  std::shared_ptr<PLbatcInfohModifyUIModel> cka_batch_manager;
  std::shared_ptr<PLbatcInfohModifyUIModel> cka_batch_engineer;
  std::shared_ptr<PLbatcInfohModifyUIModel> cka_batch_engineer_sys;
  std::shared_ptr<PLbatcInfohModifyUIModel> cka_order_imgs;
  std::shared_ptr<PLbatcInfohModifyUIModel> cka_order_checklog;
  std::shared_ptr<PLbatcInfohModifyUIModel> cka_order_checklog_img;
  std::shared_ptr<PLcheckModifyUIModel> cka_check_sys;
  std::shared_ptr<PLcheckModifyUIModel> cka_check_project;
  std::shared_ptr<PLcheckModifyUIModel> cka_check_standard;
  std::shared_ptr<PLcheckModifyUIModel> cka_check_problem;
  std::shared_ptr<PLcheckModifyUIModel> cka_check_position;
  std::shared_ptr<PLbatchModifyUIModel> cka_batch_sys;
  std::shared_ptr<PLbatchModifyUIModel> cka_batch_building;

  static Fields fields() {
    return {PL_FIELD(cka_batch_info),         PL_FIELD(cka_order),
            PL_FIELD(cka_batch_manager),      PL_FIELD(cka_batch_engineer),
            PL_FIELD(cka_batch_engineer_sys), PL_FIELD(cka_order_imgs),
            PL_FIELD(cka_order_checklog),     PL_FIELD(cka_order_checklog_img),
            PL_FIELD(cka_check_sys),          PL_FIELD(cka_check_project),
            PL_FIELD(cka_check_standard),     PL_FIELD(cka_check_problem),
            PL_FIELD(cka_check_position),     PL_FIELD(cka_batch_sys),
            PL_FIELD(cka_batch_building)};
  }
};

// Kept by the refresh task on the control; the control never calls it.
class UIUpdateSuccessDelegate {
 public:
  virtual ~UIUpdateSuccessDelegate() = default;
  virtual void haveFinishedUpdate() = 0;
};

class PLUIDataRefreshControl final
    : public PLModelControl<PLUIDataRefreshControl,
                            PLBatchBoundControl<PLUIBaseInfoModel, PLRefreshMergeControl>> {
 public:
  const std::weak_ptr<UIUpdateSuccessDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<UIUpdateSuccessDelegate> delegate) {
    delegate_ = std::move(delegate);
  }

  // The watermarks are read and set by name, "<table>_maxUptime" (maxUptime()).

  // The refresh body: every entry carries its own table's watermark and, where its model has
  // one, the batch id (the `ID` of the batch).
  std::shared_ptr<PLUImodifyModel> modifyModel() const;

 protected:
  std::span<const Watermark> watermarks() const override;
  void firstPass(PLMergeWriter& writer, const os::Value& reply) override;
  void secondPass(PLMergeWriter& writer, const os::Value& reply) override;

 private:
  std::weak_ptr<UIUpdateSuccessDelegate> delegate_;
};
