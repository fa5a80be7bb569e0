#include "app/host/DemoServers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/text/PLStringCrypto.h"
#include "foundation/text/PLStringDate.h"
#include "platform/os/Clock.h"
#include "platform/os/MainQueue.h"
#include "platform/os/PropertyList.h"
#include "platform/os/UrlSession.h"
#include "tests/support/platform/SendAndWait.h"
#include "tests/support/platform/TestFixture.h"

namespace {

class DemoServersTest : public TestFixture {
 protected:
  void SetUp() override {
    TestFixture::SetUp();
    dir = sandboxRoot() + "/demo";
    std::filesystem::create_directories(dir + "/backend");
  }
  void write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(dir + "/" + path).parent_path());
    std::ofstream(dir + "/" + path) << text;
  }
  using Answer = SentAnswer;
  Answer send(const std::string& url, const std::string& body,
              const std::string& contentType = "") {
    os::UrlRequest r;
    r.url = url;
    r.method = "POST";
    r.body = body;
    if (!contentType.empty()) r.headers.set("Content-Type", contentType);
    return sendAndWait(r, 10);
  }

  std::string dir;
};

// A request gets the first reply of its path whose conditions its JSON body, form fields or query
// meet; fixture files are read in name order.
TEST_F(DemoServersTest, TheFirstMatchingReplyOfAPathAnswers) {
  write("backend/b.json", R"({"replies": [
    {"path": "/auth/login", "body": {"success": 0, "error": "密码错误"}}
  ]})");
  write("backend/a.json", R"({"replies": [
    {"path": "auth/login", "when": {"userName": "demo", "loginType": 1}, "body": {"success": 1}},
    {"path": "plain", "status": 503, "body": "busy"}
  ]})");
  DemoServers demo(dir);
  EXPECT_EQ(demo.replyCount(), 3u);
  const std::string login = demo.backend().url("auth/login");

  struct Case {
    const char* url;
    const char* body;
    const char* type;
    int status;
    const char* answer;
  };
  const Case cases[] = {
      {"", R"({"userName":"demo","loginType":1})", "application/json", 200, R"({"success":1})"},
      {"", R"({"userName":"demo","loginType":"1"})", "application/json", 200, R"({"success":1})"},
      {"", R"({"userName":"other","loginType":1})", "application/json", 200,
       R"({"success":0,"error":"密码错误"})"},
      {"", "userName=demo&loginType=1", "application/x-www-form-urlencoded", 200,
       R"({"success":1})"},
      {"?userName=de%6Do&loginType=1", "", "", 200, R"({"success":1})"},
      {"?userName=demo", "", "", 200, R"({"success":0,"error":"密码错误"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.url) + c.body);
    Answer a = send(login + c.url, c.body, c.type);
    EXPECT_EQ(a.status, c.status);
    EXPECT_EQ(a.body, c.answer);
  }
  Answer plain = send(demo.backend().url("plain"), "");
  EXPECT_EQ(plain.status, 503);
  EXPECT_EQ(plain.body, "busy");
  EXPECT_EQ(send(demo.backend().url("nowhere"), "").status, 404);
}

// Texts may name the demo object storage, whose bucket holds the storage folder's files.
TEST_F(DemoServersTest, TheObjectStorageIsNamedInRepliesAndHoldsTheFixtureFiles) {
  write("backend/storage.json", R"({"replies": [
    {"path": "token", "body": {"result": {"id": "${storage.accessKeyId}", "bucket": "${storage.bucket}",
                                          "at": "${storage.endpoint}/x", "until": "${expires}"}}}
  ]})");
  write("storage/photos/a.txt", "hello");
  DemoServers demo(dir);
  os::Value reply = os::parseJSON(send(demo.backend().url("token"), "").body).value_or(os::Value());
  EXPECT_EQ(reply["result"]["id"], demo.storage().accessKeyId());
  EXPECT_EQ(reply["result"]["bucket"], demo.storage().bucket());
  EXPECT_EQ(reply["result"]["at"], demo.storage().endpoint() + "/x");
  EXPECT_EQ(reply["result"]["until"].get<std::string>().size(),
            std::string("2026-01-02T00:00:00+0000").size());
  EXPECT_EQ(demo.objectCount(), 1u);
  ASSERT_TRUE(demo.storage().object("photos/a.txt"));
  EXPECT_EQ(demo.storage().object("photos/a.txt")->bytes, "hello");
}

