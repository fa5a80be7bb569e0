// The property chooser service against the fake back-end: who asks for stages and who takes them
// from the cache, company groups, the units-and-floors reply, the cache's life across handles,
// overlapping cache updates and superseded answers.
#include "missions/list/choosers/PLMissionChoosePropertyHandle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/foundation/net/NetTest.h"
#include "tests/missions/list/choosers/ChooserReplies.h"

namespace {

using chooser_replies::ok;
using chooser_replies::reply;

constexpr const char* kBuildingPath = "yqxbase/api/base/app/queryBuildingList";
constexpr const char* kUnitFloorPath = "yqxbase/api/base/app/queryUnitFloorByBuilding";
constexpr const char* kProjectPath = "yqxbase/api/base/app/getProjectAndStageData";
constexpr const char* kCompanyPath = "app/home/getAppCompanyList";

// The id always goes into stageIds, whatever kind of id it is. With type "stage" the tests pass a
// project id there, so askStages("7") is expected to send type=stage and stageIds=7.
std::shared_ptr<PLMissionGetBuildingBlockRequestModel> levelBody(const std::string& id,
                                                                 const std::string& type) {
  auto body = PLMissionGetBuildingBlockRequestModel::model();
  body->stageIds = id;
  body->type = type;
  return body;
}

}  // namespace

class PLMissionChoosePropertyHandleTest : public NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    signIn("token", "010101");
    PLSingleton::shareInstance().user()->accountId = "acc1";
    // Each test starts with its own handle, so its lists hold nothing from an earlier test. A test
    // that needs another permission sets it after this point, on the shared user.
    handle = std::make_shared<PLMissionChoosePropertyHandle>();
  }
  static void setPermission(const std::string& permission) {
    PLSingleton::shareInstance().user()->setPermission(permission);
  }
  // A fresh handle's view of the cache: whether it had entries, and the handle filled from it.
  std::pair<bool, std::shared_ptr<PLMissionChoosePropertyHandle>> cached() {
    auto fresh = std::make_shared<PLMissionChoosePropertyHandle>();
    std::optional<bool> had;
    // The fresh handle's queue is not the old one's: wait for the old handle's writes first.
    bool flushed = false;
    // This read serves only as a barrier. Its answer is ignored, and the callback just shows that
    // the old handle's queue has reached it.
    handle->readHistoryProjectInfoData([&](bool) { flushed = true; });
    EXPECT_TRUE(pumpUntil([&] { return flushed; }));
    fresh->readHistoryProjectInfoData([&](bool has) { had = has; });
    EXPECT_TRUE(pumpUntil([&] { return had.has_value(); }));
    // A read that never answers also comes back as false, but the expectation above has already
    // failed the test by then.
    return {had.value_or(false), fresh};
  }
  // Success and failure both set done, so true means only that an answer came. Callers have to
  // look at the lists or the sent requests to learn which one it was. A superseded request calls
  // neither block, so this must not be used to wait for one.
  bool askStages(const std::string& project) {
    bool done = false;
    handle->missionGetHouseBuildingWithStageId(
        levelBody(project, "stage"), PLMissionChoosePropertyHandle::kStageRequest,
        [&] { done = true; }, [&](auto&) { done = true; });
    return pumpUntil([&] { return done; });
  }
  // The canned reply has to be in place before the request starts. As in askStages, true means
  // answered, not succeeded, so the tests go on to check the lists.
  bool loadUnitsAndFloors(const std::string& reply) {
    backend.reply(kUnitFloorPath, ok(reply));
    bool done = false;
    auto body = PLMissionGetBuildingBlockRequestModel::model();
    body->buildingId = "9";
    handle->missionGetHouseUnitFloorWithBuildingId(
        body, [&] { done = true; }, [&](auto&) { done = true; });
    return pumpUntil([&] { return done; });
  }
  bool loadProjects(const std::string& reply) {
    backend.reply(kProjectPath, ok(reply));
    bool done = false;
    handle->missionChoosePropertyHandelWithRequestModel(
        PLMissionEditRequestModel::model(), [&] { done = true; }, [&](auto&) { done = true; });
    return pumpUntil([&] { return done; });
  }

  std::shared_ptr<PLMissionChoosePropertyHandle> handle;
};

