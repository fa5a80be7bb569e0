#pragma once
// Rows of the batch-side tables of a check-acceptance batch database. They arrive in the
// downloaded file and change through the refresh merge; each is keyed by id. Created from a
// server row and turned back into a dictionary keyed by column names: numbers always present
// (0 when the server row lacked them), texts only when set. The upload flag travels as "upFlag",
// which is not the column's name "upflag": a row read from its table holds flag 0 whatever is
// stored, so writes of these rows keep the stored flag unless the model carries 2.
#include <cstdint>
#include <optional>
#include <string>

#include "storage/db/PLDBBaseModel.h"

// The batch itself, one row of "cka_batch_info".
class PLCkaBatchInfoModel final : public PLModel<PLCkaBatchInfoModel, PLDBBaseModel> {
 public:
  // Status codes "CBZT01" to "CBZT06": "初验", "复验", "初验", "初验", "备忘", "备忘"; any other
  // value "更新中".
  static std::string problemStatus(const std::optional<std::string>& status);
  // The stage of a status code: 1, 2, 1, 1, 3, 4; any other value 0.
  static std::int64_t problemStep(const std::optional<std::string>& status);
  // Approval states "0" "未提交", "1" "审批中", "2" "已通过"; any other value "更新中".
  static std::string problemK2Status(const std::optional<std::string>& k2Status);
  // One line of the batch's inspection scope: "" without a flag, "不包含" for "0", else "包含".
  static std::string contain_barn_remark(const std::optional<std::string>& flag);
  static std::string contain_water_pump_room_remark(const std::optional<std::string>& flag);
  static std::string contain_fire_pump_room_remark(const std::optional<std::string>& flag);
  static std::string contain_substation_remark(const std::optional<std::string>& flag);
  static std::string contain_height_water_box_remark(const std::optional<std::string>& flag);

  std::optional<std::string> company_id;
  std::optional<std::string> contain_water_pump_room;
  std::optional<std::string> created_by;
  std::optional<std::string> contain_fire_pump_room;
  std::optional<std::string> created_time;
  std::optional<std::string> last_modified_by;
  std::optional<std::string> name;
  std::optional<std::string> remark;
  std::optional<std::string> contain_substation;
  std::optional<std::string> input_step;
  std::optional<std::string> source_flag;
  std::optional<std::string> batch_no;
  std::optional<std::string> contain_height_water_box;
  std::optional<std::string> k2_status;
  std::optional<std::string> project_id;
  std::optional<std::string> project_name;
  std::optional<std::string> status;
  std::optional<std::string> contain_barn;
  std::uint64_t delivery_date = 0;
  std::uint64_t first_check_date = 0;
  std::uint64_t second_date = 0;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }
  static Fields fields() {
    return {PL_FIELD(company_id),
            PL_FIELD(contain_water_pump_room),
            PL_FIELD(created_by),
            PL_FIELD(contain_fire_pump_room),
            PL_FIELD(created_time),
            PL_FIELD(last_modified_by),
            PL_FIELD(name),
            PL_FIELD(remark),
            PL_FIELD(contain_substation),
            PL_FIELD(input_step),
            PL_FIELD(source_flag),
            PL_FIELD(batch_no),
            PL_FIELD(contain_height_water_box),
            PL_FIELD(k2_status),
            PL_FIELD(project_id),
            PL_FIELD(project_name),
            PL_FIELD(status),
            PL_FIELD(contain_barn),
            PL_FIELD(delivery_date),
            PL_FIELD(first_check_date),
            PL_FIELD(second_date)};
  }
};

