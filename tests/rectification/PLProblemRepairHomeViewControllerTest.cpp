// The rectification home as a person uses it against the fake back-end: the remembered batch,
// the title from the server, choosing a batch, filtering, tabs, refresh notifications, late
// answers and the screens its callbacks open.
#include "rectification/PLProblemRepairHomeViewController.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/Storyboard.h"
#include "rectification/PLChooseBactchViewController.h"
#include "rectification/PLHouseProblemRepairHomeCell.h"
#include "rectification/PLOnlineRole.h"
#include "rectification/PLProblemBatchRecheckViewController.h"
#include "rectification/PLProblemPastDetailViewController.h"
#include "rectification/PLProblemRecheckDetaiViewController.h"
#include "rectification/PLProblemRepairDetailViewController.h"
#include "rectification/PLProblemRepairSendOrderCell.h"
#include "tests/rectification/OnlineScreenScene.h"
#include "ui/widgets/PLBatchListTableViewCell.h"
#include "ui/widgets/PLBatchRecheckChooseFloorCell.h"

namespace {

using Home = PLProblemRepairHomeViewController;
// The home's own summary and the pages' lists both go to this path, so a test that counts or
// inspects requests has to tell them apart by body, as summaries() does.
constexpr const char* kHomeSummary = "app/hi/adjust/queryRectificationProblem";
constexpr const char* kHomeBatches = "app/hi/adjust/getHiBatchList";
constexpr const char* kHomeTree = "api/hi/hiOrder/queryBuildingUnitFloors";

// The four lists are joined by composite keys: building "7", unit "7-2", floor "7-2-12". A new
// entry must repeat its parent's key exactly. Picking B, 2单元, 12层 and 1201 walks the single entry
// of each list.
constexpr const char* kHomeTreeAnswer = R"({"success":1,"result":{
  "buildingList":[{"buildingId":"7","buildingName":"B"}],
  "unitList":[{"buildingId":"7","unit":"2","buildingIdAndUnit":"7-2"}],
  "floorList":[{"buildingIdAndUnit":"7-2","floor":"12","buildingIdAndUnitAndFloor":"7-2-12"}],
  "roomList":[{"buildingIdAndUnitAndFloor":"7-2-12","roomNum":"1201"}]}})";

// The result is pasted in as raw JSON, so the caller passes a complete object, not bare text.
std::string homeOk(const std::string& result) {
  return R"({"success":1,"result":)" + result + "}";
}

// One scene per case: the constructor prepares the session and the answers, a test may then change
// the stored entry or the summary, and only after that does open() build the screen. A change made
// later reaches only the requests that follow it.
struct HomeScene : OnlineScreenScene {
  std::shared_ptr<Home> home;
  // Guards summaryAnswer and summaryHold, which the responder reads while a test may be changing
  // them.
  std::mutex mutex;
  std::string summaryAnswer = homeOk(R"({"batchId":5,"batchName":"一期","recordType":3})");
  std::uint64_t summaryHold = 0;  // when set, summary answers wait for its release

