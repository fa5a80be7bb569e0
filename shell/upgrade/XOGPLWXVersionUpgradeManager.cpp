#include "shell/upgrade/XOGPLWXVersionUpgradeManager.h"

#include <cstdint>
#include <cstdlib>

#include "platform/os/Clock.h"
#include "platform/os/MainQueue.h"
#include "platform/os/UserDefaults.h"
#include "shell/upgrade/XOGPLWXVersionUpgradeModel.h"

namespace {

const char* const kGrayTagPath = "appservice/appVersion/reportGrayTagsInfo";

const PLVersionUpgradeTwin kPageRuntimeTwin{
    .hasPrepServer = true,
    .unknownEnvIsProduction = false,
    .sendsDeviceId = true,
    .readRecord = [](const os::Value& data) -> std::shared_ptr<PLVersionUpgradeModel> {
      return XOGPLWXVersionUpgradeModel::initWithDic(data);
    },
};

void storeOrRemove(const std::string& key, const os::Value& value) {
  auto& defaults = os::UserDefaults::standard();
  if (value.is_null())
    defaults.removeObjectForKey(key);
  else
    defaults.setObject(key, value);
}

}  // namespace

XOGPLWXVersionUpgradeManager::XOGPLWXVersionUpgradeManager()
    : PLVersionUpgradeClassOperations(kPageRuntimeTwin) {}

void XOGPLWXVersionUpgradeManager::reportAppInfo(const os::Value& info,
                                                 PLVersionUpgradeErrorCompletion completion) {
  OS_ASSERT_MAIN_THREAD();
  if (!info.is_object()) return;
  auto& defaults = os::UserDefaults::standard();
  storeOrRemove("alias", os::member(info, "alias"));
  storeOrRemove("tags", os::member(info, "tags"));
  auto id = defaults.stringForKey("UDID");
  if (!id || id->empty()) defaults.setString("UDID", createUDID());
  defaults.synchronize();
  shareManager().requsetAppInfo(std::move(completion));
}

void XOGPLWXVersionUpgradeManager::requsetAppInfo(PLVersionUpgradeErrorCompletion completion) {
  if (auto failure = appIdPrecondition()) {
    if (completion) completion(failure);
    return;
  }
  auto& defaults = os::UserDefaults::standard();
  os::Value p = os::Value::object();
  p["appId"] = appId();
  p["appVersion"] = currentComprehensiveVersion();
  p["platform"] = "IOS";
  auto id = defaults.stringForKey("UDID");
  if (id && !id->empty()) p["UDID"] = *id;
  auto alias = defaults.stringForKey("alias");
  if (alias && !alias->empty()) p["alias"] = *alias;
  const os::Value tags = defaults.objectForKey("tags");
  if (tags.is_array() && !tags.empty()) {
    std::string joined;
    for (std::size_t i = 0; i < tags.size(); ++i) {
      if (i > 0) joined += ",";
      joined += os::stringOr(tags[i]);
    }
    p["tags"] = joined;
  }
  send(serverUrlStr() + kGrayTagPath, p,
       [completion = std::move(completion)](PLVersionUpgradeManagerBase&, const os::Value&,
                                            const std::optional<PLVersionUpgradeError>& failure) {
         if (completion) completion(failure);
       });
}

std::string XOGPLWXVersionUpgradeManager::createUDID() {
  const auto milliseconds = static_cast<std::uint64_t>(os::Clock::now() * 1000);
  return std::to_string(milliseconds) + generateTradeNO();
}

std::string XOGPLWXVersionUpgradeManager::generateTradeNO() {
  static const char kSource[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::srand(static_cast<unsigned>(os::Clock::now()));
  std::string out;
  for (int i = 0; i < 8; ++i) out += kSource[std::rand() % 36];
  return out;
}
