// The check-acceptance request service against the fake back-end: the wire form of every
// operation, the stored answers, reading the answers, and both services as the offline engine
// creates them by name.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/session/PLHistorySearchFileManager.h"
#include "inspection/acceptance/service/PLUIHandle.h"
#include "inspection/acceptance/service/PLUIHomeModel.h"
#include "inspection/acceptance/service/PLUIManagerModel.h"
#include "inspection/acceptance/service/PLUISignModel.h"
#include "inspection/acceptance/service/PLUIfileModel.h"
#include "inspection/rx/PLRXHandle.h"
#include "platform/os/MainQueue.h"
#include "tests/inspection/CheckHandlesFixture.h"
#include "tests/support/foundation/Session.h"

namespace {

TEST_F(CheckHandlesTest, CheckAcceptanceCallsPassOnDictionariesOnly) {
  const char* download = "yqxcka/cka/app/orders/download";
  const char* upload = "yqxcka/cka/app/orders/upload";
  PLUIHandle handle;
  auto body = PLUImodifyModel::model();
  body->cka_check_sys = PLcheckModifyUIModel::model();
  // The nested model has to be created before its time can be set. The wire form checked below
  // keeps the nesting and holds no other member.
  body->cka_check_sys->last_modified_time = 12;

  backend.reply(download, R"({"success":1,"result":{"cka_order":[]}})");
  EXPECT_EQ(outcome([&](auto s, auto f) { handle.fetchUIManageDataUpdateByModel(body, s, f); }),
            R"({"cka_order":[]})");
  auto sent = backend.lastRequest(download);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->method, "POST");
  EXPECT_EQ(sent->json(), *os::parseJSON(R"({"cka_check_sys":{"last_modified_time":12}})"));

  // A successful envelope whose result is a list reaches neither block, hence the empty outcome. A
  // caller that waits for one of its blocks would get no signal here.
  backend.reply(download, R"({"success":1,"result":[]})");
  EXPECT_EQ(outcome([&](auto s, auto f) { handle.fetchUIManageDataUpdateByModel(body, s, f); }),
            "");

  backend.reply(upload, R"({"success":0,"error":"上传失败"})");
  EXPECT_EQ(outcome([&](auto s, auto f) {
              handle.fetchUIManageDataInsertByModel(PLUIRequestModel::model(), s, f);
            }),
            "failure: 上传失败");
}

TEST_F(CheckHandlesTest, TheStorageLayerCreatesTheHandlesByName) {
  EXPECT_FALSE(PLBatchSyncHandle::create("PLNoSuchHandle"));
  // The answers differ in "from", so each outcome tells which service the created handle belongs
  // to, although both are called through the same base interface.
  backend.reply("yqxcka/cka/app/orders/download", R"({"success":1,"result":{"from":"cka"}})");
  backend.reply("yqxcka/rx/app/upload", R"({"success":1,"result":{"from":"rx"}})");

  auto check = PLBatchSyncHandle::create(PLBatchSyncHandle::kCheckAcceptance);
  ASSERT_TRUE(check);
  EXPECT_EQ(outcome([&](auto s, auto f) {
              check->fetchManageDataUpdateByModel(PLUImodifyModel::model(), s, f);
            }),
            R"({"from":"cka"})");
  auto secondLine = PLBatchSyncHandle::create(PLBatchSyncHandle::kSecondLine);
  ASSERT_TRUE(secondLine);
  EXPECT_EQ(outcome([&](auto s, auto f) {
              secondLine->fetchManageDataInsertByModel(PLRXRequestModel::model(), s, f);
            }),
            R"({"from":"rx"})");
}

// What reached the blocks of one call, in order: the results' JSON and "failure: <text>".
class Deliveries {
 public:
  // The block keeps a pointer to this object, so the object must stay at its address until the
  // request has let go of its blocks.
  PLRequest::Success success() {
    return [this](const os::Value& result) { got_.push_back(os::toJSON(result)); };
  }
  // An absent text is recorded as "failure: " with nothing after it, so it reads the same as an
  // empty one.
  PLRequest::Failure failure() {
    return [this](const std::optional<std::string>& text) {
      got_.push_back("failure: " + text.value_or(""));
    };
  }
  const std::vector<std::string>& got() const { return got_; }

