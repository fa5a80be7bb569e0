// The house-inspection batch list as a user drives it, over the fake back-end, the per-user list
// database and stand-in sync tasks whose reports the test makes: the stored list and the server's,
// the merge into the list table, the cards of each building's task, the pop-over, opening a
// building, and answers that arrive too late to count.
#include "inspection/house/PLCheckHouseHomeViewController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "inspection/house/PLDeliveryBuildingViewController.h"
#include "inspection/house/PLHouseTableViewCell.h"
#include "inspection/house/PLInsBuildingViewController.h"
#include "platform/device/Reachability.h"
#include "platform/device/ReachabilityMonitor.h"
#include "platform/os/Clock.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Format.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/Storyboard.h"
#include "storage/db/PLDatabase.h"
#include "storage/db/PLInfoListControl.h"
#include "storage/db/house/PLBuildingControl.h"
#include "storage/merge/PLHouseHandle.h"
#include "tests/inspection/house/BatchCardTaps.h"
#include "tests/storage/db/HouseBatchFixture.h"
#include "tests/storage/sync/SyncManagerFixture.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/ui/Harness.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/base/PLLoading.h"
#include "ui/widgets/PLHouseAllUpDownPoperView.h"

namespace {

constexpr const char* kListPath = "app/hi/hiManage/getHiBatchByAppAccount";
constexpr const char* kDeliveryNotices = "app/hi/recordOnline/delivery";
constexpr const char* kNoNetwork = "网络异常，请检查网络！";
using Texts = std::vector<std::string>;

// The batch schema of the house-inspection batch files.
struct BatchSchema : HouseBatchTest {
  using HouseBatchTest::kSchema;
};

// A server row: batch-building id "b<building>", batch, record type, status.
os::Value building(int id, int batchId = 1, int recordType = 2, const char* status = "1") {
  // Id, names and file path derive from the two numbers, so expected texts can be read off a call:
  // building(4, 2) gives id b4, name 4栋, batch name 2期 and dbUrl new/hi/db/2/4.db. The defaults
  // are batch 1, record type 2 and status "1", the active state.
  return {{"batchBuildingId", os::format("b%d", id)},
          {"batchId", batchId},
          {"batchName", os::format("%d期", batchId)},
          {"building", id},
          {"buildName", os::format("%d栋", id)},
          {"recordType", recordType},
          {"status", status},
          {"companyId", "C1"},
          {"dbUrl", os::format("new/hi/db/%d/%d.db", batchId, id)}};
}
// Wraps the rows as the success body the list request reads. An empty vector still yields a
// buildingList, as an empty array rather than a missing key.
os::Value answer(const std::vector<os::Value>& rows) {
  os::Value list = os::Value::array();
  for (const auto& r : rows) list.push_back(r);
  return {{"success", 1}, {"result", {{"buildingList", list}}}};
}
// holdOnce() takes a Reply with its body as text, whereas reply() is given the value itself, so a
// held answer is turned into JSON first.
FakeBackend::Reply late(const os::Value& body) {
  FakeBackend::Reply reply;
  reply.body = os::toJSON(body);
  return reply;
}

// One stored row, filled by position: {8, 4, 2, 0, 1} is building 8 with flag 4, record type 2,
// not deleted, remote. Trailing fields may be left off, so a change of the field order shifts the
// meaning of the tests' literals.
struct Stored {
  int id;
  // The flag decides the card's action word: 1 reads 下载, 2 reads 上传 and 4 reads 更新. Bits can be
  // combined; 6 (4 + 2) still counts as waiting for upload.
  std::int64_t flag;
  int recordType = 2;
  std::int64_t deleted = 0;
  std::int64_t remote = 0;
};

// Sets up a signed-in user and the list screen, with sync tasks replaced by stubs. A test stores
// rows and prepares the back-end's answer, then opens the list, drives it by taps and moves tasks
// forward through the runs. The list is not pushed by the constructor, because what is stored or
// answered has to be in place before it loads.
struct HouseScene {
  // The house type is not the record type: type 1 lists record type 3, type 2 lists 1, and the
  // default 3 lists 2. Stored rows and answers need the matching record type to show up.
  explicit HouseScene(int64_t houseType = 3) {
    os::Clock::setTimeZone("Asia/Shanghai");
    signInUser("501");
    auto& makers = PLSyncTaskMakers::shared();
    // The three makers capture this, so a task may be made through them only while the scene
    // lives. Each call adds a run, which is why an empty runs vector proves that no task was made.
    makers.download = [this] { return std::make_shared<StubDownLoadTask>(newRun("download")); };
    makers.refresh = [this] { return std::make_shared<StubRefreshTask>(newRun("refresh")); };
    makers.upload = [this] { return std::make_shared<StubUploadTask>(newRun("upload")); };
    h.setRoot(nav);
    list = std::dynamic_pointer_cast<PLCheckHouseHomeViewController>(
        ui::Storyboard::storyboardWithName("Main")->instantiateViewControllerWithIdentifier(
            "PLCheckHouseHomeViewController"));
    list->setTitle("模拟验收");
    list->setHouseType(houseType);
  }
  // The run is shared by the stub task and the vector, so a test can report through it and inspect
  // it later. Runs stay in order of creation: runs[0] is the first task made, runs.back() the
  // newest.
  StubRunPtr newRun(const std::string& task) {
    auto run = std::make_shared<StubRun>();
    run->task = task;
    runs.push_back(run);
    return run;
  }
  // Writes rows straight into the list table, all in batch 1. It goes through the signed-in user's
  // database, so it relies on the sign-in done by the constructor.
  void stored(const std::vector<Stored>& rows) {
    auto control = PLInfoListControl::modelControl();
    for (const auto& s : rows) {
      auto row = PLBaseInfoModel::fromDictionary(building(s.id, 1, s.recordType));
      row->setUpFlag(s.flag);
      row->is_deleted = s.deleted;
      row->isRemoteInspection = s.remote;
      // A fixed stamp in milliseconds, exactly one day (86,400,000 ms) before the clock value the
      // download test sets, so a renewed stamp differs from the stored one.
      row->last_modified_time = 1767225600000ULL;
      control->updateObjByBatchBuildingId(row, kPLInfoListTable);
    }
  }
  // id:flag:deleted of every stored row.
  Texts storedRows() {
    // The callback fills this local by reference and it is used right after the call, so the query
    // has to finish before it returns.
    Texts out;
    PLInfoListControl::modelControl()->queryFromDB([&](const auto& rows) {
      for (const auto& r : rows)
        out.push_back(os::format("%@:%lld:%lld", r->batchBuildingId.value_or("").c_str(),
                                 static_cast<long long>(r->upFlag()),
                                 static_cast<long long>(r->is_deleted)));
    });
    // Sorted as text so that expectations do not depend on the table's row order. Text order puts
    // "b10" before "b2", which matters once ids reach two digits.
    std::sort(out.begin(), out.end());
    return out;
  }
  // Opens the list and waits for its request to be answered. A test that wants to look at the
  // screen while the request is still out pushes the list itself instead.
  void open() {
    nav->pushViewController(list, true);
    h.advance(1);
    settle();
  }
  void settle() {
    // A failed ASSERT leaves just this helper, not the test that called it; the test is marked as
    // failed but runs on.
    ASSERT_TRUE(waitUntilQuiet(h.backend));
    h.pump();
  }
  ui::TableView& table() { return *list->listView()->tableView(); }
  // Pumps first so that pending reloads are applied, then scrolls the row into view before asking
  // for its cell. The result is null when there is no cell of this class at that place.
  PLHouseTableViewCell* cell(int64_t section, int64_t row) {
    h.pump();
    table().scrollToRowAtIndexPath({section, row}, ui::TableViewScrollPosition::None, false);
    h.pump();
    return dynamic_cast<PLHouseTableViewCell*>(table().cellForRowAtIndexPath({section, row}));
  }
  // "name action" of every building, batch by batch.
  Texts cards() {
    // Scrolls through the whole table, so rows outside the first screenful are read too. Rows
    // count from 1 because row 0 of a section is not a building, and a missing cell gives "?" so
    // the comparison fails visibly instead of crashing.
    Texts out;
    for (int64_t s = 0; s < table().numberOfSections(); ++s)
      for (int64_t r = 1; r < table().numberOfRowsInSection(s); ++r) {
        auto* c = cell(s, r);
        out.push_back(c ? c->propertyLabel().text() + " " + c->btnLabel().text() : "?");
      }
    return out;
  }
  void tapArea(int64_t section, int64_t row) {
    // Taps the action word, which starts the building's sync.
    tapActionWord(h, *cell(section, row));
    h.pump();
  }
  void tapBeside(int64_t section, int64_t row) {
    // A point at the cell's left edge, away from the action area, so the tap opens the building
    // instead of starting a sync. The second that follows leaves time for the push.
    h.tapAt(cell(section, row), ui::Point{4, 39});
    h.advance(1);
  }
  void offline() {
    // Flags of 0 mean that no network is reachable. Both objects are shared and outlive the scene,
    // so the test that calls this also stops the monitoring.
    os::Reachability::shared().setFlags(0u);
    os::ReachabilityMonitor::shared().startMonitoring();
  }
  // Drives the pop-over as a user does: the button opens it, then one of its two rows is tapped.
  void allAction(const char* title) {
    h.tap(list->button());
    h.pump();
    auto* poper = h.find<PLHouseAllUpDownPoperView>();
    ASSERT_NE(poper, nullptr);
    // Row 0 downloads everything and row 1 uploads everything; any title other than 全部下载 picks row
    // 1. The title is made a std::string because comparing two char pointers would compare
    // addresses.
    h.tapRow(poper->tableView().get(), {0, std::string(title) == "全部下载" ? 0 : 1});
    h.pump();
  }

