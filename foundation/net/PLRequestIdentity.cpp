/*
 * Keeps one set of readers behind a mutex. Each lookup copies the set under the lock and calls the
 * copy after releasing it, so a reader may itself call back into this type without deadlock.
 */
#include "foundation/net/PLRequestIdentity.h"

#include <mutex>

namespace {

std::mutex& readersMutex() {
  static std::mutex m;
  return m;
}

// Callers must hold readersMutex() for as long as they use the reference.
PLRequestIdentity& readers() {
  static PLRequestIdentity installed;
  return installed;
}

PLRequestIdentity installedReaders() {
  std::lock_guard<std::mutex> lock(readersMutex());
  return readers();
}

}  // namespace

void PLRequestIdentity::install(PLRequestIdentity identity) {
  std::lock_guard<std::mutex> lock(readersMutex());
  readers() = std::move(identity);
}

std::string PLRequestIdentity::currentToken() {
  auto read = installedReaders().token;
  return read ? read() : std::string();
}

std::optional<std::string> PLRequestIdentity::currentCompanyCode() {
  auto read = installedReaders().companyCode;
  return read ? read() : std::nullopt;
}

std::optional<std::string> PLRequestIdentity::currentLoginPhone() {
  auto read = installedReaders().loginPhone;
  return read ? read() : std::nullopt;
}
