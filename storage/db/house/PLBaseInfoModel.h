#pragma once
// A house-inspection batch building in the user's list (table "InfoListTable" of the list
// databases of types 0 and 3), also the element of the server's batch list.
#include <cstdint>
#include <optional>
#include <string>

#include "storage/db/PLDBBaseModel.h"

inline constexpr const char* kPLInfoListTable = "InfoListTable";

class PLBaseInfoModel final : public PLModel<PLBaseInfoModel, PLDBBaseModel> {
 public:
  std::optional<std::string> batchBuildingId;  // the row's key
  std::int64_t batchId = 0;
  std::optional<std::string> batchName;
  std::int64_t building = 0;
  std::optional<std::string> buildName;
  std::int64_t recordType = 0;  // 1 site opening, 2 simulated acceptance, 3 delivery
  std::int64_t operateType = 0;
  std::int64_t isOnline = 0;
  std::optional<std::string> status;
  std::optional<std::string> dbUrl;  // object key of the batch database, maybe with a leading "/"
  std::optional<std::string> companyId;
  std::int64_t isRemoteInspection = 0;   // 1 for an online room-check batch
  std::optional<std::string> projectId;  // no column: kept for object-storage keys
  os::Value indexPath;                   // screen position; the database layer never stores it

  // The local path of the batch database file; nothing without `dbUrl`.
  std::optional<std::string> path() const;
  // Debug text: working mode, batch id and name, change time.
  std::string description() const;

  RowKeys rowKeys() const override { return onlyIDRenamed(); }

  static Fields fields() {
    return {PL_FIELD(batchBuildingId), PL_FIELD(batchId),   PL_FIELD(batchName),
            PL_FIELD(building),        PL_FIELD(buildName), PL_FIELD(recordType),
            PL_FIELD(operateType),     PL_FIELD(isOnline),  PL_FIELD(status),
            PL_FIELD(dbUrl),           PL_FIELD(companyId), PL_FIELD(isRemoteInspection),
            PL_FIELD(projectId),       PL_FIELD(indexPath)};
  }
};
