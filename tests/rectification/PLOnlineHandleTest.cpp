// The online request facade against the fake back-end: which request each operation sends, what
// its success block gets for each kind of result, and how failures reach the caller.
#include "rectification/PLOnlineHandle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/MainQueue.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/platform/FakeBackend.h"
#include "tests/support/platform/Quiet.h"
#include "tests/support/platform/TestFixture.h"

namespace {

using Body = PLOnlineCommonRequestModel;
using Handle = PLOnlineHandle;
// The failure text expected when the back-end reports success but the result has the wrong JSON
// kind. It has to match the facade's own text exactly.
constexpr const char* kUnreadable = "数据解析异常！";

// Makes a new body on each call, so a field set for one operation can't leak into the next. With
// problemIds and buildingIds unset, the operations that look at them take their "all" or by-batch
// path.
std::shared_ptr<Body> bodyWithBatch() {
  auto body = Body::model();
  body->batchId = 7;
  return body;
}

// Everything the blocks of one call were given.
struct Outcome {
  std::vector<os::Value> results;
  std::vector<std::optional<std::string>> failures;
  // True after either block has run, so a wait on it ends for failures as well as for results.
  bool done() const { return !results.empty() || !failures.empty(); }
};

// Shares the connected back-end, the sign-in and run() with the approval list tests further down,
// which derive from this class.
class PLOnlineHandleTest : public TestFixture {
 protected:
  void SetUp() override {
    TestFixture::SetUp();
    connectBackend(backend);
    signInUser();
  }

  using Call = std::function<void(Handle::Success, Handle::Failure)>;
  // Makes the call and waits until its blocks have run and nothing more is on its way.
  Outcome run(const Call& call) {
    // The blocks write to this local by reference, so run() must not return before they have
    // finished. The second wait also leaves room for a block that wrongly runs twice.
    Outcome outcome;
    call([&](const os::Value& r) { outcome.results.push_back(r); },
         [&](const std::optional<std::string>& m) { outcome.failures.push_back(m); });
    EXPECT_TRUE(os::MainQueue::runUntil([&] { return outcome.done(); }));
    EXPECT_TRUE(waitUntilQuiet(backend));
    return outcome;
  }

