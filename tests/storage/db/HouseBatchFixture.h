/*
 * Writes one batch file into the sandbox and points the session at it, so the code under test and
 * the test's own helpers work on the same database. SetUp() creates the file from kSchema before
 * openBatch() makes it current. The helpers insert(), execute() and select() each open their own
 * connection on batchPath_, apart from whatever connection the session's controls hold. Both sides
 * meet through kBatchKey, which gives the file its place on disk and fills the dbUrl of the
 * current row.
 */
#pragma once
// A house-inspection batch database with every room, problem, record and base table the device
// reads, empty, opened as the session's current batch (record type 2). Tests add the rows they
// need with insert() and read the file back with select().
#include <string>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "platform/os/FileSystem.h"
#include "storage/db/PLDBManager.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "tests/storage/db/DBTestFixture.h"

// The tables declare no primary key, uniqueness, default or NOT NULL. A column left out of an
// insert is therefore NULL, including id, which SQLite does not number here, and two rows with the
// same id are both accepted. Tests have to give the ids and flags that the queries they exercise
// compare.
class HouseBatchTest : public DBTest {
 protected:
  // The object key of the batch file, as the batch list row carries it.
  static constexpr const char* kBatchKey = "new/hi/db/1/1.db";

  void SetUp() override {
    // The base class comes first because the path below is built inside the sandbox it prepares.
    DBTest::SetUp();
    batchPath_ = os::fs::join(PLCurrentUserFilesPath(), kBatchKey);
    // SQLite creates a missing database file but not missing folders, so new/hi/db/1 has to exist
    // before the file is opened.
    os::fs::createDirectories(os::fs::parent(batchPath_));
    // A failed assertion in makeFile() returns from that function alone, so openBatch() below
    // still runs; GoogleTest then skips the test body.
    makeFile(batchPath_, kSchema);
    openBatch(2);
  }

  // Makes the batch current again with a record type, as the batch list does when it opens it.
  void openBatch(std::int64_t recordType, bool isT0Company = false) {
    // A new row replaces the current one on each call, and the database file is not touched. A
    // test can insert rows, call openBatch() again with another record type and still find its
    // rows.
    auto row = PLBaseInfoModel::model();
    // The batch id is fixed at 1, so rows meant to belong to the current batch carry batch_id 1.
    row->batchId = 1;
    row->batchName = "一期";
    row->recordType = recordType;
    // This must be the key that SetUp() used for the file's path, or the session would name a
    // different file from the one the helpers open.
    row->dbUrl = kBatchKey;
    PLSingleton::shareInstance().setCurrentInfoModel(row);
    // The flag is written on each call, so reopening without the second argument turns it off
    // again.
    PLSingleton::shareInstance().setIsT0Company(isT0Company);
  }
  // No current batch: the controls then have no database.
  static void closeBatch() { PLSingleton::shareInstance().setCurrentInfoModel(nullptr); }

  // Inserts one row; the keys of `row` name the columns.
  void insert(const std::string& table, const os::Value& row) {
    // Names and placeholders grow in the same loop as the values, so the nth "?" is bound to the
    // nth column whatever order items() yields. A row with id 5 and upflag 0 gives the columns
    // "id", "upflag", the marks ?, ? and the values 5, 0. The row needs at least one key, since
    // SQLite rejects an empty column list.
    std::string columns, marks;
    std::vector<os::Value> values;
    for (const auto& [key, value] : row.items()) {
      // The quotes let a column name that is also an SQL keyword pass. Names become part of the
      // statement's text, while the values are bound.
      columns += (columns.empty() ? "\"" : ", \"") + key + "\"";
      marks += marks.empty() ? "?" : ", ?";
      values.push_back(value);
    }
    PLDatabase db(batchPath_);
    ASSERT_TRUE(db.open());
    // On failure the assertion leaves insert() but not the calling test, which carries on without
    // the row; the message holds SQLite's reason.
    ASSERT_TRUE(db.executeUpdate(
        "INSERT INTO " + table + " (" + columns + ") VALUES (" + marks + ")", values))
        << db.lastErrorMessage();
  }
  // For updates, deletes or several statements in one string. Nothing is bound, so values have to
  // be written into the SQL.
  void execute(const std::string& sql) {
    PLDatabase db(batchPath_);
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(db.executeStatements(sql)) << db.lastErrorMessage();
  }
  std::vector<os::Value> select(const std::string& sql, std::vector<os::Value> args = {}) {
    PLDatabase db(batchPath_);
    // EXPECT stands here because ASSERT needs a function returning void. If opening or the query
    // fails, the failure is recorded and the caller gets an empty vector, so check the size before
    // indexing the result.
    EXPECT_TRUE(db.open());
    return rows(db, sql, std::move(args));
  }