  // The permission given here is the one the first request has to carry, so it is set before any
  // screen exists.
  explicit HomeScene(const std::string& permission = "AP01") {
    auto user = PLSingleton::shareInstance().user();
    user->setPermission(permission);
    user->setCompanyCode("C1");
    for (const char* key : {PLProblemSendOrderViewController::kBuilderGuideKey,
                            PLProblemSendOrderViewController::kWorkerGuideKey,
                            PLProblemSendOrderViewController::kEngineerGuideKey})
      os::UserDefaults::standard().setString(key, "1");
    // The pages' own lists share the path; they carry a dispatch status.
    h.backend.respond(kHomeSummary, [this](const FakeBackend::Request& request) {
      FakeBackend::Reply reply;
      // A page's list gets no rows whatever summaryAnswer holds, so the orders a test puts into
      // the summary reach the home alone.
      if (request.json().contains("dispatchStatus")) {
        reply.body = homeOk(R"({"orderList":[]})");
      } else {
        // Body and hold are read under one lock, so a reply cannot pair a new answer with an old
        // hold.
        std::lock_guard<std::mutex> lock(mutex);
        reply.body = summaryAnswer;
        reply.held = summaryHold;
      }
      return reply;
    });
    h.backend.reply(kHomeTree, kHomeTreeAnswer);
  }
  // Takes the bare result object and wraps it. A reply that has already been built keeps its
  // earlier body.
  void answerSummaries(const std::string& result) {
    std::lock_guard<std::mutex> lock(mutex);
    summaryAnswer = homeOk(result);
  }
  // Settles before returning, so the first summary is already in when the test looks. A test that
  // needs to see the loading state has to build the screen itself.
  void open() {
    home = std::dynamic_pointer_cast<Home>(
        ui::Storyboard::storyboardWithName("Main")->instantiateViewControllerWithIdentifier(
            "PLProblemRepairHomeViewController"));
    ASSERT_NE(home, nullptr);
    push(home);
    settle();
  }
  // Keeps the order of the back-end's record, so at(0) is read as the first summary and back() as
  // the latest.
  std::vector<FakeBackend::Request> summaries() {
    std::vector<FakeBackend::Request> out;
    for (const auto& request : h.backend.requests(kHomeSummary))
      if (!request.json().contains("dispatchStatus")) out.push_back(request);
    return out;
  }
  // An empty Value means that no summary has been asked for yet.
  os::Value lastSummary() {
    auto all = summaries();
    return all.empty() ? os::Value() : all.back().json();
  }
  std::string lastQuery() {
    auto all = summaries();
    return all.empty() ? "" : all.back().query;
  }
  os::Value remembered() {
    return os::UserDefaults::standard().objectForKey(Home::kRememberedBatchKey);
  }
  // Replaces the whole stored object with this one account's entry. It has to run before open()
  // for the entry to be restored.
  void remember(const os::Value& entry) {
    os::UserDefaults::standard().setObject(Home::kRememberedBatchKey,
                                           os::Value{{PLOnlineRole::accountId(), entry}});
  }
  std::string filterImage() {
    auto image = home->rightButton().imageForState(ui::StateNormal);
    return image ? image->name() : "";
  }
  // Taps a tab's label.
  void tab(long index) {
    h.tap(home->shadowView().viewWithTag(10 + index));
    h.pump();
  }
  // Time moves on first, because the top controller is only worth checking once the way back has
  // finished.
  void toHome() {
    h.advance(0.6);
    settle();
    ASSERT_EQ(nav->topViewController(), home.get());
  }
  // The filter screen with a floor choice made on its floor page.
  void filterByPlace(const std::vector<std::string>& picks) {
    h.tap(&home->rightButton());
    h.advance(0.6);
    settle();
    auto* sift = dynamic_cast<PLHouseProblemRepairSiftViewController*>(nav->topViewController());
    ASSERT_NE(sift, nullptr);
    if (!picks.empty()) {
      h.tap(&sift->buildingBtn());
      h.advance(0.6);
      auto* page = dynamic_cast<PLChooseFloorViewController*>(nav->topViewController());
      ASSERT_NE(page, nullptr);
      for (const auto& pick : picks) {
        // Fetched again for each pick, since the tap before it may have moved the page on to the
        // next level.
        auto& table = *page->popView()->tableView();
        bool found = false;
        for (const auto& path : table.indexPathsForVisibleRows()) {
          auto* cell = table.cellForRowAtIndexPath(path);
          // Places and rooms use different cell classes, so the text is read through whichever
          // cast succeeds. A cell of another class leaves it empty and matches no pick.
          std::string shown;
          if (auto* place = dynamic_cast<PLBatchListTableViewCell*>(cell))
            shown = place->batchLabel().text();
          else if (auto* room = dynamic_cast<PLBatchRecheckChooseFloorCell*>(cell))
            shown = room->label().text();
          if (shown != pick) continue;
          h.tapRow(&table, path);
          h.advance(0.6);
          found = true;
          // Leaves at once: the tap may have changed the rows, and the remaining paths were
          // collected before it.
          break;
        }
        ASSERT_TRUE(found) << pick;
      }
      // "全部" as the last pick leaves the floor page without the confirm button, while a real place
      // has to be confirmed. back() is valid here because picks is not empty.
      if (picks.back() != "全部") h.tap(page->popView()->certainBtn());
      h.advance(0.6);
    }
    ASSERT_EQ(nav->topViewController(), sift);
    h.tap(&sift->certainButton());
    toHome();
  }
  // The row text includes the type prefix, so batch 6 with recordType 1 is "[工开] 二期". Only visible
  // rows are searched, and a text that matches none fails the test.
  void chooseBatch(const std::string& row) {
    h.backend.reply(kHomeBatches, homeOk(R"({"batch":[
      {"batchId":5,"batchName":"一期","recordType":3},
      {"batchId":6,"batchName":"二期","recordType":1}]})"));
    h.tap(&home->batchTitleView());
    h.advance(0.6);
    settle();
    auto* chooser = dynamic_cast<PLChooseBactchViewController*>(nav->topViewController());
    ASSERT_NE(chooser, nullptr);
    auto& table = chooser->tableView();
    for (const auto& path : table.indexPathsForVisibleRows()) {
      auto* cell = dynamic_cast<PLBatchListTableViewCell*>(table.cellForRowAtIndexPath(path));
      if (!cell || cell->batchLabel().text() != row) continue;
      h.tapRow(&table, path);
      toHome();
      // Returning here keeps a successful choice from reaching the FAIL below.
      return;
    }
    FAIL() << row;
  }
};