// The first row matters most: AP04 has stages in the cache and must still show the server's. AP01
// is the opposite and sends nothing, even when its cache is empty and it ends with no stages.
TEST_F(PLMissionChoosePropertyHandleTest, StagesComeFromTheServerOnlyForAreaRoles) {
  struct Case {
    const char* permission;
    bool seedCache;
    bool asksServer;
    std::vector<std::string> stageNames;
  };
  // For AP01 with a cache, the stages are filtered by project: asking for project 7 keeps stages 1
  // and 3, in cache order, and drops stage 2, which belongs to project 8.
  const Case cases[] = {
      {"AP04", true, true, {"服务器一期"}},
      {"AP03", false, true, {"服务器一期"}},
      {"AP05", false, true, {"服务器一期"}},
      {"AP01", true, false, {"一期", "三期"}},
      {"AP01", false, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.permission) + (c.seedCache ? " cached" : " uncached"));
    // The request counts below are per case, so requests sent by an earlier case must not be
    // counted.
    backend.reset();
    setPermission(c.permission);
    handle = std::make_shared<PLMissionChoosePropertyHandle>();
    // The cache outlives a handle, so the uncached cases save an empty object over it. Without
    // that, the last AP01 case would still find the stages seeded by the case before it and show
    // 一期 and 三期.
    handle->saveProjectInfoWith(c.seedCache ? os::Value::parse(R"({"stageList": [
        {"projectId": 7, "stageId": 1, "stageName": "一期"},
        {"projectId": 8, "stageId": 2, "stageName": "二期"},
        {"projectId": 7, "stageId": 3, "stageName": "三期"}]})")
                                            : os::Value::object());
    // The reply is there for AP01 too. If that role did ask the server, 服务器一期 would turn up in its
    // list and the count would be 1 instead of 0.
    backend.reply(kBuildingPath, ok(R"([{"key": "11", "name": "服务器一期"}])"));
    ASSERT_TRUE(askStages("7"));
    const auto sent = backend.requests(kBuildingPath);
    // This has to stop the test on a mismatch, because sent[0] is read next.
    ASSERT_EQ(sent.size(), c.asksServer ? 1u : 0u);
    if (c.asksServer) {
      EXPECT_NE(sent[0].query.find("type=stage"), std::string::npos) << sent[0].query;
      EXPECT_NE(sent[0].query.find("stageIds=7"), std::string::npos) << sent[0].query;
    }
    std::vector<std::string> names;
    for (const auto& row : handle->stageList()) names.push_back(row->stageName.value_or("?"));
    EXPECT_EQ(names, c.stageNames);
    if (c.asksServer) {
      // The server sends key as the string "11", and the row holds it as the number 11.
      EXPECT_EQ(handle->stageList()[0]->stageId, 11);
    }
  }
}

// The request type passed here is 7 rather than kStageRequest, and the body's type is "building".
// The rows must land in buildingList and leave stageList empty, even for a role that takes its
// stages from the cache.
TEST_F(PLMissionChoosePropertyHandleTest, OtherUsersBuildingListsAreBuildingsWhateverTheType) {
  setPermission("AP01");
  backend.reply(kBuildingPath, ok(R"([{"key": 5, "name": "1栋"}, {"name": "2栋"}])"));
  bool done = false;
  handle->missionGetHouseBuildingWithStageId(
      levelBody("3", "building"), 7, [&] { done = true; }, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return done; }));
  ASSERT_EQ(handle->buildingList().size(), 2u);
  EXPECT_EQ(handle->buildingList()[0]->buildingId, 5);
  EXPECT_EQ(handle->buildingList()[0]->buildingName, "1栋");
  // A row without a key is kept, with an id of 0, rather than dropped.
  EXPECT_EQ(handle->buildingList()[1]->buildingId, 0);
  EXPECT_TRUE(handle->stageList().empty());
}

// Only neighbours with the same extra share a group. The keys X, X, Y, X give sizes 2, 1, 1 and
// not 3, 1, because the last X starts a new run and the reply is not sorted first.
TEST_F(PLMissionChoosePropertyHandleTest, CompaniesGroupByRunsOfEqualKeys) {
  struct Case {
    const char* reply;
    std::vector<size_t> groupSizes;
  };
  // Two edges are pinned here. An empty reply still gives one group, which is empty, so code that
  // indexes the first group finds it. A missing extra and an empty extra count as different keys,
  // so those two rows do not share a group.
  const Case cases[] = {
      {R"([{"name":"a","extra":"X"},{"name":"b","extra":"X"},{"name":"c","extra":"Y"},
           {"name":"d","extra":"X"}])",
       {2, 1, 1}},
      {"[]", {0}},
      {R"([{"name":"a"},{"name":"b","extra":""}])", {1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reply);
    backend.reply(kCompanyPath, ok(c.reply));
    std::optional<std::vector<size_t>> given;
    handle->getCompanyNetworkInformationSuccess(
        [&](const PLMissionChoosePropertyHandle::Groups& groups) {
          // The optional tells "not called yet" from "called with no groups", which an empty
          // vector alone could not do.
          given.emplace();
          for (const auto& g : groups) given->push_back(g.size());
        },
        nullptr);
    ASSERT_TRUE(pumpUntil([&] { return given.has_value(); }));
    EXPECT_EQ(*given, c.groupSizes);
    EXPECT_EQ(handle->companyList().size(), c.groupSizes.size());
  }
}

