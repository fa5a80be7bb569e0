// The process request kinds against the fake back-end: the path, method and encoding of each
// kind, empty and paged bodies, the result handed over alone, and the progress-state codes.
#include "missions/process/PLMissionProcessRequest.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "missions/process/PLMissionProcessRequestModel.h"
#include "tests/missions/process/ProcessTest.h"

namespace {

// An empty string is read as JSON null because nlohmann's parse throws on empty input. A request
// sent without a body therefore compares as null and fails a check against {} instead of aborting
// the test. Comparing parsed values also makes key order and spacing irrelevant.
nlohmann::json plain(const std::string& json) {
  return nlohmann::json::parse(json.empty() ? "null" : json);
}

}  // namespace

class PLMissionProcessRequestTest : public ProcessTest {
 protected:
  // Sends the kind with the body; the request as the back-end got it.
  std::optional<FakeBackend::Request> send(std::int64_t kind,
                                           std::shared_ptr<PLRequestRootModel> body) {
    // The table tests call send() once per kind on the same back-end, so requests left from the
    // previous kind would break the count taken below.
    backend.reset();
    auto request = std::make_shared<PLMissionProcessRequest>(std::move(body), kind);
    // The outcome of run() is dropped on purpose: these callers look at what was sent, so it does
    // not matter whether the answer counted as a success or a failure.
    run([&](Done done, Failure failed) {
      request->fetchInfoRequest([done](const os::Value&) { done(); }, failed);
    });
    auto all = backend.requests();
    // No request and several requests both give nullopt, so a caller's ASSERT_TRUE(sent) also
    // proves that one fetch sends exactly one request.
    if (all.size() != 1) return std::nullopt;
    return all.front();
  }
  // Sets the order id and nothing else. The expected {"orderId":"42"} relies on unset fields being
  // left out of the encoded body.
  static std::shared_ptr<PLMissionProcessRequestModel> order(const std::string& id) {
    auto body = PLMissionProcessRequestModel::model();
    body->orderId = id;
    return body;
  }
};

TEST_F(PLMissionProcessRequestTest, EachKindTravelsByItsRow) {
  struct Case {
    std::int64_t kind;
    const char* method;
    const char* path;
    const char* query;  // GET only; POST kinds carry {"orderId": "42"} as JSON
  };
  // The same body, order("42"), goes in for each row, so the query column shows what a kind does
  // with it. Kind 9 turns it into orderId=42, while kind 8 ignores it and sends its fixed
  // typeCode=OPCR. A new kind needs a row here.
  const Case cases[] = {
      {0, "POST", "cs/task/theNewContact", ""},
      {1, "POST", "cs/task/csOrderAssignmentAdd", ""},
      {2, "POST", "cs/task/intNewProcess", ""},
      {3, "POST", "cs/task/intNewReport", ""},
      {4, "POST", "cs/task/maintenanceWorker", ""},
      {5, "POST", "cs/task/setProcessList", ""},
      {6, "POST", "app/task/setBuilderScope", ""},
      {7, "POST", "cs/task/closeApproval", ""},
      {8, "GET", "yqxbase/base/dic/query", "typeCode=OPCR"},  // the body is never sent
      {9, "GET", "app/task/queryTemplate", "orderId=42"},
      {10, "POST", "app/task/queryMaintener", ""},
      {11, "POST", "app/task/queryDimension", ""},
      {12, "POST", "cs/task/theNewMaintenanceWorker", ""},
      {13, "GET", "app/task/queryPgpl", "orderId=42"},
      {14, "GET", "app/task/queryContractResponsibilityParty", "orderId=42"},
      {15, "POST", "pc/cs/order/app/queryFlowsByProject", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    auto sent = send(c.kind, order("42"));
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, c.method);
    EXPECT_EQ(sent->path, c.path);
    EXPECT_EQ(sent->query, c.query);
    // The std::string makes this a comparison of characters; comparing the const char* with the
    // literal directly would compare addresses.
    if (std::string(c.method) == "POST") {
      EXPECT_EQ(sent->header("Content-Type"), "application/json");
      EXPECT_EQ(plain(sent->body), nlohmann::json({{"orderId", "42"}}));
    } else {
      // The raw text is compared here, not the parsed value, so a GET that carried "null" or "{}"
      // as its body would fail.
      EXPECT_EQ(sent->body, "");
    }
  }
}

TEST_F(PLMissionProcessRequestTest, AnEmptyBodyIsAnEmptyObjectOrNoQuery) {
  // A sample of the POST kinds. An object is expected rather than null, so a POST that sent no
  // body would fail, since plain("") is null.
  for (std::int64_t kind : {0, 3, 15}) {
    auto sent = send(kind, PLMissionProcessRequestModel::model());
    ASSERT_TRUE(sent);
    EXPECT_EQ(plain(sent->body), nlohmann::json::object()) << kind;
  }
  // GET kinds whose query comes from the body. Kind 8 is left out because its query is fixed and
  // would not be empty.
  for (std::int64_t kind : {9, 13, 14}) {
    auto sent = send(kind, PLMissionProcessRequestModel::model());
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->query, "") << kind;
  }
}

