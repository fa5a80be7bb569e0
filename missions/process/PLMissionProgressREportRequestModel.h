#pragma once
// The body that reads one progress report with its close approval.
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLMissionProgressREportRequestModel final
    : public PLModel<PLMissionProgressREportRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> progressReportId;

  static Fields fields() { return {PL_FIELD(progressReportId)}; }
};
