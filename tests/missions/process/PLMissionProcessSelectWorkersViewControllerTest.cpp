// The repair worker selection as a person uses it: workers of the repair party ticked from the
// opener's ids, ticking, confirming, the empty and failed lists, adding a worker, and an earlier
// load's answer arriving after a later one.
#include "missions/process/PLMissionProcessSelectWorkersViewController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "missions/process/PLMissionAddNewWorkerViewController.h"
#include "missions/process/PLMissionWorkerNameAndPhoneCell.h"
#include "tests/missions/process/WorkerScene.h"
#include "ui/base/PLNoContentInfromationView.h"

namespace {

using Screen = PLMissionProcessSelectWorkersViewController;
using Texts = std::vector<std::string>;

// Four rows in spite of the name: three workers with ids, and in row 3 one without an id, who
// serves to test what confirming does with such a worker.
const char* kThree = R"({"maintenanceList":[
    {"maintenanceId":"12","maintenanceName":"甲","maintenancePhone":"13800000012"},
    {"maintenanceId":"13","maintenanceName":"乙","maintenancePhone":"13800000013"},
    {"maintenanceId":"15","maintenanceName":"丙","maintenancePhone":"13800000015"},
    {"maintenanceName":"无号","maintenancePhone":"13800000000"}]})";

// The scene hosts the screen and collects what its select block reports. A test registers the
// back-end's reply first, then calls open(), because showing the screen starts the load.
struct SelectScene : WorkerScene {
  // Opens the screen; `settled` waits for its first answer.
  void open(const std::string& selectArray, bool settled = true) {
    // The inputs are set before push() because the load takes its ids from them: repairID and
    // stageId end up in the request.
    screen->selectArray = selectArray;
    screen->repairID = "7";
    screen->repairName = "维修甲";
    screen->stageId = "9";
    screen->stageName = "一期";
    screen->companyId = "C1";
    screen->selectBlock = [this](const std::string& names, const std::string& ids) {
      results.push_back({names, ids});
    };
    push(screen);
    // A test that holds back the first answer passes false, since settling would wait for an
    // answer that cannot come yet.
    if (settled) settle();
  }
  ui::TableView& table() { return *screen->tableView(); }
  // Null when the row has no cell of this class. ticked() reads each row through it without a
  // check, so the whole list must have its cells.
  PLMissionWorkerNameAndPhoneCell* cell(int64_t i) {
    return dynamic_cast<PLMissionWorkerNameAndPhoneCell*>(
        table().cellForRowAtIndexPath(ui::IndexPath::forRow(i, 0)));
  }
  // Names come in row order, whatever the order of the taps, so expectations follow the order of
  // the server's list.
  Texts ticked() {
    Texts out;
    for (int64_t i = 0; i < table().numberOfRowsInSection(0); ++i)
      if (cell(i)->flagButton().isSelected()) out.push_back(cell(i)->nameLabel().text());
    return out;
  }
  void tapRow(int64_t i) {
    h.tapRow(&table(), ui::IndexPath::forRow(i, 0));
    h.pump();
  }
  // Null unless the table's footer is the no-content view, so it also tells whether the empty or
  // failed state is showing.
  PLNoContentInfromationView* emptyFooter() {
    return dynamic_cast<PLNoContentInfromationView*>(table().tableFooterView());
  }

  std::shared_ptr<Screen> screen = make<Screen>("PLMissionProcessSelectWorkersViewController");
  std::vector<std::pair<std::string, std::string>> results;
};

}  // namespace

TEST(PLMissionProcessSelectWorkersViewController, TicksAndConfirms) {
  struct Case {
    const char* selectArray;
    std::vector<int64_t> taps;
    Texts ticked;
    const char* names;
    const char* ids;
  };
  // For "12" with taps {1, 0}, 12 starts ticked, row 1 adds 13 and row 0 takes 12 away, which
  // leaves 乙 and 13. Row 3 can be ticked but has no id, so confirming leaves that worker out of
  // both the names and the ids. Confirming with nothing ticked reports two empty strings.
  const Case cases[] = {
      {"12,15", {}, {"甲", "丙"}, "甲,丙", "12,15"},
      {"", {}, {}, "", ""},
      {"12", {1, 0}, {"乙"}, "乙", "13"},
      {"12", {3}, {"甲", "无号"}, "甲", "12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selectArray);
    SelectScene s;
    s.h.backend.reply(WorkerScene::kWorkersPath, WorkerScene::ok(kThree));
    s.open(c.selectArray);
    for (auto row : c.taps) s.tapRow(row);
    EXPECT_EQ(s.ticked(), c.ticked);
    s.h.tap(s.screen->confirmButton());
    // Gives the screen time to leave before top() is compared below.
    s.h.advance(1);
    // The block must run exactly once per confirmation. The ASSERT also guards the access to
    // results[0].
    ASSERT_EQ(s.results.size(), 1u);
    EXPECT_EQ(s.results[0].first, c.names);
    EXPECT_EQ(s.results[0].second, c.ids);
    EXPECT_NE(s.top(), s.screen.get());
  }
}

TEST(PLMissionProcessSelectWorkersViewController, AsksForTheRepairPartysWorkersOfTheStage) {
  SelectScene s;
  s.h.backend.reply(WorkerScene::kWorkersPath, WorkerScene::ok(R"({"maintenanceList":[]})"));
  s.open("");
  const auto sent = s.h.backend.requests(WorkerScene::kWorkersPath);
  ASSERT_EQ(sent.size(), 1u);
  // The screen holds these ids as the strings "7" and "9", yet they travel as numbers, under the
  // names builderId and projectId.
  EXPECT_EQ(sent[0].json(), (os::Value{{"builderId", 7}, {"projectId", 9}}));

  EXPECT_TRUE(s.screen->confirmButton()->isHidden());
  ASSERT_NE(s.emptyFooter(), nullptr);
  EXPECT_EQ(s.emptyFooter()->noContentRemark()->text(), "呀，暂无维修工人");
  // The check above reads the footer's label directly. This one proves that the text is really
  // visible on the screen.
  const auto texts = s.h.visibleTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "呀，暂无维修工人"), texts.end());
}

