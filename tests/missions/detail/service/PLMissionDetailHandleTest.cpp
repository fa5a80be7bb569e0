// The mission detail service against the fake back-end: the aggregate built from a detail reply,
// the action lists, the actions' requests, and loads that are superseded or outlive the handle.
#include "missions/detail/service/PLMissionDetailHandle.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "missions/detail/records/PLMissionDetailRequestModel.h"
#include "tests/missions/detail/DetailTest.h"

namespace {

// The fake back-end answers by path, so a reply registered under this one is what fetchDataWithID
// receives. load() and the tests that register their own replies share it, and the two sides have
// to agree for an answer to arrive.
constexpr const char* kDetailPath = "cs/task/getTaskInfo";

// The result is pasted in as raw JSON, not as a quoted string, so it has to be valid JSON itself:
// ok("{}") gives {"success":1,"result":{}}. A failed reply needs another envelope, with success 0
// and an error text, which the failure test writes out by hand.
std::string ok(const std::string& result) {
  return R"({"success":1,"result":)" + result + "}";
}

// Goes through JSON text so that values are compared by content. Key order in objects does not
// count, but types do: a number 42 and a string "42" are different, which the request body checks
// rely on.
nlohmann::json plain(const os::Value& v) {
  return nlohmann::json::parse(os::toJSON(v));
}

}  // namespace

// Each test gets a handle of its own, but the signed-in user is reached through PLSingleton,
// outside the handle. Effects on the user therefore have to be checked there and not in the
// aggregate.
class PLMissionDetailHandleTest : public DetailTest {
 protected:
  void SetUp() override {
    DetailTest::SetUp();
    // Signing in comes before any use of the user: setPermission and the fee support checks
    // dereference it directly.
    signIn("token", "010101");
    handle = std::make_shared<PLMissionDetailHandle>();
  }
  // Takes role codes as one string, separated by commas when there are several, such as
  // "AP01,AP02".
  void setPermission(const std::string& permission) {
    PLSingleton::shareInstance().user()->setPermission(permission);
  }
  // Loads the detail with the reply and waits for the outcome.
  bool load(const std::string& result) {
    // The reply is registered before the fetch so that it is there when the request goes out.
    backend.reply(kDetailPath, ok(result));
    // Success and failure both set the flag, so a true result says that an answer was handled, not
    // that it was accepted. Tests check the aggregate itself for what was loaded.
    bool done = false;
    handle->fetchDataWithID(
        "42", [&] { done = true; }, [&](auto&) { done = true; });
    return pumpUntil([&] { return done; });
  }
  // Gives the handle's live aggregate, not a copy, so a later load shows through it. It needs a
  // handle, so it cannot be used after handle.reset().
  PLMissionDetailDataModel& data() { return *handle->dataModel(); }

  std::shared_ptr<PLMissionDetailHandle> handle;
};

