// The batch recheck as a person uses it: the paged list, the place, construction-unit and part
// filters, choosing rows one by one or all, and the recheck request with its confirmation.
#include "rectification/PLProblemBatchRecheckViewController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/media/PLColor.h"
#include "platform/os/NotificationCenter.h"
#include "platform/ui/Storyboard.h"
#include "rectification/PLMakeRecheckListViewController.h"
#include "tests/rectification/OnlineScreenScene.h"
#include "ui/widgets/PLBatchListTableViewCell.h"
#include "ui/widgets/PLBatchRecheckChooseFloorCell.h"
#include "ui/widgets/PLTipsLabelPopView.h"

namespace {

// Drives the batch recheck screen by taps against a fake back-end and checks the requests, the
// rows and the batch button's title. BatchScene answers list requests with computed pages and
// opens the screen; its helpers tap and then let replies and animations finish, so expectations
// see the result. Rows picked by hand go to recheckMore by id, while select-all goes to recheckAll
// with the current filters and the deselected ids. A filter change asks for page 1 again and drops
// the choice made so far.
constexpr const char* kBatchList = "app/hi/adjust/getRecheckOrderList";
constexpr const char* kRecheckAll = "app/hi/adjust/recheckAll";
constexpr const char* kRecheckMore = "app/hi/adjust/recheckMore";

// Building B (id 7): unit 1 with floor 5 (rooms 501, 502) and unit A with floor 3 (room 301).
constexpr const char* kBatchPlaces = R"(
  "buildingList":[{"buildingId":"7","buildingName":"B"}],
  "unitList":[{"buildingId":"7","unit":"1","buildingIdAndUnit":"7-1"},
              {"buildingId":"7","unit":"A","buildingIdAndUnit":"7-A"}],
  "floorList":[{"buildingIdAndUnit":"7-1","floor":"5","buildingIdAndUnitAndFloor":"7-1-5"},
               {"buildingIdAndUnit":"7-A","floor":"3","buildingIdAndUnitAndFloor":"7-A-3"}],
  "roomList":[{"buildingIdAndUnitAndFloor":"7-1-5","roomNum":"501"},
              {"buildingIdAndUnitAndFloor":"7-1-5","roomNum":"502"},
              {"buildingIdAndUnitAndFloor":"7-A-3","roomNum":"301"}],
  "builderList":[{"builderId":31,"builderName":"甲建设"},{"builderId":32,"builderName":"乙建设"}])";

// Page `pageNo` (20 a page) of `total` problems with ids from firstId on.
std::string batchPage(int pageNo, int total, int firstId = 1) {
  std::string rows;
  // i counts over the whole batch from zero. Page 3 of 45 runs from 40 to 44 and gives five rows;
  // a page past the end, or a total of 0, gives an empty list.
  for (int i = (pageNo - 1) * 20; i < std::min(total, pageNo * 20); ++i)
    rows += (rows.empty() ? "" : ",") + std::string(R"({"problemId":)") +
            std::to_string(firstId + i) + R"(,"problemTitel":"问题)" + std::to_string(firstId + i) +
            R"(","roomName":"B-1-501","engineerName":"张工","reportedTime":1764547200000})";
  // problemSum is the size of the whole batch, not of this page. It is what lets select-all show
  // 45 while only 20 rows are loaded.
  return R"({"success":1,"result":{"problemSum":)" + std::to_string(total) + R"(,"proLogList":[)" +
         rows + "]," + kBatchPlaces + "}}";
}

// Reads the page from a query such as "pageSize=20&pageNo=3", which gives 3. The 7 skips
// "pageNo=", stoi stops at the first character that is no digit, and a query without the key
// counts as page 1.
int batchPageNo(const std::string& query) {
  const auto at = query.find("pageNo=");
  return at == std::string::npos ? 1 : std::stoi(query.substr(at + 7));
}