  // Absolute path of the batch file, set in SetUp() and read by the three database helpers.
  std::string batchPath_;

  // Columns as the server's batch files declare them; "upflag" is lower case in every table.
  static constexpr const char* kSchema =
      "CREATE TABLE hi_inspection_room (id INTEGER, batch_id INTEGER, building_id INTEGER,"
      " room_id INTEGER, house_layout_id INTEGER, room_num TEXT, room_name TEXT, floor_no TEXT,"
      " unit_no TEXT, customer_name TEXT, customer_phone TEXT, status_code TEXT,"
      " product_type TEXT, online_inspection_materials_status INTEGER,"
      " online_inspection_materials_remark TEXT, floor_sort INTEGER, upflag INTEGER,"
      " last_modified_time INTEGER, is_deleted INTEGER);"
      "CREATE TABLE hi_order (id INTEGER, unid TEXT, batch_id INTEGER, company_id TEXT,"
      " project_id INTEGER, stage_id INTEGER, room_id INTEGER, inspection_room_id INTEGER,"
      " position_id TEXT, pos_production_id INTEGER, problem_id INTEGER,"
      " responsibility_party_id INTEGER, maintenance_party_id INTEGER, engineer_id INTEGER,"
      " status TEXT, order_title TEXT, order_remark TEXT, remark TEXT, accepted_time INTEGER,"
      " assignment_time INTEGER, cancelled_time INTEGER, cancelled_engineer_id INTEGER,"
      " cancelled_reason TEXT, finished_time INTEGER, fixed_finished_time INTEGER,"
      " fixed_engineer_id INTEGER, fixed_remark TEXT, recheck_time INTEGER,"
      " recheck_engineer_id INTEGER, recheck_remark TEXT, abnormal_closed_engineer_id INTEGER,"
      " abnormal_closed_time INTEGER, abnormal_closed_reason TEXT, is_givein_acception INTEGER,"
      " is_onsite_finished INTEGER, is_compensation_need INTEGER, coordinate_x TEXT,"
      " coordinate_y TEXT, upflag INTEGER, last_modified_time INTEGER, is_deleted INTEGER);"
      "CREATE TABLE hi_order_img (id INTEGER, unid TEXT, order_unid TEXT, img_type INTEGER,"
      " img_url TEXT, photo_url TEXT, upflag INTEGER, last_modified_time INTEGER,"
      " is_deleted INTEGER);"
      "CREATE TABLE hi_order_activate_log (id INTEGER, order_id INTEGER,"
      " original_order_id INTEGER, approval_status INTEGER, reason TEXT, visit_time TEXT,"
      " visit_time_period INTEGER, remark TEXT, created_by TEXT, created_time INTEGER,"
      " last_modified_by TEXT, upflag INTEGER, last_modified_time INTEGER, is_deleted INTEGER);"
      "CREATE TABLE hi_reception_record (id INTEGER, batch_id INTEGER, room_id INTEGER,"
      " inspection_room_id INTEGER, status INTEGER, reception_time INTEGER, engineer_id TEXT,"
      " photo_url TEXT, signed_file_url TEXT, upflag INTEGER, last_modified_time INTEGER,"
      " is_deleted INTEGER);"
      "CREATE TABLE hi_delivery_record (id INTEGER, inspection_room_id INTEGER, room_id INTEGER,"
      " batch_id INTEGER, house_type INTEGER, company_id TEXT, cst_reaction_code TEXT,"
      " engineer_id TEXT, engineer_phone TEXT, status_code TEXT, situation_code TEXT,"
      " delivery_situation_description TEXT, visit_time INTEGER, delivery_time INTEGER,"
      " express_sign_time INTEGER, advicenote_mail_time INTEGER,"
      " first_contact_recheck_time INTEGER, room_receiver TEXT, img_url TEXT,"
      " signed_file_url TEXT, description TEXT, remark TEXT, gas_meter_degree TEXT,"
      " gas_meter_num TEXT, watermeter_degree TEXT, watermeter_num TEXT, ammeter_degree TEXT,"
      " ammeter_num TEXT, is_key_left INTEGER, key_info TEXT, upflag INTEGER,"
      " last_modified_time INTEGER, is_deleted INTEGER);"
      "CREATE TABLE hi_unaccepted_record (id INTEGER, unid TEXT, batch_id INTEGER,"
      " room_id INTEGER, inspection_room_id INTEGER, inspection_engineer_id INTEGER,"
      " inspection_engineer_name TEXT, pending_accept_reason_id TEXT, remark TEXT,"
      " reported_time INTEGER, is_signed INTEGER, upflag INTEGER, last_modified_time INTEGER,"
      " is_deleted INTEGER);"
      "CREATE TABLE base_position (id INTEGER, name TEXT, imageName TEXT, type TEXT,"
      " status TEXT, flag TEXT, classify TEXT, pelor_company__id TEXT, sort_field INTEGER,"
      " upflag INTEGER, last_modified_time INTEGER, is_deleted INTEGER);"
      "CREATE TABLE base_pos_production (id INTEGER, name TEXT, status TEXT, position_id TEXT,"
      " pelor_company_id INTEGER, sort_field INTEGER, upflag INTEGER,"
      " last_modified_time INTEGER, is_deleted INTEGER);"
      "CREATE TABLE base_problem (id INTEGER, name TEXT, status TEXT, pos_production_id INTEGER,"
      " pelor_company_id TEXT, sort_field INTEGER, upflag INTEGER, last_modified_time INTEGER,"
      " is_deleted INTEGER);"
      "CREATE TABLE base_builder (id INTEGER, name TEXT, short_name TEXT, type_txt INTEGER,"
      " principal TEXT, contactor TEXT, phone TEXT, company_id TEXT, status_code TEXT,"
      " status INTEGER, upflag INTEGER, last_modified_time INTEGER, is_deleted INTEGER);"
      "CREATE TABLE base_scope_responsibilit (id INTEGER, pos_production_id INTEGER,"
      " building_id INTEGER, builder_id INTEGER, upflag INTEGER, last_modified_time INTEGER,"
      " is_deleted INTEGER);"
      "CREATE TABLE base_project_layout (id INTEGER, img_url TEXT, width_ratio TEXT,"
      " hight_ratio TEXT, decoration_standard_code TEXT, project_id TEXT, upflag INTEGER,"
      " last_modified_time INTEGER, is_deleted INTEGER);"
      "CREATE TABLE base_layout_coordinate (id INTEGER, position INTEGER, left_x TEXT,"
      " left_y TEXT, right_x TEXT, right_y TEXT, polygon_points TEXT, layout_id INTEGER,"
      " company_id TEXT, upflag INTEGER, last_modified_time INTEGER, is_deleted INTEGER);"
      "CREATE TABLE base_check_position (id INTEGER, position_id TEXT,"
      " project_layout_Id INTEGER, company_id TEXT, upflag INTEGER,"
      " last_modified_time INTEGER, is_deleted INTEGER);";
};