TEST_F(PLMissionDetailHandleTest, TheDetailReplyBuildsTheAggregate) {
  // One reply with every section filled, and with odd values on purpose: an image without an
  // address, numbers where the records hold strings, an empty list and a null one.
  ASSERT_TRUE(load(R"({
    "InfoMap": {"orderId": "42", "orderStatus": "实施中", "isSupportFee": true, "isActivate": "1",
      "problemImgList": [{"imgUrl": "a.png"}, {"name": "x"}, {"imgUrl": "b.png"}],
      "activateImgList": [{"imgUrl": "c.png"}],
      "roomList": [{"roomName": "1-101", "accountId": "c1", "serviceRequester": "张三",
                    "contactPhone": "13800000001"}]},
    "offerMap": {"builderWorkName": "李工"},
    "noticeList": {"isMnOpen": 1, "list": [{"builderName": "甲公司", "status": "已发送"}]},
    "progressReportList": [{"progressStatus": "维修完成", "implementDate": "1700000000000",
      "maintenanceList": [{"imgUrl": "m.png"}], "proofList": [], "signedResourceId": null}],
    "notDeal": {"createdTime": 1700000000000, "pendingReason": "备货", "approvalStatus": 0,
                "approverName": "王经理"},
    "roomDetailMap": {"projectName": "一期", "houseNum": "101"}
  })"));
  auto& detail = *data().detailModel;
  EXPECT_EQ(detail.orderStatus, "实施中");
  // The fee support flag of the mission ends up on the signed-in user, so loading a detail changes
  // state outside the aggregate.
  EXPECT_TRUE(PLSingleton::shareInstance().user()->isSupportFee);
  // Three images go in and two come out: the entry that has only a name is dropped and the others
  // keep their order as bare addresses.
  EXPECT_EQ(plain(detail.problemImgList), nlohmann::json({"a.png", "b.png"}));
  EXPECT_EQ(plain(detail.activateImgList), nlohmann::json({"c.png"}));
  // Follows from the room's accountId "c1" together with the user's role; the builder roles test
  // below covers the cases where it stays unset.
  EXPECT_EQ(detail.couldUpdateCustomerInfo, "1");
  EXPECT_EQ(data().offerModel->builderWorkName, "李工");
  // The reply carries the number 1 and the record holds the string "1". The approval status 0
  // likewise becomes "0" and is not taken for a missing value.
  EXPECT_EQ(detail.isMnOpen, "1");
  // The reply has no such field, yet the record reads "0" and not unset, because the notice list
  // itself is an object. Where the list is not an object, isMnOpen stays unset, as the next test
  // shows.
  EXPECT_EQ(detail.isDnOpen, "0");
  EXPECT_EQ(detail.proCompanyName, "");
  ASSERT_EQ(data().builderArray.size(), 1u);
  EXPECT_EQ(data().builderArray[0]->sendOrderBuilderModel()->builderName, "甲公司");
  ASSERT_EQ(data().reportArray.size(), 1u);
  auto& report = *data().reportArray[0]->reportModel();
  // The report's own JSON has no such flag; it gets the value that the detail has.
  EXPECT_EQ(report.couldUpdateCustomerInfo, "1");
  EXPECT_EQ(plain(report.maintenanceList), nlohmann::json({"m.png"}));
  // A null list reads as an empty one, so readers of the record need no separate null case.
  EXPECT_EQ(plain(report.signedResourceId), nlohmann::json::array());
  // The stamp is in milliseconds. 1700000000 seconds is 2023-11-14 22:13:20 in UTC, and the
  // expected text is eight hours later, so the check depends on formatting in UTC+8.
  EXPECT_EQ(report.implementDateStr, "2023-11-15 06:13:20");
  // The numeric createdTime of notDeal is kept as a string with all its digits, not formatted as a
  // date.
  EXPECT_EQ(detail.nextVisitTimeStamp, "1700000000000");
  EXPECT_EQ(detail.notDealReason, "备货");
  EXPECT_EQ(detail.approvalStatus, "0");
  EXPECT_EQ(detail.approverName, "王经理");
  EXPECT_EQ(data().roomDetailMap->projectName, "一期");
  // A detail with a room gives "2" here, while one with an empty room list gives "1". The
  // contact's name and phone below come from the room in InfoMap, not from roomDetailMap.
  EXPECT_EQ(data().roomDetailMap->isProprietor, "2");
  EXPECT_EQ(data().roomDetailMap->contactManName, "张三");
  EXPECT_EQ(data().roomDetailMap->contactManPhone, "13800000001");
}

TEST_F(PLMissionDetailHandleTest, ADetailAloneLeavesTheOtherParts) {
  ASSERT_TRUE(load(R"({"InfoMap": {"orderId": "1"}, "offerMap": {"builderRemark": "r"},
                       "progressReportList": [{"progressStatus": "实施中"}],
                       "roomDetailMap": {"houseNum": "9"}})"));
  // The pointers are kept so that the later checks compare identity: a record rebuilt with equal
  // contents would fail them.
  auto offer = data().offerModel;
  auto room = data().roomDetailMap;
  // The detail reply has no contact list, so a row is put in by hand to show that a second detail
  // load does not clear what getList would fill.
  data().contactArray = PLMissionDetailHandle::modelChangeToFrameModel(
      {std::make_shared<PLMissionActionContactModel>()});
  // This reply has no offer, reports or room. The detail record is replaced, and each part that
  // the reply leaves out keeps its earlier value.
  ASSERT_TRUE(load(R"({"InfoMap": {"orderId": "2"}, "noticeList": [1, 2]})"));
  EXPECT_EQ(data().detailModel->orderId, "2");
  EXPECT_EQ(data().offerModel, offer);
  EXPECT_EQ(data().roomDetailMap, room);
  EXPECT_EQ(data().reportArray.size(), 1u);
  EXPECT_EQ(data().contactArray.size(), 1u);
  EXPECT_EQ(data().detailModel->isMnOpen, std::nullopt);  // a notice list that is not an object
}

