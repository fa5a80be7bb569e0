/*
 * Runs the second-line batch control against a SQLite file built from a schema and the rows of the
 * test. open() writes the file, makes its building the current one of the session and only then
 * creates the control, which finds its database through that session. A test calls the control and
 * checks the tables through connections of its own, so it sees committed data only. Calls of the
 * upload hook are collected beside it, which lets the tests tell when and how often a write
 * announces itself.
 */
#include "storage/db/rx/PLRXBatchControl.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "foundation/session/PLSingleton.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Format.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"
#include "tests/storage/db/DBTestFixture.h"

namespace {

// The tables of a downloaded second-line batch file, already at the newest schema version; the
// space kind is a text column, as some server files declare it.
constexpr const char* kSchema =
    "CREATE TABLE rx_cka_batch_room (id INTEGER, batch_id TEXT, room_id TEXT, name TEXT,"
    " sales_floor TEXT, unit_name TEXT, check_status TEXT, company_id TEXT, room_type INTEGER,"
    " space_point_type TEXT, floor_sort INTEGER, upflag INTEGER, last_modified_time INTEGER,"
    " is_deleted INTEGER);"
    "CREATE TABLE rx_cka_batch_preset_room_standard_relation (id INTEGER, batch_id TEXT,"
    " company_id TEXT, preset_room_name TEXT, major_name TEXT, item_name TEXT,"
    " standard_name TEXT, check_way TEXT, problem_category TEXT, check_scope_require TEXT,"
    " check_status TEXT, is_equipment TEXT, upflag INTEGER, last_modified_time INTEGER,"
    " is_deleted INTEGER);"
    "CREATE TABLE rx_cka_batch_check_record (id INTEGER, batch_id TEXT, unid TEXT, room_id TEXT,"
    " room_name TEXT, major_name TEXT, item_name TEXT, standard_name TEXT, check_status TEXT,"
    " equipment_code TEXT, company_id TEXT, created_time INTEGER, upflag INTEGER,"
    " last_modified_time INTEGER, is_deleted INTEGER);"
    "CREATE TABLE rx_cka_batch_check_order (id INTEGER, batch_id TEXT, unid TEXT, room_id TEXT,"
    " room_name TEXT, major_name TEXT, item_name TEXT, standard_name TEXT, equipment_code TEXT,"
    " problem_description TEXT, order_status TEXT, company_id TEXT, created_time INTEGER,"
    " upflag INTEGER, last_modified_time INTEGER, is_deleted INTEGER);"
    "CREATE TABLE rx_cka_batch_check_img (id INTEGER, unid TEXT, relation_unid TEXT,"
    " img_url TEXT, local_url TEXT, company_id TEXT, created_time INTEGER, upflag INTEGER,"
    " last_modified_time INTEGER, is_deleted INTEGER);"
    "CREATE TABLE rx_cka_batch_engineer_major_info (id INTEGER, batch_id TEXT, account_id TEXT,"
    " major_names TEXT, company_id TEXT, last_modified_time INTEGER, is_deleted INTEGER);"
    "CREATE TABLE rx_cka_batch_room_equipment_info (id INTEGER(20), batch_id INTEGER(20),"
    " room_id INTEGER(20), name TEXT(255,0), code TEXT(100,0), company_id TEXT(32,0),"
    " last_modified_time INTEGER(20), is_deleted INTEGER(4), PRIMARY KEY(id));"
    "CREATE TABLE rx_cka_all_major_item (id INTEGER(20), major_name TEXT(100,0),"
    " item_name TEXT(100,0), PRIMARY KEY(id));"
    "CREATE TABLE cka_corpus (id INTEGER(20), problem_desc TEXT(255,0), use_times INTEGER(20),"
    " last_modified_time INTEGER(20), upFlag integer, is_deleted integer, PRIMARY KEY(id));";

// A room of batch 5, company 7, room type 1 unless given.
std::string room(const std::string& id, const std::string& floor, int floorSort,
                 const std::string& unit = "", const std::string& state = "1",
                 const std::string& kind = "1", int type = 1) {
  // One id gives the row id, the room id with an R before it, and the name. The values are pasted
  // into the text unescaped, so they must not contain a single quote.
  return os::format(
      "INSERT INTO rx_cka_batch_room (id, batch_id, room_id, name, sales_floor, unit_name,"
      " check_status, company_id, room_type, space_point_type, floor_sort, is_deleted) VALUES"
      " (%@, '5', 'R%@', '%@', '%@', '%@', '%@', '7', %d, '%@', %d, 0);",
      id, id, id, floor, unit, state, type, kind, floorSort);
}

// Ties a space kind to a discipline, an item and a standard text. The id is 1 in each such row,
// which the table accepts because its id column is no primary key.
std::string standard(const std::string& kind, const std::string& major, const std::string& item,
                     const std::string& text, const std::string& equipment = "0") {
  return os::format(
      "INSERT INTO rx_cka_batch_preset_room_standard_relation (id, batch_id, company_id,"
      " preset_room_name, major_name, item_name, standard_name, is_equipment, is_deleted) VALUES"
      " (1, '5', '7', '%@', '%@', '%@', '%@', '%@', 0);",
      kind, major, item, text, equipment);
}

class RXBatchControlTest : public DBTest {
 protected:
  static constexpr const char* kKey = "outer/cka/rx/rx_cka_batchId/5/6.db";

