/*
 * Turns a list of problem values into SQL and hands it, behind some extra batch tables and rows,
 * to the constructor of the base scene, so the database content is fixed before a test body runs.
 * After that a test changes state through the setters, which run further SQL or write to the
 * shared user, and adds reviews and their photos by unid. Reading back goes through the database
 * again for a problem, and through the virtual clock for the controller on screen.
 */
#pragma once
// The problem screens over the fixture batch of ProblemBatchScene, with what they read besides:
// the batch's status, its engineers (501 "张工" and 502 "李工" on the property side, 503 "王工"
// on the developer side) and problems written with only the columns a case cares about.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/os/Clock.h"
#include "platform/os/Format.h"
#include "storage/db/cka/PLCkaOrderModel.h"
#include "tests/inspection/acceptance/problems/ProblemBatchScene.h"

// One problem of the fixture; the defaults are a downloaded, unreviewed problem of system 100.
struct Problem {
  std::int64_t id = 0;
  // Reviews point at a problem by this value, and problem() looks it up, so a case that uses
  // either needs a distinct one.
  std::string unid;
  std::int64_t sys = 100;
  std::string type = "B";
  std::string status = "0";
  std::int64_t inputStep = 1;
  std::int64_t step = 2;
  // Name and account are separate columns and nothing here ties them together: a problem for 502
  // must set both "李工" and "502".
  std::string engineer = "张工";
  std::string engineerAccount = "501";
  std::string building = "一期-1栋";
  std::string project = "管道a";
  std::string desc = "管道堵塞";
  std::string remark;
  std::string address = "3单元";
  std::uint64_t created = 1709262000000;  // 2024-03-01 11:00 in Shanghai
  std::int64_t newflag = 0;
  std::int64_t upflag = 0;
  std::int64_t deleted = 0;

  // Gives one complete INSERT ending in a semicolon. The system name, the standard's text, batch 9
  // and a modification time of 0 are fixed, so a problem with another sys still carries the name
  // "给排水". Texts go between single quotes as they are and must not contain one.
  std::string sql() const {
    // The casts make each integer argument match its %ld, since std::int64_t need not be long on
    // every platform.
    return os::format(
        "INSERT INTO cka_order (id, unid, sys_id, sys_name, standard_type, status, input_step,"
        " step, engineer_name, engineer_account_id, building_name, cha_project_name,"
        " problem_desc, remark, address_detail, standard_des, created_time, batch_info_id,"
        " newflag, upflag, is_deleted, last_modified_time) VALUES (%ld, '%@', %ld, '给排水',"
        " '%@', '%@', %ld, %ld, '%@', '%@', '%@', '%@', '%@', '%@', '%@', '管道应通畅', %ld, 9,"
        " %ld, %ld, %ld, 0);",
        static_cast<long>(id), unid.c_str(), static_cast<long>(sys), type.c_str(), status.c_str(),
        static_cast<long>(inputStep), static_cast<long>(step), engineer.c_str(),
        engineerAccount.c_str(), building.c_str(), project.c_str(), desc.c_str(), remark.c_str(),
        address.c_str(), static_cast<long>(created), static_cast<long>(newflag),
        static_cast<long>(upflag), static_cast<long>(deleted));
  }
};

// Statements follow the order of the list; an empty list gives an empty string, which adds nothing
// to the script.
inline std::string problemsSQL(const std::vector<Problem>& problems) {
  std::string sql;
  for (const auto& p : problems) sql += p.sql();
  return sql;
}