TEST_F(PLMissionDetailHandleTest, BuilderRolesNeverUpdateTheCustomerFile) {
  struct Case {
    std::string permission;
    const char* rooms;
    // No value means that the flag stays unset, which is different from "0".
    std::optional<std::string> could;
  };
  // One builder role among several is enough to withhold the flag: "AP01" alone gives "1", but
  // "AP01,AP02" gives nothing.
  const Case cases[] = {
      {"AP01", R"([{"accountId": "c1"}])", "1"},
      {"AP01,AP02", R"([{"accountId": "c1"}])", std::nullopt},
      {"AP07", R"([{"accountId": "c1"}])", std::nullopt},
      {"AP01", R"([{"accountId": "0"}])", std::nullopt},  // no owner
  };
  // All cases run on one handle, and the first one sets the flag. The later ones pass only if each
  // load starts from a fresh record and does not inherit the "1".
  for (const auto& c : cases) {
    setPermission(c.permission);
    // The single empty report is there to receive the flag, so the detail and its report can be
    // checked for agreement.
    ASSERT_TRUE(load(std::string(R"({"InfoMap": {"roomList": )") + c.rooms +
                     R"(}, "progressReportList": [{}]})"));
    EXPECT_EQ(data().detailModel->couldUpdateCustomerInfo, c.could) << c.permission;
    EXPECT_EQ(data().reportArray[0]->reportModel()->couldUpdateCustomerInfo, c.could);
  }
}

TEST_F(PLMissionDetailHandleTest, APublicAreaTakesItsPlaceFromTheStageName) {
  struct Case {
    std::string stageName;
    std::string project, stage;
  };
  // The name is used only when it splits at "-" into exactly two parts: "一期-二分期" gives project
  // "一期" and stage "二分期". One part, three parts or an empty name leave both empty, with no partial
  // guess.
  const Case cases[] = {{"一期-二分期", "一期", "二分期"},
                        {"一期-二-三", "", ""},
                        {"", "", ""},
                        {"只有分期", "", ""}};
  for (const auto& c : cases) {
    // The empty room list is what makes this a public area. It is written as array() because empty
    // braces would become null in nlohmann::json.
    nlohmann::json info = {{"stageName", c.stageName},
                           {"projectId", "7"},
                           {"stageId", "8"},
                           {"serviceRequester", "赵六"},
                           {"contactPhone", "13900000000"},
                           {"requestSourceType", "QL11"},
                           {"roomList", nlohmann::json::array()}};
    ASSERT_TRUE(
        load(nlohmann::json{{"InfoMap", info}, {"roomDetailMap", {{"projectName", "x"}}}}.dump()));
    auto& room = *data().roomDetailMap;
    // The roomDetailMap in the reply says "x", so even an empty expected name proves that the
    // stage name wins over it.
    EXPECT_EQ(room.projectName, c.project) << c.stageName;
    EXPECT_EQ(room.stageName, c.stage) << c.stageName;
    EXPECT_EQ(room.projectId, "7");
    EXPECT_EQ(room.contactManName, "赵六");
    EXPECT_EQ(room.requestSourceType, "QL11");
    EXPECT_EQ(room.isProprietor, "1");
    // With no room to supply contacts, the lists of phones and names each hold the one value from
    // InfoMap.
    EXPECT_EQ(data().detailModel->phoneArray, std::vector<std::string>{"13900000000"});
    EXPECT_EQ(data().detailModel->nameArray, std::vector<std::string>{"赵六"});
  }
}

TEST_F(PLMissionDetailHandleTest, StampsOfOneMomentFormatAlike) {
  // Thirteen digits are read as milliseconds and ten as seconds. The 123 milliseconds are dropped,
  // so both stamps give the same text.
  EXPECT_EQ(PLMissionDetailHandle::stringFromAcceptTimeStamp("1700000000123"),
            "2023-11-15 06:13:20");
  EXPECT_EQ(PLMissionDetailHandle::stringFromAcceptTimeStamp("1700000000"), "2023-11-15 06:13:20");
  // An unset stamp, an empty one and the literal text "(null)" all format as an empty string and
  // not as the date of stamp zero.
  for (const auto& empty : {std::optional<std::string>(), std::optional<std::string>(""),
                            std::optional<std::string>("(null)")})
    EXPECT_EQ(PLMissionDetailHandle::stringFromAcceptTimeStamp(empty), "");
}

