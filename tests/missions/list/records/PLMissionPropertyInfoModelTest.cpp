// The property record's shared keys, and the paths and parameters of the chooser's requests
// against the fake back-end.
#include "missions/list/records/PLMissionPropertyInfoModel.h"

#include <nlohmann/json.hpp>

#include "missions/list/records/PLMissionChoosePropertyRequest.h"
#include "missions/list/records/PLMissionEditRequestModel.h"
#include "missions/list/records/PLMissionGetBuildingBlockRequestModel.h"
#include "tests/foundation/net/NetTest.h"

namespace {

std::string field(const std::optional<std::string>& v) {
  return v.value_or("(nil)");
}

}  // namespace

TEST(PLMissionPropertyInfoModel, SharedKeysFillEveryFieldThatReadsThem) {
  struct Case {
    const char* row;
    const char* companyName;
    const char* companyId;
    const char* name;
    const char* pelorEngineerName;
    const char* pelorEngineerId;
    const char* engineerId;
    const char* value;
  };
  const Case cases[] = {
      {R"({"name":"A","value":"C1","extra":"H"})", "A", "C1", "A", "A", "(nil)", "(nil)", "C1"},
      {R"({"engineer":"E7","name":"Li"})", "Li", "(nil)", "Li", "Li", "E7", "(nil)", "(nil)"},
      // A project row naming its company under "companyId" leaves companyId empty.
      {R"({"projectId":3,"projectName":"P","companyId":"C9"})", "(nil)", "(nil)", "(nil)", "(nil)",
       "(nil)", "(nil)", "(nil)"},
      {R"({"engineerId":"E1","engineerName":"Wang"})", "(nil)", "(nil)", "(nil)", "(nil)", "(nil)",
       "E1", "(nil)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    const auto m = PLMissionPropertyInfoModel::fromDictionary(*os::parseJSON(c.row));
    EXPECT_EQ(field(m->companyName), c.companyName);
    EXPECT_EQ(field(m->companyId), c.companyId);
    EXPECT_EQ(field(m->name), c.name);
    EXPECT_EQ(field(m->pelorEngineerName), c.pelorEngineerName);
    EXPECT_EQ(field(m->pelorEngineerId), c.pelorEngineerId);
    EXPECT_EQ(field(m->engineerId), c.engineerId);
    EXPECT_EQ(field(m->value), c.value);
  }
  const auto company =
      PLMissionPropertyInfoModel::fromDictionary(*os::parseJSON(R"({"extra":"H","floor":"12"})"));
  EXPECT_EQ(company->extra, "H");
  EXPECT_EQ(company->floor, 12);
  EXPECT_EQ(company->projectId, 0);
}

class PLMissionChoosePropertyRequestTest : public NetTest {
 protected:
  // Sends a chooser request as the chooser does (GET) and answers the request the server saw.
  FakeBackend::Request send(const std::shared_ptr<PLMissionChoosePropertyRequest>& request,
                            const std::string& path) {
    backend.reply(path, R"({"success":1,"result":[]})");
    bool done = false;
    request->getRequest([&](const os::Value&) { done = true; },
                        [&](const std::optional<std::string>&) { done = true; });
    EXPECT_TRUE(pumpUntil([&] { return done; }));
    const auto sent = backend.lastRequest(path);
    EXPECT_TRUE(sent);
    return sent.value_or(FakeBackend::Request{});
  }
};

TEST_F(PLMissionChoosePropertyRequestTest, TheTypePicksTheProjectOrTheRoomPath) {
  struct Case {
    std::int64_t type;
    const char* path;
  };
  const Case cases[] = {
      {0, "yqxbase/api/base/app/getProjectAndStageData"},
      {1, "yqxbase/api/base/app/queryRoomListByBuildingIdAndUnit"},
      {2, "yqxbase/api/base/app/queryRoomListByBuildingIdAndUnit"},
      {-1, "yqxbase/api/base/app/queryRoomListByBuildingIdAndUnit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    auto body = PLMissionEditRequestModel::model();
    body->type = "1";
    const auto sent = send(std::make_shared<PLMissionChoosePropertyRequest>(c.type, body), c.path);
    EXPECT_EQ(sent.method, "GET");
    EXPECT_EQ(sent.query, "type=1");
  }
}

TEST_F(PLMissionChoosePropertyRequestTest, RoomRequestsNameTheFloorOnlyWhenItIsNotZero) {
  struct Case {
    std::int64_t floor;
    const char* query;
  };
  const Case cases[] = {
      {0, "id=88&unitId=U2"},
      {-1, "floors=-1&id=88&unitId=U2"},
      {12, "floors=12&id=88&unitId=U2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.floor);
    const auto sent = send(PLMissionChoosePropertyRequest::roomListRequest(88, "U2", c.floor),
                           "yqxbase/api/base/app/queryRoomListByBuildingIdAndUnit");
    EXPECT_EQ(sent.query, c.query);
  }
}

TEST_F(PLMissionChoosePropertyRequestTest, BuildingBlockRequestsSendTheirSetFields) {
  auto body = PLMissionGetBuildingBlockRequestModel::model();
  body->stageIds = "31";
  body->type = "building";
  auto request = std::make_shared<PLMissionChoosePropertyRequest>(body);
  request->setUrl(std::string(PLMissionChoosePropertyRequest::kBuildingListPath));
  const auto sent = send(request, "yqxbase/api/base/app/queryBuildingList");
  EXPECT_EQ(sent.method, "GET");
  EXPECT_EQ(sent.query, "stageIds=31&type=building");
}