// The prefix follows the type: recordType 3 gives [交付], "1" as a string gives [工开], and batchType
// 2 without a recordType gives [模拟验收]. The number and the string form both have to work.
TEST(PLProblemRepairHomeViewController, FirstUseTitlesTheServersBatchAndRemembersIt) {
  struct Case {
    std::string result;
    std::string title;
  };
  for (const auto& c : {
           Case{R"({"batchId":5,"batchName":"一期","recordType":3})", "[交付] 一期"},
           Case{R"({"batchId":5,"batchName":"一期","recordType":"1"})", "[工开] 一期"},
           Case{R"({"batchId":5,"batchName":"一期","batchType":2})", "[模拟验收] 一期"},
       }) {
    SCOPED_TRACE(c.title);
    HomeScene s;
    s.answerSummaries(c.result);
    s.open();
    const auto first = s.summaries().at(0);
    EXPECT_EQ(first.query, "pageSize=100&pageNo=1");
    const auto body = first.json();
    // Nothing is remembered yet, so the request must leave the batch out and let the server pick
    // one.
    EXPECT_FALSE(body.contains("batchId"));
    // The status is the tab's index plus one, sent as a string: tab 0 asks with "1", tab 2 with
    // "3".
    EXPECT_EQ(body.value("status", ""), "1");
    EXPECT_EQ(body.value("permission", ""), "AP01");
    EXPECT_EQ(s.home->titleLb().text(), c.title);
    // The title remembered from a summary includes the prefix, whereas a batch picked in the
    // chooser is remembered under its bare name.
    EXPECT_EQ(s.remembered(),
              (os::Value{{PLOnlineRole::accountId(),
                          {{"batchId", 5}, {"batchTitle", c.title}, {"companyCode", "C1"}}}}));
    // Every page got the batch.
    for (const auto& page : s.home->pages()) EXPECT_EQ(page->batchId(), 5);
  }
}

