#pragma once
// A photo or video of an online room check, table "hi_online_inspect_room_materials": the one
// table of a batch database that the program creates itself. Its columns are in camel case and
// its key is `unid` (a text primary key), so it is saved with INSERT OR REPLACE. `ID` and
// `upFlag` keep their own names as keys; the database matches them to "id" and "upflag".
#include <cstdint>
#include <optional>
#include <string>

#include "storage/db/PLDBBaseModel.h"

inline constexpr const char* kPLInspectMaterialTable = "hi_online_inspect_room_materials";

class PLInspectMaterialModel final : public PLModel<PLInspectMaterialModel, PLDBBaseModel> {
 public:
  std::optional<std::string> unid;  // the server sends it as a number
  std::int64_t roomId = 0;
  std::int64_t inspectionRoomId = 0;  // `ID` of the room row
  std::int64_t batchId = 0;
  std::optional<std::string> classTag;
  std::int64_t approvalStatus = 0;  // below 0 while the file still has to go to object storage
  std::int64_t materialsType = 0;   // 1 video, otherwise picture
  std::optional<std::string> materialsUrl;
  std::optional<std::string> localUrl;
  std::optional<std::string> remark;

  RowKeys rowKeys() const override {
    return {.ID = "ID",
            .upFlag = "upFlag",
            .last_modified_time = "lastModifiedTime",
            .is_deleted = "isDeleted"};
  }
  bool savedByReplace() const override { return true; }

  static Fields fields() {
    return {PL_FIELD(unid),          PL_FIELD(roomId),       PL_FIELD(inspectionRoomId),
            PL_FIELD(batchId),       PL_FIELD(classTag),     PL_FIELD(approvalStatus),
            PL_FIELD(materialsType), PL_FIELD(materialsUrl), PL_FIELD(localUrl),
            PL_FIELD(remark)};
  }
};
