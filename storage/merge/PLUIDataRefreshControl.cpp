/*
 * Builds the refresh request for a batch from the stored watermarks and merges the reply table by
 * table. One static table drives both passes: it names the match column, the record type each
 * server row is read through and whether the upload flag is written. The first pass finds rows by
 * that match column; the second goes over all but the batch row again and finds them by server id.
 * The second relies on the first having already stored the rows that have only a unid.
 */
#include "storage/merge/PLUIDataRefreshControl.h"

#include <string_view>

#include "storage/db/cka/PLCkaBatchInfoModel.h"
#include "storage/db/cka/PLCkaOrderModel.h"

namespace {

// Each key is the table name followed by "_maxUptime", and modifyModel() builds the same text to
// read it back. A key spelled otherwise would be unknown there and read as 0.
constexpr PLRefreshMergeControl::Watermark kWatermarks[] = {
    {"cka_batch_info", "cka_batch_info_maxUptime"},
    {"cka_batch_sys", "cka_batch_sys_maxUptime"},
    {"cka_check_problem", "cka_check_problem_maxUptime"},
    {"cka_check_sys", "cka_check_sys_maxUptime"},
    {"cka_batch_engineer_sys", "cka_batch_engineer_sys_maxUptime"},
    {"cka_batch_engineer", "cka_batch_engineer_maxUptime"},
    {"cka_batch_building", "cka_batch_building_maxUptime"},
    {"cka_check_position", "cka_check_position_maxUptime"},
    {"cka_check_project", "cka_check_project_maxUptime"},
    {"cka_check_standard", "cka_check_standard_maxUptime"},
    {"cka_batch_manager", "cka_batch_manager_maxUptime"},
    {"cka_order_imgs", "cka_order_imgs_maxUptime"},
    {"cka_order", "cka_order_maxUptime"},
    {"cka_order_checklog", "cka_order_checklog_maxUptime"},
    {"cka_order_checklog_img", "cka_order_checklog_img_maxUptime"},
};

constexpr const char* kBatchInfoTable = "cka_batch_info";
constexpr const char* kEngineerSysTable = "cka_batch_engineer_sys";

// The form pointer hides the record type, so a single loop can serve tables with different
// records. Without the flag, the form leaves out the upload flag's column.
struct CkaTable {
  const char* table;
  const char* match;  // the first pass's match column
  bool flag;          // whether the written row carries the upload flag
  PLMerge::Form form;
};
// In the order of the first pass.
const CkaTable kTables[] = {
    {kBatchInfoTable, "id", true, &PLMerge::writtenForm<PLCkaBatchInfoModel>},
    {"cka_batch_sys", "id", true, &PLMerge::writtenForm<PLCkaBatchSysModel>},
    {"cka_check_project", "id", false, &PLMerge::writtenForm<PLCkaCheckProjectModel>},
    {"cka_check_sys", "id", false, &PLMerge::writtenForm<PLCkaCheckSysModel>},
    {"cka_order", "unid", true, &PLMerge::writtenForm<PLCkaOrderModel>},
    {kEngineerSysTable, "id", true, &PLMerge::writtenForm<PLCkaBatchEngineerSysModel>},
    {"cka_batch_engineer", "id", false, &PLMerge::writtenForm<PLCkaBatchEngineerModel>},
    {"cka_batch_building", "id", true, &PLMerge::writtenForm<PLCkaBatchBuildingModel>},
    {"cka_check_position", "id", false, &PLMerge::writtenForm<PLCkaCheckPositionModel>},
    {"cka_check_problem", "id", false, &PLMerge::writtenForm<PLCkaCheckProblemModel>},
    {"cka_check_standard", "id", false, &PLMerge::writtenForm<PLCkaCheckStandardModel>},
    {"cka_batch_manager", "id", false, &PLMerge::writtenForm<PLCkaBatchManagerModel>},
    {"cka_order_imgs", "unid", true, &PLMerge::writtenForm<PLUIPhotosModel>},
    {"cka_order_checklog", "unid", true, &PLMerge::writtenForm<PLCkaOrderCheckLogModel>},
    {"cka_order_checklog_img", "unid", true, &PLMerge::writtenForm<PLCkaOrderChecklogImgModel>},
};

// The second pass takes every table but the batch row again, in this order, and finds rows by id.
constexpr const char* kSecondPass[] = {
    "cka_batch_sys",      "cka_check_project",     "cka_check_sys",      "cka_order",
    "cka_batch_engineer", kEngineerSysTable,       "cka_batch_building", "cka_check_position",
    "cka_check_problem",  "cka_check_standard",    "cka_order_imgs",     "cka_batch_manager",
    "cka_order_checklog", "cka_order_checklog_img"};

// The fallback is the batch row's entry, whose form would read a row as the wrong record. Every
// name in kSecondPass has an entry in kTables, so it is not reached; a name added there needs an
// entry here too.
const CkaTable& tableNamed(std::string_view name) {
  for (const auto& t : kTables) {
    if (name == t.table) return t;
  }
  return kTables[0];
}

// An engineer row without "sign_path" writes empty signature paths; with the member (even
// empty) the local file path is kept.
os::Value secondForm(const CkaTable& t, const os::Value& row) {
  // The string_view compares the text of the names, where comparing the two pointers would depend
  // on how the literals are stored.
  if (std::string_view(t.table) != kEngineerSysTable || row.contains("sign_path"))
    return t.form(row, t.flag);
  auto model = PLCkaBatchEngineerSysModel::fromDictionary(row);
  // This form is written after the first pass's one, so the empty paths are what remains in the
  // row.
  model->sign_path = "";
  model->local_sign_path = "";
  // The dictionary is returned whole because this table's entry carries the upload flag; were that
  // entry changed to false, the flag would have to be removed here as well.
  return model->toDictionary();
}

}  // namespace

