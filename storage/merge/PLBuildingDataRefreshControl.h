#pragma once
// Incremental refresh of a downloaded house-inspection batch building. The control measures, for
// fifteen tables, the newest modification time its database holds; the refresh body carries
// them to the server, and the reply's rows are merged back: every returned row replaces the
// columns it carries in the local row with its key (by id or by unid), whatever that row's upload
// flag says, or is inserted. Nothing is deleted locally. Base rows never write the upload flag.
//
// Reply: one member per table, an object whose "result" array holds the rows, keyed by column
// name. Rows that are not objects, members of another shape and tables the file lacks are
// skipped; a row member that is not a column of its table is not written.
#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/net/PLRequestRootModel.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/merge/PLBatchBoundControl.h"
#include "storage/merge/PLRefreshMergeControl.h"

// The watermark of one table, sent as one entry of the refresh body.
class PLModifyModel final : public PLModel<PLModifyModel> {
 public:
  std::int64_t batch_id = 0;            // the batch building's `batchId`
  std::int64_t building_id = 0;         // the batch building's `building`
  std::int64_t last_modified_time = 0;  // milliseconds since 1970; 0 asks for the whole table

  static Fields fields() {
    return {PL_FIELD(batch_id), PL_FIELD(building_id), PL_FIELD(last_modified_time)};
  }
};

// The refresh body of "/app/hi/hiManage/hiDataUpdate": one entry per table asked for; absent
// entries are left out.
class PLBuildingmodifyModel final : public PLModel<PLBuildingmodifyModel, PLRequestRootModel> {
 public:
  std::shared_ptr<PLModifyModel> hi_inspection_room_map;
  std::shared_ptr<PLModifyModel> hi_order_map;
  std::shared_ptr<PLModifyModel> hi_reception_record_map;
  std::shared_ptr<PLModifyModel> hi_delivery_record_map;
  std::shared_ptr<PLModifyModel> hi_unaccepted_record_map;
  std::shared_ptr<PLModifyModel> hi_order_img_map;
  std::shared_ptr<PLModifyModel> base_position_map;
  std::shared_ptr<PLModifyModel> base_builder_map;
  std::shared_ptr<PLModifyModel> base_layout_coordinate_map;
  std::shared_ptr<PLModifyModel> base_pos_production_map;
  std::shared_ptr<PLModifyModel> base_problem_map;
  std::shared_ptr<PLModifyModel> base_project_layout_map;
  std::shared_ptr<PLModifyModel> base_scope_responsibilit_map;
  std::shared_ptr<PLModifyModel> base_check_position_map;
  std::shared_ptr<PLModifyModel> hi_online_inspect_room_materials_map;

  static Fields fields() {
    return {PL_FIELD(hi_inspection_room_map),
            PL_FIELD(hi_order_map),
            PL_FIELD(hi_reception_record_map),
            PL_FIELD(hi_delivery_record_map),
            PL_FIELD(hi_unaccepted_record_map),
            PL_FIELD(hi_order_img_map),
            PL_FIELD(base_position_map),
            PL_FIELD(base_builder_map),
            PL_FIELD(base_layout_coordinate_map),
            PL_FIELD(base_pos_production_map),
            PL_FIELD(base_problem_map),
            PL_FIELD(base_project_layout_map),
            PL_FIELD(base_scope_responsibilit_map),
            PL_FIELD(base_check_position_map),
            PL_FIELD(hi_online_inspect_room_materials_map)};
  }
};

// The first pass merges the eight base tables (updateBaseTableWithHouseInspectiondata), the
// second the house-inspection tables.
class PLBuildingDataRefreshControl final
    : public PLModelControl<PLBuildingDataRefreshControl,
                            PLBatchBoundControl<PLBaseInfoModel, PLRefreshMergeControl>> {
 public:
  // The watermarks, 0 until measured (and for an empty or missing table).
  std::uint64_t rel_room_maxUptime() const { return maxUptime("rel_room_maxUptime"); }
  std::uint64_t problem_log_maxUptime() const { return maxUptime("problem_log_maxUptime"); }
  std::uint64_t reception_info_maxUptime() const { return maxUptime("reception_info_maxUptime"); }
  std::uint64_t delivery_info_maxUptime() const { return maxUptime("delivery_info_maxUptime"); }
  std::uint64_t unaccepted_reason_maxUptime() const {
    return maxUptime("unaccepted_reason_maxUptime");
  }
  std::uint64_t hi_order_img_maxUptime() const { return maxUptime("hi_order_img_maxUptime"); }
  std::uint64_t position_maxUptime() const { return maxUptime("position_maxUptime"); }
  std::uint64_t builder_maxUptime() const { return maxUptime("builder_maxUptime"); }
  std::uint64_t coordinate_maxUptime() const { return maxUptime("coordinate_maxUptime"); }
  std::uint64_t pos_production_maxUptime() const { return maxUptime("pos_production_maxUptime"); }
  std::uint64_t problem_maxUptime() const { return maxUptime("problem_maxUptime"); }
  std::uint64_t residence_design_maxUptime() const {
    return maxUptime("residence_design_maxUptime");
  }
  std::uint64_t scope_responsibilit_maxUptime() const {
    return maxUptime("scope_responsibilit_maxUptime");
  }
  std::uint64_t check_position_maxUptime() const { return maxUptime("check_position_maxUptime"); }
  std::uint64_t inspect_materials_maxUptime() const {
    return maxUptime("inspect_materials_maxUptime");
  }

  // The refresh body from the measured watermarks: rooms, positions and materials for an online
  // room-check batch building (isRemoteInspection 1); every table but the materials otherwise.
  std::shared_ptr<PLBuildingmodifyModel> modifyModel() const;

 protected:
  std::span<const Watermark> watermarks() const override;
  void firstPass(PLMergeWriter& writer, const os::Value& reply) override;
  void secondPass(PLMergeWriter& writer, const os::Value& reply) override;
};
