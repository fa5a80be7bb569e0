// The demo fixtures hang together: every row a demo list shows opens a detail of its own, with
// the row's title, room and status, and the demo account, as it signs in, is what each function
// asks of the user (roles, engineer rows) in the organisation it signs in to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/host/DemoServers.h"
#include "foundation/session/PLUserModel.h"
#include "missions/list/records/PLMissionListModel.h"
#include "platform/os/UrlSession.h"
#include "storage/db/PLDatabase.h"
#include "storage/db/cka/PLCkaBatchInfoModel.h"
#include "tests/app/host/DemoReplies.h"
#include "tests/support/platform/SendAndWait.h"
#include "tests/support/platform/TestFixture.h"

namespace {

using demo_replies::allReplies;
using demo_replies::at;
using demo_replies::repliesOf;
using demo_replies::trimmed;
using host_scene::demoDir;

class DemoFixtures : public TestFixture {
 protected:
  // The demo back-end's answer to a JSON body.
  static SentAnswer send(DemoServers& demo, const std::string& path, const os::Value& body) {
    os::UrlRequest r;
    r.url = demo.backend().url(trimmed(path));
    r.method = "POST";
    r.body = os::toJSON(body);
    r.headers.set("Content-Type", "application/json");
    return sendAndWait(r, 10);
  }
  static os::Value postJSON(DemoServers& demo, const std::string& path, const os::Value& body) {
    return send(demo, path, body).json();
  }
  // The demo back-end's answer to a detail request naming only the id.
  os::Value detail(DemoServers& demo, const std::string& path, const std::string& key,
                   const std::string& id) {
    SentAnswer answer = send(demo, path, os::Value{{key, id}});
    EXPECT_EQ(answer.status, 200) << path << " " << id;
    return answer.json();
  }
};

// A list whose rows open a detail by id, and the members that must agree between them.
struct ListAndDetail {
  const char* name;
  const char* listPath;
  const char* rows;  // below the list reply's body
  const char* rowId;
  const char* detailPath;
  const char* detailKey;                                  // the request member naming the id
  const char* detailBody;                                 // below the detail reply's body
  std::vector<std::pair<const char*, const char*>> same;  // row member, detail member
  // Only rows whose member has this value open that detail (nullptr: every row).
  const char* onlyMember = nullptr;
  const char* onlyValue = nullptr;
};

TEST_F(DemoFixtures, EveryListedRowOpensADetailOfItsOwn) {
  DemoServers demo(demoDir());
  const ListAndDetail lists[] = {
      {"problems to rectify, recheck, passed",
       "app/hi/adjust/queryRectificationProblem",
       "result/orderList",
       "problemId",
       "app/hi/adjust/getHiOrderDetail",
       "problemId",
       "result",
       {{"problemTitel", "problemTitel"}, {"roomName", "roomInfo"}}},
      {"a builder's problems",
       "app/hi/adjust/getBuilderOrderList",
       "result/proLogList",
       "problemId",
       "app/hi/adjust/getHiOrderDetail",
       "problemId",
       "result",
       {{"problemTitel", "problemTitel"}, {"roomInfo", "roomInfo"}}},
      {"report problems",
       "app/hi/adjust/getOrderListByMenuId",
       "result/orderList",
       "problemId",
       "app/hi/adjust/getHiOrderDetail",
       "problemId",
       "result",
       {{"problemTitel", "problemTitel"}, {"roomInfo", "roomInfo"}}},
      {"problems to recheck",
       "app/hi/adjust/getRecheckOrderList",
       "result/proLogList",
       "problemId",
       "app/hi/adjust/getHiOrderDetail",
       "problemId",
       "result",
       {{"problemTitel", "problemTitel"}, {"roomName", "roomInfo"}}},
      {"transfers",
       "app/hi/orderDeliver/getOrderDeliverPage",
       "result/dataList",
       "orderId",
       "app/hi/adjust/getHiOrderDetail",
       "problemId",
       "result",
       {{"orderTitle", "problemTitel"}}},
      {"quotes",
       "pc/cs/order/app/csOrderOfferApproveRecord",
       "result/dataList",
       "offerId",
       "pc/cs/order/app/csOrderOfferDetail",
       "id",
       "result",
       {{"roomName", "roomName"},
        {"problemName", "problemName"},
        {"approveStatus", "approveStatus"}}},
      {"messages with a progress report",
       "app/home/queryBaseMsg",
       "result/resultList",
       "progressReportId",
       "cs/task/closeApproval",
       "progressReportId",
       "result/closeAproval",
       {{"orderTitle", "orderTitle"}},
       "msgType",
       "2"},
  };
  for (const auto& list : lists) {
    SCOPED_TRACE(list.name);
    const auto replies = repliesOf(list.listPath);
    ASSERT_FALSE(replies.empty());
    size_t rows = 0;
    for (const auto& reply : replies) {
      for (const auto& row : at(os::member(reply, "body"), list.rows)) {
        const auto id = os::stringValue(os::member(row, list.rowId));
        if (!id) continue;  // a row that opens nothing
        if (list.onlyMember && os::stringValue(os::member(row, list.onlyMember)) != list.onlyValue)
          continue;
        SCOPED_TRACE(*id);
        ++rows;
        const os::Value shown =
            at(detail(demo, list.detailPath, list.detailKey, *id), list.detailBody);
        ASSERT_TRUE(shown.is_object()) << "no detail for " << *id;
        // A row shown only once a decision is kept carries the decision the detail learns
        // later: its status is not compared.
        const bool decided = row.contains("demoIfKept");
        for (const auto& [rowMember, detailMember] : list.same) {
          if (decided && std::string(rowMember) == "approveStatus") continue;
          if (!row.contains(rowMember)) continue;
          EXPECT_EQ(os::stringValue(row[rowMember]),
                    os::stringValue(os::member(shown, detailMember)))
              << rowMember;
        }
      }
    }
    EXPECT_GT(rows, 0u);
  }
}

// Approving a quote or passing a transfer takes its row off the pending list and shows it,
// decided, among the done ones.
TEST_F(DemoFixtures, ADecisionMovesItsRowFromPendingToDone) {
  struct Decision {
    const char* name;
    const char* decide;
    os::Value sent;
    const char* list;
    const char* rows;
    const char* rowId;
    const char* id;
    os::Value pending;
    os::Value done;
    const char* decidedMember;
    const char* decidedValue;
  };
  const Decision decisions[] = {
      {"quote agreed",
       "pc/cs/order/app/csOrderOfferApprove",
       {{"offerId", "DEMO-OFFER-A1"}, {"approveStatus", "0"}, {"smsCode", "123456"}},
       "pc/cs/order/app/csOrderOfferApproveRecord",
       "result/dataList",
       "offerId",
       "DEMO-OFFER-A1",
       {{"approveStatusS", "2"}},
       {{"approveStatusS", "0,1"}},
       "approveStatus",
       "0"},
      {"transfer passed",
       "app/hi/orderDeliver/approval",
       {{"id", 50001}, {"status", "1"}},
       "app/hi/orderDeliver/getOrderDeliverPage",
       "result/dataList",
       "id",
       "50001",
       {{"status", "2"}, {"pageNo", "1"}},
       {{"status", "3"}},
       "status",
       "1"},
  };
  for (const auto& d : decisions) {
    SCOPED_TRACE(d.name);
    DemoServers demo(demoDir());
    auto post = [&](const char* path, const os::Value& body) { return postJSON(demo, path, body); };
    // The rows of the list with the id, as the list answers them.
    auto rowsWithId = [&](const os::Value& query) {
      std::vector<os::Value> found;
      const os::Value answer = post(d.list, query);
      for (const auto& row : at(answer, d.rows))
        if (os::stringValue(os::member(row, d.rowId)) == d.id) found.push_back(row);
      return found;
    };
    EXPECT_EQ(rowsWithId(d.pending).size(), 1u);
    EXPECT_TRUE(rowsWithId(d.done).empty());
    EXPECT_EQ(os::integerValue(post(d.decide, d.sent)["success"]), 1);
    EXPECT_TRUE(rowsWithId(d.pending).empty());
    const auto done = rowsWithId(d.done);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(os::stringValue(os::member(done[0], d.decidedMember)), d.decidedValue);
    EXPECT_FALSE(done[0].contains("demoIfKept"));
  }
}

// What an approver decides shows afterwards in the trail or history of what was decided: the
// decision with the opinion typed and the time it was made; a settlement quote saved is answered
// as saved and its trail still waits.
TEST_F(DemoFixtures, EveryTrailShowsTheDecisionsMade) {
  using V = os::Value;
  struct Step {
    const char* path;
    V sent;
    const char* answer;  // the result text, when the reply has one
  };
  struct Trail {
    const char* name;
    std::vector<Step> steps;
    const char* trailPath;
    V trailAsked;
    const char* entries;  // below the trail reply's body
    const char* whose;    // the member naming the approver or the decision
    const char* who;      // its value for the decision made
    std::vector<std::pair<const char*, const char*>> shows;  // member, value after the decision
    const char* time;  // the member holding the time of the decision
    // Where the trail states the whole decision, and what it says after it.
    const char* stateAt = nullptr;
    const char* stateAfter = nullptr;
  };
  const Trail trails[] = {
      {"a transfer passed",
       {{"app/hi/orderDeliver/approval",
         {{"id", 50001}, {"status", "1"}, {"approverText", "演示：同意转交"}},
         nullptr}},
       "app/hi/adjust/getHiOrderDetail",
       {{"problemId", "40001"}},
       "result/deliverList",
       "id",
       "50001",
       {{"approverText", "演示：同意转交"}},
       nullptr},
      {"a transfer refused",
       {{"app/hi/orderDeliver/approval",
         {{"id", 50002}, {"status", "0"}, {"approverText", "演示：请补充材料"}},
         nullptr}},
       "app/hi/adjust/getHiOrderDetail",
       {{"problemId", "40002"}},
       "result/deliverList",
       "id",
       "50002",
       {{"approverText", "演示：请补充材料"}},
       nullptr},
      {"the transfer history",
       {{"app/hi/orderDeliver/approval",
         {{"id", 50003}, {"status", "1"}, {"approverText", "演示：同意"}},
         nullptr}},
       "app/hi/orderDeliver/getOrderDeliverPage",
       {{"status", "3"}},
       "result/dataList",
       "id",
       "50003",
       {{"status", "1"}},
       "approverTimeStr"},
      {"a quote agreed",
       {{"pc/cs/order/app/csOrderOfferApprove",
         {{"offerId", "DEMO-OFFER-A1"},
          {"approveStatus", "0"},
          {"smsCode", "123456"},
          {"remark", "演示：价格合理"}},
         nullptr}},
       "pc/cs/order/app/csOrderOfferDetail",
       {{"id", "DEMO-OFFER-A1"}},
       "result/orderOfferApproveRecords",
       "approvePeople",
       "10001",
       {{"approveStatus", "0"}, {"remark", "演示：价格合理"}},
       "approveTime",
       "result/approveStatus",
       "0"},
      {"a settlement saved, then passed",
       {{"app/fee/quote/approve/save",
         {{"quoteId", 80001}, {"pass", true}, {"commit", false}},
         "演示：已保存"},
        {"app/fee/quote/approve/save",
         {{"quoteId", 80001}, {"pass", true}, {"commit", true}, {"message", "演示：同意结算"}},
         "演示：审批已提交"}},
       "app/fee/quote/approve/order/detail",
       {{"orderId", "70001"}},
       "result/feeQuoteApproves",
       "approverId",
       "10001",
       {{"status", "2"}, {"message", "演示：同意结算"}, {"statusText", "通过"}},
       "approveTime",
       "result/quoteStatus",
       "C"},
  };
  for (const auto& t : trails) {
    SCOPED_TRACE(t.name);
    DemoServers demo(demoDir());
    auto entriesOf = [&] {
      std::vector<V> found;
      const V answer = postJSON(demo, t.trailPath, t.trailAsked);
      for (const auto& entry : at(answer, t.entries))
        if (os::stringValue(os::member(entry, t.whose)) == t.who) found.push_back(entry);
      return found;
    };
    const auto before = entriesOf();
    for (const auto& step : t.steps) {
      const V answer = postJSON(demo, step.path, step.sent);
      EXPECT_EQ(os::integerValue(answer["success"]), 1) << step.path;
      if (step.answer) EXPECT_EQ(answer["result"], step.answer);
      // A save decides nothing: the trail is as it was.
      if (step.answer && os::boolValue(os::member(step.sent, "commit")) == false)
        EXPECT_EQ(entriesOf(), before);
    }
    const auto after = entriesOf();
    ASSERT_EQ(after.size(), 1u);
    for (const auto& [member, value] : t.shows)
      EXPECT_EQ(os::stringOr(os::member(after[0], member)), value) << member;
    if (t.time)
      EXPECT_EQ(os::stringOr(os::member(after[0], t.time)).size(),
                std::string("2026-12-17 09:00").size());
    for (const auto& [member, value] : after[0].items())
      EXPECT_NE(member.rfind("demo", 0), 0u) << member;
    if (t.stateAt)
      EXPECT_EQ(os::stringOr(at(postJSON(demo, t.trailPath, t.trailAsked), t.stateAt)),
                t.stateAfter);
  }
}

// What a person chose stays chosen: a customer's tags as last saved, a like on the ranking.
TEST_F(DemoFixtures, KeptChoicesComeBackAsTheyWereKept) {
  using V = os::Value;
  DemoServers demo(demoDir());
  auto tagsOf = [&](const char* customer) {
    std::map<std::string, std::string> tags;
    const V answer =
        postJSON(demo, "app/base/visitCust/getObjTagsByCustomerId", {{"objIds", customer}});
    for (const auto& row : at(answer, "result"))
      for (const auto& tag : row["tagData"])
        tags[os::stringOr(tag["tagId"])] = os::stringOr(tag["tagValue"]);
    return tags;
  };
  const auto before = tagsOf("DEMO-C-101001-0");
  ASSERT_EQ(before.at("199"), "本科");
  const auto otherBefore = tagsOf("DEMO-C-101001-1");
  EXPECT_EQ(os::integerValue(postJSON(
                demo, "app/base/visitCust/setObjTagsByCustomerId",
                {{"extendData", {{"visitId", "DEMO-VISIT-001"}}},
                 {"objTagSetData",
                  V::array({{{"objId", "DEMO-C-101001-0"},
                             {"tagData",
                              V::array({{{"tagId", 199}, {"tagValue", "硕士"}}})}}})}})["success"]),
            1);
  auto after = tagsOf("DEMO-C-101001-0");
  EXPECT_EQ(after.at("199"), "硕士");
  after["199"] = "本科";
  EXPECT_EQ(after, before);
  EXPECT_EQ(tagsOf("DEMO-C-101001-1"), otherBefore);

  // A like: the heart stays given and the count one higher, on the board's later pages too.
  auto entry = [&](std::int64_t rankId) {
    for (const char* page : {"1", "2"}) {
      const V answer = postJSON(demo, "app/home/getEngineerRank", {{"pageNo", page}});
      for (const auto& row : at(answer, "result/rankList"))
        if (os::integerValue(row["rankId"]) == rankId) return row;
    }
    return V();
  };
  for (const std::int64_t rankId : {8002, 8025}) {
    SCOPED_TRACE(rankId);
    const V was = entry(rankId);
    ASSERT_EQ(os::integerValue(was["landStatus"]), 1);
    postJSON(demo, "app/home/insertEngineerLike",
             {{"bRankId", std::to_string(rankId)}, {"engineerId", "7008"}});
    const V now = entry(rankId);
    EXPECT_EQ(os::integerValue(now["landStatus"]), 0);
    EXPECT_EQ(os::integerValue(now["sum"]), os::integerValue(was["sum"]) + 1);
  }
  // A heart already given has a count of at least one.
  for (const auto& reply : repliesOf("app/home/getEngineerRank"))
    for (const auto& row : at(reply, "body/result/rankList"))
      if (os::integerValue(row["landStatus"]) == 0)
        EXPECT_GE(os::integerValue(row["sum"]), 1) << row["rankId"];
}

// The counts the home pages and the workbench show are those of the rows their lists show, before
// and after the user changes them: a message opened or all marked read stays read, and a decided
// quote leaves the pending count with the pending list.
TEST_F(DemoFixtures, CountsFollowTheRowsTheirListsShow) {
  DemoServers demo(demoDir());
  auto post = [&](const char* path, const os::Value& body) { return postJSON(demo, path, body); };
  // The ids of the rows whose member has that value.
  auto ids = [](const os::Value& rows, const char* member, const char* value, const char* id) {
    std::vector<std::string> out;
    for (const auto& row : rows)
      if (os::stringValue(os::member(row, member)) == value)
        out.push_back(os::stringValue(os::member(row, id)).value_or(""));
    return out;
  };
  auto messages = [&] {
    return at(post("app/home/queryBaseMsg", {{"pageNo", 1}, {"pageSize", 10}}),
              "result/resultList");
  };
  auto unread = [&] { return ids(messages(), "msgStatus", "0", "id"); };
  auto homeCounts = [&] {
    return std::vector<std::int64_t>{
        os::integerValue(
            at(post("app/home/getOtherData", os::Value::object()), "result/unreadMessage")),
        os::integerValue(at(post("app/home/getAdministratorDataAll", os::Value::object()),
                            "result/unreadMessage"))};
  };
  auto counted = [](const std::vector<std::string>& rows) {
    const auto n = static_cast<std::int64_t>(rows.size());
    return std::vector<std::int64_t>{n, n};
  };
  const std::vector<std::string> first = unread();
  ASSERT_GE(first.size(), 2u);
  EXPECT_EQ(homeCounts(), counted(first));
  // Every message shows once, read or not.
  std::set<std::string> shown;
  for (const auto& row : messages())
    shown.insert(os::stringValue(os::member(row, "id")).value_or(""));
  EXPECT_EQ(shown.size(), messages().size());

  EXPECT_EQ(os::integerValue(post("app/home/updateMsg", {{"id", first[0]}})["success"]), 1);
  const std::vector<std::string> rest(first.begin() + 1, first.end());
  EXPECT_EQ(unread(), rest);
  EXPECT_EQ(homeCounts(), counted(rest));
  EXPECT_EQ(os::integerValue(post("app/home/updateMsg", os::Value::object())["success"]), 1);
  EXPECT_TRUE(unread().empty());
  EXPECT_EQ(homeCounts(), (std::vector<std::int64_t>{0, 0}));
  EXPECT_EQ(messages().size(), shown.size());

  auto pending = [&] {
    return ids(at(post("pc/cs/order/app/csOrderOfferApproveRecord", {{"approveStatusS", "2"}}),
                  "result/dataList"),
               "approveStatus", "2", "offerId");
  };
  auto badge = [&] {
    return os::integerValue(
        at(post("cs/order/app/getWaitingApprovalOfferNum", {{"enterpriseId", "8801"}}), "result"));
  };
  const std::vector<std::string> waiting = pending();
  ASSERT_FALSE(waiting.empty());
  EXPECT_EQ(badge(), static_cast<std::int64_t>(waiting.size()));
  EXPECT_EQ(
      os::integerValue(post(
          "pc/cs/order/app/csOrderOfferApprove",
          {{"offerId", waiting[0]}, {"approveStatus", "0"}, {"smsCode", "123456"}})["success"]),
      1);
  EXPECT_EQ(pending().size(), waiting.size() - 1);
  EXPECT_EQ(badge(), static_cast<std::int64_t>(waiting.size() - 1));
}

// The quote lists come in the order of their quote times, the decided list too once a decision
// adds a row to it.
TEST_F(DemoFixtures, TheQuoteListsComeInTheOrderOfTheirQuoteTimes) {
  DemoServers demo(demoDir());
  auto post = [&](const char* path, const os::Value& body) { return postJSON(demo, path, body); };
  auto times = [&](const char* states) {
    std::vector<std::string> shown;
    const os::Value answer =
        post("pc/cs/order/app/csOrderOfferApproveRecord", {{"approveStatusS", states}});
    for (const auto& row : at(answer, "result/dataList"))
      shown.push_back(os::stringOr(os::member(row, "createdTime")));
    return shown;
  };
  auto expectOrdered = [&](const char* when) {
    for (const char* states : {"2", "0,1", "0", "1"}) {
      SCOPED_TRACE(std::string(when) + " " + states);
      const auto shown = times(states);
      EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    }
  };
  expectOrdered("before a decision");
  ASSERT_EQ(os::integerValue(
                post("pc/cs/order/app/csOrderOfferApprove", {{"offerId", "DEMO-OFFER-A1"},
                                                             {"approveStatus", "0"},
                                                             {"smsCode", "123456"}})["success"]),
            1);
  expectOrdered("after a decision");
  EXPECT_EQ(times("0,1").size(), 3u);
}

// The value at a "/"-separated path, where a number takes that element of an array and "*" each
// element in turn (giving an array).
os::Value picked(const os::Value& value, const std::string& path) {
  const auto slash = path.find('/');
  const std::string part = path.substr(0, slash);
  const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
  auto next = [&](const os::Value& v) { return rest.empty() ? v : picked(v, rest); };
  if (part == "*") {
    os::Value out = os::Value::array();
    if (value.is_array())
      for (const auto& element : value) out.push_back(next(element));
    return out;
  }
  if (value.is_array() && !part.empty() && std::isdigit(static_cast<unsigned char>(part[0]))) {
    const size_t i = std::stoul(part);
    return i < value.size() ? next(value[i]) : os::Value();
  }
  return next(os::member(value, part));
}

// What a person does stays done while the host runs: the list that shows it answers, after the
// request, with the rows and counts of what was sent.
TEST_F(DemoFixtures, WhatIsSentShowsInTheListsThatShowIt) {
  using V = os::Value;
  struct Look {
    const char* path;
    V body;
    const char* at;  // below the answer; "*" for each element
    V before, after;
  };
  struct Action {
    const char* name;
    const char* path;
    V sent;
    std::vector<Look> looks;
  };
  const V waiting = {{"status", "2"}, {"batchId", 301}};
  const V passed = {{"status", "3"}, {"batchId", 301}};
  const char* rechecking = "result/isTheRectificationProblemNum";
  const char* rechecked = "result/hasTheRectificationProblemNum";
  const V grabbed = V::array({"7101", "7102", "7103", "7104", "7201", "7202", "7203", "7204",
                              "7205", "7206", "7207", "7208"});
  const V shownBefore = V::array({"7201", "7202", "7203", "7204", "7205", "7206", "7207", "7208"});
  V afterGrab = V::array({"7102"});
  for (const auto& id : shownBefore) afterGrab.push_back(id);
  const Action actions[] = {
      {"the chosen problems pass their recheck",
       "app/hi/adjust/recheckMore",
       {{"problemIds", "30021"}, {"batchId", 301}, {"recheckResult", 11}},
       {{"app/hi/adjust/queryRectificationProblem", waiting, "result/orderList/*/problemId",
         V::array({30021, 30022}), V::array({30022})},
        {"app/hi/adjust/queryRectificationProblem", waiting, rechecking, 2, 1},
        {"app/hi/adjust/queryRectificationProblem", passed, "result/orderList/*/problemId",
         V::array({30001, 30002}), V::array({30001, 30002, 30021})},
        {"app/hi/adjust/queryRectificationProblem", {{"status", "1"}}, rechecked, 2, 3},
        {"app/hi/adjust/getOrderListByMenuId",
         {{"menuId", 3201}},
         "result/orderList/*/problemId",
         V::array({30021, 30022}),
         V::array({30022})},
        {"app/hi/adjust/getRecheckList",
         {{"batchId", 301}},
         "result/recheckList/*/recheckStatus",
         V::array({"未完成", "已完成"}),
         V::array({"未完成", "已完成"})}}},
      {"every problem but one passes its recheck",
       "app/hi/adjust/recheckAll",
       {{"exceptId", "30103"}, {"batchId", 301}, {"recheckResult", 11}},
       {{"app/hi/adjust/queryRectificationProblem", waiting, "result/orderList/*/problemId",
         V::array({30021, 30022}), V::array({30021, 30022})},
        {"app/hi/adjust/queryRectificationProblem", passed, rechecked, 2, 6},
        {"app/hi/adjust/getRecheckOrderList",
         {{"batchId", 301}},
         "result/proLogList/*/problemId",
         V::array({30101, 30102, 30103, 30104, 30105}),
         V::array({30103})},
        {"app/hi/adjust/getRecheckOrderList", {{"batchId", 301}}, "result/problemSum", 5, 1},
        {"app/hi/adjust/getRecheckList",
         {{"batchId", 301}},
         "result/recheckList/*/recheckStatus",
         V::array({"未完成", "已完成"}),
         V::array({"未完成", "已完成"})}}},
      {"a grabbed order",
       "app/task/getfollowUpPersonScramble",
       {{"id", 7102}, {"buildingId", "DEMO-B2"}, {"projectId", "DEMO-P1"}},
       {{"cs/task/getNotHandled",
         {{"pageNo", 1}},
         "result/resultList/*/orderId",
         shownBefore,
         afterGrab},
        {"cs/task/getNotHandled",
         {{"pageNo", 1}},
         "result/resultList/0/orderTitle",
         "示例：地下车库入口积水",
         "示例：卧室墙面开裂"},
        {"cs/task/getNotHandled", {{"pageNo", 1}}, "result/totalCount", 8, 9},
        {"app/task/getScrambleList",
         {{"pageNo", "1"}},
         "result/resultList/*/orderId",
         V::array({7101, 7102, 7103, 7104}),
         V::array({7101, 7103, 7104})}}},
      {"an income change submitted",
       "app/task/insertGrabSheetProceedsModify",
       {{"orderId", "DEMO-1001"}, {"notDealReason", "演示"}},
       {{"app/scramble/queryGrabEarningNotApply", V::object(), "result", V::array({"DEMO-1001"}),
         V::array()}}},
      {"an income change withdrawn",
       "app/scramble/revocationEarningsChange",
       {{"orderId", "DEMO-1001"}, {"invalid", "0"}},
       {{"app/scramble/queryGrabEarningNotApply", V::object(), "result", V::array({"DEMO-1001"}),
         V::array()}}},
      {"a new task",
       "cs/task/createTaskForApp",
       {{"orderTitle", "演示：楼道扶手松动"},
        {"reportRange", "2"},
        {"projectId", "9001"},
        {"buildingId", "9301"},
        {"roomId", "101002"},
        {"serviceRequester", "示例业主"}},
       {{"cs/task/getCreateRecord",
         {{"pageNo", 1}},
         "result/resultList/*/orderTitle",
         V::array({"楼道灯不亮", "公共区域地砖破损"}),
         V::array({"演示：楼道扶手松动", "楼道灯不亮", "公共区域地砖破损"})},
        {"cs/task/getCreateRecord",
         {{"pageNo", 1}},
         "result/resultList/0/roomList/0/roomName",
         "示例花园1栋1单元201",
         "示例花园1栋1单元102"},
        {"cs/task/getCreateRecord", {{"pageNo", 1}}, "result/totalCount", 2, 3}}},
      {"a customer visit",
       "app/base/visitCust/insertVisitCust",
       {{"roomId", "101001"},
        {"visitType", "2"},
        {"visitTime", 1709344800000},
        {"summary", "演示：回访漏水处理"}},
       {{"app/base/visitCust/queryVisitCustList?roomId=101001", V::object(), "result/*/visitName",
         V::array({"入住拜访", "关系维护"}), V::array({"关系修复", "入住拜访", "关系维护"})},
        {"app/base/visitCust/queryVisitCustList?roomId=101001", V::object(), "result/0/summary",
         "示例：业主入住后首次拜访，反馈门禁卡需补办", "演示：回访漏水处理"},
        {"app/base/visitCust/queryVisitCustList?roomId=101002", V::object(), "result", V::array(),
         V::array()}}},
      {"a feedback",
       "app/home/feedback",
       {{"content", "演示：希望能导出报表"},
        {"imgUrl", "new/engineer/feedback/a.png"},
        {"type", 2}},
       {{"app/home/queryFeedback", V::object(), "result/feedbackList/0/content",
         "演示反馈：门禁照片上传偶尔很慢，希望能显示上传进度。", "演示：希望能导出报表"},
        {"app/home/queryFeedback", V::object(), "result/feedbackList/0/imgList",
         V::array({"demo/feedback/1.png", "demo/feedback/2.png"}),
         V::array({"new/engineer/feedback/a.png"})},
        {"app/home/queryFeedback", V::object(), "result/feedbackList/0/status", 1, 0}}},
  };
  for (const auto& action : actions) {
    SCOPED_TRACE(action.name);
    DemoServers demo(demoDir());
    auto look = [&](const Look& l) { return picked(postJSON(demo, l.path, l.body), l.at); };
    for (const auto& l : action.looks) EXPECT_EQ(look(l), l.before) << l.path << " " << l.at;
    const SentAnswer answer = send(demo, action.path, action.sent);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(os::integerValue(answer.json()["success"]), 1);
    for (const auto& l : action.looks) EXPECT_EQ(look(l), l.after) << l.path << " " << l.at;
  }
}

// What a new task, visit or feedback was given back as its id is the id its row shows.
TEST_F(DemoFixtures, ANewRowShowsTheIdItsSavingAnswered) {
  struct Made {
    const char* save;
    os::Value sent;
    const char* list;
    const char* firstId;
  };
  const Made made[] = {
      {"cs/task/createTaskForApp",
       {{"orderTitle", "演示"}},
       "cs/task/getCreateRecord",
       "result/resultList/0/orderId"},
      {"app/base/visitCust/insertVisitCust",
       {{"roomId", "101001"}, {"visitType", "0"}},
       "app/base/visitCust/queryVisitCustList?roomId=101001",
       "result/0/id"},
  };
  for (const auto& m : made) {
    SCOPED_TRACE(m.save);
    DemoServers demo(demoDir());
    const os::Value id = postJSON(demo, m.save, m.sent)["result"];
    ASSERT_TRUE(id.is_string());
    EXPECT_EQ(picked(postJSON(demo, m.list, os::Value::object()), m.firstId), id);
  }
  // A saved visit opens with its (empty) tag log.
  DemoServers demo(demoDir());
  const os::Value id =
      postJSON(demo, "app/base/visitCust/insertVisitCust", {{"roomId", "1"}})["result"];
  EXPECT_EQ(
      postJSON(demo, "app/base/visitCust/getTagOperLogByCustomerId", {{"visitId", id}})["result"],
      os::Value::array());
}

// The property file's location query answers the location chosen: its title and rooms name the
// project, stage, building, unit and floor sent, and the demo rooms of a location are its own.
TEST_F(DemoFixtures, TheLocationQueryAnswersTheLocationChosen) {
  struct Case {
    os::Value sent;
    const char* title;
    std::vector<std::string> rooms;
  };
  const Case cases[] = {
      {{{"searchType", "2"},
        {"projectId", 9001},
        {"stageId", 9101},
        {"buildingId", 9301},
        {"unit", "1"},
        {"floor", "1"}},
       "示例花园-1栋-一期-1单元",
       {"示例花园1栋1单元101", "示例花园1栋1单元102", "示例花园1栋1单元103"}},
      {{{"searchType", "2"},
        {"projectId", 9001},
        {"stageId", 9102},
        {"buildingId", 9302},
        {"unit", "1"},
        {"floor", "2"}},
       "示例花园-2栋-二期-1单元",
       {"示例花园2栋1单元201", "示例花园2栋1单元202"}},
      {{{"searchType", "2"},
        {"projectId", 9002},
        {"stageId", 9201},
        {"buildingId", 9302},
        {"unit", "2"},
        {"floor", "1"}},
       "示例广场-2栋-一期-2单元",
       {"示例广场2栋2单元101", "示例广场2栋2单元102"}},
  };
  DemoServers demo(demoDir());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const os::Value answer = postJSON(demo, "app/home/selectiveRoomDetail", c.sent);
    EXPECT_EQ(at(answer, "result/title/title"), c.title);
    std::vector<std::string> rooms;
    std::set<std::int64_t> ids;
    for (const auto& room : at(answer, "result/bodyList")) {
      rooms.push_back(os::stringOr(room["roomFullName"]));
      ids.insert(os::integerValue(room["roomId"]));
    }
    EXPECT_EQ(rooms, c.rooms);
    EXPECT_EQ(ids.size(), rooms.size());
    EXPECT_EQ(ids.count(0), 0u);
    // Each room opens its own detail, with the owners its row shows.
    for (const auto& room : at(answer, "result/bodyList")) {
      SCOPED_TRACE(os::stringOr(room["roomFullName"]));
      const os::Value shown = at(
          detail(demo, "app/home/getRoomDetail", "roomId", os::stringOr(room["roomId"])), "result");
      EXPECT_EQ(at(shown, "room/roomName"), room["roomFullName"]);
      EXPECT_EQ(at(shown, "room/roomNo"), room["roomNo"]);
      std::vector<std::string> listed, owners;
      for (const auto& owner : room["ownerList"])
        listed.push_back(os::stringOr(owner["ownerName"]));
      for (const auto& owner : shown["ownerList"])
        owners.push_back(os::stringOr(owner["clientName"]));
      EXPECT_EQ(owners, listed);
    }
  }
}

