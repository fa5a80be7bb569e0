#pragma once
// Body of the property file's room searches, location lists and room detail. Unset fields are
// not sent.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLPropertyFileRequestModel final
    : public PLModel<PLPropertyFileRequestModel, PLRequestRootModel> {
 public:
  // "1": the signed-in user's households; "2": the rooms of a chosen location; unset for the
  // keyword search.
  std::optional<std::string> searchType;
  std::optional<std::string> appAccount;
  std::optional<std::int64_t> roomId;
  std::optional<std::string> roomIds;
  std::optional<std::int64_t> projectId;
  std::optional<std::int64_t> stageId;
  std::optional<std::int64_t> buildingId;
  // A decimal number; "" when no floor is chosen.
  std::optional<std::string> floor;
  // "" when the chosen unit is "无".
  std::optional<std::string> unit;
  // An owner's name or phone number.
  std::optional<std::string> keyword;

  static Fields fields() {
    return {PL_FIELD(searchType), PL_FIELD(appAccount), PL_FIELD(roomId),     PL_FIELD(roomIds),
            PL_FIELD(projectId),  PL_FIELD(stageId),    PL_FIELD(buildingId), PL_FIELD(floor),
            PL_FIELD(unit),       PL_FIELD(keyword)};
  }
};