 private:
  // Results and failures share one list, which keeps their order relative to each other and shows
  // a block that ran twice.
  std::vector<std::string> got_;
};

using Send = std::function<void(PLUIHandle&, PLRequest::Success, PLRequest::Failure)>;

// The interval decides the path as well as the query: 0 asks for the overview, while 7, 30 and 365
// ask for the dashboard.
std::shared_ptr<PLUIHomeModel> home(std::int64_t interval) {
  auto body = PLUIHomeModel::model();
  body->interval = interval;
  return body;
}

// A signing body with fixed batch, system and step. requestStep is the value that selects the
// path, and batch_sys_ID stays unset, so it travels as 0 unless a test fills it in.
std::shared_ptr<PLUISignModel> sign(std::int64_t requestStep) {
  auto body = PLUISignModel::model();
  body->batch_info_id = 5;
  body->sys_id = 3;
  body->step = 1;
  body->requestStep = requestStep;
  return body;
}

TEST_F(CheckHandlesTest, EveryOperationSendsItsMethodPathAndBody) {
  PLUIHandle handle;
  auto engineer = sign(6);
  // Two signature pictures travel as one text joined by a comma, not as a list.
  engineer->sign_path = "outer/cka/sign/a.png,outer/cka/sign/b.png";
  engineer->account_id = "42";
  engineer->sms_token = "tok";
  auto start = sign(4);
  start->batch_sys_ID = 9;
  // Built without sign() on purpose of the wire form: sys_id and step stay unset and must show up
  // as 0 in the expected body.
  auto next = PLUISignModel::model();
  next->batch_info_id = 5;
  next->requestStep = 5;
  auto code = sign(1);
  code->sms_code = "123456";
  // The report body carries its ids as texts, so the expected JSON has "5" where the signing
  // bodies have the number 5.
  auto report = PLUIfileModel::model();
  report->batch_info_id = "5";
  report->sys_id = "3";
  report->step = "1";
  report->file_type = "2";

  // Exactly one of query and body is set. The loop tells GET from POST by whether query is null,
  // so a GET without parameters must give "" and not nullptr.
  struct Case {
    const char* path;
    const char* method;
    const char* query;  // GET only
    const char* body;   // POST only: the JSON document
    Send send;
  };
  // Unset numbers travel as 0, unset texts not at all.
  const char* step = R"("batch_info_id":5,"sys_id":3,"step":1)";
  // The fragment `step` holds the three members shared by the signing bodies. For requestStep 0
  // the whole text becomes
  // {"batch_sys_ID":0,"batch_info_id":5,"sys_id":3,"step":1,"requestStep":0}.
  const std::string smsCode = std::string(R"({"batch_sys_ID":0,)") + step + R"(,"requestStep":0})";
  const std::string check =
      std::string(R"({"batch_sys_ID":0,)") + step + R"(,"requestStep":1,"sms_code":"123456"})";
  const std::string confirm = std::string(R"({"batch_sys_ID":0,)") + step + R"(,"requestStep":2})";
  const std::string reject = std::string(R"({"batch_sys_ID":0,)") + step + R"(,"requestStep":3})";
  const std::string started = std::string(R"({"batch_sys_ID":9,)") + step + R"(,"requestStep":4})";
  const std::string signature = std::string(R"({"batch_sys_ID":0,)") + step +
                                R"(,"requestStep":6,"sign_path":"outer/cka/sign/a.png,)"
                                R"(outer/cka/sign/b.png","account_id":"42","sms_token":"tok"})";
  // The lambdas that capture by reference use the models built above, and the bodies point into
  // the strings above, so all of these must live until the loop has ended.
  const Case cases[] = {
      {"yqxcka/cka/app/overview", "GET", "interval=0", nullptr,
       [](auto& h, auto s, auto f) { h.fetchOverviewData(home(0), s, f); }},
      {"yqxcka/cka/app/dashboard", "GET", "interval=7", nullptr,
       [](auto& h, auto s, auto f) { h.fetchOverviewData(home(7), s, f); }},
      {"yqxcka/cka/app/dashboard", "GET", "interval=30", nullptr,
       [](auto& h, auto s, auto f) { h.fetchOverviewData(home(30), s, f); }},
      {"yqxcka/cka/app/dashboard", "GET", "interval=365", nullptr,
       [](auto& h, auto s, auto f) { h.fetchOverviewData(home(365), s, f); }},
      {"yqxcka/cka/app/batch/list", "GET", "", nullptr,
       [](auto& h, auto s, auto f) {
         h.fetchCkaBatchInfoDataByModel(PLUIRequestModel::model(), s, f);
       }},
      {"yqxcka/cka/app/sign/getSmsCode", "POST", nullptr, smsCode.c_str(),
       [](auto& h, auto s, auto f) { h.fetchGetSmsCode(sign(0), s, f); }},
      {"yqxcka/cka/app/sign/verifyCode", "POST", nullptr, check.c_str(),
       [&](auto& h, auto s, auto f) { h.fetchVerifyCode(code, s, f); }},
      {"yqxcka/cka/app/sign/confirm", "POST", nullptr, confirm.c_str(),
       [](auto& h, auto s, auto f) { h.fetchSignConfirm(sign(2), s, f); }},
      {"yqxcka/cka/app/sign/reject", "POST", nullptr, reject.c_str(),
       [](auto& h, auto s, auto f) { h.fetchSignReject(sign(3), s, f); }},
      {"yqxcka/cka/app/sign/start-sign", "POST", nullptr, started.c_str(),
       [&](auto& h, auto s, auto f) { h.fetchStartSign(start, s, f); }},
      {"yqxcka/cka/app/batch/next-step", "POST", nullptr,
       R"({"batch_sys_ID":0,"batch_info_id":5,"sys_id":0,"step":0,"requestStep":5})",
       [&](auto& h, auto s, auto f) { h.fetchNextStep(next, s, f); }},
      {"yqxcka/cka/app/sign/engineer", "POST", nullptr, signature.c_str(),
       [&](auto& h, auto s, auto f) { h.fetchSignEngineer(engineer, s, f); }},
      {"yqxcka/cka/app/report-download", "POST", nullptr,
       R"({"batch_info_id":"5","sys_id":"3","step":"1","file_type":"2"})",
       [&](auto& h, auto s, auto f) { h.fetchUIReportByModel(report, s, f); }},
      {"yqxcka/cka/app/project-manager", "POST", nullptr, "{}",
       [](auto& h, auto s, auto f) { h.fetchProjectManager(PLUIManagerModel::model(), s, f); }},
  };
  for (const Case& c : cases) {
    // Three cases share the dashboard path, so the query is added to tell them apart in a failure
    // message.
    SCOPED_TRACE(std::string(c.path) + " " + (c.query ? c.query : ""));
    // Clearing the recorded requests makes the count below belong to this case alone.
    backend.reset();
    backend.reply(c.path, R"({"success":1,"result":{"ok":1}})");
    EXPECT_EQ(outcome([&](auto s, auto f) { c.send(handle, s, f); }), R"({"ok":1})");
    // Counts requests to any path, so an operation that also called a second path would be
    // noticed.
    ASSERT_EQ(backend.requests().size(), 1u);
    auto sent = backend.lastRequest(c.path);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, c.method);
    if (c.query) {
      EXPECT_EQ(sent->query, c.query);
      // A GET carries its parameters in the query only.
      EXPECT_EQ(sent->body, "");
    } else {
      EXPECT_EQ(sent->header("Content-Type").value_or(""), "application/json");
      EXPECT_EQ(sent->json(), *os::parseJSON(c.body));
    }
  }
}

