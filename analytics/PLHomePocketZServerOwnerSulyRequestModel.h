#pragma once
// An owner statistics body for several companies that no screen sends (kept with the other
// bodies of the dashboards).
#include <memory>
#include <optional>
#include <string>

#include "analytics/PLHomePocketZStageModel.h"
#include "foundation/net/PLRequestRootModel.h"
#include "platform/os/Value.h"

class PLHomePocketZServerOwnerSulyRequestModel final
    : public PLModel<PLHomePocketZServerOwnerSulyRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> companyIds;
  os::Value advAPIInfo;  // a dictionary; null writes no entry
  std::shared_ptr<PLHomePocketZStageModel> queryConditions;

  static Fields fields() {
    return {PL_FIELD(companyIds), PL_FIELD(advAPIInfo), PL_FIELD(queryConditions)};
  }
};
