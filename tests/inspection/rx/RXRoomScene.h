#pragma once
// Room R1 "101室" of batch 5 with problems and check records written straight into the batch
// database, for the screens that list and show them: problem, record and photo rows by a few
// fields, the standard 电气/开关/开关应灵活 with equipment EQ1, and reading a table's text.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "tests/inspection/rx/RXProblemScene.h"

struct RXRoomScene : RXProblemScene {
  explicit RXRoomScene(const std::string& rows = "") : RXProblemScene(std::string(kItems) + rows) {}

  static std::shared_ptr<PLRXCkaBatchRoom> room() {
    auto r = PLRXCkaBatchRoom::model();
    r->batch_id = "5";
    r->room_id = "R1";
    r->name = "101室";
    r->contract_house_id = "H9";
    return r;
  }
  static std::shared_ptr<PLRXCkaBatchPresetRoomStandardRelation> standard(
      const std::string& code = "EQ1") {
    auto s = PLRXCkaBatchPresetRoomStandardRelation::model();
    s->major_name = "电气";
    s->item_name = "开关";
    s->standard_name = "开关应灵活";
    s->problem_category = "A";
    s->check_way = "目测";
    s->check_scope_require = "全数";
    if (!code.empty()) s->equipment_code = code;
    return s;
  }

  struct Problem {
    std::string unid;
    std::string major = "电气";
    std::string item = "开关";
    std::string standard = "开关应灵活";
    std::string status = "1";
    std::string description = "开关松动";
    long long created = 1700000000000;
    std::string equipment = "EQ1";
    std::string room = "R1";
  };
  // Problem rows, in the room R1 unless told.
  static std::string problems(const std::vector<Problem>& list) {
    std::string sql;
    for (const auto& p : list)
      sql += os::format(
          "INSERT INTO rx_cka_batch_check_order (batch_id, unid, order_no, room_id, room_name,"
          " major_name, item_name, standard_name, engineer_name, problem_description, remark,"
          " problem_category, order_status, equipment_code, created_time, upflag, is_deleted)"
          " VALUES ('5', '%@', 'NO-%@', '%@', '101室', '%@', '%@', '%@', '李工', '%@', '紧固',"
          " 'B', '%@', '%@', %lld, 4, 0);",
          p.unid.c_str(), p.unid.c_str(), p.room.c_str(), p.major.c_str(), p.item.c_str(),
          p.standard.c_str(), p.description.c_str(), p.status.c_str(), p.equipment.c_str(),
          p.created);
    return sql;
  }
  // The record of the standard with the result code.
  static std::string record(const std::string& unid, const std::string& code,
                            long long created = 1700000000000) {
    return os::format(
        "INSERT INTO rx_cka_batch_check_record (batch_id, unid, room_id, room_name, major_name,"
        " item_name, standard_name, engineer_name, check_status, equipment_code, created_time,"
        " upflag, is_deleted) VALUES ('5', '%@', 'R1', '101室', '电气', '开关', '开关应灵活',"
        " '李工', '%@', 'EQ1', %lld, 4, 0);",
        unid.c_str(), code.c_str(), created);
  }
  static std::string photos(const std::string& owner, int count) {
    std::string sql;
    for (int i = 0; i < count; ++i)
      sql += os::format(
          "INSERT INTO rx_cka_batch_check_img (unid, relation_unid, img_url, local_url, upflag,"
          " is_deleted) VALUES ('%@-%d', '%@', 'outer/cka/rx/image/%@-%d.png',"
          " 'outer/cka/rx/image/%@-%d.png', 4, 0);",
          owner.c_str(), i, owner.c_str(), owner.c_str(), i, owner.c_str(), i);
    return sql;
  }

  // A column of one row of the table, as text.
  std::string field(const std::string& table, const std::string& unid, const std::string& column) {
    const auto found =
        rows("SELECT " + column + " AS v FROM " + table + " WHERE unid = '" + unid + "'");
    return found.empty() ? std::string("<none>") : os::stringOr(found.front()["v"], "<null>");
  }
  // Every table's rows as text, to tell that nothing was written.
  std::string snapshot() {
    std::string out;
    for (const char* table :
         {"rx_cka_batch_check_order", "rx_cka_batch_check_record", "rx_cka_batch_check_img"})
      for (const auto& row : rows(std::string("SELECT * FROM ") + table + " ORDER BY rowid"))
        out += os::toJSON(row) + "\n";
    return out;
  }
  // The signed-in engineer's disciplines in the batch.
  static std::string assignment(const std::string& majors) {
    return "CREATE TABLE rx_cka_batch_engineer_major_info (id INTEGER, batch_id TEXT,"
           " account_id TEXT, major_names TEXT, company_id TEXT, upflag INTEGER,"
           " last_modified_time INTEGER, is_deleted INTEGER);"
           "INSERT INTO rx_cka_batch_engineer_major_info (batch_id, account_id, major_names,"
           " company_id, is_deleted) VALUES ('5', '501', '" +
           majors + "', '7', 0);";
  }
  bool shows(const std::string& text) {
    h.pump();
    const auto texts = h.visibleTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
};