// The stored company decides whether the entry is used, and the summary's name decides the title.
// An empty name leaves what was there before: the remembered title for C1, the placeholder for C2.
TEST(PLProblemRepairHomeViewController, OnlyTheAccountsEntryOfTheSameCompanyIsRestored) {
  struct Case {
    std::string company;
    std::string batchName;  // of the summary
    bool restored;
    std::string title;
  };
  for (const auto& c : {
           Case{"C1", "一期", true, "[交付] 一期"},
           Case{"C1", "", true, "旧批次"},
           Case{"C2", "一期", false, "[交付] 一期"},
           Case{"C2", "", false, "请选择批次"},
       }) {
    SCOPED_TRACE(c.company + "/" + c.batchName);
    HomeScene s;
    // Id 8 differs from the server's 5, so a request that carries 8 can only have taken it from
    // this entry.
    const os::Value entry{{"batchId", 8}, {"batchTitle", "旧批次"}, {"companyCode", c.company}};
    s.remember(entry);
    s.answerSummaries(R"({"batchId":5,"batchName":")" + c.batchName + R"(","recordType":3})");
    s.open();
    const auto body = s.summaries().at(0).json();
    EXPECT_EQ(body.contains("batchId"), c.restored);
    // The default 0 differs from the expected 8, so a missing id cannot pass.
    if (c.restored) EXPECT_EQ(body.value("batchId", 0), 8);
    EXPECT_EQ(s.home->titleLb().text(), c.title);
    // The summary never overwrites an existing entry.
    EXPECT_EQ(s.remembered(), (os::Value{{PLOnlineRole::accountId(), entry}}));
  }
}

// Follows a complete place filter through three steps: it is sent, it survives choosing the same
// batch again, and it is dropped with a different batch.
TEST(PLProblemRepairHomeViewController,
     AnotherBatchUnderAFilterClearsTheFilterAndReplacesTheEntry) {
  HomeScene s;
  s.open();
  s.filterByPlace({"B", "2单元", "12层", "1201"});
  auto body = s.lastSummary();
  // The labels travel back as ids: B becomes 7, 2单元 becomes "2" and 12层 becomes "12". The building
  // id is a string in the tree but a number in the request.
  EXPECT_EQ(body.value("buildingId", 0), 7);
  EXPECT_EQ(body.value("unitName", ""), "2");
  EXPECT_EQ(body.value("floorNo", ""), "12");
  EXPECT_EQ(body.value("roomNums", ""), "1201");
  EXPECT_EQ(s.filterImage(), "mission_filter_valued");

  // The current batch again changes nothing.
  const auto asked = s.summaries().size();
  // Batch 5 is already the current one, so choosing it must not send another summary.
  s.chooseBatch("[交付] 一期");
  EXPECT_EQ(s.summaries().size(), asked);

  s.chooseBatch("[工开] 二期");
  body = s.lastSummary();
  EXPECT_EQ(body.value("batchId", 0), 6);
  // The place fields must be absent altogether; an empty value sent in their place would fail
  // here.
  for (const char* field : {"buildingId", "unitName", "floorNo", "roomNums", "posProductionIds",
                            "responsibilityPartyIds", "buildingIds"})
    EXPECT_FALSE(body.contains(field)) << field;
  EXPECT_EQ(s.lastQuery(), "pageSize=100&pageNo=1");
  EXPECT_EQ(s.filterImage(), "mission_filter");
  EXPECT_EQ(s.home->titleLb().text(), "[工开] 二期");
  // The old entry for batch 5 is replaced here, because the person chose the batch. A summary
  // alone leaves an existing entry as it is.
  EXPECT_EQ(s.remembered(),
            (os::Value{{PLOnlineRole::accountId(),
                        {{"batchId", 6}, {"batchTitle", "二期"}, {"companyCode", "C1"}}}}));
  EXPECT_FALSE(s.home->lastSiftDic());
}

