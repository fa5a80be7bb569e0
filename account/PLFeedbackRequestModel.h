#pragma once
// The body of the feedback submission and of the head-image save: a JSON object of the fields
// that are set, so the head-image save, which sets only `avatar`, sends that one field. No screen
// sets `channel` or `accountId`; they never travel.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/net/PLRequestRootModel.h"
#include "foundation/net/PLRootModel.h"

class PLFeedbackRequestModel : public PLModel<PLFeedbackRequestModel, PLRequestRootModel> {
 public:
  std::optional<std::string> channel;
  std::optional<std::string> phoneNum;   // the contact phone as typed or taken from the account
  std::optional<std::string> content;    // the feedback text
  std::optional<std::string> imgUrl;     // photo object keys joined by ","; "" without photos
  std::optional<std::string> avatar;     // object key of a new head image
  std::optional<std::int64_t> type;      // 2 for feedback
  std::optional<std::string> companyId;  // "01" for a group-level user, else the organisation
  std::optional<std::string> accountId;

  static Fields fields() {
    return {
        PL_FIELD(channel), PL_FIELD(phoneNum), PL_FIELD(content),   PL_FIELD(imgUrl),
        PL_FIELD(avatar),  PL_FIELD(type),     PL_FIELD(companyId), PL_FIELD(accountId),
    };
  }
};
