/*
 * Checks how a mission detail read from JSON turns its room list into parallel text lists, owners
 * and the proprietor flag. Each room yields one phone, name and room text, with "无" for a blank
 * value, while ids and owners come only from rooms with an account. If the room list is absent,
 * nothing is derived and the flag stays as sent.
 */
#include "missions/detail/records/PLMissionDetailInfoModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/missions/detail/DetailTest.h"

namespace {

using Texts = std::vector<std::string>;

class PLMissionDetailInfoModelTest : public DetailTest {};

TEST_F(PLMissionDetailInfoModelTest, RoomsGiveOnePhoneNameAndRoomEachAndOwnersWithAnAccount) {
  auto detail = PLMissionDetailInfoModel::fromDictionary(os::parseJSON(R"({
    "orderStatus": "待受理", "isProprietor": "1",
    "roomList": [
      {"roomName": "1-101", "roomId": "r1", "contactPhone": "13800000001",
       "serviceRequester": "张三", "accountId": "c1"},
      {"roomName": "1-102", "roomId": "r2", "contactPhone": "", "serviceRequester": "李四",
       "accountId": "0"},
      {"roomId": "", "serviceRequester": "王五", "accountId": "c3"}
    ]})")
                                                             .value());
  EXPECT_EQ(detail->orderStatus, "待受理");  // labels stay as sent
  EXPECT_EQ(detail->phoneArray, (Texts{"13800000001", "无", "无"}));
  EXPECT_EQ(detail->nameArray, (Texts{"张三", "李四", "王五"}));
  EXPECT_EQ(detail->roomArray, (Texts{"1-101", "1-102", "无"}));
  // Only two ids come from three rooms: the second is skipped despite its id "r2", and the third
  // has a blank id. Indexes here therefore follow `ownerList`, not `roomArray`.
  EXPECT_EQ(detail->roomIDS, (Texts{"r1", "无"}));  // "0" is no account
  ASSERT_TRUE(detail->ownerList);
  ASSERT_EQ(detail->ownerList->size(), 2u);
  EXPECT_EQ((*detail->ownerList)[0].customerId, "c1");
  EXPECT_EQ((*detail->ownerList)[0].ownerName, "张三");
  EXPECT_EQ((*detail->ownerList)[1].customerId, "c3");
  // The answer said "1", but rooms with owners override it.
  EXPECT_EQ(detail->isProprietor, "2");
}

TEST_F(PLMissionDetailInfoModelTest, IsProprietorFollowsTheRoomsWhenSent) {
  struct Case {
    const char* json;
    std::optional<std::string> isProprietor;
    bool lists;
  };
  // An empty room list still counts as sent: it turns "2" into "1" and gives empty lists. Without
  // the key the flag is untouched, or unset if it was not sent either.
  const Case cases[] = {
      {R"({"roomList": [], "isProprietor": "2"})", "1", true},
      {R"({"isProprietor": "2"})", "2", false},
      {R"({})", std::nullopt, false},
  };
  for (const auto& c : cases) {
    auto detail = PLMissionDetailInfoModel::fromDictionary(os::parseJSON(c.json).value());
    EXPECT_EQ(detail->isProprietor, c.isProprietor) << c.json;
    EXPECT_EQ(detail->phoneArray.has_value(), c.lists) << c.json;
    // Without a room list the optionals below hold nothing and must not be dereferenced.
    if (!c.lists) continue;
    EXPECT_TRUE(detail->roomList->empty());
    EXPECT_TRUE(detail->phoneArray->empty());
    EXPECT_TRUE(detail->nameArray->empty());
    EXPECT_TRUE(detail->roomArray->empty());
    EXPECT_TRUE(detail->roomIDS->empty());
    EXPECT_TRUE(detail->ownerList->empty());
  }
}

}  // namespace
