/*
 * Runs PLBatchControl against a small SQLite batch file and checks what its queries find, what its
 * saves store and when it marks the batch for upload. The fixture writes the file, makes it the
 * session's current batch and then creates the control, which takes its database from that batch.
 * Query results arrive through a completion that runs before the query returns, so a test can read
 * its captured locals straight after the call. Stored state is read back through a separate
 * connection to the same path, and toasts are collected in the fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/hooks/PLUIServices.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/text/PLStringDate.h"
#include "platform/os/Format.h"
#include "storage/db/cka/PLBatchControl.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"
#include "storage/db/cka/PLUIProblemControl.h"
#include "tests/storage/merge/MergeFixture.h"

namespace {

// A small batch whose column types mix the affinities a server file may have: integer ids,
// ids kept as text, a column without a type, text status columns, NULL deletion marks.
constexpr const char* kSchema =
    "CREATE TABLE cka_batch_info (id INTEGER, name TEXT, status TEXT, remark TEXT,"
    " upflag INTEGER, last_modified_time INTEGER, is_deleted INTEGER);"
    "CREATE TABLE cka_batch_sys (id INTEGER, batch_id INTEGER, sys_id INTEGER, sys_name TEXT,"
    " check_status INTEGER, upflag INTEGER, last_modified_time INTEGER, is_deleted INTEGER);"
    "CREATE TABLE cka_batch_engineer_sys (id INTEGER, batch_info_id INTEGER, sys_id INTEGER,"
    " step INTEGER, account_id INTEGER, engineer_name TEXT, sign_path TEXT, local_sign_path TEXT,"
    " sign_time INTEGER, sign_by_account_id INTEGER, upflag INTEGER, is_deleted INTEGER);"
    "CREATE TABLE cka_batch_engineer (id INTEGER, batch_info_id TEXT, account_id TEXT, name TEXT,"
    " engineer_owner TEXT, upflag INTEGER, is_deleted INTEGER);"
    "CREATE TABLE cka_batch_manager (id INTEGER, batch_info_id, name TEXT, is_deleted INTEGER);"
    "CREATE TABLE cka_batch_building (id INTEGER, batch_id INTEGER, building_name TEXT,"
    " is_deleted INTEGER);"
    "CREATE TABLE cka_check_project (id INTEGER, check_sys_id TEXT, name TEXT, status TEXT,"
    " is_deleted INTEGER);"
    "CREATE TABLE cka_check_standard (id INTEGER, check_project_id TEXT, name TEXT, status TEXT,"
    " is_deleted INTEGER);"
    "CREATE TABLE cka_check_problem (id INTEGER, check_standard_id INTEGER, name TEXT,"
    " status TEXT, is_deleted INTEGER);"
    "CREATE TABLE cka_order (id INTEGER, unid TEXT, sys_id INTEGER, status TEXT,"
    " created_time INTEGER, problem_desc TEXT, upflag INTEGER, last_modified_time INTEGER,"
    " is_deleted INTEGER);";

// Inserts that leave out upflag store NULL there, which the system part of
// BatchRowKeepsAStoredPendingUpload relies on. Three problems share id 0, so it takes the unid to
// tell them apart. The unid 'id' spells a column name and O'1 holds a quote, so either would go
// wrong if it were pasted into SQL text as it is.
constexpr const char* kRows =
    "INSERT INTO cka_batch_info (id, name, status, remark, upflag, is_deleted) VALUES"
    " (9, 'batch', 'CBZT02', 'old', 2, 0), (10, 'undeleted?', 'CBZT01', '', 0, NULL),"
    " (11, 'gone', 'CBZT01', '', 0, 1), (12, 'clean', 'CBZT01', '', 0, 0);"
    "INSERT INTO cka_batch_sys (id, batch_id, sys_id, sys_name, check_status, is_deleted) VALUES"
    " (1, 9, 100, 'a', 3, 0), (2, 9, 101, 'b', 7, 0), (3, '9', 102, 'c', 11, 0),"
    " (4, 9, 103, 'd', 5, 1), (5, 9, 104, 'e', 5, NULL), (6, 8, 100, 'f', 3, 0),"
    " (7, 9, 105, 'g', 10, 0);"
    "INSERT INTO cka_batch_engineer_sys (id, batch_info_id, sys_id, step, account_id,"
    " engineer_name, sign_path, local_sign_path, sign_time, sign_by_account_id, is_deleted) VALUES"
    " (1, 9, 100, 1, 501, 'A', 's1', 'l1', 1, 501, 0), (2, 9, 100, 1, 502, 'B', 's2', 'l2', 2, 1, "
    "0),"
    " (3, 9, 100, 2, 501, 'A', 's3', 'l3', 3, 501, 0), (4, 9, 101, 1, 503, 'C', 's4', 'l4', 4, 1, "
    "0),"
    " (5, 9, 100, 1, 504, 'D', 's5', 'l5', 5, 1, 1), (6, 9, 100, 2, 502, 'B', 's6', 'l6', 6, 1, 0),"
    " (7, 9, 100, 1, 505, 'E', 's7', 'l7', 7, 1, 0);"
    // Account 502's property-side row is stored before account 501's.
    "INSERT INTO cka_batch_engineer (id, batch_info_id, account_id, name, engineer_owner,"
    " is_deleted) VALUES (1, '9', '502', 'B estate', '0', 0), (2, '9', '502', 'B developer', '1', "
    "0),"
    " (3, '9', '501', 'A', '0', 0), (4, '9', '501', 'A deleted', '0', 1),"
    " (5, '8', '501', 'A other batch', '0', 0), (6, '9', '503', 'C', '0', 0),"
    " (7, '9', '505', 'E developer', '1', 0), (8, '9', '504', 'D', '0', 0);"
    // The typeless column keeps 9 and '9' apart.
    "INSERT INTO cka_batch_manager (id, batch_info_id, name, is_deleted) VALUES"
    " (1, 9, 'number', 0), (2, '9', 'text', 0), (3, '9', 'deleted', 1);"
    "INSERT INTO cka_batch_building (id, batch_id, building_name, is_deleted) VALUES"
    " (1, 9, '1', 0), (2, 9, '2', 1), (3, 8, '3', 0), (4, 9, '4', NULL);"
    "INSERT INTO cka_check_project (id, check_sys_id, name, status, is_deleted) VALUES"
    " (1, '100', 'in use', '1', 0), (2, '100', 'off', '0', 0), (3, '100', 'deleted', '1', 1),"
    " (4, '101', 'other', '1', 0), (5, 100, 'number', 1, 0), (6, '100', 'real', '1.0', 0);"
    "INSERT INTO cka_check_standard (id, check_project_id, name, status, is_deleted) VALUES"
    " (1, '1', 'S1', '1', 0), (2, '1', 'S2', '1', 0), (3, '2', 'S3', '1', 0),"
    " (4, '1', 'S4', '0', 0), (5, '2', 'S5', '1', NULL);"
    "INSERT INTO cka_check_problem (id, check_standard_id, name, status, is_deleted) VALUES"
    " (1, 1, 'Q1', '1', 0), (2, 2, 'Q2', '1', 0), (3, 1, 'Q3', '2', 0), (4, 1, 'Q4', '1', 1);"
    "INSERT INTO cka_order (id, unid, sys_id, status, created_time, upflag, is_deleted) VALUES"
    " (70, 'U1', 100, '0', 10, 0, 0), (0, 'U2', 100, '1', 20, 2, 0), (71, 'U3', 100, '0', 30, 2, "
    "1),"
    " (72, 'U4', 100, '2', 40, 0, NULL), (0, 'id', 100, '0', 50, 2, 0),"
    " (0, 'O''1', 100, '1', 60, 0, 0), (73, 'U5', 101, '0', 70, 2, 0), (74, 'U6', 100, '0', 80, 0, "
    "0);";

// A test calls open() first; until then path_ is empty and control_ is null. Rows passed to open()
// replace kRows, so a test that needs both joins the two strings.
class CkaBatchControlTest : public MergeTest {
 protected:
  // Used both to create the file and as the batch's db_file, so the two uses must stay equal for
  // the control to find the file.
  static constexpr const char* kKey = "new/cka/db/9.db";

  // The lambda captures the fixture, so toasts_ gathers what is shown during one test, and a test
  // can also assert that nothing was shown.
  void SetUp() override {
    MergeTest::SetUp();
    PLUIServices::install([this](const std::string& text) { toasts_.push_back(text); }, {});
  }

  // Opens `rows` on the batch file as the session's current batch.
  void open(const std::string& rows = kRows) {
    // `rows` may be SQL other than inserts: some tests pass a DROP TABLE here to make a later call
    // meet a missing table.
    path_ = makeBatch(kKey, kSchema, rows);
    auto batch = PLUIBaseInfoModel::model();
    batch->db_file = kKey;
    // Has to come before modelControl(): without a current batch the new control has no database,
    // as MissingTableAndMissingDatabase shows.
    PLSingleton::shareInstance().setCurrentUIInfoModel(batch);
    control_ = PLBatchControl::modelControl();
    ASSERT_TRUE(control_->dbm());
  }

  // The ids (or unids) of a query's rows, checking that the completion ran exactly once before
  // the query returned.
  template <typename Row, typename Query>
  std::vector<std::string> keys(Query query, const char* key = "id") {
    // Both locals are captured by reference, which works because the completion runs inside
    // query(). The count tells an empty result from a completion that did not run: both leave
    // `out` empty, but `calls` is 1 in the first case and 0 in the second.
    std::vector<std::string> out;
    int calls = 0;
    query(typename PLBatchControl::Result<Row>([&](const auto& rows) {
      ++calls;
      for (const auto& row : rows) {
        // Ids are numbers and unids are text. Turning both into strings lets one helper serve
        // them, so id 9 is compared as "9"; literal() converts its column the same way.
        out.push_back(os::stringOr(row->toDictionary()[key]));
      }
    }));
    EXPECT_EQ(calls, 1);
    return out;
  }

  // The same column of the rows that a condition finds, run as plain SQL text on the file.
  std::vector<std::string> literal(const std::string& table, const std::string& condition,
                                   const char* key = "id") {
    // Opens its own connection, so the answer comes from the file and not from anything the
    // control holds. The condition goes in as written, with its quotes and any order by.
    PLDatabase db(path_);
    EXPECT_TRUE(db.open());
    std::vector<std::string> out;
    for (const auto& row : rows(db, "SELECT * FROM " + table + " WHERE " + condition))
      out.push_back(os::stringOr(row[key]));
    return out;
  }

  // Reads through a fresh connection, so a value seen here has reached the file. SavesByUnid even
  // calls it from inside the mark callback to see the state in the middle of a save.
  std::vector<os::Value> select(const std::string& sql) {
    PLDatabase db(path_);
    EXPECT_TRUE(db.open());
    return rows(db, sql);
  }

  std::string path_;
  std::shared_ptr<PLBatchControl> control_;
  std::vector<std::string> toasts_;
};

using Control = PLBatchControl;

// Each case runs twice: through the control, and as the SQL condition written out with quoted
// values. The first comparison keeps the two equivalent under SQLite's type rules; the second pins
// the rows, so two equally wrong or empty results cannot pass. Vectors are compared element by
// element, so row order counts too.
TEST_F(CkaBatchControlTest, BoundConditionsFindTheRowsOfTheTextConditions) {
  open();
  Control& c = *control_;
  struct Query {
    const char* table;
    std::string condition;
    std::function<std::vector<std::string>()> run;
    std::vector<std::string> expected;
  };
  using Info = PLCkaBatchInfoModel;
  using Sys = PLCkaBatchSysModel;
  using EngSys = PLCkaBatchEngineerSysModel;
  using Eng = PLCkaBatchEngineerModel;
  // In SQL, NULL <> 1 is NULL and not true, so a row with a NULL mark is dropped along with the
  // deleted ones. That is why batch 10 gives no row and why system row 5 is absent from batch 9's
  // list 1, 2, 3, 7.
  const std::string live = " AND \"is_deleted\" <> 1";
  // check_status is an INTEGER column, so '10' is compared as a number: 3 and 7 pass, 10 and 11 do
  // not. As text, '3' would sort after '10' and be lost. System row 3 was inserted with '9', which
  // the column turned into 9, so it is found. The typeless column of cka_batch_manager converts
  // nothing, so there the row holding the text '9' matches and the one holding the number does
  // not.
  const Query queries[] = {
      {"cka_batch_info",
       "\"id\" = '9'" + live,
       [&] { return keys<Info>([&](auto r) { c.queryCkaBatchInfo(9, r); }); },
       {"9"}},
      {"cka_batch_info",
       "\"id\" = '10'" + live,
       [&] { return keys<Info>([&](auto r) { c.queryCkaBatchInfo(10, r); }); },
       {}},
      {"cka_batch_info",
       "\"id\" = '11'" + live,
       [&] { return keys<Info>([&](auto r) { c.queryCkaBatchInfo(11, r); }); },
       {}},
      {"cka_batch_sys",
       "\"batch_id\" = '9'" + live,
       [&] { return keys<Sys>([&](auto r) { c.queryCkaBatchSys(9, r); }); },
       {"1", "2", "3", "7"}},
      {"cka_batch_sys",
       "\"batch_id\" = '9' AND \"check_status\" = '11'" + live,
       [&] { return keys<Sys>([&](auto r) { c.queryCkaBatchSysByIDAndCheckStatus(9, 11, r); }); },
       {"3"}},
      {"cka_batch_sys",
       "\"batch_id\" = '9' AND \"check_status\" < '10'" + live,
       [&] { return keys<Sys>([&](auto r) { c.queryCkaBatchSysByCheckStatus(9, 10, r); }); },
       {"1", "2"}},
      {"cka_batch_sys",
       "\"sys_id\" = '100'" + live,
       [&] { return keys<Sys>([&](auto r) { c.queryCkaBatchSysBySysID(100, r); }); },
       {"1", "6"}},
      {"cka_batch_engineer_sys",
       "\"batch_info_id\" = '9' AND \"sys_id\" = '100'AND\"step\" = '1'  AND\"account_id\" = "
       "'501'" +
           live,
       [&] {
         // Account 501 has rows 1 and 3 on system 100, and the step separates them. The account is
         // passed as text although the column holds integers, and it still has to match.
         return keys<EngSys>([&](auto r) { c.queryCkaBatchEngineerSys(9, 100, 1, "501", r); });
       },
       {"1"}},
      {"cka_batch_engineer_sys",
       "\"batch_info_id\" = '9' AND \"sys_id\" = '100'AND\"step\" = '1'" + live,
       [&] { return keys<EngSys>([&](auto r) { c.queryCkaBatchEngineerSysGetID(9, 100, 1, r); }); },
       {"1", "2", "7"}},
      {"cka_batch_engineer_sys",
       "\"batch_info_id\" = '9' AND \"sys_id\" = '100'AND\"step\" = '2' AND\"account_id\" = '502'" +
           live,
       [&] {
         // The same filter with the account as a number: 502 has row 2 at step 1 and row 6 at step
         // 2, so step 2 gives row 6.
         return keys<EngSys>(
             [&](auto r) { c.queryCkaBatchEngineerSysByAccountID(9, 100, 2, 502, r); });
       },
       {"6"}},
      {"cka_batch_engineer_sys",
       "\"batch_info_id\" = '9'" + live,
       [&] { return keys<EngSys>([&](auto r) { c.queryCkaBatchEngineerSysOfBatch(9, r); }); },
       {"1", "2", "3", "4", "6", "7"}},
      {"cka_batch_engineer",
       "\"is_deleted\" <> 1",
       [&] { return keys<Eng>([&](auto r) { c.queryCkaBatchEngineers(r); }); },
       {"1", "2", "3", "5", "6", "7", "8"}},
      {"cka_batch_engineer",
       "\"account_id\" = '501'" + live,
       [&] { return keys<Eng>([&](auto r) { c.queryCkaBatchEngineer(501, r); }); },
       {"3", "5"}},
      {"cka_batch_engineer",
       "\"engineer_owner\" = '1'" + live,
       [&] { return keys<Eng>([&](auto r) { c.queryCkaBatchEngineerByProperty(1, r); }); },
       {"2", "7"}},
      {"cka_batch_manager",
       "\"batch_info_id\" = '9'" + live,
       [&] { return keys<PLCkaBatchManagerModel>([&](auto r) { c.queryCkaBatchManager(9, r); }); },
       {"2"}},
      {"cka_batch_building",
       "\"batch_id\" = '9'" + live,
       [&] {
         // Building 2 is deleted, 3 belongs to batch 8 and 4 has a NULL mark, which leaves 1.
         return keys<PLCkaBatchBuildingModel>([&](auto r) { c.queryCkaBatchBuilding(9, r); });
       },
       {"1"}},
      {"cka_check_project",
       "\"check_sys_id\" = '100'" + live + " AND \"status\" = 1",
       [&] {
         // status is a TEXT column, so the 1 in the condition is compared as '1'. Project 5,
         // inserted with the numbers 100 and 1, was stored as text and matches. Project 6 holds
         // '1.0', equal as a number but not as text, and is left out.
         return keys<PLCkaCheckProjectModel>([&](auto r) { c.queryCkaCheckProject(100, r); });
       },
       {"1", "5"}},
      {"cka_check_project",
       "\"id\" = '2'" + live + " AND \"status\" = 1",
       [&] {
         // Project 2 exists and is not deleted, but its status '0' rules it out even when it is
         // asked for by id.
         return keys<PLCkaCheckProjectModel>([&](auto r) { c.queryCkaCheckProjectWithID(2, r); });
       },
       {}},
      {"cka_check_standard",
       "\"status\" = 1" + live + "   AND \"check_project_id\" = '1'",
       [&] {
         // Standard 4 belongs to project 1 as well, but its status is '0'.
         return keys<PLCkaCheckStandardModel>([&](auto r) { c.queryCkaCheckStandard(1, r); });
       },
       {"1", "2"}},
      {"cka_check_standard",
       "\"status\" = 1" + live,
       [&] {
         // A project id of 0 drops the project condition instead of looking for project 0, so
         // standards of projects 1 and 2 come back together. queryCkaCheckProblem treats a
         // standard id of 0 the same way.
         return keys<PLCkaCheckStandardModel>([&](auto r) { c.queryCkaCheckStandard(0, r); });
       },
       {"1", "2", "3"}},
      {"cka_check_standard",
       "\"id\" = '4'" + live + " AND \"status\" = 1",
       [&] {
         // The id matches, yet status '0' drops the row, as with project 2 above.
         return keys<PLCkaCheckStandardModel>([&](auto r) { c.queryCkaCheckStandardByID(4, r); });
       },
       {}},
      {"cka_check_standard",
       "\"check_project_id\" = '2'" + live + " AND \"status\" = 1",
       [&] {
         // Standard 3 is returned although its project 2 has status '0': the parent's status plays
         // no part. Standard 5 falls out through its NULL mark.
         return keys<PLCkaCheckStandardModel>(
             [&](auto r) { c.queryCkaCheckStandardByCheckProjectId(2, r); });
       },
       {"3"}},
      {"cka_check_problem",
       "\"is_deleted\" <> 1 AND \"status\" = 1 AND \"check_standard_id\" = '1'",
       [&] { return keys<PLCkaCheckProblemModel>([&](auto r) { c.queryCkaCheckProblem(1, r); }); },
       {"1"}},
      {"cka_check_problem",
       "\"is_deleted\" <> 1 AND \"status\" = 1",
       [&] { return keys<PLCkaCheckProblemModel>([&](auto r) { c.queryCkaCheckProblem(0, r); }); },
       {"1", "2"}},
  };
  for (const auto& q : queries) {
    SCOPED_TRACE(q.condition);
    const auto found = q.run();
    EXPECT_EQ(found, literal(q.table, q.condition));
    EXPECT_EQ(found, q.expected);
  }
}

// Status sorts first and time decides within it, newest first: U6 (80), id (50) and U1 (10) with
// status 0, then O'1 (60) and U2 (20) with status 1. The test reads unids because three of the
// rows share id 0.
TEST_F(CkaBatchControlTest, ProblemQueriesFollowTheTextConditionsAndTheirOrder) {
  open();
  Control& c = *control_;
  const std::string order = " order by status,created_time desc";
  struct Query {
    std::string condition;
    std::function<void(const Control::Result<PLCkaOrderModel>&)> run;
    std::vector<std::string> expected;
  };
  // The arguments pick the overload: a number after the system is a problem id, two optionals are
  // the ends of a date range. The two upload queries have no order by, so their rows are expected
  // in stored order. U4 appears in none of the results: its NULL mark drops it where deleted rows
  // are excluded, and its upflag 0 drops it where they are included.
  const Query queries[] = {
      {"\"sys_id\" = '100' AND \"is_deleted\" <> 1" + order,
       [&](auto r) { c.queryCkaOrder(100, r); },
       {"U6", "id", "U1", "O'1", "U2"}},
      {"\"sys_id\" = '100'   AND \"is_deleted\" <> 1" + order,
       [&](auto r) { c.queryCkaOrder(100, std::nullopt, std::nullopt, r); },
       {"U6", "id", "U1", "O'1", "U2"}},
      {"\"sys_id\" = '100' AND \"id\" = '70' AND \"is_deleted\" <> 1" + order,
       [&](auto r) { c.queryCkaOrder(100, 70, r); },
       {"U1"}},
      // A deleted problem still waiting for upload counts only when deleted ones are asked for.
      {"\"sys_id\" = '100' AND \"upflag\" <> 0 AND \"is_deleted\" <> 1",
       [&](auto r) { c.queryCkaOrderByUpflag(100, r); },
       {"U2", "id"}},
      {"\"sys_id\" = '100' AND \"upflag\" <> 0",
       [&](auto r) { c.queryCkaOrderByUpflagContainDeleted(100, r); },
       {"U2", "U3", "id"}},
  };
  for (const auto& q : queries) {
    SCOPED_TRACE(q.condition);
    const auto found = keys<PLCkaOrderModel>(q.run, "unid");
    EXPECT_EQ(found, literal("cka_order", q.condition, "unid"));
    EXPECT_EQ(found, q.expected);
  }
}

TEST_F(CkaBatchControlTest, AUnidIsMatchedAsAValue) {
  // kSchema has no review table, so this test creates one and adds its rows after kRows, whose
  // assignments the last check needs.
  open(std::string(kRows) +
       "CREATE TABLE cka_order_checklog (id INTEGER, unid TEXT, order_unid TEXT,"
       " last_modified_time INTEGER, upflag INTEGER, is_deleted INTEGER);"
       "INSERT INTO cka_order_checklog (id, unid, order_unid, last_modified_time, is_deleted)"
       " VALUES (1, 'L1', 'U1', 5, 0), (2, 'L2', 'U1', 9, 0), (3, 'L3', 'id', 1, 0),"
       " (4, 'L4', 'U1', 7, 1), (5, 'L5', 'O''1', 1, 0), (6, '6', '6', 1, 0);");
  const auto reviews = [&](const std::string& unid) {
    return keys<PLCkaOrderCheckLogModel>([&](auto r) { control_->queryCkaOrderCheckLog(unid, r); },
                                         "unid");
  };
  EXPECT_EQ(
      reviews("U1"),
      literal("cka_order_checklog",
              "\"order_unid\" = 'U1' AND \"is_deleted\" <> 1 order by last_modified_time desc",
              "unid"));
  // L4 is deleted. Of the other two reviews of U1, L2 has time 9 and L1 time 5, so L2 comes first.
  EXPECT_EQ(reviews("U1"), (std::vector<std::string>{"L2", "L1"}));
  // Written into the text, "id" would name the column (row 6 holds '6' in both).
  EXPECT_EQ(reviews("id"), std::vector<std::string>{"L3"});
  // Put into the text without escaping, the quote in O'1 would end the string literal early.
  EXPECT_EQ(reviews("O'1"), std::vector<std::string>{"L5"});
  // Read as a column, account_id would equal itself and bring back rows 1, 2 and 7. As a value it
  // matches no account.
  EXPECT_EQ(keys<PLCkaBatchEngineerSysModel>(
                [&](auto r) { control_->queryCkaBatchEngineerSys(9, 100, 1, "account_id", r); }),
            std::vector<std::string>{});
}

TEST_F(CkaBatchControlTest, DateRangeIncludesTheWholeLastDay) {
  // Taking the bounds from the helper, instead of writing numbers down, puts the rows exactly at
  // the edges whatever value it gives for these days.
  const std::int64_t first = std::stoll(PLString::utcDateTransformToLocalDateSp("2024-03-01"));
  const std::int64_t last = std::stoll(PLString::utcDateTransformToLocalDateSp("2024-03-05"));
  const std::int64_t after = last + 86'400'000;  // the midnight that ends the last day
  ASSERT_GT(first, 0);
  // Rows sit one millisecond apart around each bound: first - 1 is out and first is in, after is
  // in and after + 1 is out. The upper bound thus includes the midnight that ends the last day.
  // The system 8 row lies inside the range and must still be left out. kRows is not loaded here,
  // so system 7 has just these five problems.
  open(os::format(
      "INSERT INTO cka_order (unid, sys_id, status, created_time, is_deleted) VALUES"
      " ('before', 7, '0', %ld, 0), ('first', 7, '0', %ld, 0), ('lastEnd', 7, '0', %ld, 0),"
      " ('midnight', 7, '0', %ld, 0), ('later', 7, '0', %ld, 0), ('other', 8, '0', %ld, 0);",
      first - 1, first, after - 1, after, after + 1, first));
  // An absent start or end leaves that side of the range open, so 'before' or 'later' joins the
  // result.
  struct Case {
    std::optional<std::string> start, end;
    std::vector<std::string> expected;
  };
  // Newest first within one status.
  const Case cases[] = {
      {"2024-03-01", "2024-03-05", {"midnight", "lastEnd", "first"}},
      {std::nullopt, "2024-03-05", {"midnight", "lastEnd", "first", "before"}},
      {"2024-03-01", std::nullopt, {"later", "midnight", "lastEnd", "first"}},
      {std::nullopt, std::nullopt, {"later", "midnight", "lastEnd", "first", "before"}},
  };
  for (const auto& cs : cases) {
    SCOPED_TRACE(cs.start.value_or("-") + " " + cs.end.value_or("-"));
    const auto found = keys<PLCkaOrderModel>(
        [&](auto r) { control_->queryCkaOrder(7, cs.start, cs.end, r); }, "unid");
    EXPECT_EQ(found, cs.expected);
    // The control is given days while the column holds milliseconds, so the text condition for the
    // end day 2024-03-05 becomes <= after, one full day past the start value of that day. An
    // absent end adds no clause.
    const std::string lower = cs.start ? os::format(" AND \"created_time\" >= '%ld'", first) : "";
    const std::string upper = cs.end ? os::format(" AND \"created_time\" <= '%ld'", after) : "";
    EXPECT_EQ(found, literal("cka_order",
                             "\"sys_id\" = '7'" + lower + upper +
                                 " AND \"is_deleted\" <> 1 order by status,created_time desc",
                             "unid"));
  }
}

// The result combines two tables: assignments say which accounts belong to the batch and system,
// and engineer rows with engineer_owner '0' supply the names. Accounts 501 and 502 are each
// assigned at steps 1 and 2, yet each name must appear once. The deleted row of 501 and its row in
// batch 8 must not appear.
TEST_F(CkaBatchControlTest, EngineersWhoMayRecordProblems) {
  open();
  // Accounts of system 100 in assignment order: 501, 502, 505 (504's assignment is deleted).
  // Kept: the property side of each, in that order, whatever the engineers' own order; 502's
  // developer-side row and 505 (developer side only) are left out.
  const auto names = [&](std::int64_t sys) {
    return keys<PLCkaBatchEngineerModel>(
        [&](auto r) { control_->queryCkaBatchEngineer(9, sys, r); }, "name");
  };
  EXPECT_EQ(names(100), (std::vector<std::string>{"A", "B estate"}));
  EXPECT_EQ(names(101), std::vector<std::string>{"C"});
  // A system without assignments still completes, with an empty list. That empty list replaces the
  // earlier results, so list() has size 0 below and not the size of the last result that had rows.
  EXPECT_EQ(names(999), std::vector<std::string>{});
  // The result is also the control's last list.
  EXPECT_EQ(control_->list().size(), 0u);
  names(100);
  EXPECT_EQ(control_->list().size(), 2u);
}

// Two outcomes that callers must keep apart: with a database but no table, a query completes with
// an empty list; with no database, the completion does not run at all. Code that waits for the
// completion has to allow for the second case.
TEST_F(CkaBatchControlTest, MissingTableAndMissingDatabase) {
  open("DROP TABLE cka_batch_manager;");
  // PLUIProblemControl picks up the same current batch, so both controls work on one file.
  EXPECT_EQ(PLUIProblemControl::modelControl()->dbm()->databasePath(), path_);
  EXPECT_EQ(keys<PLCkaBatchManagerModel>([&](auto r) { control_->queryCkaBatchManager(9, r); }),
            std::vector<std::string>{});

  // No current batch: no database, no completion, nothing written; a save with a unid still
  // tells the task list first.
  PLSingleton::shareInstance().setCurrentUIInfoModel(nullptr);
  // Created after the current batch is cleared, so it starts without a database.
  auto none = PLBatchControl::modelControl();
  ASSERT_FALSE(none->dbm());
  EXPECT_FALSE(PLUIProblemControl::modelControl()->dbm());
  int calls = 0;
  int marks = 0;
  none->setShouldUpdateToServer([&](bool) { ++marks; });
  none->queryCkaBatchInfo(9, [&](const auto&) { ++calls; });
  none->queryCkaOrder(100, [&](const auto&) { ++calls; });
  none->queryCkaBatchEngineer(9, 100, [&](const auto&) { ++calls; });
  EXPECT_EQ(calls, 0);
  auto problem = PLCkaOrderModel::model();
  problem->unid = "U9";
  EXPECT_FALSE(none->saveObjByProblemDBModel(*problem, "cka_order"));
  EXPECT_EQ(marks, 1);
  // Returns false and shows no toast, unlike the failure in AFailedClearingOfOneSignatureIsShown,
  // where a database is open but the table is missing.
  EXPECT_FALSE(none->updateBatchEngneerySysDeleteSign(9, 100, 1, "501"));
  EXPECT_TRUE(toasts_.empty());
}

// The unid decides between insert and update: N1 is new at the first save and found at the second,
// so one row remains, holding the later values.
TEST_F(CkaBatchControlTest, SavesByUnid) {
  open();
  std::vector<std::size_t> storedWhenMarked;
  // Counting N1's rows inside the callback shows how far the save has come when the mark is made:
  // 0 rows before the insert, 1 before the update.
  control_->setShouldUpdateToServer([&](bool flag) {
    EXPECT_TRUE(flag);
    storedWhenMarked.push_back(select("SELECT * FROM cka_order WHERE unid = 'N1'").size());
  });
  auto problem = PLCkaOrderModel::model();
  problem->unid = "N1";
  problem->problem_desc = "first";
  problem->sys_id = 100;
  problem->setUpFlag(2);
  EXPECT_TRUE(control_->saveObjByProblemDBModel(*problem, "cka_order"));
  problem->problem_desc = "second";
  // A problem's flag is written as the model holds it, so the stored 2 goes down to 0. Batch rows
  // behave differently, see BatchRowKeepsAStoredPendingUpload.
  problem->setUpFlag(0);
  EXPECT_TRUE(control_->saveObjByProblemDBModel(*problem, "cka_order"));
  // Marked before each write: the row did not exist at the first mark.
  EXPECT_EQ(storedWhenMarked, (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(
      os::toJSON(os::Value(select("SELECT problem_desc, upflag FROM cka_order WHERE unid = 'N1'"))),
      R"([{"problem_desc":"second","upflag":0}])");

  // A deleted row is found too: updated, not doubled.
  problem->unid = "U3";
  EXPECT_TRUE(control_->saveObjByProblemDBModel(*problem, "cka_order"));
  EXPECT_EQ(select("SELECT * FROM cka_order WHERE unid = 'U3'").size(), 1u);

  // Empty unids write nothing and mark nothing.
  storedWhenMarked.clear();
  // The texts "0" and "(null)" count as no unid, just like an absent one. The check comes before
  // the mark, so a refused save does not flag the batch for upload.
  for (const std::optional<std::string>& unid :
       {std::optional<std::string>("0"), std::optional<std::string>(""),
        std::optional<std::string>("(null)"), std::optional<std::string>()}) {
    problem->unid = unid;
    EXPECT_FALSE(control_->saveObjByProblemDBModel(*problem, "cka_order"));
    auto review = PLCkaOrderCheckLogModel::model();
    review->unid = unid;
    EXPECT_FALSE(control_->saveObjByOrderCheckLogDBModel(*review, "cka_order_checklog"));
  }
  EXPECT_TRUE(storedWhenMarked.empty());

  // Reviews likewise, into the table the upgrade created.
  auto review = PLCkaOrderCheckLogModel::model();
  review->unid = "R1";
  review->order_unid = "N1";
  review->check_status = 2;
  review->setUpFlag(2);
  // R1 is inserted here and updated by the next save, which leaves one row with check_status 1 and
  // the flag 2 that the model still holds.
  EXPECT_TRUE(control_->saveObjByOrderCheckLogDBModel(*review, "cka_order_checklog"));
  review->check_status = 1;
  EXPECT_TRUE(control_->saveObjByOrderCheckLogDBModel(*review, "cka_order_checklog"));
  EXPECT_EQ(
      os::toJSON(os::Value(select("SELECT unid, check_status, upflag FROM cka_order_checklog"))),
      R"([{"unid":"R1","check_status":1,"upflag":2}])");
}

// The mark is made before the write and a failure does not take it back, so three failed writes
// leave three marks. A mark is therefore no proof that anything was stored.
TEST_F(CkaBatchControlTest, ProblemWritesMarkTheBatchEvenWhenTheyFail) {
  open("DROP TABLE cka_order;");
  int marks = 0;
  control_->setShouldUpdateToServer([&](bool) { ++marks; });
  auto problem = PLCkaOrderModel::model();
  problem->unid = "N1";
  EXPECT_FALSE(control_->saveObjByProblemDBModel(*problem, "cka_order"));
  EXPECT_FALSE(control_->updateCkaOrder(*problem));
  auto review = PLCkaOrderCheckLogModel::model();
  review->unid = "R1";
  // This failure comes from the table name argument, while the two writes above fail because
  // cka_order was dropped.
  EXPECT_FALSE(control_->saveObjByOrderCheckLogDBModel(*review, "no_such_table"));
  EXPECT_EQ(marks, 3);
}

TEST_F(CkaBatchControlTest, UpdateOfAProblemGoesByUnid) {
  open();
  int marks = 0;
  control_->setShouldUpdateToServer([&](bool) { ++marks; });
  std::shared_ptr<PLCkaOrderModel> problem;
  // The shared pointer is copied out of the completion, so the row stays alive after the result
  // list is gone.
  control_->queryCkaOrder(100, 70, [&](const auto& rows) { problem = rows.at(0); });
  ASSERT_TRUE(problem);
  problem->status = "2";
  // Three stored problems have id 0, so an update that went by id would hit U2, id and O'1 instead
  // of U1. The stored id changing from 70 to 0 shows that the id is written like other columns and
  // is not the key.
  problem->ID = 0;  // a problem made on the device has no server id yet
  problem->setUpFlag(2);
  EXPECT_TRUE(control_->updateCkaOrder(*problem));
  EXPECT_EQ(marks, 1);
  EXPECT_EQ(
      os::toJSON(os::Value(select("SELECT id, status, upflag FROM cka_order WHERE unid = 'U1'"))),
      R"([{"id":0,"status":"2","upflag":2}])");
}

// A batch row reads its flag as 0 even when the file stores 2, so writing that 0 back would cancel
// a pending upload. The update therefore leaves the stored flag alone when the model holds 0 and
// writes it when the model holds 2: batch 9 keeps its 2, batch 12 goes from 0 to 2.
TEST_F(CkaBatchControlTest, BatchRowKeepsAStoredPendingUpload) {
  open();
  std::shared_ptr<PLCkaBatchInfoModel> batch;
  control_->queryCkaBatchInfo(9, [&](const auto& rows) { batch = rows.at(0); });
  ASSERT_TRUE(batch);
  // The case depends on this: a model that had read the 2 would simply write it back, and the test
  // would prove nothing about keeping it.
  EXPECT_EQ(batch->upFlag(), 0);  // the row stores 2
  batch->remark = "signed";
  EXPECT_TRUE(control_->updateCkaBatchInfo(*batch));
  EXPECT_EQ(os::toJSON(os::Value(select("SELECT remark, upflag FROM cka_batch_info WHERE id = 9"))),
            R"([{"remark":"signed","upflag":2}])");

  // A row edited on the device is stored with the model's 2.
  control_->queryCkaBatchInfo(12, [&](const auto& rows) { batch = rows.at(0); });
  batch->remark = "edited";
  batch->setUpFlag(2);
  EXPECT_TRUE(control_->updateCkaBatchInfo(*batch));
  EXPECT_EQ(
      os::toJSON(os::Value(select("SELECT remark, upflag FROM cka_batch_info WHERE id = 12"))),
      R"([{"remark":"edited","upflag":2}])");

  // Systems the same way.
  std::shared_ptr<PLCkaBatchSysModel> sys;
  // System 101 is row 2, inserted without an upflag. The column staying NULL shows that neither
  // update wrote the model's flag, and the 9 in check_status comes from the second update.
  control_->queryCkaBatchSysBySysID(101, [&](const auto& rows) { sys = rows.at(0); });
  ASSERT_TRUE(sys);
  sys->check_status = 8;
  EXPECT_TRUE(control_->updatCkaBatchSysModel(*sys));
  sys->check_status = 9;
  EXPECT_TRUE(control_->updateBatchBySysID(*sys));
  EXPECT_EQ(
      os::toJSON(os::Value(select("SELECT check_status, upflag FROM cka_batch_sys WHERE id = 2"))),
      R"([{"check_status":9,"upflag":null}])");
}

TEST_F(CkaBatchControlTest, ClearingSignatures) {
  open();
  // A row counts as signed while at least one of the four columns has a value, so it leaves this
  // list when all four have been cleared. All seven rows start out signed.
  const auto signed_ = [&] {
    std::vector<std::string> ids;
    for (const auto& row : select("SELECT id FROM cka_batch_engineer_sys WHERE sign_path IS NOT "
                                  "NULL OR local_sign_path IS NOT NULL OR sign_time IS NOT NULL"
                                  " OR sign_by_account_id IS NOT NULL"))
      ids.push_back(os::stringOr(row["id"]));
    return ids;
  };
  // One engineer of system 100, step 1: only that account's row.
  EXPECT_TRUE(control_->updateBatchEngneerySysDeleteSign(9, 100, 1, "502"));
  // Row 2 is gone, while row 6, the same account at step 2, keeps its signature.
  EXPECT_EQ(signed_(), (std::vector<std::string>{"1", "3", "4", "5", "6", "7"}));
  // An account that spells a column matches nothing.
  EXPECT_TRUE(control_->updateBatchEngneerySysDeleteSign(9, 100, 1, "account_id"));
  // The call above returned true without clearing a row: success means that the statement ran, not
  // that it matched something.
  EXPECT_EQ(signed_().size(), 6u);
  // Every engineer of system 100, step 1; the deleted assignment keeps its signature.
  EXPECT_TRUE(control_->updateBatchEngneerySys(9, 100, 1));
  // Rows 1 and 7 are cleared by this call. Rows 3 and 6 are at step 2, 4 belongs to system 101 and
  // 5 is the deleted one.
  EXPECT_EQ(signed_(), (std::vector<std::string>{"3", "4", "5", "6"}));
  EXPECT_TRUE(toasts_.empty());
}

// The two clearing calls report failure differently: the one for a whole step just returns false,
// the one for a single engineer also shows a toast. The silent call goes first, so that the empty
// toasts_ after it proves its silence.
TEST_F(CkaBatchControlTest, AFailedClearingOfOneSignatureIsShown) {
  open("DROP TABLE cka_batch_engineer_sys;");
  EXPECT_FALSE(control_->updateBatchEngneerySys(9, 100, 1));
  EXPECT_TRUE(toasts_.empty());
  EXPECT_FALSE(control_->updateBatchEngneerySysDeleteSign(9, 100, 1, "501"));
  EXPECT_EQ(toasts_, std::vector<std::string>{"删除失败，请手动更新批次"});
}

}  // namespace
