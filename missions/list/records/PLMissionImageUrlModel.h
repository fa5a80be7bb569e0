/*
 * Carries one image record as optional text, with fields() listing the members for the mapper
 * under their own names.
 */
#pragma once
// One stored mission image as the server describes it.
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLMissionImageUrlModel final : public PLModel<PLMissionImageUrlModel> {
 public:
  std::optional<std::string> createdBy;
  std::optional<std::string> createdTime;
  std::optional<std::string> id;
  std::optional<std::string> imgType;
  std::optional<std::string> imgUrl;
  // Text, not a bool: testing the optional tells whether a value is present, not whether it means
  // yes. The same goes for isDeleted, so compare the contents.
  std::optional<std::string> isAbsoluteUrl;
  std::optional<std::string> isDeleted;
  std::optional<std::string> lastModifiedBy;
  std::optional<std::string> lastModifiedTime;
  std::optional<std::string> orderId;

  static Fields fields() {
    return {
        PL_FIELD(createdBy), PL_FIELD(createdTime),    PL_FIELD(id),
        PL_FIELD(imgType),   PL_FIELD(imgUrl),         PL_FIELD(isAbsoluteUrl),
        PL_FIELD(isDeleted), PL_FIELD(lastModifiedBy), PL_FIELD(lastModifiedTime),
        PL_FIELD(orderId),
    };
  }
};