TEST_F(PLMissionDetailHandleTest, ActionListsAreGetsAndAMissingListIsEmpty) {
  struct Case {
    std::int64_t kind;
    const char* path;
    const char* key;
  };
  // Each kind has its own path and its own key in the reply; a list under any other key counts as
  // missing.
  const Case cases[] = {{3, "cs/task/queryContactCstInfo", "contactRecordList"},
                        {4, "cs/task/queryAssignmentInfo", "dispatchList"},
                        {5, "cs/task/querySchemeConfirm", "repairPlanList"}};
  for (const auto& c : cases) {
    // A reference into the aggregate, so it shows the new rows after each getList without being
    // fetched again.
    auto& list = c.kind == 3   ? data().contactArray
                 : c.kind == 4 ? data().repairArray
                               : data().planArray;
    // Starts with a row, so that an empty list afterwards proves it was cleared. Unlike a detail
    // load, a list load without its key does not keep the old rows.
    list = PLMissionDetailHandle::modelChangeToFrameModel(
        {std::make_shared<PLMissionActionContactModel>()});
    backend.reply(c.path, ok(R"({"other": []})"));
    bool done = false;
    handle->getList(
        "1024", c.kind, [&] { done = true; }, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return done; })) << c.path;
    EXPECT_TRUE(list.empty()) << c.path;
    auto sent = backend.lastRequest(c.path);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "GET");
    EXPECT_NE(sent->query.find("orderId=1024"), std::string::npos) << sent->query;
    // The two integers travel in queries too, 0 when unset.
    EXPECT_NE(sent->query.find("acceptOrReceiveType=0"), std::string::npos) << sent->query;
    EXPECT_NE(sent->query.find("isSupportFee=0"), std::string::npos) << sent->query;

    // The nested braces make an object whose key holds an array of one record, and that record has
    // two stages.
    backend.reply(
        c.path, ok(nlohmann::json{
                    {c.key,
                     {{{"maintainDate", "1700000000000"},
                       {"maintainDescrible", nlohmann::json::array({nlohmann::json::object(),
                                                                    nlohmann::json::object()})}}}}}
                       .dump()));
    // Reset before the second request; otherwise pumpUntil would return at once on the first
    // answer and the list would still be empty.
    done = false;
    handle->getList(
        "1024", c.kind, [&] { done = true; }, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return done; }));
    ASSERT_EQ(list.size(), 1u) << c.path;
  }
  // Kind 5 ran last and its row is still in the aggregate. The stamp was turned into text while
  // the row was built.
  auto& plan = *data().planArray[0]->planModel();
  EXPECT_EQ(plan.maintainDate, "2023-11-15 06:13:20");
  EXPECT_EQ(plan.maintainDescrible->size(), 2u);
  // The row has its height as soon as the list is loaded, with no view involved.
  EXPECT_EQ(data().planArray[0]->cellHeight(), 187);
}

TEST_F(PLMissionDetailHandleTest, ActionsSendTheirBodies) {
  struct Case {
    // Wrapping each call in a function of the same shape lets one loop send, wait for and compare
    // every action.
    std::function<void(PLMissionDetailHandle&, PLMissionDetailHandle::Done)> send;
    const char* path;
    nlohmann::json body;
  };
  // The true argument picks the firstAccept path and false the other. Types matter in the bodies:
  // "42" passed to upDataOrderGoOnDoing is sent as the number 42 under orderId, while the calls
  // that use id send it as a string. The 2 and the 1 given to two of the calls appear only in
  // their own bodies, and later requests are back to 0.
  const Case cases[] = {
      {[](auto& h, auto done) { h.acceptPeopleOperate("2", "好", 42, true, done, nullptr); },
       "cs/task/firstAcceptPeopleOperate",
       {{"orderId", 42},
        {"remark", "好"},
        {"type", "2"},
        {"acceptOrReceiveType", 0},
        {"isSupportFee", 0}}},
      {[](auto& h, auto done) {
         // Without a remark the key is left out of the body altogether, not sent as null or as an
         // empty string.
         h.acceptPeopleOperate("1", std::nullopt, 42, false, done, nullptr);
       },
       "cs/task/acceptPeopleOperate",
       {{"orderId", 42}, {"type", "1"}, {"acceptOrReceiveType", 0}, {"isSupportFee", 0}}},
      {[](auto& h, auto done) { h.upDataOrderGoOnDoing("42", done, nullptr); },
       "cs/task/csOrderGoOnDoing",
       {{"orderId", 42}, {"acceptOrReceiveType", 0}, {"isSupportFee", 0}}},
      {[](auto& h, auto done) { h.orderAcceptOrReceiveById("42", 2, done, nullptr); },
       "cs/task/orderAcceptOrReceive",
       {{"id", "42"}, {"acceptOrReceiveType", 2}, {"isSupportFee", 0}}},
      {[](auto& h, auto done) { h.orderUpdateIsSupportFeeById("42", 1, done, nullptr); },
       "cs/task/updateIsSupportFee",
       {{"id", "42"}, {"acceptOrReceiveType", 0}, {"isSupportFee", 1}}},
      {[](auto& h, auto done) { h.orderRevokeCompleted("42", done, nullptr); },
       "cs/task/revokeCompleted",
       {{"id", "42"}, {"acceptOrReceiveType", 0}, {"isSupportFee", 0}}},
      {[](auto& h, auto done) { h.fetchDataWithID("42", done, nullptr); },
       kDetailPath,
       {{"id", "42"}, {"acceptOrReceiveType", 0}, {"isSupportFee", 0}}},
  };
  for (const auto& c : cases) {
    backend.reply(c.path, ok("{}"));
    bool done = false;
    c.send(*handle, [&] { done = true; });
    ASSERT_TRUE(pumpUntil([&] { return done; })) << c.path;
    auto sent = backend.lastRequest(c.path);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "POST");
    EXPECT_EQ(plain(sent->json()), c.body) << c.path;
  }
}

