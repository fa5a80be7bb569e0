#include "shell/pages/PLAuthModule.h"

#include "foundation/net/PLHTTPManager.h"
#include "foundation/session/PLSingleton.h"
#include "foundation/session/PLUserModel.h"
#include "platform/device/ReachabilityMonitor.h"
#include "platform/os/Bundle.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"

namespace {

// Deployment values used when "Config" does not name the video hosts.
constexpr const char* kVideoHostProd = "https://video.backend.invalid/";
constexpr const char* kVideoHostTest = "https://video.test.backend.invalid/";

std::string configText(const os::Value& config, const char* key) {
  if (!config.is_object() || !config.contains(key)) return "";
  return os::stringValue(config[key]).value_or("");
}

template <typename Answer>
os::ScriptModule::ExportedOperation sync(const char* selector, Answer answer) {
  return {selector, nullptr,
          [answer](os::ScriptModule& self, const std::vector<os::ScriptArgument>&) {
            return os::Value(answer(static_cast<PLAuthModule&>(self)));
          }};
}

}  // namespace

std::vector<os::ScriptModule::ExportedOperation> PLAuthModule::exportedOperations() const {
  return {
      sync("userInfo", [](PLAuthModule& m) { return m.userInfo(); }),
      sync("userToken", [](PLAuthModule& m) { return m.userToken(); }),
      sync("baseUrl", [](PLAuthModule& m) { return m.baseUrl(); }),
      sync("videoUrl", [](PLAuthModule& m) { return m.videoUrl(); }),
      sync("iSiPhoneXSerious", [](PLAuthModule& m) { return m.iSiPhoneXSerious(); }),
      sync("networkEnvironment", [](PLAuthModule& m) { return m.networkEnvironment(); }),
  };
}

os::Value PLAuthModule::userInfo() const {
  auto user = PLSingleton::shareInstance().user();
  return user ? os::Value(user->toJSONString()) : os::Value();
}

std::string PLAuthModule::userToken() const {
  return PLSingleton::shareInstance().userToken();
}

std::string PLAuthModule::baseUrl() const {
  return PLHTTPManager::shareManager().baseUrl();
}

std::string PLAuthModule::videoUrl() const {
  const auto config = os::Bundle::main().config();
  const bool prod = configText(config, "PackageEnv") == "prod";
  const std::string configured = configText(config, prod ? "VideoHostProd" : "VideoHostTest");
  if (!configured.empty()) return configured;
  return prod ? kVideoHostProd : kVideoHostTest;
}

bool PLAuthModule::iSiPhoneXSerious() const {
  auto* window = ui::Application::shared().keyWindow();
  return window && window->safeAreaInsets().bottom > 0;
}

std::string PLAuthModule::networkEnvironment() const {
  switch (os::ReachabilityMonitor::shared().networkReachabilityStatus()) {
    case os::NetworkReachabilityStatus::ViaWiFi:
      return "2";
    case os::NetworkReachabilityStatus::ViaWWAN:
      return "1";
    default:
      return "0";
  }
}
