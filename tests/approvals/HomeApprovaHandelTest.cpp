// The approval centre's service against the fake back-end: the settlement quote's trail and the
// survey's two requests, how each travels, and what the blocks get.
#include "approvals/HomeApprovaHandel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "account/PLPersonalSatisfactionAddModel.h"
#include "platform/os/MainQueue.h"
#include "rectification/PLOnlineCommonRequestModel.h"
#include "tests/support/foundation/Session.h"
#include "tests/support/platform/FakeBackend.h"
#include "tests/support/platform/TestFixture.h"

namespace {

// Sends each request of the service through a fake back-end and compares both ends: what was
// recorded as sent, and what reached the caller's blocks. Two helpers, one for the survey requests
// and one for the trail, make the asynchronous calls look synchronous: they pass blocks that fill
// a local outcome and run the main queue until a block has fired. Replies are set per path before
// the request goes out. The kind given to the service is varied to show that it changes nothing in
// the request.
constexpr const char* kTemplate = "pc/cc/app/datacenter/api/evaluateTemplate";
constexpr const char* kEvaluate = "pc/cc/app/datacenter/api/evaluate";
constexpr const char* kTrail = "app/fee/quote/approve/order/detail";
using Type = HomeApprovaHandel::handelType;

class HomeApprovaHandelTest : public TestFixture {
 protected:
  void SetUp() override {
    TestFixture::SetUp();
    connectBackend(backend);
    signInUser();
  }
  // Both members are optional because an empty failure text is a valid answer: a failure holding
  // "" differs from no failure at all.
  struct Outcome {
    std::optional<os::Value> result;
    std::optional<std::string> failure;
  };
  // Takes any callable that accepts a success block and a failure block, so one helper serves the
  // template request and the submission alike.
  template <typename Send>
  Outcome run(Send send) {
    Outcome outcome;
    // The blocks write into the local outcome by reference, so the wait below has to end before
    // this function returns.
    send([&](const os::Value& r) { outcome.result = r; },
         [&](const std::string& m) { outcome.failure = m; });
    // Tests whether a value is present, not what it is, so a failure with empty text also ends the
    // wait. If neither block fires within the limit, the expectation fails and the outcome comes
    // back empty.
    EXPECT_TRUE(os::MainQueue::runUntil([&] { return outcome.result || outcome.failure; }, 10));
    return outcome;
  }
  // Sets only two fields, and the tests below expect just these two on the wire, so a field added
  // here changes the expected query and JSON as well.
  static std::shared_ptr<PLPersonalSatisfactionAddModel> body() {
    auto b = PLPersonalSatisfactionAddModel::model();
    b->templateCode = "YQX_ASI";
    b->scoreValue = 4;
    return b;
  }

  // GoogleTest builds a new fixture for each test, so each one starts with its own back-end
  // object.
  FakeBackend backend;
};

TEST_F(HomeApprovaHandelTest, TheTemplateTravelsInTheQueryAndTheAnswerAsJSONWhateverTheKind) {
  backend.reply(kTemplate, R"({"success":1,"result":[1,"two"]})");
  backend.reply(kEvaluate, R"({"success":1,"result":{"id":7}})");

  auto got = run([&](auto ok, auto failed) {
    HomeApprovaHandel::initWithType(Type::listType).requestEvaluateTemplate(body(), ok, failed);
  });
  EXPECT_EQ(got.result, os::Value::array({1, "two"}));  // handed on as it came
  auto sent = backend.lastRequest(kTemplate);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->method, "GET");
  // Compared as one string, so the order counts: scoreValue comes first although body() sets
  // templateCode first.
  EXPECT_EQ(sent->query, "scoreValue=4&templateCode=YQX_ASI");

  for (Type type : {Type::listType, Type::personalSatisfactionAdd}) {
    SCOPED_TRACE(static_cast<int>(type));
    got = run([&](auto ok, auto failed) {
      HomeApprovaHandel::initWithType(type).submitEvaluate(type, body(), ok, failed);
    });
    EXPECT_EQ(got.result, (os::Value{{"id", 7}}));
    sent = backend.lastRequest(kEvaluate);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "POST");
    EXPECT_EQ(sent->query, "");
    // The same two fields now travel in the body, with the score as the number 4, and the query
    // stays empty.
    EXPECT_EQ(sent->json(), (os::Value{{"scoreValue", 4}, {"templateCode", "YQX_ASI"}}));
  }
}

