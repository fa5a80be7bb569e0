#pragma once
// The application's one keychain item and the analytics hook. The item (service and account
// "com.keychain.utilities.pelor") holds an archived dictionary with exactly one entry, the one
// saved last; the session keeps its token there so that it survives relaunches and stays out of
// user defaults. All operations are class operations, hold no state and may be called from any
// thread; the session singleton orders them on its queue.
#include <functional>
#include <string>

#include "platform/os/Keychain.h"
#include "platform/os/Value.h"

class PLUtilities final {
 public:
  PLUtilities() = delete;

  // The attributes that name the item of `service`: a generic password whose service and account
  // are both `service`, available after the first unlock.
  static os::KeychainQuery getKeychainQuery(const std::string& service);
  // Replaces the item of `service` with an archive of `data`. Failures are not reported.
  static void save(const std::string& service, const os::Value& data);
  // The object archived in the item of `service`; null when there is none or it cannot be read.
  static os::Value load(const std::string& service);
  // Deletes the item of `service` (the platform's `delete`, a reserved word here).
  static void deleteItem(const std::string& service);

  // Replaces the application's item with the one-entry dictionary {key: value}: entries saved
  // before under other keys are gone.
  static void saveInfoInKeyChain(const os::Value& value, const std::string& key);
  // The value under `key` in the application's item; null when there is no item or no such key.
  static os::Value readFromKeyChain(const std::string& key);
  static void deleteInfoInKeyChain();

  // Analytics hook: records nothing, but hands the event to the observer when one is set (main
  // thread; a process reset removes it).
  static void track(const std::string& event);
  static void setTrackObserver(std::function<void(const std::string& event)> observer);
};
