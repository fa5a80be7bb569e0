#pragma once
// Rows of the room and problem tables of a house-inspection batch database: rooms
// ("hi_inspection_room"), problems ("hi_order", keyed by `unid`), problem photos
// ("hi_order_img", keyed by `unid`) and the activation log of problem orders
// ("hi_order_activate_log"). Texts are absent until set; times are milliseconds since 1970
// (0 = not set).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "storage/db/PLDBBaseModel.h"

class PLProblemlogModel;
class PLUnacceptedReasonModel;

class PLRealRoomModel final : public PLModel<PLRealRoomModel, PLDBBaseModel> {
 public:
  std::int64_t batch_id = 0;
  std::int64_t building_id = 0;
  std::int64_t room_id = 0;
  std::int64_t house_layout_id = 0;
  std::optional<std::string> room_num;
  std::optional<std::string> room_name;
  // "" for a room without floor or unit, so the building groups such rooms by an empty key.
  std::string floor_no;
  std::string unit_no;
  std::optional<std::string> customer_name;
  std::optional<std::string> customer_phone;
  std::optional<std::string> status_code;  // room state "YZ10" to "YZ80"
  std::optional<std::string> product_type;
  std::int64_t online_inspection_materials_status =
      0;  // 0 to upload, 1 in review, 2 passed, 3 refused
  std::optional<std::string> online_inspection_materials_remark;
  std::int64_t floor_sort = 0;
  // Kept beside the row only, never stored.
  bool hadChecked = false;
  bool hadRecepted = false;
  bool hadDelivered = false;

  // A new problem of this room: its batch, master-data room and room row; all else empty.
  std::shared_ptr<PLProblemlogModel> createAProblemlogModel() const;
  // A new not-received record of this room, filled the same way.
  std::shared_ptr<PLUnacceptedReasonModel> createAnUnacceptedReasonModel() const;
  // The room id, the current millisecond time and a random number 0 to 99 in two digits, joined
  // without separators ("12" "1700000000000" "05").
  std::string createAResourceID() const;
  std::string createAResourceID(int randomNumber) const;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }

  static Fields fields() {
    return {PL_FIELD(batch_id),
            PL_FIELD(building_id),
            PL_FIELD(room_id),
            PL_FIELD(house_layout_id),
            PL_FIELD(room_num),
            PL_FIELD(room_name),
            PL_FIELD(floor_no),
            PL_FIELD(unit_no),
            PL_FIELD(customer_name),
            PL_FIELD(customer_phone),
            PL_FIELD(status_code),
            PL_FIELD(product_type),
            PL_FIELD(online_inspection_materials_status),
            PL_FIELD(online_inspection_materials_remark),
            PL_FIELD(floor_sort),
            PL_FIELD(hadChecked, PLIgnored),
            PL_FIELD(hadRecepted, PLIgnored),
            PL_FIELD(hadDelivered, PLIgnored)};
  }
};

class PLProblemlogModel final : public PLModel<PLProblemlogModel, PLDBBaseModel> {
 public:
  std::optional<std::string> unid;  // made on the device; every update of a problem goes by it
  std::int64_t batch_id = 0;
  std::optional<std::string> company_id;
  std::int64_t project_id = 0;
  std::int64_t stage_id = 0;
  std::int64_t room_id = 0;
  std::int64_t inspection_room_id = 0;
  std::optional<std::string> position_id;
  std::int64_t pos_production_id = 0;
  std::int64_t problem_id = 0;
  std::int64_t responsibility_party_id = 0;
  std::int64_t maintenance_party_id = 0;
  std::int64_t engineer_id = 0;
  std::optional<std::string> status;  // "ZT10" to "ZT60"
  std::optional<std::string> order_title;
  std::optional<std::string> order_remark;
  std::optional<std::string> remark;
  std::uint64_t accepted_time = 0;
  std::uint64_t assignment_time = 0;
  std::uint64_t cancelled_time = 0;
  std::int64_t cancelled_engineer_id = 0;
  std::optional<std::string> cancelled_reason;
  std::uint64_t finished_time = 0;
  std::uint64_t fixed_finished_time = 0;
  std::int64_t fixed_engineer_id = 0;
  std::optional<std::string> fixed_remark;
  std::uint64_t recheck_time = 0;
  std::int64_t recheck_engineer_id = 0;
  std::optional<std::string> recheck_remark;
  std::int64_t abnormal_closed_engineer_id = 0;
  std::uint64_t abnormal_closed_time = 0;
  std::optional<std::string> abnormal_closed_reason;
  std::int64_t is_givein_acception = 0;
  std::int64_t is_onsite_finished = 0;
  std::int64_t is_compensation_need = 0;
  std::optional<std::string> coordinate_x;
  std::optional<std::string> coordinate_y;

