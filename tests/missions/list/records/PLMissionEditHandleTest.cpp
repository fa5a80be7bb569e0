// The mission edit body and service against the fake back-end: per kind the path and the method,
// the body's keys, and the outcome handed back unchanged.
#include "missions/list/records/PLMissionEditHandle.h"

#include <nlohmann/json.hpp>

#include "missions/list/records/PLMissionEditRequest.h"
#include "tests/inspection/CheckHandlesFixture.h"

using PLMissionEditHandleTest = CheckHandlesTest;

namespace {

std::shared_ptr<PLMissionEditRequestModel> orderBody() {
  auto body = PLMissionEditRequestModel::model();
  body->orderId = "M1";
  return body;
}

}  // namespace

TEST_F(PLMissionEditHandleTest, EachKindHasItsPathAndMethod) {
  struct Case {
    std::uint64_t kind;
    const char* tablePath;  // as the request holds it
    const char* served;     // as the server sees it
    const char* method;
  };
  const Case cases[] = {
      {0, "/cs/task/getEngineerByRoomId", "cs/task/getEngineerByRoomId", "POST"},
      {1, "/cs/task/getEngineerByStageId", "cs/task/getEngineerByStageId", "POST"},
      {2, "/cs/task/updateOrder", "cs/task/updateOrder", "POST"},
      {3, "/cs/task/createTaskForApp", "cs/task/createTaskForApp", "POST"},
      {4, "/cs/task/getPelorEngineerByCondition", "cs/task/getPelorEngineerByCondition", "POST"},
      {5, "/yqxbase/orderFlow/queryFlowAndEngineers", "yqxbase/orderFlow/queryFlowAndEngineers",
       "POST"},
      {6, "/app/task/getApplicantByRoomId", "app/task/getApplicantByRoomId", "POST"},
      {7, "app/scramble/appCheckProblemProceeds", "app/scramble/appCheckProblemProceeds", "GET"},
      {8, "/pc/usermanager/system/selectDefaultAssgineeRepairByProjectAndPos",
       "pc/usermanager/system/selectDefaultAssgineeRepairByProjectAndPos", "GET"},
  };
  // A kind past the table has no path at all.
  EXPECT_FALSE(PLMissionEditRequest(orderBody(), 9).url().has_value());
  auto handle = std::make_shared<PLMissionEditHandle>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(PLMissionEditRequest(orderBody(), static_cast<std::int64_t>(c.kind)).url(),
              c.tablePath);
    backend.reply(c.served, R"({"success":1,"result":{"ok":1}})");
    EXPECT_EQ(outcome([&](auto success, auto failure) {
                handle->fetchDataListType(c.kind, orderBody(), success, failure);
              }),
              R"({"ok":1})");
    const auto sent = backend.lastRequest(c.served);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, c.method);
    if (std::string(c.method) == "GET") {
      // The body travels as the query, and only what is set.
      EXPECT_EQ(sent->query, "orderId=M1");
      EXPECT_EQ(sent->body, "");
    } else {
      EXPECT_EQ(sent->query, "");
      EXPECT_EQ(nlohmann::json::parse(sent->body), (nlohmann::json{{"orderId", "M1"}}));
    }
  }
}

TEST_F(PLMissionEditHandleTest, OnlySetPropertiesTravelAndIdTravelsLowerCase) {
  backend.reply("cs/task/updateOrder", R"({"success":1,"result":null})");
  auto body = PLMissionEditRequestModel::model();
  body->ID = "B17";
  body->builderId = "0";
  body->convenientManageTime = 1700000000000;
  body->replyDeadline = 1700600000000;
  body->orderTitle = "";
  outcome([&](auto success, auto failure) {
    std::make_shared<PLMissionEditHandle>()->fetchDataListType(PLMissionEditRequest::UpdateOrder,
                                                               body, success, failure);
  });
  const auto sent = backend.lastRequest("cs/task/updateOrder");
  ASSERT_TRUE(sent);
  EXPECT_EQ(nlohmann::json::parse(sent->body),
            (nlohmann::json{{"id", "B17"},
                            {"convenientManageTime", 1700000000000},
                            {"builderId", "0"},
                            {"replyDeadline", 1700600000000},
                            {"orderTitle", ""}}));
}

TEST_F(PLMissionEditHandleTest, HandsBackTheOutcomeUnchanged) {
  struct Case {
    std::uint64_t kind;
    const char* path;
    const char* reply;
    const char* outcome;
  };
  const Case cases[] = {
      {7, "app/scramble/appCheckProblemProceeds", R"({"success":1,"result":true})", "true"},
      {5, "yqxbase/orderFlow/queryFlowAndEngineers",
       R"({"success":1,"result":{"engineers":[{"engineer":"E1"}]}})",
       R"({"engineers":[{"engineer":"E1"}]})"},
      {3, "cs/task/createTaskForApp", R"({"success":0,"error":"标题不能为空"})",
       "failure: 标题不能为空"},
      // A kind without a path sends nothing and fails without a text.
      {9, "cs/task/none", R"({"success":1,"result":1})", "failure: "},
  };
  auto handle = std::make_shared<PLMissionEditHandle>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    backend.reply(c.path, c.reply);
    EXPECT_EQ(outcome([&](auto success, auto failure) {
                handle->fetchDataListType(c.kind, orderBody(), success, failure);
              }),
              c.outcome);
  }
  EXPECT_TRUE(backend.requests("cs/task/none").empty());
}
