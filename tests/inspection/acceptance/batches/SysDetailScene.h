/*
 * Builds a real database file for one batch, puts a navigation stack on screen, and lets tests
 * drive the system detail and read back both what is shown and what is stored. The constructor
 * signs in, makes the batch current, fills the tables and saves the signature pictures; open()
 * then loads the models from that file and pushes the detail. The helpers that read rows or
 * buttons use the detail, so open() has to run before them. The database helpers work without it,
 * through connections of their own.
 */
#pragma once
// A signed-in user (account 501, phone 13812345678) inside check-acceptance batch 9 as the task
// list opens it, with system 100 "给排水" (row id 1) and its signature rows, and the system detail
// opened on it as the batch detail opens it. Property-side engineers (owner "0"): 601 李物业, 602
// 赵物业; developer side: 701 王地产, 702 钱地产, and 501 when a test assigns the user.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "inspection/acceptance/batches/PLSysDetailTableViewCell.h"
#include "inspection/acceptance/batches/PLSysDetailsViewController.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Format.h"
#include "platform/ui/NavigationController.h"
#include "storage/db/PLDatabase.h"
#include "storage/db/cka/PLBatchControl.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/ui/Harness.h"
#include "tests/ui/widgets/WidgetScene.h"

struct SysDetailScene {
  // Rows are inserted by position, without column names. Adding or moving a column here means
  // changing the inserts below, those in the constructor and in assign(), and any a test passes as
  // extra rows.
  static constexpr const char* kSchema =
      "CREATE TABLE cka_batch_info (id INTEGER, name TEXT, status TEXT, project_id TEXT,"
      " contain_substation TEXT, contain_water_pump_room TEXT, contain_fire_pump_room TEXT,"
      " contain_height_water_box TEXT, upflag INTEGER, is_deleted INTEGER);"
      "CREATE TABLE cka_batch_sys (id INTEGER, batch_id INTEGER, sys_id INTEGER, sys_name TEXT,"
      " check_status INTEGER, upflag INTEGER, is_deleted INTEGER);"
      "CREATE TABLE cka_batch_engineer_sys (id INTEGER, batch_info_id INTEGER, sys_id INTEGER,"
      " step INTEGER, account_id INTEGER, engineer_name TEXT, sign_path TEXT,"
      " local_sign_path TEXT, sign_time INTEGER, sign_by_account_id INTEGER, upflag INTEGER,"
      " is_deleted INTEGER);"
      "CREATE TABLE cka_batch_engineer (id INTEGER, batch_info_id TEXT, account_id TEXT,"
      " name TEXT, engineer_owner TEXT, step INTEGER, upflag INTEGER, is_deleted INTEGER);"
      "CREATE TABLE cka_check_project (id INTEGER, check_sys_id TEXT, name TEXT, status TEXT,"
      " is_deleted INTEGER);"
      "CREATE TABLE cka_order (id INTEGER, unid TEXT, sys_id INTEGER, status TEXT,"
      " standard_type TEXT, created_time INTEGER, upflag INTEGER, is_deleted INTEGER);"
      "INSERT INTO cka_batch_engineer VALUES (1, '9', '601', '李物业', '0', 1, 0, 0),"
      " (2, '9', '602', '赵物业', '0', 1, 0, 0), (3, '9', '701', '王地产', '1', 1, 0, 0),"
      " (4, '9', '702', '钱地产', '1', 1, 0, 0);";

  // The batch in `status` with system 100 at `checkStatus`, then `extraRows`.
  SysDetailScene(int checkStatus, const std::string& status, const std::string& extraRows = "",
                 const std::string& name = "给排水") {
    // Signing in comes first because the lines after it write to the session's user.
    signInUser("501");
    user()->phone = std::string("13812345678");
    user()->setPermission(std::string("AP08"));
    auto batch = PLUIBaseInfoModel::model();
    batch->ID = 9;
    batch->batchID = std::string("9");
    batch->db_file = std::string("new/cka/db/9.db");
    PLSingleton::shareInstance().setCurrentUIInfoModel(batch);
    // The path comes from the batch's db_file and must be set before run(), which opens the
    // database there. The directory is created first because opening a database file does not
    // create missing folders.
    path = batch->path().value_or("");
    os::fs::createDirectories(os::fs::parent(path));
    // Only the middle part goes through the formatter. The schema and the extra rows are joined on
    // afterwards, so a percent sign in them is kept as it is.
    run(std::string(kSchema) +
        os::format("INSERT INTO cka_batch_info VALUES (9, '一期批次', '%@', 'P1', '1', '0', '1',"
                   " '0', 0, 0);"
                   "INSERT INTO cka_batch_sys VALUES (1, 9, 100, '%@', %d, 0, 0);",
                   status.c_str(), name.c_str(), checkStatus) +
        extraRows);
    PLSingleton::shareInstance().setBatchControl(PLBatchControl::modelControl());
    // The signatures are on the device, so showing them needs no download.
    for (const auto& row : rows("SELECT sign_path FROM cka_batch_engineer_sys"))
      if (auto key = os::stringValue(row["sign_path"])) keep(*key);
    h.setRoot(nav);
  }
  // The body of a destructor runs before the members are destroyed, so work still pending can
  // finish while the harness, navigation and detail exist.
  ~SysDetailScene() { h.advance(1); }

