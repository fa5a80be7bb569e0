#include "shell/upgrade/PLVersionUpgradeManagerBase.h"

#include "platform/device/Reachability.h"
#include "platform/device/ZipArchive.h"
#include "platform/os/Bundle.h"
#include "platform/os/FileSystem.h"
#include "platform/os/MainQueue.h"
#include "platform/os/NotificationCenter.h"
#include "platform/os/Sandbox.h"
#include "platform/os/UserDefaults.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/Window.h"
#include "shell/upgrade/PLVersionUpgradeUtil.h"

namespace {

using Code = std::int64_t;

const char* const kCheckPath = "appservice/appVersion/checkUpdate";
const char* const kListPath = "appservice/appVersion/getVersionInfoList";
const char* const kPlatform = "IOS";

// Settings of the "Config" property list. The server addresses and the host whose reachability
// gives the network state are settings of ours, beside the ones the service reads by name.
const char* const kTestServerSetting = "UpgradeServerTest";
const char* const kPrepServerSetting = "UpgradeServerPrep";
const char* const kProdServerSetting = "UpgradeServerProd";
const char* const kNetworkHostSetting = "UpgradeNetworkStateHost";

const char* const kBuildVersionKey = "PLUpgradeBuildVersion";
const char* const kPatchVersionKey = "PLPatchPkgVersion";
// The patch version of the folder in use, saved when a package is first staged over it, so that
// a staged package that cannot be installed at start leaves the version that is really live.
// Holds {"version": text} or {} for none.
const char* const kLiveVersionKey = "PLPatchPkgLiveVersion";
const char* const kDeviceIdKey = "UDID";

const char* const kNoticeName = "PLPatchPkgForceUpdateSuccess";

PLVersionUpgradeError error(Code code, const char* message) {
  return {code, message};
}

std::string settingText(const os::Value& config, const std::string& key) {
  const os::Value& v = os::member(config, key);
  return v.is_string() ? v.get<std::string>() : "";
}

std::string withTrailingSlash(std::string address) {
  if (!address.empty() && address.back() != '/') address += '/';
  return address;
}

std::string liveFolder() {
  return os::fs::join(os::Sandbox::documents(), "dist");
}
std::string stagedPackage() {
  return os::fs::join(os::Sandbox::documents(), "TempDist.zip");
}
std::string bundleFolder() {
  return os::fs::join(os::Bundle::main().resourcesPath(), "dist");
}

ui::Window* keyWindow() {
  return ui::Application::shared().keyWindow();
}

void hideOverlays(ui::View& view) {
  while (ui::ProgressHUD::hideFor(view, false)) {
  }
}

// The patch version recorded now, as the saved form of kLiveVersionKey.
os::Value recordedPatchVersion() {
  auto& defaults = os::UserDefaults::standard();
  os::Value saved = os::Value::object();
  if (auto version = defaults.stringForKey(kPatchVersionKey)) saved["version"] = *version;
  return saved;
}

void recordPatchVersion(const std::optional<std::string>& version) {
  auto& defaults = os::UserDefaults::standard();
  if (version)
    defaults.setString(kPatchVersionKey, *version);
  else
    defaults.removeObjectForKey(kPatchVersionKey);
}

}  // namespace

PLVersionUpgradeManagerBase::PLVersionUpgradeManagerBase(const PLVersionUpgradeTwin& twin)
    : twin_(twin) {}

// ---- configuration ----

void PLVersionUpgradeManagerBase::initSDK() {
  OS_ASSERT_MAIN_THREAD();
  const os::Value config = os::Bundle::main().config();
  appId_ = settingText(config, "AppID");
  packedEnv_ = settingText(config, "PackageEnv");
  versionLock_ = settingText(config, "versionLock");
  const std::string env = settingText(config, "ServerEnv");
  std::string server;
  if (env == "test") {
    server = settingText(config, kTestServerSetting);
  } else if (env == "prod") {
    server = settingText(config, kProdServerSetting);
  } else if (env == "prep" && twin_.hasPrepServer) {
    server = settingText(config, kPrepServerSetting);
  } else if (env == "prep" || twin_.unknownEnvIsProduction) {
    server = settingText(config, kProdServerSetting);
  }
  serverUrlStr_ = withTrailingSlash(server);
  alert_ = true;
  checkLoalJSFiles();
}

