// Reception and not-received records, and how every record query behaves without its table or
// without a batch database.
#include <gtest/gtest.h>

#include "storage/db/house/PLDeliveryinfoControl.h"
#include "storage/db/house/PLProblemLogsControl.h"
#include "storage/db/house/PLReceptioninfoControl.h"
#include "storage/db/house/PLUnacceptedreasonControl.h"
#include "tests/storage/db/HouseBatchFixture.h"

namespace {

using Ids = std::vector<std::int64_t>;

// Keeps the ids in row order, so comparing two results checks the order of the rows as well as
// their number. The rows must be non-null pointers to objects with an ID.
template <typename Rows>
Ids idsOf(const Rows& rows) {
  Ids ids;
  for (const auto& row : rows) ids.push_back(row->ID);
  return ids;
}

class RecordControlsTest : public HouseBatchTest {
 protected:
  // Gives the expected ids by running the condition as plain SQL text. There is no ORDER BY, so a
  // comparison holds only while the control returns its rows in the same order as this select.
  Ids literalIds(const std::string& table, const std::string& condition) {
    Ids ids;
    for (const auto& row : select("SELECT id FROM " + table + " WHERE " + condition))
      ids.push_back(os::integerValue(row["id"]));
    return ids;
  }
};

// Rows 1 and 4 carry the same room and state, once as numbers and once as text, and both must be
// found. Row 3 has the same two values but is deleted, so it shows that the queries leave deleted
// rows out.
TEST_F(RecordControlsTest, ReceptionsByStateAndByRoom) {
  insert("hi_reception_record",
         {{"id", 1}, {"inspection_room_id", 12}, {"status", 2}, {"is_deleted", 0}});
  insert("hi_reception_record",
         {{"id", 2}, {"inspection_room_id", 13}, {"status", 1}, {"is_deleted", 0}});
  insert("hi_reception_record",
         {{"id", 3}, {"inspection_room_id", 12}, {"status", "2"}, {"is_deleted", 1}});
  insert("hi_reception_record",
         {{"id", 4}, {"inspection_room_id", "12"}, {"status", "2"}, {"is_deleted", 0}});
  auto control = PLReceptioninfoControl::modelControl();
  struct Case {
    bool byRoom;
    std::int64_t value;
    Ids ids;
    const char* literal;
  };
  // The value is a room id when byRoom is true and a state otherwise: state 2 finds rows 1 and 4,
  // room 12 finds the same two, and room 14 has no rows and gives an empty list.
  const Case cases[] = {
      {false, 2, {1, 4}, "\"status\" = '2' AND \"is_deleted\" <> 1"},
      {false, 1, {2}, "\"status\" = '1' AND \"is_deleted\" <> 1"},
      {true, 12, {1, 4}, "\"inspection_room_id\" = '12' AND \"is_deleted\" <> 1"},
      {true, 14, {}, "\"inspection_room_id\" = '14' AND \"is_deleted\" <> 1"},
  };
  for (const auto& c : cases) {
    Ids ids;
    const auto done = [&](const PLReceptioninfoControl::Receptions& rows) { ids = idsOf(rows); };
    if (c.byRoom) {
      control->queryReceptionInfo(c.value, done);
    } else {
      control->queryReceptionInfoByStatus(c.value, done);
    }
    EXPECT_EQ(ids, c.ids) << c.literal;
    EXPECT_EQ(ids, literalIds("hi_reception_record", c.literal));
    // list() must hold the rows the block just received, so each query replaces what the previous
    // case left there.
    EXPECT_EQ(idsOf(control->list()), ids);
  }
}

TEST_F(RecordControlsTest, NotReceivedReasonsOfARoomIncludeDeletedOnes) {
  insert("hi_unaccepted_record", {{"id", 1},
                                  {"unid", "U1"},
                                  {"inspection_room_id", 12},
                                  {"pending_accept_reason_id", "BSY10"},
                                  {"is_deleted", 1}});
  insert("hi_unaccepted_record", {{"id", 2},
                                  {"unid", "U2"},
                                  {"inspection_room_id", 12},
                                  {"pending_accept_reason_id", "BSY40"},
                                  {"is_signed", 1}});
  insert("hi_unaccepted_record", {{"id", 3}, {"unid", "U3"}, {"inspection_room_id", 13}});
  PLUnacceptedreasonControl::Reasons reasons;
  PLUnacceptedreasonControl::modelControl()->queryUnacceptedreasonWithRoomId(
      12, [&](const auto& rows) { reasons = rows; });
  // The literal has no condition on is_deleted, so the deleted row 1 is expected beside row 2; row
  // 3 belongs to room 13 and stays out.
  EXPECT_EQ(idsOf(reasons), literalIds("hi_unaccepted_record", "\"inspection_room_id\" = '12'"));
  ASSERT_EQ(reasons.size(), 2u);
  EXPECT_EQ(reasons[1]->pending_accept_reason_id, "BSY40");
  EXPECT_EQ(reasons[1]->is_signed, 1);
}

// What each query answers: the number of completions and the rows it was given (-1: none).
struct Outcome {
  int calls = 0;
  int rows = -1;
  bool operator==(const Outcome&) const = default;
};

// Gives each of six queries its own slot, in the order of the calls. The blocks write into the
// local vector, so they have to run before this function returns.
std::vector<Outcome> runEveryQuery() {
  std::vector<Outcome> outcomes(6);
  const auto counting = [&](std::size_t i) {
    // i is copied because the returned block outlives the parameter of counting; outcomes is
    // shared by reference so that the counts reach the vector that is returned.
    return [&outcomes, i](const auto& rows) {
      ++outcomes[i].calls;
      outcomes[i].rows = static_cast<int>(rows.size());
    };
  };
  auto delivery = PLDeliveryinfoControl::modelControl();
  delivery->queryDeliveryInfoByStatus__c("JT30", counting(0));
  delivery->queryDeliveryInfo(12, counting(1));
  delivery->updateDeliveryVisitTime(12, [&](bool written) {
    ++outcomes[2].calls;
    // The flag becomes 1 or 0, so a NO gives {1, 0}, which differs from the {0, -1} of a block
    // that never ran.
    outcomes[2].rows = written;
  });
  PLReceptioninfoControl::modelControl()->queryReceptionInfo(12, counting(3));
  PLUnacceptedreasonControl::modelControl()->queryUnacceptedreasonWithRoomId(12, counting(4));
  PLProblemLogsControl::modelControl()->queryProblemLogsListWithHouseBatch_id(
      1, 12, [&](const auto& rows) {
        ++outcomes[5].calls;
        // This query hands over a pointer to its rows; null counts as 0 rows, and calls still
        // shows that the block ran.
        outcomes[5].rows = static_cast<int>(rows ? rows->size() : 0);
      });
  return outcomes;
}

TEST_F(RecordControlsTest, MissingTablesAnswerEmptyListsButNoProblems) {
  execute(
      "DROP TABLE hi_delivery_record; DROP TABLE hi_reception_record;"
      " DROP TABLE hi_unaccepted_record; DROP TABLE hi_order;");
  // Delivery, reception and not-received answer empty lists, the visit time NO (0); the problem
  // query stays silent.
  EXPECT_EQ(runEveryQuery(),
            (std::vector<Outcome>{{1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {0, -1}}));

  // A list read before is emptied.
  execute(
      "CREATE TABLE hi_delivery_record (id INTEGER, inspection_room_id INTEGER,"
      " is_deleted INTEGER); INSERT INTO hi_delivery_record VALUES (1, 12, 0);");
  auto control = PLDeliveryinfoControl::modelControl();
  // Without a block the query still fills list(), which is what is checked here.
  control->queryDeliveryInfo(12, nullptr);
  ASSERT_EQ(control->list().size(), 1u);
  execute("DROP TABLE hi_delivery_record");
  control->queryDeliveryInfo(12, nullptr);
  EXPECT_TRUE(control->list().empty());
}

TEST_F(RecordControlsTest, WithoutADatabaseNothingAnswers) {
  closeBatch();
  EXPECT_EQ(runEveryQuery(), std::vector<Outcome>(6));
  // Nor does a batch whose key leaves the user's files.
  PLSingleton::shareInstance().setCurrentInfoModel(
      PLBaseInfoModel::fromDictionary({{"dbUrl", "../../outside.db"}}));
  EXPECT_EQ(runEveryQuery(), std::vector<Outcome>(6));
}

}  // namespace