// The back-end must be able to answer before the screen is pushed, because opening the screen
// already asks for page 1. The steps below assume that the screen is on top.
struct BatchScene : OnlineScreenScene {
  // A batch of `total` problems; a list under a construction unit starts its ids at 1001.
  explicit BatchScene(int total = 45) {
    // total is captured by value because the responder goes on answering after the constructor has
    // returned.
    h.backend.respond(kBatchList, [total](const FakeBackend::Request& request) {
      FakeBackend::Reply reply;
      // Only the construction-unit filter moves the ids to 1001. Lists narrowed by place or part
      // still start at 1, so tests of those filters have to look at the request, not at the rows.
      const bool filtered = request.json().contains("responsibilityPartyIds");
      reply.body = batchPage(batchPageNo(request.query), total, filtered ? 1001 : 1);
      return reply;
    });
    screen = std::dynamic_pointer_cast<PLProblemBatchRecheckViewController>(
        ui::Storyboard::storyboardWithName("Main")->instantiateViewControllerWithIdentifier(
            "PLProblemBatchRecheckViewController"));
    // Set before the push: the first list request already carries the batch id, and the names
    // later go into the list maker's header.
    screen->batchId = 9;
    screen->batchName = "一期";
    screen->project_name = "演示项目";
    push(screen);
    settle();
  }
  std::vector<FakeBackend::Request> listRequests() { return h.backend.requests(kBatchList); }
  // Each problem is a section with a single row, so the section is the index in dataArray. In an
  // unfiltered list section 3 is therefore problem 4.
  void toggle(int64_t section) {
    h.tapRow(&screen->tableView(), ui::IndexPath::forRow(0, section));
    h.pump();
  }
  std::string passTitle() { return screen->passBtn().titleForState(ui::StateNormal).value_or(""); }
  // Taps the batch button and the confirm box's button of that title.
  void pass(bool confirm) {
    h.tap(&screen->passBtn());
    h.advance(0.3);
    auto* box = h.find<PLTipsLabelPopView>();
    // A failed ASSERT leaves only this helper, not the test that called it, and lastBoxText then
    // keeps its former value.
    ASSERT_NE(box, nullptr);
    // Copied before the tap, since the box may be gone once a button has been pressed.
    lastBoxText = box->content();
    h.tap(confirm ? &box->confirmBtn() : &box->cancelBtn());
    h.advance(0.5);
    settle();
  }
  // This is a tap on the tab, so a second call closes a chooser that is already open.
  void openPlaces() {
    h.tap(screen->floorView());
    settle();
    h.advance(0.5);
  }
  // Taps the room chooser's row that shows the text.
  void pick(const std::string& text) {
    // The chooser must be open here; popView() is null otherwise.
    auto& table = *screen->popView()->tableView();
    // Only rows on display are searched, so a row that would need scrolling is reported as
    // missing.
    for (const auto& path : table.indexPathsForVisibleRows()) {
      auto* cell = table.cellForRowAtIndexPath(path);
      std::string shown;
      // The chooser shows its rows with two kinds of cell. A cell of another kind leaves the text
      // empty and does not match.
      if (auto* place = dynamic_cast<PLBatchListTableViewCell*>(cell))
        shown = place->batchLabel().text();
      else if (auto* room = dynamic_cast<PLBatchRecheckChooseFloorCell*>(cell))
        shown = room->label().text();
      if (shown == text) {
        h.tapRow(&table, path);
        h.advance(0.5);
        h.pump();
        // Leaving at once matters: the tap can bring up the next level in the same table, and the
        // remaining paths would then belong to the old rows.
        return;
      }
    }
    ADD_FAILURE() << "no row " << text;
  }
  void choosePlace(const std::vector<std::string>& picks) {
    openPlaces();
    // The loop variable hides the method of the same name, hence this->.
    for (const auto& pick : picks) this->pick(pick);
    // "全部" confirms and closes the chooser by itself, so the confirm button is tapped only while a
    // chooser is still there.
    if (screen->popView()) h.tap(screen->popView()->certainBtn());
    settle();
  }
  // Rows follow builderList: row 0 is id 31 and row 1 is id 32. The filter takes effect with the
  // confirm button, not with the tap on the row.
  void chooseBuilder(int64_t row) {
    h.tap(screen->unitView());
    settle();
    auto* panel = screen->popCompanyView();
    ASSERT_NE(panel, nullptr);
    h.tapRow(&panel->tableView(), ui::IndexPath::forRow(row, 0));
    h.tap(&panel->confirmButton());
    settle();
  }

