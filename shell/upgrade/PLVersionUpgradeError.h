#pragma once
// The failure that the upgrade service hands its callers: a message text and an integer code.
#include <cstdint>
#include <string>

struct PLVersionUpgradeError {
  std::int64_t code = 0;
  std::string message;

  bool operator==(const PLVersionUpgradeError&) const = default;
};

// The service's own codes; transport, server and download failures carry 0.
namespace PLVersionUpgradeErrorCode {
inline constexpr std::int64_t kVersionMissing = 10000;
inline constexpr std::int64_t kAddressMissing = 10001;
inline constexpr std::int64_t kNoNewVersion = 10002;
inline constexpr std::int64_t kDevelopmentEnvironment = 10003;
inline constexpr std::int64_t kAppIDMissing = 10004;
inline constexpr std::int64_t kPackageDamaged = 10005;
inline constexpr std::int64_t kInstallFailed = 10006;
}  // namespace PLVersionUpgradeErrorCode
