// The row records of a house-inspection batch database, written into and read back from the
// batch file.
#include <gtest/gtest.h>

#include "platform/os/Clock.h"
#include "storage/db/house/PLAreaIdNameModel.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/db/house/PLBuildingControl.h"
#include "storage/db/house/PLHouseInvalidModel.h"
#include "storage/db/house/PLInspectMaterialModel.h"
#include "storage/db/house/PLPositionModel.h"
#include "storage/db/house/PLRealRoomModel.h"
#include "storage/db/house/PLReceptioninfoModel.h"
#include "tests/storage/db/HouseBatchFixture.h"

namespace {

class HouseRecordsTest : public HouseBatchTest {};

TEST(PLProblemlogModel, StateTextsAndIcons) {
  struct Case {
    std::optional<std::string> code;
    const char* text;
    const char* icon;
  };
  // ZT10 to ZT50 have texts of their own, and everything else, including an empty or missing code,
  // gets the closing text. Icons fall back earlier: from ZT50 on they are the one ZT10 uses, so an
  // icon alone does not identify a state.
  const Case cases[] = {
      {"ZT10", "待派单", "house_sendimage"},           {"ZT20", "待整改", "house_repairimage"},
      {"ZT30", "已整改", "house_haveRepairimage"},     {"ZT40", "已通过", "house_passimage"},
      {"ZT50", "已作废", "house_sendimage"},           {"ZT60", "非正常关闭", "house_sendimage"},
      {"ZT70", "非正常关闭", "house_sendimage"},       {"", "非正常关闭", "house_sendimage"},
      {std::nullopt, "非正常关闭", "house_sendimage"},
  };
  for (const auto& c : cases) {
    const std::string label = c.code.value_or("(nil)");
    EXPECT_EQ(PLProblemlogModel::problemStatus(c.code), c.text) << label;
    EXPECT_EQ(PLProblemlogModel::imageNameForProblemStatus(c.code), c.icon) << label;
  }
}

TEST_F(HouseRecordsTest, RoomRowsReadBackWithEmptyUnitAndFloorAndNoTransientFlags) {
  // The two empty fields come about differently: floor_no is written as NULL, while unit_no is not
  // given at all. Both have to read back as "".
  insert("hi_inspection_room",
         {{"id", 12}, {"room_name", "101"}, {"upflag", 2}, {"floor_no", nullptr}});
  auto control = PLBuildingControl::modelControl();
  std::shared_ptr<PLRealRoomModel> room;
  control->dbm()->query("*", "hi_inspection_room", PLSqlCondition(), [&](PLResultSet& rows) {
    ASSERT_TRUE(rows.next());
    room = PLRealRoomModel::fromDictionary(rows.resultDictionary());
  });
  // A failed ASSERT inside the callback leaves only the callback, so the room is checked again
  // here before it is used.
  ASSERT_TRUE(room);
  EXPECT_EQ(room->ID, 12);
  EXPECT_EQ(room->unit_no, "");
  EXPECT_EQ(room->floor_no, "");
  // The row's column is "upflag"; the room's own key is "upFlag", so a row read back leaves it.
  EXPECT_EQ(room->upFlag(), 0);

  // Transient flags are set on the object only: never written, never read.
  room->hadChecked = room->hadRecepted = room->hadDelivered = true;
  room->setUpFlag(2);
  const os::Value body = room->toDictionary();
  for (const char* key : {"hadChecked", "hadRecepted", "hadDelivered"})
    EXPECT_EQ(body.count(key), 0u) << key;
  EXPECT_EQ(body["upFlag"], 2);
  // The table still holds one row afterwards, so saving a room with a known id replaces its row.
  // The key "upFlag" reaches the column "upflag" because SQLite ignores case in column names, and
  // the empty unit is written as "" where the row had no value before.
  EXPECT_TRUE(control->saveObj(room, "hi_inspection_room"));
  EXPECT_EQ(os::toJSON(os::Value(select("SELECT id, upflag, unit_no FROM hi_inspection_room"))),
            R"([{"id":12,"upflag":2,"unit_no":""}])");
  // A boolean, a number and a text are tried, so no form of "true" in a body can switch a flag on.
  const auto fromBody = PLRealRoomModel::fromDictionary(
      {{"hadChecked", true}, {"hadRecepted", 1}, {"hadDelivered", "true"}});
  EXPECT_FALSE(fromBody->hadChecked || fromBody->hadRecepted || fromBody->hadDelivered);
}

TEST(PLRealRoomModel, NewRecordsOfARoomCarryItsKeys) {
  PLRealRoomModel room;
  // The two room keys differ on purpose: the record's own id 12 becomes inspection_room_id, while
  // room_id 880 is passed on under its own name. Swapping them would tie the new record to another
  // room.
  room.ID = 12;
  room.room_id = 880;
  room.batch_id = 3;
  // The room's state must not travel to the new records. Comparing whole JSON texts, with records
  // built from just the three keys, would reveal it or any other copied field.
  room.status_code = "YZ20";
  const auto problem = room.createAProblemlogModel();
  EXPECT_EQ(os::toJSON(problem->toDictionary()),
            PLProblemlogModel::fromDictionary(
                {{"batch_id", 3}, {"room_id", 880}, {"inspection_room_id", 12}})
                ->toJSONString());
  const auto reason = room.createAnUnacceptedReasonModel();
  EXPECT_EQ(reason->toJSONString(),
            PLUnacceptedReasonModel::fromDictionary(
                {{"batch_id", 3}, {"room_id", 880}, {"inspection_room_id", 12}})
                ->toJSONString());
}

class ResourceIdTest : public TestFixture {};

TEST_F(ResourceIdTest, RoomIdMillisecondsAndTwoRandomDigits) {
  os::Clock::setVirtualNow(1767225600.5);
  PLRealRoomModel room;
  room.ID = 12;
  // The number is padded to two digits, 5 becoming "05", so the id keeps its length for a given
  // room: "12", then the 13 digits of the time, then two digits.
  EXPECT_EQ(room.createAResourceID(5),
            "12"
            "1767225600500"
            "05");
  EXPECT_EQ(room.createAResourceID(99),
            "12"
            "1767225600500"
            "99");
  // Without an argument the last two digits are random, so only the length, 2 + 13 + 2 = 17, and
  // the fixed first 15 characters can be checked.
  const std::string random = room.createAResourceID();
  ASSERT_EQ(random.size(), 17u);
  EXPECT_EQ(random.substr(0, 15), "121767225600500");
}

// Which key carries the upload flag in rows and bodies, and whether a row read back fills it.
TEST(PLHouseRecords, UploadFlagKeys) {
  struct Case {
    const char* label;
    std::shared_ptr<PLDBBaseModel> record;
    const char* flagKey;
  };
  // The photo record alone uses the lower-case "upflag"; the others write "upFlag". Code that
  // reads a body by key has to know which record it came from.
  const Case cases[] = {
      {"room", PLRealRoomModel::model(), "upFlag"},
      {"problem", PLProblemlogModel::model(), "upFlag"},
      {"photo", PLHousePhotosModel::model(), "upflag"},
      {"activation log", PLOrderActivateLogModel::model(), "upFlag"},
      {"problem image", PLProblemImageModel::model(), "upFlag"},
      {"reception", PLReceptioninfoModel::model(), "upFlag"},
      {"delivery", PLDeliveryModel::model(), "upFlag"},
      {"not received", PLUnacceptedReasonModel::model(), "upFlag"},
      {"position", PLPositionModel::model(), "upFlag"},
  };
  for (const auto& c : cases) {
    // The case is const, but the record its pointer leads to is not, so id and flag can be set
    // here.
    c.record->ID = 5;
    c.record->setUpFlag(2);
    const os::Value body = c.record->toDictionary();
    EXPECT_EQ(body["id"], 5) << c.label;
    EXPECT_EQ(body[c.flagKey], 2) << c.label;
    // Looks for the other spelling, so that a record never writes its flag twice. For the photo,
    // whose key is "upflag", this checks that "upFlag" is absent.
    EXPECT_EQ(body.count(std::string(c.flagKey) == "upFlag" ? "upflag" : "upFlag"), 0u) << c.label;
  }
}

TEST_F(HouseRecordsTest, NewRecordsRoundTripThroughTheirTables) {
  auto control = PLBuildingControl::modelControl();
  // The fields mix texts, small numbers and a millisecond time too large for 32 bits, so the trip
  // through the table also shows that types and width survive.
  auto log = PLOrderActivateLogModel::fromDictionary({{"id", 4},
                                                      {"order_id", 70},
                                                      {"reason", "业主要求"},
                                                      {"visit_time", "2026-01-02"},
                                                      {"visit_time_period", 2},
                                                      {"created_time", 1767225600000}});
  log->setUpFlag(1);
  ASSERT_TRUE(control->saveObj(log, "hi_order_activate_log"));
  // The row is looked up by its order, not by its own id, so the id read back is a real result of
  // the trip and not just the search value.
  control->dbm()->query(
      "*", "hi_order_activate_log", PLSqlCondition().equal("order_id", 70), [&](PLResultSet& rows) {
        ASSERT_TRUE(rows.next());
        const auto back = PLOrderActivateLogModel::fromDictionary(rows.resultDictionary());
        EXPECT_EQ(back->ID, 4);
        EXPECT_EQ(back->reason, "业主要求");
        EXPECT_EQ(back->visit_time, "2026-01-02");
        EXPECT_EQ(back->visit_time_period, 2);
        EXPECT_EQ(back->created_time, 1767225600000);
      });
}

TEST_F(HouseRecordsTest, ANewDeliveryWritesEmptyMeterTexts) {
  // None of the meter fields is set here. A new delivery starts with them as "", and they reach
  // the table as empty texts, not as NULL.
  auto delivery = PLDeliveryModel::model();
  delivery->inspection_room_id = 12;
  ASSERT_TRUE(PLBuildingControl::modelControl()->saveObj(delivery, "hi_delivery_record"));
  EXPECT_EQ(os::toJSON(os::Value(
                select("SELECT gas_meter_degree, gas_meter_num, watermeter_degree, watermeter_num,"
                       " ammeter_degree, ammeter_num FROM hi_delivery_record"))),
            R"([{"gas_meter_degree":"","gas_meter_num":"","watermeter_degree":"",)"
            R"("watermeter_num":"","ammeter_degree":"","ammeter_num":""}])");
}

TEST_F(HouseRecordsTest, AMaterialRowRoundTripsItsCamelCaseMarks) {
  auto control = PLBuildingControl::modelControl();
  auto material = PLInspectMaterialModel::model();
  // The members is_deleted and last_modified_time are stored in the columns isDeleted and
  // lastModifiedTime. A mapping that worked in one direction only would pass half of this test, so
  // the row is checked both in the table and after reading it back.
  material->unid = "M1";
  material->is_deleted = 1;
  material->last_modified_time = 1767225600123;
  material->setUpFlag(2);
  ASSERT_TRUE(control->saveObj(material, kPLInspectMaterialTable));
  EXPECT_EQ(os::toJSON(os::Value(select("SELECT unid, isDeleted, lastModifiedTime, upflag FROM " +
                                        std::string(kPLInspectMaterialTable)))),
            R"([{"unid":"M1","isDeleted":1,"lastModifiedTime":1767225600123,"upflag":2}])");
  control->dbm()->query("*", kPLInspectMaterialTable, PLSqlCondition(), [&](PLResultSet& rows) {
    ASSERT_TRUE(rows.next());
    const auto back = PLInspectMaterialModel::fromDictionary(rows.resultDictionary());
    EXPECT_EQ(back->is_deleted, 1);
    EXPECT_EQ(back->last_modified_time, 1767225600123u);
  });
}

TEST(PLBaseInfoModel, DescriptionNamesModeBatchAndChangeTime) {
  PLBaseInfoModel row;
  row.operateType = 1;
  row.batchId = 31;
  row.batchName = "一期";
  row.last_modified_time = 1767225600000;
  // Batch id and name follow each other without a separator, 31 and 一期 giving "31一期". A missing
  // name prints as "(null)" and does not shorten the text.
  EXPECT_EQ(row.description(), "类型1：批次名称31一期，更新时间1767225600000");
  row.batchName.reset();
  EXPECT_EQ(row.description(), "类型1：批次名称31(null)，更新时间1767225600000");
}

TEST(PLHouseRecords, AnswerAndDrawingRecordsMapTheirKeys) {
  // The key "id" maps to the member ID in both directions, so the record is written out again
  // below.
  const auto answer = PLHouseInvalidModel::fromDictionary(
      {{"success", true}, {"code", "100003"}, {"msg", "已有费用"}, {"id", 9}});
  EXPECT_TRUE(answer->success);
  EXPECT_EQ(answer->code, "100003");
  EXPECT_EQ(answer->ID, 9);
  EXPECT_EQ(answer->toDictionary()["id"], 9);

  // The y coordinate comes as a text and x as a number; both end up as numbers.
  const auto area = PLAreaIdNameModel::fromDictionary({{"area", "客厅"},
                                                       {"sfid", "a1"},
                                                       {"x", 12.5},
                                                       {"y", "30"},
                                                       {"fillColor", "#FF0000"},
                                                       {"isHide", 1}});
  EXPECT_EQ(area->x, 12.5);
  EXPECT_EQ(area->y, 30);
  EXPECT_EQ(area->isHide, 1);

  PLCheckPositionModel check;
  check.project_layout_Id = 3;
  // The key keeps its capital I, just like the member and the column of the table.
  EXPECT_EQ(check.toDictionary()["project_layout_Id"], 3);
}

}  // namespace
