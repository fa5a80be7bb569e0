#pragma once
// A batch building opened from the batch list, for the building screens' tests: a signed-in user,
// the building's batch file with the rooms and records a test adds, the session's current batch
// building and its building control, and a navigation to push the screen on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Format.h"
#include "platform/ui/NavigationController.h"
#include "storage/db/PLDatabase.h"
#include "storage/db/house/PLBuildingControl.h"
#include "tests/storage/db/HouseBatchFixture.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/ui/Harness.h"
#include "tests/ui/widgets/WidgetScene.h"

struct BuildingRoom {
  std::int64_t id;
  os::Value unit;  // null: no unit
  const char* floor;
  const char* num;
  const char* status;
  std::int64_t layout = 0;
};

struct BuildingScene {
  struct Schema : HouseBatchTest {
    using HouseBatchTest::kSchema;
  };

  BuildingScene() {
    signInUser("501");
    path = os::fs::join(PLCurrentUserFilesPath(), "new/hi/db/1/1.db");
    os::fs::createDirectories(os::fs::parent(path));
    // A table of cases makes one scene after another in the same sandbox.
    os::fs::removeItem(path);
    PLDatabase db(path);
    EXPECT_TRUE(db.open());
    EXPECT_TRUE(db.executeStatements(Schema::kSchema));
    h.setRoot(nav);
  }
  void rooms(const std::vector<BuildingRoom>& list) {
    PLDatabase db(path);
    ASSERT_TRUE(db.open());
    for (const auto& r : list)
      ASSERT_TRUE(db.executeUpdate(
          "INSERT INTO hi_inspection_room (id, batch_id, unit_no, floor_no, room_num, status_code,"
          " house_layout_id, is_deleted) VALUES (?, 1, ?, ?, ?, ?, ?, 0)",
          {r.id, r.unit, r.floor, r.num, r.status, r.layout}))
          << db.lastErrorMessage();
  }
  void execute(const std::string& sql) {
    PLDatabase db(path);
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(db.executeStatements(sql)) << db.lastErrorMessage();
  }
  // The batch list's choice of the building.
  void openBuilding(std::int64_t recordType, bool t0 = false) {
    auto row = PLBaseInfoModel::model();
    row->batchId = 1;
    row->batchName = "一期";
    row->buildName = "3栋";
    row->recordType = recordType;
    row->dbUrl = "new/hi/db/1/1.db";
    auto& session = PLSingleton::shareInstance();
    session.setCurrentInfoModel(row);
    session.setIsT0Company(t0);
    control = PLBuildingControl::modelControl();
    session.setTheBuildingControl(control);
  }
  std::shared_ptr<PLRealRoomModel> loaded(std::int64_t id) {
    for (const auto& r : control->allList())
      if (r->ID == id) return r;
    return nullptr;
  }

  ApplicationResources resources;
  Harness h;
  std::string path;
  std::shared_ptr<PLBuildingControl> control;
  std::shared_ptr<ui::NavigationController> nav =
      std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
};

// Each floor group as its room numbers.
inline std::vector<std::vector<std::string>> roomNumbers(const PLBuildingControl::Grid& grid) {
  std::vector<std::vector<std::string>> out;
  for (const auto& row : grid) {
    out.emplace_back();
    for (const auto& room : row) out.back().push_back(room->room_num.value_or(""));
  }
  return out;
}
