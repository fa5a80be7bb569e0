// The party selection as a person uses it over the real local builder table and the fake
// back-end: the first opening's download, stored rows shown at once, pages of fifty, searching,
// choosing (a choice counted twice moves up), failed downloads, a search answer overtaken by a
// newer one, and transfer mode with its confirmation.
#include "missions/process/PLSelectionWithNetViewController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/session/PLSingleton.h"
#include "missions/detail/dispatch/PLSelectionEidtBuilderProportionViewController.h"
#include "rectification/PLProblemRepairHomeViewController.h"
#include "tests/missions/list/search/MissionScreenScene.h"
#include "ui/widgets/PLBatchRecheckChooseFloorCell.h"
#include "ui/widgets/PLTipsLabelPopView.h"

namespace {

using Screen = PLSelectionWithNetViewController;
using Texts = std::vector<std::string>;

// The tests script these two paths on the fake back-end and later read what was sent to them. The
// download path feeds the local table from which the screen shows its rows, so one reply can be
// checked all the way to a cell. The transfer path is used only in transfer mode.
constexpr const char* kDownloadPath = "yqxbase/base/builder/selectByTime";
constexpr const char* kTransferPath = "app/hi/orderDeliver/add";

// Builders with ids 100 + i named "建设<i>", the first carrying the download's time.
std::string builders(int from, int to, const os::Value& extra = os::Value::array()) {
  os::Value list = os::Value::array();
  // The range is half open: builders(0, 3) gives the ids 100, 101 and 102, and builders(0, 0)
  // gives a successful reply with an empty list.
  for (int i = from; i < to; ++i) {
    os::Value b = {{"id", std::to_string(100 + i)}, {"name", "建设" + std::to_string(i)}};
    // Only the first entry of the range carries the time, so an empty range gives a reply without
    // one, even when extra rows are added.
    if (i == from) b["updateTime"] = "1700000000000";
    list.push_back(b);
  }
  for (const auto& b : extra) list.push_back(b);
  return os::Value{{"success", 1}, {"result", list}}.dump();
}

// Drives one selection screen at a time. open() scripts the download, builds and sets up the
// screen, pushes it and, unless the reply is held, waits until rows or the empty look appear. What
// the screen hands back gathers in results, one list of names per call, across all the screens the
// scene opens.
struct SelectionScene : MissionScreenScene {
  // Opens a selection as the mission forms do, with the download answered by `reply` (held
  // until released when `hold`).
  std::shared_ptr<Screen> open(const std::string& reply, bool hold = false, bool transfer = false) {
    // With a held reply, open() returns while the download is still under way. The test then has
    // to release heldDownload itself and wait for the outcome.
    if (hold) {
      FakeBackend::Reply held;
      held.body = reply;
      heldDownload = h.backend.holdOnce(kDownloadPath, held);
    } else {
      h.backend.reply(kDownloadPath, reply);
    }
    screen = std::make_shared<Screen>();
    screen->setIsTransfer(transfer);
    screen->setOrderId(5);
    screen->setApproverId(8);
    screen->setPlaceHolder("请输入单位名称");
    // The block writes into this scene, so it must not run after the scene is gone. A record
    // without a name is kept as an empty string, not skipped, so the length of the list still
    // tells how many were chosen.
    screen->setMarkInfo({}, false, [this](const Screen::Records& chosen) {
      Texts names;
      for (const auto& c : chosen) names.push_back(c->builderName.value_or(""));
      results.push_back(names);
    });
    push(screen);
    if (!hold) waitForRows();
    return screen;
  }
  void waitForRows() {
    // Either outcome ends the wait, rows or the empty look. Waiting for rows alone would run to
    // the time limit whenever the list is empty or the download fails.
    os::MainQueue::runUntil(
        [&] {
          h.pump();
          return !screen->tableView()->rightArray().empty() ||
                 screen->noView()->isHidden() == false;
        },
        10);
    settle();
  }
  ui::TableView& table() { return screen->tableView()->tableView(); }
  // Gives null when the table has no cell for the row at the moment, or one of another class.
  // rowText() relies on this to fall back to the record.
  PLBatchRecheckChooseFloorCell* cell(int64_t i) {
    return dynamic_cast<PLBatchRecheckChooseFloorCell*>(
        table().cellForRowAtIndexPath(ui::IndexPath::forRow(i, 0)));
  }
  int64_t rowCount() { return table().numberOfRowsInSection(0); }
  // The name a row shows: its cell's text while on screen, else the row it stands for.
  std::string rowText(int64_t i) {
    if (auto* shown = cell(i)) return shown->label().text();
    // The index is not checked here, so callers keep i within rightArray.
    return screen->tableView()->rightArray()[static_cast<size_t>(i)]->builderName.value_or("");
  }
  void tapRow(int64_t i) {
    h.tapRow(&table(), ui::IndexPath::forRow(i, 0));
    h.pump();
  }
  ui::TextField& searchField() { return screen->navSearchView()->searchBar().textFeild(); }