  std::shared_ptr<PLProblemBatchRecheckViewController> screen;
  std::string lastBoxText;
};

// Tells a key that was not sent from one sent with an empty text, so a test can require that a
// filter is absent.
std::optional<std::string> batchText(const os::Value& body, const char* key) {
  return body.contains(key) ? std::optional<std::string>(body[key].get<std::string>())
                            : std::nullopt;
}

}  // namespace

TEST(PLProblemBatchRecheckViewController, PagesLoadWhileTheyComeBackFull) {
  BatchScene s;
  auto& table = s.screen->tableView();
  struct Step {
    size_t rows;
    bool footer;
  };
  // Each step checks the present state and then loads the next page. A full page of 20 keeps the
  // footer; page 3 brings only 45 - 40 = 5 rows, so the footer goes and no fourth request follows.
  for (const auto& step : {Step{20, true}, Step{40, true}, Step{45, false}}) {
    SCOPED_TRACE(step.rows);
    EXPECT_EQ(s.screen->dataArray().size(), step.rows);
    EXPECT_EQ(table.mj_footer() != nullptr, step.footer);
    if (step.footer) {
      s.h.loadMore(&table);
      s.settle();
    }
  }
  std::vector<std::string> queries;
  for (const auto& request : s.listRequests()) queries.push_back(request.query);
  EXPECT_EQ(queries, (std::vector<std::string>{"pageSize=20&pageNo=1", "pageSize=20&pageNo=2",
                                               "pageSize=20&pageNo=3"}));
  // The batch goes in the JSON body, while paging goes in the query.
  EXPECT_EQ(s.listRequests().front().json()["batchId"], 9);
  EXPECT_EQ(table.numberOfSections(), 45);
  EXPECT_TRUE(s.h.isVisible(&s.screen->rightBtn()));
  EXPECT_FALSE(s.h.isVisible(&s.screen->generateListBtn()));
  EXPECT_FALSE(s.h.isVisible(&s.screen->viewListBtn()));
}

TEST(PLProblemBatchRecheckViewController, AFailedListShowsTheRetryViewWithoutSelectAll) {
  // With a total of 0 the screen opens on its empty view, which is distinct from the error view
  // that follows.
  BatchScene s(0);
  EXPECT_TRUE(s.h.isVisible(s.screen->noDataView()));
  EXPECT_NE(s.h.label("呀，暂无复验问题"), nullptr);
  s.h.backend.reply(kBatchList, R"({"success":0,"error":"列表获取失败"})");
  // The filter serves here only to make the screen ask again, now that the back-end answers with a
  // failure.
  s.chooseBuilder(0);
  EXPECT_EQ(s.h.toast(), "列表获取失败");
  EXPECT_TRUE(s.h.isVisible(s.screen->errorView().get()));
  EXPECT_FALSE(s.h.isVisible(&s.screen->rightBtn()));
  s.h.backend.reply(kBatchList, batchPage(1, 3));
  s.h.advance(3);
  // The tap on the error view repeats the request; the three rows it brings also bring select-all
  // back.
  s.h.tap(s.screen->errorView());
  s.settle();
  EXPECT_FALSE(s.h.isVisible(s.screen->errorView().get()));
  EXPECT_EQ(s.screen->dataArray().size(), 3u);
  EXPECT_TRUE(s.h.isVisible(&s.screen->rightBtn()));
}

