#pragma once
// A place in the property portfolio, from company down to room, as the property chooser's lists
// carry it; other screens reuse it as a person row (engineers, approvers).
//
// Four fields read another key than their own name: companyName and pelorEngineerName read
// "name" (as name does), companyId reads "value" (as value does), pelorEngineerId reads
// "engineer". A row therefore fills all the fields that share its key.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLMissionPropertyInfoModel final : public PLModel<PLMissionPropertyInfoModel> {
 public:
  std::optional<std::string> companyId;    // "value": the company code
  std::optional<std::string> companyName;  // "name"
  std::optional<std::string> extra;        // the company's index key
  std::int64_t projectId = 0;
  std::optional<std::string> projectName;
  std::int64_t stageId = 0;
  std::optional<std::string> stageName;
  std::int64_t buildingId = 0;
  std::optional<std::string> buildingName;
  std::optional<std::string> buildingIdAndUnit;
  std::optional<std::string> unit;
  std::optional<std::string> unitName;
  std::int64_t floor = 0;
  std::optional<std::string> actualFloor;
  std::optional<std::string> text;   // room label
  std::optional<std::string> value;  // room id
  std::optional<std::string> productType;
  std::optional<std::string> pelorEngineerId;    // "engineer"
  std::optional<std::string> pelorEngineerName;  // "name"
  std::optional<std::string> email;
  std::optional<std::string> name;
  std::optional<std::string> adAccount;
  std::optional<std::string> engineerName;
  std::optional<std::string> engineerId;
  std::optional<std::string> engineerPhone;
  std::optional<std::string> permission;
  std::optional<std::string> key;
  std::optional<std::string> mobile;
  std::optional<std::string> accountId;

  static Fields fields() {
    return {
        PL_FIELD(companyId, "value"),
        PL_FIELD(companyName, "name"),
        PL_FIELD(extra),
        PL_FIELD(projectId),
        PL_FIELD(projectName),
        PL_FIELD(stageId),
        PL_FIELD(stageName),
        PL_FIELD(buildingId),
        PL_FIELD(buildingName),
        PL_FIELD(buildingIdAndUnit),
        PL_FIELD(unit),
        PL_FIELD(unitName),
        PL_FIELD(floor),
        PL_FIELD(actualFloor),
        PL_FIELD(text),
        PL_FIELD(value),
        PL_FIELD(productType),
        PL_FIELD(pelorEngineerId, "engineer"),
        PL_FIELD(pelorEngineerName, "name"),
        PL_FIELD(email),
        PL_FIELD(name),
        PL_FIELD(adAccount),
        PL_FIELD(engineerName),
        PL_FIELD(engineerId),
        PL_FIELD(engineerPhone),
        PL_FIELD(permission),
        PL_FIELD(key),
        PL_FIELD(mobile),
        PL_FIELD(accountId),
    };
  }
};
