#include "app/host/DemoBatch.h"

#include <string>

#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "platform/os/FileSystem.h"
#include "storage/db/PLDatabase.h"
#include "storage/db/cka/PLBatchControl.h"
#include "storage/db/cka/PLCkaBatchInfoModel.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"

namespace {

constexpr std::int64_t kBatchID = 9901;
constexpr std::int64_t kSystemID = 100;

// The tables the problem screens read and write, with a small water-supply check list.
constexpr const char* kBatch =
    "CREATE TABLE cka_batch_info (id INTEGER, company_id TEXT, name TEXT, project_name TEXT,"
    " status TEXT, contain_barn TEXT, upflag INTEGER, last_modified_time INTEGER,"
    " is_deleted INTEGER);"
    "CREATE TABLE cka_batch_sys (id INTEGER, batch_id INTEGER, sys_id INTEGER, sys_name TEXT,"
    " check_status INTEGER, upflag INTEGER, last_modified_time INTEGER, is_deleted INTEGER);"
    "CREATE TABLE cka_batch_engineer_sys (id INTEGER, batch_info_id INTEGER, sys_id INTEGER,"
    " step INTEGER, account_id INTEGER, engineer_name TEXT, upflag INTEGER,"
    " last_modified_time INTEGER, is_deleted INTEGER);"
    "CREATE TABLE cka_batch_engineer (id INTEGER, batch_info_id TEXT, account_id TEXT,"
    " name TEXT, engineer_owner TEXT, step INTEGER, upflag INTEGER, last_modified_time INTEGER,"
    " is_deleted INTEGER);"
    "CREATE TABLE cka_batch_building (id INTEGER, batch_id INTEGER, stage_id INTEGER,"
    " stage_name TEXT, building_id INTEGER, building_name TEXT, last_modified_time INTEGER,"
    " is_deleted INTEGER);"
    "CREATE TABLE cka_check_project (id INTEGER, check_sys_id TEXT, name TEXT, status TEXT,"
    " last_modified_time INTEGER, is_deleted INTEGER);"
    "CREATE TABLE cka_check_standard (id INTEGER, check_project_id TEXT, name TEXT,"
    " describe TEXT, standard_type TEXT, status TEXT, last_modified_time INTEGER,"
    " is_deleted INTEGER);"
    "CREATE TABLE cka_check_problem (id INTEGER, check_standard_id INTEGER, name TEXT, code TEXT,"
    " type TEXT, status TEXT, last_modified_time INTEGER, is_deleted INTEGER);"
    "CREATE TABLE cka_order (id INTEGER, unid TEXT, company_id TEXT, last_modified_by TEXT,"
    " created_by TEXT, sys_name TEXT, cha_project_name TEXT, building_name TEXT,"
    " problem_desc TEXT, remark TEXT, engineer_account_id TEXT, engineer_name TEXT, status TEXT,"
    " standard_type TEXT, standard_des TEXT, source_flag TEXT, position_name TEXT, code TEXT,"
    " type TEXT, address_detail TEXT, created_time INTEGER, batch_info_id INTEGER,"
    " sys_id INTEGER, cha_project_id INTEGER, building_id INTEGER, standard_id INTEGER,"
    " step INTEGER, input_step INTEGER, position_id INTEGER, newflag INTEGER, upflag INTEGER,"
    " last_modified_time INTEGER, is_deleted INTEGER);"
    "CREATE TABLE cka_order_imgs (id INTEGER PRIMARY KEY, unid TEXT, order_unid TEXT,"
    " file_path TEXT, local_path TEXT, company_id TEXT, created_by TEXT, last_modified_by TEXT,"
    " created_time INTEGER, batch_info_id INTEGER, upflag INTEGER, last_modified_time INTEGER,"
    " is_deleted INTEGER);"
    "INSERT INTO cka_batch_info VALUES (9901, 'demo', '演示批次', '演示项目', 'CBZT03', '1', 0, 0,"
    " 0);"
    "INSERT INTO cka_batch_sys VALUES (1, 9901, 100, '给排水系统', 3, 0, 0, 0),"
    " (2, 9901, 101, '消防系统', 3, 0, 0, 0);"
    "INSERT INTO cka_batch_building VALUES (1, 9901, 1, '一期', 11, '1栋', 0, 0),"
    " (2, 9901, 1, '一期', 12, '2栋', 0, 0);"
    "INSERT INTO cka_check_project VALUES (1, '100', '给水管道', '1', 0, 0),"
    " (2, '100', '排水管道', '1', 0, 0), (3, '100', '检查井', '1', 0, 0),"
    " (4, '101', '喷淋系统', '1', 0, 0);"
    "INSERT INTO cka_check_standard VALUES (10, '1', 'S10', '管道连接严密无渗漏', 'A', '1', 0, 0),"
    " (11, '1', 'S11', '管道支架牢固', 'B', '1', 0, 0), (20, '2', 'S20', '排水通畅无堵塞', 'B',"
    " '1', 0, 0), (30, '3', 'S30', '井盖平整', 'C', '1', 0, 0), (40, '4', 'S40',"
    " '喷头无遮挡', 'B', '1', 0, 0);"
    "INSERT INTO cka_check_problem VALUES (1, 10, '接口渗水', 'GS01', '质量', '1', 0, 0),"
    " (2, 11, '支架松动', 'GS02', '安全', '1', 0, 0), (3, 20, '排水不畅', 'PS01', '功能', '1', 0,"
    " 0), (4, 40, '喷头被遮挡', 'XF01', '功能', '1', 0, 0);";

// Problems already recorded against the water system (the user as their recorder), so the
// problem summary has rows to list, filter and open.
constexpr const char* kProblems =
    "INSERT INTO cka_order (id, unid, company_id, sys_id, sys_name, cha_project_id,"
    " cha_project_name, building_id, building_name, address_detail, problem_desc, remark, code,"
    " type, standard_id, standard_des, standard_type, status, input_step, step, source_flag,"
    " newflag, engineer_account_id, engineer_name, created_time, batch_info_id, upflag,"
    " last_modified_time, is_deleted) VALUES"
    " (5001, 'DEMO0000000000000000000000005001', 'demo', 100, '给排水系统', 1, '给水管道', 11,"
    " '一期-1栋', '1单元地下室', '接口渗水', '阀门下方', 'GS01', '质量', 10, '管道连接严密无渗漏',"
    " 'A', '0', 1, 1, '1', 0, ?, ?, 1764547200000, 9901, 0, 1764547200000, 0),"
    " (5002, 'DEMO0000000000000000000000005002', 'demo', 100, '给排水系统', 2, '排水管道', 12,"
    " '一期-2栋', '2单元管井', '排水不畅', '', 'PS01', '功能', 20, '排水通畅无堵塞', 'B', '2', 1,"
    " 1, '1', 0, ?, ?, 1764633600000, 9901, 0, 1764633600000, 0)";

std::shared_ptr<PLUIBaseInfoModel> batchRow() {
  auto batch = PLUIBaseInfoModel::model();
  batch->ID = kBatchID;
  batch->batchID = std::to_string(kBatchID);
  batch->name = std::string("演示批次");
  batch->project_name = std::string("演示项目");
  batch->db_file = std::string("demo/cka/db/9901.db");
  return batch;
}

}  // namespace

