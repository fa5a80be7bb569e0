#pragma once
// A signed-in engineer (account 501, company 7) inside an opened second-line batch building
// (batch 5): the batch database with disciplines, items and phrases, the session's current
// building and batch control, a navigation stack over the application's resources, a camera
// that takes green pictures, and stored photos that arrive only when a test hands them over.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "platform/device/Capture.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/NavigationController.h"
#include "storage/db/PLDatabase.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"
#include "storage/db/rx/PLRXBatchControl.h"
#include "tests/support/foundation/Session.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/photos/PLhandleImageView.h"

struct RXProblemScene {
  static constexpr const char* kKey = "outer/cka/rx/rx_cka_batchId/5/6.db";
  static constexpr const char* kSchema =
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
      " last_modified_time INTEGER(20), upFlag integer, is_deleted integer, PRIMARY KEY(id));";
  // Disciplines 土建, 电气 and 2号楼 with their items.
  static constexpr const char* kItems =
      "INSERT INTO rx_cka_all_major_item VALUES (1, '土建', '墙面'), (2, '土建', '地面平整'),"
      " (3, '电气', '开关'), (4, '电气', '配电箱'), (5, '2号楼', '屋面'), (6, '电气', '插座面板');";

  using Refresh =
      std::function<void(const ui::ImagePtr&, int64_t, const std::optional<std::string>&)>;

  explicit RXProblemScene(const std::string& rows = kItems, std::int64_t isNeedImg = 0) {
    signInUser("501");
    auto user = PLSingleton::shareInstance().user();
    user->name = std::string("张工");
    user->setCompanyCode("7");
    auto building = PLRXBaseInfoModel::model();
    building->dbUrl = kKey;
    building->batchId = 5;
    building->companyId = 7;
    building->isNeedImg = isNeedImg;
    PLSingleton::shareInstance().setCurrentRXInfoModel(building);
    path = os::fs::join(PLCurrentUserFilesPath(), kKey);
    os::fs::createDirectories(os::fs::parent(path));
    {
      PLDatabase db(path);
      EXPECT_TRUE(db.open());
      EXPECT_TRUE(db.executeStatements(std::string(kSchema) + rows)) << db.lastErrorMessage();
      EXPECT_TRUE(db.setUserVersion(3));
    }
    control = PLRXBatchControl::modelControl();
    PLSingleton::shareInstance().setRXBatchControl(control);
    auto device = std::make_shared<os::CaptureDevice>(os::CaptureDevicePosition::Back);
    device->scene = ui::Image::filled(ui::Color::greenColor(), {300, 400}, 1);
    os::CaptureDevice::all() = {device};
    os::CameraAuthorization::shared().setStatus(os::CameraAuthorizationStatus::Authorized);
    PLhandleImageView::setImageLoader([this](const std::vector<std::string>& keys, Refresh r) {
      requested = keys;
      refresh = std::move(r);
    });
    h.setRoot(nav);
    h.pump();
  }
  ~RXProblemScene() {
    h.advance(1);
    PLhandleImageView::setImageLoader(nullptr);
  }

  void run(const std::string& sql) {
    PLDatabase db(path);
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(db.executeStatements(sql)) << db.lastErrorMessage();
  }
  std::vector<os::Value> rows(const std::string& sql) {
    PLDatabase db(path);
    EXPECT_TRUE(db.open());
    return db.queryRows(sql).value_or(std::vector<os::Value>{});
  }
  // Pushes the screen as its openers do and lets the push end.
  template <typename T>
  std::shared_ptr<T> push(std::shared_ptr<T> screen) {
    nav->pushViewController(screen, true);
    h.advance(1);
    return screen;
  }
  ui::ViewController* top() { return nav->topViewController(); }

  ApplicationResources resources;
  Harness h;
  std::shared_ptr<ui::NavigationController> nav =
      std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  std::string path;
  std::shared_ptr<PLRXBatchControl> control;
  std::vector<std::string> requested;
  Refresh refresh;
};