// Only a real place lights the icon. "全部" and an untouched filter both leave it plain, and neither
// sends a buildingId. Picking just B sends the building without a unit.
TEST(PLProblemRepairHomeViewController, TheFilterIconShowsWhetherAPlaceIsChosen) {
  struct Case {
    std::vector<std::string> picks;
    bool valued;
  };
  for (const auto& c : {Case{{"B"}, true}, Case{{"全部"}, false}, Case{{}, false}}) {
    SCOPED_TRACE(c.picks.empty() ? "nothing" : c.picks[0]);
    HomeScene s;
    s.open();
    s.filterByPlace(c.picks);
    EXPECT_EQ(s.filterImage(), c.valued ? "mission_filter_valued" : "mission_filter");
    const auto body = s.lastSummary();
    EXPECT_EQ(body.contains("buildingId"), c.valued);
    EXPECT_FALSE(body.contains("unitName"));
  }
}

// All three notifications must act alike. The shown tab is first taken to page 3, so a reload that
// kept its page number would be noticed.
TEST(PLProblemRepairHomeViewController, ARefreshReloadsTheShownTabFromPageOne) {
  for (const char* name : {Home::kNeedRefreshNotification, Home::kFinishedRecheckNotification,
                           Home::kUpdateSendOrderNotification}) {
    SCOPED_TRACE(name);
    HomeScene s;
    s.open();
    s.tab(2);
    s.settle();
    EXPECT_EQ(s.lastSummary().value("status", ""), "3");
    // One page at a time, as the footer asks: two requests in flight at once may reach the
    // back-end in either order.
    s.home->loadMoreData();
    s.settle();
    s.home->loadMoreData();
    s.settle();
    // Opening the tab asked for page 1 and the two loads after it for pages 2 and 3.
    EXPECT_EQ(s.lastQuery(), "pageSize=100&pageNo=3");

    os::NotificationCenter::defaultCenter().post(name);
    // Checked before settling, while the reload may still be running: a refresh by notification
    // must not bring up the loading indicator.
    EXPECT_FALSE(s.loadingShown());
    s.settle();
    EXPECT_EQ(s.lastQuery(), "pageSize=100&pageNo=1");
    EXPECT_EQ(s.lastSummary().value("status", ""), "3");
    // The other tabs load again, from page 1, when shown.
    s.tab(0);
    s.settle();
    EXPECT_EQ(s.lastQuery(), "pageSize=100&pageNo=1");
    EXPECT_EQ(s.lastSummary().value("status", ""), "1");
  }
}

// A tab asks for its summary the first time it is shown and not on later visits, so the count may
// grow by exactly one in this test.
TEST(PLProblemRepairHomeViewController, TabsLoadOnceAndTheUnderlineFollows) {
  HomeScene s;
  s.open();
  const auto asked = s.summaries().size();
  s.tab(0);  // already shown
  s.settle();
  EXPECT_EQ(s.summaries().size(), asked);

  // The indicator shows while the tab's summary is on its way.
  const auto hold = s.h.backend.newHold();
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    s.summaryHold = hold;
  }
  s.tab(1);
  // The indicator is checked only once the back-end really has the request in hand.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.holding() > 0; }, 10));
  EXPECT_TRUE(s.loadingShown());
  {
    // Cleared before the release, so that later summaries are answered at once.
    std::lock_guard<std::mutex> lock(s.mutex);
    s.summaryHold = 0;
  }
  s.h.backend.release(hold);
  s.settle();
  EXPECT_FALSE(s.loadingShown());
  EXPECT_EQ(s.summaries().size(), asked + 1);
  const double c0 = s.home->repairLabel().center().x;
  const double c1 = s.home->recheckLabel().center().x;
  // The underline's offset is the distance between the label centres, not a share of the screen
  // width.
  EXPECT_DOUBLE_EQ(s.home->underlineOffset(), c1 - c0);

  // Half-way back to tab 0 the underline is half-way too; tab 1 stays loaded.
  const double w = s.home->scrollView().bounds().width();
  // Tab 1 sits at an offset of one width, so w / 2 must put the underline at half the distance
  // between the labels.
  s.home->scrollView().setContentOffset(ui::Point{w / 2, 0});
  EXPECT_DOUBLE_EQ(s.home->underlineOffset(), (c1 - c0) / 2);
  s.tab(1);
  s.settle();
  EXPECT_EQ(s.summaries().size(), asked + 1);
}

