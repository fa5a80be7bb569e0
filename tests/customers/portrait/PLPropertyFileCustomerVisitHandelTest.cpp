// The customer-visit service against the fake back-end: each kind's path, verb and body, the
// result in the kind's form, the failure text, and the change-log summary.
#include "customers/portrait/PLPropertyFileCustomerVisitHandel.h"

#include <gtest/gtest.h>

#include "customers/portrait/PLCustomerVisitChangeDataModel.h"
#include "tests/missions/list/search/MissionScreenScene.h"

namespace {

using Handel = PLPropertyFileCustomerVisitHandel;
using Type = Handel::RequestType;

constexpr const char* kAdd = "app/base/visitCust/insertVisitCust";
constexpr const char* kList = "app/base/visitCust/queryVisitCustList";
constexpr const char* kLog = "app/base/visitCust/getTagOperLogByCustomerId";

struct VisitServiceScene : MissionScreenScene {
  // Sends and waits for the one block that runs.
  void send(const std::shared_ptr<PLCustomerVisitCommonRequestModel>& body, Type type) {
    answered = false;
    Handel().requestWithModel(
        body, type,
        [this](const Handel::Result& r) {
          answered = true;
          result = r;
        },
        [this](const std::string& message) {
          answered = true;
          failure = message;
        });
    EXPECT_TRUE(waitFor([&] { return answered; }));
  }
  bool answered = false;
  Handel::Result result;
  std::optional<std::string> failure;
};

TEST(PLPropertyFileCustomerVisitHandel, EachKindTravelsByItsVerbAndBody) {
  struct Case {
    Type type;
    const char* path;
    const char* method;
  };
  for (const Case& c : {Case{Type::AddCustomerVisitRequest, kAdd, "POST"},
                        Case{Type::QueryVistCustListRequest, kList, "GET"},
                        Case{Type::GetTagOperLogByCustomerId, kLog, "POST"}}) {
    SCOPED_TRACE(c.path);
    VisitServiceScene s;
    s.h.backend.reply(c.path, R"({"success":1,"result":[]})");
    auto body = PLCustomerVisitCommonRequestModel::model();
    body->roomId = "77";
    s.send(body, c.type);
    const auto sent = s.h.backend.lastRequest(c.path);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, c.method);
    if (std::string(c.method) == "GET") {
      // Only the room, in the query: no paging keys, no body.
      EXPECT_EQ(sent->query, "roomId=77");
      EXPECT_TRUE(sent->body.empty());
    } else {
      EXPECT_EQ(sent->header("Content-Type").value_or("").find("application/json"), 0u);
      EXPECT_EQ(sent->json(), os::Value({{"roomId", "77"}}));
    }
  }
}

TEST(PLPropertyFileCustomerVisitHandel, AFailureCarriesTheServersTextOrAFixedOne) {
  for (const char* reply : {R"({"success":0,"error":"房间不存在"})", R"({"success":0})"}) {
    VisitServiceScene s;
    s.h.backend.reply(kAdd, reply);
    s.send(PLCustomerVisitCommonRequestModel::model(), Type::AddCustomerVisitRequest);
    EXPECT_EQ(s.failure,
              std::string(reply).find("error") != std::string::npos ? "房间不存在" : "请求失败");
  }
}

TEST(PLPropertyFileCustomerVisitHandel, TheResultComesInTheKindsForm) {
  // The new visit's id: a text as it is, a number as its decimal text, anything else "".
  struct IdCase {
    const char* result;
    const char* id;
  };
  for (const IdCase& c :
       {IdCase{R"("V9")", "V9"}, IdCase{"1001", "1001"}, IdCase{"null", ""}, IdCase{"{}", ""}}) {
    SCOPED_TRACE(c.result);
    EXPECT_EQ(Handel::resultOf(Type::AddCustomerVisitRequest, *os::parseJSON(c.result)).visitId,
              c.id);
  }

  // The change log: objects become records with changeData still raw; a result that is no list
  // gives no log at all, an empty list an empty one.
  const auto log = Handel::resultOf(Type::GetTagOperLogByCustomerId, *os::parseJSON(R"([
      {"objId":"C1","objName":"张三","operTime":"1","changeData":[{"tagName":"养宠物"}]}, 7])"));
  ASSERT_TRUE(log.changeLog);
  ASSERT_EQ(log.changeLog->size(), 1u);
  const auto& entry = *log.changeLog->front();
  EXPECT_EQ(entry.objName, "张三");
  ASSERT_TRUE(entry.changeData.is_array());
  const auto tag = PLCustomerVisitChangeDataModel::fromDictionary(entry.changeData[0]);
  EXPECT_EQ(tag->tagId, 0);
  EXPECT_EQ(tag->tagName, "养宠物");
  EXPECT_FALSE(Handel::resultOf(Type::GetTagOperLogByCustomerId, os::Value::object()).changeLog);
  const auto empty = Handel::resultOf(Type::GetTagOperLogByCustomerId, os::Value::array());
  ASSERT_TRUE(empty.changeLog);
  EXPECT_TRUE(empty.changeLog->empty());

  // The list as it came.
  const auto list = *os::parseJSON(R"([{"id":"V1"},"x"])");
  EXPECT_EQ(Handel::resultOf(Type::QueryVistCustListRequest, list).list, list);
}

TEST(PLPropertyFileCustomerVisitHandel, TheSummaryKeepsCustomersAndNamesEachTagOnce) {
  os::Clock::setTimeZone("Asia/Shanghai");
  const auto log = Handel::resultOf(Type::GetTagOperLogByCustomerId, *os::parseJSON(R"([
      {"objName":"张三","operTime":"1765929600000",
       "changeData":[{"tagName":"养宠物"},{"tagName":"爱运动"}]},
      {"objName":"张三","changeData":[{"tagName":"养宠物"},{"tagId":3}]},
      {"changeData":[]}])"));
  const auto summary = Handel::changeLogSummary(*log.changeLog);
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->updateTime, "2025-12-17 08:00:00");
  EXPECT_EQ(summary->customers, "张三、张三、无");
  // Names in the order of a set of texts, each once.
  EXPECT_EQ(summary->content, "养宠物、无、爱运动");

  EXPECT_FALSE(Handel::changeLogSummary({}));
  const auto stampless =
      Handel::resultOf(Type::GetTagOperLogByCustomerId, *os::parseJSON(R"([{"objName":"李四"}])"));
  EXPECT_EQ(Handel::changeLogSummary(*stampless.changeLog)->updateTime, "");
}

}  // namespace
