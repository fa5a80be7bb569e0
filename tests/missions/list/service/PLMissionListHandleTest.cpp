// The mission list service against the fake back-end: the page bodies it builds from a screen's
// filter, the rows it maps, how pages accumulate, the option lists, failures and superseded loads.
#include "missions/list/service/PLMissionListHandle.h"

#include <nlohmann/json.hpp>

#include "platform/os/Clock.h"
#include "platform/os/FileSystem.h"
#include "platform/os/UrlSession.h"
#include "tests/foundation/net/NetTest.h"
#include "tests/support/platform/Quiet.h"

namespace {

// Each path is used twice, once to stage a reply in the fake back-end and once to look up the
// request that arrived, so a literal that differs from what the service asks for breaks both
// halves of a test.
constexpr const char* kToDoPath = "cs/task/getNotHandled";
constexpr const char* kDonePath = "cs/task/getCompletedList";
constexpr const char* kCreatedPath = "cs/task/getCreateRecord";
constexpr const char* kPartiesPath = "cs/task/getResponsibilityParty";
constexpr const char* kSearchPath = "cs/task/queryOrderKeyword";

// 2023-11-15 06:13:20 and 2023-11-22 04:53:20 in Shanghai.
constexpr const char* kStampA = "1700000000000";
// 600,000 seconds after kStampA. The two stamps fall on different calendar days, so a body that
// swapped the start and end of a range, or took one end twice, would not match the expected dates.
constexpr const char* kStampB = "1700600000000";

// Goes through JSON text to turn the platform value into an nlohmann one, which can then be
// compared with a literal; the order of object keys plays no part in that comparison.
nlohmann::json plain(const os::Value& v) {
  return nlohmann::json::parse(os::toJSON(v));
}

// Reduces rows to their ids in list order, so that one vector comparison checks count, order and
// content together. A row without an id becomes "(nil)" and shows up in the failure output instead
// of being dropped.
std::vector<std::string> orderIds(const PLMissionListHandle::Rows& rows) {
  std::vector<std::string> out;
  for (const auto& row : rows) out.push_back(row->orderId.value_or("(nil)"));
  return out;
}

// A page reply with the given mission ids as rows.
std::string pageReply(const std::vector<std::string>& ids, int totalCount = 0) {
  // Has to start as an array: a default-constructed json is null, and pageReply({}) would then
  // send "resultList":null instead of the empty list that the paging tests stage.
  nlohmann::json rows = nlohmann::json::array();
  for (const auto& id : ids) rows.push_back({{"orderId", id}});
  // totalCount is passed in and not derived from ids, so a test can tell the server's total from
  // the number of rows on the page: pageReply({"c"}, 31) is one row out of 31.
  return nlohmann::json{{"success", 1},
                        {"result", {{"totalCount", totalCount}, {"resultList", rows}}}}
      .dump();
}

}  // namespace

