// What the demo back-end is sent comes back as it was made: a new task opens a detail of what was
// sent, a grabbed order shows in the to-do list as the pool showed it, a recheck moves its own
// problems by its own result, an uploaded problem comes back as the server's, and the ids the
// back-end gives stay unique over the runs of one home.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/host/DemoServers.h"
#include "platform/os/Clock.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Sandbox.h"
#include "platform/os/UrlSession.h"
#include "tests/support/platform/SendAndWait.h"
#include "tests/support/platform/TestFixture.h"

namespace {

using V = os::Value;

std::string demoDir() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "app-demo").string();
}

// The member at a "/"-separated path; a number takes that element of an array.
const V& at(const V& value, const std::string& path) {
  const V* v = &value;
  std::istringstream parts(path);
  std::string part;
  while (std::getline(parts, part, '/')) {
    if (v->is_array() && !part.empty() && std::isdigit(static_cast<unsigned char>(part[0]))) {
      const size_t i = std::stoul(part);
      static const V none;
      v = i < v->size() ? &(*v)[i] : &none;
    } else {
      v = &os::member(*v, part);
    }
  }
  return *v;
}

std::string text(const V& v) {
  return os::stringValue(v).value_or("");
}

class DemoMadeRows : public TestFixture {
 protected:
  static V post(DemoServers& demo, const std::string& path, const V& body) {
    os::UrlRequest r;
    r.url = demo.backend().url(path);
    r.method = "POST";
    r.body = os::toJSON(body);
    r.headers.set("Content-Type", "application/json");
    const SentAnswer answer = sendAndWait(r, 10);
    EXPECT_EQ(answer.status, 200) << path;
    return answer.json();
  }
  static V missionDetail(DemoServers& demo, const std::string& id) {
    return post(demo, "cs/task/getTaskInfo", {{"id", id}})["result"];
  }
  // The problem ids of one tab of the rectification list of batch 301, and its three counts.
  struct Tab {
    std::vector<std::int64_t> ids;
    std::int64_t toRectify = 0, toRecheck = 0, passed = 0;
  };
  static Tab tab(DemoServers& demo, const char* status) {
    const V result = post(demo, "app/hi/adjust/queryRectificationProblem",
                          {{"batchId", 301}, {"status", status}})["result"];
    Tab t;
    for (const auto& row : result["orderList"]) t.ids.push_back(os::integerValue(row["problemId"]));
    t.toRectify = os::integerValue(result["notCorrectedProblemNum"]);
    t.toRecheck = os::integerValue(result["isTheRectificationProblemNum"]);
    t.passed = os::integerValue(result["hasTheRectificationProblemNum"]);
    return t;
  }
};

