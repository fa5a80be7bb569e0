#pragma once
// One point of a report chart: its label and its value, both as the server writes them.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLReportFormChartItemModel : public PLModel<PLReportFormChartItemModel> {
 public:
  std::optional<std::string> name;
  std::optional<std::string> quantity;

  static Fields fields() {
    return {
        PL_FIELD(name),
        PL_FIELD(quantity),
    };
  }
};
