// The second-line task list as a user drives it: the stored list shown at once, the server list
// merged into it, the cards of each building's sync task (stand-in tasks whose reports the test
// makes), the pop-over, opening a building and coming back, and answers of superseded requests.
#include "inspection/rx/PLRXTaskViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "inspection/house/PLHouseBatchTableViewCell.h"
#include "inspection/house/PLHouseTableViewCell.h"
#include "inspection/rx/PLRXSpaceViewController.h"
#include "platform/device/Reachability.h"
#include "platform/device/ReachabilityMonitor.h"
#include "platform/os/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "storage/db/PLInfoListControl.h"
#include "storage/db/rx/PLRXBatchControl.h"
#include "tests/inspection/house/BatchCardTaps.h"
#include "tests/storage/sync/SyncManagerFixture.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/ui/Harness.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/widgets/PLHouseAllUpDownPoperView.h"

namespace {

// The one path the list asks; replies, held answers and request counts in these tests are all
// keyed by it.
constexpr const char* kRXListPath = "yqxcka/rx/app/getBatchListByAppAccount";
// 2026-01-01 08:00:00 in the clock's zone of the tests (UTC+8).
constexpr long long kStoredTime = 1767225600000LL;
using Texts = std::vector<std::string>;

// A server row: batch, building; the key is "batch-building".
os::Value building(int batch, int buildingId) {
  // For example, building(2, 21) has the key "2-21", the batch name "批次2" and the building name
  // "21栋". Company 7 matches the signed-in user of the scene, so such rows are shown.
  return {{"batchBuildingId", os::format("%d-%d", batch, buildingId)},
          {"batchId", batch},
          {"buildingId", buildingId},
          {"batchName", os::format("批次%d", batch)},
          {"buildingName", os::format("%d栋", buildingId)},
          {"dbUrl", os::format("/outer/cka/rx/rx_cka_batchId/%d/%d.db", batch, buildingId)},
          {"companyId", 7}};
}
os::Value answer(const std::vector<os::Value>& rows) {
  // Starts as an array, so an answer without rows still carries an empty list and not null.
  os::Value list = os::Value::array();
  for (const auto& r : rows) list.push_back(r);
  return {{"success", 1}, {"result", list}};
}
FakeBackend::Reply late(const os::Value& body) {
  FakeBackend::Reply reply;
  reply.body = os::toJSON(body);
  return reply;
}

struct Stored {
  int batch;
  int building;
  // The flag decides the action word on the card: 1 download, 2 upload, 4 update.
  std::int64_t flag;
  std::int64_t company = 7;
};

// The sync tasks of the list are replaced by stubs. Each task that starts leaves a run in runs,
// and the test plays the task by calling report() on it. The constructor body comes after the
// members are built but before the list is pushed, so the user is signed in when the list first
// loads.
struct RXTaskScene {
  RXTaskScene() {
    signInUser("501");
    PLSingleton::shareInstance().user()->setCompanyCode("7");
    auto& makers = PLSyncTaskMakers::shared();
    makers.download = [this] { return std::make_shared<StubDownLoadTask>(newRun("download")); };
    makers.refresh = [this] { return std::make_shared<StubRefreshTask>(newRun("refresh")); };
    makers.upload = [this] { return std::make_shared<StubUploadTask>(newRun("upload")); };
    h.setRoot(nav);
  }
  // Called when a task is made, which happens when its building's turn comes. A building that
  // merely waits has no run, so runs.size() counts started tasks. The shared pointer lets the test
  // report even after the list has let go.
  StubRunPtr newRun(const std::string& task) {
    auto run = std::make_shared<StubRun>();
    run->task = task;
    runs.push_back(run);
    return run;
  }
  static std::shared_ptr<PLRXInfoListControl> listControl() {
    auto control = PLRXInfoListControl::modelControl();
    control->initWithType(5);
    return control;
  }
  // Call this before open() to have rows on the device. They are made from the server form and
  // then given their own company, flag and time, so they differ from an answer just where a test
  // wants it.
  void stored(const std::vector<Stored>& rows) {
    auto control = listControl();
    for (const auto& s : rows) {
      auto row = PLRXBaseInfoModel::fromDictionary(building(s.batch, s.building));
      row->companyId = s.company;
      row->setUpFlag(s.flag);
      row->last_modified_time = kStoredTime;
      control->updateObjByBatchBuildingId(row, kPLRXInfoListTable);
    }
  }
  // key:upFlag:is_deleted of every stored row.
  Texts storedRows() {
    // Covers every company and also rows marked deleted, which cards() does not show. The sorted
    // form "1-12:4:1" means key 1-12, flag 4, deleted. The query has to call back before it
    // returns, because out is sorted right after it.
    Texts out;
    listControl()->queryFromDB([&](const auto& rows) {
      for (const auto& r : rows)
        out.push_back(os::format("%@:%lld:%lld", r->batchBuildingId.value_or("").c_str(),
                                 static_cast<long long>(r->upFlag()),
                                 static_cast<long long>(r->is_deleted)));
    });
    std::sort(out.begin(), out.end());
    return out;
  }
  void open() {
    nav->pushViewController(list, true);
    h.advance(1);
    settle();
  }
  void settle() {
    // A fatal assertion inside a helper ends just the helper; the test goes on and is reported as
    // failed.
    ASSERT_TRUE(waitUntilQuiet(h.backend));
    h.pump();
  }
  ui::TableView& table() { return *list->tableView(); }
  // Row 0 of each section is the batch header, so cards start at row 1. For the header, or a row
  // without a cell, the result is null.
  PLHouseTableViewCell* card(int64_t section, int64_t row) {
    h.pump();
    return dynamic_cast<PLHouseTableViewCell*>(table().cellForRowAtIndexPath({section, row}));
  }
  // Per section: the batch name, then "building action" of each card.
  Texts cards() {
    h.pump();
    Texts out;
    for (int64_t s = 0; s < table().numberOfSections(); ++s) {
      auto* header =
          dynamic_cast<PLHouseBatchTableViewCell*>(table().cellForRowAtIndexPath({s, 0}));
      // A "?" marks a cell of the wrong kind or none, so a broken row shows up in the comparison
      // instead of crashing.
      out.push_back(header ? header->batchNameLb().text() : "?");
      for (int64_t r = 1; r < table().numberOfRowsInSection(s); ++r) {
        auto* c = card(s, r);
        out.push_back(c ? c->propertyLabel().text() + " " + c->btnLabel().text() : "?");
      }
    }
    return out;
  }
  void tapImage(int64_t section, int64_t row) {
    tapActionWord(h, *card(section, row));
    h.pump();
  }
  // A tap on the row beside its card's picture.
  void tapBeside(int64_t section, int64_t row) {
    // The point is near the card's left edge, away from the action picture, so the tap counts as
    // choosing the row: it opens a building, where tapImage() starts a task.
    h.tapAt(card(section, row), ui::Point{4, 60});
    h.advance(1);
  }
  bool shows(const std::string& text) {
    return h.find<ui::Label>([&](const ui::Label& l) { return l.text() == text; }) != nullptr;
  }
  // Option 0 is download and 1 is upload. The pop-over is found only after the bar button has been
  // tapped and the screen pumped.
  void choose(int64_t option) {
    h.tap(list->navigationItem().rightBarButtonItem()->view());
    h.pump();
    auto* poper = h.find<PLHouseAllUpDownPoperView>();
    ASSERT_NE(poper, nullptr);
    h.tapRow(poper->tableView().get(), {0, option});
    h.pump();
  }

