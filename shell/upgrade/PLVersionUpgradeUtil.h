#pragma once
// Lenient readers of the upgrade server's answers and the file digest of patch packages.
// Any thread.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/os/Value.h"

class PLVersionUpgradeUtil {
 public:
  // A text unchanged, a number as its decimal text, anything else (missing, null, other types,
  // not a dictionary) "".
  static std::string safeStringValueWithDic(const os::Value& dic, const std::string& key);
  // The integer of a number or of a text, anything else 0.
  static std::int64_t safeIntegerValueWithDic(const os::Value& dic, const std::string& key);
  // The truth of a number, anything else false.
  static bool safeBoolValueWithDic(const os::Value& dic, const std::string& key);
  // MD5 of the file as 32 lowercase hexadecimal digits, read in small pieces so a package is
  // never held whole; nullopt when the file cannot be opened.
  static std::optional<std::string> getMD5(const std::string& filePath);
};
