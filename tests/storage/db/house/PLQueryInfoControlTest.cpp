// Base-data queries of a house batch: positions by product type, parts and problem types, the
// room cache and its index choice, builders by keyword, the default builder, and what a missing
// table leaves.
#include <gtest/gtest.h>

#include "storage/db/house/PLQueryInfoControl.h"
#include "tests/storage/db/HouseBatchFixture.h"

namespace {

using Positions = PLQueryInfoControl::Positions;

// Works for any list of record pointers with an ID and keeps the order, so the tests can check
// sorting along with content.
template <typename Rows>
std::vector<std::int64_t> ids(const Rows& rows) {
  std::vector<std::int64_t> out;
  for (const auto& row : rows) out.push_back(row->ID);
  return out;
}

// A row without a name gives "", so no row drops out of the comparison.
template <typename Rows>
std::vector<std::string> names(const Rows& rows) {
  std::vector<std::string> out;
  for (const auto& row : rows) out.push_back(row->name.value_or(""));
  return out;
}

class QueryInfoControlTest : public HouseBatchTest {
 protected:
  // The state is a text here, "1" for a position in use and "0" for one switched off. The defaults
  // give a live row, so a call names these two only when it departs from that.
  void position(std::int64_t id, const char* name, const char* classify, std::int64_t sort,
                const char* status = "1", std::int64_t deleted = 0) {
    insert("base_position", {{"id", id},
                             {"name", name},
                             {"classify", classify},
                             {"sort_field", sort},
                             {"status", status},
                             {"is_deleted", deleted}});
  }
  // The position id is stored as text although positions have numeric ids, so finding the parts of
  // a position also tests a match across the two types.
  void part(std::int64_t id, const char* name, std::int64_t positionId, const char* status = "1") {
    insert("base_pos_production", {{"id", id},
                                   {"name", name},
                                   {"position_id", std::to_string(positionId)},
                                   {"status", status},
                                   {"is_deleted", 0}});
  }
  void problem(std::int64_t id, const char* name, std::int64_t partId, const char* status = "1") {
    insert("base_problem", {{"id", id},
                            {"name", name},
                            {"pos_production_id", partId},
                            {"status", status},
                            {"is_deleted", 0}});
  }
  // Unlike the state of positions, parts and problem types, this one is stored as a number.
  void builder(std::int64_t id, const char* name, std::int64_t status = 1) {
    insert("base_builder", {{"id", id}, {"name", name}, {"status", status}, {"is_deleted", 0}});
  }