  std::shared_ptr<Screen> screen;
  std::uint64_t heldDownload = 0;
  std::vector<Texts> results;
};

}  // namespace

TEST(PLSelectionWithNetViewController, AnEmptyTableLoadsWithTheAnimationThenShowsTheFirstPage) {
  SelectionScene s;
  // The download is held so that the state in between can be seen: the animation runs, the search
  // field is off and the singleton holds this screen as companyVC.
  s.open(builders(0, 120), true);
  EXPECT_TRUE(s.screen->tableView()->showsLoadingAnimation());
  EXPECT_FALSE(s.searchField().isEnabled());
  EXPECT_EQ(PLSingleton::shareInstance().companyVC(), s.screen);

  s.h.backend.release(s.heldDownload);
  s.waitForRows();
  EXPECT_FALSE(s.screen->tableView()->showsLoadingAnimation());
  EXPECT_TRUE(s.searchField().isEnabled());
  // Of the 120 downloaded rows only the first page of 50 is in the table. The footer stays because
  // a full page means there may be more.
  EXPECT_EQ(s.rowCount(), 50);
  EXPECT_EQ(s.rowText(0), "建设0");
  EXPECT_NE(s.table().mj_footer(), nullptr);
  EXPECT_TRUE(s.screen->noView()->isHidden());
  // The finished download lets the next opener make a screen of its own.
  EXPECT_EQ(PLSingleton::shareInstance().companyVC(), nullptr);
}

TEST(PLSelectionWithNetViewController, PagesOfFiftyKeepTheFooterUntilAShortPage) {
  SelectionScene s;
  // 99 rows make one full page of 50 and a short one of 49, so a single load reaches the end and
  // takes the footer away.
  s.open(builders(0, 99));
  ASSERT_EQ(s.rowCount(), 50);
  ASSERT_NE(s.table().mj_footer(), nullptr);
  s.h.loadMore(&s.table());
  s.h.pump();
  EXPECT_EQ(s.rowCount(), 99);
  EXPECT_EQ(s.rowText(98), "建设98");
  EXPECT_EQ(s.table().mj_footer(), nullptr);
}

TEST(PLSelectionWithNetViewController, StoredRowsShowAtOnceAndStayWhenTheDownloadFails) {
  SelectionScene s;
  s.open(builders(0, 3));
  // Leaving the first screen keeps its three rows in the local table for the second opening.
  s.h.tap(&s.screen->navSearchView()->popButton());
  s.h.advance(1);

  // This reply is held and will fail, so the three rows seen before its release can only come from
  // the local table.
  s.open(R"({"success":0,"error":"网络开小差了"})", true);
  EXPECT_EQ(s.rowCount(), 3);
  EXPECT_FALSE(s.screen->tableView()->showsLoadingAnimation());
  s.h.backend.release(s.heldDownload);
  s.settle();
  EXPECT_EQ(s.h.toast(), "网络开小差了");
  EXPECT_EQ(s.rowCount(), 3);
  EXPECT_TRUE(s.screen->noView()->isHidden());
}