// A decision kept by its request changes later answers: the pending list drops the row, the
// done list shows it with the opinion and the time it was made, a value takes what it decided,
// and a count falls with the pending rows.
TEST_F(DemoServersTest, ADecisionKeptByItsRequestShowsInLaterAnswers) {
  write("backend/state.json", R"({"replies": [
    {"path": "decide", "when": {"ok": "1"}, "keep": {"as": "passed", "ids": "id"},
     "body": {"success": 1}},
    {"path": "decide", "when": {"ok": "0"}, "keep": {"as": "refused", "ids": "id"},
     "body": {"success": 1}},
    {"path": "pending", "body": {
      "rows": [{"id": "A", "demoUnlessKept": {"passed|refused": "A"}},
               {"id": "B", "demoUnlessKept": {"passed|refused": "B"}}],
      "count": {"demoCount": 2, "minusKept": {"passed|refused": ["A", "B"]}}}},
    {"path": "done", "body": {"rows": [
      {"id": "A", "opinion": "${sent.note}", "at": "${date.now}", "ok": "${sent.ok}",
       "demoIfKept": {"passed|refused": "A"}},
      {"id": "C"}]}},
    {"path": "status", "body": {
      "A": {"demoKeptSent": {"passed|refused": "A"}, "member": "ok", "otherwise": "waiting"},
      "passed": {"demoKeptSent": {"passed": "A"}, "value": "yes", "otherwise": "no"}}}
  ]})");
  DemoServers demo(dir);
  auto ask = [&](const char* path, const std::string& body = "") {
    return send(demo.backend().url(path), body, "application/json").body;
  };
  EXPECT_EQ(ask("pending"), R"({"rows":[{"id":"A"},{"id":"B"}],"count":2})");
  EXPECT_EQ(ask("done"), R"({"rows":[{"id":"C"}]})");
  EXPECT_EQ(ask("status"), R"({"A":"waiting","passed":"no"})");
  // A decision that no reply keeps changes nothing.
  ask("decide", R"({"id":"A","ok":"2"})");
  EXPECT_EQ(ask("pending"), R"({"rows":[{"id":"A"},{"id":"B"}],"count":2})");

  os::Clock::advance(60);
  ask("decide", R"({"id":"A","ok":"0","note":"先退回"})");
  const std::string refusedAt = PLString::dateStringFromTimeStamp(
      static_cast<std::uint64_t>(std::llround(os::Clock::now() * 1000)));
  EXPECT_EQ(ask("pending"), R"({"rows":[{"id":"B"}],"count":1})");
  EXPECT_EQ(ask("done"), R"({"rows":[{"id":"A","opinion":"先退回","at":")" + refusedAt +
                             R"(","ok":"0"},{"id":"C"}]})");
  EXPECT_EQ(ask("status"), R"({"A":"0","passed":"no"})");
  // Decided again, the row tells the last decision.
  os::Clock::advance(120);
  ask("decide", R"({"id":"A","ok":"1","note":"同意"})");
  const std::string passedAt = PLString::dateStringFromTimeStamp(
      static_cast<std::uint64_t>(std::llround(os::Clock::now() * 1000)));
  EXPECT_NE(passedAt, refusedAt);
  EXPECT_EQ(ask("done"), R"({"rows":[{"id":"A","opinion":"同意","at":")" + passedAt +
                             R"(","ok":"1"},{"id":"C"}]})");
  EXPECT_EQ(ask("status"), R"({"A":"1","passed":"yes"})");
  ask("decide", R"({"id":"B","ok":"1"})");
  EXPECT_EQ(ask("pending"), R"({"rows":[],"count":0})");
}

// A selection of all rows but some keeps the ids of its own list; a null condition matches a
// request that does not send the member, as "mark all read" names no message.
TEST_F(DemoServersTest, ACountFollowsWhatIsKeptAndANullConditionAnAbsentMember) {
  write("backend/read.json", R"({"replies": [
    {"path": "read", "when": {"id": null}, "keep": {"as": "read", "idsBut": "id", "among": ["A", "B"]},
     "body": {"success": 1}},
    {"path": "read", "when": {"id": "A"}, "keep": {"as": "read", "ids": "id"},
     "body": {"success": 1}},
    {"path": "read", "body": {"success": 1, "other": 1}},
    {"path": "unread", "body": {"count": {"demoCount": 2, "minusKept": {"read": ["A", "B"]}}}}
  ]})");
  DemoServers demo(dir);
  auto ask = [&](const char* path, const char* body = "") {
    return send(demo.backend().url(path), body, "application/json").body;
  };
  struct Step {
    const char* read;
    const char* answer;
    const char* unread;
  };
  const Step steps[] = {
      {"", "", R"({"count":2})"},
      {R"({"id":"C"})", R"({"success":1,"other":1})", R"({"count":2})"},
      {R"({"id":"A"})", R"({"success":1})", R"({"count":1})"},
      {"{}", R"({"success":1})", R"({"count":0})"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.read);
    if (*step.read) EXPECT_EQ(ask("read", step.read), step.answer);
    EXPECT_EQ(ask("unread"), step.unread);
  }
}