// The path is the body's step alone, fixed when the request is made.
TEST_F(CheckHandlesTest, TheSigningStepChoosesThePathWhicheverOperationSendsIt) {
  PLUIHandle handle;
  // The seven operations that take a signing body, wrapped to one signature so that the same body
  // can be sent through each of them.
  const std::function<void(std::shared_ptr<PLUISignModel>, PLRequest::Success, PLRequest::Failure)>
      starters[] = {
          [&](auto b, auto s, auto f) { handle.fetchGetSmsCode(b, s, f); },
          [&](auto b, auto s, auto f) { handle.fetchVerifyCode(b, s, f); },
          [&](auto b, auto s, auto f) { handle.fetchSignConfirm(b, s, f); },
          [&](auto b, auto s, auto f) { handle.fetchSignReject(b, s, f); },
          [&](auto b, auto s, auto f) { handle.fetchStartSign(b, s, f); },
          [&](auto b, auto s, auto f) { handle.fetchNextStep(b, s, f); },
          [&](auto b, auto s, auto f) { handle.fetchSignEngineer(b, s, f); },
      };
  // Only the confirm path is given this answer. Receiving "confirmed" from every operation
  // therefore means that step 2, not the method called, chose the path.
  backend.reply("yqxcka/cka/app/sign/confirm", R"({"success":1,"result":"confirmed"})");
  for (std::size_t i = 0; i < std::size(starters); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(outcome([&](auto s, auto f) { starters[i](sign(2), s, f); }), R"("confirmed")");
    // The back-end is not reset inside this loop, so the requests add up: one after the first
    // operation (i = 0), seven after the last.
    EXPECT_EQ(backend.requests().size(), i + 1);
    EXPECT_EQ(backend.requests().back().path, "yqxcka/cka/app/sign/confirm");
  }

  // A step outside the table: nothing goes out and the failure block runs once.
  backend.reset();
  for (const auto& start : starters) {
    int successes = 0;
    int failures = 0;
    // The steps that have a path run from 0 to 6, so 7 is the first number past them.
    start(
        sign(7), [&](const os::Value&) { ++successes; },
        [&](const std::optional<std::string>&) { ++failures; });
    // Waiting until everything has settled, rather than for the first block, lets a second call of
    // the failure block or a late success still be counted.
    ASSERT_TRUE(requestsSettled());
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 1);
  }
  // Checked once after all seven operations, as none of them may have sent anything.
  EXPECT_TRUE(backend.requests().empty());
}

