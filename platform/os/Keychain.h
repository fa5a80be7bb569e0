#pragma once
// The device's secure store of generic-password items, each named by its service and account.
//
// On the phone the operating system encrypts these items; this headless stand-in keeps them in
// one file in the sandbox's Library that only the owner may read or write (mode 0600), so a
// secret never lands in user defaults or any other world-readable file. Items survive
// resetProcess() (a simulated restart) because only the in-memory copy is dropped.
// Thread-safe: every call may come from any thread or queue.
#include <mutex>
#include <optional>
#include <string>

#include "platform/os/Value.h"

namespace os {

// Identifies an item: class, service and account. `accessible` is stored with the item when it is
// added and does not take part in matching.
struct KeychainQuery {
  std::string itemClass = "genericPassword";
  std::string service;
  std::string account;
  std::string accessible = "afterFirstUnlock";
};

enum class KeychainStatus { Success, DuplicateItem, ItemNotFound, IOError };

class Keychain final {
 public:
  static Keychain& standard();
  Keychain();
  Keychain(const Keychain&) = delete;
  Keychain& operator=(const Keychain&) = delete;

  // Adds a new item; DuplicateItem when one with the same class, service and account exists.
  KeychainStatus add(const KeychainQuery& query, const Data& data);
  // The data of the matching item.
  KeychainStatus copyMatching(const KeychainQuery& query, Data& out) const;
  // Deletes the matching item; ItemNotFound when there is none.
  KeychainStatus remove(const KeychainQuery& query);

  // The file that holds the items (for tests of its permissions).
  std::string path() const { return path_; }

 private:
  std::optional<size_t> findLocked(const KeychainQuery& query) const;
  bool writeLocked();

  mutable std::mutex mutex_;
  std::string path_;
  Value items_;  // array of {"class", "service", "account", "accessible", "data"}
};

}  // namespace os
