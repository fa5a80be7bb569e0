/*
 * Builds a complete batch environment in its constructor and offers helpers to push screens, run
 * SQL and read rows back. The steps build on each other: sign-in, current batch, database file,
 * batch control, photo loader and finally the root screen. Screens under test read the session and
 * the database at `path`, so a test changes their data through SQL, either as extra rows before
 * anything is shown or later with run(). Photo requests end in `requested` and `refresh`, where a
 * test can answer them. The destructor takes the loader out again because it refers to the scene.
 */
#pragma once
// A signed-in engineer (account 501) inside an opened check-acceptance batch (id 9): the batch
// database with one water system and its check lists, the session's current batch and batch
// control, a navigation stack over the application's resources, and remote photos that arrive
// only when a test hands them over.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/NavigationController.h"
#include "storage/db/PLDatabase.h"
#include "storage/db/cka/PLBatchControl.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"
#include "tests/support/foundation/Session.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/photos/PLhandleImageView.h"

struct ProblemBatchScene {
  // Positions "管道a", "阀门b" and "井盖ab" of system 100 (the last has a standard but no
  // catalogue problem) and "配电箱" of system 102. Systems 100 to 102 are at check status 3, 103 at
  // 4; the engineer is assigned at step 1 to 100, 102 and 103.
  static constexpr const char* kSchema =
      "CREATE TABLE cka_batch_info (id INTEGER, company_id TEXT, project_name TEXT,"
      " contain_barn TEXT, upflag INTEGER, last_modified_time INTEGER, is_deleted INTEGER);"
      "CREATE TABLE cka_batch_sys (id INTEGER, batch_id INTEGER, sys_id INTEGER, sys_name TEXT,"
      " check_status INTEGER, upflag INTEGER, is_deleted INTEGER);"
      "CREATE TABLE cka_batch_engineer_sys (id INTEGER, batch_info_id INTEGER, sys_id INTEGER,"
      " step INTEGER, account_id INTEGER, upflag INTEGER, is_deleted INTEGER);"
      "CREATE TABLE cka_batch_building (id INTEGER, batch_id INTEGER, stage_id INTEGER,"
      " stage_name TEXT, building_id INTEGER, building_name TEXT, is_deleted INTEGER);"
      "CREATE TABLE cka_check_project (id INTEGER, check_sys_id TEXT, name TEXT, status TEXT,"
      " is_deleted INTEGER);"
      "CREATE TABLE cka_check_standard (id INTEGER, check_project_id TEXT, name TEXT,"
      " describe TEXT, standard_type TEXT, status TEXT, is_deleted INTEGER);"
      "CREATE TABLE cka_check_problem (id INTEGER, check_standard_id INTEGER, name TEXT, code TEXT,"
      " type TEXT, status TEXT, is_deleted INTEGER);"
      "CREATE TABLE cka_order (id INTEGER, unid TEXT, company_id TEXT, last_modified_by TEXT,"
      " created_by TEXT, sys_name TEXT, cha_project_name TEXT, building_name TEXT,"
      " problem_desc TEXT, remark TEXT, engineer_account_id TEXT, engineer_name TEXT,"
      " status TEXT, standard_type TEXT, standard_des TEXT, source_flag TEXT,"
      " position_name TEXT, code TEXT, type TEXT, address_detail TEXT, created_time INTEGER,"
      " batch_info_id INTEGER, sys_id INTEGER, cha_project_id INTEGER, building_id INTEGER,"
      " standard_id INTEGER, step INTEGER, input_step INTEGER, position_id INTEGER,"
      " newflag INTEGER, upflag INTEGER, last_modified_time INTEGER, is_deleted INTEGER);"
      "CREATE TABLE cka_order_imgs (id INTEGER PRIMARY KEY, unid TEXT, order_unid TEXT,"
      " file_path TEXT, local_path TEXT, company_id TEXT, created_by TEXT,"
      " last_modified_by TEXT, created_time INTEGER, batch_info_id INTEGER, upflag INTEGER,"
      " last_modified_time INTEGER, is_deleted INTEGER);";
  // The inserts name no columns, so the values must follow the column order of kSchema. Ids link
  // the catalogue upwards: problem 2 has standard 11, that has position 1, and that has system
  // 100. In cka_check_standard the text the lists show is `describe` ('管道应通畅'), not `name`
  // ('S10'). cka_order and cka_order_imgs start empty.
  static constexpr const char* kRows =
      "INSERT INTO cka_batch_info VALUES (9, 'C1', '演示项目', '1', 0, 0, 0);"
      "INSERT INTO cka_batch_sys VALUES (1, 9, 100, '给排水', 3, 0, 0),"
      " (2, 9, 101, '消防', 3, 0, 0), (3, 9, 102, '强电', 3, 0, 0), (4, 9, 103, '弱电', 4, 0, 0);"
      "INSERT INTO cka_batch_engineer_sys VALUES (1, 9, 100, 1, 501, 0, 0),"
      " (2, 9, 102, 1, 501, 0, 0), (3, 9, 101, 1, 502, 0, 0), (4, 9, 103, 1, 501, 0, 0);"
      "INSERT INTO cka_batch_building VALUES (1, 9, 1, '一期', 11, '1栋', 0),"
      " (2, 9, 1, '一期', 12, '2栋', 0);"
      "INSERT INTO cka_check_project VALUES (1, '100', '管道a', '1', 0), (2, '100', '阀门b', '1', "
      "0),"
      " (3, '100', '井盖ab', '1', 0), (4, '101', '喷淋', '1', 0), (5, '102', '配电箱', '1', 0);"
      "INSERT INTO cka_check_standard VALUES (10, '1', 'S10', '管道应通畅', 'B', '1', 0),"
      " (11, '1', 'S11', '管道无渗漏', 'A', '1', 0), (20, '2', 'S20', '阀门开关灵活', 'C', '1', 0),"
      " (30, '3', 'S30', '井盖平整', 'B', '1', 0), (50, '5', 'S50', '配电箱接地', 'A', '1', 0);"
      "INSERT INTO cka_check_problem VALUES (1, 10, '管道堵塞', 'G01', '功能', '1', 0),"
      " (2, 11, '管道渗水', 'G02', '质量', '1', 0), (3, 20, '阀门卡滞', 'F01', '功能', '1', 0),"
      " (4, 50, '未接地', 'D01', '安全', '1', 0);";

