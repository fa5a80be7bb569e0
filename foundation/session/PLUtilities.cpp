/*
 * Stores a dictionary as JSON text in a generic password item and passes analytics events to one
 * replaceable observer. The functions that take a key, and deleteInfoInKeyChain, share one fixed
 * service and so act on the same item.
 */
#include "foundation/session/PLUtilities.h"

#include <utility>

#include "platform/os/Process.h"

namespace {
constexpr const char* kUtilitiesService = "com.keychain.utilities.pelor";
}

// Saving, loading and deleting all build their query here; a changed attribute could stop them
// from finding items stored earlier.
os::KeychainQuery PLUtilities::getKeychainQuery(const std::string& service) {
  os::KeychainQuery query;
  query.itemClass = "genericPassword";
  query.service = service;
  query.account = service;
  query.accessible = "afterFirstUnlock";
  return query;
}

void PLUtilities::save(const std::string& service, const os::Value& data) {
  auto query = getKeychainQuery(service);
  auto& keychain = os::Keychain::standard();
  // The old item goes first because a keychain refuses to add a second one with the same class,
  // service and account.
  keychain.remove(query);
  // The archive is the object's JSON text.
  std::string archive = os::toJSON(data);
  keychain.add(query, os::Data(archive.begin(), archive.end()));
}

os::Value PLUtilities::load(const std::string& service) {
  os::Data data;
  if (os::Keychain::standard().copyMatching(getKeychainQuery(service), data) !=
      os::KeychainStatus::Success)
    return {};
  auto value = os::parseJSON(std::string(data.begin(), data.end()));
  // Text that does not parse gives null, just as a missing item does.
  return value ? *value : os::Value();
}

void PLUtilities::deleteItem(const std::string& service) {
  os::Keychain::standard().remove(getKeychainQuery(service));
}

void PLUtilities::saveInfoInKeyChain(const os::Value& value, const std::string& key) {
  os::Value dictionary = os::Value::object();
  dictionary[key] = value;
  save(kUtilitiesService, dictionary);
}

os::Value PLUtilities::readFromKeyChain(const std::string& key) {
  return os::member(load(kUtilitiesService), key);
}

void PLUtilities::deleteInfoInKeyChain() {
  deleteItem(kUtilitiesService);
}

namespace {
std::function<void(const std::string&)>& trackObserver() {
  static std::function<void(const std::string&)> observer;
  // The static initialiser registers the reset hook once, on first use. The hook calls
  // trackObserver() again, so it must run only after this initialisation has finished.
  static const bool reset = [] {
    os::onEveryProcessReset([] { trackObserver() = nullptr; });
    return true;
  }();
  (void)reset;
  return observer;
}
}  // namespace

void PLUtilities::track(const std::string& event) {
  if (auto& observer = trackObserver()) observer(event);
}

void PLUtilities::setTrackObserver(std::function<void(const std::string& event)> observer) {
  trackObserver() = std::move(observer);
}