  // Two homes positions with parts and problem types, two parking spaces, a shop position, one
  // switched off and one deleted.
  void addPositions() {
    position(1, "商铺间", "PT06", 1);
    position(2, "客厅", "PT02", 5);
    position(3, "车位", "PT02", 2);
    position(4, "车位", "PT02", 9);
    position(5, "卧室", "PT02", 7);
    position(6, "阳台", "PT02", 8, "0");
    position(7, "厨房", "PT02", 6, "1", 1);
    part(21, "墙面", 2);
    part(22, "地面", 2);
    part(23, "门", 5);
    part(24, "窗", 5, "0");
    part(25, "天花", 1);
    problem(31, "空鼓", 21);
    problem(32, "开裂", 21);
    problem(33, "划痕", 23);
    problem(34, "停用", 22, "0");
  }
};

TEST_F(QueryInfoControlTest, PositionsOfAProductTypeAreActiveAndMarked) {
  addPositions();
  struct Case {
    const char* type;
    std::vector<std::int64_t> ids;
  };
  // Known types are sorted by sort field, highest first: the homes positions 4, 5, 2, 3 have 9, 7,
  // 5, 2. An empty or unknown type does not filter by type and answers every active position by
  // falling id. The parking type gives one row, id 4, though two positions have that name. Ids 6
  // and 7, switched off and deleted, never appear.
  const Case cases[] = {
      {"写字楼", {1}}, {"商铺", {1}},         {"公寓", {4, 5, 2, 3}},
      {"车位", {4}},   {"", {5, 4, 3, 2, 1}}, {"厂房", {5, 4, 3, 2, 1}},
  };
  auto control = PLQueryInfoControl::modelControl();
  for (const auto& c : cases) {
    // The optional stays empty if the completion is not called, which an empty list could not
    // show.
    std::optional<Positions> got;
    control->queryPositionsWithResult(c.type, [&](const Positions& rows) { got = rows; });
    ASSERT_TRUE(got) << c.type;
    EXPECT_EQ(ids(*got), c.ids) << c.type;
    for (const auto& p : *got) EXPECT_EQ(p->flag, "1") << c.type;
  }
}

TEST_F(QueryInfoControlTest, PositionsByIdLeaveTheSwitchedOffOnes) {
  addPositions();
  auto control = PLQueryInfoControl::modelControl();
  std::optional<Positions> got;
  // The order of the request is not kept, and the ids 6 and 7 are dropped without leaving a gap.
  control->queryPositionsWithPositions({6, 2, 5, 7}, [&](const Positions& rows) { got = rows; });
  ASSERT_TRUE(got);
  EXPECT_EQ(ids(*got), (std::vector<std::int64_t>{5, 2}));

  got.reset();
  // No ids means no positions, not all of them, and the completion is still called.
  control->queryPositionsWithPositions({}, [&](const Positions& rows) { got = rows; });
  ASSERT_TRUE(got);
  EXPECT_TRUE(got->empty());

  got.reset();
  control->queryAllPositionsWithResult([&](const Positions& rows) { got = rows; });
  // All product types together, again by falling sort field: 9, 7, 5, 2, 1.
  EXPECT_EQ(ids(*got), (std::vector<std::int64_t>{4, 5, 2, 3, 1}));
}

TEST_F(QueryInfoControlTest, TheRoomCacheHoldsPartsAndProblemsByNameAndTheChosenIndexes) {
  addPositions();
  auto control = PLQueryInfoControl::modelControl();
  // Loads in steps: the positions of the type, the parts of those positions, then the problem
  // types of those parts. Part 25 is left out because its position 1 belongs to another type, and
  // 24 and 34 because they are switched off.
  control->queryHouseBaseInfo("住宅");
  EXPECT_EQ(ids(control->roomPositionList()), (std::vector<std::int64_t>{4, 5, 2, 3}));
  // The order follows the pinyin of the names (di, men, qiang). Sorting by code point would put 墙面
  // before 门.
  EXPECT_EQ(names(control->roomPosProductList()), (std::vector<std::string>{"地面", "门", "墙面"}));
  EXPECT_EQ(names(control->roomProblemList()), (std::vector<std::string>{"划痕", "开裂", "空鼓"}));

  // Position 3 of 4 is 客厅 (id 2): its parts; the part index starts over.
  control->selectPositionAtIndex(3);
  control->selectPosProductAtIndex(2);
  EXPECT_EQ(names(control->roomCurrentPosProductList()),
            (std::vector<std::string>{"地面", "墙面"}));
  EXPECT_EQ(control->posProductAtIndex(), 2u);
  control->selectPosProductAtIndex(3);  // beyond the two parts: ignored
  EXPECT_EQ(control->posProductAtIndex(), 2u);

  // An ignored choice must leave the part index alone as well, while an accepted one sets it back
  // to 0, as the next call shows.
  control->selectPositionAtIndex(5);  // one beyond the four positions: ignored
  EXPECT_EQ(control->positionAtIndex(), 3u);
  EXPECT_EQ(control->posProductAtIndex(), 2u);
  control->selectPositionAtIndex(4);  // the last one, 车位 (id 3), has no parts
  EXPECT_EQ(control->positionAtIndex(), 4u);
  EXPECT_EQ(control->posProductAtIndex(), 0u);
  EXPECT_TRUE(control->roomCurrentPosProductList().empty());
  // Position 2 is 卧室 (id 5). It has two parts in the table, but 窗 is switched off, so one is left.
  control->selectPositionAtIndex(2);
  EXPECT_EQ(names(control->roomCurrentPosProductList()), (std::vector<std::string>{"门"}));
  // Index 0 is accepted, not ignored: it clears the choice and with it the current parts.
  control->selectPositionAtIndex(0);
  EXPECT_EQ(control->positionAtIndex(), 0u);
  EXPECT_TRUE(control->roomCurrentPosProductList().empty());

  // A type without positions empties the cache and both indexes.
  control->selectPositionAtIndex(3);
  control->selectPosProductAtIndex(1);
  execute("DELETE FROM base_position WHERE classify = 'PT06'");
  control->queryHouseBaseInfo("商业");
  EXPECT_TRUE(control->roomPositionList().empty());
  EXPECT_TRUE(control->roomPosProductList().empty());
  EXPECT_TRUE(control->roomProblemList().empty());
  EXPECT_EQ(control->positionAtIndex(), 0u);
  EXPECT_EQ(control->posProductAtIndex(), 0u);
}

TEST_F(QueryInfoControlTest, LookUpsByIdAnswerTheLastLiveRow) {
  addPositions();
  builder(41, "华建一公司");
  builder(42, "停用公司", 0);
  // This log is marked as deleted and is still found below, so the lookup by order does not leave
  // out deleted rows as the other lookups here do.
  insert("hi_order_activate_log",
         {{"id", 51}, {"order_id", 9}, {"reason", "复查"}, {"is_deleted", 1}});
  auto control = PLQueryInfoControl::modelControl();
  // Positions are looked up by a text id, parts and problem types by a number.
  EXPECT_EQ(control->findPostionWithID("2")->name, "客厅");
  // Id 7 is deleted, while 24 and 34 below are switched off. Either way the lookup answers null,
  // so callers have to check before using the result.
  EXPECT_FALSE(control->findPostionWithID("7"));
  EXPECT_EQ(control->findPosProductionWithID(23)->name, "门");
  EXPECT_FALSE(control->findPosProductionWithID(24));
  EXPECT_EQ(control->findProblemWithID(33)->name, "划痕");
  EXPECT_FALSE(control->findProblemWithID(34));
  EXPECT_EQ(names(control->findPosProductionArrayWithPositonID(2)),
            (std::vector<std::string>{"地面", "墙面"}));
  EXPECT_EQ(names(control->findProblemArrayWithPosProductionID(21)),
            (std::vector<std::string>{"开裂", "空鼓"}));

  struct Case {
    std::int64_t id;
    bool found;
  };
  // A builder that is switched off and one that does not exist look the same to the caller: one
  // call of the completion, with null.
  for (const Case& c : {Case{41, true}, Case{42, false}, Case{43, false}}) {
    int calls = 0;
    std::shared_ptr<PLBuilderModel> got;
    control->findBuilderWithID(c.id, [&](const auto& b) {
      ++calls;
      got = b;
    });
    EXPECT_EQ(calls, 1) << c.id;
    EXPECT_EQ(got != nullptr, c.found) << c.id;
  }
  std::shared_ptr<PLOrderActivateLogModel> log;
  control->findOrderActivateLogWithOrderId(9, [&](const auto& l) { log = l; });
  ASSERT_TRUE(log);
  EXPECT_EQ(log->reason, "复查");
}

TEST_F(QueryInfoControlTest, TheDefaultBuilderComesFromTheLoadedScopes) {
  addPositions();
  builder(41, "华建一公司");
  // This scope makes builder 41 responsible for part 21 in building 8.
  insert("base_scope_responsibilit", {{"id", 61},
                                      {"pos_production_id", 21},
                                      {"building_id", 8},
                                      {"builder_id", 41},
                                      {"is_deleted", 0}});
  auto control = PLQueryInfoControl::modelControl();
  int calls = 0;
  // The counter restarts with each question. A null result alone is ambiguous, since it also comes
  // back when the completion was not called; the count tells the two apart.
  auto ask = [&](std::int64_t part, std::int64_t building) {
    calls = 0;
    std::shared_ptr<PLBuilderModel> got;
    control->findDefaultBuilderWithPosProductionID(part, building, [&](const auto& b) {
      ++calls;
      got = b;
    });
    return got;
  };
  // The scope row is already in the table, but no scopes have been loaded into the control, so the
  // answer is null.
  EXPECT_FALSE(ask(21, 8));
  EXPECT_EQ(calls, 1);
  control->queryHouseBaseInfo("住宅");
  const auto found = ask(21, 8);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->ID, 41);
  // Part and building must both match the scope: 21 in building 9 misses on the building, 22 in
  // building 8 on the part.
  EXPECT_FALSE(ask(21, 9));
  EXPECT_FALSE(ask(22, 8));

