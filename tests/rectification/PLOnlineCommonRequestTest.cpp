// The online rectification requests against the fake back-end: the path, verb and encoding of
// every type, the types whose path a body field decides, and the batch list request.
#include "rectification/PLOnlineCommonRequest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/MainQueue.h"
#include "rectification/PLOnlineCommonRequestModel.h"
#include "rectification/PLOnlineGetBactchReuest.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/platform/FakeBackend.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/platform/TestFixture.h"

namespace {

using Body = PLOnlineCommonRequestModel;

// Gives each test a signed-in session on its own fake back-end. Tests register a reply, pass a
// request to send(), then fetch what reached the back-end with only().
class PLOnlineCommonRequestTest : public TestFixture {
 protected:
  void SetUp() override {
    TestFixture::SetUp();
    connectBackend(backend);
    signInUser();
  }

  // Lists rather than single values, so that a block run twice, or both blocks run for one
  // request, shows up in the counts.
  struct Outcome {
    std::vector<os::Value> results;
    std::vector<std::optional<std::string>> failures;
  };
  // Sends and waits until the request's blocks have run and nothing more is on its way.
  template <typename Request>
  Outcome send(const std::shared_ptr<Request>& request) {
    // Both blocks hold this local by reference, so the waits below have to finish before it is
    // returned.
    Outcome outcome;
    auto ok = [&](const os::Value& r) { outcome.results.push_back(r); };
    auto failed = [&](const std::optional<std::string>& m) { outcome.failures.push_back(m); };
    // The two request classes name their fetch method differently. The compile-time branch keeps
    // the call that the given class lacks from being compiled.
    if constexpr (std::is_same_v<Request, PLOnlineGetBactchReuest>)
      request->fetchProblemOnlineGetBatchsInfoData(ok, failed);
    else
      request->fetchProblemOnlineGetOrdersInfoData(ok, failed);
    // Either block ends this wait. The quiet wait after it gives a second callback or a stray
    // extra request time to appear before the caller counts.
    EXPECT_TRUE(os::MainQueue::runUntil(
        [&] { return !outcome.results.empty() || !outcome.failures.empty(); }));
    EXPECT_TRUE(waitUntilQuiet(backend));
    return outcome;
  }
  // The one request the back-end got, at `path` (relative to the API root).
  std::optional<FakeBackend::Request> only(const std::string& path) {
    // The count covers all paths, so an additional request elsewhere fails here. A single request
    // sent to the wrong path leaves the lookup empty, which the callers assert on.
    EXPECT_EQ(backend.requests().size(), 1u);
    return backend.lastRequest(path);
  }