// A request kept with the ids it lists (or every id but those) takes those rows off one list,
// shows them on another and moves the counts; ids kept under another name change nothing.
TEST_F(DemoServersTest, IdsKeptByARequestMoveTheirRowsAndCounts) {
  write("backend/kept.json", R"({"replies": [
    {"path": "pass", "keep": {"as": "passed", "ids": "ids"}, "body": {"success": 1}},
    {"path": "passAll", "keep": {"as": "passed", "idsBut": "exceptId"}, "body": {"success": 1}},
    {"path": "drop", "keep": {"as": "dropped", "ids": "id"}, "body": {"success": 1}},
    {"path": "waiting", "body": {
      "rows": [{"id": 1, "demoUnlessKept": {"passed": 1}}, {"id": 2, "demoUnlessKept": {"passed": 2}},
               {"id": 3, "demoUnlessKept": {"passed": 3}}],
      "ids": [{"demoValue": "1", "demoUnlessKept": {"passed": "1"}}, "9"],
      "waiting": {"demoCount": 3, "minusKept": {"passed": [1, 2, 3]}},
      "done": {"demoCount": 1, "plusKept": {"passed": [1, 2, 3]}},
      "all": [{"id": "list", "demoIfKept": {"passed": [1, 2, 3]}}]}}
  ]})");
  DemoServers demo(dir);
  auto ask = [&](const char* path, const char* body = "{}") {
    return send(demo.backend().url(path), body, "application/json").body;
  };
  struct Step {
    const char* path;
    const char* body;
    const char* waiting;
  };
  const Step steps[] = {
      {"", "",
       R"({"rows":[{"id":1},{"id":2},{"id":3}],"ids":["1","9"],"waiting":3,"done":1,"all":[]})"},
      {"drop", R"({"id":1})",
       R"({"rows":[{"id":1},{"id":2},{"id":3}],"ids":["1","9"],"waiting":3,"done":1,"all":[]})"},
      {"pass", R"({"ids":"1,3"})",
       R"({"rows":[{"id":2}],"ids":["9"],"waiting":1,"done":3,"all":[]})"},
      {"passAll", R"({"exceptId":"3"})",
       R"({"rows":[],"ids":["9"],"waiting":0,"done":4,"all":[{"id":"list"}]})"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.body);
    if (*step.path) EXPECT_EQ(ask(step.path, step.body), R"({"success":1})");
    EXPECT_EQ(ask("waiting"), step.waiting);
  }
  // Every id but those excepted: with nothing excepted, every row goes.
  DemoServers fresh(dir);
  send(fresh.backend().url("passAll"), "{}", "application/json");
  EXPECT_EQ(os::parseJSON(send(fresh.backend().url("waiting"), "{}", "application/json").body)
                .value_or(os::Value())["waiting"],
            0);
}

