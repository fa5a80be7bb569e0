#include "storage/merge/PLBuildingDataRefreshControl.h"

#include "foundation/text/PLString.h"
#include "storage/db/house/PLPositionModel.h"
#include "storage/db/house/PLReceptioninfoModel.h"

namespace {

constexpr PLRefreshMergeControl::Watermark kWatermarks[] = {
    {"hi_inspection_room", "rel_room_maxUptime"},
    {"hi_order", "problem_log_maxUptime"},
    {"hi_reception_record", "reception_info_maxUptime"},
    {"hi_delivery_record", "delivery_info_maxUptime"},
    {"hi_unaccepted_record", "unaccepted_reason_maxUptime"},
    {"hi_order_img", "hi_order_img_maxUptime"},
    {"base_position", "position_maxUptime"},
    {"base_builder", "builder_maxUptime"},
    {"base_layout_coordinate", "coordinate_maxUptime"},
    {"base_pos_production", "pos_production_maxUptime"},
    {"base_problem", "problem_maxUptime"},
    {"base_project_layout", "residence_design_maxUptime"},
    {"base_scope_responsibilit", "scope_responsibilit_maxUptime"},
    {"base_check_position", "check_position_maxUptime"},
    {"hi_online_inspect_room_materials", "inspect_materials_maxUptime", "lastModifiedTime"},
};

// Base rows go through their row record and never carry the upload flag.
struct BaseTable {
  const char* table;
  PLMerge::Form form;
};
const BaseTable kBaseTables[] = {
    {"base_position", &PLMerge::writtenForm<PLPositionModel>},
    {"base_builder", &PLMerge::writtenForm<PLBuilderModel>},
    {"base_layout_coordinate", &PLMerge::writtenForm<PLCoordinateModel>},
    {"base_pos_production", &PLMerge::writtenForm<PLPosProductionModel>},
    {"base_problem", &PLMerge::writtenForm<PLProblemModel>},
    {"base_project_layout", &PLMerge::writtenForm<PLResidenceDesignModel>},
    {"base_scope_responsibilit", &PLMerge::writtenForm<PLScopeResponsibilitModel>},
    {"base_check_position", &PLMerge::writtenForm<PLCheckPositionModel>},
};

// How a house row finds its local row, and when an existing row is updated at all.
enum class Key { Id, Unid };
enum class UpdateWhen {
  NonZeroId,  // the row has "id" and its integer value is not 0
  TextUnid,   // the row's "unid" is a non-empty text
  IdAndUnid,  // the row has "id" and its "unid" is not empty
};
struct HouseTable {
  const char* table;
  Key key;
  UpdateWhen updateWhen;
};
// In the order of merging.
constexpr HouseTable kHouseTables[] = {
    {"hi_inspection_room", Key::Id, UpdateWhen::NonZeroId},
    {"hi_order", Key::Unid, UpdateWhen::TextUnid},
    {"hi_reception_record", Key::Id, UpdateWhen::NonZeroId},
    {"hi_delivery_record", Key::Id, UpdateWhen::NonZeroId},
    {"hi_unaccepted_record", Key::Unid, UpdateWhen::TextUnid},
    {"hi_order_img", Key::Unid, UpdateWhen::IdAndUnid},
    {"hi_online_inspect_room_materials", Key::Unid, UpdateWhen::IdAndUnid},
};
constexpr const char* kUnacceptedTable = "hi_unaccepted_record";

bool updateRuns(UpdateWhen when, const os::Value& row) {
  const os::Value& unid = os::member(row, "unid");
  switch (when) {
    case UpdateWhen::NonZeroId:
      return row.contains("id") && os::integerValue(row["id"]) != 0;
    case UpdateWhen::TextUnid:
      return unid.is_string() && !unid.get_ref<const std::string&>().empty();
    case UpdateWhen::IdAndUnid:
      return row.contains("id") && !PLString::isNilOrEmpty(unid);
  }
  return false;
}

// The value the local row is looked up by: the id as an integer (0 when absent), or the unid's
// text (nothing is found without one).
os::Value lookupValue(Key key, const os::Value& row) {
  if (key == Key::Id) return os::integerValue(os::member(row, "id"));
  auto unid = os::stringValue(os::member(row, "unid"));
  return unid ? os::Value(*unid) : os::Value();
}

void mergeHouseRow(PLMergeWriter& writer, const HouseTable& t, const os::Value& row) {
  const char* column = t.key == Key::Id ? "id" : "unid";
  // Most rows carry their key as the lookup reads it (an integer id, a text unid): one
  // statement then finds and updates the row, or tells that it is missing.
  const os::Value& key = os::member(row, column);
  if (updateRuns(t.updateWhen, row) &&
      (t.key == Key::Id ? key.is_number_integer() && os::integerValue(key) == key
                        : key.is_string())) {
    writer.updateOrInsert(t.table, row, column, key);
    return;
  }
  if (writer.exists(t.table, column, lookupValue(t.key, row))) {
    // A member the table has no column for (a delivery row's "createddate" on older files) is
    // not written.
    if (updateRuns(t.updateWhen, row)) writer.update(t.table, row, column, row[column]);
  } else {
    writer.insert(t.table, row);
  }
}

}  // namespace

