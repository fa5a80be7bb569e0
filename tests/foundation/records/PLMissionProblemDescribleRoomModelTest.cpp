#include "foundation/records/PLMissionProblemDescribleRoomModel.h"

#include <gtest/gtest.h>

#include "platform/os/Value.h"

namespace {

TEST(PLMissionProblemDescribleRoomModel, ReadsRowsAndTheirNextLevelBySameNameKeys) {
  auto position = PLMissionProblemDescribleRoomModel::fromDictionary(*os::parseJSON(R"({
    "title": "客厅", "value": 12, "key": "p", "extra": "x", "selected": "1",
    "nextArray": [{"title": "地面", "value": "31", "nextArray": [{"title": "空鼓", "value": "7"}]}]
  })"));
  ASSERT_NE(position, nullptr);
  EXPECT_EQ(position->title, "客厅");
  EXPECT_EQ(position->value, "12");
  EXPECT_EQ(position->key, "p");
  EXPECT_EQ(position->extra, "x");
  EXPECT_EQ(position->selected, "1");
  ASSERT_TRUE(position->nextArray);
  ASSERT_EQ(position->nextArray->size(), 1u);
  auto& part = *position->nextArray->front();
  EXPECT_EQ(part.title, "地面");
  ASSERT_TRUE(part.nextArray);
  EXPECT_EQ(part.nextArray->front()->title, "空鼓");
  EXPECT_FALSE(part.nextArray->front()->nextArray);

  // Not loaded yet: no next level, and none written back.
  auto fresh = PLMissionProblemDescribleRoomModel::model();
  EXPECT_FALSE(fresh->title);
  EXPECT_FALSE(fresh->nextArray);
  EXPECT_EQ(fresh->toDictionary(), *os::parseJSON("{}"));
}

}  // namespace