// GoogleTest builds a new fixture for each test, so page counters and result models do not leak
// from one test to the next. Within a test the handle is shared by the loops over cases, and what
// an earlier case loaded is still there for the next one.
class PLMissionListHandleTest : public NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    // The expected dates are Shanghai wall time. In UTC kStampA is 22:13:20 on the previous day,
    // so without this line the bodies would carry 2023-11-14 instead of 2023-11-15 on a machine
    // that runs in UTC.
    os::Clock::setTimeZone("Asia/Shanghai");
    // The strings table is written into the sandbox because the expected failure texts begin with
    // these names: "待处理" in front of "服务器数据异常!" gives the to-do message. Changing a value here
    // means changing the expectations of the two failure tests as well.
    const std::string folder =
        os::fs::join(os::fs::join(sandboxRoot(), "resources"), "zh-Hans.lproj");
    // The folder must exist before the table can be written into it. A fatal failure in SetUp
    // makes GoogleTest skip the test body, so a missing folder is reported here and not as a set
    // of wrong messages later.
    ASSERT_TRUE(os::fs::createDirectories(folder));
    os::fs::writeFileAtomically(
        os::fs::join(folder, "Localizable.strings"),
        "\"pl_mission_list_state_toDo\" = \"待处理\";\n"
        "\"pl_mission_list_state_haveDone\" = \"已处理\";\n"
        "\"pl_mission_detail_sendorderTypeResponsibleParty\" = \"责任方\";\n");
    handle = std::make_shared<PLMissionListHandle>();
  }

  // The screens' filter of the to-do side, with every condition set.
  static std::shared_ptr<PLHaveDoneListRequestModel> fullFilter() {
    // Several values are chosen for what happens to them on the way out. Project 0 and buildings
    // "0" stand for no choice and are missing from the expected bodies, as are the builder names,
    // while "0" for isActivate and orderWayStr is a real value and travels. The source names are
    // sent as codes and the stamps as plain days.
    auto f = PLHaveDoneListRequestModel::model();
    f->appAccount = "A1";
    f->orderByField = "finishedTime";
    f->sortOrder = "desc";
    f->permission = "AP02";
    f->keyword = "漏水";
    f->orderStatusCodeStr = "RZ10,1";
    f->requestSourceTypeId = "员工回访,客户来电";
    f->createdStartTime = kStampA;
    f->createdEndTime = kStampB;
    f->closedStartTime = kStampA;
    f->closedEndTime = kStampB;
    f->projectId = 0;
    f->stageId = 12;
    f->buildingIds = "0";
    f->buliderIds = "B1,B2";
    f->buliderNames = "甲公司";
    f->isActivate = "0";
    f->isRemind = "1";
    f->orderWayStr = "0";
    return f;
  }

  // Loads through fetchDataListType and waits for a block: "success", "failure: <text>".
  std::string load(std::int64_t listType, std::shared_ptr<PLHaveDoneListRequestModel> filter) {
    // Shared by value with both blocks: if the wait below gives up, a late answer still writes
    // into a live string and not into a stack frame that has gone.
    auto got = std::make_shared<std::string>();
    handle->fetchDataListType(
        listType, filter,
        [got] {
          // The result models are the screens' (main-thread) state.
          EXPECT_TRUE(os::MainQueue::isMainThread());
          *got = "success";
        },
        [got](const std::optional<std::string>& text) { *got = "failure: " + text.value_or(""); });
    // The "failure: " prefix keeps the string non-empty even when the failure has no text, so the
    // wait ends for either outcome. After a time-out this expectation fails without stopping the
    // test, and the caller gets "", which matches neither kind of result.
    EXPECT_TRUE(pumpUntil([got] { return !got->empty(); })) << "no block ran";
    return *got;
  }

  // Waits until every transfer has ended and its answer was handled.
  bool allAnswered() const { return waitUntilQuiet(backend); }

  std::shared_ptr<PLMissionListHandle> handle;
};