  void SetUp() override {
    DBTest::SetUp();
    auto user = PLUserModel::model();
    user->accountId = "501";
    user->setCompanyCode("7");
    PLSingleton::shareInstance().setUser(user);
  }

  // The batch file with `rows`, opened as the session's current batch building.
  void open(const std::string& rows = "") {
    path_ = os::fs::join(PLCurrentUserFilesPath(), kKey);
    // The old control is let go before its file is deleted and replaced, so that a test can call
    // open() several times.
    control_.reset();
    os::fs::removeItem(path_);
    os::fs::createDirectories(os::fs::parent(path_));
    makeFile(path_, std::string(kSchema) + rows, 3);
    auto building = PLRXBaseInfoModel::model();
    building->dbUrl = kKey;
    building->batchId = 5;
    building->companyId = 7;
    PLSingleton::shareInstance().setCurrentRXInfoModel(building);
    control_ = PLRXBatchControl::modelControl();
    control_->setShouldUpdateToServer([this](bool up) { hooks_.push_back(up); });
    ASSERT_TRUE(control_->dbm());
  }

  // Opens a second connection to the same file, so rows of a transaction still running on the
  // control's connection are not seen.
  std::vector<os::Value> select(const std::string& sql) {
    PLDatabase db(path_);
    EXPECT_TRUE(db.open());
    return rows(db, sql);
  }
  void run(const std::string& sql) {
    PLDatabase db(path_);
    ASSERT_TRUE(db.open());
    ASSERT_TRUE(db.executeStatements(sql)) << db.lastErrorMessage();
  }

  // Floors as "label: room ids" separated by " | ".
  static std::string floors(const std::optional<PLRXBatchControl::FloorGroups>& groups) {
    if (!groups) return "nothing";
    std::string out;
    for (const auto& floor : *groups) {
      if (!out.empty()) out += " | ";
      // The first room names its floor, so a group must not be empty. A missing label and an empty
      // one both print as kNoFloor, which shows as -9999 in the cases below.
      const std::string label = floor.front()->sales_floor.value_or("");
      out += (label.empty() ? PLRXBatchControl::kNoFloor : label) + ":";
      for (const auto& room : floor) out += " " + std::to_string(room->ID);
    }
    return out;
  }

  // What a query's block got, "not called" when it never ran; it must run at most once and
  // before the query returned.
  template <typename R, typename Query>
  std::string answer(Query query, const std::function<std::string(const R&)>& show) {
    int calls = 0;
    std::string out;
    // The block writes to locals of this function, which is why it has to run before query
    // returns. An empty pair of brackets means that it ran with no rows.
    query(PLRXBatchControl::Result<R>([&](const auto& rows) {
      ++calls;
      for (const auto& row : rows) out += (out.empty() ? "" : ", ") + show(*row);
    }));
    EXPECT_LE(calls, 1);
    return calls ? "[" + out + "]" : "not called";
  }

  static ui::ImagePtr image() { return ui::Image::filled(ui::Color::white(0.5), {3, 2}); }
  std::string photoFile(const std::string& key) {
    return os::fs::join(PLCurrentUserFilesPath(), key);
  }
  std::vector<std::string> photoFiles() {
    return os::fs::listDirectory(photoFile(PLRXBatchControl::kPhotoFolder));
  }