  FakeBackend backend;
};

// How the body's fields reach the back-end: as a JSON document, as form text in a POST body, or in
// the URL of a GET. The verb follows from this, since Query alone means GET.
enum class Travel { Json, Form, Query };

// Every type gets the same one-field body, so what differs between rows comes from the type alone.
// A type added to the request needs a row here with its path and travel.
TEST_F(PLOnlineCommonRequestTest, EveryTypeHasItsPathVerbAndEncoding) {
  struct Case {
    std::int64_t type;
    const char* path;
    Travel travel;
  };
  // A body with only problemId: types 2, 3 and 9 take their "all" paths.
  const Case cases[] = {
      {0, "app/hi/adjust/queryRectificationProblem", Travel::Json},
      {1, "app/hi/adjust/getHiOrderDetail", Travel::Form},
      {2, "app/hi/adjust/updateAllOrder", Travel::Json},
      {3, "app/hi/adjust/recheckAll", Travel::Json},
      {4, "app/hi/adjust/getRecheckOrderList", Travel::Json},
      {5, "app/hi/adjust/createRecheckList", Travel::Json},
      {6, "app/hi/adjust/getRecheckList", Travel::Json},
      {7, "app/hi/adjust/getOrderListByMenuId", Travel::Json},
      {8, "app/hi/adjust/getBuilderOrderList", Travel::Json},
      {9, "app/hi/adjust/getRecheckEngByBatchId", Travel::Json},
      {10, "app/hi/adjust/getShareUrl", Travel::Json},
      {11, "app/hi/adjust/getOrderHistory", Travel::Form},
      {12, "app/hi/adjust/queryBuildingListByBatchId", Travel::Json},
      {13, "app/hi/adjust/queryBuilderListByBatchId", Travel::Json},
      {14, "app/hi/adjust/queryPosProductionListByBatchId", Travel::Json},
      {15, "app/hi/adjust/queryHiReport", Travel::Json},
      {16, "app/hi/orderDeliver/add", Travel::Json},
      {17, "app/hi/orderDeliver/getOrderDeliverPage", Travel::Json},
      {18, "app/hi/orderDeliver/approval", Travel::Json},
      {19, "app/fee/quote/approve/order/approving", Travel::Query},
      {20, "app/fee/quote/approve/order/approved", Travel::Query},
      {21, "app/fee/quote/approve/detail", Travel::Query},
      {22, "app/fee/quote/approve/view", Travel::Query},
      {23, "app/fee/quote/approve/save", Travel::Json},
      {24, "api/hi/hiOrder/queryContractorRepairEngineerId", Travel::Query},
      {25, "api/hi/hiOrder/hiOrderRevert", Travel::Query},
      {26, "api/hi/hiOrder/batchDispatchOrder", Travel::Json},
      {27, "api/hi/hiOrder/queryBuildingUnitFloors", Travel::Query},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Clears the requests of the previous row, without which only() would count more than one. The
    // reply is registered after the reset, not before.
    backend.reset();
    backend.reply(c.path, R"({"success":1,"result":{"n":1}})");
    auto body = Body::model();
    body->problemId = 42;
    const auto got = send(std::make_shared<PLOnlineCommonRequest>(body, c.type));
    // The success block gets the content of "result", not the envelope around it, and gets it
    // once.
    EXPECT_EQ(got.results, (std::vector<os::Value>{os::Value{{"n", 1}}}));
    const auto sent = only(c.path);
    ASSERT_TRUE(sent);
    // Json and Form both mean POST: type 1 posts its form text, while type 19 puts the same field
    // in the URL of a GET.
    EXPECT_EQ(sent->method, c.travel == Travel::Query ? "GET" : "POST");
    switch (c.travel) {
      case Travel::Json:
        EXPECT_EQ(sent->header("Content-Type").value_or(""), "application/json");
        EXPECT_EQ(sent->json(), (os::Value{{"problemId", 42}}));  // unset fields never as nulls
        EXPECT_EQ(sent->query, "");
        break;
      case Travel::Form:
        // The same field that travels as {"problemId":42} in JSON is plain key=value text here,
        // still in the body and not in the URL.
        EXPECT_EQ(sent->body, "problemId=42");
        EXPECT_EQ(sent->query, "");
        break;
      case Travel::Query:
        EXPECT_EQ(sent->query, "problemId=42");
        EXPECT_EQ(sent->body, "");
        break;
    }
  }
}

// For types 2 and 3 an unset, an empty and a "(null)" problemIds all count as no list and take the
// "all" path, while "5" takes the listed one. Type 9 looks at buildingIds instead: unset goes by
// batch, "3" goes by building.
TEST_F(PLOnlineCommonRequestTest, ProblemIdsAndBuildingIdsChooseBetweenTheListedAndTheAllPath) {
  struct Case {
    std::int64_t type;
    const char* field;
    std::optional<std::string> value;
    const char* path;
  };
  const Case cases[] = {
      {2, "problemIds", std::nullopt, "app/hi/adjust/updateAllOrder"},
      {2, "problemIds", "", "app/hi/adjust/updateAllOrder"},
      {2, "problemIds", "(null)", "app/hi/adjust/updateAllOrder"},
      {2, "problemIds", "5", "app/hi/adjust/hiOrderRectificationBatch"},
      {3, "problemIds", std::nullopt, "app/hi/adjust/recheckAll"},
      {3, "problemIds", "", "app/hi/adjust/recheckAll"},
      {3, "problemIds", "(null)", "app/hi/adjust/recheckAll"},
      {3, "problemIds", "5", "app/hi/adjust/recheckMore"},
      {9, "buildingIds", std::nullopt, "app/hi/adjust/getRecheckEngByBatchId"},
      {9, "buildingIds", "3", "app/hi/adjust/getRecheckEngByBuildingId"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.value.value_or("unset"));
    backend.reset();
    backend.reply(c.path, R"({"success":1,"result":{}})");
    auto body = Body::model();
    // A field that has no part in the choice, so the body has content even in the rows that leave
    // the deciding field unset.
    body->batchId = 7;
    // Setting by key lets one table drive two different fields. A nullopt skips the call, so the
    // field stays unset instead of becoming an empty string.
    if (c.value) body->setValueForKey(c.field, *c.value);
    const auto got = send(std::make_shared<PLOnlineCommonRequest>(body, c.type));
    EXPECT_EQ(got.results.size(), 1u);
    const auto sent = only(c.path);
    ASSERT_TRUE(sent);
    // The deciding field changes the path and nothing else: the body goes out just as
    // bodyDictionary() gives it.
    EXPECT_EQ(sent->json(), body->bodyDictionary());
  }
}

// Covers both directions: a list that is emptied after creation, and a missing list that is filled
// in after creation.
TEST_F(PLOnlineCommonRequestTest, ThePathIsChosenAtCreationAndKeptWhenTheBodyChangesLater) {
  backend.reply("app/hi/adjust/hiOrderRectificationBatch", R"({"success":1,"result":{}})");
  backend.reply("app/hi/adjust/recheckAll", R"({"success":1,"result":{}})");

  auto listed = Body::model();
  listed->problemIds = "5,6";
  auto request =
      std::make_shared<PLOnlineCommonRequest>(listed, PLOnlineCommonRequest::RectificationBatch);
  // At creation "5,6" has already picked hiOrderRectificationBatch. Were the path worked out on
  // sending, the empty string would lead to updateAllOrder.
  listed->problemIds = "";
  EXPECT_EQ(send(request).results.size(), 1u);
  auto sent = only("app/hi/adjust/hiOrderRectificationBatch");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->json(), (os::Value{{"problemIds", ""}}));  // the body as it is when sent

