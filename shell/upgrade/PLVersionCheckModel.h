#pragma once
// A record of an application-version answer. Kept for the shape of that answer; nothing creates
// or reads it yet.
#include <cstdint>
#include <string>

#include "foundation/net/PLRootModel.h"

class PLVersionCheckModel final : public PLModel<PLVersionCheckModel> {
 public:
  std::string appDownloadUrl;
  std::string appPackageUrl;
  std::string appSize;
  std::string appType;
  std::string appVersion;
  std::string createdTime;
  std::string id;
  std::string upgradeTips;
  std::int64_t isForceUpgrade = 0;

  static Fields fields() {
    return {
        PL_FIELD(appDownloadUrl), PL_FIELD(appPackageUrl), PL_FIELD(appSize), PL_FIELD(appType),
        PL_FIELD(appVersion),     PL_FIELD(createdTime),   PL_FIELD(id),      PL_FIELD(upgradeTips),
        PL_FIELD(isForceUpgrade)};
  }
};