std::string PLVersionUpgradeManagerBase::getAppID() {
  return settingText(os::Bundle::main().config(), "AppID");
}

// ---- requests ----

std::optional<PLVersionUpgradeError> PLVersionUpgradeManagerBase::checkPathPrecondition() const {
  if (packedEnv_ == "dev")
    return error(PLVersionUpgradeErrorCode::kDevelopmentEnvironment, "开发环境，升级功能已关闭");
  return appIdPrecondition();
}

std::optional<PLVersionUpgradeError> PLVersionUpgradeManagerBase::appIdPrecondition() const {
  if (appId_.empty()) return error(PLVersionUpgradeErrorCode::kAppIDMissing, "AppID不存在");
  return std::nullopt;
}

os::Value PLVersionUpgradeManagerBase::checkParameters(bool withDeviceId) const {
  os::Value p = os::Value::object();
  p["appId"] = appId_;
  p["appVersion"] = currentComprehensiveVersion();
  p["platform"] = kPlatform;
  p["envType"] = packedEnv_;
  p["versionLock"] = versionLock_;
  if (withDeviceId) {
    auto id = os::UserDefaults::standard().stringForKey(kDeviceIdKey);
    if (id && !id->empty()) p["UDID"] = *id;
  }
  return p;
}

void PLVersionUpgradeManagerBase::send(
    const std::string& url, const os::Value& parameters,
    std::function<void(PLVersionUpgradeManagerBase&, const os::Value&,
                       const std::optional<PLVersionUpgradeError>&)>
        onMain) {
  std::weak_ptr<PLVersionUpgradeManagerBase> weak = weakSelf<PLVersionUpgradeManagerBase>();
  PLVersionUpgradeNetwork::requestWithUrl(
      url, parameters,
      [weak, onMain = std::move(onMain)](os::Value data,
                                         std::optional<PLVersionUpgradeError> failure) mutable {
        os::MainQueue::async([weak, onMain = std::move(onMain), data = std::move(data),
                              failure = std::move(failure)] {
          if (auto self = weak.lock()) onMain(*self, data, failure);
        });
      });
}

void PLVersionUpgradeManagerBase::checkVersionUpgradeWithAlert(
    bool alert, PLVersionUpgradeCheckCompletion completion) {
  OS_ASSERT_MAIN_THREAD();
  alert_ = alert;
  if (auto failure = checkPathPrecondition()) {
    if (completion) completion(false, std::nullopt, failure);
    return;
  }
  requsetWithUrlStr(serverUrlStr_ + kCheckPath, checkParameters(twin_.sendsDeviceId),
                    std::move(completion));
}

void PLVersionUpgradeManagerBase::requsetWithUrlStr(const std::string& urlStr,
                                                    const os::Value& paramter,
                                                    PLVersionUpgradeCheckCompletion completion) {
  send(
      urlStr, paramter,
      [completion = std::move(completion)](PLVersionUpgradeManagerBase& self, const os::Value& data,
                                           const std::optional<PLVersionUpgradeError>& failure) {
        self.handleCheckAnswer(data, failure, completion);
      });
}

