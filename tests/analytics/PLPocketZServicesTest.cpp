// The two services of the owner dashboards against the fake back-end: what a body sends, which
// path and record class each kind has, how odd answers read, and that failures pass their text.
#include <gtest/gtest.h>

#include <typeinfo>

#include "analytics/PLHomePockertZServerOwnerNatureRequestModel.h"
#include "analytics/PLHomePockertZServerOwnerSurveyRequestModel.h"
#include "analytics/PLHomePockertZServerProjectHandel.h"
#include "analytics/PLHomePocketZServerOwnerHandel.h"
#include "analytics/PLHomePocketZServerOwnersurveyOwnerModel.h"
#include "analytics/PLHomePocketZServerPropertyDetailModel.h"
#include "analytics/PLHomePocketZServerPropertyModel.h"
#include "analytics/PLPocketZLatestLoad.h"
#include "platform/os/MainQueue.h"
#include "tests/support/platform/Quiet.h"
#include "tests/ui/widgets/WidgetScene.h"

namespace {

constexpr const char* kViewInfo = "pc/report/api/report/pocketz/queryCustomerViewInfo";
constexpr const char* kPropertyInfo = "pc/report/api/report/pocketz/queryCustomerPropertyInfo";
constexpr const char* kDetailInfo = "pc/report/api/report/pocketz/queryCustomerDetailInfo";
constexpr const char* kProjectInfo = "pc/report/api/report/pocketz/queryProjectInfo";

// One answer that every record class can read something from, with elements that are no objects.
constexpr const char* kMixedRows =
    R"({"success":1,"result":[{"dimField":"业主","dimCount":3,"serialno":1,"multipleNum":2,
        "custName":"张三","projectTotalNum":4}, 7, "x", null]})";

using Owner = PLHomePocketZServerOwnerHandel;

// All four paths answer with the same mixed rows, so whichever path a service picks, a record can
// be read. A test that wants another answer sets it on h.backend before it sends.
struct ServiceScene : WidgetScene {
  ServiceScene() {
    for (const char* path : {kViewInfo, kPropertyInfo, kDetailInfo, kProjectInfo})
      h.backend.reply(path, kMixedRows);
  }
  // Sends through the owner service and waits until the back-end has nothing more on its way.
  void send(std::shared_ptr<PLRequestRootModel> body, std::uint64_t kind) {
    // Both blocks add to the same counter. One call therefore means that exactly one of them ran
    // once, and zero means that neither did. The blocks write into this scene, which is why send
    // waits for the back-end before it returns.
    Owner::homePocketZServerOwnerSurvey(
        std::move(body), kind,
        [this](const Owner::Records& r) {
          ++calls;
          records = r;
        },
        [this](const std::optional<std::string>& message) {
          ++calls;
          failure = message;
        });
    EXPECT_TRUE(waitUntilQuiet(h.backend));
  }
  int calls = 0;
  Owner::Records records;
  // The outer optional tells whether the failure block ran at all, the inner one whether it was
  // given a message.
  std::optional<std::optional<std::string>> failure;
};

TEST(PLHomePocketZServerOwnerHandel, ABodySendsOnlyTheFieldsThatAreSet) {
  ServiceScene s;
  auto body = PLHomePockertZServerOwnerSurveyRequestModel::model();
  body->dimName = "owner";
  // An empty string counts as set. It must arrive as "permission": "", while the fields never
  // touched must be missing from the body altogether; the comparison below covers the whole
  // object, so an extra key would fail it.
  body->permission = "";
  s.send(body, 0);
  const auto sent = s.h.backend.lastRequest(kViewInfo);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->method, "POST");
  // Position 0 means "starts with", so a charset after the media type is allowed. A missing header
  // becomes "" and fails, since find then gives npos.
  EXPECT_EQ(sent->header("Content-Type").value_or("").find("application/json"), 0u);
  EXPECT_EQ(sent->json(), os::Value({{"dimName", "owner"}, {"permission", ""}}));
  EXPECT_EQ(sent->query, "");
}

TEST(PLHomePocketZServerOwnerHandel, EachKindHasItsPathAndItsRecords) {
  struct Case {
    std::uint64_t kind;
    const char* path;
    const std::type_info* record;  // nullptr: no block is called
  };
  // The kinds are not split by one limit: 14 and 16 use the detail path, but 15, between them,
  // goes to the view path. From 16 on, the cases expect a request to be sent and its answer to
  // reach neither block.
  const Case cases[] = {
      {0, kViewInfo, &typeid(PLHomePocketZServerOwnersurveyOwnerModel)},
      {3, kViewInfo, &typeid(PLHomePocketZServerOwnersurveyOwnerModel)},
      {4, kViewInfo, &typeid(PLHomePocketZServerOwnersurveyOwnerModel)},
      {15, kViewInfo, &typeid(PLHomePocketZServerOwnersurveyOwnerModel)},
      {5, kPropertyInfo, &typeid(PLHomePocketZServerPropertyModel)},
      {6, kDetailInfo, &typeid(PLHomePocketZServerPropertyDetailModel)},
      {14, kDetailInfo, &typeid(PLHomePocketZServerPropertyDetailModel)},
      {16, kDetailInfo, nullptr},
      {40, kDetailInfo, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // A new scene for each kind keeps the request list and the call counter at zero before the
    // send, which the exact counts below rely on.
    ServiceScene s;
    // The same body whatever the kind: only the kind picks the path and the records.
    auto body = PLHomePockertZServerOwnerNatureRequestModel::model();
    body->projectId = "P1";
    s.send(body, c.kind);
    const auto all = s.h.backend.requests();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].path, c.path);
    EXPECT_EQ(all[0].json(), os::Value({{"projectId", "P1"}}));
    // Path and body are checked before this point because these kinds still send; only the
    // delivery of records is missing.
    if (!c.record) {
      EXPECT_EQ(s.calls, 0);
      continue;
    }
    EXPECT_EQ(s.calls, 1);
    // The three elements that are no objects are skipped.
    ASSERT_EQ(s.records.size(), 1u);
    const PLRootModel& record = *s.records[0];
    // typeid looks at the object behind the reference, so it names the class really built and not
    // PLRootModel. It also rejects a subclass, which a dynamic cast would let through.
    EXPECT_EQ(typeid(record), *c.record);
  }
}

