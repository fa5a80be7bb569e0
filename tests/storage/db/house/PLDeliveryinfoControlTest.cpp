// Delivery records by state and by room, and the first visit time of a room's delivery.
#include <gtest/gtest.h>

#include "platform/os/Clock.h"
#include "storage/db/house/PLDeliveryinfoControl.h"
#include "tests/storage/db/HouseBatchFixture.h"

namespace {

using Ids = std::vector<std::int64_t>;

class DeliveryControlTest : public HouseBatchTest {
 protected:
  // Ids 1 to 4 are live rows with one state each, and id 5 repeats JT30 as a deleted row. Id 6 has
  // no state: in SQL a comparison with NULL is not true, so neither "in" nor "not in" selects it,
  // and it appears in no expected list.
  void addDeliveries() {
    insert("hi_delivery_record",
           {{"id", 1}, {"inspection_room_id", 12}, {"status_code", "JT30"}, {"is_deleted", 0}});
    insert("hi_delivery_record",
           {{"id", 2}, {"inspection_room_id", 12}, {"status_code", "JT40"}, {"is_deleted", 0}});
    insert("hi_delivery_record",
           {{"id", 3}, {"inspection_room_id", 13}, {"status_code", "JT10"}, {"is_deleted", 0}});
    insert("hi_delivery_record",
           {{"id", 4}, {"inspection_room_id", 14}, {"status_code", "JT20"}, {"is_deleted", 0}});
    insert("hi_delivery_record",
           {{"id", 5}, {"inspection_room_id", 12}, {"status_code", "JT30"}, {"is_deleted", 1}});
    insert("hi_delivery_record", {{"id", 6}, {"inspection_room_id", 15}, {"is_deleted", 0}});
  }

