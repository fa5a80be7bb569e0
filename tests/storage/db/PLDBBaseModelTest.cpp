/*
 * Checks how the row model classes turn dictionaries into typed fields and back, and what happens
 * to the upload flag on the way. Most tests fill a model through fromDictionary or
 * updateFromDictionary, then read its fields or compare what toDictionary writes, key order
 * included. These need no fixture because they work on objects in memory. The path test derives
 * from DBTest, since its expected values depend on the current user's files folder. The last test
 * looks up a list row by its batch id.
 */
#include <gtest/gtest.h>

#include "foundation/session/PLSingleton.h"
#include "storage/db/PLDBBaseModel.h"
#include "storage/db/cka/PLCkaBatchInfoModel.h"
#include "storage/db/cka/PLCkaOrderModel.h"
#include "storage/db/cka/PLUIBaseInfoModel.h"
#include "storage/db/house/PLBaseInfoModel.h"
#include "storage/db/house/PLInspectMaterialModel.h"
#include "storage/db/house/PLPositionModel.h"
#include "storage/db/house/PLRealRoomModel.h"
#include "storage/db/house/PLReceptioninfoModel.h"
#include "storage/db/rx/PLRXBaseInfoModel.h"
#include "storage/db/rx/PLRXCkaBatchRoom.h"
#include "tests/storage/db/DBTestFixture.h"