  FakeBackend backend;
};

// One row of the table that two tests walk through. The kind decides which result counts as
// fitting and which ones must be refused. The call is stored, not made, so a row can be run
// several times, each time with a new body.
struct Operation {
  const char* name;
  const char* path;
  const char* method;
  Handle::ResultKind kind;
  std::function<void(Handle::Success, Handle::Failure)> call;
};

// Every operation whose success block gets the result itself, with a body that picks the path.
std::vector<Operation> operations() {
  using K = Handle::ResultKind;
  // Copies the function, not a body: each body() inside the lambdas below makes a new one when the
  // operation runs.
  auto body = bodyWithBatch;
  // Sets both deciding fields at once. Rectify goes by problemIds and the recheck engineers by
  // buildingIds, so one body sends both operations down their listed paths.
  auto listed = [] {
    auto b = bodyWithBatch();
    b->problemIds = "1,2";
    b->buildingIds = "3";
    return b;
  };
  return {
      {"batches", "app/hi/adjust/getHiBatchList", "POST", K::Dictionary,
       [=](auto s, auto f) {
         // The facade is a temporary that is gone when this statement ends, well before the answer
         // arrives. The same holds for the other rows that make one.
         std::make_shared<Handle>()->fetchProblemOnlineGetBatchInfoDataByModel(body(), 0, s, f);
       }},
      {"data batches", "app/hi/adjust/getDataBatchListNew", "POST", K::Dictionary,
       [=](auto s, auto f) {
         // Batch type 2 leads to the other batch list than the 0 in the row above.
         std::make_shared<Handle>()->fetchProblemOnlineGetBatchInfoDataByModel(body(), 2, s, f);
       }},
      {"problems", "app/hi/adjust/queryRectificationProblem", "POST", K::Dictionary,
       [=](auto s, auto f) {
         std::make_shared<Handle>()->fetchProblemOnlineGetOrderInfoDataByModel(body(), s, f);
       }},
      {"detail", "app/hi/adjust/getHiOrderDetail", "POST", K::Dictionary,
       [=](auto s, auto f) {
         std::make_shared<Handle>()->fetchProblemOnlineOrderDetailInfoDataByModel(body(), s, f);
       }},
      {"rectify", "app/hi/adjust/hiOrderRectificationBatch", "POST", K::Dictionary,
       [=](auto s, auto f) {
         // The listed body is what leads to hiOrderRectificationBatch; a body without problemIds
         // would go to updateAllOrder.
         std::make_shared<Handle>()->fetchProblemOnlineRectificationBatchInfoDataByModel(listed(),
                                                                                         s, f);
       }},
      {"recheck", "app/hi/adjust/recheckAll", "POST", K::Dictionary,
       [=](auto s, auto f) {
         // No problemIds are set here, so the request goes to recheckAll and not to recheckMore.
         std::make_shared<Handle>()->fetchProblemOnlineRecheckMoreInfoDataByModel(body(), s, f);
       }},
      {"to recheck", "app/hi/adjust/getRecheckOrderList", "POST", K::Dictionary,
       [=](auto s, auto f) {
         std::make_shared<Handle>()->fetchProblemOnlineGetRecheckOrderListInfoDataByModel(body(), s,
                                                                                          f);
       }},
      {"new recheck list", "app/hi/adjust/createRecheckList", "POST", K::Dictionary,
       [=](auto s, auto f) {
         std::make_shared<Handle>()->fetchProblemOnlineCreateRecheckListInfoDataByModel(body(), s,
                                                                                        f);
       }},
      {"recheck lists", "app/hi/adjust/getRecheckList", "POST", K::Dictionary,
       [=](auto s, auto f) {
         std::make_shared<Handle>()->fetchProblemOnlineGetRecheckListInfoDataByModel(body(), s, f);
       }},
      {"recheck list problems", "app/hi/adjust/getOrderListByMenuId", "POST", K::Dictionary,
       [=](auto s, auto f) {
         std::make_shared<Handle>()->fetchProblemOnlineGetOrderListByMenuIdInfoDataByModel(body(),
                                                                                           s, f);
       }},
      {"builder problems", "app/hi/adjust/getBuilderOrderList", "POST", K::Dictionary,
       [=](auto s, auto f) {
         std::make_shared<Handle>()->fetchProblemOnlineGetBuilderOrderListInfoDataByModel(body(), s,
                                                                                          f);
       }},
      {"recheck engineers", "app/hi/adjust/getRecheckEngByBuildingId", "POST", K::Dictionary,
       [=](auto s, auto f) {
         // With buildingIds set the engineers are asked for by building, not by batch.
         std::make_shared<Handle>()->fetchProblemOnlineGetRecheckEngineerInfoDataByModel(listed(),
                                                                                         s, f);
       }},
      {"share", "app/hi/adjust/getShareUrl", "POST", K::Dictionary,
       [=](auto s, auto f) {
         std::make_shared<Handle>()->fetchProblemOnlineGetShareUrlInfoDataByModel(body(), s, f);
       }},
      {"history", "app/hi/adjust/getOrderHistory", "POST", K::Dictionary,
       [=](auto s, auto f) {
         std::make_shared<Handle>()->fetchProblemOnlineGetOrderHistoryInfoDataByModel(body(), s, f);
       }},
      {"report", "app/hi/adjust/queryHiReport", "POST", K::Dictionary,
       [=](auto s, auto f) {
         std::make_shared<Handle>()->fetchProblemOnlineQueryHiReportInfoDataByModel(body(), s, f);
       }},
      {"transfer", "app/hi/orderDeliver/add", "POST", K::Dictionary,
       [=](auto s, auto f) {
         std::make_shared<Handle>()->fetchProblemOnlineOrderDeliverAddByModel(body(), s, f);
       }},
      {"transfer decision", "app/hi/orderDeliver/approval", "POST", K::Dictionary,
       [=](auto s, auto f) {
         // Called on the class, with no facade object. The two quote rows below do the same, and
         // there the number picks the path: 0 gives detail, 3 gives view.
         Handle::fetchProblemOnlineGetOrderDeliverApprovByModel(body(), s, f);
       }},
      {"quote to approve", "app/fee/quote/approve/detail", "GET", K::Dictionary,
       [=](auto s, auto f) { Handle::fetchApproveQuoteDetailByModel(body(), 0, s, f); }},
      {"quote to view", "app/fee/quote/approve/view", "GET", K::Dictionary,
       [=](auto s, auto f) { Handle::fetchApproveQuoteDetailByModel(body(), 3, s, f); }},
      {"workers", "api/hi/hiOrder/queryContractorRepairEngineerId", "GET", K::Array,
       [=](auto s, auto f) {
         // This row sends an empty body and is the only one that expects an array.
         std::make_shared<Handle>()->fetchProblemOnlineGetOrderWorkerByModel(Body::model(), s, f);
       }},
      {"revert", "api/hi/hiOrder/hiOrderRevert", "GET", K::Any,
       [=](auto s, auto f) {
         // From here on the kind is Any: the result is handed on whatever its JSON kind, so these
         // rows take no part in the test for unfitting results.
         std::make_shared<Handle>()->fetchProblemOnlineOrderRevertByModel(body(), s, f);
       }},
      {"dispatch", "api/hi/hiOrder/batchDispatchOrder", "POST", K::Any,
       [=](auto s, auto f) {
         std::make_shared<Handle>()->fetchProblemOnlineDispatchOrderByModel(body(), s, f);
       }},
      {"building tree", "api/hi/hiOrder/queryBuildingUnitFloors", "GET", K::Any,
       [=](auto s, auto f) {
         std::make_shared<Handle>()->fetchBuildingUnitFloorsByModel(body(), s, f);
       }},
  };
}

TEST_F(PLOnlineHandleTest, EachOperationSendsItsRequestAndPassesAFittingResult) {
  using K = Handle::ResultKind;
  for (const Operation& op : operations()) {
    SCOPED_TRACE(op.name);
    // The count of requests below is per operation, so the previous one's request has to go first.
    backend.reset();
    // Picks a result of the right kind: a one-element array, an object, or for Any a bare text,
    // which the other two kinds would refuse.
    const os::Value fitting = op.kind == K::Array ? os::Value::array({os::Value{{"name", "王"}}})
                              : op.kind == K::Any ? os::Value("ok")
                                                  : os::Value{{"n", 1}};
    backend.reply(op.path, os::Value{{"success", 1}, {"result", fitting}});
    const Outcome got = run(op.call);
    // Compares the whole list, so the result must arrive unchanged and exactly once.
    EXPECT_EQ(got.results, std::vector<os::Value>{fitting});
    EXPECT_TRUE(got.failures.empty());
    // Counts over all paths, which also catches an operation that sends a second request somewhere
    // else.
    ASSERT_EQ(backend.requests().size(), 1u);
    const auto sent = backend.lastRequest(op.path);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, op.method);
  }
}