  static Ids idsOf(const PLDeliveryinfoControl::Deliveries& rows) {
    Ids ids;
    for (const auto& row : rows) ids.push_back(row->ID);
    return ids;
  }
  // The ids the literal condition selects, straight from the file.
  Ids literalIds(const std::string& condition) {
    // The ids keep the order in which SQLite returns the rows, and callers compare them as
    // sequences, so a query under test has to match in order as well as in content.
    Ids ids;
    for (const auto& row : select("SELECT id FROM hi_delivery_record WHERE " + condition))
      ids.push_back(os::integerValue(row["id"]));
    return ids;
  }
  // Runs a query and checks that it called its completion once, with what `list` holds.
  template <typename Query>
  Ids run(PLDeliveryinfoControl& control, Query query) {
    // The counter catches a completion that is called twice or not at all, which the ids alone
    // would not show for an empty result.
    int calls = 0;
    Ids ids;
    query([&](const PLDeliveryinfoControl::Deliveries& rows) {
      ++calls;
      ids = idsOf(rows);
    });
    EXPECT_EQ(calls, 1);
    // The control keeps the rows of its last query, and they must be the ones handed to the
    // completion.
    Ids listed;
    for (const auto& row : control.list()) listed.push_back(row->ID);
    EXPECT_EQ(listed, ids);
    return ids;
  }
};

TEST_F(DeliveryControlTest, ByStateDependsOnTheCompany) {
  addDeliveries();
  const std::string delivered = "\"status_code\" in ( 'JT30','JT40') AND \"is_deleted\" <> 1";
  const std::string others = "\"status_code\" not in ('JT30','JT40') AND \"is_deleted\" <> 1";
  struct Case {
    // When true, JT30 and JT40 are separate states, so "JT30" finds only id 1. When false, either
    // of them selects both, so "JT30" finds ids 1 and 2. Other values select whatever is in
    // neither state, here ids 3 and 4, whichever way the flag is set.
    bool t0;
    const char* status;
    Ids ids;
    std::string literal;
  };
  const Case cases[] = {
      {true, "JT30", {1}, "\"status_code\" = 'JT30' AND \"is_deleted\" <> 1"},
      {true, "JT40", {2}, "\"status_code\" = 'JT40' AND \"is_deleted\" <> 1"},
      {true, "JT10,JT20", {3, 4}, others},
      {false, "JT30", {1, 2}, delivered},
      {false, "JT40", {1, 2}, delivered},
      {false, "JT10,JT20", {3, 4}, others},
      // A value with quotes is just another state: never part of the statement.
      {true, "JT30' OR '1'='1", {3, 4}, others},
      {false, "JT30\" OR \"1\"=\"1", {3, 4}, others},
  };
  for (const auto& c : cases) {
    // The batch is opened again for each case because the flag is given at opening. The rows were
    // added once before the loop, so reopening has to keep the file's contents, and the control is
    // created afterwards to work on the newly opened batch.
    openBatch(3, c.t0);
    auto control = PLDeliveryinfoControl::modelControl();
    const Ids ids =
        run(*control, [&](auto done) { control->queryDeliveryInfoByStatus__c(c.status, done); });
    EXPECT_EQ(ids, c.ids) << c.t0 << " " << c.status;
    EXPECT_EQ(ids, literalIds(c.literal)) << c.t0 << " " << c.status;
  }
}

TEST_F(DeliveryControlTest, ByRoomMatchesTheQuotedRoomIdUnderEveryColumnAffinity) {
  // The downloaded file decides the column types; an untyped column keeps each value as stored,
  // so only the text "12" equals the quoted literal there.
  for (const char* type : {"INTEGER", "TEXT", ""}) {
    // Dropping the table first gives each column type an empty table, so ids can restart at 1.
    execute(std::string("DROP TABLE hi_delivery_record; CREATE TABLE hi_delivery_record (id "
                        "INTEGER, inspection_room_id ") +
            type + ", is_deleted INTEGER)");
    // The values look alike but differ in type or spelling. In an INTEGER column SQLite turns the
    // text "12.0" into 12, which matches; in a TEXT column it stays "12.0", which does not.
    const os::Value stored[] = {12, "12", "12.0", 12.0, " 12", 120, nullptr};
    std::int64_t id = 0;
    for (const auto& value : stored)
      insert("hi_delivery_record",
             {{"id", ++id}, {"inspection_room_id", value}, {"is_deleted", 0}});
    auto control = PLDeliveryinfoControl::modelControl();
    const Ids ids = run(*control, [&](auto done) { control->queryDeliveryInfo(12, done); });
    // The matching ids differ by column type, so the expected list comes from the literal
    // statement run on the same rows instead of being written out.
    EXPECT_EQ(ids, literalIds("\"inspection_room_id\" = '12' AND \"is_deleted\" <> 1")) << type;
    // Two empty lists would also be equal, so this makes sure that something was matched.
    EXPECT_FALSE(ids.empty()) << type;
  }
}

TEST_F(DeliveryControlTest, VisitTimeIsSetOnceOnTheLiveRowOnly) {
  // The half second shows that the time is kept in milliseconds: 1767225600.5 s becomes
  // 1767225600500.
  os::Clock::setVirtualNow(1767225600.5);
  // The deleted row of room 20 goes in before the live one, so an update that took the first row
  // of the room, or all of its rows, would change this one and be noticed.
  insert("hi_delivery_record", {{"id", 8},
                                {"inspection_room_id", 20},
                                {"status_code", "JT10"},
                                {"remark", "old"},
                                {"visit_time", 0},
                                {"upflag", 4},
                                {"is_deleted", 1}});
  insert("hi_delivery_record", {{"id", 7},
                                {"inspection_room_id", 20},
                                {"status_code", "JT30"},
                                {"remark", "live"},
                                {"visit_time", 0},
                                {"upflag", 4},
                                {"is_deleted", 0}});
  // A visit time other than 0 counts as set, even one as small as 5.
  insert(
      "hi_delivery_record",
      {{"id", 9}, {"inspection_room_id", 21}, {"visit_time", 5}, {"upflag", 4}, {"is_deleted", 0}});
  const std::string rows =
      "SELECT id, status_code, remark, visit_time, upflag, is_deleted FROM "
      "hi_delivery_record ORDER BY id";

  auto control = PLDeliveryinfoControl::modelControl();
  std::vector<bool> answers;
  const auto answer = [&](bool written) { answers.push_back(written); };
  control->updateDeliveryVisitTime(20, answer);
  // All three rows are compared, to show what stays as it was. Only id 7 changes: it gets the
  // visit time and its upflag goes from 4 to 2, while its state and remark are kept.
  EXPECT_EQ(os::toJSON(os::Value(select(rows))),
            R"([{"id":7,"status_code":"JT30","remark":"live","visit_time":1767225600500,)"
            R"("upflag":2,"is_deleted":0},)"
            R"({"id":8,"status_code":"JT10","remark":"old","visit_time":0,"upflag":4,)"
            R"("is_deleted":1},)"
            R"({"id":9,"status_code":null,"remark":null,"visit_time":5,"upflag":4,)"
            R"("is_deleted":0}])");

  // Moving the clock makes a second write visible, since it would store 1767225660500.
  os::Clock::advance(60);
  control->updateDeliveryVisitTime(20, answer);  // already set
  control->updateDeliveryVisitTime(21, answer);  // came with one
  control->updateDeliveryVisitTime(22, answer);  // no delivery
  // The answer is true only when a time was written. A time that is already set and a room without
  // a delivery both answer false.
  EXPECT_EQ(answers, (std::vector<bool>{true, false, false, false}));
  // Still the first time, so the later call did not overwrite it.
  EXPECT_EQ(select("SELECT visit_time FROM hi_delivery_record WHERE id = 7")[0]["visit_time"],
            1767225600500);
}

}  // namespace