  using Refresh =
      std::function<void(const ui::ImagePtr&, int64_t, const std::optional<std::string>&)>;

  // `extraRows` is any SQL, not just inserts. It runs last in the same script, so it can also
  // update or delete the rows above.
  explicit ProblemBatchScene(const std::string& extraRows = "") {
    // The account id in the fixture's assignment rows; with another id no system would count as
    // assigned to this user.
    signInUser("501");
    PLSingleton::shareInstance().user()->name = std::string("张工");
    auto batch = PLUIBaseInfoModel::model();
    batch->ID = 9;
    batch->batchID = std::string("9");
    batch->db_file = std::string("new/cka/db/9.db");
    batch->project_name = std::string("演示项目");
    PLSingleton::shareInstance().setCurrentUIInfoModel(batch);
    // Asked for after the batch's fields are set, and kept because run() and rows() open the
    // database by it.
    path = batch->path().value_or("");
    // The folder has to exist before run() opens the database file in it.
    os::fs::createDirectories(os::fs::parent(path));
    run(std::string(kSchema) + kRows + extraRows);
    // modelControl() takes no arguments, so the session's batch and the filled database are put in
    // place first.
    PLSingleton::shareInstance().setBatchControl(PLBatchControl::modelControl());
    // Stored photos wait here until a test lets them arrive (or never).
    PLhandleImageView::setImageLoader([this](const std::vector<std::string>& keys, Refresh r) {
      // Just the latest request is kept: a second one overwrites the keys and the callback of the
      // first, so a test answers a photo before the next is asked for.
      requested = keys;
      refresh = std::move(r);
    });
    // Shown last, when session, database and loader are ready for whatever a screen asks.
    h.setRoot(nav);
    h.pump();
  }
  ~ProblemBatchScene() {
    // Lets running transitions end while the scene's members still exist.
    h.advance(1);
    // The loader captured `this`; left installed, it would write into a destroyed scene at the
    // next photo request.
    PLhandleImageView::setImageLoader(nullptr);
  }

  // Returns void because the ASSERT macros need that. A failed one leaves this function but not
  // its caller, so the test goes on with the failure recorded.
  void run(const std::string& sql) {
    PLDatabase db(path);
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(db.executeStatements(sql)) << db.lastErrorMessage();
  }
  // A failed query gives an empty vector, the same as a query without rows, so a test expecting no
  // rows cannot tell them apart.
  std::vector<os::Value> rows(const std::string& sql) {
    PLDatabase db(path);
    EXPECT_TRUE(db.open());
    return db.queryRows(sql).value_or(std::vector<os::Value>{});
  }
  // The system row an opener hands over.
  static std::shared_ptr<PLCkaBatchSysModel> system(std::int64_t sysID = 100,
                                                    const std::string& name = "给排水") {
    auto s = PLCkaBatchSysModel::model();
    s->batch_id = 9;
    s->sys_id = sysID;
    s->sys_name = name;
    // Fixed at 3 whatever the system: system(103) is handed over with 3 although its database row
    // says 4.
    s->check_status = 3;
    return s;
  }
  // Pushes the screen as its openers do and lets the push end.
  template <typename T>
  std::shared_ptr<T> push(std::shared_ptr<T> screen) {
    // Returns the screen it was given, so a test can create, push and keep it in one expression.
    nav->pushViewController(screen, true);
    h.advance(1);
    return screen;
  }

  // Declared before the harness and the navigation stack, so it is constructed before them and
  // destroyed after them.
  ApplicationResources resources;
  Harness h;
  // The root is an empty controller, so a stack of size 1 means that every pushed screen has
  // closed.
  std::shared_ptr<ui::NavigationController> nav =
      std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  std::string path;
  std::vector<std::string> requested;
  // Calling this delivers a photo to the view that asked last; it is empty until a first request
  // comes in.
  Refresh refresh;
};