// A result of another kind than the operation expects ends in the failure block, once, so that
// the calling screen takes its indicator down instead of waiting for its time-out.
TEST_F(PLOnlineHandleTest, AResultOfAnotherKindFailsOnceAsUnreadable) {
  using K = Handle::ResultKind;
  for (const Operation& op : operations()) {
    if (op.kind == K::Any) continue;  // any result fits
    SCOPED_TRACE(op.name);
    for (const char* result : {"[1]", R"("text")", "{}"}) {
      // The first character tells the JSON kind. A Dictionary operation skips "{}" and is tried
      // with "[1]" and the text; an Array operation skips "[1]" and is tried with the text and
      // "{}". Each is therefore refused twice.
      const bool fits = result[0] == (op.kind == K::Array ? '[' : '{');
      if (fits) continue;
      SCOPED_TRACE(result);
      backend.reply(op.path, std::string(R"({"success":1,"result":)") + result + "}");
      const Outcome got = run(op.call);
      EXPECT_TRUE(got.results.empty());
      EXPECT_EQ(got.failures, std::vector<std::optional<std::string>>{kUnreadable});
    }
  }
}

TEST_F(PLOnlineHandleTest, FailuresPassTheRequestLayersTextAndMayGoUnheard) {
  const char* path = "app/hi/adjust/queryRectificationProblem";
  // Here the back-end itself reports the failure, so its own text has to reach the caller in place
  // of the general unreadable one.
  backend.reply(path, R"({"success":0,"error":"批次不存在"})");
  Outcome got = run([](auto s, auto f) {
    std::make_shared<Handle>()->fetchProblemOnlineGetOrderInfoDataByModel(bodyWithBatch(), s, f);
  });
  EXPECT_TRUE(got.results.empty());
  EXPECT_EQ(got.failures, std::vector<std::optional<std::string>>{"批次不存在"});

  // Without a failure block neither a failed request nor an unreadable result reaches anyone.
  int successes = 0;
  // The first reply is a failed request. The second succeeds but brings an array where this
  // operation expects an object. Both would end in the failure block, which is null here.
  for (const char* reply :
       {R"({"success":0,"error":"批次不存在"})", R"({"success":1,"result":[]})"}) {
    SCOPED_TRACE(reply);
    backend.reply(path, reply);
    std::make_shared<Handle>()->fetchProblemOnlineGetOrderInfoDataByModel(
        bodyWithBatch(), [&](const os::Value&) { ++successes; }, nullptr);
    // No block will run to signal the end, so the wait looks for the request at the back-end and
    // then for quiet. Only after that does a count of zero successes mean anything.
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return backend.requests(path).size() >= 1; }));
    EXPECT_TRUE(waitUntilQuiet(backend));
    // Without this the next round's wait would be met at once by this round's request.
    backend.reset();
  }
  EXPECT_EQ(successes, 0);
}

