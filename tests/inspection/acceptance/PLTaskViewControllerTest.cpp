// The check-acceptance task list as a user drives it: the server list merged into the stored list,
// the cards of each batch's sync task (with stand-in tasks whose reports the test makes), the
// pop-over, the stage filter, opening a batch, and answers of superseded list requests.
#include "inspection/acceptance/PLTaskViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUtilities.h"
#include "inspection/acceptance/batches/PLBatchDetailsViewController.h"
#include "inspection/acceptance/batches/PLTaskTableViewCell.h"
#include "platform/device/Reachability.h"
#include "platform/device/ReachabilityMonitor.h"
#include "platform/os/Format.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "storage/db/cka/PLUIInfoListControl.h"
#include "tests/inspection/house/BatchCardTaps.h"
#include "tests/storage/sync/SyncManagerFixture.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/ui/Harness.h"
#include "tests/ui/widgets/WidgetScene.h"
#include "ui/widgets/PLHouseAllUpDownPoperView.h"

namespace {

constexpr const char* kListPath = "yqxcka/cka/app/batch/list";
using Texts = std::vector<std::string>;

// A server batch: id, status.
os::Value batch(int id, const char* status = "CBZT03") {
  return {{"id", id},
          {"name", os::format("批次%d", id)},
          {"status", status},
          {"db_file", os::format("/new/cka/db/%d.db", id)},
          {"delivery_date", 1767225600000LL}};
}
os::Value answer(const std::vector<os::Value>& batches) {
  // Starts as an explicit array, so that an answer without batches still carries a list and not
  // null.
  os::Value list = os::Value::array();
  for (const auto& b : batches) list.push_back(b);
  return {{"success", 1}, {"result", list}};
}
// Wraps a body as the reply object that holdOnce takes; the test decides when it is released.
FakeBackend::Reply late(const os::Value& body) {
  FakeBackend::Reply reply;
  reply.body = os::toJSON(body);
  return reply;
}

// Signs in account 501 and replaces the three task makers with ones that record a stub run for
// each task. Tests then read from the runs what was started and call report or upload on them to
// play the task's progress. The makers are shared and capture this scene, so they may run only
// while it lives.
struct TaskScene {
  TaskScene() {
    signInUser("501");
    auto& makers = PLSyncTaskMakers::shared();
    makers.download = [this] { return std::make_shared<StubDownLoadTask>(newRun("download")); };
    makers.refresh = [this] { return std::make_shared<StubRefreshTask>(newRun("refresh")); };
    makers.upload = [this] { return std::make_shared<StubUploadTask>(newRun("upload")); };
    h.setRoot(nav);
  }
  // Runs are kept in the order their tasks are made: runs[0] is the first task started and
  // runs.back() the latest.
  StubRunPtr newRun(const std::string& task) {
    auto run = std::make_shared<StubRun>();
    run->task = task;
    runs.push_back(run);
    return run;
  }
  // Rows already in the stored list: (id, upload flag, status).
  void stored(const std::vector<std::tuple<int, std::int64_t, const char*>>& rows) {
    // Rows are written through the same control and type that storedRows reads with. None exists
    // yet, so updateObjByBatchID has to insert as well as update.
    auto control = PLUIInfoListControl::modelControl();
    control->initWithType(4);
    for (const auto& [id, flag, status] : rows) {
      auto row = PLUIBaseInfoModel::model();
      row->ID = id;
      row->batchID = std::to_string(id);
      row->name = os::format("批次%d", id);
      row->status = std::string(status);
      row->db_file = os::format("/new/cka/db/%d.db", id);
      // The flag decides the card's action word, as the tests below show: 1 reads 下载, 2 reads 上传
      // and 4 reads 更新.
      row->setUpFlag(flag);
      control->updateObjByBatchID(row, kPLUIInfoListTable);
    }
  }
  // id:upFlag:is_deleted of every stored row, highest id first.
  Texts storedRows() {
    auto control = PLUIInfoListControl::modelControl();
    control->initWithType(4);
    Texts out;
    // The callback fills a local through a reference, so this relies on queryFromDB calling it
    // before returning.
    control->queryFromDB([&](const auto& rows) {
      for (const auto& r : rows)
        out.push_back(os::format("%lld:%lld:%lld", static_cast<long long>(r->ID),
                                 static_cast<long long>(r->upFlag()),
                                 static_cast<long long>(r->is_deleted)));
    });
    return out;
  }
  // Runs the push to its end, then waits for the list requests it caused. Replies must be set
  // before this call.
  void open() {
    nav->pushViewController(list, true);
    h.advance(1);
    settle();
  }
  // ASSERT_TRUE ends only this function, not the calling test, which goes on after a failure here.
  void settle() {
    ASSERT_TRUE(waitUntilQuiet(h.backend));
    h.pump();
  }
  // Pumps first so that pending reloads reach the table. The result is null when the table has no
  // such cell for the row: cards() then writes "?", while the tap helpers dereference it and need
  // a row that is on screen. Fetch the card anew after each change, as a reload may give its cell
  // to another row.
  PLTaskTableViewCell* card(int64_t row) {
    h.pump();
    return dynamic_cast<PLTaskTableViewCell*>(list->tableView()->cellForRowAtIndexPath({0, row}));
  }
  // "name action" of each card, top to bottom.
  Texts cards() {
    Texts out;
    for (int64_t i = 0; i < list->tableView()->numberOfRowsInSection(0); ++i) {
      auto* c = card(i);
      out.push_back(c ? c->propertyLabel().text() + " " + c->btnLabel().text() : "?");
    }
    return out;
  }
  void tapCard(int64_t row) {
    tapActionWord(h, *card(row));
    h.pump();
  }
  // A tap on the row beside its card's picture.
  void tapBeside(int64_t row) {
    h.tapAt(card(row), ui::Point{4, 60});
    h.advance(1);
  }

