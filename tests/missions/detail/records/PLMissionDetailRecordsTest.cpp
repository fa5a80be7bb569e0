// The detail's records read the server's own keys, odd spellings included, and the room's floor
// as a number whether it arrives as one or as text.
#include <gtest/gtest.h>

#include "missions/detail/records/PLMissionActionPlanModel.h"
#include "missions/detail/records/PLMissionActionReportModel.h"
#include "missions/detail/records/PLRoomDetailMapModel.h"
#include "platform/os/Value.h"

namespace {

os::Value json(const char* text) {
  return os::parseJSON(text).value();
}

// Keys are matched exactly as the server spells them, so correcting a spelling in a model would
// leave its field unfilled.
TEST(PLMissionDetailRecords, ReportsAndPlansReadTheServersKeys) {
  auto report = PLMissionActionReportModel::fromDictionary(json(R"({
      "id": "r1", "approvalName": "王审", "approvalStatus": "1", "approvalNote": "可",
      "approvalDate": "2024-01-01", "timeoutRemark": "晚到", "closeReasonVal": "重复",
      "voice": [{"url": "v.amr"}]})"));
  EXPECT_EQ(report->id, "r1");
  EXPECT_EQ(report->approvalName, "王审");
  EXPECT_EQ(report->approvalStatus, "1");
  EXPECT_EQ(report->approvalNote, "可");
  EXPECT_EQ(report->approvalDate, "2024-01-01");
  EXPECT_EQ(report->timeoutRemark, "晚到");
  EXPECT_EQ(report->closeReasonVal, "重复");
  EXPECT_EQ(report->voice.size(), 1u);

  // Both "repairFirstsTyp" and the longer "repairFirstsType" are present on purpose. The field
  // must take "A" from the short key, and "wrong" would show that the longer one was read.
  auto plan = PLMissionActionPlanModel::fromDictionary(json(R"({
      "maintainId": "m1", "repairFirstsTyp": "A", "repairFirstsType": "wrong",
      "repairSecondsTypeStr": "漏水", "repairStages": "S1", "orderId": "42"})"));
  EXPECT_EQ(plan->maintainId, "m1");
  EXPECT_EQ(plan->repairFirstsTyp, "A");
  EXPECT_EQ(plan->repairSecondsTypeStr, "漏水");
  EXPECT_EQ(plan->repairStages, "S1");
  EXPECT_EQ(plan->orderId, "42");
}

// Both forms of the floor must give the integer 12, so callers need not care which one the server
// sent.
TEST(PLMissionDetailRecords, TheFloorIsANumber) {
  for (const char* text : {R"({"floor": 12})", R"({"floor": "12"})"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(PLRoomDetailMapModel::fromDictionary(json(text))->floor, 12);
  }
  // A missing floor reads as 0, so callers cannot tell it apart from a floor sent as 0.
  EXPECT_EQ(PLRoomDetailMapModel::fromDictionary(json("{}"))->floor, 0);
}

}  // namespace
