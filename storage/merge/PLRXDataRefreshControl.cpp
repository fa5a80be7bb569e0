/*
 * Drives an incremental refresh of the rx tables from three static lists: which high-water mark
 * belongs to which table, how each table's rows are matched and converted, and which tables are
 * written twice. The marks go out in the request body, so the reply can be merged by firstPass()
 * and then secondPass() through one PLMergeWriter. Both passes look up rows in the reply by table
 * name and stop at the first row after the writer has failed, leaving the outcome to its finish().
 */
#include "storage/merge/PLRXDataRefreshControl.h"

#include <string_view>

#include "storage/db/rx/PLRXCkaBatchRoom.h"

namespace {

// Each pair is a table and the key its mark is kept under. The key can't be derived from the table
// name: cka_corpus uses rx_cka_corpus_maxUptime. modifyModel() repeats these keys as literals, so
// a renamed key must change in both places.
constexpr PLRefreshMergeControl::Watermark kWatermarks[] = {
    {"rx_cka_batch_preset_room_standard_relation",
     "rx_cka_batch_preset_room_standard_relation_maxUptime"},
    {"rx_cka_batch_check_record", "rx_cka_batch_check_record_maxUptime"},
    {"rx_cka_batch_room", "rx_cka_batch_room_maxUptime"},
    {"rx_cka_batch_check_img", "rx_cka_batch_check_img_maxUptime"},
    {"rx_cka_batch_check_order", "rx_cka_batch_check_order_maxUptime"},
    {"rx_cka_batch_room_equipment_info", "rx_cka_batch_room_equipment_info_maxUptime"},
    {"rx_cka_batch_engineer_major_info", "rx_cka_batch_engineer_major_info_maxUptime"},
    {"rx_cka_all_major_item", "rx_cka_all_major_item_maxUptime"},
    {"cka_corpus", "rx_cka_corpus_maxUptime"},
};

constexpr const char* kMajorItemTable = "rx_cka_all_major_item";

// `match` is the key column handed to writeRow(): "unid" for the tables whose first pass writes
// the flag, "id" for the others.
struct RXTable {
  const char* table;
  const char* match;
  bool flag;  // whether the first pass writes the upload flag
  PLMerge::Form form;
};
// In the order of the first pass.
const RXTable kTables[] = {
    {"rx_cka_batch_check_record", "unid", true, &PLMerge::writtenForm<PLRXCkaBatchCheckRecord>},
    {"rx_cka_batch_preset_room_standard_relation", "id", false,
     &PLMerge::writtenForm<PLRXCkaBatchPresetRoomStandardRelation>},
    {"rx_cka_batch_room", "id", false, &PLMerge::writtenForm<PLRXCkaBatchRoom>},
    {"rx_cka_batch_check_img", "unid", true, &PLMerge::writtenForm<PLRXCkaBatchCheckImg>},
    {"rx_cka_batch_check_order", "unid", true, &PLMerge::writtenForm<PLRXCkaBatchCheckOrder>},
    {"rx_cka_batch_room_equipment_info", "id", false,
     &PLMerge::writtenForm<PLRXCkaBatchRoomEquipmentInfo>},
    {"rx_cka_batch_engineer_major_info", "id", false,
     &PLMerge::writtenForm<PLRXCkaBatchEngineerMajorInfo>},
    {kMajorItemTable, "id", false, &PLMerge::writtenForm<PLRXCkaAllMajorItem>},
    {"cka_corpus", "id", false, &PLMerge::writtenForm<PLRXCkaCorpus>},
};
// The second pass writes these again, with the upload flag.
constexpr const char* kSecondPass[] = {"rx_cka_batch_check_order", "rx_cka_batch_check_img",
                                       "cka_corpus"};

}  // namespace

std::span<const PLRefreshMergeControl::Watermark> PLRXDataRefreshControl::watermarks() const {
  return kWatermarks;
}

std::shared_ptr<PLmodifyRXModel> PLRXDataRefreshControl::modifyModel() const {
  auto entry = [&](const char* key) {
    auto e = PLRXmodifyModel::model();
    e->last_modified_time = static_cast<std::int64_t>(maxUptime(key));
    return e;
  };
  auto body = PLmodifyRXModel::model();
  // Without a check model the three ids keep what model() gave them, and the marks are still
  // filled in.
  if (const auto& building = checkModel()) {
    body->batch_id = building->batchId;
    body->project_id = building->projectId;
    body->building_id = building->building;
  }
  body->rx_cka_batch_check_img_map = entry("rx_cka_batch_check_img_maxUptime");
  body->rx_cka_batch_check_order_map = entry("rx_cka_batch_check_order_maxUptime");
  body->rx_cka_batch_check_record_map = entry("rx_cka_batch_check_record_maxUptime");
  body->rx_cka_batch_room_map = entry("rx_cka_batch_room_maxUptime");
  body->rx_cka_batch_preset_room_standard_relation_map =
      entry("rx_cka_batch_preset_room_standard_relation_maxUptime");
  body->rx_cka_batch_room_equipment_info_map = entry("rx_cka_batch_room_equipment_info_maxUptime");
  body->rx_cka_batch_engineer_major_info_map = entry("rx_cka_batch_engineer_major_info_maxUptime");
  body->cka_corpus_map = entry("rx_cka_corpus_maxUptime");
  return body;
}

void PLRXDataRefreshControl::firstPass(PLMergeWriter& writer, const os::Value& reply) {
  // The discipline/item list is replaced whole, but only by a reply that carries it: a refresh
  // without it must not leave the choice list empty.
  if (os::member(reply, kMajorItemTable).is_array()) writer.deleteAll(kMajorItemTable);
  for (const auto& t : kTables) {
    const os::Value& rows = os::member(reply, t.table);
    if (!rows.is_array() || rows.empty()) continue;
    for (const auto& row : rows) {
      if (writer.failed()) return;
      if (row.is_object()) writeRow(writer, t.table, t.match, row, t.form(row, t.flag));
    }
  }
}

void PLRXDataRefreshControl::secondPass(PLMergeWriter& writer, const os::Value& reply) {
  for (const char* name : kSecondPass) {
    const os::Value& rows = os::member(reply, name);
    if (!rows.is_array()) continue;
    for (const auto& t : kTables) {
      // Comparing through string_view compares the text; two plain const char* would compare
      // addresses.
      if (std::string_view(t.table) != name) continue;
      for (const auto& row : rows) {
        if (writer.failed()) return;
        // The flag is passed as true whatever the table's entry says, so a cka_corpus row is
        // written first without it and then with it.
        if (row.is_object()) writeRow(writer, t.table, t.match, row, t.form(row, true));
      }
    }
  }
}