TEST_F(PLMissionProcessRequestTest, APagedBodyCarriesItsPageInTheAddressOnly) {
  // One body serves both sends below, so encoding it for the POST must leave its paging fields in
  // place for the GET.
  auto body = order("42");
  body->isPage = true;
  body->pageSize = 50;
  body->pageNo = 2;
  auto post = send(15, body);
  ASSERT_TRUE(post);
  // Size comes before number, and isPage itself appears neither here nor in the JSON. For the GET
  // the page parts come first and the body's own fields follow: pageSize=50&pageNo=2&orderId=42.
  EXPECT_EQ(post->query, "pageSize=50&pageNo=2");
  EXPECT_EQ(plain(post->body), nlohmann::json({{"orderId", "42"}}));
  auto get = send(13, body);
  ASSERT_TRUE(get);
  EXPECT_EQ(get->query, "pageSize=50&pageNo=2&orderId=42");
}

// Whatever shape the envelope's result has, the success block gets exactly it.
TEST_F(PLMissionProcessRequestTest, TheSuccessBlockGetsTheResultAlone) {
  // An object, an array, a string and a bare 0. The 0 matters because a truthiness test on the
  // result would lose it.
  for (const char* result : {R"({"id":"r1"})", R"([1,"two"])", R"("plain text")", "0"}) {
    backend.reply("cs/task/intNewReport", ok(result));
    auto request = std::make_shared<PLMissionProcessRequest>(order("42"), 3);
    // The optional tells "no callback yet" from "called with a null value", which a plain
    // os::Value could not do.
    std::optional<os::Value> got;
    // The failure block stores a null value, so the wait below ends at once and the comparison
    // fails, instead of the test running into the time limit.
    request->fetchInfoRequest([&](const os::Value& value) { got = value; },
                              [&](const std::optional<std::string>&) { got = os::Value(); });
    ASSERT_TRUE(pumpUntil([&] { return got.has_value(); }));
    EXPECT_EQ(plain(os::toJSON(*got)), plain(result));
  }
}

TEST_F(PLMissionProcessRequestTest, AFailureHandsOverTheServersText) {
  // The envelope itself reports the failure: success is 0 and the text stands in error, which must
  // reach the failure block unchanged.
  backend.reply("cs/task/theNewContact", R"({"success":0,"error":"工单不存在"})");
  auto request = std::make_shared<PLMissionProcessRequest>(order("42"), 0);
  auto outcome = run([&](Done done, Failure failed) {
    request->fetchInfoRequest([done](const os::Value&) { done(); }, failed);
  });
  EXPECT_EQ(outcome.failures, 1);
  EXPECT_EQ(outcome.failureText, "工单不存在");
}

// The report states travel as codes and read back as texts; the send and read sides differ only
// where a state is never sent or never read.
TEST(PLMissionProcessRequestModel, ProgressStatesAndTheirCodes) {
  struct Case {
    std::string text;
    std::string sentAs;
  };
  // A text without a code is sent as it stands. 验收不通过 is such a text although JZ16 reads back as
  // it, so that state does not make the round trip, whereas 备货中 goes to JZ11 and back.
  const Case sent[] = {
      {"备货中", "JZ11"},   {"实施中", "JZ12"},
      {"已完成", "JZ13"},   {"非正常关闭", "JZ14"},
      {"维修完成", "JZ15"}, {"工长已验收", "JZ17"},
      {"验收通过", "JZ18"}, {"验收不通过", "验收不通过"},
      {"待处理", "待处理"}, {"", ""},
  };
  for (const auto& c : sent)
    EXPECT_EQ(PLMissionProcessRequestModel::progressStatusCode(c.text), c.sentAs) << c.text;

  struct ReadCase {
    std::optional<std::string> code;
    std::string text;
  };
  // 非正常关闭 is the fallback as well as the text of JZ14. An unknown code such as JZ99, no code at
  // all, and a text given in place of a code, such as 实施中, all read as it.
  const ReadCase read[] = {
      {"JZ11", "备货中"},           {"JZ12", "实施中"},       {"JZ13", "已完成"},
      {"JZ15", "维修完成"},         {"JZ16", "验收不通过"},   {"JZ17", "工长已验收"},
      {"JZ18", "验收通过"},         {"JZ14", "非正常关闭"},   {"JZ99", "非正常关闭"},
      {std::nullopt, "非正常关闭"}, {"实施中", "非正常关闭"},
  };
  for (const auto& c : read)
    EXPECT_EQ(PLMissionProcessRequestModel::progressStatusText(c.code), c.text)
        << c.code.value_or("none");
}
