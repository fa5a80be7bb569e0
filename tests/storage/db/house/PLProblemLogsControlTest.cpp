// The problems of a room, the state filters of the problem list, the counts over a room's
// problems and the edit rule.
#include <gtest/gtest.h>

#include "storage/db/house/PLProblemArray.h"
#include "storage/db/house/PLProblemEditControl.h"
#include "storage/db/house/PLProblemLogsControl.h"
#include "tests/storage/db/HouseBatchFixture.h"

namespace {

using Strings = std::vector<std::string>;

class ProblemLogsControlTest : public HouseBatchTest {
 protected:
  // A row without a unid still adds an entry, an empty one, so the list has as many entries as
  // there are rows.
  static Strings unidsOf(const PLProblemLogsControl::Problems& rows) {
    Strings unids;
    for (const auto& row : rows) unids.push_back(row->unid.value_or(""));
    return unids;
  }
};

TEST_F(ProblemLogsControlTest, ProblemsOfARoomAndBatch) {
  // A is the plain match for batch 1 and room 880. B differs in batch, C is deleted, D is in
  // another room, and E has its ids written as texts, which must match like numbers.
  insert("hi_order", {{"unid", "A"}, {"batch_id", 1}, {"room_id", 880}, {"is_deleted", 0}});
  insert("hi_order", {{"unid", "B"}, {"batch_id", 2}, {"room_id", 880}, {"is_deleted", 0}});
  insert("hi_order", {{"unid", "C"}, {"batch_id", 1}, {"room_id", 880}, {"is_deleted", 1}});
  insert("hi_order", {{"unid", "D"}, {"batch_id", 1}, {"room_id", 881}, {"is_deleted", 0}});
  insert("hi_order", {{"unid", "E"}, {"batch_id", "1"}, {"room_id", "880"}, {"is_deleted", 0}});
  auto control = PLProblemLogsControl::modelControl();
  struct Case {
    std::int64_t batchId;
    Strings unids;
    const char* literal;
  };
  // Batch id 0 drops the batch condition, so B joins A and E. Batch 3 has no problems and still
  // answers with a list, an empty one, which differs from the nil given for room id 0.
  const Case cases[] = {
      {1, {"A", "E"}, "\"batch_id\" = '1' AND \"room_id\" = '880' AND \"is_deleted\" <> 1"},
      {0, {"A", "B", "E"}, "\"room_id\" = '880' AND \"is_deleted\" <> 1"},
      {3, {}, "\"batch_id\" = '3' AND \"room_id\" = '880' AND \"is_deleted\" <> 1"},
  };
  for (const auto& c : cases) {
    int calls = 0;
    Strings unids;
    control->queryProblemLogsListWithHouseBatch_id(c.batchId, 880, [&](const auto& rows) {
      ++calls;
      ASSERT_TRUE(rows.has_value());
      unids = unidsOf(*rows);
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(unids, c.unids) << c.batchId;
    EXPECT_EQ(control->list().size(), c.unids.size());
    // The same condition with literal values is run directly on the table. Ordering by rowid gives
    // insertion order, which the control's list has to follow too.
    Strings literal;
    for (const auto& row :
         select(std::string("SELECT unid FROM hi_order WHERE ") + c.literal + " ORDER BY rowid"))
      literal.push_back(os::stringOr(row["unid"]));
    EXPECT_EQ(unids, literal) << c.batchId;
  }

  // Room id 0 answers nil at once, without reading.
  int calls = 0;
  control->queryProblemLogsListWithHouseBatch_id(1, 0, [&](const auto& rows) {
    ++calls;
    EXPECT_FALSE(rows.has_value());
  });
  EXPECT_EQ(calls, 1);
}

TEST(PLProblemLogsControl, StatusListsByRecordType) {
  const Strings usual = {"ZT10", "ZT20", "ZT30", "ZT40"};
  const Strings all = {"ZT10", "ZT20", "ZT30", "ZT40", "ZT50", "ZT60"};
  // Types 1 to 3 are the known ones; 0 and 4 lie just outside on either side and get empty lists.
  for (std::uint64_t type : {0u, 1u, 2u, 3u, 4u}) {
    const bool known = type >= 1 && type <= 3;
    EXPECT_EQ(PLProblemLogsControl::statusCustomArrayWithType(type), known ? usual : Strings{});
    EXPECT_EQ(PLProblemLogsControl::statusAllArrayWithType(type), known ? all : Strings{});
    // One state outside the usual four is enough to switch to the full list. ZT10 with ZT60 gives
    // all six, though ZT10 alone is a usual state; ZT20 with ZT40, or no selection, stays with the
    // four.
    EXPECT_EQ(PLProblemLogsControl::flagStatusArrayListWithType(type, {"ZT10", "ZT60"}),
              known ? all : Strings{});
    EXPECT_EQ(PLProblemLogsControl::flagStatusArrayListWithType(type, {"ZT50"}),
              known ? all : Strings{});
    EXPECT_EQ(PLProblemLogsControl::flagStatusArrayListWithType(type, {"ZT20", "ZT40"}),
              known ? usual : Strings{});
    EXPECT_EQ(PLProblemLogsControl::flagStatusArrayListWithType(type, {}),
              known ? usual : Strings{});
  }
}

TEST(PLProblemLogsControl, FilterGroupsAndTextsByRecordType) {
  const Strings usual = {"ZT10", "ZT20", "ZT30", "ZT40"};
  const Strings all = {"ZT10", "ZT20", "ZT30", "ZT40", "ZT50", "ZT60"};
  const Strings texts = {"常用状态", "全部状态", "待派单", "待整改", "已整改", "已通过", "已作废"};
  Strings textsWithClosed = texts;
  textsWithClosed.push_back("非正常关闭");
  struct Case {
    std::uint64_t type;
    std::vector<Strings> groups;
    Strings texts;
  };
  // The first two groups are the usual and the full list, followed by groups of one state each.
  // For type 0 those first two are empty, because the list functions know no such type. Groups and
  // texts are not always equally long: type 0 has eight groups and seven texts, type 2 seven
  // groups and eight texts. So the size of one list is no bound for an index into the other.
  const Case cases[] = {
      {0, {{}, {}, {"ZT10"}, {"ZT20"}, {"ZT30"}, {"ZT40"}, {"ZT50"}, {"ZT60"}}, texts},
      {1,
       {usual, all, {"ZT10"}, {"ZT20"}, {"ZT30"}, {"ZT40"}, {"ZT50"}, {"ZT60"}},
       textsWithClosed},
      {2, {usual, all, {"ZT10"}, {"ZT20"}, {"ZT30"}, {"ZT40"}, {"ZT50"}}, textsWithClosed},
      {3, {}, {}},
      {7, {}, {}},
  };
  // Type 3 has status lists of its own, as the test above shows, but no filter groups or texts, so
  // it behaves like the unknown type 7 here.
  for (const auto& c : cases) {
    EXPECT_EQ(PLProblemLogsControl::statusArrayListWithType(c.type), c.groups) << c.type;
    EXPECT_EQ(PLProblemLogsControl::statusTextArrayListWithType(c.type), c.texts) << c.type;
  }
}

// Builds a problem in memory only, with just the two fields the counts look at. Either may be
// missing.
std::shared_ptr<PLProblemlogModel> problem(std::optional<std::string> status,
                                           std::optional<std::string> position) {
  auto p = PLProblemlogModel::model();
  p->status = std::move(status);
  p->position_id = std::move(position);
  return p;
}

TEST(PLProblemArray, CountsAndExtraPositions) {
  // ZT10 occurs three times and position 9 twice, while one problem has no state and one no
  // position. The last two must count nowhere.
  const PLArray::ProblemRows problems = {
      problem("ZT10", "3"), problem("ZT20", "5"),       problem("ZT10", "9"),
      problem("ZT40", "3"), problem(std::nullopt, "9"), problem("ZT10", std::nullopt),
  };
  // The result has one entry per requested state, in the order of the request, and the counts are
  // texts. ZT50 occurs nowhere and gets "0"; ZT20 occurs but was not requested and is left out.
  EXPECT_EQ(
      os::toJSON(PLArray::statusCountArrayWithStatusArray(problems, {"ZT10", "ZT50", "ZT40"})),
      R"({"ZT10":"3","ZT50":"0","ZT40":"1"})");
  EXPECT_EQ(os::toJSON(PLArray::positionCountArrayWithPositionArray(problems, {"3", "4"})),
            R"({"3":"2","4":"0"})");
  EXPECT_EQ(os::toJSON(PLArray::statusCountArrayWithStatusArray({}, {"ZT10"})), R"({"ZT10":"0"})");
  // Extra positions come in the order of the problems and keep duplicates, so 9 appears twice. The
  // problem without a position adds nothing.
  EXPECT_EQ(PLArray::queryExtraPositionIdsWithCommonPositionIds(problems, {"3"}),
            (Strings{"5", "9", "9"}));
  EXPECT_EQ(PLArray::queryExtraPositionIdsWithCommonPositionIds(problems, {"3", "5", "9"}),
            Strings{});
}

TEST(PLProblemEditControl, OnlyProblemsWaitingForDispatchOfKnownTypes) {
  struct Case {
    std::int64_t type;
    std::optional<std::string> status;
    bool editable;
  };
  // Both conditions must hold: a type from 1 to 3 and the state ZT10. The types 0, 4 and -1 test
  // the edges of the range, and a missing state counts as not editable.
  const Case cases[] = {
      {1, "ZT10", true},  {2, "ZT10", true},  {3, "ZT10", true},        {0, "ZT10", false},
      {4, "ZT10", false}, {2, "ZT20", false}, {2, std::nullopt, false}, {-1, "ZT10", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PLProblemEditControl::canEditAllForHouseType(c.type, c.status), c.editable)
        << c.type << " " << c.status.value_or("(nil)");
  }
}

}  // namespace