// What a request sent comes back in the list rows made of it, newest first, only in the list of
// the same room; a reply can answer with what its own request sent, by value or by name.
TEST_F(DemoServersTest, KeptRequestsComeBackAsRowsMadeOfWhatWasSent) {
  os::Clock::setTimeZone("Asia/Shanghai");
  write("backend/made.json", R"({"replies": [
    {"path": "add", "keep": {"as": "visits"}, "body": {"success": 1, "result": "V-${keptId}"}},
    {"path": "visits", "names": {"type": {"0": "入住拜访"}}, "body": {"result": [
      {"demoEachKept": "visits", "sameAs": ["roomId"],
       "row": {"id": "V-${keptId}", "title": "${name.type}", "type": "${sent.type}",
               "at": "${sent.time}", "when": "${date.time}", "made": "${now}",
               "photos": "${list.photos}", "note": "${sent.note}（${sent.roomId}）"}},
      {"id": "old"}]}},
    {"path": "rooms", "names": {"b": {"9301": "1栋"}},
     "body": {"title": "${name.b}-${sent.unit}单元", "b": "${sent.b}", "x": "${other.b}"}}
  ]})");
  DemoServers demo(dir);
  auto ask = [&](const char* path, const std::string& body) {
    return os::parseJSON(send(demo.backend().url(path), body, "application/json").body)
        .value_or(os::Value());
  };
  const std::int64_t time = 1709344800000;  // milliseconds
  EXPECT_EQ(ask("add", R"({"roomId": "R1", "type": "0", "note": "门禁", "time": )" +
                           std::to_string(time) + R"(, "photos": "a.png,b.png"})")["result"],
            "V-1");
  os::Clock::advance(60);
  EXPECT_EQ(ask("add", R"({"roomId": "R1", "type": "7"})")["result"], "V-2");
  ask("add", R"({"roomId": "R2", "type": "0"})");

  const os::Value rows = ask("visits", R"({"roomId": "R1"})")["result"];
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]["id"], "V-2");
  EXPECT_EQ(rows[0]["title"], "7");  // a value without a name shows as sent
  EXPECT_TRUE(rows[0]["at"].is_null());
  EXPECT_EQ(rows[0]["photos"], os::Value::array());
  EXPECT_EQ(rows[0]["note"], "（R1）");
  EXPECT_EQ(rows[2]["id"], "old");
  const os::Value& first = rows[1];
  EXPECT_EQ(first["id"], "V-1");
  EXPECT_EQ(first["title"], "入住拜访");
  EXPECT_EQ(first["type"], "0");
  EXPECT_EQ(first["at"], time);
  // In the device's time zone, whatever the process's own: 02:00 UTC is 10:00 in Shanghai.
  EXPECT_EQ(first["when"], "2024-03-02 10:00");
  // Made when it was sent, not when the list is asked for.
  EXPECT_EQ(rows[0]["made"].get<std::int64_t>() - first["made"].get<std::int64_t>(), 60000);
  EXPECT_EQ(first["photos"], os::Value::array({"a.png", "b.png"}));
  EXPECT_EQ(first["note"], "门禁（R1）");
  EXPECT_EQ(ask("visits", R"({"roomId": "R3"})")["result"].size(), 1u);

  EXPECT_EQ(os::toJSON(ask("rooms", R"({"b": 9301, "unit": "2"})")),
            R"({"title":"1栋-2单元","b":9301,"x":"${other.b}"})");
}

// An upload is answered row by row: every row of every list sent gets an accepted verdict with
// its id and unid, and a new row of a table that gets server ids gets a new id.
TEST_F(DemoServersTest, AnUploadGetsAVerdictForEveryRowSent) {
  write("backend/upload.json", R"({"replies": [
    {"path": "upload", "answerRows": {"code": "resultCode", "newIds": ["hi_order"]},
     "body": {"success": 1, "result": {}}},
    {"path": "upload2", "answerRows": {"code": "result_code", "newIds": ["cka_order"],
                                       "keep": ["cka_order"]}, "body": {"success": 1}},
    {"path": "refresh", "uploadedRows": ["cka_order", "cka_order_imgs"],
     "body": {"success": 1, "result": {}}}
  ]})");
  DemoServers demo(dir);
  const os::Value sent = {
      {"recordType", 3},
      {"hi_inspection_room_list", os::Value::array({os::Value{{"id", 7}, {"unid", "r7"}}})},
      {"hi_order_list", os::Value::array({os::Value{{"id", 0}, {"unid", "o1"}},
                                          os::Value{{"id", 12}, {"unid", "o2"}}})},
      {"hi_delivery_record_list", os::Value::array()},
  };
  os::Value answer =
      os::parseJSON(send(demo.backend().url("upload"), os::toJSON(sent), "application/json").body)
          .value_or(os::Value());
  os::Value result = os::member(answer, "result");
  EXPECT_EQ(answer["success"], 1);
  EXPECT_EQ(result["hi_inspection_room"],
            *os::parseJSON(R"([{"id":7,"unid":"r7","resultCode":1}])"));
  ASSERT_EQ(result["hi_order"].size(), 2u);
  EXPECT_NE(result["hi_order"][0]["id"], 0);
  EXPECT_EQ(result["hi_order"][0]["unid"], "o1");
  EXPECT_EQ(result["hi_order"][1], *os::parseJSON(R"({"id":12,"unid":"o2","resultCode":1})"));
  EXPECT_EQ(result["hi_delivery_record"], os::Value::array());
  EXPECT_FALSE(result.contains("recordType"));

  EXPECT_EQ(send(demo.backend().url("refresh"), "{}", "application/json").body,
            R"({"success":1,"result":{}})");
  // A new problem gets its server id; the next refresh hands it back as uploaded, once per unid.
  for (int round = 0; round < 2; ++round) {
    os::Value cka = os::parseJSON(send(demo.backend().url("upload2"),
                                       R"({"cka_order":[{"id":0,"unid":"u","upFlag":2,"x":"y"}]})",
                                       "application/json")
                                      .body)
                        .value_or(os::Value());
    ASSERT_EQ(cka["result"]["cka_order"].size(), 1u);
    const os::Value verdict = cka["result"]["cka_order"][0];
    EXPECT_NE(verdict["id"], 0);
    EXPECT_EQ(verdict["unid"], "u");
    EXPECT_EQ(verdict["result_code"], 1);
    os::Value refresh =
        os::parseJSON(send(demo.backend().url("refresh"), "{}", "application/json").body)
            .value_or(os::Value());
    const os::Value back = os::Value::array(
        {os::Value{{"id", verdict["id"]}, {"unid", "u"}, {"upFlag", 0}, {"x", "y"}}});
    EXPECT_EQ(refresh["result"]["cka_order"], back);
    EXPECT_FALSE(refresh["result"].contains("cka_order_imgs"));
  }
}