TEST_F(CheckHandlesTest, TheCodeChecksTokenTravelsBackWithTheSignature) {
  PLUIHandle handle;
  backend.reply("yqxcka/cka/app/sign/verifyCode", R"({"success":1,"result":"tok-81"})");
  backend.reply("yqxcka/cka/app/sign/engineer", R"({"success":1,"result":{}})");
  // Stays empty until the code check has answered, which makes it both the value to pass on and
  // the condition to wait for.
  std::optional<std::string> token;
  auto check = sign(1);
  check->sms_code = "123456";
  // No failure block is passed. If the check failed, the token would stay empty and the assertion
  // on the wait would end the test.
  handle.fetchVerifyCode(check,
                         [&](const os::Value& result) { token = PLUIHandle::smsTokenOf(result); });
  ASSERT_TRUE(pumpUntil([&] { return token.has_value(); }));
  auto engineer = sign(6);
  engineer->account_id = "42";
  // The token has to be copied into the signing body by the caller; the handle is not asked to
  // remember it between the two calls.
  engineer->sms_token = token;
  EXPECT_EQ(outcome([&](auto s, auto f) { handle.fetchSignEngineer(engineer, s, f); }), "{}");
  auto sent = backend.lastRequest("yqxcka/cka/app/sign/engineer");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->json()["sms_token"], "tok-81");
}