void PLVersionUpgradeManagerBase::handleCheckAnswer(
    const os::Value& data, const std::optional<PLVersionUpgradeError>& failure,
    const PLVersionUpgradeCheckCompletion& completion) {
  if (failure) {
    if (completion) completion(false, std::nullopt, failure);
    return;
  }
  versionUpgradeModel_ = twin_.readRecord(data);
  auto record = versionUpgradeModel_;
  if (!record->updated) {
    if (completion) completion(false, std::nullopt, std::nullopt);
    return;
  }
  if (record->appUrl.empty()) {
    if (completion)
      completion(false, std::nullopt,
                 error(PLVersionUpgradeErrorCode::kAddressMissing, "下载地址不存在"));
    return;
  }
  if (completion) completion(true, record->version, std::nullopt);
  switch (record->upgradeType) {
    case 2:
      checkNetwork();
      break;
    case 1:
      if (alert_) showAlertController();
      break;
    case 0:
      showAlertController();
      break;
    default:
      break;
  }
}

void PLVersionUpgradeManagerBase::requsetLatestVersion(PLVersionUpgradeDataCompletion completion) {
  OS_ASSERT_MAIN_THREAD();
  if (auto failure = checkPathPrecondition()) {
    if (completion) completion(os::Value(), failure);
    return;
  }
  send(
      serverUrlStr_ + kCheckPath, checkParameters(false),
      [completion = std::move(completion)](PLVersionUpgradeManagerBase& self, const os::Value& data,
                                           const std::optional<PLVersionUpgradeError>& failure) {
        if (!failure) self.versionUpgradeModel_ = self.twin_.readRecord(data);
        if (completion) completion(failure ? os::Value() : data, failure);
      });
}

void PLVersionUpgradeManagerBase::requestSpecificVersionInfoList(
    const os::Value& parameters, PLVersionUpgradeDataCompletion completion) {
  send(serverUrlStr_ + kListPath, parameters,
       [completion = std::move(completion)](PLVersionUpgradeManagerBase&, const os::Value& data,
                                            const std::optional<PLVersionUpgradeError>& failure) {
         if (completion) completion(failure ? os::Value() : data, failure);
       });
}

// The body of a version-list query: the platform and application, the versions asked for, in
// that order, then the increment flag and the environment.
os::Value PLVersionUpgradeManagerBase::listQuery(
    const std::vector<std::pair<std::string, std::string>>& versions,
    const std::string& isFindIncrement) const {
  os::Value p = os::Value::object();
  p["platform"] = kPlatform;
  p["appId"] = appId_;
  for (const auto& [key, value] : versions) p[key] = value;
  p["isFindIncrement"] = isFindIncrement;
  p["envType"] = packedEnv_;
  return p;
}

void PLVersionUpgradeManagerBase::requestOneVersionInfoList(
    const std::string& field, const std::string& version, const std::string& isFindIncrement,
    PLVersionUpgradeDataCompletion completion) {
  if (version.empty()) {
    if (completion)
      completion(os::Value(),
                 error(PLVersionUpgradeErrorCode::kVersionMissing, "版本号错误，查询不到版本信息"));
    return;
  }
  requestSpecificVersionInfoList(listQuery({{field, version}}, isFindIncrement),
                                 std::move(completion));
}

void PLVersionUpgradeManagerBase::getSpecificVersionInfoList(
    const std::string& version, const std::string& isFindIncrement,
    PLVersionUpgradeDataCompletion completion) {
  requestOneVersionInfoList("appVersion", version, isFindIncrement, std::move(completion));
}

void PLVersionUpgradeManagerBase::getIntervalVersionInfoListWithStartVer(
    const std::string& startVer, const std::string& endVer, const std::string& isFindIncrement,
    PLVersionUpgradeDataCompletion completion) {
  if (startVer.empty() || endVer.empty()) {
    if (completion)
      completion(os::Value(), error(PLVersionUpgradeErrorCode::kVersionMissing,
                                    "起止版本号错误，查询不到版本信息"));
    return;
  }
  requestSpecificVersionInfoList(
      listQuery({{"appVersionStart", startVer}, {"appVersionEnd", endVer}}, isFindIncrement),
      std::move(completion));
}

