#pragma once
// The signed-in session of the whole process: the user record, the session token, the stored
// user-info and user-settings dictionaries, the batch of each offline inspection kind that is
// open with its local-database control, the object-storage credential, and where the current
// user's files live.
//
// Threads: the user, the token and the stored dictionaries live on the concurrent queue
// "plSingletonQueue" (writes are barrier blocks, reads synchronous blocks), so any thread may
// call those operations. Every other field is a plain value set and read on the main thread.
//
// Persistence: the user info and settings go to user defaults; the token goes only to the
// keychain item of PLUtilities, never to user defaults or a log.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/net/PLObject.h"
#include "foundation/session/PLUserModel.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Value.h"

// Held here for the features that own them; their definitions live in the layers above.
class PLBaseInfoModel;
class PLUIBaseInfoModel;
class PLRXBaseInfoModel;
class PLBuildingControl;
class PLBatchControl;
class PLRXBatchControl;
class PLSelectionWithNetViewController;
class PLTokenModel;

// Storage keys of the three stored dictionaries.
inline constexpr const char* kPLUserInfosKey = "com.userinfos.const.pelor";
inline constexpr const char* kPLUserSettingsKey = "com.usersettings.const.pelor";
inline constexpr const char* kPLUserSessionKey = "com.usersession.const.pelor";

class PLSingleton final : public PLObject {
 public:
  // The one instance, created on first use from any thread; dropped by os::resetProcess().
  static PLSingleton& shareInstance();
  // Use shareInstance(); public only so the process singleton can make it.
  PLSingleton();
  ~PLSingleton() override;

  // ---- stored dictionaries (any thread) ----

  // Stores `dictionary` under `key` as a barrier block and returns at once. The session key goes
  // to the keychain (outcome NO); any other key goes to user defaults (outcome: whether they were
  // written). Only the user-info key also replaces `user` by the record read from the
  // dictionary; a "token" in the user info is kept out of user defaults. `success` runs on the
  // queue's thread with the outcome; when the dictionary is not an object or the key is empty it
  // runs at once, on the calling thread, with NO.
  void setInfo(const os::Value& dictionary, const std::string& key,
               std::function<void(bool)> success = {});
  // Hands the stored value of `key` (null when none) to `block` before returning, on the calling
  // thread: the in-memory copy, else the keychain (session key) or user defaults (other keys).
  // With an empty key nothing happens.
  void getInfo(const std::string& key, const std::function<void(const os::Value&)>& block);
  void saveUserInfo(const os::Value& dictionary, std::function<void(bool)> success = {});
  void userInfo(const std::function<void(const os::Value&)>& block);
  void saveUserSettings(const os::Value& dictionary, std::function<void(bool)> success = {});
  void userSettings(const std::function<void(const os::Value&)>& block);
  // Stores the session dictionary {"usertoken": token} in the keychain.
  void saveUserToken(const os::Value& session);
  // Writes `value` to user defaults under `key` and flushes them; the flush result (NO for a null
  // value, an empty key or the session key, whose token never goes to user defaults).
  bool saveInfoFromDefault(const os::Value& value, const std::string& key);
  os::Value readInfoFromDefault(const std::string& key);

  // ---- user and token (any thread) ----

  std::shared_ptr<PLUserModel> user() const;
  void setUser(std::shared_ptr<PLUserModel> user);
  // The in-memory token; when it is empty, the token of the session stored in the keychain, then
  // kept in memory and in `user`'s token; otherwise "".
  std::string userToken();
  // Sets the in-memory token only.
  void setUserToken(const std::string& token);
  // Forgets the token: in memory, in the cache and in the keychain. Done when it returns.
  void removeTokens();
  // Forgets the stored user info and settings (cache and user defaults); leaves `user`, the
  // keychain and every other field alone.
  void removeInfos();
  // A copy of the in-memory cache of the stored dictionaries, keyed by storage key.
  os::Value userInfos() const;
  const std::shared_ptr<os::DispatchQueue>& infoQueue() const { return infoQueue_; }

  // ---- open batches, controls and shared screens (main thread) ----