// Every room the fixtures name has a numeric id, as the screens read one, and answers its own
// orders (each naming the room) and its own detail (of the name the rows give it); a task made
// for a room joins that room's orders.
TEST_F(DemoFixtures, EveryRoomIdIsNumericAndHasItsOrders) {
  std::map<std::string, std::set<std::string>> namesOf;  // room id to the names rows give it
  std::function<void(const os::Value&)> collect = [&](const os::Value& v) {
    if (v.is_object()) {
      const auto id = os::stringValue(os::member(v, "roomId"));
      if (id && id->find("${") == std::string::npos) {
        auto& names = namesOf[*id];
        for (const char* member : {"roomName", "roomFullName"})
          if (const auto name = os::stringValue(os::member(v, member)))
            if (name->find("${") == std::string::npos) names.insert(*name);
      }
    }
    if (v.is_structured())
      for (const auto& child : v) collect(child);
  };
  for (const auto& reply : allReplies()) {
    collect(os::member(reply, "body"));
    collect(os::member(reply, "when"));
  }
  // The rooms the new-task form's room chooser offers.
  for (const auto& reply : repliesOf("yqxbase/api/base/app/queryRoomListByBuildingIdAndUnit"))
    for (const auto& room : at(reply, "body/result/0/rooms")) namesOf[os::stringOr(room["value"])];
  ASSERT_GT(namesOf.size(), 10u);

  DemoServers demo(demoDir());
  const std::string general = os::stringOr(
      at(detail(demo, "app/home/getRoomDetail", "roomId", "1"), "result/room/roomName"));
  for (const auto& [id, names] : namesOf) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(id.empty());
    EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](char c) { return std::isdigit(c); }));
    const os::Value orders =
        at(postJSON(demo, "cs/task/getRoomOrder", {{"roomId", id}, {"pageNo", 1}}),
           "result/resultList");
    EXPECT_FALSE(orders.empty());
    for (const auto& order : orders) {
      bool ofTheRoom = false;
      for (const auto& room : order["roomList"])
        ofTheRoom = ofTheRoom || os::stringOr(room["roomId"]) == id;
      EXPECT_TRUE(ofTheRoom) << os::stringOr(order["orderId"]);
    }
    const std::string name = os::stringOr(
        at(detail(demo, "app/home/getRoomDetail", "roomId", id), "result/room/roomName"));
    EXPECT_NE(name, general);
    EXPECT_LE(names.size(), 1u) << testing::PrintToString(names);
    if (!names.empty()) EXPECT_EQ(name, *names.begin());
  }
}

