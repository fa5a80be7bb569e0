#pragma once
// The body of both survey requests: the template request sends only templateCode, the answer
// everything else. Unset fields are not sent.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"
#include "foundation/net/PLRootModel.h"

class PLPersonalSatisfactionAddModel
    : public PLModel<PLPersonalSatisfactionAddModel, PLRequestRootModel> {
 public:
  std::optional<std::int64_t> scoreValue;
  std::optional<std::string> isAnonymous;
  std::optional<std::string> labelIds;
  std::optional<std::string> contentValue;
  std::optional<std::string> remark;
  std::optional<std::string> companyCode;
  std::optional<std::string> evaluateBy;
  std::optional<std::string> templateCode;

  static Fields fields() {
    return {
        PL_FIELD(scoreValue), PL_FIELD(isAnonymous), PL_FIELD(labelIds),   PL_FIELD(contentValue),
        PL_FIELD(remark),     PL_FIELD(companyCode), PL_FIELD(evaluateBy), PL_FIELD(templateCode),
    };
  }
};