  std::string path_;
  std::shared_ptr<PLRXBatchControl> control_;
  std::vector<bool> hooks_;
};

TEST_F(RXBatchControlTest, FloorOrderComesFromFloorSortUnlessAFloorLacksOne) {
  struct Case {
    std::string rows;
    const char* floors;
  };
  const std::string sorted = room("1", "1", 1) + room("2", "2", 2) + room("3", "3", 3) +
                             room("4", "公共设施", 4) + room("5", "", 5);
  // In the last case -1 reads as -1, B1 as 0, 3 as 3 and 10 as 10, which gives that order where
  // text order would put 10 before 3. Rooms 1 and 6 share the label 3 and one group. Rooms without
  // a label form the group -9999, which comes last although its number is the lowest.
  const Case cases[] = {
      // The public-facilities floor first; a room without a label is in no floor.
      {sorted, "公共设施: 4 | 1: 1 | 2: 2 | 3: 3"},
      // One room at 0 switches to the labels, by their leading integer.
      {sorted + room("6", "-1", 0), "-1: 6 | 公共设施: 4 | 1: 1 | 2: 2 | 3: 3 | -9999: 5"},
      {room("1", "3", 0) + room("2", "-1", 0) + room("3", "10", 0) + room("4", "B1", 0) +
           room("5", "", 0) + room("6", "3", 0),
       "-1: 2 | B1: 4 | 3: 1 6 | 10: 3 | -9999: 5"},
  };
  for (const auto& c : cases) {
    open(c.rows);
    control_->setRoom_type("1");
    EXPECT_EQ(floors(control_->sortArrayByFloorWithUnit(std::nullopt, {}, true)), c.floors)
        << c.rows;
    EXPECT_EQ(floors(control_->floorList()), c.floors);
  }
}

TEST_F(RXBatchControlTest, UnitsStatesAndSpaceKinds) {
  // Rooms 1 to 3 belong to one unit, room 4 to the public facilities, room 5 to the unit 无, and
  // room 6 has no unit. Room 7 has room type 2 and must not show up once type 1 is set.
  open(room("1", "1", 0, "1单元", "1", "10") + room("2", "1", 0, "1单元", "2", "2") +
       room("3", "2", 0, "1单元", "", "1") + room("4", "1", 0, "公共设施", "3", "3") +
       room("5", "1", 0, "无", "1") + room("6", "2", 0, "", "3") +
       room("7", "1", 0, "1单元", "1", "1", 2));
  PLRXBatchControl& c = *control_;
  EXPECT_EQ(c.sortArrayByFloorWithUnit(std::nullopt, {}, true), std::nullopt);  // not loaded
  EXPECT_EQ(c.filterFloorArrayWithStatus("1"), std::nullopt);
  EXPECT_EQ(c.queryUnits(), std::nullopt);

  c.setRoom_type("1");
  // The units come without repeats, a missing one stands as 9999, and the public facilities are
  // not offered as a unit.
  EXPECT_EQ(c.queryUnits(), (std::vector<std::string>{"1单元", "9999", "无"}));
  // Kind 2 before kind 10; the room with an empty state is listed but counted nowhere.
  EXPECT_EQ(floors(c.sortArrayByFloorWithUnit("1单元", {}, true)), "1: 2 4 1 | 2: 3");
  // The first number is the total, followed by the counts for the states 1, 2 and 3: rooms 1, 2
  // and 4 give one each. Room 3 has no state, so the total is 3 although four rooms are listed.
  EXPECT_EQ(c.roomNumArray(), (std::vector<std::uint64_t>{3, 1, 1, 1, 0}));
  // The filter works on the result of the last sort, so room 6, also in state 3, is not found
  // until its unit is chosen.
  EXPECT_EQ(floors(c.filterFloorArrayWithStatus("3")), "1: 4");

  EXPECT_EQ(floors(c.sortArrayByFloorWithUnit("无", {}, true)), "1: 5 | 2: 6");
  EXPECT_EQ(c.roomNumArray(), (std::vector<std::uint64_t>{2, 1, 0, 1, 0}));
  // Floor 1 has no room in state 3 and disappears; when no floor is left, the answer is an empty
  // list and not a missing one.
  EXPECT_EQ(floors(c.filterFloorArrayWithStatus("3")), "2: 6");
  EXPECT_EQ(floors(c.filterFloorArrayWithStatus("2")), "");

  // A given list instead of every room.
  const auto all = *c.allList();
  EXPECT_EQ(all.size(), 6u);
  // The first and the last loaded room are 3 and 4. The empty unit does not narrow them, and the
  // other four rooms stay out because the last argument is false.
  EXPECT_EQ(floors(c.sortArrayByFloorWithUnit("", {all[0], all[5]}, false)), "1: 4 | 2: 3");
}

TEST_F(RXBatchControlTest, AnEngineersDisciplinesNarrowTheRooms) {
  const std::string building = room("1", "1", 0, "", "1", "A") + room("2", "1", 0, "", "1", "B") +
                               room("3", "1", 0, "", "1", "C") + standard("A", "土建", "墙", "s") +
                               standard("B", "电气", "灯", "s");
  struct Case {
    const char* engineer;
    const char* rooms;
  };
  // With 土建,给排水 the list is split at the comma: room 1 matches the first name, room 2 matches
  // neither, and room 3 stays since its kind has no standard. In the last case the engineer's list
  // is empty, which narrows nothing, and the row of account 502 does not count.
  const Case cases[] = {
      {"", "1 2 3"},
      // Rooms of the engineer's disciplines and rooms without any standard.
      {"INSERT INTO rx_cka_batch_engineer_major_info (batch_id, account_id, major_names,"
       " company_id, is_deleted) VALUES ('5', '501', '土建,给排水', '7', 0);",
       "1 3"},
      {"INSERT INTO rx_cka_batch_engineer_major_info (batch_id, account_id, major_names,"
       " company_id, is_deleted) VALUES ('5', '501', '', '7', 0), ('5', '502', '电气', '7', 0);",
       "1 2 3"},
  };
  for (const auto& c : cases) {
    open(building + c.engineer);
    control_->setRoom_type("1");
    std::string ids;
    control_->query([&](const auto& rooms) {
      for (const auto& r : rooms) ids += (ids.empty() ? "" : " ") + std::to_string(r->ID);
    });
    EXPECT_EQ(ids, c.rooms) << c.engineer;
    EXPECT_FALSE(control_->dbm()->isOpen());
  }
}

TEST_F(RXBatchControlTest, AnEquipmentStandardComesOncePerEquipment) {
  // 门 is marked as equipment and 墙 is not. Room 11 has three live pieces named 门 and a deleted
  // one; room 12 has only a 窗, which matches neither item.
  open(standard("K", "M", "门", "开关顺畅", "1") + standard("K", "M", "墙", "平整") +
       "INSERT INTO rx_cka_batch_room_equipment_info (id, batch_id, room_id, name, code,"
       " is_deleted) VALUES (1, 5, 11, '门', 'D1', 0), (2, 5, 11, '门', 'D2', 0),"
       " (3, 5, 11, '门', 'D3', 0), (4, 5, 11, '门', 'gone', 1), (5, 5, 12, '窗', 'W1', 0);");
  const auto show = [](const PLRXCkaBatchPresetRoomStandardRelation& s) {
    return s.item_name.value_or("") + "(" + s.equipment_code.value_or("") + ")";
  };
  const auto of = [&](const char* roomId) {
    return answer<PLRXCkaBatchPresetRoomStandardRelation>(
        [&](auto result) {
          control_->queryCkaBatchPresetRoomStandardByMajor("M", "5", "K", roomId, result);
        },
        show);
  };
  EXPECT_EQ(of("11"), "[墙(), 门(D1), 门(D2), 门(D3)]");
  // Without a matching piece the equipment standard is still listed once, with no code, so that it
  // is not lost.
  EXPECT_EQ(of("12"), "[墙(), 门()]");
  run("DROP TABLE rx_cka_batch_preset_room_standard_relation");
  EXPECT_EQ(of("11"), "[]");
}

TEST_F(RXBatchControlTest, SuggestionsAreTheTenMostUsedPhrasesOfTheTypedCharacters) {
  std::string phrases;
  // Phrase i is used i times, so the printed use count also tells which phrase came back; 25
  // phrases are more than the ten that are returned.
  for (int i = 1; i <= 25; ++i) {
    phrases += os::format(
        "INSERT INTO cka_corpus (id, problem_desc, use_times, is_deleted) VALUES (%d, '墙面%d裂缝',"
        " %d, 0);",
        i, i, i);
  }
  open(phrases +
       "INSERT INTO cka_corpus (id, problem_desc, use_times, is_deleted) VALUES"
       " (30, '墙裂', 99, 1), (31, '50%空鼓', 1, 0), (32, '5_0', 1, 0), (33, 'a\\b', 1, 0),"
       " (34, '500', 1, 0);");
  const auto typed = [&](const std::string& text) {
    return answer<PLRXCkaCorpus>([&](auto result) { control_->queryCkaCorpus(text, result); },
                                 [](const PLRXCkaCorpus& p) { return p.use_times.value_or(""); });
  };
  // The typed characters must occur in this order but may have others between them: 墙面25裂缝
  // contains 墙 and later 缝.
  EXPECT_EQ(typed("墙缝"), "[25, 24, 23, 22, 21, 20, 19, 18, 17, 16]");
  EXPECT_EQ(typed(""), "not called");
  // Typed wildcards and the escape character match only themselves.
  const auto phrase = [&](const std::string& text) {
    return answer<PLRXCkaCorpus>(
        [&](auto result) { control_->queryCkaCorpus(text, result); },
        [](const PLRXCkaCorpus& p) { return p.problem_desc.value_or(""); });
  };
  // Left as a wildcard, % would match the other phrases too, and _ would match any phrase with a
  // character in it.
  EXPECT_EQ(phrase("%"), "[50%空鼓]");
  EXPECT_EQ(phrase("_"), "[5_0]");
  EXPECT_EQ(phrase("\\"), "[a\\b]");
  // Each character is followed by a wildcard and one more stands in front; a typed % becomes \% so
  // that it matches itself. SQLite has no escape character for LIKE by default, so the statement
  // must name the backslash.
  EXPECT_EQ(PLRXBatchControl::addPercentEscapes("a%墙"), "%a%\\%%墙%");
}

TEST_F(RXBatchControlTest, OutsideValuesSelectExactlyTheirRows) {
  // The values hold quotes, LIKE wildcards and pieces of SQL, which would change the meaning of a
  // statement if they were pasted into it.
  const std::vector<std::string> values = {
      "plain", "a\"b", "it's", "100%", "x_y", "\" OR \"1\"=\"1", "'); DROP TABLE cka_corpus; --"};
  std::string rows;
  for (std::size_t i = 0; i < values.size(); ++i) {
    std::string quoted = values[i];
    // Doubles each single quote for the seeding text, as in it''s. The step of 2 passes over both
    // quotes; a step of 1 would find the second one again and never end.
    for (std::size_t at = 0; (at = quoted.find('\'', at)) != std::string::npos; at += 2)
      quoted.insert(at, "'");
    rows += os::format(
        "INSERT INTO rx_cka_batch_check_record (batch_id, unid, room_id, major_name, item_name,"
        " standard_name, equipment_code, is_deleted) VALUES ('5', 'r%ld', 'R', 'M', 'I', '%@',"
        " '', 0);"
        "INSERT INTO rx_cka_batch_check_order (batch_id, unid, room_id, major_name, item_name,"
        " standard_name, created_time, is_deleted) VALUES ('5', 'o%ld', 'R', '%@', 'I', 's', %ld,"
        " 0);",
        i, quoted, i, quoted, i);
  }
  open(rows);
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(answer<PLRXCkaBatchCheckRecord>(
                  [&](auto result) {
                    control_->queryCkaCheckRecord("5", "R", "", "M", "I", values[i], "", result);
                  },
                  [](const PLRXCkaBatchCheckRecord& r) { return r.unid.value_or(""); }),
              "[r" + std::to_string(i) + "]")
        << values[i];
  }
  // One parameter per listed discipline, newest first.
  EXPECT_EQ(answer<PLRXCkaBatchCheckOrder>(
                [&](auto result) {
                  // Neither value contains a comma, so the joined text splits back into exactly
                  // these two. Problem o5 was created at 5 and o1 at 1, hence the order.
                  control_->queryCkaCheckOrderByMajor("5", "R", "", values[1] + "," + values[5],
                                                      result);
                },
                [](const PLRXCkaBatchCheckOrder& o) { return o.unid.value_or(""); }),
            "[o5, o1]");
  // The value with DROP TABLE has been used in a query by now; a count of 0 comes from the empty
  // table, while a missing table would give no row.
  EXPECT_EQ(select("SELECT count(*) AS n FROM cka_corpus")[0]["n"], 0);  // still there