// A push message the page sends opens a screen with data: its ids have answers.
TEST_F(DemoFixtures, TheProgressReportOfTheDemoPushHasAnAnswer) {
  DemoServers demo(demoDir());
  const os::Value shown =
      detail(demo, "cs/task/closeApproval", "progressReportId", "DEMO-PR-2")["result"];
  EXPECT_TRUE(os::member(shown, "closeAproval").is_object());
}

// The account as the password sign-in answers it.
std::shared_ptr<PLUserModel> demoUser() {
  for (const auto& reply : repliesOf("uaa/app/base/auth/login"))
    if (at(reply, "when/userName") == "demo")
      return PLUserModel::fromDictionary(at(reply, "body/result/engineer"));
  return nullptr;
}

TEST_F(DemoFixtures, TheDemoAccountHoldsEveryRoleInTheOrganisationItSignsInTo) {
  auto user = demoUser();
  ASSERT_TRUE(user);
  // The check-acceptance screens compare the account id as an integer.
  const std::string id = user->accountId.value_or("");
  EXPECT_EQ(std::to_string(os::integerValue(os::Value(id))), id);
  for (const char* role : {"AP01", "AP08", "AP09", "AP10", "AP11"})
    EXPECT_NE(user->permission().find(role), std::string::npos) << role;
}