namespace DemoBatch {

bool open() {
  auto batch = batchRow();
  const auto path = batch->path();
  if (!path) return false;
  if (!os::fs::exists(*path)) {
    os::fs::createDirectories(os::fs::parent(*path));
    PLDatabase db(*path);
    if (!db.open() || !db.executeStatements(kBatch)) return false;
    // The signed-in user is the engineer of both systems at the initial check.
    const auto user = PLSingleton::shareInstance().user();
    const std::string account = user ? user->accountId.value_or("") : "";
    for (std::int64_t sys : {kSystemID, kSystemID + 1})
      db.executeUpdate(
          "INSERT INTO cka_batch_engineer_sys (id, batch_info_id, sys_id, step, account_id,"
          " upflag, is_deleted) VALUES (?, ?, ?, 1, ?, 0, 0)",
          {sys, kBatchID, sys, account});
    const std::string name = user ? user->name.value_or("") : "";
    // One engineer row for the account: the engineer lookups go by account alone.
    db.executeUpdate(
        "INSERT INTO cka_batch_engineer (id, batch_info_id, account_id, name, engineer_owner,"
        " step, upflag, is_deleted) VALUES (1, ?, ?, ?, '0', 1, 0, 0)",
        {std::to_string(kBatchID), account, name});
    db.executeUpdate(kProblems, {account, name, account, name});
  }
  PLSingleton::shareInstance().setCurrentUIInfoModel(batch);
  PLSingleton::shareInstance().setBatchControl(PLBatchControl::modelControl());
  return true;
}

std::shared_ptr<PLCkaBatchSysModel> system() {
  auto sys = PLCkaBatchSysModel::model();
  sys->batch_id = kBatchID;
  sys->sys_id = kSystemID;
  sys->sys_name = std::string("给排水系统");
  sys->check_status = 3;
  return sys;
}

}  // namespace DemoBatch