  static std::shared_ptr<PLUserModel> user() { return PLSingleton::shareInstance().user(); }
  static void identity(const std::string& value) { user()->identity = value; }

  // An engineer-system row of system 100 (a signed one gets its picture in the user's files).
  static std::string assign(int id, int step, int account, const std::string& name,
                            bool signedRow = false) {
    // The key comes from the row id: id 3 gives "outer/cka/sign/S3.png". It is stored in quotes
    // for a signed row, while an unsigned one gets a bare NULL. The statement ends in a semicolon,
    // so several results can be joined into the extra rows.
    const std::string key = os::format("outer/cka/sign/S%d.png", id);
    return os::format(
        "INSERT INTO cka_batch_engineer_sys VALUES (%d, 9, 100, %d, %d, '%@', %@, NULL, 0, 0, 0,"
        " 0);",
        id, step, account, name.c_str(), signedRow ? ("'" + key + "'").c_str() : "NULL");
  }

  static void keep(const std::string& key) {
    const std::string file = PLCurrentUserFilesPath() + "/" + key;
    os::fs::createDirectories(os::fs::parent(file));
    // A real encoded picture is written, so code that decodes the file gets an image.
    const os::Data png = ui::Image::filled(ui::Color::blueColor(), {20, 10}, 2)->pngData();
    os::fs::writeFileAtomically(
        file, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  }

  void run(const std::string& sql) {
    PLDatabase db(path);
    // A failed assertion returns from this helper alone. When the constructor is the caller, the
    // failure is recorded and setup carries on.
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(db.executeStatements(sql)) << db.lastErrorMessage();
  }
  std::vector<os::Value> rows(const std::string& sql) {
    PLDatabase db(path);
    // This helper returns a value, so it cannot use the fatal assertions. A failed query gives an
    // empty list, on which the at(0) calls below throw.
    EXPECT_TRUE(db.open());
    return db.queryRows(sql).value_or(std::vector<os::Value>{});
  }
  std::int64_t storedCheckStatus() {
    // The value is read from the file again, so it shows what was saved and not what a model holds
    // in memory.
    return os::integerValue(
        rows("SELECT check_status FROM cka_batch_sys WHERE id = 1").at(0)["check_status"]);
  }
  std::string storedBatchStatus() {
    return os::stringValue(rows("SELECT status FROM cka_batch_info WHERE id = 9").at(0)["status"])
        .value_or("");
  }

  // Opens the system detail as the batch detail does, with the developer side's mark.
  std::shared_ptr<PLSysDetailsViewController> open(std::int64_t signProperty = 0) {
    // The models are filled before the push so that they are in place when the view loads. The
    // system is picked by its row id 1, not by its system id 100. A missing batch row makes at(0)
    // throw.
    detail = std::make_shared<PLSysDetailsViewController>();
    auto control = PLBatchControl::modelControl();
    control->queryCkaBatchSys(9, [&](const auto& systems) {
      for (const auto& s : systems)
        if (s->ID == 1) detail->model = s;
    });
    control->queryCkaBatchInfo(9, [&](const auto& infos) { detail->infoModel = infos.at(0); });
    detail->proModel = PLUIPropertyModel::model();
    detail->proModel->signProperty = signProperty;
    nav->pushViewController(detail, true);
    h.advance(1);
    return detail;
  }

  // Each signature row as shown: "title|hint".
  std::vector<std::string> shownRows() {
    std::vector<std::string> shown;
    auto table = detail->tableView();
    for (int64_t row = 0; row < table->numberOfRowsInSection(0); ++row) {
      auto* cell = dynamic_cast<PLSysDetailTableViewCell*>(
          table->cellForRowAtIndexPath(ui::IndexPath{0, row}));
      // Rows whose cell is absent or of another type are left out, so the result can be shorter
      // than the row count.
      if (cell) shown.push_back(cell->nameLab().text() + "|" + cell->signLab().text());
    }
    return shown;
  }
  // Titles of the buttons shown in the bar, left to right.
  std::vector<std::string> barButtons() {
    std::vector<std::string> titles;
    // No bar and a hidden bar both give an empty list. Buttons hidden inside a visible bar are
    // left out one by one.
    if (!detail->bottomView() || !h.isVisible(detail->bottomView().get())) return titles;
    for (const auto& b : detail->buttonArray())
      if (h.isVisible(b.get())) titles.push_back(b->currentTitle().value_or(""));
    return titles;
  }
  void tapRow(int64_t row) {
    h.tapRow(detail->tableView().get(), ui::IndexPath{0, row});
    h.pump();
  }

  // Members are destroyed in reverse order, so the detail and the navigation controller go before
  // the harness, and the resources go last. Keep this order when adding members.
  ApplicationResources resources;
  Harness h;
  std::shared_ptr<ui::NavigationController> nav =
      std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  std::shared_ptr<PLSysDetailsViewController> detail;
  std::string path;
};