  // Members are destroyed in reverse order: the scene lets go of its controllers first, then of
  // the harness, and of the resources last.
  ApplicationResources resources;
  Harness h;
  std::shared_ptr<PLTaskViewController> list = std::make_shared<PLTaskViewController>();
  std::shared_ptr<ui::NavigationController> nav =
      std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  std::vector<StubRunPtr> runs;
};

TEST(PLTaskViewController, AnEmptyListWaitsForTheServerWhoseBatchesAreStoredAsDownloadCards) {
  TaskScene s;
  // Opening asks twice (the view's load and its appearance).
  const auto first = s.h.backend.holdOnce(kListPath, late(answer({batch(1), batch(2)})));
  // Each hold catches one request. Both carry the same batches, so the order of release does not
  // matter, and the repeated answer must not add the rows twice.
  const auto second = s.h.backend.holdOnce(kListPath, late(answer({batch(1), batch(2)})));
  s.nav->pushViewController(s.list, true);
  s.h.advance(1);
  // Both answers are still held here, so the empty text is what the user sees while waiting.
  EXPECT_NE(s.h.label("暂无批次信息"), nullptr);
  s.h.backend.release(first);
  s.h.backend.release(second);
  s.settle();
  EXPECT_EQ(s.h.find<ui::Label>([](const ui::Label& l) { return l.text() == "暂无批次信息"; }),
            nullptr);
  // The server sent 1 before 2; the cards come highest id first. New batches are stored with flag
  // 1, hence the word 下载.
  EXPECT_EQ(s.cards(), (Texts{"批次2 下载", "批次1 下载"}));
  EXPECT_EQ(s.storedRows(), (Texts{"2:1:0", "1:1:0"}));
}

TEST(PLTaskViewController, ABatchTheServerNoLongerListsIsMarkedDeletedAndHidden) {
  TaskScene s;
  s.stored({{1, 4, "CBZT03"}, {2, 4, "CBZT03"}});
  s.h.backend.reply(kListPath, answer({batch(2)}));
  s.open();
  EXPECT_EQ(s.cards(), (Texts{"批次2 更新"}));
  // Batch 1 stays in the table with is_deleted 1 and its flag 4 untouched; only its card goes
  // away.
  EXPECT_EQ(s.storedRows(), (Texts{"2:4:0", "1:4:1"}));
}

TEST(PLTaskViewController, CardsFollowTheirTasksFromWaitingToFinished) {
  TaskScene s;
  s.h.backend.reply(kListPath, answer({batch(2), batch(1)}));
  s.open();
  ASSERT_EQ(s.cards(), (Texts{"批次2 下载", "批次1 下载"}));
  s.tapCard(0);
  s.tapCard(1);
  // Two taps but one run: tasks go one at a time, and the second batch reads 等待 until the first
  // has finished.
  ASSERT_EQ(s.runs.size(), 1u);
  s.runs[0]->report(false, 40);
  s.h.pump();
  EXPECT_EQ(s.cards(), (Texts{"批次2 40%", "批次1 等待"}));

  // Finishing the first run starts the waiting batch without another tap, so the newest run is the
  // download of batch 1.
  s.runs[0]->report(true, 100);
  s.h.pump();
  EXPECT_EQ(s.card(0)->btnLabel().text(), "更新");
  EXPECT_FALSE(s.card(0)->upDateLab().isHidden());
  auto download = s.runs.back();
  ASSERT_EQ(download->task, "download");
  ASSERT_EQ(download->id, "1");
  download->report(false, 0);
  s.h.pump();
  EXPECT_EQ(s.card(1)->btnLabel().text(), "0%");

  // The finished batch opens; the waiting one does not.
  s.tapBeside(1);
  EXPECT_EQ(s.nav->topViewController(), s.list.get());
  s.tapBeside(0);
  EXPECT_NE(dynamic_cast<PLBatchDetailsViewController*>(s.nav->topViewController()), nullptr);
}

TEST(PLTaskViewController, AFailedUploadReadsUploadAgain) {
  TaskScene s;
  s.stored({{3, 2, "CBZT03"}});
  s.h.backend.reply(kListPath, answer({batch(3)}));
  s.open();
  ASSERT_EQ(s.cards(), (Texts{"批次3 上传"}));
  s.tapCard(0);
  ASSERT_EQ(s.runs.size(), 1u);
  ASSERT_EQ(s.runs[0]->task, "upload");
  s.runs[0]->upload(false, 30);
  s.h.pump();
  EXPECT_EQ(s.cards(), (Texts{"批次3 30%"}));
  // A run that ends at 0 stands for a failed upload: the card returns to 上传, ready for another
  // try, and hides its progress.
  s.runs[0]->upload(true, 0);
  s.h.pump();
  EXPECT_EQ(s.cards(), (Texts{"批次3 上传"}));
  EXPECT_TRUE(s.card(0)->progressView().isHidden());
}

TEST(PLTaskViewController, NotDownloadedRowsDoNotOpenAndNoNetworkQueuesNothing) {
  TaskScene s;
  s.h.backend.reply(kListPath, answer({batch(1)}));
  s.open();
  s.tapBeside(0);
  EXPECT_EQ(s.nav->topViewController(), s.list.get());
  EXPECT_TRUE(s.runs.empty());

  // Set only after the list has loaded, so the missing network affects just the tap. With no flags
  // set, nothing is reachable, and the monitor has to be started to take notice.
  os::Reachability::shared().setFlags(0u);
  os::ReachabilityMonitor::shared().startMonitoring();
  s.tapCard(0);
  EXPECT_EQ(s.h.toast(), "网络异常，请检查网络！");
  EXPECT_TRUE(s.runs.empty());
  EXPECT_EQ(s.cards(), (Texts{"批次1 下载"}));
  // The monitor is shared by the whole process, so it is stopped before the next test.
  os::ReachabilityMonitor::shared().stopMonitoring();
}

TEST(PLTaskViewController, ThePopOverSaysWhenThereIsNothingToDoAndQueuesTheRest) {
  struct Case {
    const char* row;
    std::int64_t flag;
    const char* toast;  // nothing: a task starts
  };
  // Each menu row is tried with a flag that gives it nothing to do and with one that does: flag 1
  // has nothing to upload but can be downloaded, flag 4 has nothing to download, and flag 2 can be
  // uploaded.
  for (const Case& c :
       {Case{"全部同步上传", 1, "暂无需要上传的数据"}, Case{"全部下载", 4, "暂无需要下载的数据"},
        Case{"全部下载", 1, ""}, Case{"全部同步上传", 2, ""}}) {
    SCOPED_TRACE(std::string(c.row) + " " + std::to_string(c.flag));
    // A fresh scene for each case, so that runs starts empty and the counts below hold.
    TaskScene s;
    s.stored({{5, c.flag, "CBZT03"}});
    s.h.backend.reply(kListPath, answer({batch(5)}));
    s.open();
    s.h.tap(s.list->button());
    s.h.pump();
    auto* poper = s.h.find<PLHouseAllUpDownPoperView>();
    ASSERT_NE(poper, nullptr);
    // The pop-over lists 全部下载 in row 0 and 全部同步上传 in row 1.
    s.h.tapRow(poper->tableView().get(), {0, std::string(c.row) == "全部下载" ? 0 : 1});
    s.h.pump();
    // Tests the first character: an empty text means that no toast is expected and a task starts
    // instead.
    if (*c.toast) {
      EXPECT_EQ(s.h.toast(), c.toast);
      EXPECT_TRUE(s.runs.empty());
    } else {
      ASSERT_EQ(s.runs.size(), 1u);
      EXPECT_EQ(s.runs[0]->id, "5");
    }
  }
}

TEST(PLTaskViewController, TheStageFilterNarrowsTheCardsUntilAPull) {
  TaskScene s;
  // One batch per status. Option 1 keeps CBZT03, option 2 CBZT02 and option 3 CBZT05; CBZT01
  // belongs to none of these, so batch 1 shows only under option 0, which keeps everything.
  s.h.backend.reply(kListPath, answer({batch(4, "CBZT05"), batch(3, "CBZT02"), batch(2, "CBZT03"),
                                       batch(1, "CBZT01")}));
  s.open();
  auto& menu = *s.list->menu();
  struct Case {
    int64_t option;
    Texts shown;
  };
  for (const Case& c : {Case{1, {"批次2 下载"}}, Case{2, {"批次3 下载"}}, Case{3, {"批次4 下载"}},
                        Case{0, {"批次4 下载", "批次3 下载", "批次2 下载", "批次1 下载"}}}) {
    s.h.tap(menu.titleItem(0));
    s.h.tapRow(menu.optionsTable(), {0, c.option});
    s.h.pump();
    EXPECT_EQ(s.cards(), c.shown);
  }
  // Narrows the list to one card again, so that four cards after the pull prove the filter was
  // dropped. A selected row of -1 means that the menu has no choice left.
  s.h.tap(menu.titleItem(0));
  s.h.tapRow(menu.optionsTable(), {0, 1});
  s.h.pullToRefresh(s.list->tableView().get());
  s.settle();
  EXPECT_EQ(s.cards().size(), 4u);
  EXPECT_EQ(menu.selectedRow(0), -1);
}

TEST(PLTaskViewController, OpeningABatchMakesItCurrentAndForgetsAnEarlierSigningToken) {
  TaskScene s;
  s.stored({{7, 4, "CBZT03"}});
  s.h.backend.reply(kListPath, answer({batch(7)}));
  // Planted before the list opens, so that finding it gone afterwards shows that opening a batch
  // removed it.
  PLUtilities::save(PLTaskViewController::kSmsTokenItem, os::Value("token-of-another-batch"));
  s.open();
  s.tapBeside(0);
  auto& session = PLSingleton::shareInstance();
  ASSERT_NE(session.currentUIInfoModel(), nullptr);
  EXPECT_EQ(session.currentUIInfoModel()->ID, 7);
  EXPECT_NE(session.batchControl(), nullptr);
  EXPECT_TRUE(PLUtilities::load(PLTaskViewController::kSmsTokenItem).is_null());

  // Leaving the list forgets the batch.
  s.nav->popViewController(false);
  s.h.advance(1);
  // Coming back makes the list ask the server again; that request is finished before the list
  // itself is left.
  s.settle();
  s.h.tap(s.list->navigationItem().leftBarButtonItems().at(0)->view());
  s.h.advance(1);
  EXPECT_EQ(session.currentUIInfoModel(), nullptr);
  EXPECT_EQ(session.batchControl(), nullptr);
}

// The action takes only its own column: a tap on the batch's name opens the batch.
TEST(PLTaskViewController, ATapOnTheNameOpensTheBatchAndOnTheActionWordStartsItsTask) {
  TaskScene s;
  s.stored({{7, 4, "CBZT03"}});
  s.h.backend.reply(kListPath, answer({batch(7)}));
  s.open();
  tapName(s.h, *s.card(0));
  s.h.advance(1);
  EXPECT_NE(dynamic_cast<PLBatchDetailsViewController*>(s.nav->topViewController()), nullptr);
  // Opening the batch must not start a task as well; the second half checks the reverse, that the
  // action word starts one and leaves the list on top.
  EXPECT_TRUE(s.runs.empty());
  s.nav->popViewController(false);
  s.h.advance(1);
  s.settle();
  tapActionWord(s.h, *s.card(0));
  ASSERT_EQ(s.runs.size(), 1u);
  EXPECT_EQ(s.runs[0]->id, "7");
  EXPECT_EQ(s.nav->topViewController(), s.list.get());
}

TEST(PLTaskViewController, AnAnswerOfASupersededListRequestChangesNothing) {
  TaskScene s;
  s.h.backend.reply(kListPath, answer({batch(2)}));
  s.open();
  // Batch 9 is only in the held answer, so it would show up in the cards and the stored rows if
  // the late answer were applied.
  const auto held = s.h.backend.holdOnce(kListPath, late(answer({batch(9), batch(2)})));
  // Counted before the pull, so the wait below ends when the pull's own request arrives, however
  // many requests opening the list made.
  const std::size_t asked = s.h.backend.requests(kListPath).size();
  s.h.pullToRefresh(s.list->tableView().get());
  // The pull's request must be the one held, so it reaches the server before the next one leaves.
  ASSERT_TRUE(
      os::MainQueue::runUntil([&] { return s.h.backend.requests(kListPath).size() > asked; }));
  // Coming back to the list asks again; that answer arrives first.
  s.nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  s.h.advance(1);
  s.nav->popViewController(false);
  s.h.advance(1);
  s.settle();
  // The older request is answered last, after the newer answer has already been used.
  s.h.backend.release(held);
  ASSERT_TRUE(waitUntilQuiet());
  s.h.pump();
  EXPECT_EQ(s.cards(), (Texts{"批次2 下载"}));
  EXPECT_EQ(s.storedRows(), (Texts{"2:1:0"}));
}

}  // namespace

