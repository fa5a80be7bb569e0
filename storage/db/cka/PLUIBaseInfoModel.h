#pragma once
// A check-acceptance batch in the user's list (table "UIInfoListTable" of the list database of
// type 4), also the element of the server's batch list. Both `ID` and `batchID` are read from
// "id" and written as one "id"; the synchronisation flag keeps the column name "upFlag" and, as
// for every row, 0 is stored as 4.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "storage/db/PLDBBaseModel.h"

inline constexpr const char* kPLUIInfoListTable = "UIInfoListTable";

class PLUIBaseInfoModel final : public PLModel<PLUIBaseInfoModel, PLDBBaseModel> {
 public:
  std::optional<std::string> batchID;  // the batch key: the id as text
  std::optional<std::string> name;
  std::optional<std::string> status;  // batch status code, "CBZT01" to "CBZT06"
  std::int64_t company_id = 0;
  std::optional<std::string> created_by;
  std::optional<std::string> created_time;
  std::optional<std::string> last_modified_by;
  std::int64_t project_id = 0;
  std::optional<std::string> project_name;
  std::uint64_t delivery_date = 0;     // ms since 1970
  std::uint64_t first_check_date = 0;  // ms since 1970
  std::uint64_t second_date = 0;       // ms since 1970
  std::optional<std::string> contain_water_pump_room;
  std::optional<std::string> db_file;  // object key of the batch database, maybe with a leading "/"
  std::optional<std::string> db_time;

  // The local path of the batch database file; nothing without `db_file`.
  std::optional<std::string> path() const;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }
  static Fields fields() {
    return {PL_FIELD(batchID, "id"),
            PL_FIELD(name),
            PL_FIELD(status),
            PL_FIELD(company_id),
            PL_FIELD(created_by),
            PL_FIELD(created_time),
            PL_FIELD(last_modified_by),
            PL_FIELD(project_id),
            PL_FIELD(project_name),
            PL_FIELD(delivery_date),
            PL_FIELD(first_check_date),
            PL_FIELD(second_date),
            PL_FIELD(contain_water_pump_room),
            PL_FIELD(db_file),
            PL_FIELD(db_time)};
  }
};

namespace PLArray {
// The first row whose `batchID` equals `batchID`, or nothing.
std::shared_ptr<PLUIBaseInfoModel> filterByBatchID(
    const std::vector<std::shared_ptr<PLUIBaseInfoModel>>& rows, const std::string& batchID);
}  // namespace PLArray
