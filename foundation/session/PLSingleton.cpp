#include "foundation/session/PLSingleton.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "foundation/net/PLRequestIdentity.h"
#include "foundation/session/PLUtilities.h"
#include "foundation/text/PLString.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Keychain.h"
#include "platform/os/Process.h"
#include "platform/os/Sandbox.h"
#include "platform/os/UserDefaults.h"

namespace {

// The last component names a file when it holds a "." followed by more text.
bool hasExtension(const std::string& component) {
  size_t dot = component.rfind('.');
  return dot != std::string::npos && dot + 1 < component.size();
}

std::string withoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// The request layer sits below the session and learns from these readers who is signed in. They
// are installed while the program starts, before any request can be made.
[[maybe_unused]] const bool kRequestIdentityInstalled = [] {
  PLRequestIdentity::install({
      .token = [] { return PLSingleton::shareInstance().userToken(); },
      .companyCode = []() -> std::optional<std::string> {
        auto user = PLSingleton::shareInstance().user();
        return user ? user->companyCode() : std::nullopt;
      },
      .loginPhone =
          [] {
            std::optional<std::string> phone;
            PLSingleton::shareInstance().userInfo([&phone](const os::Value& info) {
              phone = os::stringValue(os::member(info, "account_number__c"));
            });
            return phone;
          },
  });
  return true;
}();

}  // namespace

std::string PLAccountFolderName(const std::string& accountId) {
  if (accountId.empty()) return "test";
  // An id with "%" is escaped too: every escaped name holds a "%" and no name kept as it is
  // does, so two ids never share a folder.
  bool safe = accountId != "." && accountId != ".." &&
              accountId.find_first_of(std::string("/\\%\0", 4)) == std::string::npos;
  if (safe) return accountId;
  // Percent-escaping is one-to-one, and with "." escaped too the result is never "." or "..".
  static const char* kHex = "0123456789ABCDEF";
  std::string escaped;
  for (unsigned char c : accountId) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                 c == '-' || c == '_' || c == '~';
    if (plain) {
      escaped += static_cast<char>(c);
    } else {
      escaped += '%';
      escaped += kHex[c >> 4];
      escaped += kHex[c & 0xF];
    }
  }
  return escaped;
}

PLSingleton& PLSingleton::shareInstance() {
  return os::Singleton<PLSingleton>::get();
}

PLSingleton::PLSingleton()
    : infoQueue_(os::DispatchQueue::concurrent("plSingletonQueue")),
      userInfos_(os::Value::object()) {
  // Our queued writes go to the defaults and the keychain: created first, they are dropped after
  // us at a process reset, once our destructor has drained those writes.
  os::UserDefaults::standard();
  os::Keychain::standard();
}

PLSingleton::~PLSingleton() {
  // Blocks still queued refer to the fields below.
  infoQueue_->drain();
}

void PLSingleton::exclusive(const std::function<void()>& block) {
  if (infoQueue_->isCurrent()) {
    block();  // already inside one of our barrier blocks
  } else {
    infoQueue_->barrierSync(block);
  }
}

// ---- stored dictionaries ------------------------------------------------------------------------

void PLSingleton::setInfo(const os::Value& dictionary, const std::string& key,
                          std::function<void(bool)> success) {
  if (!dictionary.is_object() || key.empty()) {
    if (success) success(false);
    return;
  }
  infoQueue_->barrierAsync([this, dictionary, key, success = std::move(success)] {
    userInfos_[key] = dictionary;
    bool outcome = false;
    if (key == kPLUserSessionKey) {
      PLUtilities::saveInfoInKeyChain(dictionary, key);
    } else {
      // A token or password left in the record by a caller stays out of the plain defaults file.
      os::Value stored = dictionary;
      if (key == kPLUserInfosKey) {
        stored.erase("token");
        stored.erase("password");
      }
      outcome = saveInfoFromDefault(stored, key);
      // Only the user info describes the user; settings and other dictionaries leave it alone.
      if (key == kPLUserInfosKey) user_ = PLUserModel::fromDictionary(dictionary);
    }
    if (success) success(outcome);
  });
}

void PLSingleton::getInfo(const std::string& key,
                          const std::function<void(const os::Value&)>& block) {
  if (key.empty()) return;
  os::Value value;
  infoQueue_->sync([&] {
    if (auto it = userInfos_.find(key); it != userInfos_.end()) {
      value = *it;
    } else if (key == kPLUserSessionKey) {
      value = PLUtilities::readFromKeyChain(key);
    } else {
      value = readInfoFromDefault(key);
    }
  });
  if (block) block(value);
}

