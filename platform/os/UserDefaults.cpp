/*
 * Keeps settings in one in-memory Value object guarded by mutex_, loaded from a plist at
 * construction and written out whole on each change. The typed getters fetch through objectForKey
 * and convert afterwards, so a stored number can be read as text. Both setObject and synchronize
 * end in writeLocked, which expects its caller to hold mutex_.
 */
#include "platform/os/UserDefaults.h"

#include "platform/os/FileSystem.h"
#include "platform/os/Process.h"
#include "platform/os/PropertyList.h"
#include "platform/os/Sandbox.h"

namespace os {

UserDefaults& UserDefaults::standard() { return Singleton<UserDefaults>::get(); }

UserDefaults::UserDefaults()
    : path_(fs::join(Sandbox::preferences(), "standard.plist")), values_(Value::object()) {
  // When the read yields nothing, or something other than a dictionary, values_ stays the empty
  // object that the lookups and assignments below rely on.
  if (auto stored = plist::readFile(path_); stored && stored->is_object()) values_ = *stored;
}

Value UserDefaults::objectForKey(const std::string& key) const {
  std::lock_guard<std::mutex> lock(mutex_);
  // member gives a reference into values_; returning by value copies it while the lock is still
  // held.
  return member(values_, key);
}

std::optional<std::string> UserDefaults::stringForKey(const std::string& key) const {
  return stringValue(objectForKey(key));
}
std::int64_t UserDefaults::integerForKey(const std::string& key) const {
  return integerValue(objectForKey(key));
}
double UserDefaults::doubleForKey(const std::string& key) const { return doubleValue(objectForKey(key)); }
bool UserDefaults::boolForKey(const std::string& key) const { return boolValue(objectForKey(key)); }
bool UserDefaults::hasKey(const std::string& key) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return values_.contains(key);
}

void UserDefaults::setObject(const std::string& key, const Value& value) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (value.is_null()) {
    values_.erase(key);
  } else {
    values_[key] = value;
  }
  writeLocked();
}

// Takes no lock itself: setObject locks mutex_, and a std::mutex must not be locked twice by one
// thread.
void UserDefaults::removeObjectForKey(const std::string& key) { setObject(key, Value()); }

bool UserDefaults::synchronize() {
  std::lock_guard<std::mutex> lock(mutex_);
  return writeLocked();
}

Value UserDefaults::dictionaryRepresentation() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return values_;
}

bool UserDefaults::writeLocked() { return plist::writeFile(path_, values_, true); }

}  // namespace os