// A building system inspected in the batch, "cka_batch_sys".
class PLCkaBatchSysModel final : public PLModel<PLCkaBatchSysModel, PLDBBaseModel> {
 public:
  // The stage of a system from its check status and the batch's status code: the initial check
  // while the batch is "CBZT03" or "CBZT04", the re-check while it is "CBZT02" and the system has
  // not reached the memo (below 6, or 11), otherwise the memo stages (6 to 8 confirmation, 9
  // closing) with "初验" / 3 for any other check status.
  static std::string stepTitle(std::int64_t checkStatus,
                               const std::optional<std::string>& batchStatus);
  static std::int64_t stepNum(std::int64_t checkStatus,
                              const std::optional<std::string>& batchStatus);

  std::optional<std::string> company_id;
  std::optional<std::string> sys_name;
  std::optional<std::string> created_by;
  std::optional<std::string> last_modified_by;
  std::int64_t batch_id = 0;
  std::int64_t sys_id = 0;
  std::int32_t check_status = 0;
  std::int64_t created_time = 0;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }
  static Fields fields() {
    return {PL_FIELD(company_id),       PL_FIELD(sys_name),    PL_FIELD(created_by),
            PL_FIELD(last_modified_by), PL_FIELD(batch_id),    PL_FIELD(sys_id),
            PL_FIELD(check_status),     PL_FIELD(created_time)};
  }
};

// A check project of a check system, "cka_check_project".
class PLCkaCheckProjectModel final : public PLModel<PLCkaCheckProjectModel, PLDBBaseModel> {
 public:
  std::optional<std::string> level;
  std::optional<std::string> status;
  std::optional<std::string> company_id;
  std::optional<std::string> created_by;
  std::optional<std::string> created_time;
  std::optional<std::string> last_modified_by;
  std::optional<std::string> check_sys_id;
  std::optional<std::string> name;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }
  static Fields fields() {
    return {PL_FIELD(level),        PL_FIELD(status),       PL_FIELD(company_id),
            PL_FIELD(created_by),   PL_FIELD(created_time), PL_FIELD(last_modified_by),
            PL_FIELD(check_sys_id), PL_FIELD(name)};
  }
};

// A check system of the company's check lists, "cka_check_sys".
class PLCkaCheckSysModel final : public PLModel<PLCkaCheckSysModel, PLDBBaseModel> {
 public:
  std::optional<std::string> company_id;
  std::optional<std::string> created_by;
  std::optional<std::string> created_time;
  std::optional<std::string> last_modified_by;
  std::optional<std::string> name;
  std::int64_t rule_a = 0;
  std::int64_t rule_b = 0;
  std::int64_t rule_bc = 0;
  std::int64_t level = 0;
  std::int64_t status = 0;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }
  static Fields fields() {
    return {PL_FIELD(company_id),   PL_FIELD(created_by),
            PL_FIELD(created_time), PL_FIELD(last_modified_by),
            PL_FIELD(name),         PL_FIELD(rule_a),
            PL_FIELD(rule_b),       PL_FIELD(rule_bc),
            PL_FIELD(level),        PL_FIELD(status)};
  }
};

// An engineer assigned to a system of the batch in one step, with the signature,
// "cka_batch_engineer_sys".
class PLCkaBatchEngineerSysModel final : public PLModel<PLCkaBatchEngineerSysModel, PLDBBaseModel> {
 public:
  std::optional<std::string> company_id;
  std::optional<std::string> created_by;
  std::optional<std::string> last_modified_by;
  std::optional<std::string> sign_path;
  std::optional<std::string> local_sign_path;
  std::optional<std::string> engineer_name;
  std::int64_t created_time = 0;
  std::int64_t batch_info_id = 0;
  std::int64_t account_id = 0;
  std::int64_t step = 0;
  std::int64_t sign_time = 0;
  std::int64_t sign_by_account_id = 0;
  std::int64_t sys_id = 0;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }
  static Fields fields() {
    return {PL_FIELD(company_id),   PL_FIELD(created_by),      PL_FIELD(last_modified_by),
            PL_FIELD(sign_path),    PL_FIELD(local_sign_path), PL_FIELD(engineer_name),
            PL_FIELD(created_time), PL_FIELD(batch_info_id),   PL_FIELD(account_id),
            PL_FIELD(step),         PL_FIELD(sign_time),       PL_FIELD(sign_by_account_id),
            PL_FIELD(sys_id)};
  }
};