// Two summaries are in flight and the older one is answered last. Its title and its row must both
// be ignored, and the controls must still become usable again.
TEST(PLProblemRepairHomeViewController, ASummaryOvertakenByARefreshChangesNothing) {
  HomeScene s;
  // The held reply is fixed now, with the old name and one order. Later changes to summaryAnswer
  // do not touch it.
  const auto held = s.h.backend.holdOnce(kHomeSummary, [] {
    FakeBackend::Reply reply;
    reply.body =
        homeOk(R"({"batchId":5,"batchName":"旧","recordType":3,"orderList":[{"problemId":1}]})");
    return reply;
  }());
  // Built by hand because open() settles, and this test has to look at the screen while the first
  // answer is still held.
  s.home = std::dynamic_pointer_cast<Home>(
      ui::Storyboard::storyboardWithName("Main")->instantiateViewControllerWithIdentifier(
          "PLProblemRepairHomeViewController"));
  s.push(s.home);
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.holding() > 0; }, 10));
  EXPECT_TRUE(s.loadingShown());
  // While the first summary is out, the filter button must be out of reach, either not visible or
  // not taking touches.
  EXPECT_FALSE(s.h.isVisible(&s.home->rightButton()) &&
               s.home->rightButton().isUserInteractionEnabled());
  // The new answer has to be in place before the notification, since the refresh asks with
  // whatever is set at that moment.
  s.answerSummaries(R"({"batchId":5,"batchName":"新","recordType":3})");
  os::NotificationCenter::defaultCenter().post(Home::kNeedRefreshNotification);
  s.settle();
  // The stale answer comes in only after the new one has been shown. If it were applied, the title
  // would read "[交付] 旧" and tab 0 would hold one row.
  s.h.backend.release(held);
  s.settle();
  s.h.advance(0.5);
  EXPECT_EQ(s.home->titleLb().text(), "[交付] 新");
  EXPECT_TRUE(s.home->orderList(0).empty());
  EXPECT_FALSE(s.loadingShown());
  EXPECT_TRUE(s.home->rightButton().isUserInteractionEnabled());
  EXPECT_TRUE(s.home->batchTitleView().isUserInteractionEnabled());
}

// The summary has a name but no batchId. The filter and the bottom button each refuse with a
// message of their own, and the home stays on top.
TEST(PLProblemRepairHomeViewController, WithoutABatchTheFilterAndTheButtonsRefuse) {
  HomeScene s;
  s.answerSummaries(R"({"batchName":"一期"})");
  s.open();
  s.h.tap(&s.home->rightButton());
  s.h.advance(0.6);
  EXPECT_EQ(s.h.toast(), "批次信息不能为空");
  EXPECT_EQ(s.nav->topViewController(), s.home.get());
  // Time passes between the two attempts so that the first message is not mistaken for the second.
  s.h.advance(3);
  s.home->bottomButtonClickWithTag(102);
  s.h.pump();
  EXPECT_EQ(s.h.toast(), "批次id为空");
  EXPECT_EQ(s.nav->topViewController(), s.home.get());
}

