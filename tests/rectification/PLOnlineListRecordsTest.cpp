// The rows of the online rectification lists as the server sends them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rectification/PLFetchCommonModel.h"
#include "rectification/PLFloorModel.h"
#include "rectification/PLOnilineSiftCommonModel.h"
#include "rectification/PLProblemActivateModel.h"

// Feeds small JSON texts to each model's fromDictionary and checks the fields that come out, with
// no screen and no back-end. The cases cover loosely typed replies: numbers sent as texts, texts
// sent as numbers, absent keys, and photo lists that mix objects with plain strings. The tests
// share no state, since each one parses its own rows.
TEST(PLFetchCommonModel, AMissingKeyLeavesTheFieldEmptyAndAProblemUnassigned) {
  const auto row = PLFetchCommonModel::fromDictionary(
      *os::parseJSON(R"({"problemTitel":"墙面开裂","batchId":"12","reportedTime":1700000000000})"));
  // An absent id reads as 0 rather than as an empty field, while the text "12" below becomes the
  // number 12.
  EXPECT_EQ(row->problemId, 0);
  EXPECT_EQ(row->batchId, 12);
  EXPECT_EQ(row->reportedTime, 1700000000000);
  EXPECT_FALSE(row->roomInfo);
  EXPECT_FALSE(row->selectState);

  struct Case {
    const char* json;
    bool assigned;
  };
  // The text "(null)" counts as nobody, just like an absent, empty or null value. Its literal
  // needs the x delimiter because the JSON itself contains a closing parenthesis followed by a
  // quote, which would end a plain raw string.
  const Case cases[] = {
      {"{}", false},
      {R"({"repairEngineerId":""})", false},
      {R"({"repairEngineerId":null})", false},
      {R"x({"repairEngineerId":"(null)"})x", false},
      {R"({"repairEngineerId":"E7"})", true},
      {R"({"repairEngineerId":88})", true},  // a number reads as its text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(PLFetchCommonModel::fromDictionary(*os::parseJSON(c.json))->isAssigned(), c.assigned);
  }
}

TEST(PLFetchCommonModel, TheBatchKindNamesOneTwoAndEverythingElseAsDelivery) {
  struct Case {
    std::int64_t recordType;
    const char* text;
  };
  // Only 1 and 2 have a text of their own; 0 and -1 fall back to the same text as 3.
  const Case cases[] = {{1, "工开"}, {2, "模拟验收"}, {3, "交付"}, {0, "交付"}, {-1, "交付"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recordType);
    EXPECT_EQ(PLFetchCommonModel::recordTypeText(c.recordType), c.text);
  }
}

TEST(PLProblemActivateModel, PhotosAsObjectsOrAsTextsGiveTheSameKeys) {
  const std::vector<std::string> keys = {"new/houseInspection/problem/a.png",
                                         "new/houseInspection/problem/b.png"};
  // The last reply mixes both forms with an object that has no imgUrl and a bare number. Those two
  // are skipped, and the remaining keys keep their order.
  const char* replies[] = {
      R"({"activateImg":[{"imgUrl":"new/houseInspection/problem/a.png"},
                         {"imgUrl":"new/houseInspection/problem/b.png","id":3}]})",
      R"({"activateImg":["new/houseInspection/problem/a.png",
                         "new/houseInspection/problem/b.png"]})",
      R"({"activateImg":["new/houseInspection/problem/a.png",{"id":4},7,
                         {"imgUrl":"new/houseInspection/problem/b.png"}]})",
  };
  for (const char* reply : replies) {
    SCOPED_TRACE(reply);
    const auto record = PLProblemActivateModel::fromDictionary(*os::parseJSON(reply));
    EXPECT_EQ(record->imageKeys(), keys);
    // The record gives the list back exactly as it came, including the entries that imageKeys()
    // passes over.
    EXPECT_EQ(record->toDictionary()["activateImg"], (*os::parseJSON(reply))["activateImg"]);
  }
  // An absent list, a text in place of a list and null all give no keys instead of failing.
  for (const char* reply : {"{}", R"({"activateImg":"a.png"})", R"({"activateImg":null})"}) {
    SCOPED_TRACE(reply);
    EXPECT_TRUE(PLProblemActivateModel::fromDictionary(*os::parseJSON(reply))->imageKeys().empty());
  }
}

TEST(PLFloorModel, TreeEntriesKeepTheirKeysAsTextsAndTheChoiceIsTheDevicesOwn) {
  const auto room = PLFloorModel::fromDictionary(*os::parseJSON(
      R"({"buildingId":3,"buildingIdAndUnitAndFloor":"3-1-5","roomNum":"501","floorCount":18})"));
  EXPECT_EQ(room->buildingId, "3");
  EXPECT_EQ(room->buildingIdAndUnitAndFloor, "3-1-5");
  EXPECT_EQ(room->roomNum, "501");
  EXPECT_EQ(room->floorCount, "18");
  // The reply carries no selection, so a parsed entry starts unselected.
  EXPECT_FALSE(room->isSelect);

  const auto part = PLOnilineSiftCommonModel::fromDictionary(
      *os::parseJSON(R"({"productId":11,"name":"门窗","builderName":"建设一"})"));
  EXPECT_EQ(part->productId, "11");
  EXPECT_EQ(part->name, "门窗");
  EXPECT_EQ(part->builderName, "建设一");
  // An absent key leaves the field without a value, which is different from holding an empty text.
  EXPECT_FALSE(part->buildingId);
}
