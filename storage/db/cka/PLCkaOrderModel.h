#pragma once
// Rows of the problem-side tables of a check-acceptance batch database. Created from a server
// row and turned back into a dictionary keyed by column names: numbers always present (0 when
// the server row lacked them), texts only when set. The upload flag travels as "upflag" in
// problems, problem photos and reviews, and as "upFlag" in the others.
#include <cstdint>
#include <optional>
#include <string>

#include "storage/db/PLDBBaseModel.h"

// A problem (problem order) of one system of the batch, "cka_order", keyed by `unid`.
class PLCkaOrderModel final : public PLModel<PLCkaOrderModel, PLDBBaseModel> {
 public:
  // Review status "1" "未完成", "2" "已完成"; "0" and any other value "未复核".
  static std::string problemStatus(const std::optional<std::string>& status) {
    if (status == "1") return "未完成";
    if (status == "2") return "已完成";
    return "未复核";
  }

  std::optional<std::string> company_id;
  std::optional<std::string> last_modified_by;
  std::optional<std::string> created_by;
  std::optional<std::string> sys_name;
  std::optional<std::string> cha_project_name;
  std::optional<std::string> building_name;
  std::optional<std::string> problem_desc;
  std::optional<std::string> remark;
  std::optional<std::string> engineer_account_id;
  std::optional<std::string> engineer_name;
  std::optional<std::string> unid;
  std::optional<std::string> status;
  std::optional<std::string> standard_type;
  std::optional<std::string> standard_des;
  std::optional<std::string> source_flag;
  std::optional<std::string> position_name;
  std::optional<std::string> code;
  std::optional<std::string> type;
  std::optional<std::string> address_detail;
  std::uint64_t created_time = 0;
  std::int64_t batch_info_id = 0;
  std::int64_t sys_id = 0;
  std::int64_t cha_project_id = 0;
  std::int64_t building_id = 0;
  std::int64_t standard_id = 0;
  std::int64_t step = 0;
  std::int64_t input_step = 0;
  std::int64_t position_id = 0;
  std::int64_t newflag = 0;

  // Stores every flag value unchanged, 0 included.
  void setUpFlag(std::int64_t flag) override { storeUpFlag(flag); }

  static Fields fields() {
    return {PL_FIELD(company_id),
            PL_FIELD(last_modified_by),
            PL_FIELD(created_by),
            PL_FIELD(sys_name),
            PL_FIELD(cha_project_name),
            PL_FIELD(building_name),
            PL_FIELD(problem_desc),
            PL_FIELD(remark),
            PL_FIELD(engineer_account_id),
            PL_FIELD(engineer_name),
            PL_FIELD(unid),
            PL_FIELD(status),
            PL_FIELD(standard_type),
            PL_FIELD(standard_des),
            PL_FIELD(source_flag),
            PL_FIELD(position_name),
            PL_FIELD(code),
            PL_FIELD(type),
            PL_FIELD(address_detail),
            PL_FIELD(created_time),
            PL_FIELD(batch_info_id),
            PL_FIELD(sys_id),
            PL_FIELD(cha_project_id),
            PL_FIELD(building_id),
            PL_FIELD(standard_id),
            PL_FIELD(step),
            PL_FIELD(input_step),
            PL_FIELD(position_id),
            PL_FIELD(newflag)};
  }
};

// A problem photo, "cka_order_imgs", keyed by `unid`; `file_path` is its object key.
class PLUIPhotosModel final : public PLModel<PLUIPhotosModel, PLDBBaseModel> {
 public:
  std::optional<std::string> unid;
  std::optional<std::string> order_unid;
  std::optional<std::string> file_path;
  std::optional<std::string> local_path;
  std::optional<std::string> company_id;
  std::optional<std::string> created_by;
  std::optional<std::string> last_modified_by;
  std::uint64_t created_time = 0;
  std::int64_t batch_info_id = 0;

