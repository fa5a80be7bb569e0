/*
 * Drives the house upload control against a batch database: a test inserts rows, collects the
 * changed ones, hands in a server reply or an object path, then reads the tables back to see which
 * flags moved. In most of these rows upflag 2 marks a change waiting to go up and 4 a confirmed
 * one. A test calls open() first, because it makes the batch and ties the control to it.
 * queryChangeInfo() comes before any reply is saved, since the reply is judged against the rows it
 * collected.
 */
#include <gtest/gtest.h>

#include "storage/merge/PLBuildingDataUploadControl.h"
#include "tests/storage/merge/MergeFixture.h"

namespace {

class HouseUploadTest : public MergeTest {
 protected:
  // Stays void because ASSERT_TRUE can only be used in a function that returns nothing.
  void open(const std::string& rows) {
    path_ = makeBatch(kHouseKey, kHouseSchema, rows);
    auto building = PLBaseInfoModel::model();
    // The key links the two halves: the batch was made under it and the building carries it, which
    // is how the control reaches that database.
    building->dbUrl = kHouseKey;
    control_ = PLBuildingDataUploadControl::modelControl();
    control_->setCheckModel(building);
    ASSERT_TRUE(control_->dbm());
  }
  std::string table(const std::string& name, const std::string& columns) {
    return tableJSON(path_, name, columns);
  }
  // Joins the row keys with a space after each, so one string comparison checks content, order and
  // count: two orders give "o1 o2 ", an empty list gives "".
  template <typename R>
  static std::string keys(const std::vector<std::shared_ptr<R>>& rows) {
    std::string out;
    for (const auto& r : rows) {
      // Decided at compile time for each row type: rows with a unid print it, or "-" when it is
      // unset, and the others, such as rooms, print their numeric ID.
      if constexpr (requires { r->unid; }) {
        out += r->unid.value_or("-") + " ";
      } else {
        out += std::to_string(r->ID) + " ";
      }
    }
    return out;
  }