void PLVersionUpgradeManagerBase::getAfterVersionInfoList(
    const std::string& version, const std::string& isFindIncrement,
    PLVersionUpgradeDataCompletion completion) {
  requestOneVersionInfoList("appVersionAfter", version, isFindIncrement, std::move(completion));
}

// ---- decisions, prompt and advice ----

void PLVersionUpgradeManagerBase::performVersionUpgrade(
    PLVersionUpgradeProgressCompletion completion) {
  OS_ASSERT_MAIN_THREAD();
  auto record = versionUpgradeModel_;
  if (!record || !record->updated) {
    if (completion)
      completion(0, 0, 0, error(PLVersionUpgradeErrorCode::kNoNewVersion, "没有发现新版本"));
    return;
  }
  if (record->appUrl.empty()) {
    if (completion)
      completion(0, 0, 0, error(PLVersionUpgradeErrorCode::kAddressMissing, "下载地址不存在"));
    return;
  }
  if (record->pkgType != 0) {
    if (record->isEffectiveImmediately) {
      if (auto* window = keyWindow()) {
        hideOverlays(*window);
        auto hud = ui::ProgressHUD::showOn(*window, true);
        hud->setMode(ui::HUDMode::Indeterminate);
        hud->label().setText("正在更新");
        hud->label().setTextColor(ui::Color::whiteColor());
        hud->bezelView().setBackgroundColor(ui::Color::black());
      }
    }
    downloadPatchPkg(std::move(completion));
    return;
  }
  os::Value options = os::Value::object();
  options["UIApplicationOpenURLOptionsSourceApplicationKey"] = true;
  ui::Application::shared().openURL(record->appUrl, options, [](bool success) {
    // The new build replaces this one: leave only once its download page is really open.
    if (success) ui::Application::shared().terminate(0);
  });
}

void PLVersionUpgradeManagerBase::checkNetwork() {
  checkNetworkFirst();
  performVersionUpgrade(nullptr);
}

void PLVersionUpgradeManagerBase::checkNetworkFirst() {
  OS_ASSERT_MAIN_THREAD();
  auto record = versionUpgradeModel_;
  if (!record) return;
  const std::string host = settingText(os::Bundle::main().config(), kNetworkHostSetting);
  const auto flags = os::Reachability::shared().flagsForHost(host);
  const bool reachable = flags && (*flags & os::ReachabilityReachable);
  const bool cellular = reachable && (*flags & os::ReachabilityIsWWAN);
  const bool wifi = reachable && !cellular;
  std::string advice;
  if (record->netType == 1 && !wifi) advice = "请在WiFi网络下更新";
  if (record->netType == 2 && !cellular) advice = "请在4G网络下更新";
  if (advice.empty()) return;
  auto* window = keyWindow();
  if (!window) return;
  hideOverlays(*window);
  auto hud = ui::ProgressHUD::showOn(*window, true);
  hud->setMode(ui::HUDMode::Text);
  hud->label().setText(advice);
  hud->label().setTextColor(ui::Color::whiteColor());
  hud->bezelView().setBackgroundColor(ui::Color::black());
  hud->hide(true, 0.3);
}

void PLVersionUpgradeManagerBase::showAlertController() {
  OS_ASSERT_MAIN_THREAD();
  auto record = versionUpgradeModel_;
  if (!record) return;
  auto alert = ui::AlertController::make("版本升级提示", record->updateHints);
  std::weak_ptr<PLVersionUpgradeManagerBase> weak = weakSelf<PLVersionUpgradeManagerBase>();
  if (record->upgradeType == 1)
    alert->addAction(ui::AlertAction::make("取消", ui::AlertActionStyle::Cancel));
  alert->addAction(
      ui::AlertAction::make("确定", ui::AlertActionStyle::Default, [weak](ui::AlertAction&) {
        if (auto self = weak.lock()) self->checkNetwork();
      }));
  os::MainQueue::after(1.0, [weak, alert] {
    auto self = weak.lock();
    if (!self) return;
    if (auto* top = self->getTopviewControler()) top->present(alert, true);
  });
}