  // Members are destroyed in reverse order: the runs and the screens go before the harness, and
  // the resources go last. Keep the harness above the screens that live in it.
  ApplicationResources resources;
  Harness h;
  std::shared_ptr<PLCheckHouseHomeViewController> list;
  std::shared_ptr<ui::NavigationController> nav =
      std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  std::vector<StubRunPtr> runs;
};

// The indicator belongs to a shared object, so its back view may be missing or left without being
// on screen; both have to count as not shown.
bool indicatorShown(Harness& h) {
  auto back = PLLoading::sharedInstance().backView();
  return back && h.isVisible(back.get());
}

TEST(PLCheckHouseHomeViewController, AFirstStartOfflineShowsTheIndicatorThenTheFailure) {
  HouseScene s;
  FakeBackend::Reply cut;
  // The body reads as a success but the reply is marked as dropped. The toast and the empty-list
  // text checked below show that the body was not taken as an answer.
  cut.drop = true;
  cut.body = "{\"success\":1}";
  // Held before the push, so the indicator can be seen while the request is still out.
  const auto held = s.h.backend.holdOnce(kListPath, cut);
  s.nav->pushViewController(s.list, true);
  s.h.advance(1);
  EXPECT_TRUE(indicatorShown(s.h));
  s.h.backend.release(held);
  s.settle();
  s.h.advance(0.5);
  EXPECT_FALSE(indicatorShown(s.h));
  EXPECT_FALSE(s.h.toast().empty());
  EXPECT_NE(s.h.label("暂无批次信息"), nullptr);
  // The kind's record type went as text.
  EXPECT_NE(s.h.backend.lastRequest(kListPath)->body.find("recordType=2"), std::string::npos);
}

TEST(PLCheckHouseHomeViewController, TheStoredListShowsAtOnceAndTheServersActiveRowsReplaceIt) {
  HouseScene s;
  // b1 belongs to this list, b7 has record type 1 and b8 is marked remote, so one card is expected
  // before the answer arrives.
  s.stored({{1, 4}, {7, 2, 1}, {8, 4, 2, 0, 1}});
  const auto held = s.h.backend.holdOnce(
      kListPath, late(answer({building(1), building(2), building(3, 1, 2, "0"), building(4, 2)})));
  s.nav->pushViewController(s.list, true);
  s.h.advance(1);
  // Other kinds and online room-check rows stay out of this list.
  EXPECT_EQ(s.cards(), (Texts{"1栋 更新"}));
  s.h.backend.release(held);
  s.settle();
  // Highest batch first; within a batch by building name.
  EXPECT_EQ(s.cards(), (Texts{"4栋 下载", "1栋 更新", "2栋 下载"}));
  // b3 came with status "0" and is not stored at all. b7 and b8 are missing from the answer yet
  // keep deleted 0, because the merge hides missing rows of this list's own kind and leaves the
  // others alone.
  EXPECT_EQ(s.storedRows(), (Texts{"b1:4:0", "b2:1:0", "b4:1:0", "b7:2:0", "b8:4:0"}));
}

TEST(PLCheckHouseHomeViewController, FlagsOfTheShownRowsCarryOverToTheServersRows) {
  HouseScene s;
  // 0x200 alone comes back as 4 and reads 更新. 0x202 is the same bit plus 2 and comes back as 2, so
  // an upload still owed wins. Building 4 has no stored row and starts at 1, a download.
  s.stored({{1, 0x200}, {2, 0x202}, {3, 4}});
  s.h.backend.reply(kListPath, answer({building(1), building(2), building(3), building(4)}));
  s.open();
  EXPECT_EQ(s.cards(), (Texts{"1栋 更新", "2栋 上传", "3栋 更新", "4栋 下载"}));
  EXPECT_EQ(s.storedRows(), (Texts{"b1:4:0", "b2:2:0", "b3:4:0", "b4:1:0"}));
}

TEST(PLCheckHouseHomeViewController, ABatchNoLongerListedIsHiddenUntilItIsListedAgain) {
  HouseScene s;
  s.stored({{1, 4}, {2, 2}});
  s.h.backend.reply(kListPath, answer({building(1)}));
  s.open();
  EXPECT_EQ(s.cards(), (Texts{"1栋 更新"}));
  // The missing batch is marked as deleted but keeps its flag 2. That is what lets the card read
  // 上传 again below, once the server lists it; removing the row would lose the pending upload.
  EXPECT_EQ(s.storedRows(), (Texts{"b1:4:0", "b2:2:1"}));

  s.h.backend.reply(kListPath, answer({building(1), building(2)}));
  s.h.pullToRefresh(&s.table());
  s.settle();
  EXPECT_EQ(s.cards(), (Texts{"1栋 更新", "2栋 上传"}));
  EXPECT_EQ(s.storedRows(), (Texts{"b1:4:0", "b2:2:0"}));
}

TEST(PLCheckHouseHomeViewController, ThePopOverSaysWhenThereIsNothingToDoAndQueuesTheRest) {
  struct Case {
    const char* action;
    std::vector<std::int64_t> flags;
    const char* toast;  // nothing: the first starts, the rest wait
  };
  // In the first two cases no row carries the wanted bit: 1 has no upload bit, and neither 4 nor 2
  // has the download bit. In the third, 6 holds the upload bit 2 besides 4, so both rows qualify.
  const Case cases[] = {
      {"全部同步上传", {1, 1}, "暂无需要上传的数据"},
      {"全部下载", {4, 2}, "暂无需要下载的数据"},
      {"全部同步上传", {2, 6}, ""},
      {"全部下载", {1, 1}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.action) + " " + std::to_string(c.flags[0]));
    // A new scene for each case, so runs and toast start out empty.
    HouseScene s;
    s.stored({{1, c.flags[0]}, {2, c.flags[1]}});
    s.h.backend.reply(kListPath, answer({building(1), building(2)}));
    s.open();
    s.allAction(c.action);
    if (*c.toast) {
      EXPECT_EQ(s.h.toast(), c.toast);
      EXPECT_TRUE(s.runs.empty());
    } else {
      // Two buildings were queued but one task exists, since the waiting one gets its task when
      // its turn comes. The cards show the same: 0% for the running one, 等待 for the other.
      ASSERT_EQ(s.runs.size(), 1u);
      EXPECT_EQ(s.runs[0]->id, "b1");
      EXPECT_EQ(s.cards(), (Texts{"1栋 0%", "2栋 等待"}));
    }
  }
}

