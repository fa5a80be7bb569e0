// The inspection report's answer, section by section, as the board keeps it.
#include "inspection/house/PLHouseReport.h"

#include <gtest/gtest.h>

namespace {

// A rate sent as null (YZ20Rate) and one left out (YZ30Rate) both read "0" in the simulation
// section, while the absent deliveryRate stays std::nullopt. The sections keep different defaults,
// so one shared default would break a check here.
TEST(PLHouseReport, MissingRatesReadAsTheirRecordSays) {
  PLHouseReport report;
  report.apply(os::Value::parse(R"({
    "simulation": {"YZ10": 3, "YZ10Rate": "30", "YZ20Rate": null, "roomNum": 10},
    "delivery": {"deliveryNum": 2, "nonDeliveryRate": "80"}})"));
  EXPECT_EQ(report.simulationModel->YZ10, 3);
  EXPECT_EQ(report.simulationModel->YZ10Rate, "30");
  EXPECT_EQ(report.simulationModel->YZ20Rate, "0");
  EXPECT_EQ(report.simulationModel->YZ30Rate, "0");
  EXPECT_EQ(report.deliveryModel->deliveryNum, 2);
  EXPECT_EQ(report.deliveryModel->deliveryRate, std::nullopt);
  EXPECT_EQ(report.deliveryModel->nonDeliveryRate, "80");
}

TEST(PLHouseReport, AnAnswerReplacesOnlyTheSectionsItHolds) {
  PLHouseReport report;
  report.apply(os::Value::parse(R"({
    "defect": {"problemNum": 7, "defectRate": "1.5"},
    "responsibilityPartyList": [{"builderId": 1, "ranking": 2, "num": 4, "builderName": "甲"}],
    "batchMap": {"batchId": 9, "batchName": "一期", "recordType": 2}})"));
  ASSERT_EQ(report.responsibilityPartyList.size(), 1u);

  struct Case {
    const char* name;
    const char* answer;
    std::int64_t problems;
    size_t builders;
    bool batch;
  };
  // One report goes through these rows in order, so each row expects what the earlier ones left:
  // the empty list brings the builders to 0, and the last row, which has no list, still expects 0.
  const Case cases[] = {
      {"nothing", R"({"reception": {"roomNum": 3}})", 7, 1, false},
      {"a section of the wrong shape", R"({"defect": [1], "responsibilityPartyList": {}})", 7, 1,
       false},
      {"an empty builder list", R"({"responsibilityPartyList": []})", 7, 0, false},
      {"new figures", R"({"defect": {"problemNum": 2}, "batchMap": {"batchId": 3}})", 2, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto batch = report.apply(os::Value::parse(c.answer));
    EXPECT_EQ(report.defectModel->problemNum, c.problems);
    EXPECT_EQ(report.responsibilityPartyList.size(), c.builders);
    // The returned batch belongs to this answer alone: batchId 9 from the first apply is not
    // handed back for the rows without a batchMap.
    EXPECT_EQ(batch != nullptr, c.batch);
  }
  // Set by the first row and kept through three answers without a reception section.
  EXPECT_EQ(report.receptionModel->roomNum, 3);
}

}  // namespace
