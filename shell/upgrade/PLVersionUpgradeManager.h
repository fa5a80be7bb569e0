#pragma once
// The native upgrade service: the launch-time version check, the sign-in screen's set-up and the
// version screen's check run through it. "ServerEnv" "test" names the test server and every
// other value the production server; every non-zero "updated" counts as an offer.
//
// Class operations (PLVersionUpgradeClassOperations): shareManager, initSDK,
// checkVersionUpgradeWithAlert, checkVersionUpgradeCompletion, checkVersion,
// performVersionUpgrade, the three list queries, and from the base: getAppID,
// currentComprehensiveVersion, checkLoalJSFiles, verifyMD5, patchPkgForceUpdateSuccessNoticName.
#include <functional>
#include <memory>
#include <optional>

#include "shell/upgrade/PLVersionUpgradeClassOperations.h"
#include "shell/upgrade/PLVersionUpgradeModel.h"

class PLVersionUpgradeManager final
    : public PLVersionUpgradeClassOperations<PLVersionUpgradeManager> {
 public:
  PLVersionUpgradeManager();

  // The check path of checkVersion; hands on the manager's new record or the error.
  static void requestVersionUpgradeInfo(
      std::function<void(const std::shared_ptr<PLVersionUpgradeModel>& model,
                         const std::optional<PLVersionUpgradeError>& error)>
          completion);
};