TEST_F(PLOnlineHandleTest, ARequestOutlivesTheFacadeUntilItsAnswerArrives) {
  const char* path = "api/hi/hiOrder/batchDispatchOrder";
  FakeBackend::Reply late;
  late.body = R"({"success":1,"result":{"done":1}})";
  // Keeps the answer back until release(), so the facade is certain to be gone while the request
  // is still open.
  const auto held = backend.holdOnce(path, late);
  Outcome outcome;
  {
    // The inner scope holds the only named reference to the facade and drops it at the closing
    // brace, before the main queue is run.
    auto handle = std::make_shared<Handle>();
    handle->fetchProblemOnlineDispatchOrderByModel(
        bodyWithBatch(), [&](const os::Value& r) { outcome.results.push_back(r); },
        [&](const std::optional<std::string>& m) { outcome.failures.push_back(m); });
  }
  // The request has reached the back-end and waits there. Releasing it only now makes the answer
  // arrive after the facade's end.
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return backend.holding() == 1; }));
  backend.release(held);
  ASSERT_TRUE(os::MainQueue::runUntil([&] { return outcome.done(); }));
  EXPECT_EQ(outcome.results, (std::vector<os::Value>{os::Value{{"done", 1}}}));
}

// Types 0, 1 and 2 each have a list. Type 3 lies beyond them and gets the same builder list as 0.
TEST_F(PLOnlineHandleTest, TheSiftTypeChoosesTheFilterList) {
  struct Case {
    std::int64_t siftType;
    const char* path;
  };
  const Case cases[] = {
      {0, "app/hi/adjust/queryBuilderListByBatchId"},
      {1, "app/hi/adjust/queryBuildingListByBatchId"},
      {2, "app/hi/adjust/queryPosProductionListByBatchId"},
      {3, "app/hi/adjust/queryBuilderListByBatchId"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.siftType);
    backend.reset();
    backend.reply(c.path, R"({"success":1,"result":{"builderList":[]}})");
    auto body = bodyWithBatch();
    // A second field beside the batch, to show that each of the three paths gets the caller's
    // whole body and not just the batch id.
    body->jurisdiction = "1";
    const Outcome got = run([&](auto s, auto f) {
      std::make_shared<Handle>()->fetchProblemOnlineQuerySiftDataListByBatchIdWithModel(
          body, c.siftType, s, f);
    });
    EXPECT_EQ(got.results.size(), 1u);
    ASSERT_EQ(backend.requests().size(), 1u);
    const auto sent = backend.lastRequest(c.path);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "POST");
    EXPECT_EQ(sent->json(), (os::Value{{"batchId", 7}, {"jurisdiction", "1"}}));
  }
}