  std::string path_;
  std::shared_ptr<PLBuildingDataUploadControl> control_;
};

TEST_F(HouseUploadTest, CollectionTakesChangedRowsThatAreNotDeleted) {
  open(
      "INSERT INTO hi_inspection_room (id, upflag, is_deleted) VALUES"
      " (1, 2, 0), (2, 2, 1), (3, 2, NULL), (4, 4, 0);"
      "INSERT INTO hi_order (id, unid, upflag, is_deleted) VALUES (0, 'o1', 2, 0), (0, 'o2', 4, 0);"
      "INSERT INTO hi_order_img (unid, order_unid, upflag, is_deleted) VALUES"
      " ('p1', 'o1', 2, 0), ('p2', 'o2', 2, 0), ('p3', 'o1', 4, 0);");
  control_->queryChangeInfo();
  // Room 3 stays out as well: a NULL is_deleted does not pass for 0. Room 4 is not deleted but has
  // no pending change.
  EXPECT_EQ(keys(control_->hi_inspection_room()), "1 ");
  EXPECT_EQ(keys(control_->hi_order()), "o1 ");
  // A changed photo goes only with a changed problem order.
  EXPECT_EQ(keys(control_->hi_order_img()), "p1 ");
  EXPECT_TRUE(control_->needUpload());
}

TEST_F(HouseUploadTest, NeedUploadAndPhotosFollowTheChangedRows) {
  open(
      "INSERT INTO hi_reception_record (id, upflag, is_deleted) VALUES (5, 2, 0);"
      "INSERT INTO hi_order_img (unid, order_unid, upflag, is_deleted) VALUES ('p1', 'o1', 2, 0);");
  int calls = 0;
  // The callback runs exactly once, before queryChangeInfo() returns, so the count can be checked
  // straight away.
  control_->queryChangeInfo([&](const os::Value& a, const os::Value& b) {
    EXPECT_TRUE(a.is_null() && b.is_null());
    ++calls;
  });
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(control_->needUpload());  // one reception only
  // Photo p1 is flagged, but no order o1 exists to carry it.
  EXPECT_TRUE(control_->hi_order_img().empty());

  // Only the reception is settled here. p1 keeps its flag 2, so the false below also shows that a
  // photo without a changed order does not ask for an upload.
  control_->dbm()->executeStatements("UPDATE hi_reception_record SET upflag = 4");
  control_->queryChangeInfo();
  EXPECT_FALSE(control_->needUpload());
}

TEST_F(HouseUploadTest, VerdictsMarkAcceptedRowsAndWriteServerIdsBack) {
  open(
      "INSERT INTO hi_inspection_room (id, room_name, upflag, is_deleted) VALUES (12, 'a', 2, 0), "
      "(13, 'b', 2, 0);"
      "INSERT INTO hi_order (id, unid, order_title, upflag, is_deleted) VALUES"
      " (0, 'o1', 't1', 2, 0), (0, 'o2', 't2', 2, 0);");
  control_->queryChangeInfo();
  // Ids come both as text and as numbers, and one table holds a value that is no list; the other
  // tables must still be handled.
  const os::Value reply = *os::parseJSON(R"({
    "hi_inspection_room": [{"id": "12", "resultCode": 1}, {"id": 13, "resultCode": 0}],
    "hi_order": [{"unid": "o1", "resultCode": 1, "id": 501}, {"unid": "o2", "resultCode": 1, "id": "502"}],
    "hi_reception_record": "not a list"
  })");
  // Room 13 is refused: the answer is partial and that room keeps its flag.
  EXPECT_TRUE(control_->saveAllUploadObjectsWithDictionary(reply));
  EXPECT_EQ(table("hi_inspection_room", "id, upflag"),
            R"([{"id":12,"upflag":4},{"id":13,"upflag":2}])");
  // Both orders start with id 0, so only the unid can tell them apart. The server ids 501 and
  // "502" both end up as numbers in the id column.
  EXPECT_EQ(table("hi_order", "id, unid, upflag"),
            R"([{"id":501,"unid":"o1","upflag":4},{"id":502,"unid":"o2","upflag":4}])");
  // The next collection finds the refused room only.
  control_->queryChangeInfo();
  EXPECT_EQ(keys(control_->hi_inspection_room()), "13 ");
  EXPECT_EQ(keys(control_->hi_order()), "");
}

TEST_F(HouseUploadTest, AnswerCompletenessDecidesTheResult) {
  open(
      "INSERT INTO hi_order (id, unid, upflag, is_deleted) VALUES (0, 'o1', 2, 0), (0, 'o2', 2, "
      "0);");
  struct Case {
    const char* reply;
    bool partial;
  };
  // In the last case two verdicts answer two collected rows, so the result is not partial,
  // although o9 was never collected and o2 got no verdict of its own.
  const Case cases[] = {
      {R"({"hi_order": [{"unid": "o1", "resultCode": 1}, {"unid": "o2", "resultCode": 1}]})",
       false},
      {R"({"hi_order": [{"unid": "o1", "resultCode": 1}]})", true},  // one verdict fewer
      {R"({})", true},
      {R"({"hi_order": [{"unid": "o1", "resultCode": 1}, {"unid": "o9", "resultCode": 5}]})",
       false},
  };
  for (const auto& c : cases) {
    // An earlier case may have moved the orders to 4; without this reset the next collection would
    // be empty and no verdict could be missing.
    control_->dbm()->executeStatements("UPDATE hi_order SET upflag = 2");
    control_->queryChangeInfo();
    EXPECT_EQ(control_->saveAllUploadObjectsWithDictionary(*os::parseJSON(c.reply)), c.partial)
        << c.reply;
  }
}