  std::shared_ptr<PLBaseInfoModel> currentInfoModel() const {
    OS_ASSERT_MAIN_THREAD();
    return currentInfoModel_;
  }
  void setCurrentInfoModel(std::shared_ptr<PLBaseInfoModel> v) {
    OS_ASSERT_MAIN_THREAD();
    currentInfoModel_ = std::move(v);
  }
  std::shared_ptr<PLUIBaseInfoModel> currentUIInfoModel() const {
    OS_ASSERT_MAIN_THREAD();
    return currentUIInfoModel_;
  }
  void setCurrentUIInfoModel(std::shared_ptr<PLUIBaseInfoModel> v) {
    OS_ASSERT_MAIN_THREAD();
    currentUIInfoModel_ = std::move(v);
  }
  std::shared_ptr<PLRXBaseInfoModel> currentRXInfoModel() const {
    OS_ASSERT_MAIN_THREAD();
    return currentRXInfoModel_;
  }
  void setCurrentRXInfoModel(std::shared_ptr<PLRXBaseInfoModel> v) {
    OS_ASSERT_MAIN_THREAD();
    currentRXInfoModel_ = std::move(v);
  }
  std::shared_ptr<PLBuildingControl> theBuildingControl() const {
    OS_ASSERT_MAIN_THREAD();
    return theBuildingControl_;
  }
  void setTheBuildingControl(std::shared_ptr<PLBuildingControl> v) {
    OS_ASSERT_MAIN_THREAD();
    theBuildingControl_ = std::move(v);
  }
  std::shared_ptr<PLBatchControl> batchControl() const {
    OS_ASSERT_MAIN_THREAD();
    return batchControl_;
  }
  void setBatchControl(std::shared_ptr<PLBatchControl> v) {
    OS_ASSERT_MAIN_THREAD();
    batchControl_ = std::move(v);
  }
  std::shared_ptr<PLRXBatchControl> RXBatchControl() const {
    OS_ASSERT_MAIN_THREAD();
    return RXBatchControl_;
  }
  void setRXBatchControl(std::shared_ptr<PLRXBatchControl> v) {
    OS_ASSERT_MAIN_THREAD();
    RXBatchControl_ = std::move(v);
  }
  bool isT0Company() const {
    OS_ASSERT_MAIN_THREAD();
    return isT0Company_;
  }
  void setIsT0Company(bool v) {
    OS_ASSERT_MAIN_THREAD();
    isT0Company_ = v;
  }
  // Company identifiers from the "T0" member of a home-service answer (an array).
  os::Value T0CompanyIDArray() const {
    OS_ASSERT_MAIN_THREAD();
    return T0CompanyIDArray_;
  }
  void setT0CompanyIDArray(os::Value v) {
    OS_ASSERT_MAIN_THREAD();
    T0CompanyIDArray_ = std::move(v);
  }
  std::shared_ptr<PLSelectionWithNetViewController> companyVC() const {
    OS_ASSERT_MAIN_THREAD();
    return companyVC_;
  }
  void setCompanyVC(std::shared_ptr<PLSelectionWithNetViewController> v) {
    OS_ASSERT_MAIN_THREAD();
    companyVC_ = std::move(v);
  }
  std::shared_ptr<PLTokenModel> ossToken() const {
    OS_ASSERT_MAIN_THREAD();
    return ossToken_;
  }
  void setOssToken(std::shared_ptr<PLTokenModel> v) {
    OS_ASSERT_MAIN_THREAD();
    ossToken_ = std::move(v);
  }

  // ---- folders and files (any thread) ----

  // 0 Documents, 1 Library, 2 Caches, 3 the temporary folder; nullopt for any other type.
  std::optional<std::string> filePathWithType(int64_t type) const;
  // Documents (or the temporary folder) followed by the current account's folder name; "test"
  // before anyone signed in. See PLAccountFolderName.
  std::string currentUserRootFilePath();
  std::string currentUserRootTempleFilePath();
  // Documents followed by "/materials", created when missing.
  std::string plMaterialPath();
  bool fileExistAtPath(const std::string& path) const;
  // Creates the missing folders of `path`; a last component with an extension is taken as a file
  // name and not created. YES when the path existed or every creation succeeded.
  bool createDirectoryWithPath(const std::string& path) const;
  // Relative paths of the entries below `folder`, at any depth, that pass `filter`; without one,
  // those whose path contains ".". Sorted.
  std::vector<std::string> contentNamesAtDirectory(
      const std::string& folder, const std::function<bool(const std::string&)>& filter = {}) const;
  // Deletes the file or folder with its contents; YES when nothing is left there.
  bool removeFiles(const std::string& path) const;
  // Bytes that the file system reports for the entry; 0 when nothing is there.
  uint64_t fileSizeAtPath(const std::string& path) const;
  // Megabytes (with fractions) of every entry below a folder, files and folders alike, or of a
  // single file; 0 when nothing is there.
  double filesSizeAtPath(const std::string& path) const;

 private:
  std::string currentAccountFolder();
  // Runs `block` alone on infoQueue_ (inline when already on it).
  void exclusive(const std::function<void()>& block);

  std::shared_ptr<os::DispatchQueue> infoQueue_;
  // Guarded by infoQueue_.
  os::Value userInfos_;
  std::shared_ptr<PLUserModel> user_;
  std::string userToken_;

  // Main thread.
  std::shared_ptr<PLBaseInfoModel> currentInfoModel_;
  std::shared_ptr<PLUIBaseInfoModel> currentUIInfoModel_;
  std::shared_ptr<PLRXBaseInfoModel> currentRXInfoModel_;
  std::shared_ptr<PLBuildingControl> theBuildingControl_;
  std::shared_ptr<PLBatchControl> batchControl_;
  std::shared_ptr<PLRXBatchControl> RXBatchControl_;
  bool isT0Company_ = false;
  os::Value T0CompanyIDArray_;
  std::shared_ptr<PLSelectionWithNetViewController> companyVC_;
  std::shared_ptr<PLTokenModel> ossToken_;
};

// The folder name that an account or user id from the server gets under Documents and the
// temporary folder: the id itself when it is a safe single name (not empty, not "." or "..", no
// "/", "\", "%" or NUL); any other non-empty id percent-escaped (everything but letters, digits,
// "-",
// "_" and "~"), so it stays inside its parent and apart from other odd ids; "test" for an empty id.
std::string PLAccountFolderName(const std::string& accountId);

std::string PLDocumentsPath();
std::string PLCurrentUserRootPath();
std::string PLCurrentUserDBPath();
std::string PLCurrentUserFilesPath();
std::string PLCurrentUserTempRootPath();
std::string PLCurrentUserTempFilesPath();
bool PLCreateDirectory(const std::string& path);
bool PLRemoveFiles(const std::string& path);
// Removes every file of the current user.
bool PLRemoveCurrentUserFiles();
// Removes `name` (such as "/Files/APPDB") below the current user's folder; a name that would
// leave that folder removes nothing and answers NO.
bool PLRemoveCurrentUserFile(const std::string& name);
double PLFilesSizeAtPath(const std::string& path);
