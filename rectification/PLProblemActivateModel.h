#pragma once
// The activation record of a re-opened problem, as the detail screens show it.
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRootModel.h"
#include "platform/os/Value.h"

class PLProblemActivateModel final : public PLModel<PLProblemActivateModel> {
 public:
  // The activation photos as they came: object-storage keys, or objects carrying one in "imgUrl"
  // (the server has sent both); read them with imageKeys().
  os::Value activateImg;
  std::optional<std::string> activateTime;
  std::optional<std::string> reason;
  std::optional<std::string> remark;
  std::optional<std::string> visitTime;  // when the visit suits the customer

  static Fields fields() {
    return {
        PL_FIELD(activateImg), PL_FIELD(activateTime), PL_FIELD(reason),
        PL_FIELD(remark),      PL_FIELD(visitTime),
    };
  }

  // The photos' keys in order: an object's "imgUrl" text, or a text as it is; other entries are
  // skipped.
  std::vector<std::string> imageKeys() const;
};