TEST(PLSelectionWithNetViewController, AFailedFirstDownloadOffersARetry) {
  SelectionScene s;
  // Nothing is stored yet, so the failed reply leaves no rows and the empty look ends the wait
  // inside open(). The search field must come back on after a failure too.
  s.open(R"({"success":0,"error":"网络开小差了"})");
  EXPECT_EQ(s.rowCount(), 0);
  EXPECT_FALSE(s.screen->noView()->isHidden());
  EXPECT_TRUE(s.searchField().isEnabled());

  // The good reply has to be in place before the tap, since tapping the picture of the empty look
  // sends the download again.
  s.h.backend.reply(kDownloadPath, builders(0, 2));
  s.h.tap(s.screen->noView()->noContentImgView());
  // waitForRows() would not do here: the empty look is already showing, so its condition could
  // hold before the new rows arrive.
  os::MainQueue::runUntil(
      [&] {
        s.h.pump();
        return s.rowCount() > 0;
      },
      10);
  s.settle();
  EXPECT_EQ(s.rowCount(), 2);
  EXPECT_TRUE(s.screen->noView()->isHidden());
  // The failed download and the retry make two requests; a third would mean that one tap asked
  // twice.
  EXPECT_EQ(s.h.backend.requests(kDownloadPath).size(), 2u);
}