// A task saved in the new-task form opens a detail made of what was sent, for a room and for a
// public area, and each new task a detail of its own: its subject, the full name of its room as
// the other rows give one, the names of its problem and of the companies chosen in the form, and
// follow-up lists of its own (none yet) where the listed missions show the demo's.
TEST_F(DemoMadeRows, ANewTaskOpensADetailOfWhatWasSent) {
  struct Case {
    const char* name;
    V sent;
    bool publicArea;
    const char* place;    // the room's name, or the stage the device splits into project and stage
    const char* problem;  // the detail's problem line: position-part-problem
    const char *builder, *repairer;  // the responsible and the maintenance party
  };
  const Case cases[] = {
      {"a room, the maintenance party chosen apart",
       {{"orderTitle", "演示：厨房墙面裂缝"},
        {"orderDescription", "演示：灶台上方墙面裂了一道缝"},
        {"reportRange", "2"},
        {"requestSourceTypeId", "QL16"},
        {"projectId", "9001"},
        {"stageId", "9101"},
        {"buildingId", "9301"},
        {"roomId", "101002"},
        {"serviceRequester", "示例业主"},
        {"contactPhone", "13800000001"},
        {"positionId", "DEMO-POS2"},
        {"posProductionId", "DEMO-PART1"},
        {"problemId", "DEMO-PRB2"},
        {"responsibilityPartyId", "DEMO-B01"},
        {"maintenancePartyId", "DEMO-B02"},
        {"replyDeadline", 1767232800000},
        {"orderHandleTime", 1767319200000},
        {"followUpPersonId", "DEMO-E02"},
        {"imgJsonStr",
         R"([{"imgType":"10","imgUrl":"new/demo/a.png"},{"imgType":"10","imgUrl":"new/demo/b.png"}])"}},
       false,
       "示例花园1栋1单元102",
       "厨房-墙面-开裂",
       "示例建设工程有限公司",
       "示例防水工程有限公司"},
      {"a room of another building and unit",
       {{"orderTitle", "卫生间-地漏-渗水"},
        {"orderDescription", "演示：地漏周围一直渗水"},
        {"reportRange", "2"},
        {"requestSourceTypeId", "QL14"},
        {"serviceRequester", "示例家属"},
        {"contactPhone", "13800000002"},
        {"replyDeadline", 1767240000000},
        {"projectId", "9001"},
        {"stageId", "9101"},
        {"buildingId", "9302"},
        {"roomId", "102212"},
        {"positionId", "DEMO-POS1"},
        {"posProductionId", "DEMO-PART2"},
        {"problemId", "DEMO-PRB1"},
        {"responsibilityPartyId", "DEMO-B03"},
        {"maintenancePartyId", "DEMO-B03"},
        {"followUpPersonId", "DEMO-E03"}},
       false,
       "示例花园2栋2单元102",
       "卫生间-地漏-渗水",
       "示例机电安装有限公司",
       "示例机电安装有限公司"},
      {"a public area",
       {{"orderTitle", "演示：单元门禁失灵"},
        {"orderDescription", "演示：刷卡无反应"},
        {"reportRange", "1"},
        {"requestSourceTypeId", "QL14"},
        {"projectId", "9001"},
        {"stageId", "9102"},
        {"serviceRequester", "演示工程师"},
        {"contactPhone", "13900000000"},
        {"positionId", "DEMO-POS1"},
        {"posProductionId", "DEMO-PART1"},
        {"problemId", "DEMO-PRB1"},
        {"maintenancePartyId", "DEMO-B04"},
        {"replyDeadline", 1767236400000}},
       true,
       "示例花园-二期",
       "卫生间-墙面-渗水",
       "",
       "示例园林绿化有限公司"},
  };
  // The follow-up lists of a mission's detail, each as the detail screen asks for it.
  const std::pair<const char*, const char*> followUps[] = {
      {"cs/task/queryContactCstInfo", "result/contactRecordList"},
      {"cs/task/queryAssignmentInfo", "result/dispatchList"},
      {"cs/task/querySchemeConfirm", "result/repairPlanList"},
      {"pc/cs/order/app/csOrderOfferList", "result"},
  };
  DemoServers demo(demoDir());
  auto followUp = [&](const std::pair<const char*, const char*>& list, const V& orderId) {
    os::UrlRequest r;
    r.url = demo.backend().url(std::string(list.first) + "?orderId=" + text(orderId));
    const SentAnswer answer = sendAndWait(r, 10);
    EXPECT_EQ(answer.status, 200) << list.first;
    return at(answer.json(), list.second);
  };
  std::set<std::string> descriptions;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string id = text(post(demo, "cs/task/createTaskForApp", c.sent)["result"]);
    ASSERT_FALSE(id.empty());
    const V row = at(post(demo, "cs/task/getCreateRecord", {{"pageNo", 1}}), "result/resultList/0");
    EXPECT_EQ(text(row["orderId"]), id);
    EXPECT_EQ(text(os::member(row, "orderTitle")), text(c.sent["orderTitle"]));
    EXPECT_EQ(text(at(row, "roomList/0/roomName")), c.publicArea ? "" : c.place);

    const V result = missionDetail(demo, id);
    const V& info = result["InfoMap"];
    EXPECT_EQ(text(info["orderId"]), id);
    EXPECT_EQ(text(info["orderTitle"]), text(c.sent["orderTitle"]));
    EXPECT_EQ(text(os::member(info, "positionName")) + "-" +
                  text(os::member(info, "posProductionName")) + "-" +
                  text(os::member(info, "problemName")),
              c.problem);
    for (const char* member : {"positionId", "posProductionId", "problemId"})
      EXPECT_EQ(text(os::member(info, member)), text(c.sent[member])) << member;
    EXPECT_EQ(text(os::member(info, "builderName")), c.builder);
    EXPECT_EQ(text(os::member(info, "builderId")),
              text(os::member(c.sent, "responsibilityPartyId")));
    EXPECT_EQ(text(os::member(info, "repairBusinessName")), c.repairer);
    EXPECT_EQ(text(os::member(info, "repairBusinessId")), text(c.sent["maintenancePartyId"]));
    // The detail screen sends the mission's id as a number: the made task's own lists are empty.
    for (const auto& list : followUps) EXPECT_TRUE(followUp(list, id).empty()) << list.first;
    EXPECT_EQ(text(info["orderDescrible"]), text(c.sent["orderDescription"]));
    // The property engineer and the photos chosen in the form.
    const std::map<std::string, std::string> engineers = {
        {"DEMO-E02", "示例验收人"}, {"DEMO-E03", "示例值班工程师"}, {"", ""}};
    EXPECT_EQ(text(os::member(info, "engineerName")),
              engineers.at(text(os::member(c.sent, "followUpPersonId"))));
    EXPECT_EQ(text(os::member(info, "engineerNameId")),
              text(os::member(c.sent, "followUpPersonId")));
    const V photos = os::parseJSON(text(os::member(c.sent, "imgJsonStr"))).value_or(V::array());
    EXPECT_EQ(os::member(info, "problemImgList").is_array() ? info["problemImgList"] : V::array(),
              photos);
    EXPECT_EQ(text(info["orderStatus"]), "待回复");
    EXPECT_EQ(text(info["createdByName"]), "演示工程师");
    // A time not chosen is none, not the start of 1970.
    EXPECT_EQ(os::member(info, "replyDeadline"), c.sent["replyDeadline"]);
    EXPECT_EQ(os::member(info, "handleTimeStamp"), os::member(c.sent, "orderHandleTime"));
    EXPECT_EQ(text(info["projectId"]), text(c.sent["projectId"]));
    EXPECT_EQ(text(info["stageId"]), text(c.sent["stageId"]));
    EXPECT_TRUE(result["progressReportList"].empty());
    descriptions.insert(text(info["orderDescrible"]));
    if (c.publicArea) {
      // No rooms: the device reads the public area from the stage, the ids from the mission.
      EXPECT_TRUE(info["roomList"].empty());
      EXPECT_EQ(text(info["isProprietor"]), "1");
      EXPECT_EQ(text(info["stageName"]), c.place);
      EXPECT_EQ(text(info["serviceRequester"]), text(c.sent["serviceRequester"]));
      EXPECT_EQ(text(info["contactPhone"]), text(c.sent["contactPhone"]));
    } else {
      ASSERT_EQ(info["roomList"].size(), 1u);
      EXPECT_EQ(text(info["isProprietor"]), "2");
      EXPECT_EQ(text(at(info, "roomList/0/roomName")), c.place);
      EXPECT_EQ(text(at(info, "roomList/0/serviceRequester")), text(c.sent["serviceRequester"]));
      EXPECT_EQ(text(at(info, "roomList/0/contactPhone")), text(c.sent["contactPhone"]));
      const V& place = result["roomDetailMap"];
      for (const char* member : {"projectId", "stageId", "buildingId", "roomId"})
        EXPECT_EQ(text(os::member(place, member)), text(c.sent[member])) << member;
      EXPECT_EQ(text(place["houseNum"]), "102");
      // The room's orders hold it, as the same-room list shows them.
      bool listed = false;
      const V orders =
          post(demo, "cs/task/getRoomOrder", {{"roomId", c.sent["roomId"]}, {"pageNo", 1}});
      for (const auto& order : at(orders, "result/resultList"))
        listed = listed || text(order["orderId"]) == id;
      EXPECT_TRUE(listed);
      // A new task from this detail starts from the same room.
      EXPECT_EQ(text(os::member(place, "projectName")) + text(os::member(place, "buildingName")) +
                    text(os::member(place, "unitName")) + "单元" +
                    text(os::member(place, "houseNum")),
                c.place);
    }
  }
  EXPECT_EQ(descriptions.size(), std::size(cases));
  // A listed mission (its id no number, sent as 0) still shows the demo's follow-up rows.
  for (const auto& list : followUps) EXPECT_FALSE(followUp(list, 0).empty()) << list.first;
}

