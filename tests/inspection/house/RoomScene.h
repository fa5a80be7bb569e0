#pragma once
// One room of a batch building with the batch's base data, for the room detail, the choosers and
// the problem form: positions of a home (bedroom and bathroom with parts and problem types, a
// balcony, a lift hall, a living room without parts), three builders, and the bedroom wall's
// default builder in building 3.
#include <memory>
#include <string>

#include "inspection/house/PLHouseDetailViewController.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/Storyboard.h"
#include "storage/db/house/PLProblemLogsControl.h"
#include "storage/db/house/PLQueryInfoControl.h"
#include "tests/inspection/house/BuildingScene.h"

struct RoomScene : BuildingScene {
  RoomScene() {
    // Guides are tested on their own; elsewhere they would cover the screens.
    os::UserDefaults::standard().setString("app_houseDetail_operationGuide", "1");
    os::UserDefaults::standard().setString("app_housenewproblem_guide", "1");
    execute(
        "INSERT INTO hi_inspection_room (id, batch_id, room_id, room_num, room_name, floor_no,"
        " unit_no, customer_name, status_code, product_type, is_deleted) VALUES (2, 1, 2002,"
        " '101', '3栋-1单元-101', '1', '1', '张三', 'YZ10', '住宅', 0);"
        "INSERT INTO base_position (id, name, classify, status, sort_field, is_deleted) VALUES"
        " (1, '卧室', 'PT02', '1', 9, 0), (2, '卫生间', 'PT02', '1', 8, 0),"
        " (3, '阳台', 'PT02', '1', 7, 0), (4, '电梯厅', 'PT02', '1', 6, 0),"
        " (5, '客厅', 'PT02', '1', 5, 0);"
        "INSERT INTO base_pos_production (id, name, position_id, status, is_deleted) VALUES"
        " (11, '墙面', '1', '1', 0), (12, '门', '1', '1', 0), (21, '地漏', '2', '1', 0);"
        "INSERT INTO base_problem (id, name, pos_production_id, status, is_deleted) VALUES"
        " (101, '开裂', 11, '1', 0), (102, '其他', 11, '1', 0), (103, '渗水', 21, '1', 0),"
        " (104, '松动', 12, '1', 0);"
        "INSERT INTO base_builder (id, name, status, is_deleted) VALUES"
        " (201, '华建一公司', 1, 0), (202, '建工建设', 1, 0), (203, 'ABC装饰', 1, 0);"
        "INSERT INTO base_scope_responsibilit (id, pos_production_id, building_id, builder_id,"
        " is_deleted) VALUES (1, 11, 3, 201, 0);");
  }

  // The batch list's choice of the building, as the building screens find it.
  void openBatch(std::int64_t recordType) {
    openBuilding(recordType);
    PLSingleton::shareInstance().currentInfoModel()->building = 3;
  }
  void problem(const std::string& unid, const char* position, std::int64_t accepted = 0) {
    execute(
        "INSERT INTO hi_order (unid, batch_id, room_id, position_id, status, accepted_time,"
        " is_deleted) VALUES ('" +
        unid + "', 1, 2002, '" + position + "', 'ZT10', " + std::to_string(accepted) + ", 0)");
  }
  std::shared_ptr<PLQueryInfoControl> roomKnowledge() {
    auto control = PLQueryInfoControl::modelControl();
    control->queryHouseBaseInfo("住宅");
    return control;
  }
  // The room detail as a room tap opens it, on top of the building screen's stand-in.
  std::shared_ptr<PLHouseDetailViewController> openDetail(std::int64_t recordType = 2) {
    if (!control) openBatch(recordType);
    detail = std::dynamic_pointer_cast<PLHouseDetailViewController>(
        ui::Storyboard::storyboardWithName("Main")->instantiateViewControllerWithIdentifier(
            "HouseDetailID"));
    EXPECT_NE(detail, nullptr);
    detail->realRoomModel = loaded(2);
    detail->knowledgeControl = PLQueryInfoControl::modelControl();
    detail->problemLogsControl = PLProblemLogsControl::modelControl();
    nav->pushViewController(detail, false);
    h.pump();
    return detail;
  }
  template <typename T>
  T* top() {
    return dynamic_cast<T*>(nav->topViewController());
  }

  std::shared_ptr<PLHouseDetailViewController> detail;
};
