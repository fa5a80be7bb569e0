#include "foundation/net/PLRequest.h"

#include <gtest/gtest.h>

#include <mutex>

#include "platform/os/Completion.h"
#include "platform/os/Format.h"
#include "tests/foundation/net/NetTest.h"
#include "tests/support/platform/Quiet.h"

namespace {

class PLSearchBody : public PLModel<PLSearchBody, PLRequestRootModel> {
 public:
  std::optional<std::string> name;
  int64_t count = 0;

  static Fields fields() { return {PL_FIELD(name), PL_FIELD(count)}; }
};

std::shared_ptr<PLSearchBody> body(bool isPage, int64_t pageNo = 1) {
  auto b = PLSearchBody::model();
  b->name = "x";
  b->isPage = isPage;
  b->pageNo = pageNo;
  return b;
}

// A feature request class as every feature writes one: a fixed table of kinds.
class PLSampleRequest final : public PLRequest {
 public:
  enum Kind : std::int64_t { List = 1, Save = 2, Remove = 3 };

  using PLRequest::PLRequest;
  PLSampleRequest(std::shared_ptr<PLRequestRootModel> body, std::int64_t kind)
      : PLRequest(std::move(body)) {
    setupKind(kKinds, kind);
  }
  void fetchSample(Success success, Failure failure) {
    sendKind(std::move(success), std::move(failure));
  }

  void uploadRequestFailureInfoToBuglyWithErrorInfo(
      const os::Value& errorInfo, const std::optional<std::string>& requestApi) override {
    reports.emplace_back(errorInfo, requestApi);
  }
  std::vector<std::pair<os::Value, std::optional<std::string>>> reports;

 private:
  static constexpr PLRequestKind kKinds[] = {
      {List, "/sample/list", PLRequestVerb::Get},
      {Save, "sample/save", PLRequestVerb::Post, PLBodyStyle::Json},
      {Remove, "sample/remove"},
  };
};

struct Outcome {
  int successes = 0;
  int failures = 0;
  os::Value result;
  std::optional<std::string> message;
};

class Request : public NetTest {
 protected:
  // Starts through `start` and waits until one of the blocks ran.
  Outcome run(const std::function<void(PLRequest::Success, PLRequest::Failure)>& start) {
    auto outcome = std::make_shared<Outcome>();
    start(
        [outcome](const os::Value& result) {
          ++outcome->successes;
          outcome->result = result;
        },
        [outcome](const std::optional<std::string>& message) {
          ++outcome->failures;
          outcome->message = message;
        });
    EXPECT_TRUE(pumpUntil([&] { return outcome->successes + outcome->failures > 0; }));
    return *outcome;
  }
};

TEST_F(Request, PagingGoesToTheQueryAndNeverTheBody) {
  backend.reply("list", R"({"success":1,"result":[]})");
  struct Case {
    std::string road;
    bool isPage;
    std::string query;
    std::string formBody;
    os::Value jsonBody;
  };
  const os::Value fields = {{"name", "x"}, {"count", 0}};
  const Case cases[] = {
      {"form", true, "pageSize=20&pageNo=2", "count=0&name=x", nullptr},
      {"json", true, "pageSize=20&pageNo=2", "", fields},
      {"get", true, "pageSize=20&pageNo=2&count=0&name=x", "", nullptr},
      {"form", false, "", "count=0&name=x", nullptr},
      {"json", false, "", "", fields},
      {"get", false, "count=0&name=x", "", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.road + (c.isPage ? " paged" : ""));
    auto request = std::make_shared<PLSampleRequest>(body(c.isPage, 2));
    request->setUrl("list");
    request->setIsNeedBodyToSendParas(c.road == "json");
    run([&](auto s, auto f) {
      c.road == "get" ? request->getRequest(s, f) : request->startRequest(s, f);
    });
    EXPECT_EQ(request->url(), c.isPage ? "list?pageSize=20&pageNo=2" : "list");
    auto sent = backend.lastRequest("list");
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, c.road == "get" ? "GET" : "POST");
    EXPECT_EQ(sent->query, c.query);
    if (c.road == "json") {
      EXPECT_EQ(sent->json(), c.jsonBody);
    } else {
      EXPECT_EQ(sent->body, c.formBody);
    }
  }
}

