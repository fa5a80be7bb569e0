/*
 * Seeds an SQLite database with one made-up batch, 9101, and makes it the session's current
 * building. open() has to come first: it writes the file when there is none, then stores the
 * building and a batch control in PLSingleton. room() and standard() read nothing; they build new
 * models by hand whose values repeat seeded rows. problem() does query, through the control it
 * finds in the session and with the names from standard(). The literals in the SQL and in the
 * functions must therefore change together.
 */
#include "app/host/DemoRXBatch.h"

#include <string>

#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "platform/os/FileSystem.h"
#include "storage/db/PLDatabase.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"
#include "storage/db/rx/PLRXBatchControl.h"

namespace {

// A file of its own: the downloaded buildings of the batch keep theirs beside it.
constexpr const char* kDemoRXKey = "outer/cka/rx/rx_cka_batchId/9101/menu-demo.db";
// The schema version of a current batch database: no upgrade runs on it.
constexpr int kDemoRXVersion = 3;

// Runs as one script on a new file: the CREATE TABLE statements have no IF NOT EXISTS, so a second
// run on the same file would fail at the first of them. Texts tie the tables together: room R101
// has space_point_type 卧室, and two rows of the preset relation have preset_room_name 卧室, so a new
// kind of space needs rows there too. The check record and the three orders are inserted without
// an id, which stays NULL because the column is no primary key; unid tells the orders apart.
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
    " '演示工程师', '墙面有裂缝', '修补', '', 'B', '', '3', 1764720000000, 0, 0);"
    // Rooms of two units over four floors, public spaces of a unit, of none and of the public
    // facilities, and the standards of their kinds of space.
    "CREATE TABLE rx_cka_batch_room (id INTEGER, batch_id TEXT, room_id TEXT, name TEXT,"
    " contract_house_id TEXT, space_point_type TEXT, sales_floor TEXT, unit_name TEXT,"
    " room_type INTEGER, check_status TEXT, company_id TEXT, floor_sort INTEGER, upflag INTEGER,"
    " last_modified_time INTEGER, is_deleted INTEGER);"
    "INSERT INTO rx_cka_batch_room (id, batch_id, room_id, name, contract_house_id,"
    " space_point_type, sales_floor, unit_name, room_type, check_status, company_id, floor_sort,"
    " upflag, last_modified_time, is_deleted) VALUES"
    " (1, '9101', 'R101', '1栋101室', 'H101', '卧室', '1', '1', 1, '2', '7', 0, 0, 0, 0),"
    " (2, '9101', 'R102', '1栋102室', 'H102', '客厅', '1', '1', 1, '1', '7', 0, 0, 0, 0),"
    " (3, '9101', 'R201', '1栋201室', 'H201', '卧室', '2', '1', 1, '3', '7', 0, 0, 0, 0),"
    " (4, '9101', 'R202', '1栋202室', 'H202', '厨房', '2', '1', 1, '1', '7', 0, 0, 0, 0),"
    " (5, '9101', 'R301', '1栋301室', 'H301', '卧室', '3', '2', 1, '1', '7', 0, 0, 0, 0),"
    " (6, '9101', 'R302', '1栋302室', 'H302', '卫生间', '3', '2', 1, '2', '7', 0, 0, 0, 0),"
    " (7, '9101', 'R401', '1栋401室', 'H401', '客厅', '4', '2', 1, '1', '7', 0, 0, 0, 0),"
    " (8, '9101', 'P001', '1单元电梯厅', '', '电梯厅', '1', '1', 2, '1', '7', 0, 0, 0, 0),"
    " (9, '9101', 'P002', '2单元楼梯间', '', '楼梯间', '2', '2', 2, '3', '7', 0, 0, 0, 0),"
    " (10, '9101', 'P003', '地下车库', '', '车库', '', NULL, 2, '1', '7', 0, 0, 0, 0),"
    " (11, '9101', 'P004', '消防泵房', '', '设备房', '公共设施', '公共设施', 2, '2', '7', 0, 0, 0, "
    "0);"
    "CREATE TABLE rx_cka_batch_preset_room_standard_relation (id INTEGER, batch_id TEXT,"
    " company_id TEXT, preset_room_name TEXT, major_name TEXT, item_name TEXT,"
    " standard_name TEXT, check_way TEXT, problem_category TEXT, check_scope_require TEXT,"
    " check_status TEXT, is_equipment TEXT, upflag INTEGER, last_modified_time INTEGER,"
    " is_deleted INTEGER);"
    "INSERT INTO rx_cka_batch_preset_room_standard_relation (batch_id, company_id,"
    " preset_room_name, major_name, item_name, standard_name, check_way, problem_category,"
    " check_scope_require, is_equipment, is_deleted) VALUES"
    " ('9101', '7', '卧室', '电气', '开关', '开关应灵活', '目测', 'A', '全数检查', '0', 0),"
    " ('9101', '7', '卧室', '土建', '墙面', '墙面无空鼓', '敲击', 'B', '全数检查', '0', 0),"
    " ('9101', '7', '客厅', '电气', '插座面板', '插座应通电', '仪器', 'A', '全数检查', '0', 0),"
    " ('9101', '7', '电梯厅', '土建', '地面平整', '地面无裂缝', '目测', 'B', '抽查', '0', 0),"
    " ('9101', '7', '厨房', '电气', '插座面板', '插座应通电', '仪器', 'A', '全数检查', '0', 0),"
    " ('9101', '7', '厨房', '土建', '墙面', '墙砖无空鼓', '敲击', 'B', '全数检查', '0', 0),"
    " ('9101', '7', '卫生间', '土建', '地面平整', '地面坡向地漏', '目测', 'B', '全数检查', '0', 0),"
    " ('9101', '7', '卫生间', '电气', '开关', '开关应灵活', '目测', 'A', '全数检查', '0', 0),"
    " ('9101', '7', '楼梯间', '土建', '墙面', '墙面无裂缝', '目测', 'B', '抽查', '0', 0),"
    " ('9101', '7', '车库', '土建', '地面平整', '地面无裂缝', '目测', 'B', '抽查', '0', 0),"
    " ('9101', '7', '设备房', '电气', '开关', '开关应灵活', '目测', 'A', '全数检查', '0', 0);"
    // The disciplines of the engineer (the signed-in user, filled in when the file is made).
    "CREATE TABLE rx_cka_batch_engineer_major_info (id INTEGER, batch_id TEXT, account_id TEXT,"
    " major_names TEXT, company_id TEXT, upflag INTEGER, last_modified_time INTEGER,"
    " is_deleted INTEGER);"
    "INSERT INTO cka_corpus (id, problem_desc, use_times, last_modified_time, upFlag,"
    " is_deleted) VALUES (1, '墙面空鼓', 3, 1764547200000, 0, 0),"
    " (2, '开关面板松动', 2, 1764547200000, 0, 0);";

// Makes a new model on each call, so open() keeps the one whose path it checked and hands that
// same object to the session. batchId and companyId are numbers here but text in the seeded rows
// ('9101' and '7'); both forms have to agree.
std::shared_ptr<PLRXBaseInfoModel> demoRXBuilding() {
  auto building = PLRXBaseInfoModel::model();
  building->dbUrl = std::string(kDemoRXKey);
  building->batchId = 9101;
  building->companyId = 7;
  return building;
}

}  // namespace

