#pragma once
// A builder company as the builder chooser and the shares editor hand it around. Its keys differ
// from its field names: `builderId` travels as "id" and `builderName` as "name" (the server's and
// the local table's names), while `ID` and `name` travel as "builderId" and "builderName".
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLMissionCompanysDBModel final : public PLModel<PLMissionCompanysDBModel> {
 public:
  std::optional<std::string> builderId;    // "id"
  std::optional<std::string> builderName;  // "name"
  std::int64_t mark = 0;                   // how often it was chosen on this device
  std::optional<std::string> orgRatio;     // the share, "30%"
  std::optional<std::string> accountId;
  std::optional<std::string> companyCode;
  std::optional<std::string> ID;    // "builderId"
  std::optional<std::string> name;  // "builderName"

  static Fields fields() {
    return {PL_FIELD(builderId, "id"), PL_FIELD(builderName, "name"), PL_FIELD(mark),
            PL_FIELD(orgRatio),        PL_FIELD(accountId),           PL_FIELD(companyCode),
            PL_FIELD(ID, "builderId"), PL_FIELD(name, "builderName")};
  }
};