// A delivery asks for the customer's signature unless the batch's company is a T0 company: one
// the home's T0 list names, or every company when that list is empty. The demo deliveries are
// signed, so the list names companies, none of them a demo delivery batch's.
TEST_F(DemoFixtures, TheDemoDeliveryBatchesAreOfACompanyThatDeliversWithASignature) {
  const auto trial = repliesOf("config/trial");
  ASSERT_EQ(trial.size(), 1u);
  const os::Value& t0 = at(trial.front(), "body/result/T0");
  ASSERT_TRUE(t0.is_array());
  EXPECT_FALSE(t0.empty()) << "an empty T0 list makes every company a T0 company";
  std::set<std::string> t0Companies;
  for (const auto& company : t0) t0Companies.insert(os::stringValue(company).value_or(""));
  size_t deliveries = 0;
  for (const auto& reply : repliesOf("app/hi/hiManage/getHiBatchByAppAccount"))
    for (const auto& building : at(reply, "body/result/buildingList")) {
      if (os::integerValue(os::member(building, "recordType")) != 3) continue;
      ++deliveries;
      SCOPED_TRACE(os::stringOr(os::member(building, "batchBuildingId")));
      EXPECT_EQ(t0Companies.count(os::stringOr(os::member(building, "companyId"))), 0u);
    }
  EXPECT_GT(deliveries, 0u);
}

