#pragma once
// User defaults: a dictionary persisted as a property list in the sandbox's
// Library/Preferences, written through on every change so a restart finds it. Thread-safe.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "platform/os/Value.h"

namespace os {

class UserDefaults final {
 public:
  static UserDefaults& standard();
  UserDefaults();
  UserDefaults(const UserDefaults&) = delete;
  UserDefaults& operator=(const UserDefaults&) = delete;

  Value objectForKey(const std::string& key) const;  // null when absent
  std::optional<std::string> stringForKey(const std::string& key) const;  // texts and numbers
  std::int64_t integerForKey(const std::string& key) const;
  double doubleForKey(const std::string& key) const;
  bool boolForKey(const std::string& key) const;
  bool hasKey(const std::string& key) const;

  void setObject(const std::string& key, const Value& value);  // null removes
  void setString(const std::string& key, const std::string& value) { setObject(key, Value(value)); }
  void setInteger(const std::string& key, std::int64_t value) { setObject(key, Value(value)); }
  void setDouble(const std::string& key, double value) { setObject(key, Value(value)); }
  void setBool(const std::string& key, bool value) { setObject(key, Value(value)); }
  void removeObjectForKey(const std::string& key);
  bool synchronize();
  Value dictionaryRepresentation() const;
  std::string path() const { return path_; }

 private:
  bool writeLocked();
  mutable std::mutex mutex_;
  std::string path_;
  Value values_;
};

}  // namespace os
