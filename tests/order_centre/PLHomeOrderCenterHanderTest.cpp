// The order-centre requests against the fake back-end: the path and verb of every type, the
// pool page's paging and filtering, the grab body, and what each type maps into dataArray.
#include "order_centre/PLHomeOrderCenterHander.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "order_centre/PLIncomVaryApproveHandle.h"
#include "order_centre/PLOrderCenterListRequestModel.h"
#include "order_centre/PLOrderCenterListResultModel.h"
#include "order_centre/PLOrderCenterListRoomProjectModel.h"
#include "order_centre/PLOrderCenterScrambleRankingResultModel.h"
#include "order_centre/PLOrderCenterStatisticsTotalModel.h"
#include "platform/os/MainQueue.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/platform/FakeBackend.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/platform/TestFixture.h"

namespace {

using Body = PLOrderCenterListRequestModel;
using H = PLHomeOrderCenterHander;

constexpr const char* kPool = "app/task/getScrambleList";

// Wraps a result in the envelope of a successful answer. A nullptr becomes a JSON null, which
// stands for an answer without data.
std::string okReply(const os::Value& result) {
  return os::Value{{"success", 1}, {"result", result}}.dump();
}

// Each test gets a signed-in session whose requests go to the fake back-end. The tests call send,
// then look at what the back-end recorded and at the lists of the service that send left in the
// fixture.
class PLHomeOrderCenterHanderTest : public TestFixture {
 protected:
  void SetUp() override {
    TestFixture::SetUp();
    connectBackend(backend);
    signInUser();
  }

  // Sends and waits for the blocks; returns "success", "failure:<text>" or "nothing".
  std::string send(std::shared_ptr<PLRequestRootModel> body, std::int64_t type) {
    // The blocks write to this local by reference, so send has to wait for the answer before it
    // returns. The value "nothing" remains if neither block runs.
    std::string got = "nothing";
    // Each call makes a new service, so its dataArray holds nothing from an earlier request.
    // Keeping it in the fixture lets the test read the list after send has returned.
    service = std::make_shared<H>();
    service->homeOrderCenterGrabTheOrder(
        std::move(body), type, [&got] { got = "success"; },
        [&got](const std::optional<std::string>& m) { got = "failure:" + m.value_or(""); });
    // A type outside the table sends nothing: there is no answer to wait for.
    if (type >= 0 && type <= 5) os::MainQueue::runUntil([&] { return got != "nothing"; }, 10);
    // Waiting for quiet gives a stray request the chance to show up. This is what gives weight to
    // the checks that nothing was sent or that exactly one request was made.
    EXPECT_TRUE(waitUntilQuiet(backend));
    return got;
  }

