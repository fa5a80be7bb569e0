#pragma once
// The session module: hands page scripts the session user (as the record's JSON text), the token,
// the server address, the video host, whether the screen has a home-indicator inset and the kind
// of network. Every operation answers at once and only reads. The video hosts are the "Config"
// settings "VideoHostProd" and "VideoHostTest" (the production one when "PackageEnv" is "prod");
// without them the built-in addresses serve.
#include <memory>
#include <string>
#include <vector>

#include "platform/device/ScriptRuntime.h"

class PLAuthModule final : public os::ScriptModule {
 public:
  std::vector<ExportedOperation> exportedOperations() const override;

  // null when nobody is signed in.
  os::Value userInfo() const;
  std::string userToken() const;
  std::string baseUrl() const;
  std::string videoUrl() const;
  bool iSiPhoneXSerious() const;
  // "2" Wi-Fi, "1" cellular, "0" anything else (unknown included).
  std::string networkEnvironment() const;
};