// A refresh that names its batch gets back only the rows uploaded to that batch, its entry of the
// table naming it (or the request itself).
TEST_F(DemoServersTest, ARefreshGetsTheRowsUploadedToItsOwnBatch) {
  write("backend/batches.json", R"({"replies": [
    {"path": "upload", "answerRows": {"code": "result_code", "newIds": ["cka_order"],
                                      "keep": ["cka_order", "cka_order_imgs"]}, "body": {"success": 1}},
    {"path": "refresh", "uploadedRows": {"tables": ["cka_order", "cka_order_imgs"],
                                         "sameAs": "batch_info_id"},
     "body": {"success": 1, "result": {}}}
  ]})");
  DemoServers demo(dir);
  auto ask = [&](const char* path, const std::string& body) {
    return os::parseJSON(send(demo.backend().url(path), body, "application/json").body)
        .value_or(os::Value());
  };
  ask("upload", R"({"cka_order": [{"unid": "a", "batch_info_id": 9001},
                                   {"unid": "b", "batch_info_id": 9002}],
                    "cka_order_imgs": [{"unid": "p", "batch_info_id": 9002}]})");
  // The unids of each table's rows handed back.
  auto unids = [&](const std::string& body) {
    std::map<std::string, std::vector<std::string>> out;
    const os::Value result = ask("refresh", body)["result"];
    for (const auto& [table, rows] : result.items())
      for (const auto& row : rows) out[table].push_back(os::stringOr(row["unid"]));
    return out;
  };
  using Unids = std::map<std::string, std::vector<std::string>>;
  const std::pair<const char*, Unids> cases[] = {
      {R"({"cka_order": {"batch_info_id": 9001}, "cka_order_imgs": {"batch_info_id": 9001}})",
       Unids{{"cka_order", {"a"}}, {"cka_order_imgs", {}}}},
      {R"({"cka_order": {"batch_info_id": 9002}, "cka_order_imgs": {"batch_info_id": 9002}})",
       Unids{{"cka_order", {"b"}}, {"cka_order_imgs", {"p"}}}},
      {R"({"batch_info_id": "9002"})", Unids{{"cka_order", {"b"}}, {"cka_order_imgs", {"p"}}}},
      {R"({"cka_order": {"batch_info_id": 9003}})",
       Unids{{"cka_order", {}}, {"cka_order_imgs", {}}}},
      {"{}", Unids{{"cka_order", {}}, {"cka_order_imgs", {}}}},
  };
  for (const auto& [body, want] : cases) {
    SCOPED_TRACE(body);
    auto got = unids(body);
    for (const auto& [table, rows] : want) EXPECT_EQ(got[table], rows) << table;
  }
}