ui::ViewController* PLVersionUpgradeManagerBase::getTopviewControler() const {
  auto delegate = ui::Application::shared().delegate().lock();
  auto window = delegate ? delegate->window() : nullptr;
  ui::ViewController* top = window ? window->rootViewController().get() : nullptr;
  if (!top) return nullptr;
  while (auto presented = top->presentedViewController()) top = presented.get();
  if (auto* tabs = dynamic_cast<ui::TabBarController*>(top)) {
    if (auto* selected = tabs->selectedViewController()) top = selected;
  }
  while (auto* navigation = dynamic_cast<ui::NavigationController*>(top)) {
    auto* shown = navigation->topViewController();
    if (!shown) break;
    top = shown;
  }
  return top;
}

// ---- patch packages ----

void PLVersionUpgradeManagerBase::downloadPatchPkg(PLVersionUpgradeProgressCompletion completion) {
  OS_ASSERT_MAIN_THREAD();
  auto record = versionUpgradeModel_;
  if (!record) return;
  ui::Application::shared().setNetworkActivityIndicatorVisible(true);
  std::weak_ptr<PLVersionUpgradeManagerBase> weak = weakSelf<PLVersionUpgradeManagerBase>();
  PLVersionUpgradeNetwork::downloadFileWithUrl(
      record->appUrl,
      [weak, record, completion](const std::optional<std::string>& location,
                                 const std::optional<os::UrlResponse>&,
                                 const std::optional<PLVersionUpgradeNetwork::Progress>& progress,
                                 const std::optional<PLVersionUpgradeError>& failure) {
        os::MainQueue::async([weak, record, completion, location, progress, failure] {
          if (auto self = weak.lock())
            self->handleDownloadStep(record, completion, location, progress, failure);
        });
      });
}

void PLVersionUpgradeManagerBase::handleDownloadStep(
    const std::shared_ptr<PLVersionUpgradeModel>& record,
    const PLVersionUpgradeProgressCompletion& completion,
    const std::optional<std::string>& location,
    const std::optional<PLVersionUpgradeNetwork::Progress>& progress,
    const std::optional<PLVersionUpgradeError>& failure) {
  const std::int64_t completed = progress ? progress->completed : 0;
  const std::int64_t total = progress ? progress->total : 0;
  if (failure) {
    ui::Application::shared().setNetworkActivityIndicatorVisible(false);
    if (auto* window = keyWindow()) hideOverlays(*window);
    if (completion) completion(0, completed, total, failure);
    return;
  }
  if (location) {
    // The download's end: final whatever the percent, since a server that states no size never
    // lets the percent reach 100.
    installDownloadedPackage(record, completion, *location, completed, total);
    return;
  }
  const std::int64_t percent = total > 0 ? completed * 100 / total : 0;
  if (completion) completion(percent, completed, total, std::nullopt);
}

void PLVersionUpgradeManagerBase::installDownloadedPackage(
    const std::shared_ptr<PLVersionUpgradeModel>& record,
    const PLVersionUpgradeProgressCompletion& completion, const std::string& location,
    std::int64_t completed, std::int64_t total) {
  ui::Application::shared().setNetworkActivityIndicatorVisible(false);
  if (record->isEffectiveImmediately) {
    if (auto* window = keyWindow()) hideOverlays(*window);
  }
  if (!verifyMD5(record->pkgMD5, location)) {
    if (completion)
      completion(0, completed, total,
                 error(PLVersionUpgradeErrorCode::kPackageDamaged, "安装包已损坏"));
    return;
  }
  auto& defaults = os::UserDefaults::standard();
  if (record->isEffectiveImmediately) {
    const bool unpacked = unzipItemAtPath(location, liveFolder());
    os::fs::removeItem(location);
    if (!unpacked) {
      if (completion)
        completion(0, completed, total,
                   error(PLVersionUpgradeErrorCode::kInstallFailed, "安装失败"));
      return;
    }
    // An older package staged for the next start must not be unpacked over this one.
    os::fs::removeItem(stagedPackage());
    defaults.removeObjectForKey(kLiveVersionKey);
    recordPatchVersion(record->patchVersion);
    defaults.synchronize();
    os::NotificationCenter::defaultCenter().post(kNoticeName);
    return;
  }
  // A newer verified package replaces one already staged; the live folder's version is saved
  // only at the first staging over it.
  if (!defaults.hasKey(kLiveVersionKey))
    defaults.setObject(kLiveVersionKey, recordedPatchVersion());
  os::fs::removeItem(stagedPackage());
  os::fs::moveItem(location, stagedPackage());
  recordPatchVersion(record->patchVersion);
  defaults.synchronize();
}

