/*
 * Sets up a complete batch so that a test only has to call open() and look at the page. The
 * constructor works in a fixed order: zone and clock, user, current batch, database file, batch
 * control, root controller. The database path comes from the batch model, and run() and batchRow()
 * use that same file, so a test can change rows before opening the page and read afterwards what
 * was stored.
 */
#pragma once
// A signed-in user (account 501) with batch 9 of project "P1" opened as the task list opens it:
// the batch database (the batch, its systems, engineers, assignments and managers), the
// session's current batch and batch control, and a navigation stack over the application's
// resources. Dates are days in the device's zone (Asia/Shanghai): delivery 2026-03-10, initial
// check 2026-03-01, re-check 2026-03-05.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "inspection/acceptance/batches/PLBatchDetailsViewController.h"
#include "inspection/acceptance/service/PLUIManagerModel.h"
#include "platform/os/Clock.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Format.h"
#include "platform/ui/NavigationController.h"
#include "storage/db/PLDatabase.h"
#include "storage/db/cka/PLBatchControl.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/ui/Harness.h"
#include "tests/ui/widgets/WidgetScene.h"

struct BatchDetailScene {
  static constexpr const char* kSchema =
      "CREATE TABLE cka_batch_info (id INTEGER, name TEXT, status TEXT, project_id TEXT,"
      " project_name TEXT, delivery_date INTEGER, first_check_date INTEGER, second_date INTEGER,"
      " contain_barn TEXT, contain_substation TEXT, upflag INTEGER, last_modified_time INTEGER,"
      " is_deleted INTEGER);"
      "CREATE TABLE cka_batch_sys (id INTEGER, batch_id INTEGER, sys_id INTEGER, sys_name TEXT,"
      " check_status INTEGER, upflag INTEGER, is_deleted INTEGER);"
      "CREATE TABLE cka_batch_engineer_sys (id INTEGER, batch_info_id INTEGER, sys_id INTEGER,"
      " step INTEGER, account_id INTEGER, sign_path TEXT, upflag INTEGER, is_deleted INTEGER);"
      "CREATE TABLE cka_batch_engineer (id INTEGER, batch_info_id TEXT, account_id TEXT,"
      " name TEXT, phone TEXT, engineer_owner TEXT, step INTEGER, upflag INTEGER,"
      " is_deleted INTEGER);"
      "CREATE TABLE cka_batch_manager (id INTEGER, batch_info_id TEXT, account_id TEXT,"
      " name TEXT, phone TEXT, upflag INTEGER, is_deleted INTEGER);";

  // Uses the page's own conversion to milliseconds. The result depends on the zone, so the
  // constructor sets the zone before the first call.
  static std::uint64_t day(const std::string& text) {
    return PLBatchDetailsViewController::getDateTimeTOMilliSeconds(text);
  }

  // The batch in `status`, then `rows` (systems, engineers, managers).
  explicit BatchDetailScene(const std::string& status = "CBZT03", const std::string& rows = "") {
    os::Clock::setTimeZone("Asia/Shanghai");
    // The clock takes seconds, hence the division; 3600 puts it one hour into 3 March, after the
    // initial check and before the re-check.
    os::Clock::setVirtualNow(static_cast<double>(day("2026-03-03")) / 1000 + 3600);
    // Has to come before user() is used, which reads the signed-in user from the session.
    signInUser("501");
    user()->setPermission(std::string("AP08AP09"));
    auto batch = PLUIBaseInfoModel::model();
    batch->ID = 9;
    batch->batchID = std::string("9");
    batch->db_file = std::string("new/cka/db/9.db");
    PLSingleton::shareInstance().setCurrentUIInfoModel(batch);
    path = batch->path().value_or("");
    // SQLite creates a missing database file but not its folder.
    os::fs::createDirectories(os::fs::parent(path));
    // The insert names no columns, so its 13 values must keep the order of cka_batch_info in
    // kSchema; a column added there needs a value here. The extra rows run last, when all tables
    // exist.
    run(std::string(kSchema) +
        os::format("INSERT INTO cka_batch_info VALUES (9, '一期批次', '%@', 'P1', '演示花园',"
                   " %llu, %llu, %llu, '1', '0', 0, 0, 0);",
                   status.c_str(), static_cast<unsigned long long>(day("2026-03-10")),
                   static_cast<unsigned long long>(day("2026-03-01")),
                   static_cast<unsigned long long>(day("2026-03-05"))) +
        rows);
    PLSingleton::shareInstance().setBatchControl(PLBatchControl::modelControl());
    h.setRoot(nav);
  }
  // Gives running transitions a second to finish while the controllers and the harness still
  // exist.
  ~BatchDetailScene() { h.advance(1); }

  static std::shared_ptr<PLUserModel> user() { return PLSingleton::shareInstance().user(); }
  // A project-manager entry of the user.
  static void manages(const std::string& project, const std::string& type) {
    auto entry = PLUIManagerModel::model();
    entry->project_id = project;
    entry->type = type;
    // Adds to what is there: a second call gives the user a second entry and replaces nothing.
    user()->permissionArray.push_back(entry);
  }

  // A void function of its own because ASSERT_TRUE cannot be used in a constructor. A failure ends
  // only this call.
  void run(const std::string& sql) {
    PLDatabase db(path);
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(db.executeStatements(sql)) << db.lastErrorMessage();
  }
  // Reads the file through a new connection, so it shows what was stored and not what the
  // session's model holds. A missing row gives a null value.
  os::Value batchRow() {
    PLDatabase db(path);
    EXPECT_TRUE(db.open());
    auto rows = db.queryRows("SELECT * FROM cka_batch_info WHERE id = 9")
                    .value_or(std::vector<os::Value>{});
    return rows.empty() ? os::Value() : rows.front();
  }

  std::shared_ptr<PLBatchDetailsViewController> open() {
    // Each call makes a new page; detail then refers to the latest one, which value() reads.
    detail = std::make_shared<PLBatchDetailsViewController>();
    nav->pushViewController(detail, true);
    h.advance(1);
    return detail;
  }
  // The header value of a row, as shown.
  std::string value(size_t row) { return detail->infoArray().at(row); }

  ApplicationResources resources;
  Harness h;
  std::shared_ptr<ui::NavigationController> nav =
      std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  std::shared_ptr<PLBatchDetailsViewController> detail;
  std::string path;
};
