#pragma once
// The decision on a mission's postponement application, as the server answers it. The photo and
// voice lists are kept as they came; photoKeys() and voiceKeys() read the object keys out.
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLRootModel.h"

class PLMissionApprovalUnhandleResultModel final
    : public PLModel<PLMissionApprovalUnhandleResultModel> {
 public:
  std::optional<std::string> approvalDate;
  std::optional<std::string> approvalNote;
  std::optional<std::string> autoActiveDate;
  std::optional<std::string> notDealExplain;
  os::Value imgUrlList;  // keys, or objects whose "imgUrl" holds one
  os::Value voiceList;   // keys, or objects whose "imgUrl" holds one
  std::optional<std::string> approvalStatus;
  std::optional<std::string> notDealReason;
  std::optional<std::string> approverName;

  static Fields fields() {
    return {PL_FIELD(approvalDate),   PL_FIELD(approvalNote),  PL_FIELD(autoActiveDate),
            PL_FIELD(notDealExplain), PL_FIELD(imgUrlList),    PL_FIELD(voiceList),
            PL_FIELD(approvalStatus), PL_FIELD(notDealReason), PL_FIELD(approverName)};
  }

  // The photos' keys in order; none when the answer has no photo list. A text element is a key,
  // an object gives its "imgUrl" text; other elements are skipped.
  std::optional<std::vector<std::string>> photoKeys() const;
  // The clips' keys in order: a text element unchanged, an object's "imgUrl", or ".." when that
  // is empty or missing; other elements are skipped. Empty without a voice list.
  std::vector<std::string> voiceKeys() const;
};