  // A grouping column must be a column of the table.
  open(standard("K", "土建", "墙", "s1") + standard("K", "土建", "地", "s2") +
       standard("K", "电", "灯", "s3"));
  // SQL parameters can stand for values but not for column names, so the column cannot be bound
  // like the other arguments.
  const auto grouped = [&](const std::string& column) {
    return answer<PLRXCkaBatchPresetRoomStandardRelation>(
        [&](auto result) {
          control_->queryCkaBatchPresetRoomStandardBytype(column, "5", "K", result);
        },
        [](const PLRXCkaBatchPresetRoomStandardRelation& s) { return s.major_name.value_or(""); });
  };
  EXPECT_EQ(grouped("major_name"), "[电, 土建]");
  os::setLogSink([](os::LogLevel, const std::string&) {});
  EXPECT_EQ(grouped("major_name\") --"), "[]");
  EXPECT_EQ(grouped("1"), "[]");
}

TEST_F(RXBatchControlTest, ProblemQueriesAndTheUploadFlag) {
  // Rows a and b name item and standard, c has both empty, e has an empty item and a NULL
  // standard, and d is deleted. An upflag of 2 marks a row as waiting for upload, and 4 does not.
  open(
      "INSERT INTO rx_cka_batch_check_order (batch_id, unid, room_id, major_name, item_name,"
      " standard_name, equipment_code, created_time, upflag, is_deleted) VALUES"
      " ('5', 'a', 'R', 'M', 'I', 'S', 'E1', 1, 2, 0), ('5', 'b', 'R', 'M', 'I', 'S', 'E2', 3, 4, "
      "0),"
      " ('5', 'c', 'R', 'M', '', '', '', 2, 4, 0), ('5', 'd', 'R', 'M', 'I', 'S', '', 4, 2, 1),"
      " ('5', 'e', 'R', 'M', '', NULL, '', 5, 4, 0);");
  const auto unids = [](const PLRXCkaBatchCheckOrder& o) { return o.unid.value_or(""); };
  // The empty equipment code does not narrow the result, so E1 and E2 are both found, the newer
  // first.
  EXPECT_EQ(
      answer<PLRXCkaBatchCheckOrder>(
          [&](auto r) { control_->queryCkaCheckOrder("5", "R", "", "M", "I", "S", "", r); }, unids),
      "[b, a]");
  EXPECT_EQ(answer<PLRXCkaBatchCheckOrder>(
                [&](auto r) { control_->queryCkaCheckOrder("5", "R", "", "M", "I", "S", "E1", r); },
                unids),
            "[a]");
  // true asks for problems without an item and a standard, where NULL counts like an empty text: e
  // from time 5, then c from time 2.
  EXPECT_EQ(answer<PLRXCkaBatchCheckOrder>(
                [&](auto r) { control_->queryCkaCheckOrder("5", "R", "", true, r); }, unids),
            "[e, c]");
  EXPECT_EQ(answer<PLRXCkaBatchCheckOrder>(
                [&](auto r) { control_->queryCkaCheckOrder("5", "R", "", false, r); }, unids),
            "[b, a]");
  // Deleted rows wait for upload too.
  EXPECT_EQ(
      answer<PLRXCkaBatchCheckOrder>(
          [&](auto r) { control_->queryCkaBatchCheckOrder("rx_cka_batch_check_order", r); }, unids),
      "[a, d]");
  // Here a missing table means that the block does not run, unlike the query for room standards,
  // which answers an empty list.
  EXPECT_EQ(answer<PLRXCkaBatchCheckOrder>(
                [&](auto r) { control_->queryCkaBatchCheckOrder("no_such_table", r); }, unids),
            "not called");
}