// The builder lookups of the new-task form answer the builder they are asked for, first and with
// its own engineers, so that a company chosen in the form stays chosen; asked for none, the room's
// or the stage's own builder; asked for one the demo does not know, no builder at all.
TEST_F(DemoMadeRows, TheBuilderLookupsAnswerTheBuilderAskedFor) {
  struct Case {
    const char* builderId;  // nullptr: not sent
    const char* builder;    // the first builder answered; nullptr: none
  };
  const Case cases[] = {
      {nullptr, "示例建设工程有限公司"},    {"DEMO-B01", "示例建设工程有限公司"},
      {"DEMO-B02", "示例防水工程有限公司"}, {"DEMO-B03", "示例机电安装有限公司"},
      {"DEMO-B04", "示例园林绿化有限公司"}, {"DEMO-B99", nullptr},
  };
  DemoServers demo(demoDir());
  for (const char* path : {"cs/task/getEngineerByRoomId", "cs/task/getEngineerByStageId"}) {
    std::set<std::string> engineersSeen;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(path) + " " + (c.builderId ? c.builderId : "(none)"));
      // As the form sends it: the room and part, or the project and stage.
      V asked = std::string(path).find("Room") != std::string::npos
                    ? V{{"roomId", "101001"}, {"posProductionId", "DEMO-PART1"}}
                    : V{{"projectId", "9001"}, {"stageId", "9101"}};
      if (c.builderId) asked["builderId"] = c.builderId;
      const V result = post(demo, path, asked)["result"];
      const V& builders = os::member(result, "builder");
      if (!c.builder) {
        EXPECT_TRUE(builders.empty());
        EXPECT_TRUE(os::member(result, "engineer").empty());
        continue;
      }
      ASSERT_FALSE(builders.empty());
      EXPECT_EQ(text(builders[0]["name"]), c.builder);
      if (c.builderId) EXPECT_EQ(text(builders[0]["ID"]), c.builderId);
      const V& engineers = os::member(result, "engineer");
      EXPECT_FALSE(engineers.empty());
      std::set<std::string> own;
      for (const auto& e : engineers) own.insert(text(e["engineerId"]));
      // Each builder its own engineers: the same set whenever it is asked for, no other's.
      if (c.builderId && std::string(c.builderId) == "DEMO-B01") {
        for (const auto& id : own) EXPECT_TRUE(engineersSeen.count(id)) << id;
      } else {
        for (const auto& id : own) EXPECT_TRUE(engineersSeen.insert(id).second) << id;
      }
    }
  }
}