  // Without the builder table a read answers nothing at all, so an answer shows that no
  // statement ran.
  execute("DROP TABLE base_builder");
  EXPECT_FALSE(ask(22, 8));
  EXPECT_EQ(calls, 1);
  // Here a scope matches, so the builder has to be read from the dropped table. The read fails and
  // the completion is not called.
  ask(21, 8);
  EXPECT_EQ(calls, 0);
}

TEST_F(QueryInfoControlTest, BuilderKeywordsAreMatchedAsPlainText) {
  // The names come in pairs that only a plain comparison separates. As LIKE wildcards, "%" would
  // match every name and "_" would let "a_b" match "axb" too. The two quotes would end a literal
  // or an identifier if they were put into the statement unescaped.
  const char* const all[] = {"华建一公司", "华建二公司", "O'Neil", "a\"b",
                             "100%",       "1000",       "a_b",    "axb"};
  std::int64_t id = 40;
  for (const char* name : all) builder(++id, name);
  // Being switched off, this builder must be missing even from the search for "华建", which its name
  // contains.
  builder(++id, "华建停用", 0);
  auto control = PLQueryInfoControl::modelControl();
  struct Case {
    std::optional<std::string> keyword;
    std::vector<std::string> found;
  };
  // A missing keyword, or the text "(null)", means no filter and lists the active builders in the
  // order they were added.
  const std::vector<std::string> every(std::begin(all), std::end(all));
  const Case cases[] = {
      {"华建", {"华建一公司", "华建二公司"}},
      {"'", {"O'Neil"}},
      {"\"", {"a\"b"}},
      {"%", {"100%"}},
      {"_", {"a_b"}},
      {std::nullopt, every},
      {"(null)", every},
  };
  for (const auto& c : cases) {
    std::optional<PLQueryInfoControl::Builders> got;
    control->qureyBuildersWithKeyWord(c.keyword, [&](const auto& rows) { got = rows; });
    ASSERT_TRUE(got) << c.keyword.value_or("(nil)");
    EXPECT_EQ(names(*got), c.found) << c.keyword.value_or("(nil)");
  }

  // Only an empty keyword refreshes the chooser's two lists.
  execute("DELETE FROM base_builder WHERE name <> '华建一公司'");
  // The table now has one builder, but the list still shows the eight loaded by the searches
  // without a keyword, so a search with a keyword leaves it alone. A null completion is accepted.
  control->qureyBuildersWithKeyWord("华建", nullptr);
  EXPECT_EQ(names(control->roomBuilderList()), every);
  control->qureyBuildersWithKeyWord("", nullptr);
  EXPECT_EQ(names(control->roomBuilderList()), (std::vector<std::string>{"华建一公司"}));
  EXPECT_EQ(names(control->roomResponsibleorgList()), (std::vector<std::string>{"华建一公司"}));
}

