#pragma once
// Rows of the tables of a second-line batch-building database. Every class maps `ID` to "id"
// and the upload flag travels as "upFlag" (the column "upflag"). Created from a server row and
// turned back into a dictionary keyed by column names: numbers always present, texts only when
// set.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "storage/db/PLDBBaseModel.h"

// The result of checking one standard in one room, "rx_cka_batch_check_record", keyed by `unid`.
class PLRXCkaBatchCheckRecord final : public PLModel<PLRXCkaBatchCheckRecord, PLDBBaseModel> {
 public:
  std::optional<std::string> batch_id;
  std::optional<std::string> unid;
  std::optional<std::string> check_no;
  std::optional<std::string> room_id;
  std::optional<std::string> room_name;
  std::optional<std::string> major_name;
  std::optional<std::string> item_name;
  std::optional<std::string> standard_name;
  std::optional<std::string> engineer_id;
  std::optional<std::string> engineer_name;
  std::optional<std::string> check_status;
  std::optional<std::string> check_way;
  std::optional<std::string> problem_category;
  std::optional<std::string> check_scope_require;
  std::optional<std::string> company_id;
  std::optional<std::string> equipment_code;
  std::uint64_t created_time = 0;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }
  static Fields fields() {
    return {PL_FIELD(batch_id),         PL_FIELD(unid),
            PL_FIELD(check_no),         PL_FIELD(room_id),
            PL_FIELD(room_name),        PL_FIELD(major_name),
            PL_FIELD(item_name),        PL_FIELD(standard_name),
            PL_FIELD(engineer_id),      PL_FIELD(engineer_name),
            PL_FIELD(check_status),     PL_FIELD(check_way),
            PL_FIELD(problem_category), PL_FIELD(check_scope_require),
            PL_FIELD(company_id),       PL_FIELD(equipment_code),
            PL_FIELD(created_time)};
  }
};

// A standard to check in one kind of space, "rx_cka_batch_preset_room_standard_relation".
// `equipment_code` lives in memory only, so the merge never writes that column.
class PLRXCkaBatchPresetRoomStandardRelation final
    : public PLModel<PLRXCkaBatchPresetRoomStandardRelation, PLDBBaseModel> {
 public:
  using Getter = std::function<os::Value(const PLRXCkaBatchPresetRoomStandardRelation&)>;

  // A new standard with this class's own fields taken over, one by one through the field table
  // (equipment_code included); the row-base fields (id, flag, times, deletion) stay unset, so a
  // copy made per piece of equipment is never mistaken for the stored row.
  std::shared_ptr<PLRXCkaBatchPresetRoomStandardRelation> copy() const;
  std::shared_ptr<PLRXCkaBatchPresetRoomStandardRelation> mutableCopy() const { return copy(); }

  // The names of the fields this class declares itself, in declaration order.
  static std::vector<std::string> allPropertyNames();
  // The getter of a declared field; an empty function for any other name.
  static Getter creatGetterWithPropertyName(const std::string& name);
  // The getter's value; null for a name without a getter or a field without a value.
  os::Value displayCurrentModlePropertyBy(const std::string& name) const;

  std::optional<std::string> preset_room_name;
  std::optional<std::string> major_name;
  std::optional<std::string> standard_name;
  std::optional<std::string> check_way;
  std::optional<std::string> problem_category;
  std::optional<std::string> check_scope_require;
  std::optional<std::string> batch_id;
  std::optional<std::string> company_id;
  std::optional<std::string> item_name;
  std::optional<std::string> check_status;
  std::optional<std::string> is_equipment;
  std::optional<std::string> equipment_code;  // in memory only

  RowKeys rowKeys() const override { return onlyIDRenamed(); }
  static Fields fields() {
    return {PL_FIELD(preset_room_name), PL_FIELD(major_name),
            PL_FIELD(standard_name),    PL_FIELD(check_way),
            PL_FIELD(problem_category), PL_FIELD(check_scope_require),
            PL_FIELD(batch_id),         PL_FIELD(company_id),
            PL_FIELD(item_name),        PL_FIELD(check_status),
            PL_FIELD(is_equipment),     PL_FIELD(equipment_code, PLIgnored)};
  }
};

// A room or public space of the batch building, "rx_cka_batch_room". The upload flag is left out of
// its mapping.
class PLRXCkaBatchRoom final : public PLModel<PLRXCkaBatchRoom, PLDBBaseModel> {
 public:
  std::optional<std::string> batch_id;
  std::optional<std::string> room_id;
  std::optional<std::string> building_id;
  std::optional<std::string> building_name;
  std::optional<std::string> name;
  std::optional<std::string> pro_structure_long_name;
  std::optional<std::string> unit_index_sort;
  std::optional<std::string> house_top_class;
  std::optional<std::string> sales_floor;
  std::optional<std::string> actual_floor;
  std::optional<std::string> unit_name;
  std::optional<std::string> floor_height;
  std::optional<std::string> decoration_type_id;
  std::optional<std::string> contract_house_id;
  std::optional<std::string> check_status;
  std::optional<std::string> company_id;
  std::optional<std::string> rx_code;
  std::optional<std::string> room_type;
  std::optional<std::string> space_point_type;
  std::int64_t floor_sort = 0;