std::vector<os::Value> rowsOf(const std::string& path, const std::string& sql) {
  PLDatabase db(path);
  EXPECT_TRUE(db.open()) << path;
  return db.queryRows(sql).value_or(std::vector<os::Value>{});
}

// Each demo check-acceptance batch: the account is the property-side engineer of every system at
// its current step, beside a developer-side one, and the project manager of the batch's project
// without being one of the batch's managers (which would make it the developer's side).
TEST_F(DemoFixtures, TheDemoAccountMayRecordProblemsAndStartSigningInEachAcceptanceBatch) {
  auto user = demoUser();
  ASSERT_TRUE(user);
  const std::string account = user->accountId.value_or("");
  std::set<std::string> managedProjects;
  for (const auto& reply : repliesOf("yqxcka/cka/app/project-manager"))
    for (const auto& entry : at(reply, "body/result"))
      if (os::stringValue(os::member(entry, "type")) == "0")
        managedProjects.insert(os::stringOr(os::member(entry, "project_id")));

  const auto lists = repliesOf("yqxcka/cka/app/batch/list");
  ASSERT_FALSE(lists.empty());
  bool mayRecord = false, mayStartSigning = false;
  for (const auto& batch : at(lists.front(), "body/result")) {
    const std::string file =
        demoDir() + "/storage/" + trimmed(os::stringOr(os::member(batch, "db_file")));
    SCOPED_TRACE(file);
    ASSERT_TRUE(std::filesystem::exists(file));
    const auto info = rowsOf(file, "SELECT * FROM cka_batch_info WHERE is_deleted <> 1");
    ASSERT_EQ(info.size(), 1u);
    const std::string status = os::stringOr(info[0]["status"]);
    EXPECT_EQ(status, os::stringOr(os::member(batch, "status")));
    EXPECT_EQ(managedProjects.count(os::stringOr(info[0]["project_id"])), 1u);
    EXPECT_TRUE(rowsOf(file, "SELECT * FROM cka_batch_manager WHERE account_id = '" + account +
                                 "' AND is_deleted <> 1")
                    .empty());
    // The engineer lookups go by account alone: one row each.
    EXPECT_TRUE(rowsOf(file,
                       "SELECT account_id FROM cka_batch_engineer WHERE is_deleted <> 1"
                       " GROUP BY account_id HAVING count(*) > 1")
                    .empty());
    const auto mine = rowsOf(file,
                             "SELECT engineer_owner FROM cka_batch_engineer WHERE"
                             " account_id = '" +
                                 account + "' AND is_deleted <> 1");
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(os::stringOr(mine[0]["engineer_owner"]), "0");

    for (const auto& sys : rowsOf(file, "SELECT * FROM cka_batch_sys WHERE is_deleted <> 1")) {
      const auto checkStatus = os::integerValue(sys["check_status"]);
      const auto step = PLCkaBatchSysModel::stepNum(checkStatus, status);
      const std::string where =
          " FROM cka_batch_engineer_sys s JOIN cka_batch_engineer e ON"
          " e.account_id = s.account_id WHERE s.batch_info_id = " +
          std::to_string(os::integerValue(info[0]["id"])) +
          " AND s.sys_id = " + std::to_string(os::integerValue(sys["sys_id"])) +
          " AND s.step = " + std::to_string(step) + " AND s.is_deleted <> 1";
      const auto engineers = rowsOf(file, "SELECT s.account_id, e.engineer_owner" + where);
      bool property = false, developer = false, assigned = false;
      for (const auto& e : engineers) {
        const bool isProperty = os::stringOr(e["engineer_owner"]) == "0";
        property = property || isProperty;
        developer = developer || !isProperty;
        assigned = assigned || std::to_string(os::integerValue(e["account_id"])) == account;
      }
      SCOPED_TRACE(os::stringOr(sys["sys_name"]));
      EXPECT_TRUE(assigned);
      EXPECT_TRUE(property && developer) << "a side without an engineer refuses the signing";
      const bool open =
          checkStatus == 0 || checkStatus == 6 || (checkStatus == 3 && status == "CBZT02");
      mayRecord = mayRecord || open;
      mayStartSigning = mayStartSigning || open;
    }
  }
  EXPECT_TRUE(mayRecord);
  EXPECT_TRUE(mayStartSigning);
}