// Every mission a list shows, made from the fixtures' one detail, tells of its own fault: missions
// of different titles have different descriptions, and a public-area mission names its place with
// the ids a new task from it starts from.
TEST_F(DemoMadeRows, EveryListedMissionHasADescriptionAndPlaceOfItsOwn) {
  DemoServers demo(demoDir());
  const std::pair<const char*, V> lists[] = {
      {"cs/task/getNotHandled", {{"pageNo", 1}}},
      {"cs/task/getCompletedList", {{"pageNo", 1}}},
      {"cs/task/getCreateRecord", {{"pageNo", 1}}},
      {"app/home/getCsNoHandle", V::object()},
  };
  std::map<std::string, std::string> descriptionOf;  // title to description
  for (const auto& [path, asked] : lists) {
    const V answer = post(demo, path, asked);
    for (const auto& row : at(answer, "result/resultList")) {
      const std::string id = text(row["orderId"]);
      SCOPED_TRACE(id);
      const V result = missionDetail(demo, id);
      const V& info = result["InfoMap"];
      const std::string description = text(os::member(info, "orderDescrible"));
      EXPECT_FALSE(description.empty());
      const auto [it, added] = descriptionOf.emplace(text(row["orderTitle"]), description);
      if (!added) EXPECT_EQ(it->second, description);
      EXPECT_FALSE(text(os::member(info, "projectId")).empty());
      EXPECT_FALSE(text(os::member(info, "stageId")).empty());
      if (os::member(row, "roomList").empty()) EXPECT_EQ(text(info["isProprietor"]), "1");
    }
  }
  std::set<std::string> distinct;
  for (const auto& [title, description] : descriptionOf) distinct.insert(description);
  EXPECT_EQ(distinct.size(), descriptionOf.size());
}

