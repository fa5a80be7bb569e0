/*
 * Gives merge tests a real database file to work on and a way to judge the outcome from the file
 * itself. A test creates the file from one of the schemas plus its own rows, points its control at
 * it, and passes a reply to the merge helper, which blocks until the control has reported. The two
 * reading helpers then open the file separately and turn its contents into text that can be
 * compared with a literal or an earlier snapshot.
 */
#pragma once
// Batch database files of the three inspection kinds, with the tables the merge and upload tests
// write, and helpers to run a background merge to its single report and read tables back.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/MainQueue.h"
#include "tests/storage/db/DBTestFixture.h"
#include "tests/support/platform/Quiet.h"

class MergeTest : public DBTest {
 protected:
  // Object keys of the batch files; they lie under the (signed-out) user's Files folder.
  static constexpr const char* kHouseKey = "new/hi/db/1/2.db";
  static constexpr const char* kCheckKey = "new/cka/db/9.db";
  static constexpr const char* kRXKey = "new/rx/rx_cka_batchId/5/6.db";

  // Only the materials table declares a key, so the others accept the same id or unid twice. That
  // table also spells its time and deletion columns differently, as lastModifiedTime and
  // isDeleted. No upflag here has a default: a row inserted without one reads back null.
  static constexpr const char* kHouseSchema =
      "CREATE TABLE hi_inspection_room (id INTEGER, room_name TEXT, status_code TEXT,"
      " online_inspection_materials_status INTEGER, upflag INTEGER, last_modified_time INTEGER,"
      " is_deleted INTEGER);"
      "CREATE TABLE hi_order (id INTEGER, unid TEXT, status TEXT, order_title TEXT,"
      " upflag INTEGER, last_modified_time INTEGER, is_deleted INTEGER);"
      "CREATE TABLE hi_reception_record (id INTEGER, status INTEGER, upflag INTEGER,"
      " last_modified_time INTEGER, is_deleted INTEGER);"
      "CREATE TABLE hi_delivery_record (id INTEGER, status_code TEXT, upflag INTEGER,"
      " last_modified_time INTEGER, is_deleted INTEGER);"
      "CREATE TABLE hi_unaccepted_record (id INTEGER, unid TEXT, remark TEXT, batch_id INTEGER,"
      " upflag INTEGER, last_modified_time INTEGER, is_deleted INTEGER);"
      "CREATE TABLE hi_order_img (id INTEGER, unid TEXT, order_unid TEXT, img_url TEXT,"
      " upflag INTEGER, last_modified_time INTEGER, is_deleted INTEGER);"
      "CREATE TABLE hi_online_inspect_room_materials (id INTEGER, unid TEXT PRIMARY KEY,"
      " inspectionRoomId INTEGER, approvalStatus INTEGER, upflag INTEGER,"
      " lastModifiedTime INTEGER, isDeleted INTEGER);"
      "CREATE TABLE base_position (id INTEGER, name TEXT, status TEXT, sort_field INTEGER,"
      " upflag INTEGER, last_modified_time INTEGER, is_deleted INTEGER);"
      "CREATE TABLE base_problem (id INTEGER, name TEXT, pos_production_id INTEGER,"
      " upflag INTEGER, last_modified_time INTEGER, is_deleted INTEGER);";

  // Unlike in the house tables, upflag defaults to 7. An insert that leaves the column out stores
  // 7, while one that writes null explicitly stores null, so the two can be told apart. No table
  // declares a key.
  static constexpr const char* kCheckSchema =
      "CREATE TABLE cka_batch_info (id INTEGER, name TEXT, status TEXT, delivery_date INTEGER,"
      " upflag INTEGER DEFAULT 7, last_modified_time INTEGER, is_deleted INTEGER);"
      "CREATE TABLE cka_order (id INTEGER, unid TEXT, problem_desc TEXT, status TEXT,"
      " batch_info_id INTEGER, upflag INTEGER DEFAULT 7, last_modified_time INTEGER,"
      " is_deleted INTEGER);"
      "CREATE TABLE cka_check_standard (id INTEGER, name TEXT, upflag INTEGER DEFAULT 7,"
      " last_modified_time INTEGER, is_deleted INTEGER);"
      "CREATE TABLE cka_check_sys (id INTEGER, name TEXT, level INTEGER,"
      " upflag INTEGER DEFAULT 7, last_modified_time INTEGER, is_deleted INTEGER);"
      "CREATE TABLE cka_batch_engineer_sys (id INTEGER, engineer_name TEXT, sign_path TEXT,"
      " local_sign_path TEXT, upflag INTEGER DEFAULT 7, last_modified_time INTEGER,"
      " is_deleted INTEGER);"
      "CREATE TABLE cka_order_imgs (id INTEGER, unid TEXT, order_unid TEXT, file_path TEXT,"
      " upflag INTEGER DEFAULT 7, last_modified_time INTEGER, is_deleted INTEGER);"
      "CREATE TABLE cka_order_checklog (id INTEGER, unid TEXT, order_unid TEXT, remark TEXT,"
      " upflag INTEGER DEFAULT 7, last_modified_time INTEGER, is_deleted INTEGER);"
      "CREATE TABLE cka_order_checklog_img (id INTEGER, unid TEXT, checklog_unid TEXT,"
      " img_url TEXT, upflag INTEGER DEFAULT 7, last_modified_time INTEGER, is_deleted INTEGER);";

