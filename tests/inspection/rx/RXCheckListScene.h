#pragma once
// Room R1 "101室" (a 卧室, row id 1) of batch 5 with its preset standards: 电气 with the item 插座
// and the equipment item 开关, of which the room holds EQ1 and EQ2, and 土建 with 墙面. Check
// records by standard, item and code; the room's stored state; notifications of a room's state.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/os/Format.h"
#include "platform/os/NotificationCenter.h"
#include "tests/inspection/rx/RXRoomScene.h"
#include "ui/style/PLConstants.h"

struct RXCheckListScene : RXRoomScene {
  static constexpr const char* kRooms =
      "CREATE TABLE rx_cka_batch_room (id INTEGER, batch_id TEXT, room_id TEXT, name TEXT,"
      " check_status TEXT, company_id TEXT, room_type INTEGER, space_point_type TEXT,"
      " upflag INTEGER, last_modified_time INTEGER, is_deleted INTEGER);"
      "INSERT INTO rx_cka_batch_room (id, batch_id, room_id, name, check_status, company_id,"
      " room_type, space_point_type, upflag, is_deleted)"
      " VALUES (1, '5', 'R1', '101室', '1', '7', 1, '卧室', 4, 0);"
      "CREATE TABLE rx_cka_batch_preset_room_standard_relation (id INTEGER, batch_id TEXT,"
      " company_id TEXT, preset_room_name TEXT, major_name TEXT, item_name TEXT,"
      " standard_name TEXT, check_way TEXT, problem_category TEXT, check_scope_require TEXT,"
      " check_status TEXT, is_equipment TEXT, upflag INTEGER, last_modified_time INTEGER,"
      " is_deleted INTEGER);"
      "CREATE TABLE rx_cka_batch_room_equipment_info (id INTEGER, batch_id INTEGER,"
      " room_id TEXT, name TEXT, code TEXT, company_id TEXT, last_modified_time INTEGER,"
      " is_deleted INTEGER);"
      "INSERT INTO rx_cka_batch_room_equipment_info (id, batch_id, room_id, name, code,"
      " is_deleted) VALUES (1, 5, 'R1', '开关', 'EQ1', 0), (2, 5, 'R1', '开关', 'EQ2', 0);";

  static std::string presetStandard(const std::string& major, const std::string& item,
                                    const std::string& name, bool equipment = false) {
    return os::format(
        "INSERT INTO rx_cka_batch_preset_room_standard_relation (batch_id, company_id,"
        " preset_room_name, major_name, item_name, standard_name, check_way, problem_category,"
        " check_scope_require, is_equipment, is_deleted) VALUES ('5', '7', '卧室', '%@', '%@',"
        " '%@', '目测', 'A', '全数', '%@', 0);",
        major.c_str(), item.c_str(), name.c_str(), equipment ? "1" : "0");
  }
  // 电气: 插座/插座应通电, 开关/开关应灵活 and 开关/面板应平整 (equipment); 土建: 墙面/墙面无空鼓
  // and 墙面/墙面平整.
  static std::string standards() {
    return presetStandard("电气", "插座", "插座应通电") +
           presetStandard("电气", "开关", "开关应灵活", true) +
           presetStandard("电气", "开关", "面板应平整", true) +
           presetStandard("土建", "墙面", "墙面无空鼓") +
           presetStandard("土建", "墙面", "墙面平整");
  }
  static std::string checkRecord(const std::string& unid, const std::string& major,
                                 const std::string& item, const std::string& standard,
                                 const std::string& code, const std::string& status) {
    return os::format(
        "INSERT INTO rx_cka_batch_check_record (batch_id, unid, room_id, room_name, major_name,"
        " item_name, standard_name, check_status, equipment_code, created_time, upflag,"
        " is_deleted) VALUES ('5', '%@', 'R1', '101室', '%@', '%@', '%@', '%@', %@, 1, 4, 0);",
        unid.c_str(), major.c_str(), item.c_str(), standard.c_str(), status.c_str(),
        code.empty() ? "NULL" : ("'" + code + "'").c_str());
  }

  explicit RXCheckListScene(const std::string& rows = standards())
      : RXRoomScene(std::string(kRooms) + rows) {
    os::NotificationCenter::defaultCenter().addObserver(this, PLRoomStatusChangeNotification,
                                                        [this](const auto&) { ++announced; });
  }
  ~RXCheckListScene() { os::NotificationCenter::defaultCenter().removeObserver(this); }

  static std::shared_ptr<PLRXCkaBatchRoom> checkRoom() {
    auto r = room();
    r->ID = 1;
    r->space_point_type = "卧室";
    r->check_status = "1";
    return r;
  }
  std::string roomState() {
    const auto found = rows("SELECT check_status AS v FROM rx_cka_batch_room WHERE id = 1");
    return found.empty() ? std::string("<none>") : os::stringOr(found.front()["v"], "<null>");
  }

  int announced = 0;
};
