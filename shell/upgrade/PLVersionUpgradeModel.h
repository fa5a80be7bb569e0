#pragma once
// The version record of an update offer, read from the "data" object of the check answer.
//
// initWithDic() reads the answer's own keys with the lenient readers of PLVersionUpgradeUtil;
// the record also maps by property name through PLRootModel (fromDictionary()), as the
// start-up's pop-up reads it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/net/PLRootModel.h"
#include "platform/os/Value.h"

class PLVersionUpgradeModel : public PLModel<PLVersionUpgradeModel> {
 public:
  bool updated = false;
  std::string appUrl;
  std::uint64_t pkgType = 0;  // 0: the full application; anything else: a page-script patch
  std::string pkgMD5;
  std::string updateHints;
  std::string version;
  std::optional<std::string> patchVersion;
  std::uint64_t upgradeType = 0;  // "method": 0 forced, 1 optional, 2 silent
  std::uint64_t netType = 0;      // "networkRequire": 1 Wi-Fi, 2 cellular
  bool isEffectiveImmediately = false;

  static Fields fields() {
    return {PL_FIELD(updated),      PL_FIELD(appUrl),
            PL_FIELD(pkgType),      PL_FIELD(pkgMD5),
            PL_FIELD(updateHints),  PL_FIELD(version),
            PL_FIELD(patchVersion), PL_FIELD(upgradeType),
            PL_FIELD(netType),      PL_FIELD(isEffectiveImmediately)};
  }

  // A record from the check answer's "data"; anything but an object reads as an empty one. Every
  // non-zero "updated" counts as an offer.
  static std::shared_ptr<PLVersionUpgradeModel> initWithDic(const os::Value& dic);

  // The patch part of a version: the second piece of "a-b", "b-c" of "a-b-c"; none for a full
  // application or any other shape.
  static std::optional<std::string> patchVersionOf(const std::string& version,
                                                   std::uint64_t pkgType);

 protected:
  // Fills the fields from the answer; `updatedOnlyWhenOne` is the page-runtime reading of
  // "updated".
  void readAnswer(const os::Value& dic, bool updatedOnlyWhenOne);
};
