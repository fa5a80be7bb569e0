#pragma once
// The class operations both managers offer, each run on the manager's one instance. Completions
// run on the main thread; a failed precondition calls the completion at once. Main thread only,
// except shareManager(), which creates the instance once from whichever thread calls first.
#include <memory>
#include <string>

#include "platform/os/Process.h"
#include "shell/upgrade/PLVersionUpgradeManagerBase.h"

template <typename Manager>
class PLVersionUpgradeClassOperations : public PLVersionUpgradeManagerBase {
 public:
  using PLVersionUpgradeManagerBase::PLVersionUpgradeManagerBase;
  using Base = PLVersionUpgradeManagerBase;

  static Manager& shareManager() { return os::Singleton<Manager>::get(); }

  // Reads the configuration, sets the alert flag and lays out the page-script folder.
  static void initSDK() { shareManager().Base::initSDK(); }
  // The check with the decisions that follow it; sets the alert flag to `alert` first.
  static void checkVersionUpgradeWithAlert(bool alert, PLVersionUpgradeCheckCompletion completion) {
    shareManager().Base::checkVersionUpgradeWithAlert(alert, std::move(completion));
  }
  static void checkVersionUpgradeCompletion(PLVersionUpgradeCheckCompletion completion) {
    checkVersionUpgradeWithAlert(true, std::move(completion));
  }
  // The check without decisions: the answer's "data" (stored as the version record) or the error.
  static void checkVersion(PLVersionUpgradeDataCompletion completion) {
    shareManager().Base::requsetLatestVersion(std::move(completion));
  }
  // Network advice, then the stored offer carried out; the completion gets the download's
  // progress and failures (a successful install or a staged package calls nothing more).
  static void performVersionUpgrade(PLVersionUpgradeProgressCompletion completion) {
    auto& manager = shareManager();
    manager.Base::checkNetworkFirst();
    manager.Base::performVersionUpgrade(std::move(completion));
  }
  static void getSpecificVersionInfoList(const std::string& version,
                                         const std::string& isFindIncrement,
                                         PLVersionUpgradeDataCompletion completion) {
    shareManager().Base::getSpecificVersionInfoList(version, isFindIncrement,
                                                    std::move(completion));
  }
  static void getIntervalVersionInfoListWithStartVer(const std::string& startVer,
                                                     const std::string& endVer,
                                                     const std::string& isFindIncrement,
                                                     PLVersionUpgradeDataCompletion completion) {
    shareManager().Base::getIntervalVersionInfoListWithStartVer(startVer, endVer, isFindIncrement,
                                                                std::move(completion));
  }
  static void getAfterVersionInfoList(const std::string& version,
                                      const std::string& isFindIncrement,
                                      PLVersionUpgradeDataCompletion completion) {
    shareManager().Base::getAfterVersionInfoList(version, isFindIncrement, std::move(completion));
  }
};