TEST_F(QueryInfoControlTest, LayoutRecordsAndTheirLists) {
  insert("base_project_layout", {{"id", 7}, {"img_url", "plans/7.png"}, {"is_deleted", 0}});
  insert("base_layout_coordinate",
         {{"id", 1}, {"layout_id", 7}, {"position", 2}, {"is_deleted", 0}});
  // A deleted coordinate of the same layout, which must not reach the list below.
  insert("base_layout_coordinate",
         {{"id", 2}, {"layout_id", 7}, {"position", 3}, {"is_deleted", 1}});
  insert("base_check_position",
         {{"id", 1}, {"project_layout_Id", 7}, {"position_id", "2"}, {"is_deleted", 0}});
  auto control = PLQueryInfoControl::modelControl();
  PLQueryInfoControl::Layouts layouts;
  // The layout queries take the completion first and the id last, the other way round from most
  // queries of this control.
  control->queryHouseLayoutId([&](const auto& rows) { layouts = rows; }, 7);
  ASSERT_EQ(layouts.size(), 1u);
  EXPECT_EQ(layouts[0]->img_url, "plans/7.png");
  // Without a completion the result is still kept in the control, where it is read from the list
  // afterwards.
  control->queryPositionCoordinates(nullptr, 7);
  EXPECT_EQ(ids(control->roomCoordinateList()), (std::vector<std::int64_t>{1}));
  control->queryCheckPositions(nullptr, 7);
  EXPECT_EQ(ids(control->checkPostionList()), (std::vector<std::int64_t>{1}));
}