// The approval list: what the rows block gets for each list kind and shape of "dataList".
class ApprovalListTest : public PLOnlineHandleTest {
 protected:
  // The outer lists count the calls. Inside rows the optional keeps nullopt, no usable list, apart
  // from an empty list, which is a valid answer without entries.
  struct Page {
    std::vector<std::optional<Handle::Rows>> rows;
    std::vector<os::Value> responses;
    std::vector<std::optional<std::string>> failures;
  };
  // The counterpart of run() for the one operation whose success block takes two arguments: the
  // parsed rows and the result they came from.
  Page list(std::int64_t requestType, const std::shared_ptr<Body>& body) {
    Page page;
    Handle::fetchProblemOnlineGetOrderDeliverPageByModel(
        body, requestType,
        [&](const std::optional<Handle::Rows>& rows, const os::Value& response) {
          // Both lists grow together, so rows[0] and responses[0] belong to the same call and the
          // wait below needs to look at only one of them.
          page.rows.push_back(rows);
          page.responses.push_back(response);
        },
        [&](const std::optional<std::string>& m) { page.failures.push_back(m); });
    EXPECT_TRUE(
        os::MainQueue::runUntil([&] { return !page.responses.empty() || !page.failures.empty(); }));
    EXPECT_TRUE(waitUntilQuiet(backend));
    return page;
  }
};

// Kind 0 posts to the transfer list. Kinds 1 and 5 fetch quotes with GET, 1 those being approved
// and 5 the approved ones.
TEST_F(ApprovalListTest, TheListKindChoosesPathAndVerb) {
  struct Case {
    std::int64_t requestType;
    const char* path;
    const char* method;
  };
  const Case cases[] = {
      {0, "app/hi/orderDeliver/getOrderDeliverPage", "POST"},
      {1, "app/fee/quote/approve/order/approving", "GET"},
      {5, "app/fee/quote/approve/order/approved", "GET"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.requestType);
    backend.reset();
    backend.reply(
        c.path,
        R"({"success":1,"result":{"total":1,"dataList":[{"orderId":5,"orderTitle":"漏水","status":"1"}]}})");
    auto body = Body::model();
    body->status = "2";
    // For the GET kinds the paging values stand in the query ahead of the status. For the POST
    // kind the JSON body holds the status alone.
    body->isPage = true;
    const Page got = list(c.requestType, body);
    ASSERT_EQ(got.rows.size(), 1u);
    // Has to hold before the optional is opened on the next lines; an empty one there would be
    // undefined behaviour.
    ASSERT_TRUE(got.rows[0]);
    ASSERT_EQ(got.rows[0]->size(), 1u);
    EXPECT_EQ((*got.rows[0])[0]->orderId, 5);
    EXPECT_EQ((*got.rows[0])[0]->orderTitle, "漏水");
    // The second argument is the whole result, so the total beside "dataList" stays within the
    // caller's reach.
    EXPECT_EQ(got.responses[0].value("total", 0), 1);
    ASSERT_EQ(backend.requests().size(), 1u);
    const auto sent = backend.lastRequest(c.path);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, c.method);
    if (std::string(c.method) == "GET")
      EXPECT_EQ(sent->query, "pageSize=20&pageNo=1&status=2");
    else
      EXPECT_EQ(sent->json(), (os::Value{{"status", "2"}}));
  }
}