TEST_F(HomeApprovaHandelTest, AFailureGivesItsMessageOrTheEmptyText) {
  struct Case {
    const char* reply;
    const char* message;
  };
  const Case cases[] = {
      {R"({"success":0,"error":"模板不存在"})", "模板不存在"},
      {R"({"success":0})", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    backend.reply(kTemplate, c.reply);
    auto got = run([&](auto ok, auto failed) {
      HomeApprovaHandel::initWithType(Type::personalSatisfactionAdd)
          .requestEvaluateTemplate(body(), ok, failed);
    });
    EXPECT_FALSE(got.result);
    // An absent failure does not equal "", so the second case passes only if the failure block
    // really ran with an empty text.
    EXPECT_EQ(got.failure, c.message);
  }
}

// The separate flag is needed because a success may deliver a null record; record and failure
// alone could not tell that from no answer yet.
struct TrailOutcome {
  bool answered = false;
  std::shared_ptr<PLHomeApprovaResultModel> record;
  std::optional<std::string> failure;
};

// Hands the same kind to the service's creation and to the request, and returns once either block
// has run.
TrailOutcome askTrail(Type type, std::int64_t orderId) {
  auto body = PLOnlineCommonRequestModel::model();
  body->orderId = orderId;
  TrailOutcome outcome;
  HomeApprovaHandel::initWithType(type).requestQuoteApproveOrderDetail(
      type, body,
      [&](const std::shared_ptr<PLHomeApprovaResultModel>& record) {
        outcome.answered = true;
        outcome.record = record;
      },
      [&](const std::string& message) {
        outcome.answered = true;
        outcome.failure = message;
      });
  EXPECT_TRUE(os::MainQueue::runUntil([&] { return outcome.answered; }, 10));
  return outcome;
}

TEST_F(HomeApprovaHandelTest, TheTrailIsAGetOfTheOrderIdWhateverTheKind) {
  backend.reply(kTrail, R"({"success":1,"result":{"taskNum":"RW1"}})");
  for (Type type : {Type::listType, Type::personalSatisfactionAdd}) {
    SCOPED_TRACE(static_cast<int>(type));
    const auto got = askTrail(type, 8801);
    ASSERT_NE(got.record, nullptr);
    EXPECT_EQ(got.record->taskNum, "RW1");
    const auto sent = backend.lastRequest(kTrail);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "GET");
    EXPECT_EQ(sent->query, "orderId=8801");
  }
}

TEST_F(HomeApprovaHandelTest,
       TheTrailRecordKeepsMissingTextsEmptyAndTellsAnAbsentTrailFromAnEmptyOne) {
  struct Case {
    const char* reply;
    bool record;
    // An empty list gives 0 here, while a missing or null feeQuoteApproves gives nullopt.
    std::optional<size_t> steps;  // nullopt: the trail is absent
    const char* taskTitle;
  };
  const Case cases[] = {
      {R"({"success":1,"result":{"taskTitle":"墙面修补","quoteStatus":"B"}})", true, std::nullopt,
       "墙面修补"},
      {R"({"success":1,"result":{"feeQuoteApproves":[]}})", true, 0, ""},
      {R"({"success":1,"result":{"feeQuoteApproves":[{"status":"1"},{"dataType":"Q"}]}})", true, 2,
       ""},
      {R"({"success":1,"result":{"feeQuoteApproves":null}})", true, std::nullopt, ""},
      // A result that is not an object is no record, and no failure either.
      {R"({"success":1,"result":[{"taskTitle":"x"}]})", false, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    backend.reply(kTrail, c.reply);
    const auto got = askTrail(Type::listType, 1);
    EXPECT_FALSE(got.failure);
    // Stops the test on a mismatch, so the dereference further down is reached only with a record;
    // the case expecting none leaves the loop body at the next line.
    ASSERT_EQ(got.record != nullptr, c.record);
    if (!got.record) continue;
    const auto& r = *got.record;
    EXPECT_EQ(r.taskTitle, c.taskTitle);
    // None of the replies names these ten fields, so each must read as "" in every case; taskTitle
    // is checked apart because one reply fills it.
    for (const std::string* text :
         {&r.taskType, &r.taskId, &r.taskNum, &r.stageName, &r.roomName, &r.quoterName,
          &r.quoteTime, &r.settlementStartDate, &r.settlementEndDate, &r.responsibilityPartyNames})
      EXPECT_EQ(*text, "");
    ASSERT_EQ(r.feeQuoteApproves.has_value(), c.steps.has_value());
    if (c.steps) EXPECT_EQ(r.feeQuoteApproves->size(), *c.steps);
  }
  // The steps' texts start empty as well.
  backend.reply(kTrail, R"({"success":1,"result":{"feeQuoteApproves":[{"status":"1"}]}})");
  const auto got = askTrail(Type::listType, 1);
  ASSERT_TRUE(got.record && got.record->feeQuoteApproves);
  const auto& step = *got.record->feeQuoteApproves->at(0);
  EXPECT_EQ(step.status, "1");
  EXPECT_EQ(step.message, "");
  EXPECT_EQ(step.approverId, "");
  EXPECT_EQ(step.dataType, "");
}

TEST_F(HomeApprovaHandelTest, ATrailFailureGivesItsMessageOrTheEmptyText) {
  // Each std::pair deduces to two const char pointers, which gives the braced list the single
  // element type the loop needs.
  for (const auto& [reply, message] :
       {std::pair{R"({"success":0,"error":"报价不存在"})", "报价不存在"},
        std::pair{R"({"success":0})", ""}}) {
    SCOPED_TRACE(reply);
    backend.reply(kTrail, reply);
    const auto got = askTrail(Type::listType, 1);
    EXPECT_EQ(got.record, nullptr);
    EXPECT_EQ(got.failure, message);
  }
}

}  // namespace