TEST(PLCheckHouseHomeViewController, WithoutANetworkNothingIsQueuedButWaitingNoticesAreTried) {
  HouseScene s;
  s.stored({{1, 1}});
  s.h.backend.reply(kListPath, answer({building(1)}));
  s.open();
  // A delivery notice that could not be sent earlier waits in its file.
  s.h.backend.reply(kDeliveryNotices, R"({"success":0,"error":"稍后再试"})");
  auto notice = PLCheckHouseHomeDeliveryRequestModel::model();
  notice->action = "doing";
  notice->id = "31";
  notice->time = 1;
  // This makes the first attempt. The refusal prepared above keeps the notice waiting, and the
  // attempts so far are counted once everything is quiet.
  PLHouseHandle::updateRecordOnlineDeliveryWithReceptionStatusWithType(0, notice);
  s.settle();
  const size_t tried = s.h.backend.requests(kDeliveryNotices).size();

  s.offline();
  s.tapArea(0, 1);
  EXPECT_EQ(s.h.toast(), kNoNetwork);
  s.settle();
  EXPECT_TRUE(s.runs.empty());
  EXPECT_EQ(s.cards(), (Texts{"1栋 下载"}));
  // One attempt more than before, made by the tap itself. The fake back-end still receives
  // requests here, because going offline changes the reachability flags and not the back-end.
  EXPECT_EQ(s.h.backend.requests(kDeliveryNotices).size(), tried + 1);

  // Time passes between the two actions, because both expect the same text and the second check is
  // about the toast of the pop-over.
  s.h.advance(3);
  s.allAction("全部下载");
  EXPECT_EQ(s.h.toast(), kNoNetwork);
  EXPECT_TRUE(s.runs.empty());
  os::ReachabilityMonitor::shared().stopMonitoring();
}