// Rows made of what was kept: a list sent as a JSON text comes back as its list, a reply matched
// by the id of a kept request names what that request sent, and a row takes the values a later
// request saved over its own, item by item; a list sent as a text comes back one row per item, and
// what was kept for the id a request names shows in its answer.
TEST_F(DemoServersTest, RowsShowWhatTheirKeptRequestsSent) {
  write("backend/made.json", R"({"replies": [
    {"path": "add", "keep": {"as": "tasks"}, "body": {"result": "T${keptId}", "photos": "${json.photos}"}},
    {"path": "query", "keep": {"as": "queries"}, "body": {"rows": [{"id": "${sent.b}${sent.f}01"}]}},
    {"path": "room", "when": {"id": {"keptAs": "queries", "shownAs": "${sent.b}${sent.f}01"}},
     "names": {"b": {"9": "1栋"}}, "body": {"name": "${name.b}${sent.f}01", "asked": "${keptId}"}},
    {"path": "room", "body": {"name": "?"}},
    {"path": "save", "keep": {"as": "saved"}, "body": {"success": 1}},
    {"path": "hold", "keep": {"as": "held", "ids": "id"}, "body": {"success": 1}},
    {"path": "item", "body": {
      "held": {"demoKeptSent": {"held": "${sent.id}"}, "value": "${sent.note}", "otherwise": "no"},
      "photos": [{"demoEachListed": "photos", "row": {"imgUrl": "${item}"}}]}},
    {"path": "people", "body": {"rows": [
      {"objId": "A", "age": 30, "tags": [{"id": 1, "v": "x"}, {"id": 2, "v": "y"}],
       "demoKeptRows": {"as": "saved", "rows": "rows", "by": "objId", "lists": {"tags": "id"}}},
      {"objId": "B", "tags": [],
       "demoKeptRows": {"as": "saved", "rows": "rows", "by": "objId", "lists": {"tags": "id"}}}]}}
  ]})");
  DemoServers demo(dir);
  auto ask = [&](const char* path, const std::string& body) {
    return os::parseJSON(send(demo.backend().url(path), body, "application/json").body)
        .value_or(os::Value());
  };
  EXPECT_EQ(os::toJSON(ask("add", R"({"photos": "[{\"imgUrl\":\"a.png\"}]"})")["photos"]),
            R"([{"imgUrl":"a.png"}])");
  EXPECT_TRUE(ask("add", "{}")["photos"].is_null());

  const os::Value listed = ask("item", R"({"id": "1", "photos": "a.png,,b.png"})");
  EXPECT_EQ(os::toJSON(listed["photos"]), R"([{"imgUrl":"a.png"},{"imgUrl":"b.png"}])");
  EXPECT_EQ(listed["held"], "no");
  ask("hold", R"({"id": "1", "note": "n"})");
  EXPECT_EQ(ask("item", R"({"id": "1"})")["held"], "n");
  EXPECT_EQ(os::toJSON(ask("item", R"({"id": "1"})")["photos"]), "[]");
  EXPECT_EQ(ask("item", R"({"id": "2"})")["held"], "no");

  EXPECT_EQ(ask("room", R"({"id": "9101"})")["name"], "?");
  EXPECT_EQ(ask("query", R"({"b": "9", "f": "2"})")["rows"][0]["id"], "9201");
  const os::Value room = ask("room", R"({"id": "9201"})");
  EXPECT_EQ(room["name"], "1栋201");
  EXPECT_NE(room["asked"], 0);
  EXPECT_EQ(ask("room", R"({"id": "9101"})")["name"], "?");

  const std::string before = os::toJSON(ask("people", "{}")["rows"]);
  EXPECT_EQ(before, R"([{"objId":"A","age":30,"tags":[{"id":1,"v":"x"},{"id":2,"v":"y"}]},)"
                    R"({"objId":"B","tags":[]}])");
  ask("save", R"({"rows": [{"objId": "A", "tags": [{"id": 2, "v": "z"}, {"id": 3, "v": "w"}]}]})");
  ask("save", R"({"rows": [{"objId": "A", "age": 31, "tags": [{"id": 3, "v": "v"}]}]})");
  EXPECT_EQ(
      os::toJSON(ask("people", "{}")["rows"]),
      R"([{"objId":"A","age":31,"tags":[{"id":1,"v":"x"},{"id":2,"v":"z"},{"id":3,"v":"v"}]},)"
      R"({"objId":"B","tags":[]}])");
}

TEST_F(DemoServersTest, ABrokenFixtureStopsTheStart) {
  const char* broken[] = {"not json", R"({"replies": {}})", R"({"replies": [{"body": 1}]})"};
  for (const char* text : broken) {
    SCOPED_TRACE(text);
    write("backend/broken.json", text);
    EXPECT_THROW(DemoServers{dir}, std::runtime_error);
  }
}

// The application's own demo fixtures load.
TEST_F(DemoServersTest, TheApplicationsDemoFixturesLoad) {
  const std::string shipped =
      (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "app-demo").string();
  DemoServers demo(shipped);
  EXPECT_GT(demo.replyCount(), 0u);
}

// The demo deployment's key pair: the public half in the resources' settings, the private half
// beside the demo fixtures.
std::string shippedPath(const char* folder) {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / folder).string();
}
std::string encryptedDigest(const std::string& password) {
  const os::Value config =
      os::plist::readFile(shippedPath("app-resources") + "/Config.plist").value_or(os::Value());
  return PLString::rsaEncryptString(PLString::md5String(password),
                                    os::stringOr(os::member(config, "LoginPublicKey")), true)
      .value_or("");
}