// Bodies are compared whole, so a field too many fails just like a missing one. That is how the
// test proves which conditions a list type leaves out, starting from one filter that sets them
// all.
TEST_F(PLMissionListHandleTest, PageBodiesFollowTheListType) {
  struct Case {
    std::int64_t listType;
    const char* path;
    nlohmann::json body;
  };
  // Reading the first case against fullFilter(): statuses "RZ10,1" are passed on unchanged and
  // their item "1" also yields isPendingStr "pendingQuery"; kStampA and kStampB become
  // "2023-11-15" and "2023-11-22"; stage 12 stays a number. The closing range is set in the filter
  // but is expected on the done side alone.
  const Case cases[] = {
      {PLMissionListHandle::ToDo,
       kToDoPath,
       {{"appAccount", "A1"},
        {"orderTypeCodeStr", ""},
        {"orderStatusCodeStr", "RZ10,1"},
        {"isPendingStr", "pendingQuery"},
        {"keyword", "漏水"},
        {"orderByField", "finishedTime"},
        {"sortOrder", "desc"},
        {"stageId", 12},
        {"buliderIds", "B1,B2"},
        {"isActivate", "0"},
        {"orderWayStr", "0"},
        {"isRemind", "1"},
        {"requestSourceTypeId", "QL11,QL16"},
        {"createdStartTime", "2023-11-15"},
        {"createdEndTime", "2023-11-22"},
        {"permission", "AP02"}}},
      // The done side: the closing range, no pending, activation, urge or grab fields.
      {PLMissionListHandle::HaveDone,
       kDonePath,
       {{"appAccount", "A1"},
        {"orderTypeCodeStr", ""},
        {"orderStatusCodeStr", "RZ10,1"},
        {"keyword", "漏水"},
        {"orderByField", "finishedTime"},
        {"sortOrder", "desc"},
        {"stageId", 12},
        {"buliderIds", "B1,B2"},
        {"requestSourceTypeId", "QL11,QL16"},
        {"closedStartTime", "2023-11-15"},
        {"closedEndTime", "2023-11-22"},
        {"createdStartTime", "2023-11-15"},
        {"createdEndTime", "2023-11-22"},
        {"permission", "AP02"}}},
      // Created by the user: no account, role, status, source or pending, ordered by creation.
      {PLMissionListHandle::CreatedByMe,
       kCreatedPath,
       {{"orderTypeCodeStr", ""},
        {"keyword", "漏水"},
        {"orderByField", "createdTime"},
        {"sortOrder", "desc"},
        {"stageId", 12},
        {"buliderIds", "B1,B2"},
        {"isActivate", "0"},
        {"orderWayStr", "0"},
        {"isRemind", "1"},
        {"createdStartTime", "2023-11-15"},
        {"createdEndTime", "2023-11-22"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    backend.reply(c.path, pageReply({}));
    EXPECT_EQ(load(c.listType, fullFilter()), "success");
    const auto sent = backend.lastRequest(c.path);
    // Stops the test before the dereferences below if no request for this path was recorded.
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "POST");
    // Position 0 means the header starts with the JSON type, so a charset suffix is accepted. A
    // missing header becomes "", where find gives npos and the check fails.
    EXPECT_EQ(sent->header("Content-Type").value_or("").find("application/json"), 0u);
    EXPECT_EQ(nlohmann::json::parse(sent->body), c.body);
    // Counter 0 asks for the first page; the paging travels in the query only.
    EXPECT_EQ(sent->query, "pageSize=20&pageNo=1");
  }
}

// A condition that was not chosen can travel as an empty text or not at all, and the two are kept
// apart here: statuses, pending and sources are expected as "", while project, stage, buildings,
// builders and dates must be absent.
TEST_F(PLMissionListHandleTest, StatusAndSourceFiltersBecomeBodyFields) {
  struct Case {
    std::optional<std::string> statuses;
    std::optional<std::string> sources;
    const char* sentStatuses;
    const char* pending;
    const char* sentSources;
  };
  // Pending depends on a whole item "1" in the comma-separated statuses, not on the digit:
  // "RZ10,1" and "1" give "pendingQuery", but "11" and "RZ10,11" give "". Sources are translated
  // name by name, so two names give "QL11,QL16", and a value without a code ("0", an unknown name,
  // "(null)" or nil) leaves the field empty.
  const Case cases[] = {
      {"RZ10,1", "员工回访,客户来电", "RZ10,1", "pendingQuery", "QL11,QL16"},
      {"11", "0", "11", "", ""},
      {"RZ10,11", std::nullopt, "RZ10,11", "", ""},
      {"1", "其他客户线上", "1", "pendingQuery", "QL13,QL17"},
      {"", "未知来源", "", "", ""},
      {std::nullopt, "(null)", "", "", ""},
  };
  backend.reply(kToDoPath, pageReply({}));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.statuses.value_or("(nil)") + " / " + c.sources.value_or("(nil)"));
    auto filter = PLHaveDoneListRequestModel::model();
    filter->orderStatusCodeStr = c.statuses;
    filter->requestSourceTypeId = c.sources;
    ASSERT_EQ(load(PLMissionListHandle::ToDo, filter), "success");
    const auto body = nlohmann::json::parse(backend.lastRequest(kToDoPath)->body);
    // The "(absent)" default separates a field that was left out from one sent as "", which a
    // plain lookup with an empty default would treat alike.
    EXPECT_EQ(body.value("orderStatusCodeStr", "(absent)"), c.sentStatuses);
    EXPECT_EQ(body.value("isPendingStr", "(absent)"), c.pending);
    EXPECT_EQ(body.value("requestSourceTypeId", "(absent)"), c.sentSources);
    // No project, stage, buildings or builders chosen: none of them travels.
    for (const char* key : {"projectId", "stageId", "buildingIds", "buliderIds", "createdStartTime",
                            "closedStartTime"})
      EXPECT_FALSE(body.contains(key)) << key;
  }
}