namespace {

// A finger on one card while a progress report reloads the list: the cells go back to the
// table and come out again for other rows, so the lift is no tap on whatever card is then under
// it; the next tap acts on its own batch alone.
TEST(PLTaskViewController, ATapAcrossAProgressReloadActsOnNoOtherBatch) {
  TaskScene s;
  s.h.backend.reply(kListPath, answer({batch(2), batch(1)}));
  s.open();
  s.tapCard(0);
  ASSERT_EQ(s.runs.size(), 1u);
  s.runs[0]->report(false, 20);
  s.h.pump();
  ASSERT_EQ(s.cards(), (Texts{"批次2 20%", "批次1 下载"}));

  for (int64_t row : {0, 1}) {
    SCOPED_TRACE(row);
    ui::View& word = s.card(row)->btnLabel();
    // The point is taken in window coordinates before the press, because the reload may move this
    // label's cell to another row while the finger stays where it is.
    const ui::Point at = word.convertPointTo(word.bounds().center(), nullptr);
    auto finger = s.h.window->touchDown(at);
    s.h.advance(0.2);
    // Reports 30 on the first pass and 40 on the second, so the shown percentage changes, and the
    // list reloads, between each press and its lift.
    s.runs[0]->report(false, 30 + 10 * row);
    s.h.pump();
    s.h.release(finger);
    s.h.pump();
  }
  // Still the one run from the first tap, and batch 1 is not even waiting: neither lift counted as
  // a tap.
  EXPECT_EQ(s.runs.size(), 1u);
  EXPECT_EQ(s.cards(), (Texts{"批次2 40%", "批次1 下载"}));

  s.tapCard(1);
  EXPECT_EQ(s.cards(), (Texts{"批次2 40%", "批次1 等待"}));
}

}  // namespace

// Leaving the list by its back item while one batch downloads and another waits: the waiting one
// never starts, and the running download is not stopped.
TEST(PLTaskViewController, LeavingDuringATaskDropsOnlyWhatWaits) {
  auto s = std::make_unique<TaskScene>();
  s->h.backend.reply(kListPath, answer({batch(2), batch(1)}));
  s->open();
  s->tapCard(0);
  s->tapCard(1);
  ASSERT_EQ(s->cards(), (Texts{"批次2 0%", "批次1 等待"}));
  ASSERT_EQ(s->runs.size(), 1u);
  // Keeps the run at hand, so that it can still report after the list is gone.
  auto running = s->runs[0];
  leaveListUntilGone(*s);
  EXPECT_EQ(running->clears, 0);
  // Finishing a run is what starts the next waiting batch, so a count that stays at 1 shows that
  // batch 1 was dropped from the queue.
  running->report(true, 100);
  s->h.advance(1);
  EXPECT_EQ(s->runs.size(), 1u);
}