// The span points at a static array, so it stays valid independently of the control.
std::span<const PLRefreshMergeControl::Watermark> PLUIDataRefreshControl::watermarks() const {
  return kWatermarks;
}

// Only reads watermarks already held, so queryMaxUptime() has to run first; a table not measured
// goes out with time 0. For batch 42, cka_order is asked for with batch_info_id 42, cka_batch_sys
// with batch_id 42, and cka_check_sys with its time alone.
std::shared_ptr<PLUImodifyModel> PLUIDataRefreshControl::modifyModel() const {
  // Without a batch the id is 0, and the body is still built in full.
  const std::int64_t batchId = checkModel() ? checkModel()->ID : 0;
  auto time = [&](const char* table) {
    return static_cast<std::int64_t>(maxUptime(std::string(table) + "_maxUptime"));
  };
  auto byBatchInfo = [&](const char* table) {
    auto e = PLbatcInfohModifyUIModel::model();
    e->batch_info_id = batchId;
    e->last_modified_time = time(table);
    return e;
  };
  auto byBatch = [&](const char* table) {
    auto e = PLbatchModifyUIModel::model();
    e->batch_id = batchId;
    e->last_modified_time = time(table);
    return e;
  };
  // The check lists are requested by time only; their entries are given no batch id.
  auto checkList = [&](const char* table) {
    auto e = PLcheckModifyUIModel::model();
    e->last_modified_time = time(table);
    return e;
  };
  auto body = PLUImodifyModel::model();
  body->cka_batch_info = PLModifyUIModel::model();
  body->cka_batch_info->ID = batchId;
  body->cka_batch_info->last_modified_time = time("cka_batch_info");
  body->cka_order = byBatchInfo("cka_order");
  body->cka_batch_manager = byBatchInfo("cka_batch_manager");
  body->cka_batch_engineer = byBatchInfo("cka_batch_engineer");
  body->cka_batch_engineer_sys = byBatchInfo("cka_batch_engineer_sys");
  body->cka_order_imgs = byBatchInfo("cka_order_imgs");
  body->cka_order_checklog = byBatchInfo("cka_order_checklog");
  body->cka_order_checklog_img = byBatchInfo("cka_order_checklog_img");
  body->cka_check_sys = checkList("cka_check_sys");
  body->cka_check_project = checkList("cka_check_project");
  body->cka_check_standard = checkList("cka_check_standard");
  body->cka_check_problem = checkList("cka_check_problem");
  body->cka_check_position = checkList("cka_check_position");
  body->cka_batch_sys = byBatch("cka_batch_sys");
  body->cka_batch_building = byBatch("cka_batch_building");
  return body;
}

void PLUIDataRefreshControl::firstPass(PLMergeWriter& writer, const os::Value& reply) {
  for (const auto& t : kTables) {
    const os::Value& member = os::member(reply, t.table);
    if (std::string_view(t.table) == kBatchInfoTable) {
      // The batch row arrives as a single object, not as an array, so it is handled before the
      // array test below, which would skip it.
      if (member.is_object()) writeRow(writer, t.table, t.match, member, t.form(member, t.flag));
      continue;
    }
    if (!member.is_array() || member.empty()) continue;
    for (const auto& row : member) {
      // Once the writer has failed the whole merge will be rolled back, so writing further rows
      // would be wasted work.
      if (writer.failed()) return;
      if (row.is_object()) writeRow(writer, t.table, t.match, row, t.form(row, t.flag));
    }
  }
}

void PLUIDataRefreshControl::secondPass(PLMergeWriter& writer, const os::Value& reply) {
  for (const char* name : kSecondPass) {
    const CkaTable& t = tableNamed(name);
    const os::Value& rows = os::member(reply, name);
    if (!rows.is_array()) continue;
    // Tells which tables may hold rows that the first pass stored by unid while they had no server
    // id yet.
    const bool matchedByUnid = std::string_view(t.match) == "unid";
    for (const auto& row : rows) {
      if (writer.failed()) return;
      if (!row.is_object()) continue;
      const os::Value form = secondForm(t, row);
      // Read from the written form, not the server row, so the lookup uses the same id that an
      // update or insert writes. A missing id counts as 0.
      const std::int64_t id = os::integerValue(os::member(form, "id"));
      // A row without a server id was written by its unid in the first pass; looking it up by
      // id 0 would only insert it a second time.
      if (matchedByUnid && id == 0) continue;
      // An order with unid "A" and id 57 was stored by "A" in the first pass, is found here by 57
      // and is updated again, not doubled.
      if (writer.exists(name, "id", id)) {
        // An id of 0 may mean that the form has no "id" member, so form["id"] is read only for
        // other values; an existing row with id 0 is left as it is.
        if (id != 0) writer.update(name, form, "id", form["id"]);
      } else {
        writer.insert(name, form);
      }
    }
  }
}