TEST_F(PLMissionListHandleTest, EachSideAsksForItsOwnPageCounter) {
  struct Case {
    std::int64_t listType;
    const char* path;
    std::int64_t toDo;
    std::int64_t done;
    const char* query;
  };
  // The two counters differ in each case, so reading the wrong one shows in pageNo. The
  // created-by-me list shares the to-do counter: with 0 and 9 it must ask for page 1, not 9. The
  // last case has the done counter at 0, which asks for page 1 even though the to-do side stands
  // at 3.
  const Case cases[] = {
      {PLMissionListHandle::ToDo, kToDoPath, 3, 9, "pageSize=20&pageNo=3"},
      {PLMissionListHandle::CreatedByMe, kCreatedPath, 0, 9, "pageSize=20&pageNo=1"},
      {PLMissionListHandle::HaveDone, kDonePath, 3, 2, "pageSize=20&pageNo=2"},
      {PLMissionListHandle::HaveDone, kDonePath, 3, 0, "pageSize=20&pageNo=1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    backend.reply(c.path, pageReply({}));
    handle->setToDoStart(c.toDo);
    handle->setHaveDoneStart(c.done);
    ASSERT_EQ(load(c.listType, PLHaveDoneListRequestModel::model()), "success");
    EXPECT_EQ(backend.lastRequest(c.path)->query, c.query);
  }
}

TEST_F(PLMissionListHandleTest, RowsShowTheirRoomsAndTheirAcceptOrFinishTime) {
  // Seven elements are sent, but the last is a bare string and not an object, so six rows are
  // expected. The others cover several rooms, one room, no room list, no times, and rooms with
  // missing values.
  backend.reply(kToDoPath, R"({"success":1,"result":{"resultList":[
    {"orderId":"three","orderStatus":"RZ30","acceptTimeStamp":"1700000000000","roomList":[
      {"roomName":"A","serviceRequester":"s1","roomNo":"n1","buildingId":"b1"},
      {"roomName":"B","serviceRequester":"s2","roomNo":"n2","buildingId":"b2"},
      {"roomName":"C","serviceRequester":"s3","roomNo":"n3","buildingId":"b3"}]},
    {"orderId":"one","orderStatus":"已完成","finishedTimeStamp":"1700000000",
     "acceptTimeStamp":"1600000000000",
     "roomList":[{"roomName":"A","serviceRequester":"s1","roomNo":"n1","buildingId":"b1"}]},
    {"orderId":"none","orderStatus":"RZ60","finishedTimeStamp":"1700000000000","buildingId":"b9"},
    {"orderId":"open","orderStatus":"RZ10"},
    {"orderId":"gaps","roomList":[{"roomName":"A","serviceRequester":"s1"},{"roomNo":"n2"}]},
    {"orderId":"gap","roomList":[{"roomNo":"n1"}]},
    "not a row"]}})");
  handle->setToDoStart(1);
  ASSERT_EQ(load(PLMissionListHandle::ToDo, PLHaveDoneListRequestModel::model()), "success");

  struct Expect {
    const char* orderId;
    const char* place;
    const char* requesters;
    const char* rooms;
    const char* building;
    const char* acceptDate;
  };
  // Tracing "three": the place is the first room's name plus the room count, requesters and room
  // numbers are joined with ";", and the building comes from the first room. "none" has no rooms
  // and keeps its own building "b9". For "one" the finish time wins although an earlier acceptance
  // stamp is present.
  const Expect expected[] = {
      {"three", "A,等3个房间", "s1;s2;s3", "n1;n2;n3", "b1", "2023-11-15 06:13:20"},
      // Finished: the finish time, in seconds here, stands for the acceptance time.
      {"one", "A", "s1", "n1", "b1", "2023-11-15 06:13:20"},
      {"none", "", "", "", "b9", "2023-11-15 06:13:20"},
      {"open", "", "", "", "(nil)", ""},
      // A room without a value adds an empty text, never "(null)".
      {"gaps", "A,等2个房间", "s1;", ";n2", "(nil)", ""},
      {"gap", "", "", "n1", "(nil)", ""},
  };
  const auto& rows = handle->todoResult()->filterDataArray;
  // Fatal on purpose: the loop indexes expected[] by row, so a surplus row would read past the end
  // of the array.
  ASSERT_EQ(rows.size(), std::size(expected));
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(expected[i].orderId);
    EXPECT_EQ(rows[i]->orderId, expected[i].orderId);
    EXPECT_EQ(rows[i]->roomFullName, expected[i].place);
    EXPECT_EQ(rows[i]->servicerFullName, expected[i].requesters);
    EXPECT_EQ(rows[i]->roomNum, expected[i].rooms);
    EXPECT_EQ(rows[i]->buildingId.value_or("(nil)"), expected[i].building);
    EXPECT_EQ(rows[i]->acceptDate, expected[i].acceptDate);
  }
  EXPECT_EQ(rows[0]->roomList->size(), 3u);
  // Counts the rows that were mapped, not the elements of the reply: six, without the bare string.
  EXPECT_EQ(handle->todoResult()->currentCount, 6);
}

TEST_F(PLMissionListHandleTest, AcceptTimeReadsShortStampsAsSeconds) {
  struct Case {
    PLString::Nullable stamp;
    const char* text;
  };
  // Length decides the unit. Ten characters are seconds, so "1700000000" gives the same text as
  // the thirteen-character stamp. With eleven, "17000000000" is already milliseconds, that is
  // 17,000,000 seconds or a little over 196 days after the epoch. Empty, "(null)" and nil stamps
  // give an empty text.
  const Case cases[] = {
      {"1700000000000", "2023-11-15 06:13:20"},
      {"1700000000", "2023-11-15 06:13:20"},
      {"17000000000", "1970-07-17 02:13:20"},  // 11 characters: milliseconds
      {"", ""},
      {"(null)", ""},
      {std::nullopt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stamp.text());
    EXPECT_EQ(handle->stringFromAcceptTimeStamp(c.stamp), c.text);
  }
}