TEST(PLSelectionWithNetViewController, EmptyLooksFollowThePartyKind) {
  struct Case {
    std::int64_t type;
    const char* text;
  };
  // Types 3 and 4 each have a text naming their kind of party, while 0 gets the general one.
  const Case cases[] = {
      {3, "呀，暂无责任方"},
      {4, "呀，暂无维修方"},
      {0, "没有找到相关任务"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    SelectionScene s;
    s.h.backend.reply(kDownloadPath, builders(0, 0));
    // Built by hand because open() takes no type. No block is needed, as there is no row to
    // choose.
    s.screen = std::make_shared<Screen>();
    s.screen->setType(c.type);
    s.screen->setMarkInfo({}, false, nullptr);
    s.push(s.screen);
    s.waitForRows();
    EXPECT_FALSE(s.screen->noView()->isHidden());
    EXPECT_EQ(s.screen->noView()->noContentRemark()->text(), c.text);
  }
}

TEST(PLSelectionWithNetViewController, SearchFindsNamesHoldingTheText) {
  SelectionScene s;
  s.open(builders(0, 60,
                  os::Value::array({{{"id", "900"}, {"name", "甲'乙公司"}},
                                    {{"id", "901"}, {"name", "ABC建设"}}})));
  // A lone quote would end a string literal if it were put into an SQL statement as it is. It must
  // be matched as plain text and find just the one name that holds it.
  s.h.type(&s.searchField(), "'");
  s.h.pump();
  ASSERT_EQ(s.rowCount(), 1);
  EXPECT_EQ(s.rowText(0), "甲'乙公司");

  // The old text is deleted before each new search, one character here and three after "abc", so
  // that the searches do not run together.
  s.h.deleteBackward(&s.searchField());
  // Lower-case letters find the upper-case name, so the search ignores the case of Latin letters.
  s.h.type(&s.searchField(), "abc");
  s.h.pump();
  ASSERT_EQ(s.rowCount(), 1);
  EXPECT_EQ(s.rowText(0), "ABC建设");

  s.h.deleteBackward(&s.searchField(), 3);
  s.h.type(&s.searchField(), "无此名");
  s.h.pump();
  EXPECT_EQ(s.rowCount(), 0);
  EXPECT_FALSE(s.screen->noView()->isHidden());
}

TEST(PLSelectionWithNetViewController, ASearchAnswerOvertakenByANewerSearchIsDropped) {
  SelectionScene s;
  s.open(builders(0, 30));
  // There is no pump between the two searches, so the first answer is still waiting when the
  // second search starts. Among 建设0 to 建设29 the first text matches 1 and 10 to 19, the second 2
  // and 20 to 29. No name is in both sets, so any row left from the first answer fails the check.
  s.screen->searchButtonDidClickedWithInfo("建设1");  // answers on the main queue
  s.screen->searchStringChanged("建设2");
  s.h.pump();
  ASSERT_GT(s.rowCount(), 0);
  // rfind with a start of 0 can match only at the front, so this tests for a prefix.
  for (int64_t i = 0; i < s.rowCount(); ++i) EXPECT_EQ(s.rowText(i).rfind("建设2", 0), 0u);
}

TEST(PLSelectionWithNetViewController, AChoiceReturnsTheRowAndEachChoiceCounts) {
  SelectionScene s;
  s.open(builders(0, 5));
  // 建设3 once, then 建设4 twice: the company chosen twice ends up first.
  const char* choices[] = {"建设3", "建设4", "建设4"};
  // The first two rows after each choice; once both were chosen once their order is open.
  const Texts tops[] = {{"建设3", "建设0"}, {"建设3", "建设4"}, {"建设4", "建设3"}};
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    // Later rounds download an empty list, so their rows come from the local table, in the order
    // the earlier choices gave them.
    if (round > 0) s.open(builders(0, 0));
    int64_t row = -1;
    // The row is looked up by name because each choice may move the rows.
    for (int64_t i = 0; i < s.rowCount(); ++i)
      if (s.rowText(i) == choices[round]) row = i;
    ASSERT_GE(row, 0);
    s.tapRow(row);
    s.h.advance(1);
    EXPECT_EQ(s.results.back(), (Texts{choices[round]}));
    EXPECT_NE(s.nav->topViewController(), s.screen.get());
    // The count is written in the background; the next opening reads it.
    PLMissionBuilderSelectionHandle reader;
    // The query is repeated until the first two rows are as expected, since the write may land
    // after any single read. After the first round 建设3 leads with one choice, after the second 建设3
    // and 建设4 have one each, and after the third 建设4 leads by two to one.
    EXPECT_TRUE(os::MainQueue::runUntil(
        [&] {
          reader.queryResponsiblesInfoByStart(0, "", 2, nullptr);
          Texts top;
          for (const auto& r : reader.dataArray()) top.push_back(r->builderName.value_or(""));
          // With one choice each, either company may come first. Sorting gives 建设3 before 建设4, the
          // order the expected list uses.
          if (round == 1) std::sort(top.begin(), top.end());
          return top == tops[round];
        },
        10));
  }
}

TEST(PLSelectionWithNetViewController, NextTakesTheChoiceToTheSharesEditor) {
  SelectionScene s;
  s.h.backend.reply(kDownloadPath, builders(0, 3));
  s.screen = std::make_shared<Screen>();
  // The true is what differs from the other tests: a tap then marks the row and leaves the screen
  // open, and the next button carries the choice on.
  s.screen->setMarkInfo({}, true, nullptr);
  s.push(s.screen);
  s.waitForRows();
  auto* next = s.h.button("下一步");
  ASSERT_NE(next, nullptr);
  // The button is off while nothing is chosen. After a choice its title holds the count, so it has
  // to be found again under the new title.
  EXPECT_FALSE(next->isEnabled());
  s.tapRow(2);
  ASSERT_NE(s.h.button("下一步(1)"), nullptr);
  s.h.tap(s.h.button("下一步(1)"));
  s.h.advance(1);
  auto* editor =
      dynamic_cast<PLSelectionEidtBuilderProportionViewController*>(s.nav->topViewController());
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(editor->dataArray().size(), 1u);
  EXPECT_EQ(editor->dataArray()[0]->builderName, "建设2");
}

