#pragma once
// The query body of the quote, cost-classification and material look-ups. The material search
// pages (isPage, pageSize 50), which the request layer carries in the URL query.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLMissonRequestModel final : public PLModel<PLMissonRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> companyId;
  std::optional<std::string> projectId;
  std::optional<std::string> type;          // cost classifications: "1" quote entry, "2" approval
  std::optional<std::string> specialClass;  // cost classifications: "措施费"
  std::optional<std::string> projectClassifyNames;
  std::optional<std::string> subClassifyNames;
  std::optional<std::string> name;      // material search: the search text
  std::optional<std::string> classify;  // material search: "" for every class
  std::optional<std::string> repairTitle;

  static Fields fields() {
    return {
        PL_FIELD(companyId),
        PL_FIELD(projectId),
        PL_FIELD(type),
        PL_FIELD(specialClass),
        PL_FIELD(projectClassifyNames),
        PL_FIELD(subClassifyNames),
        PL_FIELD(name),
        PL_FIELD(classify),
        PL_FIELD(repairTitle),
    };
  }
};
