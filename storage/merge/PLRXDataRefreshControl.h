#pragma once
// Incremental refresh of a downloaded second-line batch building, in the manner of the
// check-acceptance refresh: one watermark per table, a body with the batch, project and building
// ids and one entry per table (none for the discipline/item table), and two passes over the
// reply, both finding rows by the table's match column (unid for check records, problems and
// photos, id for the rest). The discipline/item table is replaced by the reply's rows when the
// reply carries that member as an array (an empty array empties it); without it the table stays.
//
// Reply: one member per table, each an array of rows; members of another shape, and (first
// pass) empty arrays, are skipped.
#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/net/PLRequestRootModel.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"
#include "storage/merge/PLBatchBoundControl.h"
#include "storage/merge/PLRefreshMergeControl.h"

// The watermark of one table in the second-line refresh body.
class PLRXmodifyModel final : public PLModel<PLRXmodifyModel> {
 public:
  std::int64_t last_modified_time = 0;  // milliseconds since 1970; 0 asks for the whole table
  static Fields fields() { return {PL_FIELD(last_modified_time)}; }
};

// The refresh body of "/yqxcka/rx/app/getRxCkaUpdateData".
class PLmodifyRXModel final : public PLModel<PLmodifyRXModel, PLRequestRootModel> {
 public:
  std::int64_t batch_id = 0;
  std::int64_t project_id = 0;
  std::int64_t building_id = 0;
  std::shared_ptr<PLRXmodifyModel> rx_cka_batch_check_img_map;
  std::shared_ptr<PLRXmodifyModel> rx_cka_batch_check_order_map;
  std::shared_ptr<PLRXmodifyModel> rx_cka_batch_check_record_map;
  std::shared_ptr<PLRXmodifyModel> rx_cka_batch_room_map;
  std::shared_ptr<PLRXmodifyModel> rx_cka_batch_preset_room_standard_relation_map;
  std::shared_ptr<PLRXmodifyModel> rx_cka_batch_room_equipment_info_map;
  std::shared_ptr<PLRXmodifyModel> rx_cka_batch_engineer_major_info_map;
  std::shared_ptr<PLRXmodifyModel> cka_corpus_map;

  static Fields fields() {
    return {PL_FIELD(batch_id),
            PL_FIELD(project_id),
            PL_FIELD(building_id),
            PL_FIELD(rx_cka_batch_check_img_map),
            PL_FIELD(rx_cka_batch_check_order_map),
            PL_FIELD(rx_cka_batch_check_record_map),
            PL_FIELD(rx_cka_batch_room_map),
            PL_FIELD(rx_cka_batch_preset_room_standard_relation_map),
            PL_FIELD(rx_cka_batch_room_equipment_info_map),
            PL_FIELD(rx_cka_batch_engineer_major_info_map),
            PL_FIELD(cka_corpus_map)};
  }
};

// Kept by the refresh task on the control; the control never calls it.
class RXUpdateSuccessDelegate {
 public:
  virtual ~RXUpdateSuccessDelegate() = default;
  virtual void haveFinishedUpdate() = 0;
};

class PLRXDataRefreshControl final
    : public PLModelControl<PLRXDataRefreshControl,
                            PLBatchBoundControl<PLRXBaseInfoModel, PLRefreshMergeControl>> {
 public:
  const std::weak_ptr<RXUpdateSuccessDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<RXUpdateSuccessDelegate> delegate) {
    delegate_ = std::move(delegate);
  }

  // The watermarks are read and set by name: "<table>_maxUptime", and "rx_cka_corpus_maxUptime"
  // for "cka_corpus" (maxUptime()).

  // The refresh body: the batch building's ids and the eight table entries.
  std::shared_ptr<PLmodifyRXModel> modifyModel() const;

 protected:
  std::span<const Watermark> watermarks() const override;
  void firstPass(PLMergeWriter& writer, const os::Value& reply) override;
  void secondPass(PLMergeWriter& writer, const os::Value& reply) override;

 private:
  std::weak_ptr<RXUpdateSuccessDelegate> delegate_;
};