// An order of the grab pool opens the detail the pool shows, before and after it is grabbed, and
// once grabbed its to-do row carries the pool's report time, requester and description, and
// both carry the time it was grabbed as its accept time (none before).
TEST_F(DemoMadeRows, AGrabbedOrderAgreesWithThePool) {
  DemoServers demo(demoDir());
  const V pool = post(demo, "app/task/getScrambleList", {{"pageNo", "1"}})["result"]["resultList"];
  ASSERT_FALSE(pool.empty());
  auto agrees = [&](const V& order, const char* when) {
    SCOPED_TRACE(when);
    const std::string id = text(order["orderId"]);
    SCOPED_TRACE(id);
    const V info = missionDetail(demo, id)["InfoMap"];
    EXPECT_EQ(text(info["orderTitle"]), text(order["orderTitle"]));
    EXPECT_EQ(text(info["orderDescrible"]), text(order["orderDescrible"]));
    EXPECT_EQ(text(info["createdTimeStamp"]), text(order["createdTimeStamp"]));
    EXPECT_EQ(text(info["expectVisitTimeStamp"]), text(order["expectVisitTimeStamp"]));
    // The problem line names the pool's position, part and problem, never a bare "-".
    for (const char* name : {"positionName", "posProductionName", "problemName"}) {
      EXPECT_NE(text(os::member(order, name)), "") << name;
      EXPECT_EQ(text(os::member(info, name)), text(os::member(order, name))) << name;
    }
    std::vector<std::string> listed, shown;
    for (const auto& room : order["roomList"]) listed.push_back(text(room["roomName"]));
    for (const auto& room : info["roomList"]) shown.push_back(text(room["roomName"]));
    EXPECT_EQ(shown, listed);
    if (listed.empty())
      EXPECT_EQ(text(info["serviceRequester"]), text(order["serviceRequester"]));
    else
      EXPECT_EQ(text(at(info, "roomList/0/serviceRequester")), text(order["serviceRequester"]));
  };
  for (const auto& order : pool) agrees(order, "in the pool");
  for (const auto& order : pool)
    EXPECT_EQ(text(missionDetail(demo, text(order["orderId"]))["InfoMap"]["acceptTimeStamp"]), "");

  for (const auto& order : pool) {
    const std::string id = text(order["orderId"]);
    SCOPED_TRACE(id);
    const V grab = {{"id", order["orderId"]},
                    {"buildingId", text(at(order, "roomList/0/buildingId"))},
                    {"projectId", order["projectId"]}};
    os::Clock::advance(90);  // each order grabbed at a time of its own
    const std::string grabbedAt = std::to_string(std::llround(os::Clock::now() * 1000));
    EXPECT_EQ(os::integerValue(post(demo, "app/task/getfollowUpPersonScramble", grab)["success"]),
              1);
    agrees(order, "grabbed");
    os::Clock::advance(30);
    EXPECT_EQ(text(missionDetail(demo, id)["InfoMap"]["acceptTimeStamp"]), grabbedAt);
    V row;
    const V todo = post(demo, "cs/task/getNotHandled", {{"pageNo", 1}});
    for (const auto& r : at(todo, "result/resultList"))
      if (text(r["orderId"]) == id) row = r;
    ASSERT_TRUE(row.is_object()) << "not in the to-do list";
    // The list's time line and requester line.
    EXPECT_EQ(text(row["createdTimeStamp"]), text(order["createdTimeStamp"]));
    const bool rooms = !order["roomList"].empty();
    EXPECT_EQ(text(row[rooms ? "servicerFullName" : "serviceRequester"]),
              text(order["serviceRequester"]));
    EXPECT_EQ(text(row["orderDescrible"]), text(order["orderDescrible"]));
    EXPECT_EQ(text(row["acceptTimeStamp"]), grabbedAt);
    EXPECT_EQ(text(row["orderAcceptTime"]), grabbedAt);
  }
}