  RowKeys rowKeys() const override { return {.upFlag = ""}; }
  static Fields fields() {
    return {PL_FIELD(batch_id),
            PL_FIELD(room_id),
            PL_FIELD(building_id),
            PL_FIELD(building_name),
            PL_FIELD(name),
            PL_FIELD(pro_structure_long_name),
            PL_FIELD(unit_index_sort),
            PL_FIELD(house_top_class),
            PL_FIELD(sales_floor),
            PL_FIELD(actual_floor),
            PL_FIELD(unit_name),
            PL_FIELD(floor_height),
            PL_FIELD(decoration_type_id),
            PL_FIELD(contract_house_id),
            PL_FIELD(check_status),
            PL_FIELD(company_id),
            PL_FIELD(rx_code),
            PL_FIELD(room_type),
            PL_FIELD(space_point_type),
            PL_FIELD(floor_sort)};
  }
};

// A photo of a check record or problem, "rx_cka_batch_check_img", keyed by `unid`; `img_url` is its
// object key.
class PLRXCkaBatchCheckImg final : public PLModel<PLRXCkaBatchCheckImg, PLDBBaseModel> {
 public:
  std::optional<std::string> unid;
  std::optional<std::string> relation_unid;
  std::optional<std::string> img_url;
  std::optional<std::string> local_url;
  std::optional<std::string> company_id;
  std::uint64_t created_time = 0;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }
  static Fields fields() {
    return {PL_FIELD(unid),      PL_FIELD(relation_unid), PL_FIELD(img_url),
            PL_FIELD(local_url), PL_FIELD(company_id),    PL_FIELD(created_time)};
  }
};

// A problem found in a room, "rx_cka_batch_check_order", keyed by `unid`.
class PLRXCkaBatchCheckOrder final : public PLModel<PLRXCkaBatchCheckOrder, PLDBBaseModel> {
 public:
  std::optional<std::string> batch_id;
  std::optional<std::string> unid;
  std::optional<std::string> order_no;
  std::optional<std::string> room_id;
  std::optional<std::string> room_name;
  std::optional<std::string> major_name;
  std::optional<std::string> item_name;
  std::optional<std::string> standard_name;
  std::optional<std::string> engineer_id;
  std::optional<std::string> engineer_name;
  std::optional<std::string> problem_description;
  std::optional<std::string> remark;
  std::optional<std::string> pass_time;
  std::optional<std::string> check_way;
  std::optional<std::string> problem_category;
  std::optional<std::string> check_scope_require;
  std::optional<std::string> order_status;
  std::optional<std::string> company_id;
  std::optional<std::string> equipment_code;
  std::uint64_t created_time = 0;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }
  static Fields fields() {
    return {PL_FIELD(batch_id),
            PL_FIELD(unid),
            PL_FIELD(order_no),
            PL_FIELD(room_id),
            PL_FIELD(room_name),
            PL_FIELD(major_name),
            PL_FIELD(item_name),
            PL_FIELD(standard_name),
            PL_FIELD(engineer_id),
            PL_FIELD(engineer_name),
            PL_FIELD(problem_description),
            PL_FIELD(remark),
            PL_FIELD(pass_time),
            PL_FIELD(check_way),
            PL_FIELD(problem_category),
            PL_FIELD(check_scope_require),
            PL_FIELD(order_status),
            PL_FIELD(company_id),
            PL_FIELD(equipment_code),
            PL_FIELD(created_time)};
  }
};

// A piece of equipment in a room, "rx_cka_batch_room_equipment_info".
class PLRXCkaBatchRoomEquipmentInfo final
    : public PLModel<PLRXCkaBatchRoomEquipmentInfo, PLDBBaseModel> {
 public:
  std::optional<std::string> batch_id;
  std::optional<std::string> room_id;
  std::optional<std::string> name;
  std::optional<std::string> code;
  std::optional<std::string> company_id;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }
  static Fields fields() {
    return {PL_FIELD(batch_id), PL_FIELD(room_id), PL_FIELD(name), PL_FIELD(code),
            PL_FIELD(company_id)};
  }
};

// The disciplines an engineer may inspect in a batch, "rx_cka_batch_engineer_major_info".
class PLRXCkaBatchEngineerMajorInfo final
    : public PLModel<PLRXCkaBatchEngineerMajorInfo, PLDBBaseModel> {
 public:
  std::optional<std::string> batch_id;
  std::optional<std::string> account_id;
  std::optional<std::string> major_names;
  std::optional<std::string> company_id;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }
  static Fields fields() {
    return {PL_FIELD(batch_id), PL_FIELD(account_id), PL_FIELD(major_names), PL_FIELD(company_id)};
  }
};

// A discipline and check-item pair, "rx_cka_all_major_item": only `ID`, `major_name` and
// `item_name` are mapped. In memory a row is also a foldable group of a choice list.
class PLRXCkaAllMajorItem final : public PLModel<PLRXCkaAllMajorItem, PLDBBaseModel> {
 public:
  std::optional<std::string> major_name;
  std::optional<std::string> item_name;
  os::Value dataArray;  // in memory only: the items of the group
  bool isOpen = false;  // in memory only: the group is unfolded

  RowKeys rowKeys() const override {
    return {.ID = "id", .upFlag = "", .last_modified_time = "", .is_deleted = ""};
  }
  static Fields fields() {
    return {PL_FIELD(major_name), PL_FIELD(item_name), PL_FIELD(dataArray, PLIgnored),
            PL_FIELD(isOpen, PLIgnored)};
  }
};

// A problem-description phrase offered as a suggestion, "cka_corpus".
class PLRXCkaCorpus final : public PLModel<PLRXCkaCorpus, PLDBBaseModel> {
 public:
  std::optional<std::string> problem_desc;
  std::optional<std::string> use_times;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }
  static Fields fields() { return {PL_FIELD(problem_desc), PL_FIELD(use_times)}; }
};