// A request started again, by a second subscription or for the next page, sends its own path with
// the current page, never the query of an earlier start on top.
TEST_F(Request, EveryStartOfOneRequestPagesItsOwnPath) {
  backend.reply("list", R"({"success":1,"result":[]})");
  struct Case {
    std::string start;
    std::string firstQuery;
    std::string nextPageQuery;
  };
  const Case cases[] = {
      {"signal", "pageSize=20&pageNo=2", "pageSize=20&pageNo=3"},
      {"form", "pageSize=20&pageNo=2", "pageSize=20&pageNo=3"},
      {"get", "pageSize=20&pageNo=2&count=0&name=x", "pageSize=20&pageNo=3&count=0&name=x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.start);
    backend.reset();
    backend.reply("list", R"({"success":1,"result":[]})");
    auto b = body(true, 2);
    auto request = std::make_shared<PLSampleRequest>(b);
    request->setUrl("list");
    auto start = [&] {
      if (c.start == "signal") {
        auto signal = request->signal();
        bool done = false;
        signal.subscribe([](const os::Value&) {}, [&](const PLSignalError&) { done = true; },
                         [&] { done = true; });
        ASSERT_TRUE(pumpUntil([&] { return done; }));
      } else {
        run([&](auto s, auto f) {
          c.start == "get" ? request->getRequest(s, f) : request->startRequest(s, f);
        });
      }
    };
    start();
    start();
    b->pageNo = 3;
    start();
    std::vector<std::string> queries;
    for (const auto& sent : backend.requests("list")) queries.push_back(sent.query);
    EXPECT_EQ(queries, (std::vector<std::string>{c.firstQuery, c.firstQuery, c.nextPageQuery}));
    EXPECT_EQ(request->url(), "list?pageSize=20&pageNo=3");

    // A path set between starts is the one paged.
    backend.reply("other", R"({"success":1,"result":[]})");
    request->setUrl("other");
    start();
    EXPECT_EQ(backend.lastRequest("other")->query, c.nextPageQuery);
  }
}

TEST_F(Request, AListBodyTravelsAsAJsonArray) {
  backend.reply("batch", R"({"success":1,"result":"ok"})");
  auto first = PLSearchBody::model();
  first->name = "a";
  auto second = PLSearchBody::model();
  second->count = 2;
  second->isPage = true;  // elements travel whole
  auto request = std::make_shared<PLSampleRequest>(PLRequest::Records{first, second});
  request->setUrl("batch");
  request->setIsNeedBodyToSendParas(true);
  EXPECT_EQ(run([&](auto s, auto f) { request->startRequest(s, f); }).result, "ok");
  auto sent = backend.lastRequest("batch");
  ASSERT_TRUE(sent);
  EXPECT_EQ(
      sent->json(),
      (os::Value{{{"isPage", false}, {"pageSize", 20}, {"pageNo", 1}, {"name", "a"}, {"count", 0}},
                 {{"isPage", true}, {"pageSize", 20}, {"pageNo", 1}, {"count", 2}}}));
}

TEST_F(Request, KindTablePicksPathVerbAndBodyStyle) {
  backend.reply("sample/list", R"({"success":1,"result":"listed"})");
  backend.reply("sample/save", R"({"success":1,"result":"saved"})");
  backend.reply("sample/remove", R"({"success":1,"result":"removed"})");
  struct Case {
    std::int64_t kind;
    std::string path, method, contentType, result;
  };
  const Case cases[] = {
      {PLSampleRequest::List, "sample/list", "GET", "", "listed"},
      {PLSampleRequest::Save, "sample/save", "POST", "application/json", "saved"},
      {PLSampleRequest::Remove, "sample/remove", "POST", "application/x-www-form-urlencoded",
       "removed"},
  };
  for (const auto& c : cases) {
    auto request = std::make_shared<PLSampleRequest>(body(false), c.kind);
    EXPECT_EQ(request->kind(), c.kind);
    EXPECT_EQ(run([&](auto s, auto f) { request->fetchSample(s, f); }).result, c.result);
    auto sent = backend.lastRequest(c.path);
    ASSERT_TRUE(sent) << c.path;
    EXPECT_EQ(sent->method, c.method);
    EXPECT_EQ(sent->header("Content-Type").value_or(""), c.contentType);
  }

  // A kind outside the table has no path: it fails, once, without being sent.
  auto unknown = std::make_shared<PLSampleRequest>(body(true), 99);
  EXPECT_EQ(unknown->url(), std::nullopt);
  Outcome out = run([&](auto s, auto f) { unknown->fetchSample(s, f); });
  EXPECT_EQ(out.failures, 1);
  EXPECT_EQ(out.message, std::nullopt);
  EXPECT_EQ(backend.requests().size(), 3u);
}

TEST_F(Request, ExactlyOneBlockRunsAndFailuresAreReportedFirst) {
  backend.reply("ok", R"({"success":1,"result":{"id":7}})");
  backend.reply("no", R"({"success":0,"error":"无权限"})");
  backend.reply("empty", R"({"success":1})");
  for (bool json : {false, true}) {
    SCOPED_TRACE(json ? "json" : "form");
    auto make = [&](const std::string& path) {
      auto request = std::make_shared<PLSampleRequest>(body(false));
      request->setUrl(path);
      request->setIsNeedBodyToSendParas(json);
      return request;
    };
    auto ok = make("ok");
    Outcome out = run([&](auto s, auto f) { ok->startRequest(s, f); });
    EXPECT_EQ(out.successes, 1);
    EXPECT_EQ(out.result, (os::Value{{"id", 7}}));
    EXPECT_TRUE(ok->reports.empty());

    auto no = make("no");
    out = run([&](auto s, auto f) { no->startRequest(s, f); });
    EXPECT_EQ(out.failures, 1);
    EXPECT_EQ(out.message, "无权限");
    ASSERT_EQ(no->reports.size(), 1u);
    EXPECT_EQ(no->reports[0].first, (os::Value{{"msg", "无权限"}}));
    EXPECT_EQ(no->reports[0].second, "no");

    auto empty = make("empty");
    out = run([&](auto s, auto f) { empty->startRequest(s, f); });
    EXPECT_EQ(out.failures, 1);
    EXPECT_EQ(out.message, std::nullopt);
  }
}

// Whatever the road and however the exchange ends, the caller hears one answer and the request
// then lets go of itself: one block for an answer, none for one that ends the session, and no
// answer owed is silently dropped on the way.
TEST_F(Request, EveryRoadAnswersOnceWhateverTheOutcome) {
  // Drops may be reported on the session's worker as well as on the main thread.
  struct DropWatch {
    DropWatch() {
      os::setDroppedCompletionHandler([this](const os::SourceLocation& made) {
        std::lock_guard<std::mutex> lock(mutex);
        places.push_back(os::format("%s:%u", made.file_name(), static_cast<unsigned>(made.line())));
      });
    }
    ~DropWatch() { os::setDroppedCompletionHandler(nullptr); }
    std::vector<std::string> seen() {
      std::lock_guard<std::mutex> lock(mutex);
      return places;
    }
    std::mutex mutex;
    std::vector<std::string> places;
  } dropped;
  FakeBackend::Reply envelopeFailure;
  envelopeFailure.body = R"({"success":0,"error":"无权限"})";
  FakeBackend::Reply lost;
  lost.body = R"({"success":1,"result":"never whole"})";
  lost.drop = true;
  FakeBackend::Reply hang;
  hang.hang = true;
  FakeBackend::Reply forbidden;
  forbidden.status = 403;
  forbidden.body = R"({"success":1,"result":{}})";
  backend.reply("ok", R"({"success":1,"result":1})");
  backend.reply("refused", envelopeFailure);
  backend.reply("lost", lost);
  backend.reply("slow", hang);
  backend.reply("guarded", forbidden);

  struct Case {
    std::string path;
    bool timesOut;
    int successes, failures;
  };
  const Case cases[] = {
      {"ok", false, 1, 0},  {"refused", false, 0, 1}, {"lost", false, 0, 1},
      {"slow", true, 0, 1}, {"guarded", false, 0, 0},
  };
  for (auto kind : {PLSampleRequest::List, PLSampleRequest::Remove, PLSampleRequest::Save}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(os::format("kind %@ %@", static_cast<std::int64_t>(kind), c.path));
      auto outcome = std::make_shared<Outcome>();
      auto request = std::make_shared<PLSampleRequest>(body(false), kind);
      request->setUrl(c.path);
      std::weak_ptr<PLRequest> weak = request;
      const size_t before = backend.requests(c.path).size();
      request->fetchSample([outcome](const os::Value&) { ++outcome->successes; },
                           [outcome](const std::optional<std::string>&) { ++outcome->failures; });
      request.reset();
      ASSERT_TRUE(pumpUntil([&] { return backend.requests(c.path).size() > before; }));
      if (c.timesOut) os::Clock::advance(60);
      ASSERT_TRUE(pumpUntil([&] { return weak.expired(); }));
      // Room for a late second answer: time passes beyond every time-out and the queue drains.
      os::Clock::advance(120);
      ASSERT_TRUE(waitUntilQuiet());
      EXPECT_EQ(outcome->successes, c.successes);
      EXPECT_EQ(outcome->failures, c.failures);
    }
  }
  EXPECT_EQ(dropped.seen(), std::vector<std::string>{});
}

