#pragma once
// An estimate category of a project: a PG (estimate) category, a JC (centralised procurement)
// category, or both; the process service decides which list shows it. Also serves as a plain
// party record (id, name) for the contract responsibility parties.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLMissionEstimateCategoryModel final : public PLModel<PLMissionEstimateCategoryModel> {
 public:
  std::optional<std::string> pgplCode;
  std::optional<std::string> pgplName;
  std::optional<std::string> jcplCode;
  std::optional<std::string> jcplName;
  std::optional<std::string> xyvendorCode;
  std::optional<std::string> xyvendorName;
  std::optional<std::string> id;
  std::optional<std::string> name;

  static Fields fields() {
    return {
        PL_FIELD(pgplCode),     PL_FIELD(pgplName),     PL_FIELD(jcplCode), PL_FIELD(jcplName),
        PL_FIELD(xyvendorCode), PL_FIELD(xyvendorName), PL_FIELD(id),       PL_FIELD(name),
    };
  }
};
