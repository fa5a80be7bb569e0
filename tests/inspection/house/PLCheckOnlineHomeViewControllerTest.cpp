// The online room-check batch list as a person uses it, with the sync manager's material upload
// stubbed: the upload pop-up and the row's counts, the end and the cancel of an upload, and what
// the list keeps in the online-check list database.
#include "inspection/house/PLCheckOnlineHomeViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "inspection/house/PLCheckOnlineBuildingViewController.h"
#include "inspection/house/PLHouseTableViewCell.h"
#include "platform/os/ClassRegistry.h"
#include "platform/os/Clock.h"
#include "platform/os/Format.h"
#include "platform/ui/Device.h"
#include "platform/ui/NavigationController.h"
#include "storage/db/PLInfoListControl.h"
#include "storage/db/house/PLBuildingControl.h"
#include "tests/inspection/house/BatchCardTaps.h"
#include "tests/storage/sync/SyncManagerFixture.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/ui/Harness.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/widgets/PLHouseAllUpDownPoperView.h"

namespace {

constexpr const char* kOnlineListPath = "app/hi/hiManage/getHiBatchByAppAccount";

// List type 3 is the online-check list, apart from the one the plain modelControl() serves.
// Writing and reading both go through this helper, so they meet in the same list.
std::shared_ptr<PLInfoListControl> onlineListControl() {
  auto control = PLInfoListControl::modelControl();
  control->initWithType(3);
  return control;
}

// Signs a user in, replaces the material upload by a stub and answers the list request with no
// buildings. Tests store their rows, open the list and then report the progress of the upload
// through the newest run.
struct OnlineListScene {
  OnlineListScene() {
    os::Clock::setTimeZone("Asia/Shanghai");
    signInUser("501");
    PLSyncTaskMakers::shared().materialUpload = [this] {
      auto run = std::make_shared<StubRun>();
      run->task = "material";
      runs.push_back(run);
      return std::make_shared<StubMaterialUploadTask>(run);
    };
    h.setRoot(nav);
    // A success without any rows, so the list shows what the test stored. It has to be set before
    // the list opens, since opening sends the request.
    h.backend.reply(kOnlineListPath, R"({"success":1,"result":{}})");
  }
  // A stored online row "b<id>" of batch 1, to upload.
  void stored(int id, int recordType, std::int64_t remote = 1, std::int64_t flag = 2) {
    // The defaults describe a remote building with flag 2, an upload still owed. Rows with remote
    // 0 are left out of this list.
    auto row = PLBaseInfoModel::model();
    row->batchBuildingId = os::format("b%d", id);
    row->batchId = 1;
    row->batchName = "一期";
    row->building = id;
    row->buildName = os::format("%d栋", id);
    row->recordType = recordType;
    row->isRemoteInspection = remote;
    row->dbUrl = os::format("new/hi/db/1/%d.db", id);
    row->setUpFlag(flag);
    onlineListControl()->updateObjByBatchBuildingId(row, kPLInfoListTable);
  }
  std::int64_t storedFlag(const std::string& id) {
    // -1 stands for no row with that id, so a missing row cannot pass for a stored flag of 2 or 4.
    std::int64_t flag = -1;
    onlineListControl()->queryFromDB([&](const auto& rows) {
      for (const auto& r : rows)
        if (r->batchBuildingId == id) flag = r->upFlag();
    });
    return flag;
  }
  void open(std::int64_t houseType = 3) {
    list = std::dynamic_pointer_cast<PLCheckOnlineHomeViewController>(
        os::ClassRegistry::shared().create<ui::ViewController>("PLCheckOnlineHomeViewController"));
    ASSERT_NE(list, nullptr);
    list->setHouseType(houseType);
    // Pushed without animation, so a pump is enough and no time has to pass.
    nav->pushViewController(list, false);
    h.pump();
    settle();
  }
  void settle() {
    ASSERT_TRUE(waitUntilQuiet(h.backend));
    h.pump();
  }
  ui::TableView& table() { return *list->listView()->tableView(); }
  // The defaults name the first building: row 0 of the section is not a building cell.
  PLHouseTableViewCell* cell(int64_t section = 0, int64_t row = 1) {
    h.pump();
    return dynamic_cast<PLHouseTableViewCell*>(table().cellForRowAtIndexPath({section, row}));
  }
  // Starts the upload of the first building, as a tap on its action area does.
  void startUpload() {
    tapActionWord(h, *cell());
    h.pump();
    ASSERT_FALSE(runs.empty());
  }
  void report(bool finished, std::int64_t done, std::int64_t total) {
    // The ratio is worked out here as the stub expects it: 2 of 5 gives 0.4. A total of 0 gives 0
    // instead of a division by zero.
    runs.back()->material(finished, done, total, total > 0 ? double(done) / double(total) : 0);
    h.pump();
  }
  bool popUpShown() {
    // Being in the view tree is not enough, the pop-up must also be visible; a missing superview
    // already counts as gone.
    auto& pop = list->uploadingPopView();
    return pop->superview() && h.isVisible(pop.get());
  }