TEST_F(HouseUploadTest, PhotoRowsAreMarkedByTheirObjectPath) {
  open(
      "INSERT INTO hi_order (unid, upflag, is_deleted) VALUES ('o1', 2, 0);"
      "INSERT INTO hi_order_img (unid, order_unid, img_url, upflag, is_deleted) VALUES"
      " ('p1', 'o1', 'k/a.png', 2, 0), ('p2', 'o1', 'k/a.png', 2, 0), ('p3', 'o1', 'k/b.png', 2, "
      "0);");
  control_->queryChangeInfo();
  // One path can stand for several rows: p1 and p2 share it and are both marked by this single
  // call.
  control_->updateDbImageDatasWithImagePaths("k/a.png");
  EXPECT_EQ(table("hi_order_img", "unid, upflag"),
            R"([{"unid":"p1","upflag":4},{"unid":"p2","upflag":4},{"unid":"p3","upflag":2}])");
}

TEST_F(HouseUploadTest, MaterialsAreSelectedAndUpdatedByUnidWithBoundValues) {
  open(
      "INSERT INTO hi_inspection_room (id, online_inspection_materials_status) VALUES (1, 0), (2, "
      "0), (3, 0);"
      "INSERT INTO hi_online_inspect_room_materials (unid, inspectionRoomId, approvalStatus, "
      "upflag, isDeleted) VALUES"
      " ('m1', 1, -1, 2, 0), ('m2', 2, 0, 2, 0), ('m3', 3, -1, 1, 1), ('x\") OR (\"1', 3, 0, 1, "
      "0);");
  std::string oss;
  control_->queryMaterialNeedToUploadOSS(
      [&](const auto& rows, const os::Value&) { oss = keys(rows); });
  // Only m1 is flagged 2, not deleted and at approval status -1. m2 has status 0 and drops out
  // here, yet it still goes to the server below.
  EXPECT_EQ(oss, "m1 ");
  std::string server;
  control_->queryMaterialNeedToUploadServer(
      [&](const auto& rows, const os::Value&) { server = keys(rows); });
  EXPECT_EQ(server, "m1 m2 ");

  // Each unid matches on its own; text that looks like SQL matches nothing but itself.
  control_->updateRoomApprovalStatusTo(1, {"m1", "m2"});
  control_->updateMaterialUpFlagTo(4, {"m1", "m2", "x\") OR (\"1"});
  // An empty list changes nothing, so 9 must not show up in any room.
  control_->updateRoomApprovalStatusTo(9, {});
  EXPECT_EQ(table("hi_inspection_room", "id, online_inspection_materials_status"),
            R"([{"id":1,"online_inspection_materials_status":1},)"
            R"({"id":2,"online_inspection_materials_status":1},)"
            R"({"id":3,"online_inspection_materials_status":0}])");
  // m3 staying at 1 is the telling row: it would change too if the odd unid were read as an OR
  // condition.
  EXPECT_EQ(table("hi_online_inspect_room_materials", "unid, upflag"),
            R"([{"unid":"m1","upflag":4},{"unid":"m2","upflag":4},{"unid":"m3","upflag":1},)"
            R"({"unid":"x\") OR (\"1","upflag":4}])");
}

TEST_F(HouseUploadTest, WithoutADatabaseNothingIsCollected) {
  control_ = PLBuildingDataUploadControl::modelControl();
  control_->setCheckModel(nullptr);
  control_->queryChangeInfo();
  EXPECT_FALSE(control_->needUpload());
  bool called = false;
  control_->queryMaterialNeedToUploadServer([&](const auto& rows, const os::Value&) {
    called = true;
    EXPECT_TRUE(rows.empty());
  });
  // The callback still runs, with an empty list, so a caller that waits for it can go on.
  EXPECT_TRUE(called);
  // An empty reply is partial only when rows were collected; here there were none to answer for.
  EXPECT_FALSE(control_->saveAllUploadObjectsWithDictionary(os::Value::object()));
}

}  // namespace