TEST(PLCheckHouseHomeViewController, AFinishedDownloadOpensAsUpdatedAndAFailedUploadOffersItAgain) {
  // House type 1 goes with record type 3, which the rows and the answer below therefore carry.
  HouseScene s(1);
  s.stored({{1, 1, 3}, {2, 2, 3}});
  s.h.backend.reply(kListPath, answer({building(1, 1, 3), building(2, 1, 3)}));
  s.open();
  // Set after the list has loaded and before the download, so the stamp written at the end is
  // known: 1767312000 s becomes 1767312000000 ms.
  os::Clock::setVirtualNow(1767312000.0);  // 2026-01-02 08:00:00 in Shanghai
  s.tapArea(0, 1);
  ASSERT_EQ(s.runs.size(), 1u);
  s.runs[0]->report(false, 30);
  s.h.pump();
  EXPECT_EQ(s.cards()[0], "1栋 30%");
  s.runs[0]->report(true, 100);
  s.h.pump();
  // A download ends with a refresh of the building.
  if (s.runs.back()->task == "refresh") {
    // The refresh is a new run at the end of the vector, while runs[0] remains the finished
    // download. It has to be reported as finished too before the card is checked.
    s.runs.back()->report(true, 100);
    s.h.pump();
  }
  auto* done = s.cell(0, 1);
  EXPECT_EQ(done->btnLabel().text(), "更新");
  EXPECT_FALSE(done->timeLabel().isHidden());
  // The size is asserted before the loop, since a loop over an empty list would check nothing and
  // pass.
  ASSERT_EQ(s.list->localDeliveryList().size(), 2u);
  for (const auto& row : s.list->localDeliveryList())
    if (row->batchBuildingId == "b1") {
      EXPECT_EQ(row->upFlag(), 4);
      EXPECT_EQ(row->last_modified_time, 1767312000000ULL);
    }

  // An upload that fails at 40 reads "上传" again, with no cover.
  const size_t before = s.runs.size();
  s.tapArea(0, 2);
  // Compared with the count taken before the tap, because the number of runs left by the download
  // depends on whether a refresh was made.
  ASSERT_GT(s.runs.size(), before);
  auto upload = s.runs.back();
  ASSERT_EQ(upload->task, "upload");
  // Finished at 40 instead of 100, which the list treats as a failed upload.
  upload->upload(true, 40);
  s.h.pump();
  EXPECT_EQ(s.cell(0, 2)->btnLabel().text(), "上传");

  s.tapBeside(0, 1);
  EXPECT_NE(dynamic_cast<PLDeliveryBuildingViewController*>(s.nav->topViewController()), nullptr);
}