void PLSingleton::saveUserInfo(const os::Value& dictionary, std::function<void(bool)> success) {
  setInfo(dictionary, kPLUserInfosKey, std::move(success));
}

void PLSingleton::userInfo(const std::function<void(const os::Value&)>& block) {
  getInfo(kPLUserInfosKey, block);
}

void PLSingleton::saveUserSettings(const os::Value& dictionary, std::function<void(bool)> success) {
  setInfo(dictionary, kPLUserSettingsKey, std::move(success));
}

void PLSingleton::userSettings(const std::function<void(const os::Value&)>& block) {
  getInfo(kPLUserSettingsKey, block);
}

void PLSingleton::saveUserToken(const os::Value& session) {
  setInfo(session, kPLUserSessionKey);
}

bool PLSingleton::saveInfoFromDefault(const os::Value& value, const std::string& key) {
  // The session dictionary holds the token: it belongs in the keychain only.
  if (value.is_null() || key.empty() || key == kPLUserSessionKey) return false;
  auto& defaults = os::UserDefaults::standard();
  defaults.setObject(key, value);
  return defaults.synchronize();
}

os::Value PLSingleton::readInfoFromDefault(const std::string& key) {
  if (key.empty()) return {};
  return os::UserDefaults::standard().objectForKey(key);
}

// ---- user and token -----------------------------------------------------------------------------

std::shared_ptr<PLUserModel> PLSingleton::user() const {
  std::shared_ptr<PLUserModel> out;
  infoQueue_->sync([&] { out = user_; });
  return out;
}

void PLSingleton::setUser(std::shared_ptr<PLUserModel> user) {
  exclusive([&] { user_ = std::move(user); });
}

std::string PLSingleton::userToken() {
  std::string token;
  infoQueue_->sync([&] { token = userToken_; });
  if (!PLString::isNilOrEmpty(token)) return token;
  exclusive([&] {
    if (!PLString::isNilOrEmpty(userToken_)) {
      token = userToken_;
      return;
    }
    os::Value session;
    if (auto it = userInfos_.find(kPLUserSessionKey); it != userInfos_.end()) {
      session = *it;
    } else {
      session = PLUtilities::readFromKeyChain(kPLUserSessionKey);
    }
    auto stored = os::stringValue(os::member(session, "usertoken"));
    if (!stored || PLString::isNilOrEmpty(*stored)) {
      token.clear();
      return;
    }
    token = *stored;
    userToken_ = token;
    if (user_) user_->token = token;
  });
  return token;
}

void PLSingleton::setUserToken(const std::string& token) {
  exclusive([&] { userToken_ = token; });
}

void PLSingleton::removeTokens() {
  // One barrier: ordered after any session write already queued, and no read can bring the
  // token back from the keychain in between.
  exclusive([&] {
    userToken_.clear();
    userInfos_.erase(kPLUserSessionKey);
    PLUtilities::deleteInfoInKeyChain();
  });
}

void PLSingleton::removeInfos() {
  exclusive([&] {
    userInfos_ = os::Value::object();
    auto& defaults = os::UserDefaults::standard();
    defaults.removeObjectForKey(kPLUserInfosKey);
    defaults.removeObjectForKey(kPLUserSettingsKey);
  });
}

os::Value PLSingleton::userInfos() const {
  os::Value out;
  infoQueue_->sync([&] { out = userInfos_; });
  return out;
}

// ---- folders and files --------------------------------------------------------------------------

std::optional<std::string> PLSingleton::filePathWithType(int64_t type) const {
  switch (type) {
    case 0:
      return os::Sandbox::documents();
    case 1:
      return os::Sandbox::library();
    case 2:
      return os::Sandbox::caches();
    case 3:
      return os::Sandbox::tmp();
    default:
      return std::nullopt;
  }
}

std::string PLSingleton::currentAccountFolder() {
  std::string accountId;
  userInfo([&](const os::Value& info) {
    accountId = os::stringValue(os::member(info, "accountId")).value_or("");
  });
  return PLAccountFolderName(accountId);
}

std::string PLSingleton::currentUserRootFilePath() {
  return os::fs::join(os::Sandbox::documents(), currentAccountFolder());
}

