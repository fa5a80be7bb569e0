/*
 * Exercises the batch list from two sides: the database control that creates the table and answers
 * queries, and the functions in PLArray that merge a server list with the local one. The database
 * test writes through one control and reads through a second, so the rows must travel through the
 * stored table. The merge tests need no database: they build rows in memory, and the two merging
 * functions change the server rows in place through shared pointers, which is why the tests look
 * at the same lists afterwards.
 */
#include <gtest/gtest.h>

#include "storage/db/PLBatchListArray.h"
#include "storage/db/cka/PLUIInfoListControl.h"
#include "tests/storage/db/DBTestFixture.h"

namespace {

using PLArray::UIInfoRows;

// The id goes in through the dictionary because that also fills the text batchID, by which
// filterByBatchID finds a row. A flag of 0 reads back as 4.
std::shared_ptr<PLUIBaseInfoModel> batch(std::int64_t id, std::int64_t flag = 0,
                                         std::optional<std::string> name = std::nullopt) {
  auto row = PLUIBaseInfoModel::fromDictionary({{"id", id}});
  row->setUpFlag(flag);
  row->name = std::move(name);
  return row;
}

class UIInfoListTest : public DBTest {};

TEST_F(UIInfoListTest, TheTableIsCreatedAndReadHighestIdFirst) {
  auto control = PLUIInfoListControl::modelControl();
  ASSERT_TRUE(control->dbm());
  EXPECT_EQ(control->dbm()->databasePath(),
            PLDBManager::createPath(PLDBManager::kCheckListDatabase));
  EXPECT_EQ(columnTypes(*control->dbm(), kPLUIInfoListTable).front(), "id integer");
  EXPECT_EQ(columnTypes(*control->dbm(), kPLUIInfoListTable).size(), 24u);
  // The ids go in as 3, 12, 5, so the order 12, 5, 3 below has to come from the query. The project
  // id is stored from text and must still read as the number 77.
  ASSERT_TRUE(control->dbm()->executeStatements(
      "INSERT INTO UIInfoListTable (id, name, upFlag, db_file, project_id) VALUES"
      " (3, 'c', 4, 'new/cka/db/3.db', '77'), (12, 'l', 0, NULL, NULL), (5, 'e', 0x101, NULL, "
      "NULL)"));

  std::vector<UIInfoRows> answers;
  auto other = std::make_shared<PLUIInfoListControl>();
  other->initWithType(0);
  other->queryFromDB([&](const auto& rows) { answers.push_back(rows); });
  ASSERT_EQ(answers.size(), 1u);
  const auto& rows = answers.front();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->ID, 12);
  EXPECT_EQ(rows[0]->batchID, "12");
  EXPECT_EQ(rows[0]->upFlag(), 4);  // a stored 0 reads 4
  EXPECT_EQ(rows[1]->upFlag(), 0x101);
  EXPECT_EQ(rows[2]->project_id, 77);
  EXPECT_EQ(rows[2]->path(), os::fs::join(os::Sandbox::documents(), "test/Files/new/cka/db/3.db"));

  // No database: no answer.
  other->setDbm(nullptr);
  other->queryFromDB([&](const auto& rows) { answers.push_back(rows); });
  EXPECT_EQ(answers.size(), 1u);
}

TEST(PLUIBatchListArray, FlagsCarriedFromTheLocalList) {
  struct Case {
    std::int64_t local;
    std::int64_t server;    // the server row's flag afterwards
    std::int64_t repaired;  // the local row's
  };
  // 0x204 loses its 0x200 bit on both rows and leaves 4; 0x200 alone leaves 0, which reads 4.
  // 0x101 keeps its 0x100, so that bit survives the merge.
  const Case cases[] = {
      {0x204, 4, 4},         {0x200, 4, 4}, {0x202, 2, 2}, {0x101, 0x101, 0x101},
      {0x100, 0x100, 0x100}, {2, 2, 2},     {0, 4, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.local);
    UIInfoRows server = {batch(7, 4), batch(8, 2)};
    // Batch 9 comes first and has no server row, so a match by position would pair the wrong rows.
    UIInfoRows local = {batch(9, 0x202), batch(7, c.local)};
    PLArray::upUIItemsFlagFromItems(server, local);
    EXPECT_EQ(server[0]->upFlag(), c.server);
    EXPECT_EQ(local[1]->upFlag(), c.repaired);
    EXPECT_EQ(server[1]->upFlag(), 1);  // new on the server
  }
  // An empty local list: every server batch is to be downloaded.
  UIInfoRows server = {batch(7, 4), batch(8, 2)};
  PLArray::upUIItemsFlagFromItems(server, {});
  EXPECT_EQ(server[0]->upFlag(), 1);
  EXPECT_EQ(server[1]->upFlag(), 1);
}

TEST(PLUIBatchListArray, NamesKeptFromTheLocalRow) {
  UIInfoRows server = {batch(7, 0, "server name"), batch(8, 0, "new batch")};
  server[0]->project_name = "server project";
  auto first = batch(7, 0, "older");
  auto last = batch(7, 0, "local name");
  last->project_name = "local project";
  // Two local rows share batch 7, and the later one decides the names.
  PLArray::upUIItemsInfoFromItems(server, {first, batch(9, 0, "x"), last});
  EXPECT_EQ(server[0]->name, "local name");
  EXPECT_EQ(server[0]->project_name, "local project");
  EXPECT_EQ(server[1]->name, "new batch");
}

TEST(PLUIBatchListArray, OneRowPerBatch) {
  auto ten = batch(5, 0, "楼10");
  auto two = batch(5, 0, "楼2");
  auto other = batch(6, 0, "楼1");
  const UIInfoRows rows = {ten, other, two};
  // Batch 5 is represented by 楼2, as 2 sorts before 10 by number. The batches keep their order of
  // appearance, otherwise 楼1 of batch 6 would lead.
  EXPECT_EQ(PLArray::filterWithUIDataArray(rows, rows), (UIInfoRows{two, other}));
  EXPECT_TRUE(PLArray::filterWithUIDataArray({}, rows).empty());
  // Rows without a batch id stand alone.
  auto loose = PLUIBaseInfoModel::model();
  // The second list supplies the rows: batch 5 gives ten here although the first list also holds
  // two.
  EXPECT_EQ(PLArray::filterWithUIDataArray(rows, {loose, loose, ten}),
            (UIInfoRows{loose, loose, ten}));
}

TEST(PLUIBatchListArray, FindByBatchId) {
  const UIInfoRows rows = {batch(5), batch(6)};
  EXPECT_EQ(PLArray::filterByBatchID(rows, "6"), rows[1]);
  EXPECT_EQ(PLArray::filterByBatchID(rows, "7"), nullptr);
  EXPECT_EQ(PLArray::filterByBatchID({}, "5"), nullptr);
}

}  // namespace