  ApplicationResources resources;
  Harness h;
  std::shared_ptr<PLCheckOnlineHomeViewController> list;
  std::shared_ptr<ui::NavigationController> nav =
      std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  std::vector<StubRunPtr> runs;
};

TEST(PLCheckOnlineHomeViewController, ListsTheStoredRowsOfItsKindAndAsksForRemoteOnes) {
  OnlineListScene s;
  // Of the three rows just b1 fits: b2 has another record type and b3 is not remote. Here house
  // type 3 asks for record type 3.
  s.stored(1, 3);
  s.stored(2, 1);
  s.stored(3, 3, 0);
  s.open(3);
  ASSERT_EQ(s.list->deliveryList().size(), 1u);
  EXPECT_EQ(s.list->deliveryList()[0]->batchBuildingId, "b1");
  const auto request = s.h.backend.lastRequest(kOnlineListPath);
  ASSERT_TRUE(request.has_value());
  EXPECT_NE(request->body.find("isRemoteInspection=1"), std::string::npos) << request->body;
  EXPECT_NE(request->body.find("recordType=3"), std::string::npos) << request->body;
}

TEST(PLCheckOnlineHomeViewController, TheMaterialUploadShowsItsCounts) {
  OnlineListScene s;
  s.stored(1, 3);
  s.open();
  s.startUpload();
  // The manager's first report: one material, none sent.
  EXPECT_TRUE(s.popUpShown());
  EXPECT_EQ(s.list->uploadingPopView()->progressText(), "正在上传1/1个素材");

  s.report(false, 2, 5);
  // The text names the material being sent, one more than those done: 2 done of 5 reads 3/5, and
  // the opening report of 0 of 1 reads 1/1.
  EXPECT_EQ(s.list->uploadingPopView()->progressText(), "正在上传3/5个素材");
  auto* cell = s.cell();
  // The progress bar runs over the table's width less 24 points. With a table 375 wide, 2 of 5
  // would fill (375 - 24) * 0.4 = 140.4.
  const double area = s.table().bounds().width() - 24;
  EXPECT_DOUBLE_EQ(cell->progressViewWidth().constant(), area * 0.4);
  EXPECT_EQ(cell->btnLabel().text(), "3/5");
}

TEST(PLCheckOnlineHomeViewController, TheEndOfTheUploadDecidesTheRow) {
  struct Case {
    const char* name;
    std::int64_t done;
    const char* action;
    std::int64_t flag;
  };
  // Both uploads end as finished, out of 5 materials. The count sent decides: 5 of 5 turns the
  // flag to 4, while 3 of 5 leaves it at 2, so the building can be uploaded again.
  const Case cases[] = {
      {"all sent", 5, "更新", 4},
      {"some failed", 3, "上传", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OnlineListScene s;
    s.stored(1, 3);
    s.open();
    s.startUpload();
    s.report(false, 2, 5);
    // The device object is shared by the cases and its counter keeps growing, so the check
    // compares with the value taken just before the end.
    const int feedback = ui::Device::current().feedbackCount;
    s.report(true, c.done, 5);
    // The pop-up stays half a second, then goes with a tap of the device.
    EXPECT_TRUE(s.popUpShown());
    // Uses the screen's own delay, so the test follows if that constant changes.
    s.h.advance(PLCheckOnlineHomeViewController::kDismissDelay);
    s.h.pump();
    EXPECT_FALSE(s.popUpShown());
    EXPECT_EQ(ui::Device::current().feedbackCount, feedback + 1);
    EXPECT_EQ(ui::Device::current().lastFeedback, "impact.medium");
    EXPECT_EQ(s.cell()->btnLabel().text(), c.action);
    EXPECT_EQ(s.list->deliveryList()[0]->upFlag(), c.flag);
  }
}

TEST(PLCheckOnlineHomeViewController, CancelStopsTheUpload) {
  OnlineListScene s;
  s.stored(1, 3);
  s.stored(2, 3);
  s.open();
  // Both buildings go: one runs, the other waits.
  s.h.tap(s.list->button());
  s.h.pump();
  auto* poper = s.h.find<PLHouseAllUpDownPoperView>();
  ASSERT_NE(poper, nullptr);
  s.h.tapRow(poper->tableView().get(), {0, 1});
  s.h.pump();
  ASSERT_TRUE(s.popUpShown());
  // A building must be waiting here, otherwise the empty list after the cancel would prove
  // nothing.
  ASSERT_FALSE(s.list->infoListDSManager()->waitingList().empty());
  s.h.tap(&s.list->uploadingPopView()->cancelButton());
  s.h.pump();
  EXPECT_FALSE(s.popUpShown());
  EXPECT_TRUE(s.list->infoListDSManager()->waitingList().empty());
  // The running task was told to clear, so the cancel reaches it as well as the waiting building.
  EXPECT_GT(s.runs.back()->clears, 0);
  EXPECT_EQ(s.h.toast(), "上传已取消，请稍后重新上传");
  // The flag keeps its upload value, which leaves the building ready for another try.
  EXPECT_EQ(s.list->deliveryList()[0]->upFlag(), 2);
}

TEST(PLCheckOnlineHomeViewController, AnAcceptedRoomStoresTheBuildingAsSent) {
  OnlineListScene s;
  // Starts with flag 4, the value expected at the end as well. The step to 2 in between is
  // therefore needed to show that the last callback really writes.
  s.stored(1, 3, 1, 4);
  s.open();
  // Beside the action area, which would start a sync.
  s.h.tapAt(s.cell(), ui::Point{4, 39});
  s.h.advance(1);
  ASSERT_NE(dynamic_cast<PLCheckOnlineBuildingViewController*>(s.nav->topViewController()),
            nullptr);
  auto control = PLSingleton::shareInstance().theBuildingControl();
  ASSERT_NE(control, nullptr);
  control->shouldUpdateToServer()(true);
  // Read from the database and not from the list's rows, since the callbacks have to store the
  // change.
  EXPECT_EQ(s.storedFlag("b1"), 2);
  control->shouldUpdateFromServer()(true);
  EXPECT_EQ(s.storedFlag("b1"), 4);
}

}  // namespace
