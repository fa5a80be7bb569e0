// The builder company record reads and writes two shapes of the same company through one key
// table: the table's and base data's "id"/"name", and the missions' "builderId"/"builderName".
#include "missions/detail/records/PLMissionCompanysDBModel.h"

#include <gtest/gtest.h>

#include "platform/os/Value.h"

namespace {

os::Value json(const char* text) {
  return os::parseJSON(text).value();
}

TEST(PLMissionCompanysDBModel, EachShapeFillsItsOwnPairOnly) {
  auto row = PLMissionCompanysDBModel::fromDictionary(
      json(R"({"id": "901", "name": "A", "mark": 3, "orgRatio": "30"})"));
  EXPECT_EQ(row->builderId, "901");
  EXPECT_EQ(row->builderName, "A");
  EXPECT_EQ(row->mark, 3);
  EXPECT_EQ(row->orgRatio, "30");
  EXPECT_FALSE(row->ID);
  EXPECT_FALSE(row->name);

  auto fromMission =
      PLMissionCompanysDBModel::fromDictionary(json(R"({"builderId": "901", "builderName": "A"})"));
  EXPECT_EQ(fromMission->ID, "901");
  EXPECT_EQ(fromMission->name, "A");
  EXPECT_FALSE(fromMission->builderId);
  EXPECT_FALSE(fromMission->builderName);
}

TEST(PLMissionCompanysDBModel, WritingBackUsesTheKeysOfTheFilledPairs) {
  auto row = PLMissionCompanysDBModel::fromDictionary(json(R"({"id": "901", "name": "A"})"));
  os::Value out = row->toDictionary();
  EXPECT_EQ(out["id"], "901");
  EXPECT_EQ(out["name"], "A");
  EXPECT_FALSE(out.contains("builderId"));
  EXPECT_FALSE(out.contains("builderName"));

  row->ID = "902";
  row->name = "B";
  out = row->toDictionary();
  EXPECT_EQ(out["builderId"], "902");
  EXPECT_EQ(out["builderName"], "B");
  EXPECT_EQ(out["id"], "901");
}

// The first full download stores rows without a mark; they rank as never chosen.
TEST(PLMissionCompanysDBModel, ARowWithoutAMarkReadsZero) {
  for (const char* text : {R"({"id": "1", "name": "A"})", R"({"id": "1", "mark": null})"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(PLMissionCompanysDBModel::fromDictionary(json(text))->mark, 0);
  }
}

}  // namespace