TEST(PLHomePocketZServerOwnerHandel, RowsReadTheirFieldsAndOddAnswersGiveNoRows) {
  ServiceScene s;
  s.send(PLHomePockertZServerOwnerSurveyRequestModel::model(), 0);
  ASSERT_EQ(s.records.size(), 1u);
  auto row = std::dynamic_pointer_cast<PLHomePocketZServerOwnersurveyOwnerModel>(s.records[0]);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->dimField, "业主");
  EXPECT_EQ(row->dimCount, 3);
  EXPECT_EQ(row->serialno, 1);

  // In turn an object, null, a string and an empty list where rows are expected. Each is still a
  // success: the records are empty from the start, so it is calls == 1 together with an unset
  // failure that proves the success block ran.
  for (const char* result : {R"({"dimCount":3})", "null", R"("rows")", "[]"}) {
    SCOPED_TRACE(result);
    ServiceScene odd;
    odd.h.backend.reply(kViewInfo, std::string(R"({"success":1,"result":)") + result + "}");
    odd.send(PLHomePockertZServerOwnerSurveyRequestModel::model(), 15);
    EXPECT_EQ(odd.calls, 1);
    EXPECT_FALSE(odd.failure);
    EXPECT_TRUE(odd.records.empty());
  }
}

TEST(PLHomePocketZServerOwnerHandel, AFailureHandsOnTheServersText) {
  ServiceScene s;
  // Replaces the answer the scene set for this path, so it has to come before the send.
  s.h.backend.reply(kViewInfo, R"({"success":0,"error":"无权查看"})");
  s.send(PLHomePockertZServerOwnerSurveyRequestModel::model(), 0);
  EXPECT_EQ(s.calls, 1);
  // Asserted first because the next line dereferences the outer optional. If the block ran without
  // a message, that comparison fails, as an empty optional never equals a text.
  ASSERT_TRUE(s.failure);
  EXPECT_EQ(*s.failure, "无权查看");
}

TEST(PLPocketZLatestLoad, EverySurveyStatisticIsAskedOfTheStatisticsPath) {
  for (const char* dimName : {"owner", "zmwl", "gender", "age", "province", "city", "cusNum"}) {
    SCOPED_TRACE(dimName);
    ServiceScene s;
    PLPocketZLatestLoad loads;
    // Stays unset until the block runs, which tells "never called" from "called with no rows". The
    // block holds a reference to it, so the wait below must end before it goes out of scope.
    std::optional<PLPocketZLatestLoad::SurveyRows> rows;
    loads.survey(dimName, PLPocketZScope{}, false,
                 [&](const PLPocketZLatestLoad::SurveyRows& r) { rows = r; });
    ASSERT_TRUE(waitUntilQuiet(s.h.backend));
    const auto all = s.h.backend.requests();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].path, kViewInfo);
    EXPECT_EQ(all[0].json()["dimName"], dimName);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows->front()->dimField, "业主");
  }
}

TEST(PLHomePockertZServerProjectHandel, EveryRequestTypeGoesToTheOnePath) {
  // The type changes neither path, body nor record class here, in contrast to the kind of the
  // owner service.
  for (std::uint64_t type : {0u, 3u, 9u}) {
    SCOPED_TRACE(type);
    ServiceScene s;
    auto body = PLHomePockertZServerProjectRequestModel::model();
    body->paraType = "sign";
    std::optional<PLHomePockertZServerProjectHandel::Records> got;
    PLHomePockertZServerProjectHandel::plHomePockertZServerProject(
        body, type, [&](const PLHomePockertZServerProjectHandel::Records& r) { got = r; },
        [](const std::optional<std::string>&) { ADD_FAILURE() << "failed"; });
    ASSERT_TRUE(waitUntilQuiet(s.h.backend));
    const auto all = s.h.backend.requests();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].path, kProjectInfo);
    EXPECT_EQ(all[0].json(), os::Value({{"paraType", "sign"}}));
    ASSERT_TRUE(got);
    ASSERT_EQ(got->size(), 1u);
    EXPECT_EQ(got->front()->projectTotalNum, 4);
    // The mixed rows carry projectTotalNum but no stageTotalNum, so the first reads 4 and the
    // second must test false.
    EXPECT_FALSE(got->front()->stageTotalNum);
  }
}

}  // namespace