// The second reply has units but no floorList. The live floor list goes from 2 to 0, while the
// cache keeps the 2 floors of the first reply and takes the 2 new units. A fresh handle therefore
// sees both lists with two rows.
TEST_F(PLMissionChoosePropertyHandleTest, AReplyWithoutFloorsEmptiesTheListButKeepsTheCachedOne) {
  ASSERT_TRUE(
      loadUnitsAndFloors(R"({"unitList":[{"unit":"1"}],"floorList":[{"floor":3},{"floor":4}]})"));
  EXPECT_EQ(handle->floorList().size(), 2u);
  ASSERT_TRUE(loadUnitsAndFloors(R"({"unitList":[{"unit":"1"},{"unit":"2"}]})"));
  EXPECT_TRUE(handle->floorList().empty());
  EXPECT_EQ(handle->unitList().size(), 2u);
  auto [had, fresh] = cached();
  ASSERT_TRUE(had);
  EXPECT_EQ(fresh->floorList().size(), 2u);
  EXPECT_EQ(fresh->unitList().size(), 2u);
}

// The callback must run even when there is nothing to read, since a screen waiting for it would
// otherwise wait for good.
TEST_F(PLMissionChoosePropertyHandleTest, NoCacheFileTellsNoAndLeavesTheListsEmpty) {
  std::optional<bool> had;
  handle->readHistoryProjectInfoData([&](bool has) { had = has; });
  ASSERT_TRUE(pumpUntil([&] { return had.has_value(); }));
  EXPECT_FALSE(*had);
  EXPECT_TRUE(handle->projectList().empty());
  EXPECT_TRUE(handle->companyList().empty());
}

// Three requests are started without waiting in between, and each one writes its own part of the
// same cache. If an update wrote back a copy read before another had landed, one of the three
// lists would be missing from the fresh handle.
TEST_F(PLMissionChoosePropertyHandleTest, OverlappingUpdatesAllLandInTheCache) {
  setPermission("AP04");
  backend.reply(kProjectPath, ok(R"({"projectList":[{"projectId":1,"projectName":"P"}]})"));
  backend.reply(kUnitFloorPath, ok(R"({"floorList":[{"floor":2}]})"));
  backend.reply(kCompanyPath, ok(R"([{"name":"C","value":"c1"}])"));
  // No failure block is given, so the count reaches 3 only if all three succeed.
  int answered = 0;
  auto body = PLMissionGetBuildingBlockRequestModel::model();
  body->buildingId = "9";
  handle->missionChoosePropertyHandelWithRequestModel(
      PLMissionEditRequestModel::model(), [&] { ++answered; }, nullptr);
  handle->missionGetHouseUnitFloorWithBuildingId(
      body, [&] { ++answered; }, nullptr);
  handle->getCompanyNetworkInformationSuccess([&](auto&) { ++answered; }, nullptr);
  ASSERT_TRUE(pumpUntil([&] { return answered == 3; }));
  auto [had, fresh] = cached();
  ASSERT_TRUE(had);
  EXPECT_EQ(fresh->projectList().size(), 1u);
  EXPECT_EQ(fresh->floorList().size(), 1u);
  ASSERT_EQ(fresh->companyList().size(), 1u);
  // The first index picks the group, the second the company within it.
  EXPECT_EQ(fresh->companyList()[0][0]->companyName, "C");
}

// The older answer arrives last, which is the order that would overwrite newer stages if answers
// were taken as they come.
TEST_F(PLMissionChoosePropertyHandleTest, ASupersededAnswerChangesNothing) {
  setPermission("AP04");
  const auto held = backend.holdOnce(kBuildingPath, reply(ok(R"([{"key":1,"name":"旧"}])")));
  int firstAnswers = 0;
  handle->missionGetHouseBuildingWithStageId(
      levelBody("7", "stage"), PLMissionChoosePropertyHandle::kStageRequest,
      [&] { ++firstAnswers; }, [&](auto&) { ++firstAnswers; });
  // The first request must have reached the back-end before the next reply is set, so that the
  // held answer belongs to it and the second request gets the new one.
  ASSERT_TRUE(pumpUntil([&] { return backend.requests(kBuildingPath).size() == 1; }));
  backend.reply(kBuildingPath, ok(R"([{"key":2,"name":"新"}])"));
  ASSERT_TRUE(askStages("8"));
  backend.release(held);
  // The late answer needs time to get through. Checking straight after the release could pass only
  // because it had not arrived yet.
  ASSERT_TRUE(requestsSettled());
  EXPECT_EQ(firstAnswers, 0);
  ASSERT_EQ(handle->stageList().size(), 1u);
  EXPECT_EQ(handle->stageList()[0]->stageName, "新");
}

TEST_F(PLMissionChoosePropertyHandleTest,
       AProjectReplyFillsItsListsAndANonDictionaryChangesNothing) {
  ASSERT_TRUE(loadProjects(R"({"projectList":[{"projectId":1},{"projectId":2}],
                               "stageList":[{"projectId":1,"stageId":4}]})"));
  EXPECT_EQ(handle->projectList().size(), 2u);
  EXPECT_EQ(handle->stageList().size(), 1u);
  // An array is valid JSON but not the dictionary this request expects. The call still answers,
  // and the two projects from the first reply stay.
  ASSERT_TRUE(loadProjects("[1,2]"));
  EXPECT_EQ(handle->projectList().size(), 2u);
}