TEST(PLProblemBatchRecheckViewController,
     SelectAllCountsTheWholeListAndSendsTheDeselectedAsExceptions) {
  BatchScene s;
  // Chosen before select-all, because a filter change would clear it, and so that the recheck body
  // has a place to carry.
  s.choosePlace({"B", "1单元", "5层", "501", "502"});
  s.h.tap(&s.screen->rightBtn());
  s.h.pump();
  EXPECT_EQ(s.passTitle(), "批量复验(45)");
  // Sections 1 and 3 are problems 2 and 4. The count starts from the whole list, so it falls to 45
  // - 2 = 43 although only 20 rows are loaded, and the two ids go out as "2,4".
  s.toggle(1);
  s.toggle(3);
  EXPECT_EQ(s.passTitle(), "批量复验(43)");
  s.h.backend.reply(kRecheckAll, R"({"success":1,"result":{}})");
  s.pass(true);
  EXPECT_EQ(s.lastBoxText, "您将对43条问题批量完成复验，确定执行？");
  ASSERT_EQ(s.h.backend.requests(kRecheckAll).size(), 1u);
  EXPECT_TRUE(s.h.backend.requests(kRecheckMore).empty());
  const auto body = s.h.backend.lastRequest(kRecheckAll)->json();
  EXPECT_EQ(body["recheckResult"], 11);
  EXPECT_EQ(body["reinspectionRemark"], "批量复验");
  EXPECT_EQ(body["batchId"], 9);
  // In select-all mode the filters and the exceptions describe the rows; no list of ids is sent.
  EXPECT_FALSE(body.contains("problemIds"));
  EXPECT_EQ(batchText(body, "exceptId"), "2,4");
  // The place list has the building id as the text "7", yet the request sends it as a number.
  EXPECT_EQ(body["buildingId"], 7);
  EXPECT_EQ(batchText(body, "unitName"), "1");
  EXPECT_EQ(batchText(body, "floorNo"), "5");
  EXPECT_EQ(batchText(body, "roomNums"), "501,502");
  EXPECT_FALSE(body.contains("responsibilityPartyIds"));
  EXPECT_FALSE(body.contains("posProductionIds"));
}