TEST_F(PLMissionDetailHandleTest, AFailureChangesNothingAndPassesTheText) {
  ASSERT_TRUE(load(R"({"InfoMap": {"orderId": "1"}})"));
  // Kept to compare identity afterwards: a failed load must leave this very record in place.
  auto before = data().detailModel;
  backend.reply(kDetailPath, R"({"success":0,"error":"任务不存在"})");
  std::optional<std::string> message;
  bool failed = false;
  // The success callback is null, so only the failure path can end the wait.
  handle->fetchDataWithID("1", nullptr, [&](const std::optional<std::string>& m) {
    message = m;
    failed = true;
  });
  ASSERT_TRUE(pumpUntil([&] { return failed; }));
  EXPECT_EQ(message, "任务不存在");
  EXPECT_EQ(data().detailModel, before);
}

TEST_F(PLMissionDetailHandleTest, TheLaterDetailLoadStands) {
  backend.respond(kDetailPath, [](const FakeBackend::Request& request) {
    FakeBackend::Reply reply;
    // Chooses the answer by the id in the request, so each load gets its own title whatever order
    // the requests arrive in.
    const bool first = request.json().value("id", "") == "1";
    reply.body =
        ok(first ? R"({"InfoMap": {"orderTitle": "旧"}})" : R"({"InfoMap": {"orderTitle": "新"}})");
    return reply;
  });
  // Counters and not flags, so that a callback running twice would show as well.
  int firstCalls = 0, secondCalls = 0;
  handle->fetchDataWithID(
      "1", [&] { ++firstCalls; }, [&](auto&) { ++firstCalls; });
  handle->fetchDataWithID(
      "2", [&] { ++secondCalls; }, [&](auto&) { ++secondCalls; });
  // Both are sent before either answer is handled: whichever comes first, only the later stands.
  ASSERT_TRUE(pumpUntil([&] { return secondCalls == 1; }));
  // Waits for the superseded answer too. Without this, firstCalls could be 0 merely because that
  // answer had not come yet.
  ASSERT_TRUE(requestsSettled());
  // A superseded load ends silently: neither its success nor its failure callback runs.
  EXPECT_EQ(firstCalls, 0);
  EXPECT_EQ(secondCalls, 1);
  EXPECT_EQ(data().detailModel->orderTitle, "新");
}

TEST_F(PLMissionDetailHandleTest, AHandleReleasedBeforeTheAnswerDoesNothing) {
  // The reply would switch on fee support for the user, who outlives the handle, so an answer
  // handled after the release would leave a trace to check.
  backend.reply(kDetailPath, ok(R"({"InfoMap": {"isSupportFee": true}})"));
  backend.reply("cs/task/queryContactCstInfo", ok(R"({"contactRecordList": [{}]})"));
  bool called = false;
  handle->fetchDataWithID(
      "1", [&] { called = true; }, [&](auto&) { called = true; });
  handle->getList(
      "1", 3, [&] { called = true; }, [&](auto&) { called = true; });
  // Drops the fixture's reference while both requests are still waiting for their answers. From
  // here on data() must not be used.
  handle.reset();
  ASSERT_TRUE(requestsSettled());
  EXPECT_FALSE(called);
  EXPECT_FALSE(PLSingleton::shareInstance().user()->isSupportFee);
}