// An engineer of the batch, "cka_batch_engineer".
class PLCkaBatchEngineerModel final : public PLModel<PLCkaBatchEngineerModel, PLDBBaseModel> {
 public:
  std::optional<std::string> company_id;
  std::optional<std::string> created_by;
  std::optional<std::string> created_time;
  std::optional<std::string> last_modified_by;
  std::optional<std::string> batch_info_id;
  std::optional<std::string> account_id;
  std::optional<std::string> name;
  std::optional<std::string> phone;
  std::optional<std::string> account;
  std::optional<std::string> engineer_owner;
  std::int64_t step = 0;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }
  static Fields fields() {
    return {PL_FIELD(company_id),    PL_FIELD(created_by),
            PL_FIELD(created_time),  PL_FIELD(last_modified_by),
            PL_FIELD(batch_info_id), PL_FIELD(account_id),
            PL_FIELD(name),          PL_FIELD(phone),
            PL_FIELD(account),       PL_FIELD(engineer_owner),
            PL_FIELD(step)};
  }
};

// A building of the batch, "cka_batch_building".
class PLCkaBatchBuildingModel final : public PLModel<PLCkaBatchBuildingModel, PLDBBaseModel> {
 public:
  std::optional<std::string> company_id;
  std::optional<std::string> stage_name;
  std::optional<std::string> building_name;
  std::optional<std::string> created_by;
  std::optional<std::string> last_modified_by;
  std::int64_t batch_id = 0;
  std::int64_t stage_id = 0;
  std::int64_t building_id = 0;
  std::int64_t created_time = 0;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }
  static Fields fields() {
    return {PL_FIELD(company_id), PL_FIELD(stage_name),       PL_FIELD(building_name),
            PL_FIELD(created_by), PL_FIELD(last_modified_by), PL_FIELD(batch_id),
            PL_FIELD(stage_id),   PL_FIELD(building_id),      PL_FIELD(created_time)};
  }
};

// A check position of a check system, "cka_check_position".
class PLCkaCheckPositionModel final : public PLModel<PLCkaCheckPositionModel, PLDBBaseModel> {
 public:
  std::optional<std::string> name;
  std::optional<std::string> level;
  std::optional<std::string> status;
  std::optional<std::string> company_id;
  std::optional<std::string> created_by;
  std::optional<std::string> created_time;
  std::optional<std::string> last_modified_by;
  std::optional<std::string> check_sys_id;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }
  static Fields fields() {
    return {PL_FIELD(name),
            PL_FIELD(level),
            PL_FIELD(status),
            PL_FIELD(company_id),
            PL_FIELD(created_by),
            PL_FIELD(created_time),
            PL_FIELD(last_modified_by),
            PL_FIELD(check_sys_id)};
  }
};

// A manager of the batch, "cka_batch_manager".
class PLCkaBatchManagerModel final : public PLModel<PLCkaBatchManagerModel, PLDBBaseModel> {
 public:
  std::optional<std::string> company_id;
  std::optional<std::string> created_by;
  std::optional<std::string> created_time;
  std::optional<std::string> last_modified_by;
  std::optional<std::string> batch_info_id;
  std::optional<std::string> account_id;
  std::optional<std::string> name;
  std::optional<std::string> phone;
  std::optional<std::string> account;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }
  static Fields fields() {
    return {PL_FIELD(company_id),    PL_FIELD(created_by),
            PL_FIELD(created_time),  PL_FIELD(last_modified_by),
            PL_FIELD(batch_info_id), PL_FIELD(account_id),
            PL_FIELD(name),          PL_FIELD(phone),
            PL_FIELD(account)};
  }
};