std::string PLSingleton::currentUserRootTempleFilePath() {
  return os::fs::join(os::Sandbox::tmp(), currentAccountFolder());
}

std::string PLSingleton::plMaterialPath() {
  std::string path = os::Sandbox::documents() + "/materials";
  os::fs::createDirectories(path);
  return path;
}

bool PLSingleton::fileExistAtPath(const std::string& path) const {
  return os::fs::exists(path);
}

bool PLSingleton::createDirectoryWithPath(const std::string& path) const {
  if (path.empty()) return false;
  if (os::fs::exists(path)) return true;
  std::string existing =
      withoutTrailingSlashes(std::filesystem::path(path).lexically_normal().string());
  std::vector<std::string>
      missing;  // components below the nearest existing ancestor, deepest first
  while (!existing.empty() && existing != "/" && !os::fs::exists(existing)) {
    missing.push_back(os::fs::lastComponent(existing));
    std::string up = os::fs::parent(existing);
    if (up == existing) break;
    existing = up;
  }
  std::reverse(missing.begin(), missing.end());
  if (!missing.empty() && hasExtension(missing.back())) missing.pop_back();
  std::string current = existing;
  for (const auto& component : missing) {
    current = current.empty() ? component : os::fs::join(current, component);
    std::error_code ec;
    if (!std::filesystem::create_directory(current, ec) || ec) return false;
  }
  return true;
}

std::vector<std::string> PLSingleton::contentNamesAtDirectory(
    const std::string& folder, const std::function<bool(const std::string&)>& filter) const {
  std::vector<std::string> names;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return names;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    std::string relative = it->path().lexically_relative(folder).string();
    bool passes = filter ? filter(relative) : relative.find('.') != std::string::npos;
    if (passes) names.push_back(relative);
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool PLSingleton::removeFiles(const std::string& path) const {
  return os::fs::removeItem(path);
}

uint64_t PLSingleton::fileSizeAtPath(const std::string& path) const {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return 0;
  return static_cast<uint64_t>(info.st_size);
}

double PLSingleton::filesSizeAtPath(const std::string& path) const {
  std::error_code ec;
  auto status = std::filesystem::symlink_status(path, ec);
  if (ec || !std::filesystem::exists(status)) return 0;
  uint64_t total = 0;
  if (!std::filesystem::is_directory(status)) {
    total = fileSizeAtPath(path);
  } else {
    for (auto it = std::filesystem::recursive_directory_iterator(path, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      total += fileSizeAtPath(it->path().string());
    }
  }
  return static_cast<double>(total) / 1048576.0;
}

// ---- free path functions ------------------------------------------------------------------------

std::string PLDocumentsPath() {
  return *PLSingleton::shareInstance().filePathWithType(0);
}
std::string PLCurrentUserRootPath() {
  return PLSingleton::shareInstance().currentUserRootFilePath();
}
std::string PLCurrentUserDBPath() {
  return os::fs::join(PLCurrentUserRootPath(), "DBs");
}
std::string PLCurrentUserFilesPath() {
  return os::fs::join(PLCurrentUserRootPath(), "Files");
}
std::string PLCurrentUserTempRootPath() {
  return PLSingleton::shareInstance().currentUserRootTempleFilePath();
}
std::string PLCurrentUserTempFilesPath() {
  return os::fs::join(PLCurrentUserTempRootPath(), "Files");
}
bool PLCreateDirectory(const std::string& path) {
  return PLSingleton::shareInstance().createDirectoryWithPath(path);
}
bool PLRemoveFiles(const std::string& path) {
  return PLSingleton::shareInstance().removeFiles(path);
}
bool PLRemoveCurrentUserFiles() {
  return PLRemoveFiles(PLCurrentUserRootPath());
}

bool PLRemoveCurrentUserFile(const std::string& name) {
  // Joined as a path below the user's folder, not as text, so a name cannot reach a sibling
  // user's folder ("A1" + "2/x") or climb out with "..".
  std::string_view relative = name;
  while (!relative.empty() && relative.front() == '/') relative.remove_prefix(1);
  auto path = os::fs::confinedJoin(PLCurrentUserRootPath(), relative);
  if (!path) return false;
  return PLRemoveFiles(*path);
}

double PLFilesSizeAtPath(const std::string& path) {
  return PLSingleton::shareInstance().filesSizeAtPath(path);
}
