// The engineer, approver and worker chooser as a person uses it: what each type shows, marks and
// matches, the empty and no-match states, clearing the current choice, the dispatch of problems
// to a worker, the approver load and its retry, and the worker search history.
#include "missions/detail/dispatch/PLMissionEnginnerSelectionViewController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/session/PLHistorySearchFileManager.h"
#include "tests/missions/list/search/MissionScreenScene.h"
#include "ui/widgets/PLBatchListTableViewCell.h"

namespace {

using Row = PLMissionEnginnerSelectionViewController::Row;

// The fake back-end files its replies and recorded requests under these paths, so they must equal
// what the chooser sends.
constexpr const char* kDispatchPath = "api/hi/hiOrder/batchDispatchOrder";
constexpr const char* kApproverPath = "cs/task/queryAddressBook";

// Goes through the model's own dictionary reading, so the tests name fields by their dictionary
// keys: "engineer" comes back as pelorEngineerId.
Row person(const os::Value& fields) {
  return PLMissionPropertyInfoModel::fromDictionary(fields);
}

// Numbers the candidates from 0, so the index, the id and the last phone digit agree: people(2)
// gives E0 with 13800000 and E1 with 13800001. Tests tap row 1 and expect E1 because of this.
std::vector<Row> people(int count) {
  std::vector<Row> out;
  for (int i = 0; i < count; ++i)
    out.push_back(person({{"engineer", "E" + std::to_string(i)},
                          {"name", "工程师" + std::to_string(i)},
                          {"engineerPhone", "1380000" + std::to_string(i)}}));
  return out;
}

// The base scene supplies the navigation stack with its opener, the test driver h and the fake
// back-end. The constructor leaves the chooser pushed, so a test can tap or type straight away.
struct ChooserScene : MissionScreenScene {
  // The chooser of the type over the candidates, pushed over the opener.
  ChooserScene(std::int64_t type, std::vector<Row> rows,
               const std::function<void(PLMissionEnginnerSelectionViewController&)>& set = {}) {
    screen = std::make_shared<PLMissionEnginnerSelectionViewController>();
    screen->type = type;
    screen->noDateText = "暂无工程师";
    // Records every call, null rows included, so the size of results counts the calls and a null
    // entry stands for a cleared choice. The callback keeps a pointer to this scene, which
    // therefore has to stay where it was built.
    screen->resultBack = [this](const Row& row) { results.push_back(row); };
    // Runs before the candidates are handed over and before the push, so that the fields a test
    // sets, such as engineerId, are already in place when the rows are built.
    if (set) set(*screen);
    screen->setSendDataArray(std::move(rows));
    push(screen);
  }
  // Finds the field by its placeholder, which differs for type 4. The type is read from the
  // current screen at each call, so this still works after a test replaces screen.
  ui::TextField* field() {
    return h.field(screen->type == 4 ? "请输入维修工人姓名" : "请输入工程师名称...");
  }
  // The texts of the rows on screen, and which of them carry the check mark.
  std::vector<std::string> shownRows() {
    std::vector<std::string> out;
    for (auto* cell : h.findAll<PLBatchListTableViewCell>())
      out.push_back(cell->batchLabel().text());
    // Sorted so that the expected lists need not follow the order in which the cells are found.
    std::sort(out.begin(), out.end());
    return out;
  }
  // Left unsorted, which is enough while no expectation holds more than one marked row.
  std::vector<std::string> markedRows() {
    std::vector<std::string> out;
    for (auto* cell : h.findAll<PLBatchListTableViewCell>())
      if (h.isVisible(&cell->imgView())) out.push_back(cell->batchLabel().text());
    return out;
  }
  // Lets half a second pass for the pop to finish, then expects the opener alone on the stack. A
  // test that expects no pop waits just as long, so a late one would still show.
  bool popped() {
    h.advance(0.5);
    return nav->viewControllers().size() == 1;
  }

  std::shared_ptr<PLMissionEnginnerSelectionViewController> screen;
  std::vector<Row> results;
};

}  // namespace