std::span<const PLRefreshMergeControl::Watermark> PLBuildingDataRefreshControl::watermarks() const {
  return kWatermarks;
}

std::shared_ptr<PLBuildingmodifyModel> PLBuildingDataRefreshControl::modifyModel() const {
  auto body = PLBuildingmodifyModel::model();
  const auto& building = checkModel();
  auto entry = [&](const char* key) {
    auto e = PLModifyModel::model();
    if (building) {
      e->batch_id = building->batchId;
      e->building_id = building->building;
    }
    e->last_modified_time = static_cast<std::int64_t>(maxUptime(key));
    return e;
  };
  body->hi_inspection_room_map = entry("rel_room_maxUptime");
  body->base_position_map = entry("position_maxUptime");
  if (building && building->isRemoteInspection == 1) {
    body->hi_online_inspect_room_materials_map = entry("inspect_materials_maxUptime");
    return body;
  }
  body->hi_order_map = entry("problem_log_maxUptime");
  body->hi_reception_record_map = entry("reception_info_maxUptime");
  body->hi_delivery_record_map = entry("delivery_info_maxUptime");
  body->hi_unaccepted_record_map = entry("unaccepted_reason_maxUptime");
  body->hi_order_img_map = entry("hi_order_img_maxUptime");
  body->base_builder_map = entry("builder_maxUptime");
  body->base_layout_coordinate_map = entry("coordinate_maxUptime");
  body->base_project_layout_map = entry("residence_design_maxUptime");
  body->base_pos_production_map = entry("pos_production_maxUptime");
  body->base_problem_map = entry("problem_maxUptime");
  body->base_scope_responsibilit_map = entry("scope_responsibilit_maxUptime");
  body->base_check_position_map = entry("check_position_maxUptime");
  return body;
}

void PLBuildingDataRefreshControl::firstPass(PLMergeWriter& writer, const os::Value& reply) {
  for (const auto& t : kBaseTables) {
    const os::Value& rows = os::member(os::member(reply, t.table), "result");
    if (!rows.is_array()) continue;
    for (const auto& row : rows) {
      if (writer.failed()) return;
      if (row.is_object()) writeRow(writer, t.table, "id", row, t.form(row, false));
    }
  }
}

void PLBuildingDataRefreshControl::secondPass(PLMergeWriter& writer, const os::Value& reply) {
  for (const auto& t : kHouseTables) {
    const os::Value& member = os::member(reply, t.table);
    if (!member.is_object()) continue;
    const os::Value& rows = os::member(member, "result");
    if (!rows.is_array()) continue;
    const bool throughModel = std::string_view(t.table) == kUnacceptedTable;
    for (const auto& row : rows) {
      if (writer.failed()) return;
      if (!row.is_object()) continue;
      if (throughModel) {
        mergeHouseRow(writer, t, PLMerge::writtenForm<PLUnacceptedReasonModel>(row, true));
      } else {
        mergeHouseRow(writer, t, row);
      }
    }
  }
}