TEST_F(PLMissionListHandleTest, PagesAccumulateOnTheirSide) {
  struct Step {
    std::int64_t page;
    std::string reply;
    std::vector<std::string> rows;
    std::int64_t currentCount;
    std::int64_t totalCount;
  };
  // The steps run in order against one handle, and each expectation builds on the rows left by the
  // step before. currentCount is the size of the latest page, not of the accumulated list: after
  // page 2 there are three rows, but the count is 1. totalCount follows the newest usable reply,
  // here from 30 to 31.
  const Step steps[] = {
      {1, pageReply({"a", "b"}, 30), {"a", "b"}, 2, 30},
      {2, pageReply({"c"}, 31), {"a", "b", "c"}, 1, 31},
      // No "resultList": no new rows.
      {3, R"({"success":1,"result":{"totalCount":31}})", {"a", "b", "c"}, 0, 31},
      // A null result beyond the first page keeps the model and its rows; nothing more came.
      {4, R"({"success":1,"result":null})", {"a", "b", "c"}, 0, 31},
      // A null result of a fresh load keeps everything as it was, as does one of another shape.
      {1, R"({"success":1,"result":null})", {"a", "b", "c"}, 0, 31},
      {1, R"({"success":1,"result":[1,2]})", {"a", "b", "c"}, 0, 31},
      // A first page without "resultList": no rows, but the counts of the new reply.
      {1, R"({"success":1,"result":{"totalCount":5}})", {}, 0, 5},
      {1, pageReply({"d"}, 1), {"d"}, 1, 1},
  };
  // The to-do side goes first on the same handle. While it runs the done side must stay empty, and
  // while the done side runs the to-do side must keep the {"d"} of its last step.
  for (const auto& side : {PLMissionListHandle::ToDo, PLMissionListHandle::HaveDone}) {
    const bool done = side == PLMissionListHandle::HaveDone;
    // Asks the handle again at each use instead of keeping a pointer, because a load may put a new
    // result model in place and a kept one would then show old rows.
    const auto& result = [&]() -> const std::shared_ptr<PLMissionListFilterResultModel>& {
      return done ? handle->haveDoneResult() : handle->todoResult();
    };
    for (const auto& step : steps) {
      SCOPED_TRACE(std::to_string(side) + " page " + std::to_string(step.page) + " " + step.reply);
      backend.reply(done ? kDonePath : kToDoPath, step.reply);
      if (done)
        handle->setHaveDoneStart(step.page);
      else
        handle->setToDoStart(step.page);
      ASSERT_EQ(load(side, PLHaveDoneListRequestModel::model()), "success");
      EXPECT_EQ(orderIds(result()->filterDataArray), step.rows);
      EXPECT_EQ(result()->currentCount, step.currentCount);
      EXPECT_EQ(result()->totalCount, step.totalCount);
    }
    // The other side never moved.
    const auto& other = done ? handle->todoResult() : handle->haveDoneResult();
    EXPECT_EQ(orderIds(other->filterDataArray),
              done ? std::vector<std::string>{"d"} : std::vector<std::string>{});
  }
}