  backend.reset();
  backend.reply("app/hi/adjust/recheckAll", R"({"success":1,"result":{}})");
  auto all = Body::model();
  request = std::make_shared<PLOnlineCommonRequest>(all, PLOnlineCommonRequest::RecheckMore);
  // The reverse case: nothing was listed at creation, so recheckAll stays, although "9" would have
  // picked recheckMore if it had been set earlier.
  all->problemIds = "9";
  EXPECT_EQ(send(request).results.size(), 1u);
  EXPECT_TRUE(only("app/hi/adjust/recheckAll"));
}

// The table runs from 0 to 27, so 28 and -1 are its nearest outside neighbours. The third case
// pairs a valid type with a null body, so the missing body alone causes the failure.
TEST_F(PLOnlineCommonRequestTest, ATypeOutsideTheTableOrAMissingBodyFailsOnceUnsent) {
  struct Case {
    const char* what;
    std::shared_ptr<Body> body;
    std::int64_t type;
  };
  const Case cases[] = {
      {"type 28", Body::model(), 28},
      {"type -1", Body::model(), -1},
      {"no body", nullptr, PLOnlineCommonRequest::QueryRectificationProblem},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto request = std::make_shared<PLOnlineCommonRequest>(c.body, c.type);
    // The missing URL can be seen right after creation, before anything is sent.
    EXPECT_FALSE(request->url());
    const auto got = send(request);
    EXPECT_TRUE(got.results.empty());
    // One failure whose text is nullopt: the caller is told that the request failed but gets no
    // message to show.
    EXPECT_EQ(got.failures, std::vector<std::optional<std::string>>{std::nullopt});
  }
  // Checked once after the loop, which never resets the back-end, so it covers all three cases.
  EXPECT_TRUE(backend.requests().empty());
}

// Type 0 has a path of its own, while 1 and 2 share the other.
TEST_F(PLOnlineCommonRequestTest, TheBatchTypeChoosesBetweenTheTwoBatchLists) {
  struct Case {
    std::int64_t batchType;
    const char* path;
  };
  const Case cases[] = {
      {0, "app/hi/adjust/getHiBatchList"},
      {1, "app/hi/adjust/getDataBatchListNew"},
      {2, "app/hi/adjust/getDataBatchListNew"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.batchType);
    backend.reset();
    backend.reply(c.path, R"({"success":1,"result":{"batch":[]}})");
    auto body = Body::model();
    body->batchName = "一期";
    // Turns paging on. The expectations below show the effect: size 20 and page 1 appear in the
    // query of a POST, and neither they nor isPage itself enter the JSON body.
    body->isPage = true;
    const auto got = send(std::make_shared<PLOnlineGetBactchReuest>(body, c.batchType));
    EXPECT_EQ(got.results.size(), 1u);
    const auto sent = only(c.path);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "POST");
    EXPECT_EQ(sent->query, "pageSize=20&pageNo=1");  // paging travels in the query
    EXPECT_EQ(sent->json(), (os::Value{{"batchName", "一期"}}));
  }

  // A null body is accepted on creation and fails on sending. The failure block still runs once,
  // so a caller waiting for an end gets one.
  auto unsent = std::make_shared<PLOnlineGetBactchReuest>(nullptr, 0);
  EXPECT_EQ(send(unsent).failures.size(), 1u);
}

}  // namespace