// The types differ in the name they show, the field engineerId is compared with, and the phone
// that goes into the search text. Type 2 shows engineerName but searches by name, type 3 marks by
// email, so "E1" marks nothing there, type 5 takes mobile in place of engineerPhone, and type 6
// marks nothing and searches by the name alone.
TEST(PLMissionEnginnerSelectionViewController, EachTypeShowsMarksAndMatchesItsOwnFields) {
  // One candidate with every field, one without name and phone.
  const os::Value full = {{"engineer", "E1"},         {"name", "Zhang"},   {"engineerName", "张工"},
                          {"engineerPhone", "13800"}, {"mobile", "13900"}, {"email", "z@x.cn"}};
  // With just an id, its missing parts show as an empty row in types 1, 2, 3 and 6 and as "无(无)"
  // in types 4 and 5.
  const os::Value bare = {{"engineer", "E2"}};
  const struct {
    std::int64_t type;
    std::string engineerId;
    std::vector<std::string> rows;  // sorted
    std::vector<std::string> marked;
    std::string searchText;  // of the full candidate
  } cases[] = {
      {1, "E1", {"", "Zhang"}, {"Zhang"}, "Zhang(13800)"},
      {2, "E1", {"", "张工"}, {"张工"}, "Zhang(13800)"},
      {3, "z@x.cn", {"", "Zhang"}, {"Zhang"}, "Zhang(13800)"},
      {3, "E1", {"", "Zhang"}, {}, "Zhang(13800)"},
      {4, "E2", {"Zhang(13800)", "无(无)"}, {"无(无)"}, "Zhang(13800)"},
      {5, "E1", {"Zhang(13900)", "无(无)"}, {"Zhang(13900)"}, "Zhang(13900)"},
      {6, "E1", {"", "Zhang"}, {}, "Zhang"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    ChooserScene s(c.type, {person(full), person(bare)},
                   [&](auto& chooser) { chooser.engineerId = c.engineerId; });
    EXPECT_EQ(s.shownRows(), c.rows);
    EXPECT_EQ(s.markedRows(), c.marked);
    EXPECT_EQ(s.screen->searchText(*person(full)), c.searchText);
    // A missing part takes part in matching as "无".
    s.h.type(s.field(), "无");
    // The full candidate's text, for example "Zhang(13800)", holds no "无", so the one match has to
    // be the bare candidate, even in the types that show it as an empty row.
    EXPECT_EQ(s.screen->selectArray().size(), 1u);
    EXPECT_EQ(s.screen->selectArray().front()->pelorEngineerId, "E2");
  }
}

// An empty candidate list is told apart from a key without matches: the first shows noDataView
// with the caller's text, the second noView.
TEST(PLMissionEnginnerSelectionViewController, NoCandidatesShowTheCallersText) {
  ChooserScene s(1, {});
  EXPECT_TRUE(s.h.isVisible(s.screen->noDataView().get()));
  EXPECT_NE(s.h.label("暂无工程师"), nullptr);
  EXPECT_TRUE(s.shownRows().empty());
  // Typing must not swap the views: with no candidates at all, a key that finds nothing still
  // leaves the caller's text in place.
  s.h.type(s.field(), "张");
  EXPECT_TRUE(s.h.isVisible(s.screen->noDataView().get()));
  EXPECT_FALSE(s.h.isVisible(s.screen->noView().get()));
}

TEST(PLMissionEnginnerSelectionViewController,
     AKeyShowsAtMostFiftyMatchesAndClearingShowsEveryone) {
  ChooserScene s(1, people(60));
  // All 60 names contain this key, so a result of 50 can come only from the limit on matches.
  s.h.type(s.field(), "工程师");
  EXPECT_EQ(s.screen->selectArray().size(), 50u);
  // Case is ignored.
  s.h.deleteBackward(s.field(), 3);
  // No candidate contains this key, so the no-match view appears with its own fixed text instead
  // of noDataText.
  s.h.type(s.field(), "ZZZ");
  EXPECT_TRUE(s.h.isVisible(s.screen->noView().get()));
  EXPECT_NE(s.h.label("没有找到相关任务"), nullptr);
  s.h.deleteBackward(s.field(), 3);
  // The limit of 50 applies to matches for a key; an empty field brings back the full list of 60.
  EXPECT_EQ(s.screen->selectArray().size(), 60u);
  EXPECT_FALSE(s.h.isVisible(s.screen->noView().get()));

  auto rows = people(1);
  rows[0]->pelorEngineerName = "Li Lei";
  // The candidates are replaced while the chooser is on screen and the field is empty. The
  // lower-case key then has to find "Li Lei", with the space counted as part of the key.
  s.screen->setSendDataArray(rows);
  s.h.type(s.field(), "li l");
  EXPECT_EQ(s.screen->selectArray().size(), 1u);
}

// Taps the row that engineerId already marks. Type 1 hands the same engineer back, while types 2
// and 4 call back with null to say that the choice was removed; the chooser closes in each case.
TEST(PLMissionEnginnerSelectionViewController, TappingTheCurrentChoiceClearsItInTypesTwoAndFour) {
  for (std::int64_t type : {1, 2, 4}) {
    SCOPED_TRACE(type);
    ChooserScene s(type, people(2), [](auto& chooser) { chooser.engineerId = "E1"; });
    s.h.tapRow(s.screen->tableView().get(), {0, 1});
    // Clearing must still call back once, since the caller learns of it from the null row. The
    // assertion also guards the indexing below.
    ASSERT_EQ(s.results.size(), 1u);
    if (type == 1)
      EXPECT_EQ(s.results[0]->pelorEngineerId, "E1");
    else
      EXPECT_EQ(s.results[0], nullptr);
    EXPECT_TRUE(s.popped());
  }
}

// Type 5 puts a confirmation and a server request between the tap and resultBack. The three rounds
// on one screen cover cancelling, a refusal by the server and a success, and only the last may
// call back and close.
TEST(PLMissionEnginnerSelectionViewController, AWorkerIsHandedBackOnlyAfterASuccessfulDispatch) {
  auto worker = person({{"name", "王师傅"}, {"mobile", "139"}, {"accountId", "W9"}});
  ChooserScene s(5, {worker}, [](auto& chooser) {
    chooser.problemSum = 3;
    chooser.orderIds = "11,12,13";
    chooser.batchId = 42;
  });
  s.h.tapRow(s.screen->tableView().get(), {0, 0});
  // The question is put together from problemSum and the name of the tapped worker.
  EXPECT_EQ(s.h.alertMessage(), "确定要指派3个问题给王师傅吗？");
  EXPECT_EQ(s.h.alertActions(), (std::vector<std::string>{"取消", "继续"}));
  s.h.tapAlert("取消");
  // Gives a wrongly sent request time to reach the back-end before its absence is checked.
  s.settle();
  EXPECT_TRUE(s.h.backend.requests(kDispatchPath).empty());
  EXPECT_TRUE(s.results.empty());

  s.h.backend.reply(kDispatchPath, R"({"success":0,"error":"工人不在岗"})");
  s.h.tapRow(s.screen->tableView().get(), {0, 0});
  s.h.tapAlert("继续");
  s.settle();
  // A refusal must end the loading state, tell the user and keep the chooser open, so that the
  // next round can tap the same row again.
  EXPECT_FALSE(s.h.toast().empty());
  EXPECT_FALSE(s.loadingShown());
  EXPECT_TRUE(s.results.empty());
  EXPECT_FALSE(s.popped());

  s.h.backend.reply(kDispatchPath, R"({"success":1,"result":{}})");
  s.h.tapRow(s.screen->tableView().get(), {0, 0});
  s.h.tapAlert("继续");
  s.settle();
  // orderIds travels unchanged as idStrs, and the worker is identified by accountId, not by the
  // engineer id, which this candidate lacks. The whole body is compared, so an extra key would
  // fail too.
  EXPECT_EQ(s.h.backend.lastRequest(kDispatchPath)->json(),
            (os::Value{{"batchId", 42}, {"idStrs", "11,12,13"}, {"repairEngineerId", "W9"}}));
  ASSERT_EQ(s.results.size(), 1u);
  EXPECT_EQ(s.results[0], worker);
  EXPECT_TRUE(s.popped());
}

// With orderIds unset, the chooser sends the caller's requestModel and adds the chosen worker's
// accountId. Batch 7 comes from that model, and no idStrs key may appear.
TEST(PLMissionEnginnerSelectionViewController, WithoutOrderIdsTheCallersBodyIsDispatched) {
  auto body = PLOnlineCommonRequestModel::model();
  body->batchId = 7;
  ChooserScene s(5, {person({{"name", "王"}, {"accountId", "W1"}})},
                 [&](auto& chooser) { chooser.requestModel = body; });
  s.h.backend.reply(kDispatchPath, R"({"success":1,"result":{}})");
  s.h.tapRow(s.screen->tableView().get(), {0, 0});
  s.h.tapAlert("继续");
  s.settle();
  EXPECT_EQ(s.h.backend.lastRequest(kDispatchPath)->json(),
            (os::Value{{"batchId", 7}, {"repairEngineerId", "W1"}}));
  EXPECT_TRUE(s.popped());
}

TEST(PLMissionEnginnerSelectionViewController, AFailedApproverLoadOffersARetry) {
  ChooserScene s(3, {}, [](auto& chooser) { chooser.orderId = "O1"; });
  s.h.backend.reply(kApproverPath, R"({"success":0,"error":"查询失败"})");
  // The test starts the load itself, with the refusal already in place as the reply.
  s.screen->appovalMenRequest();
  s.settle();
  auto wrong = s.screen->wrongView();
  ASSERT_TRUE(s.h.isVisible(wrong.get()));
  EXPECT_NE(s.h.label("审批人获取失败，点击重新获取"), nullptr);
  EXPECT_FALSE(s.h.toast().empty());
  EXPECT_FALSE(s.loadingShown());
  auto sent = s.h.backend.lastRequest(kApproverPath);
  EXPECT_EQ(sent->method, "GET");

  s.h.backend.reply(kApproverPath,
                    R"({"success":1,"result":{"approverList":[{"name":"审批甲","email":"a@x"}]}})");
  // The error view is its own retry button: tapping it repeats the request, and a success hides it
  // and fills the list.
  s.h.tap(wrong.get());
  s.settle();
  EXPECT_FALSE(s.h.isVisible(wrong.get()));
  EXPECT_EQ(s.shownRows(), std::vector<std::string>{"审批甲"});
  // One request for the first load and one for the tap, so nothing is retried without the user.
  EXPECT_EQ(s.h.backend.requests(kApproverPath).size(), 2u);
}

TEST(PLMissionEnginnerSelectionViewController, AChosenWorkerGoesIntoTheSearchHistory) {
  ChooserScene s(4, people(2), [](auto&) {
    // The earlier entry is written before the chooser is pushed. The number and "A1" have to match
    // the ones the chooser stores under, or the read below would not find both entries.
    PLHistorySearchFileManager::writeHistorySearchData(os::Value::array({"旧(1)"}), 10015, "A1");
  });
  s.h.tapRow(s.screen->tableView().get(), {0, 1});
  EXPECT_TRUE(s.popped());
  auto stored = PLHistorySearchFileManager::readHistorySearchDataWithSearchType(10015, "A1");
  ASSERT_TRUE(stored);
  // The new choice goes in front of the older entry and is stored as the text its row shows.
  EXPECT_EQ(*stored, os::Value::array({"工程师1(13800001)", "旧(1)"}));

  // The drop-down of the next chooser: hidden while a key is typed, back on an empty field; an
  // entry searches.
  s.screen = std::make_shared<PLMissionEnginnerSelectionViewController>();
  // Built by hand, because the scene's constructor ran for the first chooser, which has been
  // popped by now. The helpers follow screen and so act on this one from here on.
  s.screen->type = 4;
  s.screen->setSendDataArray(people(2));
  s.push(s.screen);
  s.h.type(s.field(), "1");
  EXPECT_FALSE(s.h.isVisible(s.screen->historyView().get()));
  s.h.deleteBackward(s.field(), 1);
  ASSERT_TRUE(s.h.isVisible(s.screen->historyView().get()));
  // An entry is the full text of a worker's row, so searching for it leaves that one worker,
  // although the key "1" alone occurs in both phone numbers.
  s.h.tap(s.h.label("工程师1(13800001)"));
  EXPECT_EQ(s.screen->navSearchView()->remarks(), "工程师1(13800001)");
  EXPECT_EQ(s.shownRows(), std::vector<std::string>{"工程师1(13800001)"});
}