  // The major item table has no flag, time or deletion column, unlike the others here. In
  // cka_corpus, use_times is TEXT, so a number written to it reads back as text: 3 becomes "3".
  static constexpr const char* kRXSchema =
      "CREATE TABLE rx_cka_batch_check_record (id INTEGER, unid TEXT, check_status TEXT,"
      " upflag INTEGER DEFAULT 7, last_modified_time INTEGER, is_deleted INTEGER);"
      "CREATE TABLE rx_cka_batch_room (id INTEGER, name TEXT, upflag INTEGER DEFAULT 7,"
      " last_modified_time INTEGER, is_deleted INTEGER);"
      "CREATE TABLE rx_cka_batch_check_order (id INTEGER, unid TEXT, remark TEXT,"
      " upflag INTEGER DEFAULT 7, last_modified_time INTEGER, is_deleted INTEGER);"
      "CREATE TABLE rx_cka_batch_check_img (id INTEGER, unid TEXT, relation_unid TEXT,"
      " img_url TEXT, upflag INTEGER DEFAULT 7, last_modified_time INTEGER,"
      " is_deleted INTEGER);"
      "CREATE TABLE rx_cka_all_major_item (id INTEGER, major_name TEXT, item_name TEXT);"
      "CREATE TABLE cka_corpus (id INTEGER, problem_desc TEXT, use_times TEXT,"
      " upflag INTEGER DEFAULT 7, last_modified_time INTEGER, is_deleted INTEGER);";

  // The file of an object key, created with `schema` and the rows of `rows` (SQL).
  std::string makeBatch(const char* key, const std::string& schema, const std::string& rows = "") {
    const std::string path = pathInDocuments(std::string("test/Files/") + key);
    // Schema and rows run as one script, so a schema must end with a semicolon before rows can
    // follow. The rows may be any SQL, including dropping a table and creating it with other
    // constraints.
    makeFile(path, schema + rows);
    return path;
  }

  // The rows of a table in storage order, as JSON text.
  static std::string tableJSON(const std::string& path, const std::string& table,
                               const std::string& columns) {
    // A separate connection sees what was committed to the file, not changes still pending in the
    // control's own transaction.
    PLDatabase db(path);
    // A helper that returns a value can't use gtest's ASSERT macros, which need a void function; a
    // failed open is recorded and the code goes on.
    EXPECT_TRUE(db.open());
    // With rowid order an updated row keeps its place and new rows normally follow, so expected
    // texts can list stored rows first. The column list goes into the query as written, for
    // example "id, status".
    return os::toJSON(
        os::Value(rows(db, "SELECT " + columns + " FROM " + table + " ORDER BY rowid")));
  }

  // The schema and every row of every table, to compare a whole file before and after.
  static std::string dump(const std::string& path) {
    PLDatabase db(path);
    EXPECT_TRUE(db.open());
    // The schema entries include indexes, so an index left behind by a merge changes the dump even
    // when no row did.
    std::string out = os::toJSON(
        os::Value(rows(db, "SELECT type, name, sql FROM sqlite_master ORDER BY type, name")));
    // Sorting by name keeps the text the same for equal files, whatever order their tables were
    // created in.
    for (const auto& t :
         rows(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
      const std::string name = os::stringOr(t["name"]);
      // The name in front ties rows to their table; an empty table still adds its name and [].
      out +=
          name + os::toJSON(os::Value(rows(db, "SELECT * FROM \"" + name + "\" ORDER BY rowid")));
    }
    return out;
  }

  // Starts a merge and waits for its report. The report must not come before the start returned
  // (it runs on the main queue) and must come exactly once.
  template <typename Control>
  static std::optional<bool> merge(Control& control, const os::Value& reply) {
    // Collects every call instead of keeping one flag, so that a repeated report shows in the
    // count. The callback refers to this local, so it must not be called after the helper returns.
    std::vector<bool> reports;
    control.updateChangeInfo(reply, [&](bool stored) { reports.push_back(stored); });
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(os::MainQueue::runUntil([&] { return !reports.empty(); }, 30));
    // Waiting on after the first report gives a second one the chance to arrive before the count
    // is checked.
    EXPECT_TRUE(waitUntilQuiet());
    EXPECT_EQ(reports.size(), 1u);
    // An empty result equals neither true nor false, so a test expecting a failed merge doesn't
    // pass when no report came at all.
    if (reports.empty()) return std::nullopt;
    return reports.front();
  }
};