TEST_F(PLMissionListHandleTest, OptionListsLandOnTheSideNamed) {
  backend.reply("cs/task/getAllProject",
                R"({"success":1,"result":{"projectList":[{"productId":"P1","name":"一期"}]}})");
  backend.reply("cs/task/queryStageByProjectId",
                R"({"success":1,"result":{"stageList":[{"stageId":"S1","stageName":"A"}]}})");
  backend.reply(
      "cs/task/queryBuildingByStageId",
      R"({"success":1,"result":{"buildingList":[{"buildingId":"B1"},{"buildingId":"B2"}]}})");
  backend.reply(kPartiesPath,
                R"({"success":1,"result":{"orgList":[{"orgId":"O1","orgName":"甲"}]}})");

  // The flag chooses the result model that receives the options, and the type chooses the request.
  // Project 7 is set for each call, so the bodies and queries checked below show how the id
  // travels.
  auto run = [&](std::int64_t type, bool toDo) {
    auto body = PLHaveDoneListRequestModel::model();
    body->projectId = 7;
    auto got = std::make_shared<std::string>();
    handle->getProjectsInfos(
        type, body, toDo, [got] { *got = "success"; },
        [got](const std::optional<std::string>& text) { *got = "failure: " + text.value_or(""); });
    EXPECT_TRUE(pumpUntil([got] { return !got->empty(); }));
    return *got;
  };
  // Projects and buildings go to the to-do side and stages to the done side, so a list that lands
  // on the wrong model is caught by the emptiness checks on the other one.
  ASSERT_EQ(run(PLMissionListHandle::Projects, true), "success");
  ASSERT_EQ(run(PLMissionListHandle::Stages, false), "success");
  ASSERT_EQ(run(99, true), "success");  // any other type: buildings

  // Responsible parties take the other entry point, fetchDataListType, which has no side flag;
  // their rows are expected on the done side.
  auto parties = PLHaveDoneListRequestModel::model();
  parties->type = "1";
  ASSERT_EQ(load(PLMissionListHandle::ResponsibleParties, parties), "success");

  const auto& todo = handle->todoResult();
  const auto& done = handle->haveDoneResult();
  ASSERT_EQ(todo->projectsArray.size(), 1u);
  EXPECT_EQ(todo->projectsArray[0]->productId, "P1");
  EXPECT_TRUE(done->projectsArray.empty());
  ASSERT_EQ(done->stagesArray.size(), 1u);
  EXPECT_EQ(done->stagesArray[0]->stageName, "A");
  EXPECT_TRUE(todo->stagesArray.empty());
  EXPECT_EQ(todo->buildingsArray.size(), 2u);
  ASSERT_EQ(done->buildersArray.size(), 1u);
  EXPECT_EQ(done->buildersArray[0]->orgName, "甲");
  EXPECT_TRUE(todo->buildersArray.empty());

  // How each option list travels.
  const auto projects = backend.lastRequest("cs/task/getAllProject");
  EXPECT_EQ(projects->method, "POST");
  // The same project id travels in two ways: as a JSON body in the POST for projects, and as the
  // query "projectId=7" in the GET for stages.
  EXPECT_EQ(nlohmann::json::parse(projects->body), (nlohmann::json{{"projectId", 7}}));
  const auto stages = backend.lastRequest("cs/task/queryStageByProjectId");
  EXPECT_EQ(stages->method, "GET");
  EXPECT_EQ(stages->query, "projectId=7");
  EXPECT_EQ(backend.lastRequest("cs/task/queryBuildingByStageId")->method, "GET");
  EXPECT_EQ(nlohmann::json::parse(backend.lastRequest(kPartiesPath)->body),
            (nlohmann::json{{"type", "1"}}));

  // A later page of the side keeps its option lists; a fresh load replaces them.
  backend.reply(kToDoPath, pageReply({"x"}));
  // Page 2 adds to the existing model, so the two buildings loaded above survive. Going back to
  // page 1 starts the side afresh, and the option lists go with the old rows, so a screen has to
  // load them again.
  handle->setToDoStart(2);
  ASSERT_EQ(load(PLMissionListHandle::ToDo, PLHaveDoneListRequestModel::model()), "success");
  EXPECT_EQ(handle->todoResult()->buildingsArray.size(), 2u);
  handle->setToDoStart(1);
  ASSERT_EQ(load(PLMissionListHandle::ToDo, PLHaveDoneListRequestModel::model()), "success");
  EXPECT_TRUE(handle->todoResult()->buildingsArray.empty());
}

TEST_F(PLMissionListHandleTest, SearchRowsReplaceTheLastSearch) {
  backend.reply(kSearchPath, pageReply({"s1", "s2"}));
  auto body = PLHaveDoneListRequestModel::model();
  body->keyword = "漏水";
  ASSERT_EQ(load(PLMissionListHandle::Search, body), "success");
  EXPECT_EQ(orderIds(handle->todoResult()->searchArray), (std::vector<std::string>{"s1", "s2"}));
  const auto sent = backend.lastRequest(kSearchPath);
  // Search is not paged: the query is empty and the keyword is the whole body. Its rows go to
  // searchArray on the to-do model, apart from the list's own rows.
  EXPECT_EQ(sent->query, "");
  EXPECT_EQ(nlohmann::json::parse(sent->body), (nlohmann::json{{"keyword", "漏水"}}));

  // The first search has to leave rows behind, or the empty array after this reply without a list
  // would prove nothing.
  backend.reply(kSearchPath, R"({"success":1,"result":{}})");
  ASSERT_EQ(load(PLMissionListHandle::Search, body), "success");
  EXPECT_TRUE(handle->todoResult()->searchArray.empty());
}

TEST_F(PLMissionListHandleTest, FailuresNameTheListAndChangeNothing) {
  struct Case {
    std::int64_t listType;
    const char* path;
    const char* message;
  };
  // The back-end's own text "查询失败" does not reach the screen. The general message is used instead,
  // led by the list's name for the to-do, done and responsible-party lists and without a name for
  // the created and search lists.
  const Case cases[] = {
      {PLMissionListHandle::ToDo, kToDoPath, "failure: 待处理服务器数据异常!"},
      {PLMissionListHandle::HaveDone, kDonePath, "failure: 已处理服务器数据异常!"},
      {PLMissionListHandle::ResponsibleParties, kPartiesPath, "failure: 责任方服务器数据异常!"},
      {PLMissionListHandle::CreatedByMe, kCreatedPath, "failure: 服务器数据异常!"},
      {PLMissionListHandle::Search, kSearchPath, "failure: 服务器数据异常!"},
  };
  // Gives the to-do side a row to lose. The counter stays at 1, so the failing to-do load is a
  // fresh one, and even then the old row must remain.
  backend.reply(kToDoPath, pageReply({"kept"}));
  handle->setToDoStart(1);
  ASSERT_EQ(load(PLMissionListHandle::ToDo, PLHaveDoneListRequestModel::model()), "success");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    backend.reply(c.path, R"({"success":0,"error":"查询失败"})");
    EXPECT_EQ(load(c.listType, PLHaveDoneListRequestModel::model()), c.message);
    EXPECT_EQ(orderIds(handle->todoResult()->filterDataArray), std::vector<std::string>{"kept"});
  }
}