TEST_F(RXBatchControlTest, StoringPhotosTwiceLeavesTheFirstOnesDeleted) {
  open();
  const PLRXBatchControl::Images three = {image(), image(), image()};
  ASSERT_TRUE(control_->unid("P", three));
  // The second store marks the first three rows deleted and adds three new ones.
  ASSERT_TRUE(control_->unid("P", three));
  const auto stored = select(
      "SELECT is_deleted, upflag, count(*) AS n FROM rx_cka_batch_check_img WHERE"
      " relation_unid = 'P' GROUP BY is_deleted, upflag ORDER BY is_deleted");
  // Deleted rows carry flag 2 as well, so the deletion is uploaded like the new photos.
  EXPECT_EQ(os::toJSON(os::Value(stored)),
            R"([{"is_deleted":0,"upflag":2,"n":3},{"is_deleted":1,"upflag":2,"n":3}])");
  EXPECT_EQ(hooks_, (std::vector<bool>{true, true}));
  const auto live = control_->queryImagePathsWithProblemUnid("P");
  ASSERT_EQ(live.size(), 3u);
  for (const auto& key : live) {
    EXPECT_EQ(key.rfind("outer/cka/rx/image/", 0), 0u) << key;
    EXPECT_TRUE(ui::Image::fromFile(photoFile(key))) << key;
  }
  // Marking a row deleted leaves its file on disk, so both stores together have six.
  EXPECT_EQ(photoFiles().size(), 6u);
  const auto row = select("SELECT * FROM rx_cka_batch_check_img WHERE relation_unid = 'P'")[0];
  EXPECT_EQ(row["company_id"], "7");
  EXPECT_EQ(row["local_url"], row["img_url"]);
  // New rows are known by their unid; the numeric id stays empty.
  EXPECT_TRUE(row["id"].is_null());

  // No images: every photo of the owner ends up deleted.
  EXPECT_TRUE(control_->unid("P", {}));
  EXPECT_TRUE(control_->queryImagePathsWithProblemUnid("P").empty());
}

