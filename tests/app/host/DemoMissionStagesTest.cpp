// The signed-in engineer's tasks of the demo: the to-do rows of 接单 and the orders a grab makes
// theirs open details that name the engineer, and what each process form saves shows where the
// task shows it (its follow-up lists, its reports, its status in the detail and the to-do list)
// while every other task stays as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/host/DemoServers.h"
#include "missions/list/records/PLMissionListModel.h"
#include "platform/os/UrlSession.h"
#include "tests/app/host/DemoReplies.h"
#include "tests/support/platform/SendAndWait.h"
#include "tests/support/platform/TestFixture.h"

namespace {

using V = os::Value;
using demo_replies::at;
using demo_replies::repliesOf;

std::string text(const V& v) {
  return os::stringValue(v).value_or("");
}

class DemoMissionStages : public TestFixture {
 protected:
  V post(const std::string& path, const V& body) {
    os::UrlRequest r;
    r.url = demo->backend().url(demo_replies::trimmed(path));
    r.method = "POST";
    r.body = os::toJSON(body);
    r.headers.set("Content-Type", "application/json");
    const SentAnswer answer = sendAndWait(r, 10);
    EXPECT_EQ(answer.status, 200) << path;
    return answer.json();
  }
  V info(const std::string& id) { return post("cs/task/getTaskInfo", {{"id", id}})["result"]; }
  // The to-do list's row of the mission; null when the list does not show it.
  V todoRow(const std::string& id) {
    V found;
    const V todo = post("cs/task/getNotHandled", {{"pageNo", 1}});
    for (const auto& row : at(todo, "result/resultList"))
      if (text(row["orderId"]) == id) {
        EXPECT_TRUE(found.is_null()) << id << " listed twice";
        found = row;
      }
    return found;
  }
  static std::string statusLabel(const V& row) {
    const std::string code = text(os::member(row, "orderStatus"));
    for (const auto& entry : kPLMissionStatusCodes)
      if (code == entry.code) return entry.label;
    return code;
  }
  // The member at `path` of each element of the list at `list` ("*" alone: the list itself).
  static V each(const V& body, const std::string& list, const std::string& member) {
    V out = V::array();
    for (const auto& element : at(body, list)) out.push_back(at(element, member));
    return out;
  }

  // A back-end that has kept nothing yet.
  void restart() {
    demo.reset();
    demo = std::make_unique<DemoServers>(host_scene::demoDir());
  }