TEST_F(PLMissionListHandleTest, ErrorCodesGiveTheirTexts) {
  struct Case {
    std::int64_t code;
    std::int64_t listType;
    std::optional<std::string> message;
  };
  const Case cases[] = {
      {-1011, PLMissionListHandle::ToDo, "待处理服务器数据异常!"},
      {-1001, PLMissionListHandle::HaveDone, "已处理请求超时，请稍后再试！"},
      {3840, PLMissionListHandle::Search, "数据解析异常！"},
      {-1009, PLMissionListHandle::CreatedByMe, "网络异常，请检查网络！"},
      {1000, PLMissionListHandle::ToDo, std::nullopt},  // no block
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // Stays nullopt unless the block runs, and the block stores "" when it gets no text. Code 1000
    // can therefore be checked as "no block ran" and not merely as an empty message. The value is
    // read right after the call, without pumping.
    std::optional<std::string> got;
    handle->handleError(
        PLSignalError{"error", c.code, {}},
        [&](const std::optional<std::string>& text) { got = text.value_or(""); }, c.listType);
    EXPECT_EQ(got, c.message);
  }
}

TEST_F(PLMissionListHandleTest, AFreshLoadSupersedesTheUnansweredOne) {
  struct Case {
    std::int64_t listType;
    const char* path;
  };
  const Case cases[] = {
      {PLMissionListHandle::ToDo, kToDoPath},
      {PLMissionListHandle::Search, kSearchPath},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Clears what the previous case recorded, so the wait for exactly one request below counts
    // this case's request and no older one.
    backend.reset();
    FakeBackend::Reply late;
    late.body = pageReply({"old"});
    // Holds back the answer to the first request for this path. The second request gets the
    // ordinary reply staged next, so the newer load can finish while the older one is still open.
    const auto held = backend.holdOnce(c.path, late);
    backend.reply(c.path, pageReply({"new"}));
    handle->setToDoStart(1);

    // Both blocks of the first load add to this counter, so 0 at the end means that it reported
    // neither success nor failure.
    int firstCalls = 0;
    handle->fetchDataListType(
        c.listType, PLHaveDoneListRequestModel::model(), [&] { ++firstCalls; },
        [&](const std::optional<std::string>&) { ++firstCalls; });
    // The first request has reached the server (and waits there) before the second one goes.
    ASSERT_TRUE(pumpUntil([&] { return backend.requests(c.path).size() == 1; }));
    EXPECT_EQ(load(c.listType, PLHaveDoneListRequestModel::model()), "success");
    backend.release(held);
    // Without this wait the zero below could be read before the late answer had been handled. It
    // also keeps the locals captured by reference alive until no answer is outstanding.
    ASSERT_TRUE(allAnswered());

    EXPECT_EQ(firstCalls, 0);
    const auto& rows = c.listType == PLMissionListHandle::Search
                           ? handle->todoResult()->searchArray
                           : handle->todoResult()->filterDataArray;
    EXPECT_EQ(orderIds(rows), std::vector<std::string>{"new"});
  }
}

TEST_F(PLMissionListHandleTest, AnOptionListSupersedesTheUnansweredOneOfItsSide) {
  const char* path = "cs/task/getAllProject";
  FakeBackend::Reply late;
  late.body = R"({"success":1,"result":{"projectList":[{"productId":"old"}]}})";
  const auto held = backend.holdOnce(path, late);
  backend.reply(path, R"({"success":1,"result":{"projectList":[{"productId":"new"}]}})");

  int firstCalls = 0;
  handle->getProjectsInfos(
      PLMissionListHandle::Projects, PLHaveDoneListRequestModel::model(), true,
      [&] { ++firstCalls; }, [&](const std::optional<std::string>&) { ++firstCalls; });
  // The first request must be the one that takes the held answer. If the done side's request went
  // out earlier, it could be held in its place.
  ASSERT_TRUE(pumpUntil([&] { return backend.requests(path).size() == 1; }));
  // The done side's list is another list: it does not supersede the to-do one.
  int doneCalls = 0;
  handle->getProjectsInfos(PLMissionListHandle::Projects, PLHaveDoneListRequestModel::model(),
                           false, [&] { ++doneCalls; }, {});
  ASSERT_TRUE(pumpUntil([&] { return doneCalls == 1; }));
  bool second = false;
  handle->getProjectsInfos(PLMissionListHandle::Projects, PLHaveDoneListRequestModel::model(), true,
                           [&] { second = true; }, {});
  ASSERT_TRUE(pumpUntil([&] { return second; }));
  // Released after the second to-do load has finished, so the old answer comes last and would
  // overwrite "new" if it were still accepted.
  backend.release(held);
  ASSERT_TRUE(allAnswered());

  EXPECT_EQ(firstCalls, 0);
  ASSERT_EQ(handle->todoResult()->projectsArray.size(), 1u);
  EXPECT_EQ(handle->todoResult()->projectsArray[0]->productId, "new");
}

