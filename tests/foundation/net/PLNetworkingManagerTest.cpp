#include "foundation/net/PLNetworkingManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <thread>

#include "foundation/net/PLPushServiceHook.h"
#include "foundation/net/PLRequestStatusSaveHandle.h"
#include "platform/os/Format.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/PropertyList.h"
#include "tests/foundation/net/NetTest.h"

namespace {

enum class Road { Form, Get, Json };

std::string roadName(Road road) {
  switch (road) {
    case Road::Form:
      return "form";
    case Road::Get:
      return "GET";
    case Road::Json:
      return "JSON";
  }
  return "";
}

struct Outcome {
  int calls = 0;
  std::optional<os::Value> result;
  std::optional<os::Value> error;
  std::optional<std::string> message() const {
    if (!error || !error->contains("msg")) return std::nullopt;
    return os::stringValue((*error)["msg"]);
  }
};

class Push final : public PLPushServiceHook {
 public:
  void cancelPushService() override { ++cancelled; }
  int cancelled = 0;
};

class NetworkingManager : public NetTest {
 protected:
  std::shared_ptr<Outcome> start(Road road, const std::string& path,
                                 const os::Value& parameters = os::Value::object()) {
    auto manager = std::make_shared<PLNetworkingManager>(path);
    auto outcome = std::make_shared<Outcome>();
    auto block = [outcome](const std::optional<os::Value>& result,
                           const std::optional<os::Value>& error) {
      ++outcome->calls;
      outcome->result = result;
      outcome->error = error;
    };
    switch (road) {
      case Road::Form:
        manager->postRequestWithParameters(parameters, block);
        break;
      case Road::Get:
        manager->getRequestWithParameters(parameters, block);
        break;
      case Road::Json:
        manager->postRequestWithBodyStyle(parameters, block);
        break;
    }
    return outcome;
  }

  Outcome run(Road road, const std::string& path,
              const os::Value& parameters = os::Value::object()) {
    auto outcome = start(road, path, parameters);
    EXPECT_TRUE(pumpUntil([&] { return outcome->calls > 0; })) << roadName(road) << " " << path;
    return *outcome;
  }

  // Counts the posts of a notification and keeps the last object.
  struct Observed {
    int posts = 0;
    os::Value object;
  };
  std::shared_ptr<Observed> observe(const std::string& name) {
    auto seen = std::make_shared<Observed>();
    observers_.observe(name, [seen](const os::Notification& n) {
      ++seen->posts;
      seen->object = n.object;
    });
    return seen;
  }

  FakeBackend::Reply reply(int status, std::string body,
                           std::vector<std::pair<std::string, std::string>> headers = {},
                           std::string contentType = "application/json") {
    FakeBackend::Reply r;
    r.status = status;
    r.body = std::move(body);
    r.headers = std::move(headers);
    r.contentType = std::move(contentType);
    return r;
  }