  FakeBackend backend;
  std::shared_ptr<H> service;
};

// The type alone selects path and verb, and the verb decides where the fields travel. Types 4 and
// 5 share one path and differ here by the topType in the body, so the query is checked for it as
// well.
TEST_F(PLHomeOrderCenterHanderTest, EveryTypeHasItsPathAndVerb) {
  struct Case {
    std::int64_t type;
    const char* path;
    const char* method;
    const char* topType;  // sent in the query for GET, in the JSON body for POST
  };
  const Case cases[] = {
      {0, "app/task/getScrambleList", "POST", nullptr},
      {1, "app/task/getfollowUpPersonScramble", "POST", nullptr},
      {2, "app/scramble/accumulativeRankingSnatchOrders", "GET", "cumulative"},
      {3, "app/scramble/queryEngineerProjectId", "GET", nullptr},
      {4, "app/scramble/queryScrambleSummaryList", "GET", "cumulative"},
      {5, "app/scramble/queryScrambleSummaryList", "GET", "month"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The reset comes before the reply is set up and drops the requests of the previous case, so
    // the count of one below belongs to this type.
    backend.reset();
    // The bare empty array serves all six types: even the pool page, which expects an object with
    // resultList, reports success and an empty list for it.
    backend.reply(c.path, okReply(os::Value::array()));
    auto body = Body::model();
    body->projectId = "7";
    if (c.topType) body->topType = c.topType;
    ASSERT_EQ(send(body, c.type), "success");
    ASSERT_EQ(backend.requests().size(), 1u);
    const auto sent = *backend.lastRequest(c.path);
    EXPECT_EQ(sent.method, c.method);
    if (std::string(c.method) == "POST") {
      EXPECT_EQ(sent.json().value("projectId", ""), "7") << "a JSON body";
    } else {
      EXPECT_NE(sent.query.find("projectId=7"), std::string::npos) << sent.query;
      if (c.topType)
        EXPECT_NE(sent.query.find(std::string("topType=") + c.topType), std::string::npos);
    }
  }
}

// The values lie just past the last type, just before the first and far outside. Neither block
// runs, so a caller that shows a spinner until it is called back must not pass such a type.
TEST_F(PLHomeOrderCenterHanderTest, ATypeOutsideTheTableSendsNothingAndNeverCallsBack) {
  for (std::int64_t type : {6, -1, 100}) {
    SCOPED_TRACE(type);
    EXPECT_EQ(send(Body::model(), type), "nothing");
    EXPECT_TRUE(backend.requests().empty());
  }
}

// The page number moves to the query, together with a page size of 20 that the test never sets.
// The exact JSON comparison shows that neither the paging fields nor unset ones remain in the
// body. The query is compared as text, so the order of its two parts counts too.
TEST_F(PLHomeOrderCenterHanderTest, APoolPageCarriesItsPagingInTheQueryOnly) {
  backend.reply(kPool, okReply({{"resultList", os::Value::array()}}));
  auto body = Body::model();
  body->isPage = true;
  body->pageNo = 3;
  body->accountId = "acc-1";
  ASSERT_EQ(send(body, H::kScrambleList), "success");
  const auto sent = *backend.lastRequest(kPool);
  EXPECT_EQ(sent.query, "pageSize=20&pageNo=3");
  EXPECT_EQ(sent.json(), (os::Value{{"accountId", "acc-1"}}));
}

TEST_F(PLHomeOrderCenterHanderTest, AGrabBodyCarriesExactlyTheOrderBuildingAndProject) {
  backend.reply("app/task/getfollowUpPersonScramble", okReply(nullptr));
  auto body = Body::model();
  body->id = 42;
  // An empty building is still sent as an empty string, unlike fields that were never set, which
  // are left out of the body.
  body->buildingId = "";
  body->projectId = "p9";
  ASSERT_EQ(send(body, H::kGrabTheOrder), "success");
  EXPECT_EQ(backend.lastRequest("app/task/getfollowUpPersonScramble")->json(),
            (os::Value{{"id", 42}, {"buildingId", ""}, {"projectId", "p9"}}));
}

// Orders 1, 2 and 3 are dropped, since their remaining time is zero, negative or absent. The cap
// arrives in milliseconds and is cut to whole seconds: 59999 becomes 59, not 60, and 1000 becomes
// 1. Order 5 shows that a number sent as text is read, and order 6 that a missing cap counts as 0
// without removing the order. The kept orders stay in the order of the answer.
TEST_F(PLHomeOrderCenterHanderTest, APoolPageKeepsOrdersWithTimeLeftAndCapsInWholeSeconds) {
  os::Value orders = os::Value::array();
  orders.push_back({{"orderId", 1}, {"orderRemainTime", 0}, {"singleTime", 60000}});
  orders.push_back({{"orderId", 2}, {"orderRemainTime", -5}, {"singleTime", 60000}});
  orders.push_back({{"orderId", 3}, {"singleTime", 60000}});
  orders.push_back({{"orderId", 4}, {"orderRemainTime", 1}, {"singleTime", 59999}});
  orders.push_back({{"orderId", 5}, {"orderRemainTime", "30"}, {"singleTime", 60000}});
  orders.push_back({{"orderId", 6}, {"orderRemainTime", 30}});
  orders.push_back(
      {{"orderId", 7},
       {"orderRemainTime", 9},
       {"singleTime", 1000},
       {"roomList", os::Value::array({{{"buildingId", "b1"}, {"roomName", "1-101"}}})}});
  backend.reply(kPool, okReply({{"resultList", orders}}));
  ASSERT_EQ(send(Body::model(), H::kScrambleList), "success");

  struct Kept {
    std::int64_t id;
    std::int64_t remain;
    std::int64_t cap;
  };
  const std::vector<Kept> expected = {{4, 1, 59}, {5, 30, 60}, {6, 30, 0}, {7, 9, 1}};
  const auto got = service->dataArrayOf<PLOrderCenterListResultModel>();
  // This has to stop the test on a mismatch, because the loop and the room check below index into
  // the list by the expected positions.
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(got[i]->orderId, expected[i].id);
    EXPECT_EQ(got[i]->orderRemainTime, expected[i].remain);
    EXPECT_EQ(got[i]->singleTime, expected[i].cap);
  }
  // The room list may be absent, so its presence is tested before its size.
  ASSERT_TRUE(got[3]->roomList && got[3]->roomList->size() == 1);
  EXPECT_EQ((*got[3]->roomList)[0].buildingId, "b1");
}

// These types take a bare array as the result, where the pool page takes an object with
// resultList. The list is untyped inside the service, so dataArrayOf must be asked for the record
// that belongs to the type sent last.
TEST_F(PLHomeOrderCenterHanderTest, ArrayTypesMapToTheirRecords) {
  backend.reply("app/scramble/accumulativeRankingSnatchOrders",
                okReply(os::Value::array({{{"engineerId", 3},
                                           {"engineerName", "王工"},
                                           {"scrambleCount", 12},
                                           {"headImg", "h.png"}}})));
  ASSERT_EQ(send(Body::model(), H::kScrambleRanking), "success");
  auto ranking = service->dataArrayOf<PLOrderCenterScrambleRankingResultModel>();
  ASSERT_EQ(ranking.size(), 1u);
  EXPECT_EQ(ranking[0]->engineerName, "王工");
  EXPECT_EQ(ranking[0]->scrambleCount, 12);

  backend.reply("app/scramble/queryEngineerProjectId",
                okReply(os::Value::array({{{"productName", "A"}, {"productId", 8}},
                                          {{"productName", "B"}, {"productId", 9}}})));
  // The project list needs no fields of its own, so the root request model is enough; send accepts
  // any model derived from it.
  ASSERT_EQ(send(PLRequestRootModel::model(), H::kEngineerProjects), "success");
  auto projects = service->dataArrayOf<PLOrderCenterListRoomProjectModel>();
  ASSERT_EQ(projects.size(), 2u);
  EXPECT_EQ(projects[1]->productId, 9);

  backend.reply(
      "app/scramble/queryScrambleSummaryList",
      okReply(os::Value::array(
          {{{"engineerName", "李工"}, {"complete", 4}, {"processing", 2}, {"closeRate", 0.5}}})));
  ASSERT_EQ(send(Body::model(), H::kMonthSummary), "success");
  auto totals = service->dataArrayOf<PLOrderCenterStatisticsTotalModel>();
  ASSERT_EQ(totals.size(), 1u);
  EXPECT_EQ(totals[0]->complete, 4);
  EXPECT_DOUBLE_EQ(totals[0]->closeRate, 0.5);
}

// A result of the wrong shape still counts as success, since the envelope says so, and leaves an
// empty list. The second case has resultList as a single object instead of an array. A caller
// therefore cannot tell such an answer from a pool without orders.
TEST_F(PLHomeOrderCenterHanderTest, AnAnswerOfAnotherShapeGivesAnEmptyList) {
  struct Case {
    std::int64_t type;
    const char* path;
    os::Value result;
  };
  const Case cases[] = {
      {0, kPool, os::Value::array()},
      {0, kPool, {{"resultList", {{"orderId", 1}}}}},
      {0, kPool, "text"},
      {2, "app/scramble/accumulativeRankingSnatchOrders", {{"list", os::Value::array()}}},
      {4, "app/scramble/queryScrambleSummaryList", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result.dump());
    backend.reply(c.path, okReply(c.result));
    ASSERT_EQ(send(Body::model(), c.type), "success");
    EXPECT_TRUE(service->dataArray().empty());
  }
}

// The envelope's success of 0 leads to the failure block, which receives the server's error text
// unchanged for display. The service is new, so its list was empty before the request and stays
// so.
TEST_F(PLHomeOrderCenterHanderTest, AFailurePassesTheTextAndKeepsTheList) {
  backend.reply(kPool, os::Value{{"success", 0}, {"error", "订单池繁忙"}});
  EXPECT_EQ(send(Body::model(), H::kScrambleList), "failure:订单池繁忙");
  EXPECT_TRUE(service->dataArray().empty());
}

// This request goes through a static function and needs no service object. The failure block is
// null, so the test follows the success path alone, and the exact JSON comparison shows that
// fields left unset are not sent.
TEST_F(PLHomeOrderCenterHanderTest, AnIncomeChangeApplicationIsAJsonPost) {
  constexpr const char* path = "app/task/insertGrabSheetProceedsModify";
  backend.reply(path, okReply(nullptr));
  auto body = PLIncomVaryApproveRequestModel::model();
  body->orderId = "T1";
  body->adAccount = "zhang";
  bool done = false;
  PLIncomVaryApproveHandle::incomeVaryApproveHandle(
      body, [&] { done = true; }, nullptr);
  // The flag is a local that the block sets by reference, so the test must run the main queue
  // until the block has come, with 10 seconds as the limit.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return done; }, 10));
  const auto sent = *backend.lastRequest(path);
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.json(), (os::Value{{"orderId", "T1"}, {"adAccount", "zhang"}}));
}

}  // namespace
