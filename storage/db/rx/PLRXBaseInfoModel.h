#pragma once
// A second-line batch building in the user's list (table "RXInfoListTable" of the list database
// of type 5). Its keys replace those of the row base: `ID` is stored as "batchBuildingId",
// `building` as "buildingId", `last_modified_time` as "lastModifiedTime", the flag as "upFlag".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "storage/db/PLDBBaseModel.h"

inline constexpr const char* kPLRXInfoListTable = "RXInfoListTable";

class PLRXBaseInfoModel final : public PLModel<PLRXBaseInfoModel, PLDBBaseModel> {
 public:
  std::optional<std::string> batchBuildingId;  // the row's key
  std::optional<std::string> batchName;
  std::optional<std::string> buildingName;
  std::optional<std::string> dbUrl;  // object key of the batch database, maybe with a leading "/"
  std::int64_t batchId = 0;
  std::int64_t building = 0;
  std::int64_t projectId = 0;
  std::int64_t companyId = 0;
  std::int64_t isNeedImg = 0;
  std::int64_t allowOneClickQualified = 0;
  std::int64_t isRemoteInspection = 0;

  // The local path of the batch database file; nothing without `dbUrl`.
  std::optional<std::string> path() const;

  // The rows of the server's batch list: one per object element of an array result, in order;
  // none for any other result.
  static std::vector<std::shared_ptr<PLRXBaseInfoModel>> batchListFromResult(
      const os::Value& result);

  RowKeys rowKeys() const override {
    return {.ID = "batchBuildingId", .upFlag = "upFlag", .last_modified_time = "lastModifiedTime"};
  }
  static Fields fields() {
    return {PL_FIELD(batchBuildingId),   PL_FIELD(batchName),
            PL_FIELD(buildingName),      PL_FIELD(dbUrl),
            PL_FIELD(batchId),           PL_FIELD(building, "buildingId"),
            PL_FIELD(projectId),         PL_FIELD(companyId),
            PL_FIELD(isNeedImg),         PL_FIELD(allowOneClickQualified),
            PL_FIELD(isRemoteInspection)};
  }

 protected:
  // `ID` shares the key "batchBuildingId" with the text field: a row without that text would
  // otherwise carry the number 0 as its key, which reads back as the key "0".
  void writeFields(os::Value& dictionary) const override;
};