  os::ObserverBag observers_;
};

const Road kRoads[] = {Road::Form, Road::Get, Road::Json};

TEST_F(NetworkingManager, EnvelopeSuccessAndServerErrorsOnEveryRoad) {
  struct Case {
    std::string body;
    std::optional<os::Value> result;
    std::optional<std::string> message;
  };
  const Case cases[] = {
      {R"({"success":1,"result":{"a":1}})", os::Value{{"a", 1}}, std::nullopt},
      {R"({"success":true,"result":[1,2]})", os::Value{1, 2}, std::nullopt},
      {R"({"success":"1","result":"ok"})", os::Value("ok"), std::nullopt},
      {R"({"success":1,"result":{"a":null,"b":[null]}})", os::Value{{"a", ""}, {"b", {""}}},
       std::nullopt},
      {R"({"success":0,"error":"密码错误"})", std::nullopt, "密码错误"},
      {R"({"success":"0","error":"账号不存在","result":{"x":1}})", std::nullopt, "账号不存在"},
      {R"({"success":2,"error":"x"})", std::nullopt, "x"},
      {R"({"success":false})", std::nullopt, std::nullopt},
      // Success without a result still ends in the failure block, without a message.
      {R"({"success":1})", std::nullopt, std::nullopt},
  };
  for (Road road : kRoads) {
    for (const auto& c : cases) {
      backend.reply("env/check", c.body);
      Outcome out = run(road, "env/check");
      SCOPED_TRACE(roadName(road) + " " + c.body);
      EXPECT_EQ(out.calls, 1);
      EXPECT_EQ(out.result, c.result);
      EXPECT_EQ(out.result.has_value(), !out.error.has_value());
      EXPECT_EQ(out.message(), c.message);
    }
  }
}

TEST_F(NetworkingManager, Http403EndsTheSessionOnceAndCallsNoBlock) {
  auto push = std::make_shared<Push>();
  PLPushServiceHook::setShared(push);
  for (Road road : kRoads) {
    SCOPED_TRACE(roadName(road));
    auto tokenInvalid = observe(kPLTokenInvalidNotification);
    backend.reply("guarded", reply(403, R"({"success":1,"result":{}})"));
    const int before = push->cancelled;
    auto outcome = start(road, "guarded");
    ASSERT_TRUE(pumpUntil([&] { return tokenInvalid->posts > 0; }));
    os::MainQueue::pump();
    EXPECT_EQ(tokenInvalid->posts, 1);
    EXPECT_TRUE(tokenInvalid->object.is_null());
    EXPECT_EQ(push->cancelled, before + 1);
    EXPECT_EQ(outcome->calls, 0);
    observers_.removeAll();
  }
}

TEST_F(NetworkingManager, MaintenanceAnswerOnTheJsonRoadPostsItsResult) {
  auto push = std::make_shared<Push>();
  PLPushServiceHook::setShared(push);
  auto maintenance = observe(kPLSystemMaintenanceNotification);
  for (const char* code : {"999999", "\"999999\""}) {
    SCOPED_TRACE(code);
    backend.reply("busy", reply(503, std::string(R"({"code":)") + code +
                                         R"(,"result":{"start":"22:00","end":"23:00"}})"));
    const int before = maintenance->posts;
    auto outcome = start(Road::Json, "busy");
    ASSERT_TRUE(pumpUntil([&] { return maintenance->posts > before; }));
    os::MainQueue::pump();
    EXPECT_EQ(maintenance->posts, before + 1);
    EXPECT_EQ(maintenance->object, (os::Value{{"start", "22:00"}, {"end", "23:00"}}));
    EXPECT_EQ(outcome->calls, 0);
  }
  EXPECT_EQ(push->cancelled, 2);

  // Any other 503 body is an ordinary answer: the envelope decides.
  backend.reply("busy", reply(503, R"({"code":1,"success":0,"error":"稍后"})"));
  EXPECT_EQ(run(Road::Json, "busy").message(), "稍后");
  EXPECT_EQ(maintenance->posts, 2);
}

TEST_F(NetworkingManager, MaintenanceAnswerToAFormRequestIsAFailureText) {
  auto maintenance = observe(kPLSystemMaintenanceNotification);
  backend.reply("busy", reply(503, R"({"code":999999,"result":{}})"));
  EXPECT_EQ(run(Road::Form, "busy").message(), "服务器数据异常!");
  backend.reply("busy", reply(503, R"({"code":999999,"result":{}})", {{"reqid", "iSrv0001"}}));
  EXPECT_EQ(run(Road::Form, "busy").message(),
            "Request failed: service unavailable (503)(iSrv0001)");
  EXPECT_EQ(maintenance->posts, 0);
}

TEST_F(NetworkingManager, FailureTextsAndTheReqidSuffix) {
  struct Case {
    Road road;
    FakeBackend::Reply answer;
    std::string message;
  };
  const Case cases[] = {
      {Road::Form, reply(500, "{}"), "服务器数据异常!"},
      {Road::Form, reply(500, "{}", {{"reqid", "iAbc1234"}}),
       "Request failed: internal server error (500)(iAbc1234)"},
      {Road::Get, reply(404, "", {{"reqid", "iAbc1234"}}),
       "Request failed: not found (404)(iAbc1234)"},
      // Empty, "(null)" request ids count as none.
      {Road::Form, reply(500, "{}", {{"reqid", "(null)"}}), "服务器数据异常!"},
      {Road::Form, reply(500, "{}", {{"reqid", ""}}), "服务器数据异常!"},
      // An answer that is no JSON envelope.
      {Road::Json, reply(200, "<html>down</html>", {{"reqid", "iHtml001"}}, "text/html"),
       "未知错误(iHtml001)"},
      {Road::Json, reply(200, "<html>down</html>", {}, "text/html"), "未知错误((null))"},
      {Road::Form, reply(200, "", {{"reqid", "iEmpty01"}}), "未知错误(iEmpty01)"},
      {Road::Json, reply(200, "42", {{"reqid", "iNum0001"}}), "未知错误(iNum0001)"},
      // The JSON road reads every status through the envelope.
      {Road::Json, reply(500, R"({"success":0,"error":"内部错误"})"), "内部错误"},
      // Unacceptable content types on the form and GET roads.
      {Road::Get, reply(200, "x", {}, "application/octet-stream"),
       "Request failed: unacceptable content-type: application/octet-stream"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(roadName(c.road) + " " + std::to_string(c.answer.status) + " " + c.answer.body);
    backend.reply("fail", c.answer);
    Outcome out = run(c.road, "fail");
    EXPECT_EQ(out.calls, 1);
    EXPECT_FALSE(out.result);
    EXPECT_EQ(out.message(), c.message);
  }
}

TEST_F(NetworkingManager, ATimeOutGivesTheFixedText) {
  FakeBackend::Reply hang;
  hang.hang = true;
  backend.reply("slow", hang);
  for (Road road : kRoads) {
    SCOPED_TRACE(roadName(road));
    const size_t before = backend.requests("slow").size();
    auto outcome = start(road, "slow");
    ASSERT_TRUE(pumpUntil([&] { return backend.requests("slow").size() > before; }));
    os::Clock::advance(59);
    os::MainQueue::pump();
    EXPECT_EQ(outcome->calls, 0);
    os::Clock::advance(1);
    ASSERT_TRUE(pumpUntil([&] { return outcome->calls > 0; }));
    EXPECT_EQ(outcome->message(), "请求超时，请稍后再试！");
  }
}

TEST_F(NetworkingManager, ALostConnectionGivesThePlatformText) {
  FakeBackend::Reply drop;
  drop.drop = true;
  backend.reply("lost", drop);
  EXPECT_EQ(run(Road::Form, "lost").message(), "网络连接已中断。");
  EXPECT_EQ(run(Road::Json, "lost").message(), "网络连接已中断。");
}

TEST_F(NetworkingManager, RawLineBreaksAndTabsInsideTextsStillParse) {
  backend.reply(
      "text",
      "{\"success\":1,\r\n\"result\":{\"note\":\"first\nsecond\tthird\",\"esc\":\"a\\nb\"}}");
  for (Road road : kRoads) {
    Outcome out = run(road, "text");
    ASSERT_TRUE(out.result) << roadName(road);
    EXPECT_EQ((*out.result)["note"], "firstsecondthird");
    EXPECT_EQ((*out.result)["esc"], "a\nb");
  }
}

TEST_F(NetworkingManager, EveryRequestCarriesTheCommonHeadersAndItsOwnReqid) {
  signIn("tok-1", "C01");
  backend.reply("h", R"({"success":1,"result":1})");
  run(Road::Get, "h");
  run(Road::Json, "h");
  run(Road::Json, "h");
  run(Road::Form, "h");
  auto seen = backend.requests("h");
  ASSERT_EQ(seen.size(), 4u);
  std::set<std::string> ids;
  const std::regex idShape("i[A-Za-z0-9]{7}");
  for (const auto& r : seen) {
    SCOPED_TRACE(r.method + " " + r.body);
    EXPECT_EQ(r.headerValues("version"), std::vector<std::string>{"3.4.5"});
    EXPECT_EQ(r.headerValues("clientType"), std::vector<std::string>{"iOS"});
    EXPECT_EQ(r.headerValues("Authorization"), std::vector<std::string>{"AppToken tok-1"});
    EXPECT_EQ(r.headerValues("currCompanyId"), std::vector<std::string>{"C01"});
    auto reqids = r.headerValues("reqid");
    ASSERT_EQ(reqids.size(), 1u);
    EXPECT_TRUE(std::regex_match(reqids[0], idShape)) << reqids[0];
    ids.insert(reqids[0]);
  }
  EXPECT_EQ(ids.size(), 4u);
  EXPECT_EQ(seen[1].header("Content-Type"), "application/json");
  EXPECT_EQ(seen[1].headerValues("Accept"), std::vector<std::string>{"application/json"});
  EXPECT_EQ(seen[3].header("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(NetworkingManager, WithoutASessionTheHeadersSayNobody) {
  backend.reply("h", R"({"success":1,"result":1})");
  run(Road::Json, "h");
  auto r = backend.lastRequest("h");
  ASSERT_TRUE(r);
  // "AppToken " on the wire; a header value's trailing blank is not part of it for the server.
  EXPECT_EQ(r->header("Authorization"), "AppToken");
  EXPECT_EQ(r->header("currCompanyId"), "(null)");
}

TEST_F(NetworkingManager, ParametersTravelByRoad) {
  backend.reply("p", R"({"success":1,"result":1})");
  const os::Value parameters = {{"name", "张 三"}, {"ids", {1, 2}}};
  run(Road::Form, "p", parameters);
  run(Road::Get, "p", parameters);
  run(Road::Json, "p", parameters);
  auto seen = backend.requests("p");
  ASSERT_EQ(seen.size(), 3u);
  const std::string encoded = "ids%5B%5D=1&ids%5B%5D=2&name=%E5%BC%A0%20%E4%B8%89";
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].body, encoded);
  EXPECT_EQ(seen[0].query, "");
  EXPECT_EQ(seen[1].method, "GET");
  EXPECT_EQ(seen[1].query, encoded);
  EXPECT_EQ(seen[2].method, "POST");
  EXPECT_EQ(seen[2].json(), parameters);
}

TEST_F(NetworkingManager, AListBodyIsRefusedOnTheFormAndGetRoads) {
  backend.reply("list", R"({"success":1,"result":1})");
  for (Road road : {Road::Form, Road::Get}) {
    Outcome out = run(road, "list", os::Value{{{"a", 1}}});
    EXPECT_EQ(out.calls, 1);
    EXPECT_FALSE(out.result);
    EXPECT_EQ(out.message(), std::nullopt);
  }
  EXPECT_TRUE(backend.requests("list").empty());
  EXPECT_TRUE(run(Road::Json, "list", os::Value{{{"a", 1}}}).result);
}

TEST_F(NetworkingManager, UrlJoinsBaseAndPathWithOneSlash) {
  struct Case {
    std::string base, path, url;
  };
  const Case cases[] = {
      {"https://h.example/api/v1/", "uaa/login", "https://h.example/api/v1/uaa/login"},
      {"https://h.example/api/v1/", "/cs/task/list", "https://h.example/api/v1/cs/task/list"},
      {"https://h.example/api/v1", "cs/task/list", "https://h.example/api/v1/cs/task/list"},
      {"https://h.example/api/v1", "/x?pageSize=20&pageNo=1",
       "https://h.example/api/v1/x?pageSize=20&pageNo=1"},
      {"", "https://other.example/full/path", "https://other.example/full/path"},
  };
  for (const auto& c : cases) {
    PLHTTPManager::shareManager().setBaseUrl(c.base);
    EXPECT_EQ(PLNetworkingManager::setupUrl(c.path), c.url) << c.base << " + " << c.path;
  }
  EXPECT_EQ(PLNetworkingManager::setupUrl(std::nullopt), std::nullopt);
}

TEST_F(NetworkingManager, AnEmptyBaseUrlSendsToThePathAsGiven) {
  PLHTTPManager::shareManager().setBaseUrl("");
  backend.reply("full/path", R"({"success":1,"result":"here"})");
  EXPECT_EQ(run(Road::Form, backend.url("full/path")).result, os::Value("here"));
  EXPECT_EQ(run(Road::Json, backend.url("full/path")).result, os::Value("here"));
}

TEST_F(NetworkingManager, TimingLogStampsStartsAndEnds) {
  backend.reply("ok", R"({"success":1,"result":1})");
  backend.reply("bad", reply(500, "{}"));
  struct Case {
    Road road;
    std::string path;
    bool stampsEnd;
  };
  const Case cases[] = {{Road::Form, "ok", true},  {Road::Get, "ok", true},
                        {Road::Json, "ok", true},  {Road::Form, "bad", false},
                        {Road::Get, "bad", false}, {Road::Json, "bad", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(roadName(c.road) + " " + c.path);
    run(c.road, c.path);
    auto sent = backend.lastRequest(c.path);
    ASSERT_TRUE(sent);
    // The file itself holds the entry by the time the completion has run.
    const auto stored = os::plist::readFile(PLRequestStatusSaveHandle::filePath());
    ASSERT_TRUE(stored && stored->is_array() && !stored->empty());
    const os::Value newest = (*stored)[0];
    EXPECT_EQ(newest["url"], backend.url(c.path));
    EXPECT_EQ(newest["Id"], sent->header("reqid").value_or("?"));
    // Whole milliseconds of the (virtual) clock.
    EXPECT_EQ(newest["time"], os::format("%.0f", os::Clock::now() * 1000));
    EXPECT_EQ(newest.contains("timeEnd"), c.stampsEnd);
  }
}

// Hostile bodies end as ordinary failures on every road: nesting deep enough to exhaust the stack
// is not JSON, and numbers far out of range are clamped rather than cast.
TEST_F(NetworkingManager, HostileRepliesAreOrdinaryFailures) {
  auto maintenance = observe(kPLSystemMaintenanceNotification);
  const std::string deep =
      R"({"success":1,"result":)" + std::string(30000, '[') + std::string(30000, ']') + "}";
  struct Case {
    const char* name;
    FakeBackend::Reply answer;
    std::optional<std::string> message;  // on the JSON road
  };
  const Case cases[] = {
      {"deep arrays", reply(200, deep), "未知错误((null))"},
      {"huge success", reply(200, R"({"success":1e300,"result":1,"error":"e"})"), "e"},
      {"huge maintenance code", reply(503, R"({"code":-1e300,"success":0,"error":"忙"})"), "忙"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    backend.reply("hostile", c.answer);
    Outcome out = run(Road::Json, "hostile");
    EXPECT_EQ(out.calls, 1);
    EXPECT_FALSE(out.result);
    EXPECT_EQ(out.message(), c.message);
    for (Road road : {Road::Form, Road::Get}) {
      Outcome other = run(road, "hostile");
      EXPECT_EQ(other.calls, 1) << roadName(road);
      EXPECT_FALSE(other.result) << roadName(road);
    }
  }
  EXPECT_EQ(maintenance->posts, 0);
}

}  // namespace

namespace {

// The session checks and the answer translation touch main-thread state (notifications, the
// caller's blocks): a call from elsewhere is a fault that debug builds name.
TEST_F(NetworkingManager, SessionChecksAndAnswersRefuseOtherThreads) {
#ifdef NDEBUG
  GTEST_SKIP() << "main-thread checks exist in debug builds only";
#else
  std::vector<std::string> violations;
  os::setMainThreadViolationHandler([&violations](const os::SourceLocation& where) {
    violations.push_back(where.function_name());
  });
  auto manager = std::make_shared<PLNetworkingManager>("x");
  const PLNetworkingManager::Block ignore = [](const auto&, const auto&) {};
  std::thread([&] {
    manager->dealWithSystemMaintenance(std::nullopt, 200);
    manager->setupSuccessBlock(ignore, std::nullopt, std::nullopt);
    manager->setupFailureBlock(ignore, os::makeUrlError(os::UrlErrorCode::TimedOut), std::nullopt);
    PLPushServiceHook::setShared(nullptr);
  }).join();
  os::setMainThreadViolationHandler(nullptr);
  ASSERT_EQ(violations.size(), 4u);
  for (const char* name :
       {"dealWithSystemMaintenance", "setupSuccessBlock", "setupFailureBlock", "setShared"}) {
    EXPECT_TRUE(std::any_of(violations.begin(), violations.end(), [&](const std::string& f) {
      return f.find(name) != std::string::npos;
    })) << name;
  }
#endif
}

}  // namespace