TEST_F(RXBatchControlTest, AFailedInsertKeepsTheOldPhotos) {
  open(
      "INSERT INTO rx_cka_batch_check_img (unid, relation_unid, img_url, upflag, is_deleted)"
      " VALUES ('a', 'P', 'k/a.png', 4, 0), ('b', 'P', 'k/b.png', 4, 0);");
  // The second new row of a store is refused.
  run("CREATE TRIGGER second BEFORE INSERT ON rx_cka_batch_check_img WHEN (SELECT count(*) FROM"
      " rx_cka_batch_check_img WHERE relation_unid = NEW.relation_unid AND is_deleted = 0) = 1"
      " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  os::setLogSink([](os::LogLevel, const std::string&) {});
  const std::string before =
      os::toJSON(os::Value(select("SELECT * FROM rx_cka_batch_check_img ORDER BY rowid")));
  // The old rows are marked deleted before the new ones go in, so the first insert sees 0 live
  // rows and passes, and the second sees 1 and is refused. With the old rows still live the count
  // would start at 2 and the trigger would not fire.
  EXPECT_FALSE(control_->unid("P", {image(), image(), image()}));
  EXPECT_EQ(os::toJSON(os::Value(select("SELECT * FROM rx_cka_batch_check_img ORDER BY rowid"))),
            before);
  EXPECT_TRUE(hooks_.empty());
  EXPECT_TRUE(photoFiles().empty());
}

// A photo that cannot be written (a full or read-only disk) fails the store, alone or inside a
// submit's transaction: no row, no file, no hook, the old photos as they were.
TEST_F(RXBatchControlTest, APhotoThatCannotBeWrittenStoresNothing) {
  for (const bool joined : {false, true}) {
    SCOPED_TRACE(joined);
    open(
        "INSERT INTO rx_cka_batch_check_img (unid, relation_unid, img_url, upflag, is_deleted)"
        " VALUES ('a', 'P', 'k/a.png', 4, 0);");
    os::setLogSink([](os::LogLevel, const std::string&) {});
    hooks_.clear();
    // Makes writes to the photo folder fail, so the failure comes from the photo and not from the
    // database.
    os::fs::failWritesOf(photoFile(PLRXBatchControl::kPhotoFolder));
    const std::string before =
        os::toJSON(os::Value(select("SELECT * FROM rx_cka_batch_check_img ORDER BY rowid")));
    auto problem = PLRXCkaBatchCheckOrder::model();
    problem->unid = "P";
    // When joined, the failed photo store ends the && chain, so the problem is not saved, and the
    // false result makes saveInTransaction fail as a whole.
    const bool saved = joined ? control_->saveInTransaction([&] {
      return control_->unid("P", {image(), image()}) &&
             control_->saveObjByUnid(problem, "rx_cka_batch_check_order");
    })
                              : control_->unid("P", {image(), image()});
    EXPECT_FALSE(saved);
    EXPECT_EQ(os::toJSON(os::Value(select("SELECT * FROM rx_cka_batch_check_img ORDER BY rowid"))),
              before);
    EXPECT_TRUE(select("SELECT * FROM rx_cka_batch_check_order").empty());
    EXPECT_TRUE(photoFiles().empty());
    EXPECT_TRUE(hooks_.empty());
    // The failure stays set until it is cleared and would reach the following pass.
    os::fs::clearFailingWrites();
  }
}

TEST_F(RXBatchControlTest, KeptPhotosStayAsTheyAre) {
  open(
      "INSERT INTO rx_cka_batch_check_img (unid, relation_unid, img_url, upflag, is_deleted)"
      " VALUES ('a', 'P', 'k/a.png', 4, 0), ('b', 'P', 'k/b.png', 4, 0),"
      " ('c', 'Q', 'k/a.png', 4, 0);");
  // The third argument lists keys to keep. Row a is kept with its flag 4, row b is deleted and
  // flagged 2 for upload, and row c has the same key as a but another owner, so it is not touched.
  EXPECT_TRUE(control_->unid("P", {image()}, {"k/a.png"}));
  const auto stored =
      select("SELECT unid, img_url, upflag, is_deleted FROM rx_cka_batch_check_img ORDER BY rowid");
  ASSERT_EQ(stored.size(), 4u);
  EXPECT_EQ(os::toJSON(os::Value(std::vector<os::Value>(stored.begin(), stored.begin() + 3))),
            R"([{"unid":"a","img_url":"k/a.png","upflag":4,"is_deleted":0},)"
            R"({"unid":"b","img_url":"k/b.png","upflag":2,"is_deleted":1},)"
            R"({"unid":"c","img_url":"k/a.png","upflag":4,"is_deleted":0}])");
  EXPECT_EQ(stored[3]["is_deleted"], 0);
  EXPECT_EQ(photoFiles(), std::vector<std::string>{os::stringOr(stored[3]["unid"]) + ".png"});
  EXPECT_EQ(control_->queryImagePathsWithProblemUnid("P"),
            (std::vector<std::string>{"k/a.png", os::stringOr(stored[3]["img_url"])}));
}

// One submit's rows go in together: a photo store joins the transaction, the hook waits for the
// commit, and a failed write takes back the rows and the files written before it.
TEST_F(RXBatchControlTest, ATransactionWritesAllOrNothing) {
  for (const bool fail : {false, true}) {
    SCOPED_TRACE(fail);
    open(
        "INSERT INTO rx_cka_batch_check_img (unid, relation_unid, img_url, upflag, is_deleted)"
        " VALUES ('a', 'O', 'k/a.png', 4, 0);");
    // The problem is the last of the three writes, so by the time it is refused the record and the
    // photo are already written inside the transaction.
    if (fail)
      run("CREATE TRIGGER refuse BEFORE INSERT ON rx_cka_batch_check_order BEGIN"
          " SELECT RAISE(ABORT, 'refused'); END;");
    os::setLogSink([](os::LogLevel, const std::string&) {});
    hooks_.clear();
    std::vector<std::string> seenAtHook;
    // Reads through a connection of its own while the hook runs: seeing problem O there shows that
    // the commit came first.
    control_->setShouldUpdateToServer([&](bool) {
      hooks_.push_back(true);
      for (const auto& row : select("SELECT unid FROM rx_cka_batch_check_order"))
        seenAtHook.push_back(os::stringOr(row["unid"]));
    });
    const std::string photosBefore =
        os::toJSON(os::Value(select("SELECT * FROM rx_cka_batch_check_img ORDER BY rowid")));
    // open() replaces the batch file but not the photo files, so the second pass starts with the
    // photo of the first, and the count is compared with this number.
    const auto filesBefore = photoFiles().size();
    auto record = PLRXCkaBatchCheckRecord::model();
    record->unid = "R";
    auto problem = PLRXCkaBatchCheckOrder::model();
    problem->unid = "O";
    const bool saved = control_->saveInTransaction([&] {
      return control_->saveObjByUnid(record, "rx_cka_batch_check_record") &&
             control_->unid("O", {image()}) &&
             control_->saveObjByUnid(problem, "rx_cka_batch_check_order");
    });
    EXPECT_EQ(saved, !fail);
    EXPECT_EQ(select("SELECT * FROM rx_cka_batch_check_record").size(), fail ? 0u : 1u);
    EXPECT_EQ(select("SELECT * FROM rx_cka_batch_check_order").size(), fail ? 0u : 1u);
    if (fail) {
      EXPECT_EQ(
          os::toJSON(os::Value(select("SELECT * FROM rx_cka_batch_check_img ORDER BY rowid"))),
          photosBefore);
      EXPECT_EQ(photoFiles().size(), filesBefore);
      EXPECT_TRUE(hooks_.empty());
    } else {
      EXPECT_EQ(control_->queryImagePathsWithProblemUnid("O").size(), 1u);
      EXPECT_EQ(photoFiles().size(), filesBefore + 1);
      // The photo store inside the transaction does not call the hook by itself, so there is one
      // call for all three writes.
      EXPECT_EQ(hooks_.size(), 1u);
      EXPECT_EQ(seenAtHook, std::vector<std::string>{"O"});
    }
    // The next store runs a transaction of its own again.
    EXPECT_TRUE(control_->unid("Q", {}));
  }
}

TEST_F(RXBatchControlTest, ABackgroundQueryDuringAMainThreadWriteSeesWholeRows) {
  open();
  const PLRXBatchControl::Images three = {image(), image(), image()};
  ASSERT_TRUE(control_->unid("P", three));
  std::atomic<bool> done{false};
  std::atomic<int> reads{0};
  std::vector<std::size_t> seen;
  std::thread reader([&] {
    // Goes on until the writer is done and at least one read was made, so a slow thread start
    // cannot end the loop without a check.
    while (!done || reads == 0) {
      const std::size_t live = control_->queryImagePathsWithProblemUnid("P").size();
      // A store takes three rows away and adds three within one transaction, so 3 is the one right
      // count; 0 or 1 would be a store seen half done.
      if (live != 3) seen.push_back(live);
      ++reads;
    }
  });
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(control_->unid("P", three));
  done = true;
  // seen is a plain vector that the reader fills, so it may be read only after the join.
  reader.join();
  EXPECT_TRUE(seen.empty()) << "a reader saw " << seen.front() << " live photos";
}

TEST_F(RXBatchControlTest, UpdatingARowCallsTheHookFirstAndClosesTheDatabase) {
  open(
      "INSERT INTO rx_cka_batch_check_order (unid, problem_description, upflag) VALUES"
      " ('o1', 'old', 4), ('o2', 'other', 4);");
  auto problem = PLRXCkaBatchCheckOrder::model();
  problem->unid = "o1";
  problem->problem_description = "new";
  problem->setUpFlag(2);
  std::string seenAtHook;
  control_->setShouldUpdateToServer([&](bool) {
    // The hook reads the row through its own connection. It still finds old, so here the hook
    // comes before the write, unlike a photo store, which calls it after the commit.
    seenAtHook = os::stringOr(select(
        "SELECT problem_description FROM rx_cka_batch_check_order")[0]["problem_description"]);
  });
  EXPECT_TRUE(control_->updateCkaModel(problem, "rx_cka_batch_check_order"));
  EXPECT_EQ(seenAtHook, "old");
  EXPECT_FALSE(control_->dbm()->isOpen());
  EXPECT_EQ(os::toJSON(os::Value(
                select("SELECT unid, problem_description, upflag FROM rx_cka_batch_check_order"))),
            R"([{"unid":"o1","problem_description":"new","upflag":2},)"
            R"({"unid":"o2","problem_description":"other","upflag":4}])");
}

TEST_F(RXBatchControlTest, WithoutADatabaseNothingAnswers) {
  PLSingleton::shareInstance().setCurrentRXInfoModel(PLRXBaseInfoModel::model());
  auto control = PLRXBatchControl::modelControl();
  ASSERT_FALSE(control->dbm());
  bool called = false;
  control->queryCkaCorpus("a", [&](const auto&) { called = true; });
  control->queryCkaBatchPresetRoomStandardByMajor("M", "5", "K", "R",
                                                  [&](const auto&) { called = true; });
  control->queryCompleteItemBytype("item_name", [&](const auto&) { called = true; });
  EXPECT_FALSE(called);
  control->setRoom_type("1");
  // Setting the type still counts as loading, so the list is empty and not missing.
  EXPECT_EQ(control->allList(), PLRXBatchControl::Rooms{});
  EXPECT_FALSE(control->updateCkaModel(PLRXCkaBatchCheckOrder::model(), "t"));
  // The files are written, the answer is NO.
  EXPECT_FALSE(control->unid("P", {image()}));
  EXPECT_EQ(photoFiles().size(), 1u);
  // With no images there is nothing to store, so the answer is YES even here.
  EXPECT_TRUE(control->unid("P", {}));
}

}  // namespace