  std::unique_ptr<DemoServers> demo = std::make_unique<DemoServers>(host_scene::demoDir());
};

// The demo account as its sign-in answers it.
V signedInEngineer() {
  for (const auto& reply : repliesOf("uaa/app/base/auth/login"))
    if (text(at(reply, "when/userName")) == "demo") return at(reply, "body/result/engineer");
  return V();
}

TEST_F(DemoMissionStages, ToDoTasksAndGrabbedOrdersAreTheSignedInEngineers) {
  const V engineer = signedInEngineer();
  ASSERT_FALSE(text(engineer["accountId"]).empty());
  const V todo = at(post("cs/task/getNotHandled", {{"pageNo", 1}}), "result/resultList");
  ASSERT_FALSE(todo.empty());
  for (const auto& row : todo) {
    SCOPED_TRACE(text(row["orderId"]));
    const V detail = info(text(row["orderId"]))["InfoMap"];
    EXPECT_EQ(text(detail["engineerNameId"]), text(engineer["accountId"]));
    EXPECT_EQ(text(detail["engineerName"]), text(engineer["name"]));
    // What the detail asks of a task of the engineer's own before it is worked: its problem.
    for (const char* id : {"positionId", "posProductionId", "problemId"})
      EXPECT_NE(text(os::member(detail, id)), "") << id;
  }

  const V pool = at(post("app/task/getScrambleList", {{"pageNo", "1"}}), "result/resultList");
  ASSERT_FALSE(pool.empty());
  for (const auto& order : pool) {
    const std::string id = text(order["orderId"]);
    SCOPED_TRACE(id);
    // In the pool it is nobody's yet, and its detail counts down to the grab.
    V detail = info(id)["InfoMap"];
    EXPECT_EQ(text(os::member(detail, "engineerNameId")), "");
    EXPECT_GT(os::integerValue(detail["orderRemainTime"]), 0);
    post("app/task/getfollowUpPersonScramble",
         {{"id", order["orderId"]}, {"projectId", order["projectId"]}});
    detail = info(id)["InfoMap"];
    EXPECT_EQ(text(detail["engineerNameId"]), text(engineer["accountId"]));
    EXPECT_EQ(text(detail["engineerName"]), text(engineer["name"]));
    EXPECT_EQ(statusLabel(todoRow(id)), text(detail["orderStatus"]));
    // Once grabbed it is worked as any task of the engineer's: the reply to its customer shows
    // among its contacts and it waits for its dispatch.
    EXPECT_EQ(text(detail["orderStatus"]), "待回复");
    post("cs/task/theNewContact", {{"orderId", id}, {"adviseDescrible", "演示：已联系业主"}});
    EXPECT_EQ(each(post("cs/task/queryContactCstInfo", {{"orderId", order["orderId"]}}),
                   "result/contactRecordList", "adviseDescrible"),
              V::array({"演示：已联系业主"}));
    EXPECT_EQ(text(info(id)["InfoMap"]["orderStatus"]), "待派单");
    EXPECT_EQ(statusLabel(todoRow(id)), "待派单");
  }
}

// Each stage's form, saved for one task, shows in the list that shows what it saved and moves
// that task on, in its detail and in the to-do list, the list's count unchanged; the task of
// another stage is left as it was.
TEST_F(DemoMissionStages, EachSavedFormShowsAndMovesItsTaskOn) {
  struct Look {
    const char* path;  // "" for the task's detail (its "result")
    const char* list;  // below the answer's body
    const char* member;
    V before, after;
  };
  struct Stage {
    const char* name;
    const char* task;
    const char* save;
    V sent;
    Look look;
    const char* statusBefore;
    const char* statusAfter;
    const char* detailMember = nullptr;  // a member of the detail the save sets
    const char* memberAfter = nullptr;
  };
  const Stage stages[] = {
      {"a contact",
       "7201",
       "cs/task/theNewContact",
       {{"orderId", "7201"}, {"adviseDescrible", "演示：已电话联系业主"}, {"overTimeRemark", ""}},
       {"cs/task/queryContactCstInfo", "result/contactRecordList", "adviseDescrible", V::array(),
        V::array({"演示：已电话联系业主"})},
       "待回复",
       "待派单"},
      {"a dispatch",
       "7202",
       "cs/task/csOrderAssignmentAdd",
       {{"orderId", "7202"},
        {"builderName", "示例建设工程有限公司"},
        {"maintenanceName", "示例防水工程有限公司"},
        {"content", "演示：更换道闸控制板"}},
       {"cs/task/queryAssignmentInfo", "result/dispatchList", "maintenanceParty", V::array(),
        V::array({"示例防水工程有限公司"})},
       "待派单",
       "实施中"},
      {"a plan",
       "7204",
       "cs/task/intNewProcess",
       {{"orderId", "7204"}, {"content", "示例墙面修补(2小时)"}, {"days", "2.0"}},
       {"cs/task/querySchemeConfirm", "result/repairPlanList", "schemeDescription", V::array(),
        V::array({"示例墙面修补(2小时)"})},
       "实施中",
       "实施中",
       "isTherePlan",
       "1"},
      {"a report of the repair done",
       "7204",
       "cs/task/intNewReport",
       {{"orderId", "7204"}, {"progressStatus", "JZ15"}, {"progressDescrible", "演示：已修复"}},
       {"", "progressReportList", "progressDescrible", V::array(), V::array({"演示：已修复"})},
       "实施中",
       "维修完成"},
      {"a report of work going on",
       "7204",
       "cs/task/intNewReport",
       {{"orderId", "7204"}, {"progressStatus", "JZ12"}, {"progressDescrible", "演示：已进场"}},
       {"", "progressReportList", "progressStatus", V::array(), V::array({"实施中"})},
       "实施中",
       "实施中"},
      {"an acceptance",
       "7205",
       "cs/task/orderAcceptOrReceive",
       {{"id", "7205"}, {"acceptOrReceiveType", 1}},
       {"cs/task/queryContactCstInfo", "result/contactRecordList", "adviseDescrible", V::array(),
        V::array()},
       "待受理",
       "待回复"},
      {"a postponement",
       "7206",
       "cs/task/intNewNoProcessingExamine",
       {{"orderId", "7206"}, {"notDealReason", "ZBY14"}, {"approverName", "演示审批人甲"}},
       {"cs/task/queryContactCstInfo", "result/contactRecordList", "adviseDescrible", V::array(),
        V::array()},
       "待回复",
       "待回复",
       "notDeal",
       "1"},
      {"a quote",
       "7203",
       "pc/cs/order/app/csOrderOfferAdd",
       {{"orderId", "7203"}, {"status", "2"}, {"price", "1200.00"}},
       {"pc/cs/order/app/csOrderOfferList", "result", "orderId", V::array(), V::array({"7203"})},
       "待报价",
       "报价审批中"},
      {"a quote kept as a draft",
       "7203",
       "pc/cs/order/app/csOrderOfferAdd",
       {{"orderId", "7203"}, {"status", "1"}, {"price", "800.00"}},
       {"pc/cs/order/app/csOrderOfferList", "result", "status", V::array(), V::array({"1"})},
       "待报价",
       "待报价"},
  };
  // A task of every stage, whose lists and state no other stage's save may change.
  const char* other = "7207";
  for (const auto& stage : stages) {
    SCOPED_TRACE(stage.name);
    restart();
    const std::string task = stage.task;
    auto looked = [&](const std::string& id) {
      const V body = *stage.look.path ? post(stage.look.path, {{"orderId", id}}) : info(id);
      return each(body, stage.look.list, stage.look.member);
    };
    const V otherBefore = looked(other);
    const std::string otherStatus = text(info(other)["InfoMap"]["orderStatus"]);
    const auto count = [&] {
      return os::integerValue(
          at(post("cs/task/getNotHandled", {{"pageNo", 1}}), "result/totalCount"));
    };
    const std::int64_t countBefore = count();
    EXPECT_EQ(looked(task), stage.look.before);
    EXPECT_EQ(text(info(task)["InfoMap"]["orderStatus"]), stage.statusBefore);
    EXPECT_EQ(statusLabel(todoRow(task)), stage.statusBefore);
    if (stage.detailMember)
      EXPECT_NE(text(os::member(info(task)["InfoMap"], stage.detailMember)), stage.memberAfter);

    EXPECT_EQ(os::integerValue(post(stage.save, stage.sent)["success"]), 1);

    EXPECT_EQ(looked(task), stage.look.after);
    EXPECT_EQ(text(info(task)["InfoMap"]["orderStatus"]), stage.statusAfter);
    EXPECT_EQ(statusLabel(todoRow(task)), stage.statusAfter);
    if (stage.detailMember)
      EXPECT_EQ(text(os::member(info(task)["InfoMap"], stage.detailMember)), stage.memberAfter);
    EXPECT_EQ(count(), countBefore);
    EXPECT_EQ(looked(other), otherBefore);
    EXPECT_EQ(text(info(other)["InfoMap"]["orderStatus"]), otherStatus);
  }
}

// A repair worker added in the dispatch form is offered among the workers afterwards.
TEST_F(DemoMissionStages, ANewWorkerIsOfferedAmongTheWorkers) {
  auto workers = [&] {
    return each(post("cs/task/maintenanceWorker", {{"orderId", "7202"}}), "result/maintenanceList",
                "maintenanceName");
  };
  const V before = workers();
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(os::integerValue(
                post("cs/task/theNewMaintenanceWorker", {{"engineerName", "演示维修工丁"},
                                                         {"engineerPhone", "13800000009"},
                                                         {"builderId", "DEMO-B02"}})["success"]),
            1);
  V after = V::array({"演示维修工丁"});
  for (const auto& name : before) after.push_back(name);
  EXPECT_EQ(workers(), after);
}

// What a form sent comes back where the task shows it: a postponement made on any task of the
// engineer's in its detail and its decision screen, a report's photos and remarks in its report
// row, the property engineer and the note of a letter dispatch in its dispatch row.
TEST_F(DemoMissionStages, WhatAFormSentShowsInTheTask) {
  // The decision of a task never postponed is the fixtures' own.
  const V untouched = post("cs/task/query", {{"orderId", "7207"}})["result"];
  for (const char* task : {"7202", "7204", "7201"}) {
    SCOPED_TRACE(task);
    restart();
    EXPECT_EQ(text(os::member(info(task)["InfoMap"], "notDeal")), "");
    post("cs/task/intNewNoProcessingExamine", {{"orderId", task},
                                               {"notDealReason", "ZBY13"},
                                               {"approverName", "演示审批人乙"},
                                               {"autoActiveDate", "2027-01-05 09:00:00"},
                                               {"notDealExplain", "演示：雨天无法施工"},
                                               {"imgUrl", "new/customerService/notDeal/a.png"}});
    // The to-do list marks it set aside, waiting for its approver.
    const V row = todoRow(task);
    EXPECT_EQ(text(at(row, "notDeal")), "1");
    EXPECT_EQ(text(at(row, "approverName")), "演示审批人乙");
    EXPECT_EQ(text(at(row, "notHandleApproval")), "0");
    const V detail = info(task);
    EXPECT_EQ(text(at(detail, "InfoMap/notDeal")), "1");
    EXPECT_EQ(text(at(detail, "InfoMap/approverName")), "演示审批人乙");
    EXPECT_EQ(text(at(detail, "InfoMap/notHandleApproval")), "0");
    EXPECT_EQ(text(at(detail, "notDeal/pendingReason")), "ZBY13");
    EXPECT_EQ(text(at(detail, "notDeal/remark")), "演示：雨天无法施工");
    EXPECT_EQ(text(at(detail, "notDeal/autoActiveDate")), "2027-01-05 09:00:00");
    const V decision = post("cs/task/query", {{"orderId", task}})["result"];
    EXPECT_EQ(text(at(decision, "notDealReason")), "ZBY13");
    EXPECT_EQ(text(at(decision, "approverName")), "演示审批人乙");
    EXPECT_EQ(text(os::member(decision, "approvalStatus")), "");
    EXPECT_EQ(at(decision, "imgUrlList"), V::array({"new/customerService/notDeal/a.png"}));
    // Another task is not postponed by it.
    EXPECT_EQ(text(os::member(info("7207")["InfoMap"], "notDeal")), "");
    EXPECT_EQ(text(at(todoRow("7207"), "notDeal")), "");
    EXPECT_EQ(post("cs/task/query", {{"orderId", "7207"}})["result"], untouched);
  }

  struct Report {
    const char* name;
    V sent;
    V before, during, proof;
    const char* remark;
  };
  auto keys = [](std::vector<std::string> list) {
    V out = V::array();
    for (const auto& key : list) out.push_back(V{{"imgUrl", key}});
    return out;
  };
  const Report reports[] = {
      {"with photos",
       {{"progressStatus", "JZ12"},
        {"maintainBeforeUrl", "b/1.png,b/2.png"},
        {"imgUrl", "i/1.png"},
        {"proofImgUrl", ""},
        {"timeOutRemark", "材料延误"}},
       keys({"b/1.png", "b/2.png"}),
       keys({"i/1.png"}),
       V::array(),
       "材料延误"},
      {"without", {{"progressStatus", "JZ11"}}, V::array(), V::array(), V::array(), ""},
  };
  for (const auto& report : reports) {
    SCOPED_TRACE(report.name);
    restart();
    V sent = report.sent;
    sent["orderId"] = "7204";
    sent["progressDescrible"] = "演示：进展";
    post("cs/task/intNewReport", sent);
    const V list = at(info("7204"), "progressReportList");
    ASSERT_FALSE(list.empty());
    const V& row = list[0];
    EXPECT_EQ(text(at(row, "progressDescrible")), "演示：进展");
    EXPECT_EQ(at(row, "maintainBeforeUrlList"), report.before);
    EXPECT_EQ(at(row, "maintenanceList"), report.during);
    EXPECT_EQ(at(row, "proofList"), report.proof);
    EXPECT_EQ(text(at(row, "timeoutRemark")), report.remark);
  }

  struct Dispatch {
    const char* name;
    V sent;
    const char* leader;
    const char* builderEngineer;
  };
  const Dispatch dispatches[] = {
      {"a letter",
       {{"type", 1}, {"repairEngineerId", "DEMO-E01"}, {"content", "演示：请尽快维修"}},
       "示例工程师",
       ""},
      {"to the parties",
       {{"type", 0},
        {"builderName", "示例建设工程有限公司"},
        {"maintenanceName", "示例防水工程有限公司"},
        {"builderEngineerName", "演示工长"},
        {"content", "演示：请尽快维修"}},
       "",
       "演示工长"},
  };
  for (const auto& dispatch : dispatches) {
    SCOPED_TRACE(dispatch.name);
    restart();
    V sent = dispatch.sent;
    sent["orderId"] = "7202";
    post("cs/task/csOrderAssignmentAdd", sent);
    const V rows =
        at(post("cs/task/queryAssignmentInfo", {{"orderId", "7202"}}), "result/dispatchList");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(text(at(rows[0], "repairEngineerName")), dispatch.leader);
    EXPECT_EQ(text(at(rows[0], "builderEngineerName")), dispatch.builderEngineer);
    EXPECT_EQ(text(at(rows[0], "remark")), "演示：请尽快维修");
    EXPECT_EQ(text(at(rows[0], "createdByName")), "演示工程师");
  }
}

}  // namespace