struct ProblemScreensScene : ProblemBatchScene {
  // Order matters: the status column has to exist before the UPDATE fills it. Being static, the
  // text can be used while the base class is still being constructed.
  static constexpr const char* kExtra =
      "ALTER TABLE cka_batch_info ADD COLUMN status TEXT;"
      "UPDATE cka_batch_info SET status = 'CBZT03';"
      "CREATE TABLE cka_batch_engineer (id INTEGER, batch_info_id INTEGER, account_id TEXT,"
      " name TEXT, engineer_owner TEXT, is_deleted INTEGER);"
      "INSERT INTO cka_batch_engineer VALUES (1, 9, '501', '张工', '0', 0),"
      " (2, 9, '502', '李工', '0', 0), (3, 9, '503', '王工', '1', 0);"
      "INSERT INTO cka_batch_engineer_sys VALUES (5, 9, 100, 1, 502, 0, 0);";

  // extraRows runs last, so it can update or refer to the problems inserted before it.
  explicit ProblemScreensScene(const std::vector<Problem>& problems = {},
                               const std::string& extraRows = "")
      : ProblemBatchScene(std::string(kExtra) + problemsSQL(problems) + extraRows) {
    os::Clock::setTimeZone("Asia/Shanghai");
  }

  void setSystemStatus(std::int64_t sys, std::int64_t status) {
    run(os::format("UPDATE cka_batch_sys SET check_status = %ld WHERE sys_id = %ld",
                   static_cast<long>(status), static_cast<long>(sys)));
  }
  // Has no WHERE clause, so each batch row in the table gets the status.
  void setBatchStatus(const std::string& status) {
    run("UPDATE cka_batch_info SET status = '" + status + "'");
  }
  void setPermission(const std::string& code) {
    PLSingleton::shareInstance().user()->storedPermission = code;
  }
  // A review of a problem; the device creates the review tables when it first opens the file.
  void addReview(const std::string& unid, const std::string& order, std::int64_t status,
                 std::int64_t upflag, std::uint64_t modified, const std::string& remark = "",
                 std::uint64_t created = 1709262000000) {
    PLSingleton::shareInstance().batchControl()->queryCkaOrderCheckLog("", [](const auto&) {});
    // `order` is the unid of the problem, not its numeric id; the review itself is stored with id
    // 0, in batch 9.
    run(os::format(
        "INSERT INTO cka_order_checklog (id, batch_info_id, unid, order_unid, enginner_name,"
        " remark, check_status, upflag, is_deleted, last_modified_time, created_time) VALUES"
        " (0, 9, '%@', '%@', '张工', '%@', %ld, %ld, 0, %ld, %ld);",
        unid.c_str(), order.c_str(), remark.c_str(), static_cast<long>(status),
        static_cast<long>(upflag), static_cast<long>(modified), static_cast<long>(created)));
  }
  // `review` is the unid given to addReview. The photo's own unid also names its file: "i1" gives
  // outer/cka/problem/i1.png for both the URL and the local path. Only the row is written, no
  // image file.
  void addReviewPhoto(const std::string& unid, const std::string& review,
                      std::int64_t deleted = 0) {
    PLSingleton::shareInstance().batchControl()->queryCkaOrderCheckLog("", [](const auto&) {});
    run(os::format(
        "INSERT INTO cka_order_checklog_img (unid, checklog_unid, img_url, local_path, upflag,"
        " is_deleted) VALUES ('%@', '%@', 'outer/cka/problem/%@.png',"
        " 'outer/cka/problem/%@.png', 0, %ld);",
        unid.c_str(), review.c_str(), unid.c_str(), unid.c_str(), static_cast<long>(deleted)));
  }
  // Builds a new model from the row as stored at the time of the call, so call it again after a
  // change. Rows marked deleted are found too; an unknown unid gives null.
  std::shared_ptr<PLCkaOrderModel> problem(const std::string& unid) {
    auto found = rows("SELECT * FROM cka_order WHERE unid = '" + unid + "'");
    return found.empty() ? nullptr : PLCkaOrderModel::fromDictionary(found.front());
  }
  // The shown controller, once pushes and pops have settled.
  template <typename T>
  T* top() {
    h.advance(1);
    return h.visibleControllerAs<T>();
  }
};
