#include "shell/upgrade/PLVersionUpgradeManager.h"

namespace {

const PLVersionUpgradeTwin kNativeTwin{
    .hasPrepServer = false,
    .unknownEnvIsProduction = true,
    .sendsDeviceId = false,
    .readRecord = [](const os::Value& data) -> std::shared_ptr<PLVersionUpgradeModel> {
      return PLVersionUpgradeModel::initWithDic(data);
    },
};

}  // namespace

PLVersionUpgradeManager::PLVersionUpgradeManager() : PLVersionUpgradeClassOperations(kNativeTwin) {}

void PLVersionUpgradeManager::requestVersionUpgradeInfo(
    std::function<void(const std::shared_ptr<PLVersionUpgradeModel>&,
                       const std::optional<PLVersionUpgradeError>&)>
        completion) {
  checkVersion([completion = std::move(completion)](
                   const os::Value&, const std::optional<PLVersionUpgradeError>& error) {
    if (!completion) return;
    if (error)
      completion(nullptr, error);
    else
      completion(shareManager().versionUpgradeModel(), std::nullopt);
  });
}