namespace DemoRXBatch {

// Returns false before touching the session when there is no path or the seeding fails, so
// whatever building and control were current stay so. When the file exists the seeding block is
// skipped: an edit to kDemoRXRows shows only after the old file is removed or kDemoRXKey changes,
// and rows written to the file earlier are still there.
bool open() {
  auto building = demoRXBuilding();
  const auto path = building->path();
  if (!path) return false;
  if (!os::fs::exists(*path)) {
    // SQLite creates a missing database file but not its missing folders, so this must come before
    // db.open().
    os::fs::createDirectories(os::fs::parent(*path));
    PLDatabase db(*path);
    // The order matters: a failed open runs no SQL, and the version is written only after the
    // statements succeeded. A new SQLite file starts at user_version 0, so without the last step
    // it would not read as version 3.
    if (!db.open() || !db.executeStatements(kDemoRXRows) || !db.setUserVersion(kDemoRXVersion))
      return false;
    const auto user = PLSingleton::shareInstance().user();
    // The account is bound as a parameter since it is known only at run time; with no user, or a
    // user without an accountId, it is the empty text. The row is written only with a new file, so
    // it keeps the account signed in at that moment. '电气,土建' names both majors of
    // rx_cka_all_major_item.
    db.executeUpdate(
        "INSERT INTO rx_cka_batch_engineer_major_info (id, batch_id, account_id, major_names,"
        " company_id, upflag, last_modified_time, is_deleted) VALUES (1, '9101', ?, '电气,土建',"
        " '7', 0, 0, 0)",
        {user ? user->accountId.value_or("") : std::string()});
  }
  // New and existing files both arrive here. modelControl() is given no building, so the session's
  // building is set before the call.
  PLSingleton::shareInstance().setCurrentRXInfoModel(building);
  auto control = PLRXBatchControl::modelControl();
  // The two lists get separate objects with equal values, one entry each, because standard()
  // builds a new model per call.
  control->setAllMajorList({standard()});
  control->setAllItemList({standard()});
  // Stored last, so that problem(), which takes the control from the session, finds it with both
  // lists filled.
  PLSingleton::shareInstance().setRXBatchControl(control);
  return true;
}

// Copies the identifying values of the seeded room with id 1 instead of reading them; sales_floor,
// unit_name and its other columns are not filled in. room_type is the text "1" here, while the
// column is an INTEGER.
std::shared_ptr<PLRXCkaBatchRoom> room() {
  auto r = PLRXCkaBatchRoom::model();
  r->batch_id = std::string("9101");
  r->room_id = std::string("R101");
  r->name = std::string("1栋101室");
  r->contract_house_id = std::string("H101");
  r->room_type = std::string("1");
  return r;
}

// These values match the seeded check record and the first two orders, RX-001 and RX-002.
// problem() dereferences the major, item and standard names, so those three must stay set.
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

// Gives nullptr when the session has no control or no row matches. It does not call open() itself.
std::shared_ptr<PLRXCkaBatchCheckOrder> problem() {
  auto control = PLSingleton::shareInstance().RXBatchControl();
  if (!control) return nullptr;
  std::shared_ptr<PLRXCkaBatchCheckOrder> newest;
  const auto s = standard();
  // Of the three seeded orders, two fit these names; the third is 土建/墙面 with an empty
  // standard_name. RX-002 has the larger created_time (1764633600000 against 1764547200000), so it
  // is the newer of the two.
  control->queryCkaCheckOrder("9101", "R101", "1栋101室", *s->major_name, *s->item_name,
                              *s->standard_name, "", [&](const auto& rows) {
                                // Taking the front row as the newest relies on the query handing
                                // its rows over newest first. The lambda writes to a local by
                                // reference, so it also has to run before the query call returns.
                                if (!rows.empty()) newest = rows.front();
                              });
  return newest;
}

}  // namespace DemoRXBatch
