#pragma once
// A row of the delivery table, or its total. `isSelect` is the project filter's mark.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLReportFormExcelModel : public PLModel<PLReportFormExcelModel> {
 public:
  std::optional<std::string> projectId;
  std::optional<std::string> projectName;
  std::optional<std::string> plannedDelivery;
  std::optional<std::string> delivered;
  std::optional<std::string> actualDeliveryRate;
  std::optional<std::string> defects;
  std::optional<std::string> afterRectification;
  std::optional<std::string> hasTheRectification;
  std::optional<std::string> confirmed;
  std::optional<std::string> timeout;
  bool isSelect = false;

  static Fields fields() {
    return {
        PL_FIELD(projectId),          PL_FIELD(projectName),
        PL_FIELD(plannedDelivery),    PL_FIELD(delivered),
        PL_FIELD(actualDeliveryRate), PL_FIELD(defects),
        PL_FIELD(afterRectification), PL_FIELD(hasTheRectification),
        PL_FIELD(confirmed),          PL_FIELD(timeout),
        PL_FIELD(isSelect),
    };
  }
};
