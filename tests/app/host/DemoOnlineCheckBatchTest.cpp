// The demo formal-delivery online-check batch, downloaded as the batch list downloads it: its
// rooms waiting for upload and rejected open in the room check with their stored materials, whose
// objects the demo object storage holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "online_check/PLCheckOnlineRoomViewController.h"
#include "online_check/PLInspectMaterialControl.h"
#include "platform/os/Bundle.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/db/house/PLBuildingControl.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/ui/Harness.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

using Texts = std::vector<std::string>;

// Resolved from the running executable through Linux's /proc/self/exe, not from the working
// directory, so the tests can be started from any directory as long as app-demo lies beside the
// binary.
std::string shippedDemo(const std::string& inside) {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "app-demo" / inside)
      .string();
}

// Stands in for the download: it copies the shipped database to the path the batch row gives, then
// makes that batch the session's current one. Each test builds its own, and the constructor body
// can use nav and h because members are initialised before it runs.
struct DemoOnlineBatch {
  DemoOnlineBatch() {
    signInUser("demo-0001");
    auto row = PLBaseInfoModel::model();
    row->batchId = 401;
    row->batchName = "演示线上验房交付";
    row->buildName = "1栋";
    row->recordType = 3;
    row->dbUrl = "/demo/hi/db/401/1.db";
    const auto path = row->path();
    EXPECT_TRUE(path);
    os::fs::createDirectories(os::fs::parent(*path));
    // copy_file without options throws when the target exists, so the row's path must not hold a
    // database yet; its parent directory has to be created first. The source is the shipped
    // storage folder followed by the row's dbUrl.
    std::filesystem::copy_file(shippedDemo("storage/demo/hi/db/401/1.db"), *path);
    auto& session = PLSingleton::shareInstance();
    session.setCurrentInfoModel(row);
    control = PLBuildingControl::modelControl();
    // The control is created after the row has become the current one, and the session gets the
    // same instance the tests read through, so both work on one room list.
    session.setTheBuildingControl(control);
    h.setRoot(nav);
  }
  // Linear search by room ID; null when the batch has no such room.
  std::shared_ptr<PLRealRoomModel> room(std::int64_t id) {
    for (const auto& r : control->allList())
      if (r->ID == id) return r;
    return nullptr;
  }
  // Opened as the building grid opens it, with the room number confirmed.
  std::shared_ptr<PLCheckOnlineRoomViewController> open(std::int64_t id) {
    auto screen = std::dynamic_pointer_cast<PLCheckOnlineRoomViewController>(
        ui::Storyboard::storyboardWithName("Main")->instantiateViewControllerWithIdentifier(
            "OnlineCheckRoomVC"));
    EXPECT_NE(screen, nullptr);
    // The room is set before the push, so the screen already has it when it is shown.
    screen->setRoomModel(room(id));
    nav->pushViewController(screen, false);
    h.advance(1);
    // The button is found by its localized title, so the lookup follows the bundle's language. The
    // first advance lets the pushed screen settle before the tap, the second lets the confirmation
    // take effect before a test reads the screen.
    h.tap(h.button(os::Bundle::main().localizedString("pl_home_house_information_sift_sure")));
    h.advance(1);
    return screen;
  }

  ApplicationResources resources;
  Harness h;
  std::shared_ptr<PLBuildingControl> control;
  std::shared_ptr<ui::NavigationController> nav =
      std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
};

TEST(DemoOnlineCheckBatch, RoomsToCheckHoldStoredMaterialsWhoseObjectsExist) {
  DemoOnlineBatch s;
  std::set<std::int64_t> statuses;
  for (const auto& r : s.control->allList()) {
    statuses.insert(r->online_inspection_materials_status);
    EXPECT_EQ(r->batch_id, 401);
    if (r->online_inspection_materials_status == 3)
      EXPECT_FALSE(r->online_inspection_materials_remark.value_or("").empty()) << r->ID;
  }
  // Both states must occur at least once; other statuses are allowed.
  EXPECT_TRUE(statuses.count(0) && statuses.count(3));

  // Every stored material names an object of the demo storage under the materials folder.
  for (std::int64_t id : {3003, 3004}) {
    SCOPED_TRACE(id);
    // Stays 0 if the callback never runs or its ASSERT leaves the lambda early, so the count check
    // below fails in those cases too.
    std::size_t found = 0;
    PLInspectMaterialControl::modelControl()->queryMaterials(id, [&](const auto& list, auto) {
      ASSERT_TRUE(list);
      found = list->size();
      for (const auto& m : *list) {
        const std::string key = m->materialsUrl.value_or("");
        // rfind from position 0 can match only at the start, which makes this a prefix test; a
        // missing URL becomes an empty key and fails it.
        EXPECT_EQ(key.rfind("new/onlineInspection/", 0), 0u) << key;
        EXPECT_TRUE(os::fs::exists(shippedDemo("storage/" + key))) << key;
        EXPECT_EQ(m->batchId, 401);
      }
    });
    EXPECT_EQ(found, id == 3003 ? 4u : 2u);
  }
}

TEST(DemoOnlineCheckBatch, TheRejectedRoomShowsItsReasonRedoneMaterialAndMeter) {
  DemoOnlineBatch s;
  auto screen = s.open(3003);
  EXPECT_EQ(screen->rejectReasonLabel()->text(), "客厅照片不清晰，请重新拍摄");
  EXPECT_EQ(screen->positions(), (Texts{"房间整体", "客厅", "厨房", "卧室", "卫生间", "阳台"}));
  // One dot per position, in the order above: only index 1, 客厅, is marked, the room part the
  // reject reason names.
  EXPECT_EQ(screen->segmentedView()->dotStates(),
            (std::vector<bool>{false, true, false, false, false, false}));
  ASSERT_NE(screen->electricMaterial(), nullptr);
  EXPECT_EQ(screen->electricMaterial()->remark, "1024.6");
  EXPECT_EQ(screen->picCounterLabel()->text(), "剩余可上传图片数：28张");
  EXPECT_EQ(screen->videoCounterLabel()->text(), "剩余可上传视频数：5条");
}

TEST(DemoOnlineCheckBatch, TheRoomWaitingForUploadHasMaterialsReadyToPost) {
  DemoOnlineBatch s;
  auto screen = s.open(3004);
  EXPECT_TRUE(screen->rejectReasonLabel()->text().empty());
  // Together with 卧室 below, this accounts for the two materials the first test counts for room
  // 3004.
  ASSERT_EQ(screen->materials("客厅").size(), 1u);
  ASSERT_EQ(screen->materials("卧室").size(), 1u);
  for (const auto& m : screen->materialsList()) {
    EXPECT_EQ(m->upFlag(), 2);
    EXPECT_EQ(m->approvalStatus, 0) << "the file is stored already";
  }
}

}  // namespace