namespace {

// Walks the dictionary in its own iteration order, so comparing the result with a key list checks
// order as well as presence: a missing, extra or moved key fails.
std::vector<std::string> keysOf(const os::Value& dictionary) {
  std::vector<std::string> keys;
  for (auto it = dictionary.begin(); it != dictionary.end(); ++it) keys.push_back(it.key());
  return keys;
}

// In the base class a 0 becomes 4 whichever way it arrives: through the setter, from a row's
// "upflag" or by name. The nonzero values tried here pass unchanged, so 0x204 keeps its upper bit.
// The by-name case passes the text "0", which is converted to a number and then meets the same
// rule.
TEST(PLDBBaseModel, UploadFlagHooksAndTheZeroRule) {
  struct Case {
    const char* label;
    std::function<void(PLDBBaseModel&)> act;
    std::int64_t flag;
  };
  const Case cases[] = {
      {"set 0 stores 4", [](PLDBBaseModel& m) { m.setUpFlag(0); }, 4},
      {"set 2", [](PLDBBaseModel& m) { m.setUpFlag(2); }, 2},
      {"set 0x204", [](PLDBBaseModel& m) { m.setUpFlag(0x204); }, 0x204},
      {"uploadObj", [](PLDBBaseModel& m) { m.uploadObj(); }, 4},
      {"deleteObj", [](PLDBBaseModel& m) { m.deleteObj(); }, 16},
      {"saveObj", [](PLDBBaseModel& m) { m.saveObj(); }, 4},
      {"downloadObj", [](PLDBBaseModel& m) { m.downloadObj(); }, 1},
      {"read 0 from a row",
       [](PLDBBaseModel& m) {
         m.updateFromDictionary({{"upflag", 0}});
       },
       4},
      {"set by name", [](PLDBBaseModel& m) { m.setValueForKey("upFlag", "0"); }, 4},
  };
  for (const auto& c : cases) {
    // A new model for each case, so that no flag carries over from the case before.
    PLDBBaseModel m;
    c.act(m);
    EXPECT_EQ(m.upFlag(), c.flag) << c.label;
  }
  // Problems and their reviews keep 0.
  PLCkaOrderModel order;
  order.updateFromDictionary({{"upflag", 0}});
  EXPECT_EQ(order.upFlag(), 0);
  PLCkaOrderCheckLogModel review;
  // The same call gives 4 on the base class; this type leaves its flag at 0.
  review.uploadObj();
  EXPECT_EQ(review.upFlag(), 0);
  // The exception belongs to single classes: the photo model follows the base rule.
  PLUIPhotosModel photo;
  photo.uploadObj();
  EXPECT_EQ(photo.upFlag(), 4);
}

// Input types are loose and output types fixed: the text "7" becomes the number 7, and the double
// 1700000000123.0 is written back without a fraction. That time is far above 4294967295, so a
// 32-bit field could not hold it.
TEST(PLDBBaseModel, RowBaseMapsUnderItsKeys) {
  auto m = PLDBBaseModel::model();
  m->updateFromDictionary(
      {{"id", "7"}, {"upflag", 2}, {"last_modified_time", 1700000000123.0}, {"is_deleted", 1}});
  EXPECT_EQ(m->ID, 7);
  EXPECT_EQ(m->upFlag(), 2);
  EXPECT_EQ(m->last_modified_time, 1700000000123u);
  EXPECT_EQ(m->is_deleted, 1);
  EXPECT_EQ(os::toJSON(m->toDictionary()),
            R"({"id":7,"upflag":2,"last_modified_time":1700000000123,"is_deleted":1})");
  // Access by name uses the member's spelling "ID", although the dictionary key is "id".
  EXPECT_EQ(m->valueForKey("ID"), 7);
}

// The dictionary form of each row class: which keys it writes for a fresh record, in order.
TEST(PLDBBaseModel, RowClassesWriteTheirOwnKeys) {
  using Keys = std::vector<std::string>;
  struct Case {
    const char* label;
    // Holds the finished dictionary and not the model: the models below are temporaries that are
    // gone before the loop runs.
    os::Value dictionary;
    Keys keys;
  };
  const Case cases[] = {
      {"house photo (base keys)",
       PLHousePhotosModel().toDictionary(),
       {"id", "upflag", "last_modified_time", "is_deleted", "img_type"}},
      {"room (own flag name, transient fields left out)",
       PLRealRoomModel().toDictionary(),
       {"id", "upFlag", "last_modified_time", "is_deleted", "batch_id", "building_id", "room_id",
        "house_layout_id", "floor_no", "unit_no", "online_inspection_materials_status",
        "floor_sort"}},
      {"material (camel-case columns)",
       PLInspectMaterialModel().toDictionary(),
       {"ID", "upFlag", "lastModifiedTime", "isDeleted", "roomId", "inspectionRoomId", "batchId",
        "approvalStatus", "materialsType"}},
      // Without its text key the row writes no "batchBuildingId" (the number would read back
      // as the key "0").
      {"second-line list row",
       PLRXBaseInfoModel().toDictionary(),
       {"upFlag", "lastModifiedTime", "is_deleted", "batchId", "buildingId", "projectId",
        "companyId", "isNeedImg", "allowOneClickQualified", "isRemoteInspection"}},
      {"second-line list row with its key",
       PLRXBaseInfoModel::fromDictionary({{"batchBuildingId", "5_6"}})->toDictionary(),
       {"batchBuildingId", "upFlag", "lastModifiedTime", "is_deleted", "batchId", "buildingId",
        "projectId", "companyId", "isNeedImg", "allowOneClickQualified", "isRemoteInspection"}},
      {"second-line room (no flag)",
       PLRXCkaBatchRoom().toDictionary(),
       {"id", "last_modified_time", "is_deleted", "floor_sort"}},
      {"major item (three fields only)",
       [] {
         // isOpen and dataArray get real values, so their absence from the keys shows that they
         // are never written, not just that they were unset.
         PLRXCkaAllMajorItem item;
         item.major_name = "土建";
         item.isOpen = true;
         item.dataArray = os::Value::array({1});
         return item.toDictionary();
       }(),
       {"id", "major_name"}},
      {"standard (equipment code in memory only)",
       [] {
         // The code is set on purpose: an unset text could be missing from the keys for that
         // reason alone, and the case would prove nothing.
         PLRXCkaBatchPresetRoomStandardRelation s;
         s.equipment_code = "E1";
         return s.toDictionary();
       }(),
       {"id", "upFlag", "last_modified_time", "is_deleted"}},
      {"problem order (flag as upflag)",
       PLCkaOrderModel().toDictionary(),
       {"id", "upflag", "last_modified_time", "is_deleted", "created_time", "batch_info_id",
        "sys_id", "cha_project_id", "building_id", "standard_id", "step", "input_step",
        "position_id", "newflag"}},
      {"check standard (texts only when set)",
       PLCkaCheckStandardModel().toDictionary(),
       {"id", "upFlag", "last_modified_time", "is_deleted"}},
  };
  for (const auto& c : cases) EXPECT_EQ(keysOf(c.dictionary), c.keys) << c.label;
}

TEST(PLDBBaseModel, ServerRowsConvertLeniently) {
  auto batch = PLCkaBatchInfoModel::fromDictionary({{"id", 12},
                                                    {"name", "一期"},
                                                    {"delivery_date", "1700000000000"},
                                                    {"contain_barn", 1},
                                                    {"unknown", "x"}});
  EXPECT_EQ(batch->ID, 12);
  EXPECT_EQ(batch->name, "一期");
  EXPECT_EQ(batch->delivery_date, 1700000000000u);
  // The type of the field decides the conversion, not the type of the incoming value: here the
  // number 1 becomes the text "1", while the delivery date went from text to number.
  EXPECT_EQ(batch->contain_barn, "1");
  // An absent key leaves the optional text without a value, which is not the same as an empty
  // text.
  EXPECT_FALSE(batch->remark.has_value());
  EXPECT_EQ(batch->toDictionary().count("unknown"), 0u);

  // The material's key arrives as a number; its time and mark come from camel-case columns.
  auto material = PLInspectMaterialModel::fromDictionary(
      {{"unid", 123}, {"lastModifiedTime", 5}, {"isDeleted", 1}});
  EXPECT_EQ(material->unid, "123");
  EXPECT_EQ(material->last_modified_time, 5u);
  EXPECT_EQ(material->is_deleted, 1);

  // "batchBuildingId" fills the text key and the id; the text wins when written.
  auto rx = PLRXBaseInfoModel::fromDictionary(
      {{"batchBuildingId", "345"}, {"buildingId", 9}, {"lastModifiedTime", 8}});
  EXPECT_EQ(rx->ID, 345);
  EXPECT_EQ(rx->building, 9);
  EXPECT_EQ(rx->last_modified_time, 8u);
  EXPECT_EQ(rx->toDictionary()["batchBuildingId"], "345");

  // Both `ID` and `batchID` come from "id".
  auto ui = PLUIBaseInfoModel::fromDictionary({{"id", 77}, {"db_file", "/outer/cka/db/77.db"}});
  EXPECT_EQ(ui->ID, 77);
  EXPECT_EQ(ui->batchID, "77");
}

// A fresh record must carry all six meter keys with empty text, unlike texts such as the list
// row's "batchBuildingId", which are left out until they are set.
TEST(PLDBBaseModel, DeliveryMetersAreAlwaysWritten) {
  const os::Value d = PLDeliveryModel().toDictionary();
  for (const char* key : {"gas_meter_degree", "gas_meter_num", "watermeter_degree",
                          "watermeter_num", "ammeter_degree", "ammeter_num"}) {
    EXPECT_EQ(d[key], "") << key;
  }
  PLDeliveryModel withText;
  withText.updateFromDictionary({{"description", "门锁"}});
  EXPECT_EQ(withText.Description, "门锁");
  EXPECT_EQ(withText.toDictionary()["description"], "门锁");
}

class ListRowPathTest : public DBTest {};

// A key yields a path only if it stays below the files folder. A leading slash is dropped, so both
// spellings of "new/hi/db/1/2.db" give the same path. "a/../../b.db" goes one level down and two
// up, ends above the folder and is refused like "../../escape.db". Null, empty and "/" name no
// file and give no path either.
TEST_F(ListRowPathTest, BatchDatabasePathLiesInTheUsersFilesFolder) {
  const std::string files = PLCurrentUserFilesPath();
  struct Case {
    std::optional<std::string> key;
    std::optional<std::string> path;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt},
      {"new/hi/db/1/2.db", files + "/new/hi/db/1/2.db"},
      {"/new/hi/db/1/2.db", files + "/new/hi/db/1/2.db"},
      {"../../escape.db", std::nullopt},
      {"a/../../b.db", std::nullopt},
      {"/", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    PLBaseInfoModel house;
    house.dbUrl = c.key;
    EXPECT_EQ(house.path(), c.path) << c.key.value_or("(null)");
    PLRXBaseInfoModel rx;
    rx.dbUrl = c.key;
    EXPECT_EQ(rx.path(), c.path);
    // The three row classes must agree on every key; this one keeps it in db_file instead of
    // dbUrl.
    PLUIBaseInfoModel ui;
    ui.db_file = c.key;
    EXPECT_EQ(ui.path(), c.path);
  }
}

// b and b2 share id 2, so getting b back shows that list order decides. No match and an empty list
// both give null, which callers have to check.
TEST(PLArrayFilter, FilterByBatchIDFindsTheFirstMatch) {
  auto a = PLUIBaseInfoModel::fromDictionary({{"id", 1}});
  auto b = PLUIBaseInfoModel::fromDictionary({{"id", 2}, {"db_file", "x"}});
  auto b2 = PLUIBaseInfoModel::fromDictionary({{"id", 2}});
  EXPECT_EQ(PLArray::filterByBatchID({a, b, b2}, "2"), b);
  EXPECT_EQ(PLArray::filterByBatchID({a, b}, "3"), nullptr);
  EXPECT_EQ(PLArray::filterByBatchID({}, "1"), nullptr);
}

}  // namespace