TEST_F(QueryInfoControlTest, AMissingTableCallsNoCompletionAndKeepsTheCache) {
  addPositions();
  builder(41, "华建一公司");
  auto control = PLQueryInfoControl::modelControl();
  // Fills the cache while the tables exist, so that the checks at the end can show it survived the
  // failed reads.
  control->queryHouseBaseInfo("住宅");
  control->qureyBuildersWithKeyWord(std::nullopt, nullptr);
  execute(
      "DROP TABLE base_position; DROP TABLE base_pos_production; DROP TABLE base_problem;"
      " DROP TABLE base_builder; DROP TABLE base_scope_responsibilit;");

  int calls = 0;
  // The generic parameter lets one counter serve queries that answer with a list and the one that
  // answers with a single builder.
  auto count = [&](const auto&) { ++calls; };
  control->queryPositionsWithResult("住宅", count);
  control->queryPositionsWithPositions({2}, count);
  control->queryAllPositionsWithResult(count);
  control->queryPosproductions(count, {2});
  control->queryProblems(count, {21});
  control->qureyBuildersWithKeyWord("华建", count);
  control->qureyBuildersWithKeyWord(std::nullopt, count);
  control->qureyScoperesponsibilits(count);
  control->findBuilderWithID(41, count);
  // A failed read has to be told apart from an empty result. A product type without positions
  // empties the cache, whereas this second load cannot read at all and must leave positions, parts
  // and problem types as they were.
  control->queryHouseBaseInfo("住宅");
  EXPECT_EQ(calls, 0);
  // The lookups that return their result directly have no completion to leave uncalled, so a
  // failed read shows up as null, just like an unknown id.
  EXPECT_FALSE(control->findPostionWithID("2"));
  EXPECT_FALSE(control->findPosProductionWithID(21));
  EXPECT_FALSE(control->findProblemWithID(31));
  EXPECT_EQ(ids(control->roomPositionList()), (std::vector<std::int64_t>{4, 5, 2, 3}));
  EXPECT_EQ(control->roomPosProductList().size(), 3u);
  EXPECT_EQ(control->roomProblemList().size(), 3u);
  EXPECT_EQ(names(control->roomBuilderList()), (std::vector<std::string>{"华建一公司"}));
}

}  // namespace