TEST(PLCheckHouseHomeViewController, AReportAfterTheScreenIsGoneChangesNothing) {
  auto scene = std::make_unique<HouseScene>();
  scene->stored({{1, 1}});
  scene->h.backend.reply(kListPath, answer({building(1)}));
  scene->open();
  scene->tapArea(0, 1);
  ASSERT_EQ(scene->runs.size(), 1u);
  // The test keeps its own hold on the run, so it can still report after the screen and its sync
  // manager are gone.
  auto run = scene->runs[0];
  std::weak_ptr<PLCheckHouseHomeViewController> gone = scene->list;
  scene->nav->popViewController(false);
  scene->h.setRoot(std::make_shared<ui::ViewController>());  // the navigation keeps the last popped
  scene->h.advance(1);
  // The scene's own pointers to the navigation and the list would keep the screen alive, so both
  // are dropped before the weak pointer is checked.
  scene->nav.reset();
  scene->list.reset();
  scene->h.pump();
  EXPECT_TRUE(gone.expired());
  // The manager went with the screen; a late report of its task reaches nobody.
  run->report(true, 100);
  scene->h.pump();
  // The flag is still 1. Had the late report been handled, the finished download would have stored
  // 4.
  EXPECT_EQ(scene->storedRows(), (Texts{"b1:1:0"}));
}

