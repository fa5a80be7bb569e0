// The state of a room derived from its problems and its recorded reception or delivery.
#include <gtest/gtest.h>

#include "storage/db/house/PLRelroomControl.h"
#include "tests/storage/db/HouseBatchFixture.h"

namespace {

class RelroomControlTest : public HouseBatchTest {};

TEST_F(RelroomControlTest, StateByKindProblemsAndRecords) {
  using Statuses = std::vector<os::Value>;
  struct Case {
    const char* label;
    Statuses statuses;
    // Kind 1 before and after the reception, kind 2, kind 3 before and after the delivery.
    const char* siteOpening;
    const char* received;
    const char* acceptance;
    const char* delivery;
    const char* delivered;
  };
  const Case cases[] = {
      {"no problems", {}, "YZ50", "YZ80", "YZ10", "YZ60", "YZ80"},
      {"all void", {"ZT50", "ZT50"}, "YZ50", "YZ80", "YZ10", "YZ60", "YZ80"},
      {"one open", {"ZT30", "ZT10", "ZT40"}, "YZ20", "YZ20", "YZ20", "YZ20", "YZ20"},
      {"one rectified", {"ZT30", "ZT40", "ZT50"}, "YZ70", "YZ70", "YZ30", "YZ70", "YZ70"},
      {"only ZT60", {"ZT60"}, "YZ70", "YZ80", "YZ40", "YZ70", "YZ80"},
      {"only ZT40", {"ZT40"}, "YZ70", "YZ80", "YZ40", "YZ70", "YZ80"},
      // Rows without a state count nowhere; another state keeps the room from being all void.
      {"no state", {nullptr}, "YZ50", "YZ80", "YZ10", "YZ60", "YZ80"},
      {"unknown state", {"ZT50", "ZT99"}, "YZ70", "YZ80", "YZ40", "YZ70", "YZ80"},
  };
  std::int64_t roomId = 100;
  for (const auto& c : cases) {
    ++roomId;
    // Deleted problems count too; problems of other rooms never.
    for (const auto& status : c.statuses)
      insert("hi_order", {{"inspection_room_id", roomId}, {"status", status}, {"is_deleted", 1}});
    insert("hi_order", {{"inspection_room_id", roomId + 1000}, {"status", "ZT20"}});
    PLRealRoomModel room;
    room.ID = roomId;
    room.status_code = "YZ30";

    auto control = PLRelroomControl::modelControl();
    EXPECT_EQ(control->queryType(1, room), c.siteOpening) << c.label;
    EXPECT_EQ(control->queryType(2, room), c.acceptance) << c.label;
    EXPECT_EQ(control->queryType(3, room), c.delivery) << c.label;
    EXPECT_EQ(control->queryType(4, room), "YZ30") << c.label;
    EXPECT_EQ(control->queryType(0, room), "YZ30") << c.label;

    // A recorded reception or delivery counts whether the control or the room carries it; the
    // kinds that do not record it ignore it.
    control->hadRecepted = true;
    EXPECT_EQ(control->queryType(1, room), c.received) << c.label;
    EXPECT_EQ(control->queryType(3, room), c.delivery) << c.label;
    control->hadRecepted = false;
    room.hadRecepted = true;
    EXPECT_EQ(control->queryType(1, room), c.received) << c.label;
    room.hadRecepted = false;
    room.hadDelivered = true;
    EXPECT_EQ(control->queryType(3, room), c.delivered) << c.label;
    EXPECT_EQ(control->queryType(1, room), c.siteOpening) << c.label;
    room.hadDelivered = false;
    control->hadDelivered = true;
    EXPECT_EQ(control->queryType(3, room), c.delivered) << c.label;
    EXPECT_EQ(control->queryType(2, room), c.acceptance) << c.label;
    // The checked flag is not part of the rule.
    control->hadDelivered = false;
    control->hadChecked = true;
    EXPECT_EQ(control->queryType(3, room), c.delivery) << c.label;
  }
}

TEST_F(RelroomControlTest, TheRoomIdMatchesAsTheQuotedLiteralDoes) {
  execute("DROP TABLE hi_order; CREATE TABLE hi_order (inspection_room_id, status TEXT)");
  insert("hi_order", {{"inspection_room_id", 7}, {"status", "ZT10"}});
  insert("hi_order", {{"inspection_room_id", "7"}, {"status", "ZT30"}});
  ASSERT_EQ(select("SELECT status FROM hi_order WHERE \"inspection_room_id\" = '7'").size(), 1u);
  PLRealRoomModel room;
  room.ID = 7;
  // Only the text row, as the literal: rectified, nothing open.
  EXPECT_EQ(PLRelroomControl::modelControl()->queryType(2, room), "YZ30");
}

TEST_F(RelroomControlTest, WithoutADatabaseTheRoomCountsNoProblems) {
  insert("hi_order", {{"inspection_room_id", 5}, {"status", "ZT20"}});
  closeBatch();
  auto control = PLRelroomControl::modelControl();
  ASSERT_FALSE(control->dbm());
  PLRealRoomModel room;
  room.ID = 5;
  EXPECT_EQ(control->queryType(2, room), "YZ10");
  EXPECT_EQ(control->queryType(3, room), "YZ60");
}

}  // namespace