TEST(PLMissionProcessSelectWorkersViewController, AFailedLoadToastsAndRetriesFromTheFooter) {
  SelectScene s;
  s.h.backend.reply(WorkerScene::kWorkersPath, WorkerScene::failed("维修方不存在"));
  s.open("12");
  EXPECT_EQ(s.h.toast(), "维修方不存在");
  // The text outlives the toast in errorMsg(), and a later successful load has to clear it, as
  // checked after the retry.
  EXPECT_EQ(s.screen->errorMsg(), "维修方不存在");
  ASSERT_NE(s.emptyFooter(), nullptr);
  // A failed load must not look like an empty list, so the footer has to show some other text than
  // the one for no workers.
  EXPECT_NE(s.emptyFooter()->noContentRemark()->text(), "呀，暂无维修工人");

  // The good reply has to be in place before the tap, because tapping the footer's image sends the
  // request again.
  s.h.backend.reply(WorkerScene::kWorkersPath, WorkerScene::ok(kThree));
  s.h.tap(s.emptyFooter()->noContentImgView());
  s.settle();
  EXPECT_EQ(s.h.backend.requests(WorkerScene::kWorkersPath).size(), 2u);
  EXPECT_FALSE(s.screen->errorMsg());
  // The opener's selection "12" survives the failed load and is applied to the list that arrives
  // with the retry.
  EXPECT_EQ(s.ticked(), (Texts{"甲"}));
  EXPECT_FALSE(s.screen->confirmButton()->isHidden());
}

TEST(PLMissionProcessSelectWorkersViewController, AnAddedWorkerReloadsAndAnEarlierAnswerIsDropped) {
  SelectScene s;
  FakeBackend::Reply older;
  older.body = WorkerScene::ok(R"({"maintenanceList":[
      {"maintenanceId":"99","maintenanceName":"旧","maintenancePhone":"1"}]})");
  // The first request's answer is held back and later ones get kThree. The held list has one row
  // with id 99, so applying it late would show as one row instead of four.
  const auto first = s.h.backend.holdOnce(WorkerScene::kWorkersPath, older);
  s.h.backend.reply(WorkerScene::kWorkersPath, WorkerScene::ok(kThree));
  s.open("12", false);
  // The first load's request must be the one held, before the reload after the add can leave.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.holding() == 1; }, 10));

  // The loading indicator of the first load covers the screen; the add action runs as its button
  // would.
  s.screen->addNewWorker();
  s.h.advance(1);
  auto* add = dynamic_cast<PLMissionAddNewWorkerViewController*>(s.top());
  ASSERT_NE(add, nullptr);
  // The add screen must get the ids and the name from this screen's own inputs, as set in open().
  EXPECT_EQ(add->repairID, "7");
  EXPECT_EQ(add->stageId, "9");
  EXPECT_EQ(add->companyId, "C1");
  EXPECT_EQ(add->repairNameLab().text(), "维修甲");
  // Still under the first load's indicator: the form is filled and saved as its fields and
  // button would.
  add->nameTF().setText("丁");
  add->phoneTF().setText("13812345678");
  // Registered before the save, which sends its request to this path.
  s.h.backend.reply(WorkerScene::kNewWorkerPath, WorkerScene::ok("{}"));
  add->submitNewWorker();
  // The second request to the workers path shows that a successful save started a reload. The
  // first is still held at this point.
  os::MainQueue::runUntil(
      [&] { return s.h.backend.requests(WorkerScene::kWorkersPath).size() == 2; }, 10);
  s.h.advance(1);
  EXPECT_EQ(s.top(), s.screen.get());
  // Waits for the reload's four rows, so that the newer list is in place before the older answer
  // is let go.
  os::MainQueue::runUntil([&] { return s.table().numberOfRowsInSection(0) == 4; }, 10);
  EXPECT_EQ(s.ticked(), (Texts{"甲"}));

  // The older answer arrives last. Four rows and the tick on 甲 must remain, as the screen has to
  // ignore an answer that belongs to a load it has replaced.
  s.h.backend.release(first);
  s.settle();
  EXPECT_EQ(s.table().numberOfRowsInSection(0), 4);
  EXPECT_EQ(s.ticked(), (Texts{"甲"}));
}