  static Fields fields() {
    return {PL_FIELD(unid),
            PL_FIELD(order_unid),
            PL_FIELD(file_path),
            PL_FIELD(local_path),
            PL_FIELD(company_id),
            PL_FIELD(created_by),
            PL_FIELD(last_modified_by),
            PL_FIELD(created_time),
            PL_FIELD(batch_info_id)};
  }
};

// A review of a problem, "cka_order_checklog", keyed by `unid`. The column names `enginner_...` are
// spelled so.
class PLCkaOrderCheckLogModel final : public PLModel<PLCkaOrderCheckLogModel, PLDBBaseModel> {
 public:
  std::optional<std::string> company_id;
  std::optional<std::string> created_by;
  std::optional<std::string> enginner_name;
  std::optional<std::string> enginner_account_id;
  std::optional<std::string> order_unid;
  std::optional<std::string> remark;
  std::optional<std::string> unid;
  std::int64_t batch_info_id = 0;
  std::int64_t check_status = 0;
  std::uint64_t created_time = 0;

  // Stores every flag value unchanged, 0 included.
  void setUpFlag(std::int64_t flag) override { storeUpFlag(flag); }

  static Fields fields() {
    return {PL_FIELD(company_id),    PL_FIELD(created_by),
            PL_FIELD(enginner_name), PL_FIELD(enginner_account_id),
            PL_FIELD(order_unid),    PL_FIELD(remark),
            PL_FIELD(unid),          PL_FIELD(batch_info_id),
            PL_FIELD(check_status),  PL_FIELD(created_time)};
  }
};

// A review photo, "cka_order_checklog_img", keyed by `unid`; `img_url` is its object key.
class PLCkaOrderChecklogImgModel final : public PLModel<PLCkaOrderChecklogImgModel, PLDBBaseModel> {
 public:
  std::optional<std::string> checklog_unid;
  std::optional<std::string> img_url;
  std::optional<std::string> local_path;
  std::optional<std::string> unid;
  std::int64_t batch_info_id = 0;
  std::uint64_t created_time = 0;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }
  static Fields fields() {
    return {PL_FIELD(checklog_unid), PL_FIELD(img_url),       PL_FIELD(local_path),
            PL_FIELD(unid),          PL_FIELD(batch_info_id), PL_FIELD(created_time)};
  }
};

// A check standard of a check project, "cka_check_standard" (read only).
class PLCkaCheckStandardModel final : public PLModel<PLCkaCheckStandardModel, PLDBBaseModel> {
 public:
  std::optional<std::string> name;
  std::optional<std::string> standard_type;
  std::optional<std::string> describe;
  std::optional<std::string> level;
  std::optional<std::string> status;
  std::optional<std::string> company_id;
  std::optional<std::string> created_by;
  std::optional<std::string> created_time;
  std::optional<std::string> last_modified_by;
  std::optional<std::string> check_project_id;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }
  static Fields fields() {
    return {PL_FIELD(name),
            PL_FIELD(standard_type),
            PL_FIELD(describe),
            PL_FIELD(level),
            PL_FIELD(status),
            PL_FIELD(company_id),
            PL_FIELD(created_by),
            PL_FIELD(created_time),
            PL_FIELD(last_modified_by),
            PL_FIELD(check_project_id)};
  }
};

// A typical problem of a standard, "cka_check_problem" (read only).
class PLCkaCheckProblemModel final : public PLModel<PLCkaCheckProblemModel, PLDBBaseModel> {
 public:
  std::optional<std::string> name;
  std::optional<std::string> code;
  std::optional<std::string> type;
  std::optional<std::string> level;
  std::optional<std::string> status;
  std::optional<std::string> company_id;
  std::optional<std::string> created_by;
  std::optional<std::string> created_time;
  std::optional<std::string> last_modified_by;
  std::int64_t check_standard_id = 0;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }
  static Fields fields() {
    return {PL_FIELD(name),
            PL_FIELD(code),
            PL_FIELD(type),
            PL_FIELD(level),
            PL_FIELD(status),
            PL_FIELD(company_id),
            PL_FIELD(created_by),
            PL_FIELD(created_time),
            PL_FIELD(last_modified_by),
            PL_FIELD(check_standard_id)};
  }
};
