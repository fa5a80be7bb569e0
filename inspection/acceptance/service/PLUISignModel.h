#pragma once
// The body of every signing exchange and of the batch's next step. `requestStep` says which
// exchange it is (0 the SMS code, 1 the code check, 2 confirm, 3 reject, 4 start signing, 5 next
// step, 6 the engineer's signature) and also travels. Unset numbers travel as 0, unset texts not
// at all.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"

class PLUISignModel final : public PLModel<PLUISignModel, PLRequestRootModel> {
 public:
  std::int64_t batch_sys_ID = 0;  // the batch-system row; start signing only
  std::int64_t batch_info_id = 0;
  std::int64_t sys_id = 0;
  std::int64_t step = 0;  // the system's check stage
  std::int64_t requestStep = 0;
  std::optional<std::string> sms_code;    // the code the user typed; code check only
  std::optional<std::string> sign_path;   // signature object keys joined with ","
  std::optional<std::string> account_id;  // the signing engineer, as decimal text
  std::optional<std::string> sms_token;   // the code check's answer

  static Fields fields() {
    return {PL_FIELD(batch_sys_ID), PL_FIELD(batch_info_id), PL_FIELD(sys_id),
            PL_FIELD(step),         PL_FIELD(requestStep),   PL_FIELD(sms_code),
            PL_FIELD(sign_path),    PL_FIELD(account_id),    PL_FIELD(sms_token)};
  }
};
