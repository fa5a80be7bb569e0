#pragma once
// What both upgrade managers do, one implementation: the configuration and the choice of the
// upgrade server, the check, list and gray-tag paths, the decisions after a check, the prompt,
// the network advice, carrying an offer out, and the page-script folder with its patch packages.
// The two managers differ only in the data of their PLVersionUpgradeTwin.
//
// Main thread only, except where said: network answers and download steps are moved to the main
// queue before they touch the state; a pending request holds the manager weakly.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/os/Object.h"
#include "platform/os/Value.h"
#include "shell/upgrade/PLVersionUpgradeError.h"
#include "shell/upgrade/PLVersionUpgradeModel.h"
#include "shell/upgrade/PLVersionUpgradeNetwork.h"

namespace ui {
class ViewController;
}

// Completion of a check: whether an update is offered, the offered version, the failure.
using PLVersionUpgradeCheckCompletion =
    std::function<void(bool updated, const std::optional<std::string>& version,
                       const std::optional<PLVersionUpgradeError>& error)>;
// Completion of the paths that hand the answer's "data" on (null on failure).
using PLVersionUpgradeDataCompletion =
    std::function<void(const os::Value& data, const std::optional<PLVersionUpgradeError>& error)>;
// Progress and end of an upgrade: percent, completed and total units (bytes), failure.
using PLVersionUpgradeProgressCompletion = std::function<void(
    std::int64_t percent, std::int64_t completedUnitCount, std::int64_t totalUnitCount,
    const std::optional<PLVersionUpgradeError>& error)>;
using PLVersionUpgradeErrorCompletion =
    std::function<void(const std::optional<PLVersionUpgradeError>& error)>;

// Where the twins differ, as data.
struct PLVersionUpgradeTwin {
  // "ServerEnv" "prep" names the pre-production server (else production).
  bool hasPrepServer = false;
  // An unknown or missing "ServerEnv" gives the production server (else no address).
  bool unknownEnvIsProduction = false;
  // The check sends the stored device id.
  bool sendsDeviceId = false;
  // Reads the check answer's "data" into this twin's record.
  std::shared_ptr<PLVersionUpgradeModel> (*readRecord)(const os::Value& data) = nullptr;
};

class PLVersionUpgradeManagerBase : public os::Object {
 public:
  explicit PLVersionUpgradeManagerBase(const PLVersionUpgradeTwin& twin);

  const std::string& appId() const { return appId_; }
  const std::string& serverUrlStr() const { return serverUrlStr_; }
  const std::string& packedEnv() const { return packedEnv_; }
  const std::string& versionLock() const { return versionLock_; }
  bool alert() const { return alert_; }
  void setAlert(bool alert) { alert_ = alert; }
  const std::shared_ptr<PLVersionUpgradeModel>& versionUpgradeModel() const {
    return versionUpgradeModel_;
  }

  // Reads the "Config" settings, sets `alert`, then lays out the page-script folder.
  void initSDK();

  // The check path with the decisions that follow it.
  void checkVersionUpgradeWithAlert(bool alert, PLVersionUpgradeCheckCompletion completion);
  void requsetWithUrlStr(const std::string& urlStr, const os::Value& paramter,
                         PLVersionUpgradeCheckCompletion completion);
  // The check path without decisions; stores the record and hands "data" on.
  void requsetLatestVersion(PLVersionUpgradeDataCompletion completion);
  // The list path with its parameters (preconditions are the callers').
  void requestSpecificVersionInfoList(const os::Value& parameters,
                                      PLVersionUpgradeDataCompletion completion);
  // The body of a list query for the given version fields.
  os::Value listQuery(const std::vector<std::pair<std::string, std::string>>& versions,
                      const std::string& isFindIncrement) const;
  // One version under `field`; an empty version is refused without a request.
  void requestOneVersionInfoList(const std::string& field, const std::string& version,
                                 const std::string& isFindIncrement,
                                 PLVersionUpgradeDataCompletion completion);
  void getSpecificVersionInfoList(const std::string& version, const std::string& isFindIncrement,
                                  PLVersionUpgradeDataCompletion completion);
  void getIntervalVersionInfoListWithStartVer(const std::string& startVer,
                                              const std::string& endVer,
                                              const std::string& isFindIncrement,
                                              PLVersionUpgradeDataCompletion completion);
  void getAfterVersionInfoList(const std::string& version, const std::string& isFindIncrement,
                               PLVersionUpgradeDataCompletion completion);

  // Carries the stored offer out: opens the download page of a full application, downloads a
  // patch package. No network advice (the class operation gives it first).
  void performVersionUpgrade(PLVersionUpgradeProgressCompletion completion);
  // Network advice, then the upgrade without a completion.
  void checkNetwork();
  // Shows the advice of the stored offer's network requirement, if any.
  void checkNetworkFirst();
  // The prompt "版本升级提示", presented 1 s later over the screen on top.
  void showAlertController();
  ui::ViewController* getTopviewControler() const;

  // Downloads the stored offer's package and installs or stages it.
  void downloadPatchPkg(PLVersionUpgradeProgressCompletion completion);
  // Unpacks the zip over the folder, all or nothing: into a copy beside it, which replaces the
  // folder only when every entry unpacked.
  static bool unzipItemAtPath(const std::string& path, const std::string& toPath);
  static bool verifyMD5(const std::string& md5, const std::string& filePath);

  // The page-script folder and the version the device reports.
  static void checkLoalJSFiles();
  static std::string currentComprehensiveVersion();
  static std::string patchPkgForceUpdateSuccessNoticName();
  static std::string getAppID();

 protected:
  // The check and gray-tag preconditions, in order.
  std::optional<PLVersionUpgradeError> checkPathPrecondition() const;
  std::optional<PLVersionUpgradeError> appIdPrecondition() const;
  // The check path's parameters; the device id only when asked and stored.
  os::Value checkParameters(bool withDeviceId) const;
  // Sends to the address; the completion runs on the main queue while the manager lives.
  void send(const std::string& url, const os::Value& parameters,
            std::function<void(PLVersionUpgradeManagerBase&, const os::Value&,
                               const std::optional<PLVersionUpgradeError>&)>
                onMain);

 private:
  void handleCheckAnswer(const os::Value& data, const std::optional<PLVersionUpgradeError>& error,
                         const PLVersionUpgradeCheckCompletion& completion);
  void handleDownloadStep(const std::shared_ptr<PLVersionUpgradeModel>& record,
                          const PLVersionUpgradeProgressCompletion& completion,
                          const std::optional<std::string>& location,
                          const std::optional<PLVersionUpgradeNetwork::Progress>& progress,
                          const std::optional<PLVersionUpgradeError>& error);
  void installDownloadedPackage(const std::shared_ptr<PLVersionUpgradeModel>& record,
                                const PLVersionUpgradeProgressCompletion& completion,
                                const std::string& location, std::int64_t completed,
                                std::int64_t total);

  PLVersionUpgradeTwin twin_;
  std::string appId_;
  std::string serverUrlStr_;
  std::string packedEnv_;
  std::string versionLock_;
  bool alert_ = false;
  std::shared_ptr<PLVersionUpgradeModel> versionUpgradeModel_;
};