TEST_F(PLMissionListHandleTest, ALoadMorePageSupersedesNothing) {
  backend.reply(kToDoPath, pageReply({"a"}));
  handle->setToDoStart(1);
  ASSERT_EQ(load(PLMissionListHandle::ToDo, PLHaveDoneListRequestModel::model()), "success");

  FakeBackend::Reply late;
  late.body = pageReply({"b"});
  // Page 2 is held while page 3 is answered at once, which makes the replies arrive in the reverse
  // order of the requests.
  const auto held = backend.holdOnce(kToDoPath, late);
  backend.reply(kToDoPath, pageReply({"c"}));
  int calls = 0;
  handle->setToDoStart(2);
  handle->fetchDataListType(PLMissionListHandle::ToDo, PLHaveDoneListRequestModel::model(),
                            [&] { ++calls; }, {});
  // Two requests, because the first page loaded above was recorded on the same path.
  ASSERT_TRUE(pumpUntil([&] { return backend.requests(kToDoPath).size() == 2; }));
  handle->setToDoStart(3);
  handle->fetchDataListType(PLMissionListHandle::ToDo, PLHaveDoneListRequestModel::model(),
                            [&] { ++calls; }, {});
  ASSERT_TRUE(pumpUntil([&] { return calls == 1; }));
  backend.release(held);
  ASSERT_TRUE(pumpUntil([&] { return calls == 2; }));
  // Both later pages are kept, and rows are appended in the order their answers arrive: page 3's
  // "c" stands before page 2's "b".
  EXPECT_EQ(orderIds(handle->todoResult()->filterDataArray),
            (std::vector<std::string>{"a", "c", "b"}));
}

TEST_F(PLMissionListHandleTest, GrabOrderEarningsRequests) {
  backend.reply("app/scramble/queryGrabEarningNotApply",
                R"({"success":1,"result":[{"orderId":"M1"}]})");
  backend.reply("app/scramble/revocationEarningsChange", R"({"success":1,"result":true})");

  os::Value changes;
  bool answered = false;
  handle->queryGrabEarningNotAppLySuccess(
      [&](const os::Value& list) {
        changes = list;
        answered = true;
      },
      {});
  ASSERT_TRUE(pumpUntil([&] { return answered; }));
  EXPECT_EQ(plain(changes), nlohmann::json::parse(R"([{"orderId":"M1"}])"));
  EXPECT_EQ(backend.lastRequest("app/scramble/queryGrabEarningNotApply")->method, "GET");

  // Any other result is an empty list.
  backend.reply("app/scramble/queryGrabEarningNotApply", R"({"success":1,"result":{"a":1}})");
  // Reset before asking again; otherwise the wait would end at once and the check would look at
  // the list from the first answer.
  answered = false;
  handle->queryGrabEarningNotAppLySuccess(
      [&](const os::Value& list) {
        changes = list;
        answered = true;
      },
      {});
  ASSERT_TRUE(pumpUntil([&] { return answered; }));
  EXPECT_EQ(plain(changes), nlohmann::json::array());

  bool revoked = false;
  handle->revocationEarningsChangeByOrderId("M1", "0", [&] { revoked = true; }, {});
  ASSERT_TRUE(pumpUntil([&] { return revoked; }));
  const auto sent = backend.lastRequest("app/scramble/revocationEarningsChange");
  EXPECT_EQ(sent->method, "GET");
  // The call takes the order id first and the flag second, while the query is expected with
  // "invalid" ahead of "orderId".
  EXPECT_EQ(sent->query, "invalid=0&orderId=M1");

  // Unlike the list loads, which replace the server's text with a general message, this request
  // hands the back-end's error to the failure block unchanged.
  backend.reply("app/scramble/revocationEarningsChange", R"({"success":0,"error":"已撤销"})");
  std::optional<std::string> failure;
  handle->revocationEarningsChangeByOrderId(
      "M1", "0", {}, [&](const std::optional<std::string>& text) { failure = text.value_or(""); });
  ASSERT_TRUE(pumpUntil([&] { return failure.has_value(); }));
  EXPECT_EQ(failure, "已撤销");
}