// Calls the home's callbacks directly and checks what each opened screen was handed. Every summary
// carries the same single order, 41, whatever the tab.
TEST(PLProblemRepairHomeViewController, EachOpenedScreenGetsItsValues) {
  HomeScene s;
  s.answerSummaries(R"({"batchId":5,"batchName":"一期","recordType":3,"projectName":"花园",
    "orderList":[{"problemId":41,"isActivateOrder":"1","repairEngineerId":"9",
                  "deliverStatus":"2"}]})");
  s.open();
  // A tab's rows arrive only when it is shown, so tabs 1 and 2 are visited first; otherwise
  // selecting their row 0 would have nothing to open.
  s.tab(1);
  s.settle();
  s.tab(2);
  s.settle();
  auto top = [&] { return s.nav->topViewController(); };
  auto back = [&] {
    s.nav->popToViewController(s.home.get(), false);
    s.settle();
  };

  // The first argument is the tab and the second the row.
  s.home->tableViewDidSelectWithType(0, 0);
  s.h.advance(0.6);
  auto* repair = dynamic_cast<PLProblemRepairDetailViewController*>(top());
  ASSERT_NE(repair, nullptr);
  EXPECT_EQ(repair->problemId, 41);
  EXPECT_EQ(repair->isActivateOrder, "1");
  // The order has no assignStatus field; one with a repair engineer's id is expected to give "1".
  // approveStatus has the value of the order's deliverStatus, "2".
  EXPECT_EQ(repair->assignStatus, "1");
  EXPECT_EQ(repair->approveStatus, "2");
  // Its success empties the rows to rectify and asks the shown tab again.
  const auto asked = s.summaries().size();
  // Tab 2 is the one shown, so the one new request is for it. Tab 0 therefore stays empty,
  // although the server would still return its row.
  repair->successBlock();
  s.settle();
  EXPECT_EQ(s.summaries().size(), asked + 1);
  EXPECT_EQ(s.home->orderList(0).size(), 0u);
  back();

  s.home->tableViewDidSelectWithType(1, 0);
  s.h.advance(0.6);
  auto* recheck = dynamic_cast<PLProblemRecheckDetaiViewController*>(top());
  ASSERT_NE(recheck, nullptr);
  EXPECT_EQ(recheck->problemId, 41);
  EXPECT_EQ(recheck->batchId, 5);
  back();

  s.home->tableViewDidSelectWithType(2, 0);
  s.h.advance(0.6);
  auto* past = dynamic_cast<PLProblemPastDetailViewController*>(top());
  ASSERT_NE(past, nullptr);
  EXPECT_EQ(past->problemId, 41);
  back();

  s.home->bottomButtonClickWithTag(102);
  s.h.advance(0.6);
  auto* batchRecheck = dynamic_cast<PLProblemBatchRecheckViewController*>(top());
  ASSERT_NE(batchRecheck, nullptr);
  EXPECT_EQ(batchRecheck->batchId, 5);
  EXPECT_EQ(batchRecheck->batchName, "一期");
  EXPECT_EQ(batchRecheck->project_name, "花园");
  back();

  // Button 100 opens the list with vcType 1 and button 101 the same screen with vcType 0. Button
  // 102, used above, goes to the batch recheck instead.
  for (const auto& [tag, vcType] : {std::pair<int, std::uint64_t>{100, 1}, {101, 0}}) {
    s.home->bottomButtonClickWithTag(tag);
    s.h.advance(0.6);
    s.settle();
    auto* list = dynamic_cast<PLProblemSendOrderViewController*>(top());
    ASSERT_NE(list, nullptr) << tag;
    EXPECT_EQ(list->vcType, vcType);
    EXPECT_EQ(list->batchId(), 5);
    EXPECT_EQ(list->batchName, "一期");
    back();
  }
}