TEST_F(Request, AStartedRequestLivesUntilItsBlockRan) {
  backend.reply("ok", R"({"success":1,"result":1})");
  bool called = false;
  std::weak_ptr<PLRequest> weak;
  {
    auto request = std::make_shared<PLSampleRequest>(body(false));
    request->setUrl("ok");
    weak = request;
    request->startRequest([&](const os::Value&) { called = true; }, nullptr);
  }
  EXPECT_FALSE(weak.expired());
  ASSERT_TRUE(pumpUntil([&] { return called; }));
  os::MainQueue::pump();
  EXPECT_TRUE(weak.expired());

  // Absent blocks are simply not called.
  auto silent = std::make_shared<PLSampleRequest>(body(false));
  silent->setUrl("ok");
  std::weak_ptr<PLRequest> weakSilent = silent;
  silent->startRequest(nullptr, nullptr);
  silent.reset();
  ASSERT_TRUE(pumpUntil([&] { return backend.requests("ok").size() == 2; }));
  EXPECT_TRUE(pumpUntil([&] { return weakSilent.expired(); }));
}

TEST_F(Request, SignalSendsTheResultThenCompletesOrFailsWithTheErrorDictionary) {
  backend.reply("ok", R"({"success":1,"result":[1]})");
  backend.reply("no", R"({"success":0,"error":"失败了"})");
  std::vector<std::string> events;
  auto request = std::make_shared<PLSampleRequest>(body(false));
  request->setUrl("ok");
  request->signal().subscribe([&](const os::Value& v) { events.push_back("next " + v.dump()); },
                              [&](const PLSignalError&) { events.push_back("error"); },
                              [&] { events.push_back("completed"); });
  ASSERT_TRUE(pumpUntil([&] { return events.size() == 2; }));
  EXPECT_EQ(events, (std::vector<std::string>{"next [1]", "completed"}));

  std::optional<PLSignalError> error;
  auto failing = std::make_shared<PLSampleRequest>(body(false));
  failing->setUrl("no");
  failing->setIsNeedBodyToSendParas(true);
  failing->signal().subscribe([&](const os::Value&) { ADD_FAILURE() << "no value expected"; },
                              [&](const PLSignalError& e) { error = e; });
  ASSERT_TRUE(pumpUntil([&] { return error.has_value(); }));
  EXPECT_EQ(error->domain, "error");
  EXPECT_EQ(error->code, 90006);
  EXPECT_EQ(error->userInfo, (os::Value{{"msg", "失败了"}}));
  EXPECT_EQ(backend.lastRequest("no")->header("Content-Type"), "application/json");

  // A disposed subscription hears nothing more; the request still runs to its end.
  bool heard = false;
  auto quiet = std::make_shared<PLSampleRequest>(body(false));
  quiet->setUrl("ok");
  std::weak_ptr<PLRequest> weakQuiet = quiet;
  auto disposable = quiet->signal().subscribe([&](const os::Value&) { heard = true; });
  quiet.reset();
  disposable.dispose();
  EXPECT_TRUE(disposable.isDisposed());
  ASSERT_TRUE(pumpUntil([&] { return backend.requests("ok").size() == 2; }));
  ASSERT_TRUE(pumpUntil([&] { return weakQuiet.expired(); }));
  EXPECT_FALSE(heard);
}

TEST_F(Request, HeadModelCarriesTheSessionFacts) {
  auto bare = PLRequest().headModel();
  EXPECT_EQ(bare->toDictionary(), (os::Value{{"isPage", false},
                                             {"pageSize", 20},
                                             {"pageNo", 1},
                                             {"encoding", "utf-8"},
                                             {"version", "3.4.5"},
                                             {"client_type", "2"},
                                             {"token", ""}}));
  signIn("tok-9", "C09");
  PLSingleton::shareInstance().saveUserInfo({{"account_number__c", "13800000000"}});
  PLSingleton::shareInstance().infoQueue()->sync([] {});
  auto head = PLRequest().headModel();
  EXPECT_EQ(head->token, "tok-9");
  EXPECT_EQ(head->login_phone, "13800000000");
}

}  // namespace
