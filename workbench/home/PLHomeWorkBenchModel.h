#pragma once
// The four workbench counters of the home page's data (its "workBench" object), shown by the
// home page's mission-counter row.
#include <cstdint>

#include "foundation/net/PLRootModel.h"

class PLHomeWorkBenchModel : public PLModel<PLHomeWorkBenchModel> {
 public:
  int64_t orderTimeOut = 0;            // orders past their time limit
  int64_t automaticallyActivated = 0;  // customers activated automatically
  int64_t customersActivate = 0;       // customers to activate
  int64_t theApprovalIsPending = 0;    // approvals waiting

  static Fields fields() {
    return {
        PL_FIELD(orderTimeOut),
        PL_FIELD(automaticallyActivated),
        PL_FIELD(customersActivate),
        PL_FIELD(theApprovalIsPending),
    };
  }
};