// A missing "dataList" or one of another kind gives nullopt, and an empty array gives zero rows.
// In the mixed array the 2 is dropped and its neighbours stay, so three entries give two rows.
TEST_F(ApprovalListTest, OnlyAnArrayDataListGivesRows) {
  const char* path = "app/hi/orderDeliver/getOrderDeliverPage";
  struct Case {
    const char* result;
    std::optional<std::size_t> rows;  // nullopt: no rows (nil)
  };
  const Case cases[] = {
      {R"({"dataList":{}})", std::nullopt},
      {R"({"dataList":"x"})", std::nullopt},
      {R"({"total":0})", std::nullopt},
      {R"({"dataList":[]})", 0},
      {R"({"dataList":[{"orderId":1},2,{"orderId":3}]})", 2},  // entries that are not objects
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    backend.reply(path, std::string(R"({"success":1,"result":)") + c.result + "}");
    const Page got = list(0, Body::model());
    ASSERT_EQ(got.rows.size(), 1u);
    // Compares presence first; the sizes are compared below only when both sides have one.
    EXPECT_EQ(got.rows[0].has_value(), c.rows.has_value());
    if (got.rows[0] && c.rows) EXPECT_EQ(got.rows[0]->size(), *c.rows);
    // The result is handed on unchanged even when it gives no rows, and the success block still
    // runs.
    EXPECT_EQ(got.responses[0], *os::parseJSON(c.result));
  }

  // Here the result itself is the array, not an object holding one. That counts as unreadable and
  // goes to the failure block, unlike an unusable "dataList".
  backend.reply(path, R"({"success":1,"result":[{"orderId":1}]})");
  const Page got = list(0, Body::model());
  EXPECT_TRUE(got.rows.empty());
  EXPECT_EQ(got.failures, std::vector<std::optional<std::string>>{kUnreadable});
}

// The number 12 arrives as an empty text, not as "12": only a JSON string is handed on. A result
// of another kind still counts as success here, unlike in the Dictionary operations.
TEST_F(PLOnlineHandleTest, TheQuoteSaveHandsOnATextAndAnyOtherResultAsEmpty) {
  const char* path = "app/fee/quote/approve/save";
  struct Case {
    const char* result;
    const char* text;
  };
  const Case cases[] = {
      {R"("保存成功")", "保存成功"},
      {"12", ""},
      {R"({"a":1})", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    backend.reply(path, std::string(R"({"success":1,"result":)") + c.result + "}");
    std::vector<std::string> texts;
    // Takes its own kind of request model, not the shared body. With no failure block, a failed
    // save would show only as the wait below running out.
    Handle::fetchSaveApproveQuoteDetailByModel(
        PLHomeQuoteApprovelRequestModel::model(),
        [&](const std::string& text) { texts.push_back(text); }, nullptr);
    ASSERT_TRUE(os::MainQueue::runUntil([&] { return !texts.empty(); }));
    EXPECT_TRUE(waitUntilQuiet(backend));
    // One entry, so the block ran once, and an empty text is a real call with "" rather than no
    // call.
    EXPECT_EQ(texts, std::vector<std::string>{c.text});
  }
}

}  // namespace