TEST_F(CheckHandlesTest, AnswersAreReadLeniently) {
  struct TokenCase {
    const char* result;
    std::optional<std::string> token;
  };
  // A text or a number counts as a token, the number being turned into text. An empty text, null
  // or a dictionary gives no token, even when the dictionary has a member called token.
  const TokenCase tokens[] = {
      {R"("abc")", "abc"},
      {"12345", "12345"},
      {R"("")", std::nullopt},
      {"null", std::nullopt},
      {R"({"token":"abc"})", std::nullopt},
  };
  for (const auto& c : tokens) {
    SCOPED_TRACE(c.result);
    EXPECT_EQ(PLUIHandle::smsTokenOf(*os::parseJSON(c.result)), c.token);
  }

  // The address is optional, whereas the news is a plain text that falls back to "".
  struct ReportCase {
    const char* result;
    std::optional<std::string> address;
    std::string news;
  };
  // An address counts only as a non-empty text inside a dictionary, and the literal text "(null)"
  // counts as none. News that is a number is dropped, so 7 gives "" and not "7". The "(null)" case
  // needs the raw-string delimiter x, because its content contains the characters that would
  // otherwise close the literal.
  const ReportCase reports[] = {
      {R"({"downloadUrl":"https://files.example/r.pdf","asyncNews":"x"})",
       "https://files.example/r.pdf", "x"},
      {R"({"downloadUrl":"","asyncNews":"报告将发送至邮箱"})", std::nullopt, "报告将发送至邮箱"},
      {R"x({"downloadUrl":"(null)"})x", std::nullopt, ""},
      {R"({"downloadUrl":null,"asyncNews":7})", std::nullopt, ""},
      {R"({"downloadUrl":["https://files.example/r.pdf"]})", std::nullopt, ""},
      {R"("https://files.example/r.pdf")", std::nullopt, ""},
  };
  for (const auto& c : reports) {
    SCOPED_TRACE(c.result);
    const os::Value result = *os::parseJSON(c.result);
    EXPECT_EQ(PLUIHandle::reportAddressOf(result), c.address);
    EXPECT_EQ(PLUIHandle::reportNewsOf(result), c.news);
  }

  // One list row per object; "id" gives the batch key.
  const auto rows =
      PLUIHandle::batchRowsOf(*os::parseJSON(R"([{"id":12,"name":"一期"},3,{"id":"13"}])"));
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[0]->batchID, "12");
  EXPECT_EQ((*rows)[0]->name, "一期");
  EXPECT_EQ((*rows)[1]->batchID, "13");
  // Something other than a list gives a null pointer, which a caller can tell apart from a list
  // without rows.
  EXPECT_FALSE(PLUIHandle::batchRowsOf(os::Value::object()));
}

// The stored operations, each over its slot: the overview (10017), one dashboard period (10018)
// and the project managers (10019). The rounds run in order, so a round finds what the one before
// it stored.
TEST_F(CheckHandlesTest, StoredAnswersComeFirstAndFailuresOnlyWithoutOne) {
  // The slots are kept per user, so the user signed in here must be the "A1" whose files are read
  // below.
  signInUser("A1");
  // The first and second answers have the kind the slot accepts; otherKind has the opposite one.
  // The overview and the dashboard store dictionaries and get a list there, the project managers
  // store a list and get a dictionary.
  struct Slot {
    const char* name;
    const char* path;
    std::int64_t type;
    Send send;
    const char* first;
    const char* second;
    const char* otherKind;
  };
  const Slot slots[] = {
      {"overview", "yqxcka/cka/app/overview", 10017,
       [](auto& h, auto s, auto f) { h.fetchOverviewData(home(0), s, f); }, R"({"total":1})",
       R"({"total":2})", "[1]"},
      {"dashboard", "yqxcka/cka/app/dashboard", 10018,
       [](auto& h, auto s, auto f) { h.fetchOverviewData(home(30), s, f); }, R"({"rate":1})",
       R"({"rate":2})", "[1]"},
      {"project managers", "yqxcka/cka/app/project-manager", 10019,
       [](auto& h, auto s, auto f) { h.fetchProjectManager(PLUIManagerModel::model(), s, f); },
       R"([{"project_id":"P1"}])", R"([{"project_id":"P2"}])", R"({"project_id":"P3"})"},
  };
  auto envelope = [](const char* result) {
    return std::string(R"({"success":1,"result":)") + result + "}";
  };
  for (const Slot& slot : slots) {
    SCOPED_TRACE(slot.name);
    // Reads the slot's file directly instead of asking the handle, so it shows what really reached
    // the disk. A slot without a file reads as "".
    auto stored = [&]() -> std::string {
      auto file = os::plist::readFile(PLHistorySearchFileManager::filePath(slot.type, "A1"));
      return file ? os::toJSON(*file) : "";
    };
    struct Round {
      const char* what;
      std::string reply;  // empty: no network
      std::vector<std::string> delivered;
      std::string storedAfter;
    };
    // For the overview, round three delivers and stores {"total":1}. Round four delivers that
    // stored 1 first, then the fresh {"total":2}, which replaces it. The next two rounds deliver
    // only the stored 2, since a failure is kept from the caller once something was stored. The
    // last round delivers the stored 2 and then [1], but [1] is of the wrong kind for the slot and
    // 2 stays on disk.
    const Round rounds[] = {
        {"nothing stored, failure", R"({"success":0,"error":"无权限"})", {"failure: 无权限"}, ""},
        {"nothing stored, no network", "", {"failure: "}, ""},
        {"nothing stored, answer", envelope(slot.first), {slot.first}, slot.first},
        {"stored, answer", envelope(slot.second), {slot.first, slot.second}, slot.second},
        {"stored, no network", "", {slot.second}, slot.second},
        {"stored, failure", R"({"success":0,"error":"无权限"})", {slot.second}, slot.second},
        {"stored, answer of another kind",
         envelope(slot.otherKind),
         {slot.second, slot.otherKind},
         slot.second},
    };
    for (const Round& round : rounds) {
      SCOPED_TRACE(round.what);
      if (round.reply.empty()) {
        // Nothing is expected to listen on this port, so the connection is refused and the request
        // fails without an answer from any server.
        PLHTTPManager::shareManager().setBaseUrl("http://127.0.0.1:1/api/v1/");
      } else {
        backend.reply(slot.path, round.reply);
      }
      // A new handle for each round means that what was stored earlier can only come from the
      // slot, not from a member of the handle.
      PLUIHandle handle;
      Deliveries deliveries;
      slot.send(handle, deliveries.success(), deliveries.failure());
      // A round may deliver twice, so it waits for the requests to end instead of stopping at the
      // first delivery.
      ASSERT_TRUE(requestsSettled());
      // Put back before the checks, because the assertion below can leave the test and the next
      // round needs the fake back-end again.
      PLHTTPManager::shareManager().setBaseUrl(backend.baseUrl());
      // An expected "failure: " without a text stands for any failure text, so here only the
      // number of deliveries and the prefix are compared.
      if (round.delivered.size() == 1 && round.delivered[0] == "failure: ") {
        // The request layer's own text for a refused connection.
        ASSERT_EQ(deliveries.got().size(), 1u);
        EXPECT_EQ(deliveries.got()[0].rfind("failure: ", 0), 0u);
      } else {
        EXPECT_EQ(deliveries.got(), round.delivered);
      }
      EXPECT_EQ(stored(), round.storedAfter);
    }
  }
}

// Every period reads and writes the one dashboard slot; the overview has its own.
TEST_F(CheckHandlesTest, EveryPeriodStartsFromTheOneDashboardSlot) {
  signInUser("A1");
  // The seeded value differs from every answer the back-end gives, so a delivery of {"rate":0}
  // must have come from the slot.
  ASSERT_TRUE(PLHistorySearchFileManager::writeHistoryDictionaryData(
      *os::parseJSON(R"({"rate":0})"), PLUIHandle::kDashboardHistory, "A1"));
  // The answer repeats the query of its request, which ties each delivery to the period that asked
  // for it.
  backend.respond("yqxcka/cka/app/dashboard", [](const FakeBackend::Request& request) {
    FakeBackend::Reply reply;
    reply.body =
        os::toJSON(os::Value{{"success", 1}, {"result", os::Value{{"for", request.query}}}});
    return reply;
  });
  backend.reply("yqxcka/cka/app/overview", R"({"success":1,"result":{"for":"overview"}})");
  PLUIHandle handle;
  // The blocks point at the Deliveries objects inside the map. A std::map does not move its
  // elements when others are inserted, so those pointers stay valid while the loop adds intervals.
  std::map<std::int64_t, Deliveries> deliveries;
  // All four requests are started before the test waits, so each of the three periods is expected
  // to start from the seeded slot and not from another period's answer. The 0 goes to the
  // overview.
  for (std::int64_t interval : {7, 30, 365, 0}) {
    handle.fetchOverviewData(home(interval), deliveries[interval].success(),
                             deliveries[interval].failure());
  }
  ASSERT_TRUE(requestsSettled());
  for (std::int64_t interval : {7, 30, 365}) {
    SCOPED_TRACE(interval);
    const std::string fresh =
        os::toJSON(os::Value{{"for", "interval=" + std::to_string(interval)}});
    EXPECT_EQ(deliveries[interval].got(), (std::vector<std::string>{R"({"rate":0})", fresh}));
  }
  // The overview gets one delivery only: its own slot is empty, and the seeded dashboard slot must
  // not leak into it.
  EXPECT_EQ(deliveries[0].got(), std::vector<std::string>{R"({"for":"overview"})"});
  // The last answer written stays.
  const auto slot = PLHistorySearchFileManager::readHistoryDictionaryDataWithSearchType(
      PLUIHandle::kDashboardHistory, "A1");
  ASSERT_TRUE(slot);
  // The three answers may arrive in any order, so the check only asks that one of the periods was
  // stored, neither the seed nor the overview's answer.
  EXPECT_EQ(os::stringOr((*slot)["for"]).rfind("interval=", 0), 0u);
}

TEST_F(CheckHandlesTest, PageAddressesAskByTypeAndAnswerOffTheMainThread) {
  auto handle = std::make_shared<PLUIHandle>();
  struct Case {
    const char* path;
    std::function<void(PLUIHandle::PageResult, PLUIHandle::Failure)> send;
    const char* type;
  };
  const Case cases[] = {
      {"uaa/app/dashboard", [&](auto r, auto f) { handle->homeToGetDashboard("0", r, f); }, "0"},
      {"uaa/app/getQuickBiUrl4App",
       [&](auto r, auto f) { handle->homeToGetQuickBiUrl4App("3", r, f); }, "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    backend.reply(c.path, R"({"success":1,"result":"https://page.example/x"})");
    // Atomic because the block sets it on another thread while the test's thread reads it in the
    // wait.
    std::atomic<bool> done{false};
    // Starts as true so that the check below passes only if the block has really run and found
    // itself off the main thread.
    std::atomic<bool> onMain{true};
    std::string address;
    c.send(
        [&](const os::Value& result) {
          onMain = os::MainQueue::isMainThread();
          address = os::stringOr(result);
          // Set after the address and the thread flag. The address is a plain string, and this
          // atomic store is what makes it ready to be read once the wait sees done.
          done = true;
          os::MainQueue::async([] {});  // wakes the waiting main queue
        },
        [&](const std::optional<std::string>&) { done = true; });
    // The failure block also sets done, so an unexpected failure ends the wait at once and shows
    // up as an empty address.
    ASSERT_TRUE(pumpUntil([&] { return done.load(); }));
    EXPECT_EQ(address, "https://page.example/x");
    EXPECT_FALSE(onMain.load());
    auto sent = backend.lastRequest(c.path);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "GET");
    EXPECT_EQ(sent->query, std::string("type=") + c.type);

    backend.reply(c.path, R"({"success":0,"error":"暂无权限"})");
    std::optional<std::string> failure;
    // Still true from the first call; without this the next wait would end before the failure had
    // arrived.
    done = false;
    // A success here ends the wait too, and then leaves failure empty for the comparison to catch.
    c.send([&](const os::Value&) { done = true; },
           [&](const std::optional<std::string>& text) {
             failure = text;
             done = true;
           });
    ASSERT_TRUE(pumpUntil([&] { return done.load(); }));
    EXPECT_EQ(failure, "暂无权限");
  }
}

}  // namespace
