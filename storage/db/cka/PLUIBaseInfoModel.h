#pragma once
// A check-acceptance batch in the user's list (table "UIInfoListTable" of the list database of
// type 4). Both `ID` and `batchID` are stored as "id".
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "storage/db/PLDBBaseModel.h"

inline constexpr const char* kPLUIInfoListTable = "UIInfoListTable";

class PLUIBaseInfoModel final : public PLModel<PLUIBaseInfoModel, PLDBBaseModel> {
 public:
  std::optional<std::string> batchID;  // the batch key: the id as text
  std::optional<std::string> db_file;  // object key of the batch database, maybe with a leading "/"

  // The local path of the batch database file; nothing without `db_file`.
  std::optional<std::string> path() const;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }
  static Fields fields() { return {PL_FIELD(batchID, "id"), PL_FIELD(db_file)}; }
};

namespace PLArray {
// The first row whose `batchID` equals `batchID`, or nothing.
std::shared_ptr<PLUIBaseInfoModel> filterByBatchID(
    const std::vector<std::shared_ptr<PLUIBaseInfoModel>>& rows, const std::string& batchID);
}  // namespace PLArray