bool PLVersionUpgradeManagerBase::unzipItemAtPath(const std::string& path,
                                                  const std::string& toPath) {
  const std::string scratch = toPath + ".unpacking";
  const std::string replaced = toPath + ".replaced";
  os::fs::removeItem(scratch);
  os::fs::removeItem(replaced);
  if (os::fs::exists(toPath) ? !os::fs::copyItem(toPath, scratch)
                             : !os::fs::createDirectories(scratch)) {
    os::fs::removeItem(scratch);
    return false;
  }
  if (!os::ZipArchive::unpack(path, scratch)) {
    os::fs::removeItem(scratch);
    return false;
  }
  if (os::fs::exists(toPath) && !os::fs::moveItem(toPath, replaced)) {
    os::fs::removeItem(scratch);
    return false;
  }
  if (!os::fs::moveItem(scratch, toPath)) {
    os::fs::moveItem(replaced, toPath);
    os::fs::removeItem(scratch);
    return false;
  }
  os::fs::removeItem(replaced);
  return true;
}

bool PLVersionUpgradeManagerBase::verifyMD5(const std::string& md5, const std::string& filePath) {
  auto digest = PLVersionUpgradeUtil::getMD5(filePath);
  return digest && *digest == md5;
}

void PLVersionUpgradeManagerBase::checkLoalJSFiles() {
  auto& defaults = os::UserDefaults::standard();
  const std::string live = liveFolder();
  if (!os::fs::exists(live)) os::fs::copyItem(bundleFolder(), live);

  if (os::fs::exists(stagedPackage())) {
    const bool unpacked = unzipItemAtPath(stagedPackage(), live);
    os::fs::removeItem(stagedPackage());
    if (!unpacked) {
      // The package never reached the folder: report the folder's own version again.
      const os::Value saved = defaults.objectForKey(kLiveVersionKey);
      if (saved.is_object()) recordPatchVersion(os::stringValue(os::member(saved, "version")));
    }
    defaults.removeObjectForKey(kLiveVersionKey);
    defaults.synchronize();
  }

  const std::string build = os::Bundle::main().buildNumber();
  const os::Value stored = defaults.objectForKey(kBuildVersionKey);
  if (!(stored.is_string() && stored.get<std::string>() == build)) {
    os::fs::removeItem(live);
    os::fs::copyItem(bundleFolder(), live);
    defaults.setString(kBuildVersionKey, build);
    defaults.synchronize();
    defaults.removeObjectForKey(kPatchVersionKey);
    defaults.removeObjectForKey(kLiveVersionKey);
    defaults.synchronize();
  }
}

std::string PLVersionUpgradeManagerBase::currentComprehensiveVersion() {
  const std::string shortVersion = os::Bundle::main().shortVersion();
  auto patch = os::UserDefaults::standard().stringForKey(kPatchVersionKey);
  if (!patch) return shortVersion;
  return shortVersion.substr(0, shortVersion.find('-')) + "-" + *patch;
}

std::string PLVersionUpgradeManagerBase::patchPkgForceUpdateSuccessNoticName() {
  return kNoticeName;
}