TEST(PLSelectionWithNetViewController, TransferAsksFirstAndSendsOnlyWhenConfirmed) {
  SelectionScene s;
  const char* summaryPath = "app/hi/adjust/queryRectificationProblem";
  // The home screen asks for this summary as it opens, so the reply must be there before the push.
  // That request is the first of the two counted at the end.
  s.h.backend.reply(summaryPath, R"({"success":1,"result":{}})");
  auto home = std::make_shared<PLProblemRepairHomeViewController>();
  s.push(home);
  EXPECT_TRUE(waitUntilQuiet(s.h.backend));
  s.open(builders(0, 3), false, true);
  EXPECT_TRUE(s.screen->tableView()->nextButton().isHidden());

  s.tapRow(1);
  s.h.advance(0.5);  // the pop-up has come in
  auto* box = s.h.find<PLTipsLabelPopView>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->content(), "确定将问题转交给“建设1”?");
  // Cancelling must send nothing, keep the selection open and hand nothing back, so that the same
  // row can be tapped again below.
  s.h.tap(&box->cancelBtn());
  s.h.advance(1);
  EXPECT_TRUE(s.h.backend.requests(kTransferPath).empty());
  EXPECT_EQ(s.nav->topViewController(), s.screen.get());
  EXPECT_TRUE(s.results.empty());

  s.h.backend.reply(kTransferPath, R"({"success":1,"result":{}})");
  s.tapRow(1);
  s.h.advance(0.5);
  // The pop-up is looked up again because the earlier pointer belongs to the one that was
  // cancelled.
  box = s.h.find<PLTipsLabelPopView>();
  ASSERT_NE(box, nullptr);
  s.h.tap(&box->confirmBtn());
  s.settle();
  EXPECT_EQ(s.h.toast(), "提交成功，审批通过后即可成功转交");
  const auto sent = s.h.backend.requests(kTransferPath);
  ASSERT_EQ(sent.size(), 1u);
  // Row 1 is the builder with id 101, and 5 and 8 are the values open() set. The download gives
  // the id as a string, but the transfer sends it as a number.
  EXPECT_EQ(sent[0].json(), (os::Value{{"orderId", 5}, {"handoverId", 101}, {"approverId", 8}}));
  s.h.advance(1);
  EXPECT_EQ(s.nav->topViewController(), home.get());
  // The home reloads its first tab's summary from page 1 (its pages' own lists carry a
  // dispatch status).
  EXPECT_TRUE(waitUntilQuiet(s.h.backend));
  std::vector<FakeBackend::Request> summaries;
  for (const auto& request : s.h.backend.requests(summaryPath))
    if (!request.json().contains("dispatchStatus")) summaries.push_back(request);
  // One summary comes from the opening of the home screen and one from its reload after the
  // transfer.
  ASSERT_EQ(summaries.size(), 2u);
  EXPECT_EQ(summaries[1].query, "pageSize=100&pageNo=1");
  EXPECT_EQ(summaries[1].json().value("status", ""), "1");
  // A transfer does not go through the block given to setMarkInfo, even when it succeeds.
  EXPECT_TRUE(s.results.empty());
}

TEST(PLSelectionWithNetViewController, AFailedTransferLeavesTheSelectionOpen) {
  SelectionScene s;
  s.open(builders(0, 3), false, true);
  s.h.backend.reply(kTransferPath, R"({"success":0,"error":"该问题已转交"})");
  s.tapRow(0);
  s.h.advance(0.5);  // the pop-up has come in
  auto* box = s.h.find<PLTipsLabelPopView>();
  ASSERT_NE(box, nullptr);
  s.h.tap(&box->confirmBtn());
  s.settle();
  EXPECT_EQ(s.h.toast(), "该问题已转交");
  // The extra time would let a pop finish if one had been started, so the next check would notice
  // it.
  s.h.advance(1);
  EXPECT_EQ(s.nav->topViewController(), s.screen.get());
  // The loading sign has to go after a failure as well, as the person stays on this screen.
  EXPECT_FALSE(s.loadingShown());
}