TEST(PLProblemBatchRecheckViewController, APlaceChoiceTitlesTheTabAndNarrowsTheList) {
  struct Case {
    std::vector<std::string> picks;  // "全部" confirms at once
    std::string title;
    // No value means that the key must be absent from the request, not that it is empty.
    std::optional<int> buildingId;
    std::optional<std::string> unitName, floorNo, roomNums;
  };
  // In the first case the tab joins the rooms as "501、502" while the request sends "501,502", and
  // the floor is "5层" in the chooser, "5楼层" in the title and plain "5" in the request.
  const Case cases[] = {
      {{"B", "1单元", "5层", "501", "502"}, "B-1单元-5楼层-501、502", 7, "1", "5", "501,502"},
      {{"B", "A单元"}, "B-A单元", 7, std::nullopt, std::nullopt, std::nullopt},
      {{"全部"}, "全部楼栋", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // A fresh scene for each case keeps the former case's place out of the next request.
    BatchScene s;
    s.choosePlace(c.picks);
    EXPECT_EQ(s.screen->floorLabel()->text(), c.title);
    EXPECT_EQ(s.screen->floorLabel()->textColor(), PLColorFromHex("#00BA91"));
    EXPECT_EQ(s.screen->popView(), nullptr);
    // An identity transform means that the arrow has turned back now that the chooser is closed.
    EXPECT_TRUE(s.screen->floorArrow()->transform().isIdentity());
    const auto request = s.listRequests().back();
    EXPECT_EQ(request.query, "pageSize=20&pageNo=1");
    const auto body = request.json();
    EXPECT_EQ(body.contains("buildingId") ? std::optional<int>(body["buildingId"].get<int>())
                                          : std::nullopt,
              c.buildingId);
    EXPECT_EQ(batchText(body, "unitName"), c.unitName);
    EXPECT_EQ(batchText(body, "floorNo"), c.floorNo);
    EXPECT_EQ(batchText(body, "roomNums"), c.roomNums);

    // In select-all mode the recheck carries the same place, and no id for "全部".
    s.h.tap(&s.screen->rightBtn());
    s.h.pump();
    s.h.backend.reply(kRecheckAll, R"({"success":1,"result":{}})");
    s.pass(true);
    const auto recheck = s.h.backend.lastRequest(kRecheckAll)->json();
    EXPECT_EQ(recheck.contains("buildingId") ? std::optional<int>(recheck["buildingId"].get<int>())
                                             : std::nullopt,
              c.buildingId);
    EXPECT_EQ(batchText(recheck, "unitName"), c.unitName);
  }

  // Tapping the tab twice closes the chooser without a request.
  BatchScene s;
  const size_t before = s.listRequests().size();
  s.openPlaces();
  ASSERT_NE(s.screen->popView(), nullptr);
  // Select-all is hidden while the chooser is open and comes back when it closes.
  EXPECT_FALSE(s.h.isVisible(&s.screen->rightBtn()));
  s.openPlaces();
  EXPECT_EQ(s.screen->popView(), nullptr);
  EXPECT_TRUE(s.h.isVisible(&s.screen->rightBtn()));
  EXPECT_EQ(s.listRequests().size(), before);
}

TEST(PLProblemBatchRecheckViewController, RowsPickedByHandGoInTheOrderPicked) {
  BatchScene s;
  int refreshed = 0;
  os::NotificationCenter::defaultCenter().addObserver(
      &refreshed, PLProblemBatchRecheckViewController::kRefreshNotification,
      [&refreshed](const os::Notification&) { ++refreshed; });
  // These sections are problems 5, 2 and 9. The request at the end must name them in the order of
  // the taps, not in the order of the list.
  for (int64_t section : {4, 1, 8}) s.toggle(section);
  EXPECT_EQ(s.passTitle(), "批量复验(3)");
  // Picking rows by hand does not switch on select-all, which is why the recheck goes to the
  // endpoint that takes ids.
  EXPECT_FALSE(s.screen->rightBtn().isSelected());

  // Cancelling the box sends nothing; a failure keeps the choice and the screen.
  s.pass(false);
  EXPECT_EQ(s.lastBoxText, "您将对3条问题批量完成复验，确定执行？");
  EXPECT_TRUE(s.h.backend.requests(kRecheckMore).empty());
  s.h.backend.reply(kRecheckMore, R"({"success":0,"error":"复验失败"})");
  s.pass(true);
  EXPECT_EQ(s.h.toast(), "复验失败");
  EXPECT_EQ(s.h.visibleController(), s.screen.get());
  EXPECT_EQ(s.screen->selectProblemArray().size(), 3u);
  EXPECT_EQ(s.passTitle(), "批量复验(3)");
  // Neither the cancelled box nor the failed request may tell other screens to refresh; only the
  // success below posts the notification, and just once.
  EXPECT_EQ(refreshed, 0);

  s.h.advance(3);
  s.h.backend.reply(kRecheckMore, R"({"success":1,"result":{}})");
  s.pass(true);
  const auto body = s.h.backend.lastRequest(kRecheckMore)->json();
  EXPECT_EQ(batchText(body, "problemIds"), "5,2,9");
  EXPECT_FALSE(body.contains("exceptId"));
  EXPECT_TRUE(s.h.backend.requests(kRecheckAll).empty());
  EXPECT_EQ(s.h.toast(), "复验完成");
  EXPECT_EQ(refreshed, 1);
  // The toast and the notification are there at once, but the screen needs this time to leave.
  s.h.advance(0.6);
  EXPECT_NE(s.h.visibleController(), s.screen.get());
  // The observer is registered under this variable's address and writes to it through a reference,
  // so it has to go before the variable does.
  os::NotificationCenter::defaultCenter().removeObserver(&refreshed);
}

TEST(PLProblemBatchRecheckViewController, WithoutAChoiceTheBatchButtonAsksForOne) {
  BatchScene s;
  s.h.tap(&s.screen->passBtn());
  s.h.advance(0.3);
  EXPECT_EQ(s.h.toast(), "请选择需要复验的问题~");
  EXPECT_EQ(s.h.find<PLTipsLabelPopView>(), nullptr);
  s.h.advance(3);
  // The generate-list button is hidden for good; its action is run as the scene wires it.
  s.screen->btnClick(s.screen->generateListBtn());
  s.h.pump();
  EXPECT_EQ(s.h.toast(), "请选择需要生成复验清单的问题~");
  EXPECT_EQ(s.h.visibleController(), s.screen.get());
}

TEST(PLProblemBatchRecheckViewController, AFilterChangeStartsAgainAndALatePageChangesNothing) {
  BatchScene s;
  // Page 2 is loaded first, so that the next page asked for, and held back below, is page 3.
  s.h.loadMore(&s.screen->tableView());
  s.settle();
  s.h.tap(&s.screen->rightBtn());
  s.h.pump();
  ASSERT_EQ(s.passTitle(), "批量复验(45)");

  // Page 3 comes late: the construction-unit filter has asked page 1 of its list meanwhile.
  FakeBackend::Reply late;
  late.body = batchPage(3, 45);
  const auto held = s.h.backend.holdOnce(kBatchList, late);
  s.h.loadMore(&s.screen->tableView());
  // Waits until the page 3 request is really being held. Without this the filter could be changed
  // before that request went out, and nothing would arrive late.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return s.h.backend.holding() > 0; }, 10));
  s.chooseBuilder(1);
  EXPECT_EQ(s.screen->unitLabel()->text(), "乙建设");
  const auto body = s.listRequests().back().json();
  EXPECT_EQ(s.listRequests().back().query, "pageSize=20&pageNo=1");
  EXPECT_EQ(batchText(body, "responsibilityPartyIds"), "32");
  // Released only after the filtered list is in place. Had the late page been accepted, its five
  // rows with ids 41 to 45 would make 25 rows instead of 20.
  s.h.backend.release(held);
  s.settle();
  ASSERT_EQ(s.screen->dataArray().size(), 20u);
  EXPECT_EQ(s.screen->dataArray().front()->problemId, 1001);
  // The new filter ends select-all as well: the rows, the flag, the button and the count all go
  // back to the state without a choice.
  EXPECT_TRUE(s.screen->selectProblemArray().empty());
  EXPECT_FALSE(s.screen->isNeedAllSelect());
  EXPECT_FALSE(s.screen->rightBtn().isSelected());
  EXPECT_EQ(s.passTitle(), "批量复验");
  EXPECT_FALSE(s.screen->dataArray().front()->selectState);
  EXPECT_FALSE(s.loadingShown());

  // Select-all now names the chosen construction unit.
  s.h.tap(&s.screen->rightBtn());
  s.h.pump();
  s.h.backend.reply(kRecheckAll, R"({"success":1,"result":{}})");
  s.pass(true);
  EXPECT_EQ(batchText(s.h.backend.lastRequest(kRecheckAll)->json(), "responsibilityPartyIds"),
            "32");
}

TEST(PLProblemBatchRecheckViewController, TheFinishedListNotificationReloadsFromPageOne) {
  BatchScene s;
  // With page 2 loaded there are 40 rows, so the 20 expected later show that the list was replaced
  // and not added to.
  s.h.loadMore(&s.screen->tableView());
  s.settle();
  s.toggle(0);
  os::NotificationCenter::defaultCenter().post(
      PLProblemBatchRecheckViewController::kFinishedListNotification);
  s.settle();
  EXPECT_EQ(s.listRequests().back().query, "pageSize=20&pageNo=1");
  EXPECT_EQ(s.screen->dataArray().size(), 20u);
  EXPECT_TRUE(s.screen->selectProblemArray().empty());
}

TEST(PLProblemBatchRecheckViewController, ThePartFilterNarrowsTheListAndTheSelectAllRecheck) {
  BatchScene s;
  // Prepared before the tap, since opening the part filter asks for the batch's parts.
  s.h.backend.reply("app/hi/adjust/queryPosProductionListByBatchId",
                    R"({"success":1,"result":{"posProductionList":[)"
                    R"({"productId":"5","name":"门"},{"productId":"6","name":"窗"}]}})");
  s.h.tap(s.screen->partsView());
  s.settle();
  auto* list = s.screen->childViewController();
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(s.h.isVisible(&s.screen->rightBtn()));
  for (int64_t row : {0, 1}) s.h.tapRow(&list->tableView(), ui::IndexPath::forRow(row, 0));
  s.h.tap(&list->confirmButton());
  s.settle();
  EXPECT_EQ(s.screen->childViewController(), nullptr);
  // The tab joins the names with "、"; the request joins the ids with a comma, in the same order.
  EXPECT_EQ(s.screen->partsLabel()->text(), "门、窗");
  EXPECT_EQ(batchText(s.listRequests().back().json(), "posProductionIds"), "5,6");
  EXPECT_TRUE(s.screen->partsArrow()->transform().isIdentity());
  s.h.tap(&s.screen->rightBtn());
  s.h.pump();
  s.h.backend.reply(kRecheckAll, R"({"success":1,"result":{}})");
  s.pass(true);
  const auto body = s.h.backend.lastRequest(kRecheckAll)->json();
  EXPECT_EQ(batchText(body, "posProductionIds"), "5,6");
  // No place was chosen and no row deselected, so both keys are left out rather than sent empty.
  EXPECT_FALSE(body.contains("buildingId"));
  EXPECT_FALSE(body.contains("exceptId"));
}

TEST(PLProblemBatchRecheckViewController, TheListMakerGetsTheBatchHeaderAndTheChosenRows) {
  BatchScene s;
  s.choosePlace({"B", "1单元", "5层", "501", "502"});
  // Section 2 is picked first, so problem 3 must come first in the list maker.
  s.toggle(2);
  s.toggle(0);
  // The chooser is left open on purpose: leaving the screen then has to take it down and turn the
  // arrow back.
  s.openPlaces();
  ASSERT_NE(s.screen->popView(), nullptr);
  // The generate-list button is hidden for good; its action is run as the scene wires it.
  s.screen->btnClick(s.screen->generateListBtn());
  s.h.advance(0.6);
  s.settle();
  auto* maker = s.h.visibleControllerAs<PLMakeRecheckListViewController>();
  ASSERT_NE(maker, nullptr);
  // The room chooser, which lies on the window, went with the screen.
  EXPECT_EQ(s.h.find<PLChooseRoomPopView>(), nullptr);
  EXPECT_TRUE(s.screen->floorArrow()->transform().isIdentity());
  EXPECT_EQ(maker->batchId, 9);
  ASSERT_EQ(maker->dataArray.size(), 2u);
  EXPECT_EQ(maker->dataArray[0]->problemId, 3);
  EXPECT_EQ(maker->titleDic.at("batchName"), "一期");
  EXPECT_EQ(maker->titleDic.at("floorName"), "演示项目-B-1单元-B-1单元-5楼层-501、502");
  // No construction unit was chosen, so the header names both of the batch's units.
  EXPECT_EQ(maker->titleDic.at("builderName"), "甲建设、乙建设");
  EXPECT_EQ(maker->buildingId, 7);
}