// A recheck passes with the result 11 only: 12 sends the problem back to rectification, and the
// counts follow the rows either way.
TEST_F(DemoMadeRows, ARecheckMovesItsProblemByItsResult) {
  struct Case {
    std::int64_t result;
    std::vector<std::int64_t> toRectify, toRecheck, passed;
    std::int64_t toRectifyCount, toRecheckCount, passedCount;
  };
  const Case cases[] = {
      {11, {30011, 30012, 30013}, {30022}, {30001, 30002, 30021}, 3, 1, 3},
      {12, {30011, 30012, 30013, 30021}, {30022}, {30001, 30002}, 4, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    DemoServers demo(demoDir());
    const Tab before = tab(demo, "2");
    EXPECT_EQ(before.ids, (std::vector<std::int64_t>{30021, 30022}));
    EXPECT_EQ(os::integerValue(post(demo, "app/hi/adjust/recheckMore",
                                    {{"problemIds", "30021"},
                                     {"batchId", 301},
                                     {"recheckResult", c.result},
                                     {"reinspectionRemark", "无"}})["success"]),
              1);
    const Tab toRectify = tab(demo, "1"), toRecheck = tab(demo, "2"), passed = tab(demo, "3");
    EXPECT_EQ(toRectify.ids, c.toRectify);
    EXPECT_EQ(toRecheck.ids, c.toRecheck);
    EXPECT_EQ(passed.ids, c.passed);
    for (const Tab* t : {&toRectify, &toRecheck, &passed}) {
      EXPECT_EQ(t->toRectify, c.toRectifyCount);
      EXPECT_EQ(t->toRecheck, c.toRecheckCount);
      EXPECT_EQ(t->passed, c.passedCount);
    }
    // The recheck list's problem leaves it whatever the result.
    EXPECT_EQ(at(post(demo, "app/hi/adjust/getOrderListByMenuId", {{"menuId", 3201}}),
                 "result/orderList/0/problemId"),
              V(30022));
  }
}

// A recheck of all problems but some passes the problems of the list it was made in and of its
// batch only: the rectification list's to-recheck tab, or the batch recheck screen's list.
TEST_F(DemoMadeRows, ASelectAllRecheckPassesTheRowsOfItsOwnListAndBatch) {
  struct Case {
    const char* name;
    V sent;
    std::vector<std::int64_t> toRecheck;  // the rectification list's tab afterwards
    std::int64_t passed;                  // its passed count afterwards
    std::int64_t recheckScreen;           // the batch recheck screen's count afterwards
  };
  const V rectificationList = {{"batchId", 301},
                               {"recheckResult", 11},
                               {"reinspectionRemark", "批量复验"},
                               {"permission", "AP01"}};
  V butOne = rectificationList;
  butOne["exceptId"] = "30022";
  const Case cases[] = {
      {"the rectification list, all", rectificationList, {}, 4, 5},
      {"the rectification list, all but one", butOne, {30022}, 3, 5},
      {"the batch recheck screen, all but one",
       {{"batchId", 301},
        {"recheckResult", 11},
        {"reinspectionRemark", "批量复验"},
        {"exceptId", "30103"}},
       {30021, 30022},
       6,
       1},
      {"another batch",
       {{"batchId", 302}, {"recheckResult", 11}, {"reinspectionRemark", "批量复验"}},
       {30021, 30022},
       2,
       5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DemoServers demo(demoDir());
    EXPECT_EQ(tab(demo, "3").passed, 2);
    EXPECT_EQ(os::integerValue(post(demo, "app/hi/adjust/recheckAll", c.sent)["success"]), 1);
    const Tab toRecheck = tab(demo, "2");
    EXPECT_EQ(toRecheck.ids, c.toRecheck);
    EXPECT_EQ(toRecheck.passed, c.passed);
    EXPECT_EQ(tab(demo, "3").ids.size(), static_cast<size_t>(c.passed));
    EXPECT_EQ(os::integerValue(post(demo, "app/hi/adjust/getRecheckOrderList",
                                    {{"batchId", 301}})["result"]["problemSum"]),
              c.recheckScreen);
  }
}

// An uploaded check-acceptance problem comes back from a refresh of its batch as the server has
// it: with its id, uploaded, and no longer the device's own new problem; another batch's refresh
// holds none of it.
TEST_F(DemoMadeRows, AnUploadedProblemComesBackAsTheServers) {
  DemoServers demo(demoDir());
  const V row = {{"unid", "demo-new-1"}, {"newflag", 1}, {"upflag", 2}, {"batch_info_id", 9001}};
  const V verdict = post(demo, "yqxcka/cka/app/orders/upload",
                         {{"cka_order", V::array({row})}})["result"]["cka_order"][0];
  // The refresh body names the batch in each table's entry.
  auto refresh = [&](std::int64_t batch) {
    V body = V::object();
    for (const char* table :
         {"cka_order", "cka_order_imgs", "cka_order_checklog", "cka_order_checklog_img"})
      body[table] = {{"batch_info_id", batch}, {"last_modified_time", 0}};
    body["cka_batch_info"] = {{"id", batch}, {"last_modified_time", 0}};
    return post(demo, "yqxcka/cka/app/orders/download", body)["result"];
  };
  const V other = refresh(9002);
  for (const auto& [table, rows] : other.items()) EXPECT_TRUE(rows.empty()) << table;
  const V back = refresh(9001)["cka_order"];
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0]["unid"], "demo-new-1");
  EXPECT_EQ(back[0]["id"], verdict["id"]);
  EXPECT_EQ(os::integerValue(back[0]["newflag"]), 0);
  EXPECT_EQ(os::integerValue(back[0]["upflag"]), 0);
}