// Each demo second-line building: the account's disciplines in the batch's company cover a
// standard for every kind of space of the building, so every space has a check list.
TEST_F(DemoFixtures, EverySecondLineSpaceHasAStandardOfTheDemoAccountsDisciplines) {
  auto user = demoUser();
  ASSERT_TRUE(user);
  const std::string account = user->accountId.value_or("");
  const auto lists = repliesOf("yqxcka/rx/app/getBatchListByAppAccount");
  ASSERT_FALSE(lists.empty());
  for (const auto& building : at(lists.front(), "body/result")) {
    const std::string file =
        demoDir() + "/storage/" + trimmed(os::stringOr(os::member(building, "dbUrl")));
    SCOPED_TRACE(file);
    ASSERT_TRUE(std::filesystem::exists(file));
    const auto majors = rowsOf(
        file, "SELECT major_names FROM rx_cka_batch_engineer_major_info WHERE account_id = '" +
                  account + "' AND batch_id = '" + os::stringOr(os::member(building, "batchId")) +
                  "' AND company_id = '" + os::stringOr(os::member(building, "companyId")) +
                  "' AND is_deleted <> 1");
    ASSERT_EQ(majors.size(), 1u);
    const std::string names = "," + os::stringOr(majors[0]["major_names"]) + ",";
    for (const auto& room : rowsOf(file,
                                   "SELECT DISTINCT space_point_type FROM rx_cka_batch_room"
                                   " WHERE is_deleted <> 1")) {
      const std::string kind = os::stringOr(room["space_point_type"]);
      SCOPED_TRACE(kind);
      size_t covered = 0;
      for (const auto& s : rowsOf(file,
                                  "SELECT major_name FROM"
                                  " rx_cka_batch_preset_room_standard_relation WHERE"
                                  " preset_room_name = '" +
                                      kind + "' AND is_deleted <> 1"))
        if (names.find("," + os::stringOr(s["major_name"]) + ",") != std::string::npos) ++covered;
      EXPECT_GT(covered, 0u);
    }
  }
}

}  // namespace