// Leaving the list by its back item while a batch uploads and another waits: the waiting one
// never starts, and the running upload is not stopped nor told failed (so no 图片上传失败).
TEST(PLCheckHouseHomeViewController, LeavingDuringAnUploadDropsOnlyWhatWaits) {
  auto scene = std::make_unique<HouseScene>();
  scene->stored({{1, 2}, {2, 2}});
  scene->h.backend.reply(kListPath, answer({building(1), building(2)}));
  scene->open();
  scene->allAction("全部同步上传");
  ASSERT_EQ(scene->runs.size(), 1u);
  ASSERT_EQ(scene->runs[0]->task, "upload");
  // One running and one waiting is the state this test is about; without it the unchanged counts
  // after leaving would prove nothing.
  ASSERT_EQ(scene->cards(), (Texts{"1栋 0%", "2栋 等待"}));
  auto upload = scene->runs[0];
  leaveListUntilGone(*scene);
  EXPECT_EQ(upload->clears, 0);
  EXPECT_EQ(scene->runs.size(), 1u);
  EXPECT_EQ(scene->h.toast(), "");
}

// Opening a building sets the session's company flag from the T0 list. The building's company is
// C1, from building(), so {"C0", "C1"} gives true and {"C0"} gives false, while an empty array
// covers every company and an absent one leaves the flag alone.
TEST(PLCheckHouseHomeViewController, TheT0ListDecidesTheCompanyClassWhenItIsThere) {
  struct Case {
    const char* name;
    os::Value ids;
    bool before;
    bool after;
  };
  const Case cases[] = {
      {"absent, left as it was", os::Value(), true, true},
      {"absent, left as it was", os::Value(), false, false},
      {"empty: every company", os::Value::array(), false, true},
      {"listing the company", os::Value::array({"C0", "C1"}), false, true},
      {"without the company", os::Value::array({"C0"}), true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HouseScene s;
    s.stored({{1, 4}});
    s.h.backend.reply(kListPath, answer({building(1)}));
    s.open();
    // Set after the list has loaded and right before the tap, so that opening the building is what
    // decides the flag. Where a change is expected, before is the opposite of after.
    auto& session = PLSingleton::shareInstance();
    session.setT0CompanyIDArray(c.ids);
    session.setIsT0Company(c.before);
    s.tapBeside(0, 1);
    EXPECT_EQ(session.isT0Company(), c.after);
    EXPECT_NE(dynamic_cast<PLInsBuildingViewController*>(s.nav->topViewController()), nullptr);
  }
}

TEST(PLCheckHouseHomeViewController, EachKindOpensItsBuildingWithTheRecordsFilled) {
  struct Case {
    int64_t houseType;
    int recordType;
  };
  // Pairs of house type and the record type it lists. The record type also decides the screen: 2
  // opens the inspection building, 3 and 1 the delivery building.
  for (const Case& c : {Case{1, 3}, Case{2, 1}, Case{3, 2}}) {
    SCOPED_TRACE(c.houseType);
    HouseScene s(c.houseType);
    // The building's batch file with one record of each state.
    const std::string path = os::fs::join(PLCurrentUserFilesPath(), "new/hi/db/1/1.db");
    // The path equals the dbUrl that building() makes for building 1 of batch 1, so the opened
    // building finds this file as its downloaded one.
    os::fs::createDirectories(os::fs::parent(path));
    {
      // The inner block ends this connection before the screen opens the same file.
      PLDatabase db(path);
      ASSERT_TRUE(db.open());
      ASSERT_TRUE(db.executeStatements(BatchSchema::kSchema));
      // Both record tables are filled for each kind, so the counts below also show that a kind
      // reads its own table: four delivery records against three reception records.
      ASSERT_TRUE(
          db.executeStatements("INSERT INTO hi_delivery_record (id, status_code, is_deleted) VALUES"
                               " (1, 'JT30', 0), (2, 'JT40', 0), (3, 'JT10', 0), (4, 'JT20', 0);"
                               "INSERT INTO hi_reception_record (id, status, is_deleted) VALUES"
                               " (1, 2, 0), (2, 1, 0), (3, 1, 0);"));
    }
    s.stored({{1, 4, c.recordType}});
    s.h.backend.reply(kListPath, answer({building(1, 1, c.recordType)}));
    s.open();
    s.tapBeside(0, 1);
    auto& session = PLSingleton::shareInstance();
    ASSERT_NE(session.currentInfoModel(), nullptr);
    EXPECT_EQ(session.currentInfoModel()->recordType, c.recordType);
    auto control = session.theBuildingControl();
    ASSERT_NE(control, nullptr);
    auto* top = s.nav->topViewController();
    if (c.recordType == 2) {
      EXPECT_NE(dynamic_cast<PLInsBuildingViewController*>(top), nullptr);
    } else {
      EXPECT_NE(dynamic_cast<PLDeliveryBuildingViewController*>(top), nullptr);
    }
    if (c.recordType == 3) {
      // Outside the T0 companies both delivered states count as delivered.
      EXPECT_EQ(control->haveAcceptArray.size(), 2u);
      EXPECT_EQ(control->notAcceptArray.size(), 2u);
    } else if (c.recordType == 1) {
      // One reception record has status 2 and two have status 1, which gives one received and two
      // not received.
      EXPECT_EQ(control->haveReceptArray.size(), 1u);
      EXPECT_EQ(control->notReceptArray.size(), 2u);
    }

    // A change written in the building offers an upload in the list.
    control->shouldUpdateToServer()(true);
    s.nav->popViewController(false);
    s.h.advance(1);
    s.h.pump();
    EXPECT_EQ(s.cards(), (Texts{"1栋 上传"}));
    // The row started at 4, so the 2 was written by the callback the building called.
    EXPECT_EQ(s.storedRows(), (Texts{"b1:2:0"}));

    // Leaving the list forgets the building.
    s.h.tap(s.list->navigationItem().leftBarButtonItems().at(0)->view());
    s.h.advance(1);
    EXPECT_EQ(session.currentInfoModel(), nullptr);
    EXPECT_EQ(session.theBuildingControl(), nullptr);
  }
}

TEST(PLCheckHouseHomeViewController, AnAnswerOvertakenByAPullChangesNothing) {
  // Two requests are out at once and are answered in reverse order. The older answer also lists
  // building 9, which the newer one lacks, so applying it would show up both in the cards and in
  // the table.
  HouseScene s;
  // The opening's request is held; a pull asks again and its answer comes first.
  const auto held = s.h.backend.holdOnce(kListPath, late(answer({building(9), building(1)})));
  s.nav->pushViewController(s.list, true);
  s.h.advance(1);
  // Waits until the opening's request has arrived, so that it is the one being held and the pull
  // gets the reply set below.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.requests(kListPath).size() > 0; }));
  ASSERT_TRUE(indicatorShown(s.h));
  s.h.backend.reply(kListPath, answer({building(1)}));
  // The indicator covers the list, so the refresh comes the way a pull sends it.
  s.list->listView()->refreshAction();
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.requests(kListPath).size() > 1; }));
  s.settle();
  s.h.advance(0.5);
  EXPECT_EQ(s.cards(), (Texts{"1栋 下载"}));
  // The newer answer took the opening's indicator down.
  EXPECT_FALSE(indicatorShown(s.h));
  // The overtaken answer arrives now, after the newer one has been shown and stored.
  s.h.backend.release(held);
  ASSERT_TRUE(waitUntilQuiet());
  s.h.pump();
  EXPECT_EQ(s.cards(), (Texts{"1栋 下载"}));
  EXPECT_EQ(s.storedRows(), (Texts{"b1:1:0"}));
}

}  // namespace