// The ids the demo back-end gives go on over the runs of one home, so a problem uploaded in one run
// never takes the id of one uploaded in an earlier run.
TEST_F(DemoMadeRows, IdsStayUniqueAcrossRunsOfOneHome) {
  const std::string idsFile = os::Sandbox::home() + "/demo-backend-ids";
  auto upload = [](DemoServers& demo, const char* unid) {
    return os::integerValue(
        post(demo, "yqxcka/cka/app/orders/upload",
             {{"cka_order",
               V::array({{{"unid", unid}, {"upflag", 2}}})}})["result"]["cka_order"][0]["id"]);
  };
  auto newTask = [](DemoServers& demo) {
    return text(post(demo, "cs/task/createTaskForApp", {{"orderTitle", "演示"}})["result"]);
  };
  std::set<std::int64_t> problems;
  std::set<std::string> tasks;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    DemoServers demo(demoDir(), idsFile);
    for (const char* unid : {"a", "b"}) {
      const std::int64_t id = upload(demo, unid);
      EXPECT_TRUE(problems.insert(id).second) << id;
    }
    EXPECT_TRUE(tasks.insert(newTask(demo)).second);
  }
}

// The forms the fixtures above rely on: a selection of all rows but some keeps the ids of its own
// list only, a row leaves once kept under either of two names, an element of a kept row shows
// only for the kept requests that sent its value, and a reply can be one for made rows only.
TEST_F(DemoMadeRows, KeptSelectionsAndMadeRowsFollowWhatWasSent) {
  const std::string dir = os::Sandbox::home() + "/demo";
  auto fixture = [&](const std::string& replies) {
    os::fs::removeItem(dir);
    std::filesystem::create_directories(dir + "/backend");
    std::ofstream(dir + "/backend/kept.json") << R"({"replies": [)" + replies + "]}";
  };
  fixture(R"(
    {"path": "passAll", "keep": {"as": "passed", "idsBut": "exceptId", "among": [1, 2]},
     "body": {"success": 1}},
    {"path": "fail", "keep": {"as": "failed", "ids": "ids"}, "body": {"success": 1}},
    {"path": "add", "keep": {"as": "made"}, "body": {"success": 1, "result": "M${keptId}"}},
    {"path": "rows", "body": {
      "waiting": [{"demoValue": 1, "demoUnlessKept": {"passed|failed": 1}},
                  {"demoValue": 2, "demoUnlessKept": {"passed|failed": 2}},
                  {"demoValue": 3, "demoUnlessKept": {"passed|failed": 3}}],
      "made": [{"demoEachKept": "made",
                "row": {"rooms": [{"demoIfSent": {"range": "2"}, "room": "${sent.room}"}]}}]}},
    {"path": "log", "when": {"id": {"keptAs": "made", "shownAs": "M${keptId}"}},
     "body": {"log": []}},
    {"path": "log", "body": {"log": ["demo"]}})");
  DemoServers demo(dir);
  auto rows = [&] { return post(demo, "rows", V::object()); };
  EXPECT_EQ(rows()["waiting"], V::array({1, 2, 3}));
  post(demo, "passAll", {{"exceptId", "2"}});
  EXPECT_EQ(rows()["waiting"], V::array({2, 3}));
  post(demo, "fail", {{"ids", "2"}});
  EXPECT_EQ(rows()["waiting"], V::array({3}));
  const V first = post(demo, "add", {{"range", "2"}, {"room", "R1"}})["result"];
  const V second = post(demo, "add", {{"range", 1}, {"room", "R2"}})["result"];
  EXPECT_EQ(os::toJSON(rows()["made"]), R"([{"rooms":[]},{"rooms":[{"room":"R1"}]}])");
  // A reply for the rows made only: the id of a kept request, as its rows show it.
  const std::pair<V, V> logs[] = {{V{{"id", first}}, V::array()},
                                  {V{{"id", second}}, V::array()},
                                  {V{{"id", "M0"}}, V::array({"demo"})},
                                  {V{{"id", "1"}}, V::array({"demo"})},
                                  {V::object(), V::array({"demo"})}};
  for (const auto& [asked, log] : logs) EXPECT_EQ(post(demo, "log", asked)["log"], log) << asked;

  // "among" narrows a selection of all rows but some, and nothing else.
  fixture(R"({"path": "p", "keep": {"as": "x", "ids": "ids", "among": [1]}, "body": {}})");
  EXPECT_THROW(DemoServers{dir}, std::runtime_error);
}

}  // namespace