  // Members are destroyed from the bottom up, so the navigation controller and the list go before
  // the harness and the resources they were shown with.
  ApplicationResources resources;
  Harness h;
  std::shared_ptr<PLRXTaskViewController> list = std::make_shared<PLRXTaskViewController>();
  std::shared_ptr<ui::NavigationController> nav =
      std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  std::vector<StubRunPtr> runs;
};

TEST(PLRXTaskViewController, TheServerListIsMergedIntoTheStoredOne) {
  RXTaskScene s;
  s.stored({{1, 11, 4}, {1, 12, 4}, {2, 21, 4, 8}});
  // Holding the answer back opens a gap in which the screen can show nothing but stored rows.
  const auto first =
      s.h.backend.holdOnce(kRXListPath, late(answer({building(1, 11), building(3, 31)})));
  s.nav->pushViewController(s.list, true);
  s.h.advance(1);
  // At once the stored rows of the user's company.
  EXPECT_EQ(s.cards(), (Texts{"批次1", "11栋 更新", "12栋 更新"}));
  s.h.backend.release(first);
  s.settle();
  // 3-31 is new and offered for download, with batch 3 above batch 1. 1-12 is missing from the
  // answer and disappears; 1-11 keeps its flag and its stored time.
  EXPECT_EQ(s.cards(), (Texts{"批次3", "31栋 下载", "批次1", "11栋 更新"}));
  EXPECT_EQ(s.card(1, 1)->timeLabel().text(), "更新时间：2026-01-01 08:00:00");
  EXPECT_FALSE(s.card(1, 1)->timeLabel().isHidden());
  EXPECT_TRUE(s.card(0, 1)->timeLabel().isHidden());
  // The row of another company stays as it was.
  EXPECT_EQ(s.storedRows(), (Texts{"1-11:4:0", "1-12:4:1", "2-21:4:0", "3-31:1:0"}));

  // A building not on the device opens nothing.
  s.tapBeside(0, 1);
  EXPECT_EQ(s.nav->topViewController(), s.list.get());
  EXPECT_TRUE(s.runs.empty());
}

TEST(PLRXTaskViewController, AnEmptyListShowsItsFooterUntilRowsCome) {
  RXTaskScene s;
  const auto held = s.h.backend.holdOnce(kRXListPath, late(answer({building(4, 41)})));
  s.nav->pushViewController(s.list, true);
  s.h.advance(1);
  // Waits until the request has really reached the backend, so the footer is seen while the answer
  // is pending and not before anything was asked.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.holding() > 0; }));
  s.h.pump();
  EXPECT_TRUE(s.shows("暂无批次信息"));
  s.h.backend.release(held);
  s.settle();
  EXPECT_FALSE(s.shows("暂无批次信息"));
  EXPECT_EQ(s.cards(), (Texts{"批次4", "41栋 下载"}));
}

TEST(PLRXTaskViewController, CardsFollowTheirTasksFromWaitingToFinished) {
  RXTaskScene s;
  s.h.backend.reply(kRXListPath, answer({building(2, 21), building(2, 22)}));
  s.open();
  ASSERT_EQ(s.cards(), (Texts{"批次2", "21栋 下载", "22栋 下载"}));
  s.tapImage(0, 1);
  s.tapImage(0, 2);
  // Two taps but one run: buildings are synced one at a time, and the second waits.
  ASSERT_EQ(s.runs.size(), 1u);
  s.runs[0]->report(false, 40);
  s.h.pump();
  EXPECT_EQ(s.cards(), (Texts{"批次2", "21栋 40%", "22栋 等待"}));
  auto* running = s.card(0, 1);
  const double width = running->actionAreaWidth();
  // The covering view spans what is still to do: at 40 percent it is 60/100 of the action area. A
  // waiting card is covered in full.
  EXPECT_DOUBLE_EQ(running->progressViewWidth().constant(), width * 60 / 100);
  EXPECT_FALSE(running->progressView().isHidden());
  EXPECT_DOUBLE_EQ(s.card(0, 2)->progressViewWidth().constant(), width);

  // Finishing the first building turns its card to update and shows its time. It also starts the
  // waiting one, which becomes the last run.
  s.runs[0]->report(true, 100);
  s.h.pump();
  EXPECT_EQ(s.card(0, 1)->btnLabel().text(), "更新");
  EXPECT_FALSE(s.card(0, 1)->timeLabel().isHidden());
  ASSERT_EQ(s.runs.back()->task, "download");
  ASSERT_EQ(s.runs.back()->id, "2-22");
  s.runs.back()->report(false, 10);
  s.h.pump();
  EXPECT_EQ(s.card(0, 2)->btnLabel().text(), "10%");
  // Ending at 30 is a failed download: the card goes back to its download word and the cover
  // shrinks to 0, so it can be tapped again.
  s.runs.back()->report(true, 30);
  s.h.pump();
  EXPECT_EQ(s.card(0, 2)->btnLabel().text(), "下载");
  EXPECT_DOUBLE_EQ(s.card(0, 2)->progressViewWidth().constant(), 0);
  // The first, finished card keeps its plain look.
  EXPECT_TRUE(s.card(0, 1)->progressView().isHidden());
}

TEST(PLRXTaskViewController, ARunningUpdateNeitherOpensNorQueuesAgain) {
  RXTaskScene s;
  s.stored({{5, 51, 4}});
  s.h.backend.reply(kRXListPath, answer({building(5, 51)}));
  s.open();
  s.tapImage(0, 1);
  ASSERT_EQ(s.runs.size(), 1u);
  // 0x204 is the stored flag 4 with the bit 0x200 added while the task runs. Code that compares
  // the flag with plain 4 does not match in this state.
  ASSERT_EQ(s.list->deliveryList().front()->upFlag(), 0x204);
  // The same tap opens an idle building with flag 4; the running update is what holds it back
  // here.
  s.tapBeside(0, 1);
  EXPECT_EQ(s.nav->topViewController(), s.list.get());
  s.tapImage(0, 1);
  EXPECT_EQ(s.runs.size(), 1u);
}

TEST(PLRXTaskViewController, WithoutNetworkNothingIsQueued) {
  RXTaskScene s;
  s.h.backend.reply(kRXListPath, answer({building(1, 11)}));
  s.open();
  // The network goes away after the list has loaded, so a card is there to tap. The monitor is
  // started afterwards and picks up the flags as they are now.
  os::Reachability::shared().setFlags(0u);
  os::ReachabilityMonitor::shared().startMonitoring();
  s.tapImage(0, 1);
  EXPECT_EQ(s.h.toast(), "网络异常，请检查网络！");
  // Lets the first message disappear, so that the next check sees a new one from the pop-over.
  s.h.advance(3);
  s.choose(0);
  EXPECT_EQ(s.h.toast(), "网络异常，请检查网络！");
  EXPECT_TRUE(s.runs.empty());
  EXPECT_EQ(s.cards(), (Texts{"批次1", "11栋 下载"}));
  os::ReachabilityMonitor::shared().stopMonitoring();
}

TEST(PLRXTaskViewController, ThePopOverSaysWhenThereIsNothingToDoAndQueuesTheRest) {
  struct Case {
    int64_t option;
    std::int64_t flag;
    const char* toast;  // empty: a task starts
  };
  // Flag 4 does not count as a download: a building already on the device is not fetched by option
  // 0. Flag 1 has nothing to upload. The two matching pairs, download with 1 and upload with 2,
  // start a task.
  for (const Case& c : {Case{1, 1, "暂无需要上传的数据"}, Case{0, 4, "暂无需要下载的数据"},
                        Case{0, 1, ""}, Case{1, 2, ""}}) {
    SCOPED_TRACE(std::to_string(c.option) + " " + std::to_string(c.flag));
    // A new scene for each case keeps runs and toasts of one from reaching the next.
    RXTaskScene s;
    s.stored({{6, 61, c.flag}});
    s.h.backend.reply(kRXListPath, answer({building(6, 61)}));
    s.open();
    s.choose(c.option);
    if (*c.toast) {
      EXPECT_EQ(s.h.toast(), c.toast);
      EXPECT_TRUE(s.runs.empty());
    } else {
      ASSERT_EQ(s.runs.size(), 1u);
      EXPECT_EQ(s.runs[0]->id, "6-61");
    }
  }
}

TEST(PLRXTaskViewController, AnOpenedBuildingIsCurrentItsSavesMarkItAndBackForgetsIt) {
  RXTaskScene s;
  s.stored({{7, 71, 4}});
  s.h.backend.reply(kRXListPath, answer({building(7, 71)}));
  s.open();
  // Flag 4 means that the building is on the device, so the tap beside the picture opens it.
  s.tapBeside(0, 1);
  ASSERT_NE(dynamic_cast<PLRXSpaceViewController*>(s.nav->topViewController()), nullptr);
  auto& session = PLSingleton::shareInstance();
  ASSERT_NE(session.currentRXInfoModel(), nullptr);
  EXPECT_EQ(session.currentRXInfoModel()->batchBuildingId, "7-71");
  ASSERT_NE(session.RXBatchControl(), nullptr);

  // A save inside the building.
  session.RXBatchControl()->shouldUpdateToServer()(true);
  s.nav->popViewController(false);
  s.h.advance(1);
  s.settle();
  EXPECT_EQ(s.cards(), (Texts{"批次7", "71栋 上传"}));
  // Coming back merges the server list again. The flag 2 must survive that, or the unsent work
  // would no longer be offered for upload.
  EXPECT_EQ(s.storedRows(), (Texts{"7-71:2:0"}));

  // Leaving the list, unlike leaving the building, clears both the current building and its
  // control from the session.
  s.h.tap(s.list->navigationItem().leftBarButtonItems().at(0)->view());
  s.h.advance(1);
  EXPECT_EQ(session.currentRXInfoModel(), nullptr);
  EXPECT_EQ(session.RXBatchControl(), nullptr);
}

TEST(PLRXTaskViewController, SectionIconsRepeatEveryThreeBatches) {
  RXTaskScene s;
  s.h.backend.reply(kRXListPath,
                    answer({building(4, 1), building(3, 1), building(2, 1), building(1, 1)}));
  s.open();
  Texts icons;
  for (int64_t section = 0; section < 4; ++section) {
    auto* header =
        dynamic_cast<PLHouseBatchTableViewCell*>(s.table().cellForRowAtIndexPath({section, 0}));
    ASSERT_NE(header, nullptr);
    icons.push_back(header->imgView().image() ? header->imgView().image()->name() : "");
  }
  EXPECT_EQ(icons,
            (Texts{"flag_gn_16_16", "house_haveRepair", "house_sendOrder", "flag_gn_16_16"}));
}

TEST(PLRXTaskViewController, AnAnswerOfASupersededListRequestChangesNothing) {
  RXTaskScene s;
  s.h.backend.reply(kRXListPath, answer({building(2, 21)}));
  s.open();
  const auto held =
      s.h.backend.holdOnce(kRXListPath, late(answer({building(9, 91), building(2, 21)})));
  // Counted before the pull, so the wait below ends when this very request has gone out. The held
  // answer is then tied to it, and the next request gets the normal reply.
  const std::size_t asked = s.h.backend.requests(kRXListPath).size();
  s.h.pullToRefresh(s.list->tableView().get());
  ASSERT_TRUE(
      os::MainQueue::runUntil([&] { return s.h.backend.requests(kRXListPath).size() > asked; }));
  // Coming back to the list asks again; that answer arrives first.
  s.nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  s.h.advance(1);
  s.nav->popViewController(false);
  s.h.advance(1);
  s.settle();
  // The old answer arrives last and carries 9-91. It must add neither a card nor a stored row, and
  // must not raise a message.
  s.h.backend.release(held);
  ASSERT_TRUE(waitUntilQuiet());
  s.h.pump();
  EXPECT_EQ(s.cards(), (Texts{"批次2", "21栋 下载"}));
  EXPECT_EQ(s.storedRows(), (Texts{"2-21:1:0"}));
  EXPECT_EQ(s.h.toast(), "");
}

}  // namespace

// Leaving the list by its back item while one building downloads and another waits: the waiting
// one never starts, and the running download is not stopped.
TEST(PLRXTaskViewController, LeavingDuringATaskDropsOnlyWhatWaits) {
  // The scene is on the heap, and the run is copied out below, so that the test can still report
  // on it once the list is gone.
  auto s = std::make_unique<RXTaskScene>();
  s->h.backend.reply(kRXListPath, answer({building(2, 21), building(2, 22)}));
  s->open();
  s->tapImage(0, 1);
  s->tapImage(0, 2);
  ASSERT_EQ(s->cards(), (Texts{"批次2", "21栋 0%", "22栋 等待"}));
  ASSERT_EQ(s->runs.size(), 1u);
  auto running = s->runs[0];
  leaveListUntilGone(*s);
  // No clear means that the running download was left to finish.
  EXPECT_EQ(running->clears, 0);
  // A finish would normally start the next waiting building. The run count staying at 1 shows that
  // 2-22 was dropped from the queue.
  running->report(true, 100);
  s->h.advance(1);
  EXPECT_EQ(s->runs.size(), 1u);
}
