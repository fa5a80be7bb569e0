#include "app/host/DemoRXBatch.h"

#include <string>

#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "platform/os/FileSystem.h"
#include "storage/db/PLDatabase.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"
#include "storage/db/rx/PLRXBatchControl.h"

namespace {

constexpr const char* kDemoRXKey = "outer/cka/rx/rx_cka_batchId/9101/9102.db";
// The schema version of a current batch database: no upgrade runs on it.
constexpr int kDemoRXVersion = 3;

constexpr const char* kDemoRXRows =
    "CREATE TABLE rx_cka_batch_check_record (id INTEGER, batch_id TEXT, unid TEXT,"
    " check_no TEXT, room_id TEXT, room_name TEXT, major_name TEXT, item_name TEXT,"
    " standard_name TEXT, engineer_id TEXT, engineer_name TEXT, check_status TEXT,"
    " check_way TEXT, problem_category TEXT, check_scope_require TEXT, company_id TEXT,"
    " equipment_code TEXT, created_time INTEGER, upflag INTEGER, last_modified_time INTEGER,"
    " is_deleted INTEGER);"
    "CREATE TABLE rx_cka_batch_check_order (id INTEGER, batch_id TEXT, unid TEXT,"
    " order_no TEXT, room_id TEXT, room_name TEXT, major_name TEXT, item_name TEXT,"
    " standard_name TEXT, engineer_id TEXT, engineer_name TEXT, problem_description TEXT,"
    " remark TEXT, pass_time TEXT, check_way TEXT, problem_category TEXT,"
    " check_scope_require TEXT, order_status TEXT, company_id TEXT, equipment_code TEXT,"
    " created_time INTEGER, upflag INTEGER, last_modified_time INTEGER, is_deleted INTEGER);"
    "CREATE TABLE rx_cka_batch_check_img (id INTEGER, unid TEXT, relation_unid TEXT,"
    " img_url TEXT, local_url TEXT, company_id TEXT, created_time INTEGER, upflag INTEGER,"
    " last_modified_time INTEGER, is_deleted INTEGER);"
    "CREATE TABLE rx_cka_all_major_item (id INTEGER(20), major_name TEXT(100,0),"
    " item_name TEXT(100,0), PRIMARY KEY(id));"
    "CREATE TABLE cka_corpus (id INTEGER(20), problem_desc TEXT(255,0), use_times INTEGER(20),"
    " last_modified_time INTEGER(20), upFlag integer, is_deleted integer, PRIMARY KEY(id));"
    "INSERT INTO rx_cka_all_major_item VALUES (1, '电气', '开关'), (2, '电气', '插座面板'),"
    " (3, '土建', '墙面'), (4, '土建', '地面平整');"
    "INSERT INTO rx_cka_batch_check_record (batch_id, unid, room_id, room_name, major_name,"
    " item_name, standard_name, engineer_name, check_status, check_way, problem_category,"
    " check_scope_require, created_time, upflag, is_deleted) VALUES ('9101',"
    " 'DEMORX00000000000000000000000001', 'R101', '1栋101室', '电气', '开关', '开关应灵活',"
    " '演示工程师', '3', '目测', 'A', '全数检查', 1764547200000, 0, 0);"
    "INSERT INTO rx_cka_batch_check_order (batch_id, unid, order_no, room_id, room_name,"
    " major_name, item_name, standard_name, engineer_name, problem_description, remark,"
    " check_way, problem_category, check_scope_require, order_status, created_time, upflag,"
    " is_deleted) VALUES"
    " ('9101', 'DEMORX00000000000000000000000011', 'RX-001', 'R101', '1栋101室', '电气', '开关',"
    " '开关应灵活', '演示工程师', '开关面板松动', '紧固面板', '目测', 'A', '全数检查', '1',"
    " 1764547200000, 0, 0),"
    " ('9101', 'DEMORX00000000000000000000000012', 'RX-002', 'R101', '1栋101室', '电气', '开关',"
    " '开关应灵活', '演示工程师', '开关回弹不灵', '', '目测', 'A', '全数检查', '6', 1764633600000,"
    " 0, 0),"
    " ('9101', 'DEMORX00000000000000000000000013', '', 'R101', '1栋101室', '土建', '墙面', '',"
    " '演示工程师', '墙面有裂缝', '修补', '', 'B', '', '3', 1764720000000, 0, 0);";

std::shared_ptr<PLRXBaseInfoModel> demoRXBuilding() {
  auto building = PLRXBaseInfoModel::model();
  building->dbUrl = std::string(kDemoRXKey);
  building->batchId = 9101;
  building->companyId = 7;
  return building;
}

}  // namespace

namespace DemoRXBatch {

bool open() {
  auto building = demoRXBuilding();
  const auto path = building->path();
  if (!path) return false;
  if (!os::fs::exists(*path)) {
    os::fs::createDirectories(os::fs::parent(*path));
    PLDatabase db(*path);
    if (!db.open() || !db.executeStatements(kDemoRXRows) || !db.setUserVersion(kDemoRXVersion))
      return false;
  }
  PLSingleton::shareInstance().setCurrentRXInfoModel(building);
  auto control = PLRXBatchControl::modelControl();
  control->setAllMajorList({standard()});
  control->setAllItemList({standard()});
  PLSingleton::shareInstance().setRXBatchControl(control);
  return true;
}

std::shared_ptr<PLRXCkaBatchRoom> room() {
  auto r = PLRXCkaBatchRoom::model();
  r->batch_id = std::string("9101");
  r->room_id = std::string("R101");
  r->name = std::string("1栋101室");
  r->contract_house_id = std::string("H101");
  r->room_type = std::string("1");
  return r;
}

std::shared_ptr<PLRXCkaBatchPresetRoomStandardRelation> standard() {
  auto s = PLRXCkaBatchPresetRoomStandardRelation::model();
  s->batch_id = std::string("9101");
  s->major_name = std::string("电气");
  s->item_name = std::string("开关");
  s->standard_name = std::string("开关应灵活");
  s->check_way = std::string("目测");
  s->problem_category = std::string("A");
  s->check_scope_require = std::string("全数检查");
  return s;
}

std::shared_ptr<PLRXCkaBatchCheckOrder> problem() {
  auto control = PLSingleton::shareInstance().RXBatchControl();
  if (!control) return nullptr;
  std::shared_ptr<PLRXCkaBatchCheckOrder> newest;
  const auto s = standard();
  control->queryCkaCheckOrder("9101", "R101", "1栋101室", *s->major_name, *s->item_name,
                              *s->standard_name, "", [&](const auto& rows) {
                                if (!rows.empty()) newest = rows.front();
                              });
  return newest;
}

}  // namespace DemoRXBatch