// A finger on a row of a tab's page, at a point of its lines below the check strip, opens that
// row's detail, which asks for it; on a selectable page a finger on the strip only ticks the row.
TEST(PLProblemRepairHomeViewController, ATapOnARowsLinesOpensItsDetail) {
  struct Case {
    std::string permission;
    long tab;
    bool selectable;
  };
  for (const auto& c : {Case{"AP01", 1, true}, Case{"AP02", 0, true}, Case{"AP07", 0, true},
                        Case{"AP01", 0, false}, Case{"AP01", 2, false}}) {
    SCOPED_TRACE(c.permission + " tab " + std::to_string(c.tab));
    HomeScene s(c.permission);
    // Each page's list holds one problem, numbered after its status.
    s.h.backend.respond(kHomeSummary, [](const FakeBackend::Request& request) {
      FakeBackend::Reply reply;
      const auto body = request.json();
      if (!body.contains("dispatchStatus")) {
        reply.body = homeOk(R"({"batchId":5,"batchName":"一期","recordType":3})");
        return reply;
      }
      // The status is appended to a 7, so status "2" yields problem 72. An id therefore tells
      // which page's row was opened.
      const std::string status = body.value("status", "");
      reply.body = homeOk(R"({"orderList":[{"problemId":7)" + status +
                          R"(,"batchId":5,"problemTitel":"问题)" + status +
                          R"(","roomName":"1-101","engineerName":"张三",)"
                          R"("reportedTime":1764547200000}]})");
      return reply;
    });
    s.h.backend.reply("app/hi/adjust/getHiOrderDetail", R"({"success":1,"result":{}})");
    s.open();
    if (c.tab) s.tab(c.tab);
    s.settle();
    auto& page = *s.home->pages().at(static_cast<size_t>(c.tab));
    // A vcType of 0 is what marks a page whose rows can be ticked.
    EXPECT_EQ(page.vcType == 0, c.selectable);
    ASSERT_EQ(page.dataArray().size(), 1u);
    auto* cell = page.tableView().cellForRowAtIndexPath(ui::IndexPath::forRow(0, 0));
    ASSERT_NE(cell, nullptr);
    ui::Label* time = nullptr;
    if (auto* pick = dynamic_cast<PLProblemRepairSendOrderCell*>(cell)) {
      time = &pick->timeLabel();
    } else if (auto* plain = dynamic_cast<PLHouseProblemRepairHomeCell*>(cell)) {
      time = &plain->timeLabel();
    }
    ASSERT_NE(time, nullptr);
    if (c.selectable) {
      // The strip lies over the row's top line, its title.
      auto* strip =
          cell->contentView().viewWithTag(PLProblemSendOrderViewController::kSelectAllTag);
      ASSERT_NE(strip, nullptr);
      // The cast relies on selectable pages using this cell class.
      auto& title = static_cast<PLProblemRepairSendOrderCell*>(cell)->titleLabel();
      // The title's centre is converted into the strip's coordinates, so the finger lands on the
      // very spot where the two overlap.
      s.h.tapAt(strip, strip->convertPointFrom(title.bounds().center(), &title));
      s.h.advance(0.6);
      EXPECT_EQ(s.nav->topViewController(), s.home.get());
      EXPECT_TRUE(page.dataArray().front()->selectState);
      // A tick alone must not ask for a detail; otherwise the check of the last request further
      // down would prove nothing.
      EXPECT_TRUE(s.h.backend.requests("app/hi/adjust/getHiOrderDetail").empty());
    }
    s.h.tapAt(time, time->bounds().center());
    s.h.advance(0.6);
    s.settle();
    auto* top = s.nav->topViewController();
    std::int64_t opened = 0;
    if (c.tab == 0) {
      auto* repair = dynamic_cast<PLProblemRepairDetailViewController*>(top);
      ASSERT_NE(repair, nullptr);
      opened = repair->problemId;
    } else if (c.tab == 1) {
      auto* recheck = dynamic_cast<PLProblemRecheckDetaiViewController*>(top);
      ASSERT_NE(recheck, nullptr);
      EXPECT_EQ(recheck->batchId, 5);
      opened = recheck->problemId;
    } else {
      auto* past = dynamic_cast<PLProblemPastDetailViewController*>(top);
      ASSERT_NE(past, nullptr);
      opened = past->problemId;
    }
    // Status is tab + 1 and the id is 70 plus the status, so tab 0 opens 71 and tab 2 opens 73.
    EXPECT_EQ(opened, 71 + c.tab);
    auto asked = s.h.backend.lastRequest("app/hi/adjust/getHiOrderDetail");
    ASSERT_TRUE(asked.has_value());
    // Looks for the id anywhere in the body, so the check does not depend on the field's name.
    EXPECT_NE(asked->body.find(std::to_string(71 + c.tab)), std::string::npos) << asked->body;
  }
}

}  // namespace