  // The display text of a problem state; every code other than "ZT10" to "ZT50" (nil included)
  // reads as abnormally closed. Check-acceptance problems share these texts.
  static std::string problemStatus(const std::optional<std::string>& code);
  // The list icon of a problem state; "house_sendimage" for all but "ZT20" to "ZT40".
  static std::string imageNameForProblemStatus(const std::optional<std::string>& code);

  RowKeys rowKeys() const override { return onlyIDRenamed(); }

  static Fields fields() {
    return {PL_FIELD(unid),
            PL_FIELD(batch_id),
            PL_FIELD(company_id),
            PL_FIELD(project_id),
            PL_FIELD(stage_id),
            PL_FIELD(room_id),
            PL_FIELD(inspection_room_id),
            PL_FIELD(position_id),
            PL_FIELD(pos_production_id),
            PL_FIELD(problem_id),
            PL_FIELD(responsibility_party_id),
            PL_FIELD(maintenance_party_id),
            PL_FIELD(engineer_id),
            PL_FIELD(status),
            PL_FIELD(order_title),
            PL_FIELD(order_remark),
            PL_FIELD(remark),
            PL_FIELD(accepted_time),
            PL_FIELD(assignment_time),
            PL_FIELD(cancelled_time),
            PL_FIELD(cancelled_engineer_id),
            PL_FIELD(cancelled_reason),
            PL_FIELD(finished_time),
            PL_FIELD(fixed_finished_time),
            PL_FIELD(fixed_engineer_id),
            PL_FIELD(fixed_remark),
            PL_FIELD(recheck_time),
            PL_FIELD(recheck_engineer_id),
            PL_FIELD(recheck_remark),
            PL_FIELD(abnormal_closed_engineer_id),
            PL_FIELD(abnormal_closed_time),
            PL_FIELD(abnormal_closed_reason),
            PL_FIELD(is_givein_acception),
            PL_FIELD(is_onsite_finished),
            PL_FIELD(is_compensation_need),
            PL_FIELD(coordinate_x),
            PL_FIELD(coordinate_y)};
  }
};

// A photo of a problem; the row keys of the row base ("id", "upflag").
class PLHousePhotosModel final : public PLModel<PLHousePhotosModel, PLDBBaseModel> {
 public:
  std::optional<std::string> unid;
  std::optional<std::string> order_unid;  // `unid` of the problem
  std::int64_t img_type = 0;              // 10 problem photo, 20, 30 recheck photo
  std::optional<std::string> img_url;     // object key, also the path below the user's Files folder
  std::optional<std::string> photo_url;

  static Fields fields() {
    return {PL_FIELD(unid), PL_FIELD(order_unid), PL_FIELD(img_type), PL_FIELD(img_url),
            PL_FIELD(photo_url)};
  }
};

// A log entry of the activation of a problem order, read by `order_id`.
class PLOrderActivateLogModel final : public PLModel<PLOrderActivateLogModel, PLDBBaseModel> {
 public:
  std::int64_t order_id = 0;
  std::int64_t original_order_id = 0;
  std::int64_t approval_status = 0;
  std::optional<std::string> reason;
  std::optional<std::string> visit_time;
  std::int64_t visit_time_period = 0;
  std::optional<std::string> remark;
  std::optional<std::string> created_by;
  std::int64_t created_time = 0;
  std::optional<std::string> last_modified_by;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }

  static Fields fields() {
    return {PL_FIELD(order_id),        PL_FIELD(original_order_id), PL_FIELD(approval_status),
            PL_FIELD(reason),          PL_FIELD(visit_time),        PL_FIELD(visit_time_period),
            PL_FIELD(remark),          PL_FIELD(created_by),        PL_FIELD(created_time),
            PL_FIELD(last_modified_by)};
  }
};

// A small photo record of a problem; nothing creates or reads one yet.
class PLProblemImageModel final : public PLModel<PLProblemImageModel, PLDBBaseModel> {
 public:
  std::optional<std::string> unid;
  std::int64_t img_type = 0;
  std::optional<std::string> img_url;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }

  static Fields fields() { return {PL_FIELD(unid), PL_FIELD(img_type), PL_FIELD(img_url)}; }
};
