#include "platform/os/Keychain.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "platform/os/FileSystem.h"
#include "platform/os/Process.h"
#include "platform/os/PropertyList.h"
#include "platform/os/Sandbox.h"

namespace os {

namespace {

// Writes `bytes` to a fresh owner-only temporary file beside `path` and renames it over `path`,
// so the secret is never readable by others, not even for a moment, and a reader never sees half
// a file.
bool writeOwnerOnly(const std::string& path, const std::string& bytes) {
  std::string temp = path + ".XXXXXX";
  int fd = mkstemp(temp.data());  // created with mode 0600
  if (fd < 0) return false;
  bool ok = fchmod(fd, S_IRUSR | S_IWUSR) == 0;
  size_t written = 0;
  while (ok && written < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      ok = false;
      break;
    }
    written += static_cast<size_t>(n);
  }
  ok = ok && fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace

Keychain& Keychain::standard() {
  return Singleton<Keychain>::get();
}

Keychain::Keychain()
    : path_(fs::join(Sandbox::library(), "Keychain.plist")), items_(Value::array()) {
  if (auto stored = plist::readFile(path_); stored && stored->is_array()) items_ = *stored;
}

std::optional<size_t> Keychain::findLocked(const KeychainQuery& query) const {
  for (size_t i = 0; i < items_.size(); ++i) {
    const Value& item = items_[i];
    if (stringOr(member(item, "class")) == query.itemClass &&
        stringOr(member(item, "service")) == query.service &&
        stringOr(member(item, "account")) == query.account)
      return i;
  }
  return std::nullopt;
}

KeychainStatus Keychain::add(const KeychainQuery& query, const Data& data) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (findLocked(query)) return KeychainStatus::DuplicateItem;
  items_.push_back(Value{{"class", query.itemClass},
                         {"service", query.service},
                         {"account", query.account},
                         {"accessible", query.accessible},
                         {"data", makeData(data)}});
  if (writeLocked()) return KeychainStatus::Success;
  items_.erase(items_.size() - 1);
  return KeychainStatus::IOError;
}

KeychainStatus Keychain::copyMatching(const KeychainQuery& query, Data& out) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto index = findLocked(query);
  if (!index) return KeychainStatus::ItemNotFound;
  out = dataOf(member(items_[*index], "data"));
  return KeychainStatus::Success;
}

KeychainStatus Keychain::remove(const KeychainQuery& query) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto index = findLocked(query);
  if (!index) return KeychainStatus::ItemNotFound;
  Value removed = items_[*index];
  items_.erase(*index);
  if (writeLocked()) return KeychainStatus::Success;
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(*index), removed);
  return KeychainStatus::IOError;
}

bool Keychain::writeLocked() {
  return writeOwnerOnly(path_, plist::toBinary(items_));
}

}  // namespace os