// A password condition compares what the server would: the decrypted digest.
TEST_F(DemoServersTest, APasswordConditionMatchesTheEncryptedDigestOfItsText) {
  std::filesystem::copy(shippedPath("app-demo") + "/login-private-key.txt",
                        dir + "/login-private-key.txt");
  write("backend/login.json", R"({"replies": [
    {"path": "login", "when": {"userName": "demo", "password": {"encryptedDigestOf": "demo1234"}},
     "body": {"success": 1}},
    {"path": "login", "body": {"success": 0, "error": "账号或密码错误"}}
  ]})");
  DemoServers demo(dir);
  struct Case {
    const char* name;
    os::Value body;
    bool signedIn;
  };
  const Case cases[] = {
      {"right password", {{"userName", "demo"}, {"password", encryptedDigest("demo1234")}}, true},
      {"wrong password", {{"userName", "demo"}, {"password", encryptedDigest("demo12345")}}, false},
      {"bare digest", {{"userName", "demo"}, {"password", PLString::md5String("demo1234")}}, false},
      {"no password", {{"userName", "demo"}}, false},
      {"other account", {{"userName", "zhang"}, {"password", encryptedDigest("demo1234")}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Answer a = send(demo.backend().url("login"), os::toJSON(c.body), "application/json");
    EXPECT_EQ(a.body,
              c.signedIn ? R"({"success":1})" : R"({"success":0,"error":"账号或密码错误"})");
  }
}

// A kept id's time is the time its latest keep was answered: null before, unchanged by keeps of
// other ids or names, moved by a later keep of the same id.
TEST_F(DemoServersTest, AKeptIdAnswersTheTimeItWasKept) {
  write("backend/kept-at.json", R"({"replies": [
    {"path": "grab", "keep": {"as": "grabbed", "ids": "id"}, "body": {"success": 1}},
    {"path": "drop", "keep": {"as": "dropped", "ids": "id"}, "body": {"success": 1}},
    {"path": "detail", "body": {"at": {"demoKeptAt": {"grabbed": 7}}}}
  ]})");
  DemoServers demo(dir);
  auto ask = [&](const char* path, const char* body = "{}") {
    return os::parseJSON(send(demo.backend().url(path), body, "application/json").body)
        .value_or(os::Value());
  };
  const std::int64_t start = std::llround(os::Clock::now() * 1000);
  struct Step {
    const char* path;  // "" asks nothing but the detail
    const char* body;
    std::optional<std::int64_t> at;  // milliseconds after the start; nullopt: null
  };
  const Step steps[] = {
      {"", "", std::nullopt},
      {"drop", R"({"id": 7})", std::nullopt},
      {"grab", R"({"id": 8})", std::nullopt},
      {"grab", R"({"id": "7"})", 40000},
      {"grab", R"({"id": 8})", 40000},
      {"grab", R"({"id": 7})", 60000},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(std::string(step.path) + step.body);
    os::Clock::advance(10);
    if (*step.path) EXPECT_EQ(ask(step.path, step.body)["success"], 1);
    const os::Value at = ask("detail")["at"];
    if (step.at)
      EXPECT_EQ(at, std::to_string(start + *step.at));
    else
      EXPECT_TRUE(at.is_null()) << at;
  }
}

}  // namespace
