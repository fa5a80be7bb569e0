#pragma once
// Rows of the record tables of a house-inspection batch database: the customer's reception
// ("hi_reception_record"), the delivery of the house ("hi_delivery_record"), both keyed by id,
// and the reasons a customer did not accept it ("hi_unaccepted_record", keyed by `unid`).
#include <cstdint>
#include <optional>
#include <string>

#include "storage/db/PLDBBaseModel.h"

class PLReceptioninfoModel final : public PLModel<PLReceptioninfoModel, PLDBBaseModel> {
 public:
  std::int64_t batch_id = 0;
  std::int64_t room_id = 0;
  std::int64_t inspection_room_id = 0;
  std::int64_t status = 0;  // 1 not yet received, 2 received
  std::uint64_t reception_time = 0;
  std::optional<std::string> engineer_id;
  std::optional<std::string> photo_url;
  std::optional<std::string> signed_file_url;  // object key of the signature image

  RowKeys rowKeys() const override { return onlyIDRenamed(); }

  static Fields fields() {
    return {PL_FIELD(batch_id),  PL_FIELD(room_id),        PL_FIELD(inspection_room_id),
            PL_FIELD(status),    PL_FIELD(reception_time), PL_FIELD(engineer_id),
            PL_FIELD(photo_url), PL_FIELD(signed_file_url)};
  }
};

class PLDeliveryModel final : public PLModel<PLDeliveryModel, PLDBBaseModel> {
 public:
  std::int64_t inspection_room_id = 0;
  std::int64_t room_id = 0;
  std::int64_t batch_id = 0;
  std::int64_t house_type = 0;
  std::optional<std::string> company_id;
  std::optional<std::string> cst_reaction_code;
  std::optional<std::string> engineer_id;
  std::optional<std::string> engineer_phone;
  std::optional<std::string>
      status_code;  // "JT10"/"JT20" not delivered, "JT30" delivered, "JT40" waiting
  std::optional<std::string> situation_code;
  std::optional<std::string> delivery_situation_description;
  std::uint64_t visit_time = 0;
  std::uint64_t delivery_time = 0;
  std::uint64_t express_sign_time = 0;
  std::uint64_t advicenote_mail_time = 0;
  std::uint64_t first_contact_recheck_time = 0;
  std::optional<std::string> room_receiver;
  std::optional<std::string> img_url;
  std::optional<std::string> signed_file_url;  // object key of the signature image
  std::optional<std::string> Description;      // "description"
  std::optional<std::string> remark;
  // The meter texts are "" when unset, so a delivery row always carries them.
  std::string gas_meter_degree;
  std::string gas_meter_num;
  std::string watermeter_degree;
  std::string watermeter_num;
  std::string ammeter_degree;
  std::string ammeter_num;
  std::int64_t is_key_left = 0;
  std::optional<std::string> key_info;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }

  static Fields fields() {
    return {PL_FIELD(inspection_room_id),
            PL_FIELD(room_id),
            PL_FIELD(batch_id),
            PL_FIELD(house_type),
            PL_FIELD(company_id),
            PL_FIELD(cst_reaction_code),
            PL_FIELD(engineer_id),
            PL_FIELD(engineer_phone),
            PL_FIELD(status_code),
            PL_FIELD(situation_code),
            PL_FIELD(delivery_situation_description),
            PL_FIELD(visit_time),
            PL_FIELD(delivery_time),
            PL_FIELD(express_sign_time),
            PL_FIELD(advicenote_mail_time),
            PL_FIELD(first_contact_recheck_time),
            PL_FIELD(room_receiver),
            PL_FIELD(img_url),
            PL_FIELD(signed_file_url),
            PL_FIELD(Description, "description"),
            PL_FIELD(remark),
            PL_FIELD(gas_meter_degree),
            PL_FIELD(gas_meter_num),
            PL_FIELD(watermeter_degree),
            PL_FIELD(watermeter_num),
            PL_FIELD(ammeter_degree),
            PL_FIELD(ammeter_num),
            PL_FIELD(is_key_left),
            PL_FIELD(key_info)};
  }
};

class PLUnacceptedReasonModel final : public PLModel<PLUnacceptedReasonModel, PLDBBaseModel> {
 public:
  std::optional<std::string> unid;
  std::int64_t batch_id = 0;
  std::int64_t room_id = 0;
  std::int64_t inspection_room_id = 0;
  std::int64_t inspection_engineer_id = 0;
  std::optional<std::string> inspection_engineer_name;
  std::optional<std::string> pending_accept_reason_id;  // "BSY10" to "BSY40"
  std::optional<std::string> remark;
  std::uint64_t reported_time = 0;
  std::int64_t is_signed = 0;  // 1 when the customer has signed

  RowKeys rowKeys() const override { return onlyIDRenamed(); }

  static Fields fields() {
    return {PL_FIELD(unid),
            PL_FIELD(batch_id),
            PL_FIELD(room_id),
            PL_FIELD(inspection_room_id),
            PL_FIELD(inspection_engineer_id),
            PL_FIELD(inspection_engineer_name),
            PL_FIELD(pending_accept_reason_id),
            PL_FIELD(remark),
            PL_FIELD(reported_time),
            PL_FIELD(is_signed)};
  }
};