namespace {

// Every member `name` below `value`, at any depth.
void collect(const os::Value& value, const std::string& name, std::vector<std::string>& out) {
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it) {
      if (it.key() == name && it->is_string()) out.push_back(it->get<std::string>());
      collect(*it, name, out);
    }
  } else if (value.is_array()) {
    for (const auto& element : value) collect(element, name, out);
  }
}

// A head image's key names an object the demo storage holds, not a folder of one: the local copy
// of a folder's key is no picture.
TEST(DemoFixtureKeys, EveryHeadImageNamesAStoredPicture) {
  std::vector<std::string> keys;
  for (const auto& reply : allReplies()) collect(reply, "headImg", keys);
  ASSERT_FALSE(keys.empty());
  for (const auto& key : keys) {
    if (key.empty()) continue;
    SCOPED_TRACE(key);
    const std::string object = demoDir() + "/storage/" + key;
    EXPECT_TRUE(std::filesystem::is_regular_file(object));
  }
}

}  // namespace

namespace {

std::string statusLabel(const std::string& value) {
  for (const auto& entry : kPLMissionStatusCodes)
    if (value == entry.code) return entry.label;
  return value;
}

// Every mission a demo list shows opens a detail of its own that agrees with the row: number,
// title, status, rooms or public area, and times; its reports come after it was reported, and a
// mission that has not started has none; a new task from a room's detail starts from the room
// with its unit and floor.
TEST_F(DemoFixtures, EveryListedMissionOpensADetailThatAgreesWithItsRow) {
  DemoServers demo(demoDir());
  const std::pair<const char*, const char*> lists[] = {
      {"cs/task/getNotHandled", "result/resultList"},
      {"cs/task/getCompletedList", "result/resultList"},
      {"cs/task/queryOrderKeyword", "result/resultList"},
      {"cs/task/getCreateRecord", "result/resultList"},
      {"app/home/queryOrder", "result/maxList"},
      {"app/home/getCsNoHandle", "result/resultList"},
      {"cs/task/getRoomOrder", "result/resultList"},
      {"cs/task/getOwnerOrder", "result/resultList"},
      {"app/task/getVisitOrder", "result/resultList"},
      {"app/task/getScrambleList", "result/resultList"},
  };
  std::set<std::string> codes;
  size_t missions = 0;
  std::set<std::string> ids;  // a grabbed order is listed in the pool and, once kept, as a task
  for (const auto& [path, rowsAt] : lists) {
    SCOPED_TRACE(path);
    const auto replies = repliesOf(path);
    ASSERT_FALSE(replies.empty());
    for (const auto& reply : replies) {
      for (const auto& row : at(os::member(reply, "body"), rowsAt)) {
        // A row made from each kept request stands for rows not sent yet; a row shown only once
        // something is kept is not shown yet (DemoMissionStagesTest keeps it).
        if (row.contains("demoEachKept") || row.contains("demoIfKept")) continue;
        const std::string id = os::stringValue(os::member(row, "orderId")).value_or("");
        ASSERT_FALSE(id.empty());
        SCOPED_TRACE(id);
        ++missions;
        ids.insert(id);
        const os::Value result = detail(demo, "cs/task/getTaskInfo", "id", id)["result"];
        const os::Value& info = os::member(result, "InfoMap");
        ASSERT_TRUE(info.is_object());
        EXPECT_EQ(os::stringValue(info["orderId"]), id);
        const std::string code = os::stringOr(info["orderCode"]);
        EXPECT_EQ(code, os::stringValue(os::member(row, "orderCode")).value_or(id));
        codes.insert(code);
        EXPECT_EQ(os::stringValue(os::member(info, "orderTitle")),
                  os::stringValue(os::member(row, "orderTitle")));
        if (row.contains("orderStatus"))
          EXPECT_EQ(os::stringOr(info["orderStatus"]),
                    statusLabel(os::stringOr(row["orderStatus"])));
        EXPECT_EQ(os::stringValue(os::member(info, "createdTimeStamp")),
                  os::stringValue(os::member(row, "createdTimeStamp")));
        const os::Value& accepted = row.contains("acceptTimeStamp")
                                        ? row["acceptTimeStamp"]
                                        : os::member(row, "orderAcceptTime");
        EXPECT_EQ(os::stringValue(os::member(info, "acceptTimeStamp")), os::stringValue(accepted));

        std::vector<std::string> listed, shown;
        for (const auto& room : os::member(row, "roomList"))
          listed.push_back(os::stringOr(os::member(room, "roomName")));
        for (const auto& room : os::member(info, "roomList"))
          shown.push_back(os::stringOr(os::member(room, "roomName")));
        EXPECT_EQ(shown, listed);
        if (listed.empty()) {
          EXPECT_EQ(os::stringValue(os::member(info, "stageName")),
                    os::stringValue(os::member(row, "stageName")));
        } else {
          // "示例花园1栋1单元101": the new task's room has the unit and floor of the name.
          const os::Value& place = os::member(result, "roomDetailMap");
          const std::string name =
              os::stringOr(place["projectName"]) + os::stringOr(place["buildingName"]) +
              os::stringOr(place["unitName"]) + "单元" + os::stringOr(place["houseNum"]);
          EXPECT_EQ(name, listed.front());
          EXPECT_FALSE(os::stringOr(place["actualFloor"]).empty());
          EXPECT_EQ(os::stringOr(place["houseNum"]).rfind(os::stringOr(place["actualFloor"]), 0),
                    0u);
        }

        const auto created = os::integerValue(os::member(info, "createdTimeStamp"));
        const auto& reports = os::member(result, "progressReportList");
        const std::string status = os::stringOr(info["orderStatus"]);
        if (status == "待回复" || status == "待派单" || status == "待报价" || status == "待受理")
          EXPECT_TRUE(reports.empty()) << status;
        for (const auto& report : reports)
          if (created > 0) EXPECT_GE(os::integerValue(report["implementDate"]), created);
      }
    }
  }
  EXPECT_GT(missions, 50u);
  EXPECT_EQ(codes.size(), ids.size()) << "each mission has a number of its own";
}

// The rectification list answers by batch, tab and room: a row shows only under its own batch,
// tab and room, and each tab's count is that of the rows it shows under the same choice.
TEST_F(DemoFixtures, TheRectificationListAnswersByBatchTabAndRoom) {
  DemoServers demo(demoDir());
  const char* path = "app/hi/adjust/queryRectificationProblem";
  const char* counts[] = {"notCorrectedProblemNum", "isTheRectificationProblemNum",
                          "hasTheRectificationProblemNum"};
  const os::Value rooms[] = {
      os::Value::object(),
      {{"buildingId", 3101}, {"unitName", "1"}, {"floorNo", "1"}, {"roomNums", "101"}},
      {{"buildingId", 3101}, {"unitName", "1"}, {"floorNo", "1"}, {"roomNums", "101,102"}},
      {{"buildingId", 3101}, {"unitName", "2"}, {"floorNo", "2"}, {"roomNums", "201"}},
  };
  std::map<std::string, std::set<std::string>> problemsOfBatch;
  for (std::int64_t batch : {301, 302, 303}) {
    for (const auto& room : rooms) {
      std::vector<std::int64_t> shown;
      std::int64_t counted[3] = {0, 0, 0};
      for (int tab = 1; tab <= 3; ++tab) {
        os::Value asked = room;
        asked["batchId"] = batch;
        asked["status"] = std::to_string(tab);
        SCOPED_TRACE(os::toJSON(asked));
        const os::Value result = postJSON(demo, path, asked)["result"];
        EXPECT_EQ(os::integerValue(result["batchId"]), batch);
        const std::string wanted = os::stringOr(os::member(room, "roomNums"));
        for (const auto& row : result["orderList"]) {
          EXPECT_EQ(os::integerValue(row["batchId"]), batch);
          EXPECT_EQ(os::stringOr(row["status"]), std::to_string(tab));
          const std::string name = os::stringOr(row["roomName"]);
          if (!wanted.empty()) {
            bool inChoice = false;
            std::istringstream each(wanted);
            for (std::string number; std::getline(each, number, ',');)
              inChoice = inChoice ||
                         (name.size() >= number.size() &&
                          name.compare(name.size() - number.size(), number.size(), number) == 0);
            EXPECT_TRUE(inChoice) << name;
            EXPECT_NE(name.find(os::stringOr(room["unitName"]) + "单元"), std::string::npos);
          }
          problemsOfBatch[std::to_string(batch)].insert(os::stringOr(row["problemId"]));
        }
        shown.push_back(static_cast<std::int64_t>(result["orderList"].size()));
        for (int i = 0; i < 3; ++i) counted[i] = os::integerValue(result[counts[i]]);
      }
      for (int i = 0; i < 3; ++i) EXPECT_EQ(counted[i], shown[static_cast<size_t>(i)]) << counts[i];
    }
  }
  // Each batch has problems of its own.
  ASSERT_EQ(problemsOfBatch.size(), 3u);
  for (const auto& [batch, problems] : problemsOfBatch) {
    EXPECT_FALSE(problems.empty()) << batch;
    for (const auto& [other, others] : problemsOfBatch)
      if (other != batch)
        for (const auto& problem : problems) EXPECT_EQ(others.count(problem), 0u) << problem;
  }
}

// A rectified problem's detail tells of its own repair: problems of other kinds never share the
// remark of how they were put right.
TEST(DemoRectificationDetails, ProblemsOfOtherKindsHaveRemarksOfTheirOwn) {
  std::map<std::string, std::set<std::string>> problemsOfRemark;
  for (const auto& reply : repliesOf("app/hi/adjust/getHiOrderDetail")) {
    const os::Value& detail = at(reply, "body/result");
    const std::string remark = os::stringOr(os::member(detail, "afterRemarks"));
    if (!remark.empty())
      problemsOfRemark[remark].insert(os::stringOr(os::member(detail, "problemTitel")));
  }
  ASSERT_FALSE(problemsOfRemark.empty());
  for (const auto& [remark, problems] : problemsOfRemark)
    EXPECT_EQ(problems.size(), 1u) << remark << " for " << testing::PrintToString(problems);
}

}  // namespace
