#pragma once
// PLOSSManager: the one object through which the system talks to object storage. Built from one
// temporary credential (PLTokenModel), it works in the bucket the credential names and is used for
// one piece of work (a listing, a download run, an upload) and then let go; it never renews its
// credential (PLTokenRequest makes a new manager instead).
//
// Downloads into the user's Files folder go to a temporary file next to the final one (the key's
// path plus ".part", so the database upgrade chosen by path is the same) and replace the old file
// only once they are complete and, for a database, have passed SQLite's quick_check and opened.
// A failed download leaves the old file as it was and no partial file.
//
// Keys are confined to the user's Files folder (see PLLocalObjectFiles); a refused key fails like
// a missing object. Single-object operations answer exactly once, an empty key with an error.
//
// Threads: see each operation. Managers live in std::shared_ptr (the client's credential provider
// holds its manager weakly); operations in flight keep their manager alive until they answer.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "foundation/net/PLObject.h"
#include "foundation/net/PLRootModel.h"
#include "foundation/storage_client/PLTokenModel.h"
#include "platform/device/ObjectStorageClient.h"
#include "platform/os/DispatchQueue.h"
#include "platform/os/Value.h"
#include "platform/ui/Image.h"

class PLOSSManager;

using PLOSSError = os::ObjectStorageError;

// Our own error values, next to the service's and the client's.
inline constexpr const char* kPLOSSManagerErrorDomain = "PLOSSManagerErrorDomain";
// A downloaded database that failed its check or did not open.
inline constexpr std::int64_t kPLOSSDatabaseRefused = -102;
// A key that names no place inside the user's Files folder.
inline constexpr std::int64_t kPLOSSKeyRefused = -103;
// Image bytes that do not decode, or lists of images or files and keys that do not pair up.
inline constexpr std::int64_t kPLOSSInvalidInput = -104;

// Receives transfer progress, on the transfer thread. Both operations are optional.
class PLOSSManagerDelegate {
 public:
  virtual ~PLOSSManagerDelegate() = default;
  // A download to a file: the key, then bytes of this step, so far, expected.
  virtual void ossManagerGetObjectName(PLOSSManager& manager, const std::string& key,
                                       std::uint64_t bytesWritten, std::uint64_t totalBytesWritten,
                                       std::uint64_t totalBytesExpectedToWrite) {
    (void)manager, (void)key, (void)bytesWritten, (void)totalBytesWritten,
        (void)totalBytesExpectedToWrite;
  }
  // A file upload: the key, then bytes of this step, so far, expected.
  virtual void ossManagerPutObjectPath(PLOSSManager& manager, const std::string& key,
                                       std::uint64_t bytesSent, std::uint64_t totalByteSent,
                                       std::uint64_t totalBytesExpectedToSend) {
    (void)manager, (void)key, (void)bytesSent, (void)totalByteSent, (void)totalBytesExpectedToSend;
  }
};

// Listing entries mapped to records.
class PLOSSObjectOwner : public PLModel<PLOSSObjectOwner> {
 public:
  std::string DisplayName;
  std::string ID;
  static Fields fields() { return {PL_FIELD(DisplayName), PL_FIELD(ID)}; }
};

class PLOSSObjectInfo : public PLModel<PLOSSObjectInfo> {
 public:
  std::string ETag;
  std::string Key;
  std::string LastModified;
  double Size = 0;
  static Fields fields() {
    return {PL_FIELD(ETag), PL_FIELD(Key), PL_FIELD(LastModified), PL_FIELD(Size)};
  }
};

class PLOSSManager final : public PLObject {
 public:
  using ErrorBlock = std::function<void(const std::optional<PLOSSError>& error)>;
  // Listing entries: dictionaries with "Key", "LastModified", "ETag", "Size" (text) and "Owner"
  // ({"DisplayName", "ID"}), as the service lists them.
  using ListBlock = std::function<void(const std::optional<std::vector<os::Value>>& list,
                                       const std::optional<PLOSSError>& error)>;
  using KeysBlock = std::function<void(const std::vector<std::string>& keys,
                                       const std::optional<PLOSSError>& error)>;
  // A download into the user's folder: bytes (never filled: files are written directly), the
  // local path, the error.
  using ResultBlock = std::function<void(const std::optional<os::Data>& data,
                                         const std::optional<std::string>& path,
                                         const std::optional<PLOSSError>& error)>;
  using DataBlock =
      std::function<void(const std::optional<os::Data>& data, const std::optional<std::string>& key,
                         const std::optional<PLOSSError>& error)>;
  // A recording: the signed link, the key, the object's head fields ("Content-Length",
  // "Last-Modified", ...), the error.
  using ImagesBlock = std::function<void(const std::vector<ui::ImagePtr>& images,
                                         const std::vector<std::string>& keys,
                                         const std::optional<PLOSSError>& error)>;
  using VidioBlock = std::function<void(
      const std::optional<std::string>& url, const std::string& key,
      const std::optional<os::Value>& objectMeta, const std::optional<PLOSSError>& error)>;

  // How a downloaded database is checked and opened. The database layer lives above this one and
  // installs them at start-up (PLInstallDownloadedDatabaseChecks); without them a downloaded
  // database cannot be checked and is refused. They survive a process reset.
  struct DatabaseHooks {
    std::function<bool(const std::string& path)> passesQuickCheck;
    // Opens the file with the database manager, which upgrades its schema by the path's chain;
    // the connection is closed again before it returns.
    std::function<bool(const std::string& path)> openAndUpgrade;
    // Closes whatever connections the program holds to the file before it is replaced.
    std::function<void(const std::string& path)> closeConnections;
    // Opens the existing file, if any, and closes it again, so that SQLite rolls back a hot
    // journal left beside it by a killed process while that journal is still there.
    std::function<void(const std::string& path)> rollBack;
    // Called before the first change to the files at `path` in an install and after each one,
    // the last once the new file is in place; tests look at the files there as a process killed
    // at that point would leave them.
    std::function<void(const std::string& path)> reached;
  };
  static void setDatabaseHooks(DatabaseHooks hooks);

  static constexpr const char* kImageProcess = "image/resize,w_600,h_600";
  static constexpr int kListPageSize = 999;
  static constexpr double kSignedLinkLifetime = 7200;
  static constexpr std::size_t kSinglePutCap = 307200;
  static constexpr std::size_t kBatchPutCap = 512000;

  // A manager with `aToken` set and its client made.
  static std::shared_ptr<PLOSSManager> managerWithFederationToken(
      std::shared_ptr<PLTokenModel> token);
  PLOSSManager();
  ~PLOSSManager() override;

  // Replaces the client: endpoint and time-outs from the settings, the bucket of `aToken`, and a
  // credential provider that answers the current `aToken` while this manager lives.
  void setupClient();
  os::ObjectStorageClient::CredentialProvider refreshToken() const;

  // ---- listing (main thread; answers on the main queue) ----

  // Lists the objects whose keys begin with `prefix`, after `marker` when it is set, page by page
  // (999 keys a page), and answers once with every entry of size above 0, in listing order, or
  // with the first page's error. `marker` keeps the last continuation marker.
  void getList(ListBlock completion);
  // The keys of the listing that end in ".png", ".jpg" or ".jpeg"; a failure gives an empty list
  // and no error.
  void getObjectKeysResult(KeysBlock completion);

  // ---- download into the user's Files folder (any thread; answers on the main queue) ----

  // An empty key answers at once on the calling thread with the error ("", -101). A key ending in
  // "db" is a database: it must pass quick_check and open (and be upgraded) before it replaces
  // the old file. Progress goes to the delegate.
  void getObject(const std::string& key, ResultBlock result);
  // The same for other files: no database handling.
  void getOtherObject(const std::string& key, ResultBlock result);

  // ---- into memory (any thread; answers on the main queue) ----

  void asyncGetObjectWithKey(const std::string& key, const std::string& ossProcess,
                             DataBlock complete);
  // With the process "image/resize,w_600,h_600".
  void asyncGetObjectWithKey(const std::string& key, DataBlock complete);
  // Fetches every entry (a key, resized; or a web address starting with "http", fetched plainly)
  // and answers on the main queue: once with the error of each failing key, then once, when every
  // entry has answered, with the images that decoded and their entries, paired, in order of
  // arrival. An empty list answers nothing.
  void asyncGetObjectsWithKey(const std::vector<std::string>& keys, ImagesBlock complete);

  // ---- recordings (any thread; answers on the main queue) ----

  // The head fields and a signed link valid for 7200 seconds.
  void asyncGetVidioWithKey(const std::string& key, VidioBlock complete);
  void getVidioUrlWithObjectKey(const std::string& key, const os::Value& objectMeta,
                                VidioBlock complete);

  // ---- image uploads: always JPEG, capped ----

  // JPEG of the image no longer than `maxLength` where the quality search reaches it: quality 1.0
  // when that is already shorter, else up to six halving tries that stop once the result lies
  // between 90 % and 100 % of the cap; after six tries the last result, whatever its length.
  static os::Data compressQualityWithOldData(const ui::Image& image, std::size_t maxLength);
  // Puts image bytes as JPEG of at most 307200 bytes under the key, blocking the calling thread
  // until the put has ended, then answers on the main queue. Missing bytes or key, or bytes that
  // are no image, answer an error and put nothing.
  void putObject(const std::optional<os::Data>& data, const std::string& key, ErrorBlock result);
  // Puts the images one at a time, in order, as JPEG of at most 512000 bytes under the key of the
  // same index. Each failed image answers its error; an asynchronous batch then answers once
  // without error after its last image (on the batch's thread); a waiting one blocks until all
  // have gone and answers without error on the calling thread. Lists that do not pair up answer
  // one error and upload nothing.
  void uploadImages(const std::vector<ui::ImagePtr>& images, const std::vector<std::string>& paths,
                    bool isAsync, ErrorBlock complete);
  void asyncUploadImages(const std::vector<ui::ImagePtr>& images,
                         const std::vector<std::string>& paths, ErrorBlock complete);
  // One image; the caller waits.
  void asyncUploadImage(const ui::ImagePtr& image, const std::string& path, ErrorBlock complete);

  // ---- file uploads ----

  // Uploads each (local file, key) pair in order on this manager's file queue, one file at a time
  // across calls, each as a resumable upload (its record in Library/Caches/oss-uploads). Each
  // failed pair answers with its error (a missing file with ("error", 404)); after the call's last
  // pair one closing answer without error follows. Answers on the file queue's thread. Lists of
  // different lengths answer one error and upload nothing.
  void uploadFiles(const std::vector<std::string>& files,
                   const std::vector<std::string>& remotePaths, ErrorBlock complete);
  void asyncUploadFiles(const std::vector<std::string>& files,
                        const std::vector<std::string>& remotePaths, ErrorBlock complete);
  void asyncUploadFile(const std::string& file, const std::string& remotePath, ErrorBlock complete);
  // Drops the file uploads that have not started; the running one ends normally.
  void cancelFileUploadTasks();

  // ---- other (blocking: call off the main thread) ----

  // Whether the object exists: YES only when it does and the question raised no error.
  bool checkObjectExistInBucket(const std::string& key);
  // Deletes the object and answers once on the calling thread: no error when it is gone (or was
  // never there), else the error of the check or of the deletion.
  void deleteProfileWithObjectKey(const std::string& key, ErrorBlock complete);

  // ---- fields ----

  std::shared_ptr<PLOSSManagerDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<PLOSSManagerDelegate>& delegate) { delegate_ = delegate; }
  bool openAutoDownload() const { return openAutoDownload_; }
  void setOpenAutoDownload(bool on) { openAutoDownload_ = on; }
  const std::string& prefix() const { return prefix_; }
  void setPrefix(const std::string& prefix) { prefix_ = prefix; }
  const std::string& marker() const { return marker_; }
  void setMarker(const std::string& marker) { marker_ = marker; }
  // Keeps a listing entry when the integer value of its "Size" is above 0.
  const std::function<bool(const os::Value&)>& predicate() const { return predicate_; }
  std::shared_ptr<PLTokenModel> aToken() const { return aToken_; }
  void setAToken(std::shared_ptr<PLTokenModel> token) { aToken_ = std::move(token); }
  // The last get, head and put, held while they run.
  os::ObjectStorageClient::ReplyTask getRequest() const;
  os::ObjectStorageClient::ReplyTask headRequest() const;
  os::ObjectStorageClient::ReplyTask putRequest() const;
  // The entries a listing over several pages has collected so far.
  const std::vector<os::Value>& ossDataArray() const { return ossDataArray_; }
  const std::shared_ptr<os::ObjectStorageClient>& client() const { return client_; }

 private:
  void download(const std::string& key, bool isDatabaseAware, ResultBlock result);
  // Checks (and for a database, opens) the finished temporary file and moves it over the final
  // one. Runs off the main thread.
  std::optional<PLOSSError> install(const std::string& key, const std::string& temporary,
                                    const std::string& final, bool database);
  void listPage(ListBlock completion);
  void hold(os::ObjectStorageClient::ReplyTask& slot,
            const os::ObjectStorageClient::ReplyTask& task);
  void release(os::ObjectStorageClient::ReplyTask& slot,
               const os::ObjectStorageClient::ReplyTask& task);
  std::shared_ptr<os::DispatchQueue> fileQueue();
  // Puts bytes and waits; the error or none.
  std::optional<PLOSSError> putAndWait(const std::string& key, const os::Data& jpeg);
  void uploadFile(const std::string& file, const std::string& key, bool last,
                  std::uint64_t generation, const ErrorBlock& complete);

  std::shared_ptr<os::ObjectStorageClient> client_;
  std::weak_ptr<PLOSSManagerDelegate> delegate_;
  bool openAutoDownload_ = true;
  std::string prefix_;
  std::string marker_;
  std::function<bool(const os::Value&)> predicate_;
  std::shared_ptr<PLTokenModel> aToken_;
  mutable std::mutex mutex_;  // guards the held requests, the file queue and its generation
  os::ObjectStorageClient::ReplyTask getRequest_, headRequest_, putRequest_;
  std::vector<os::Value> ossDataArray_;
  std::shared_ptr<os::DispatchQueue> fileUploadQueue_;
  std::uint64_t fileGeneration_ = 0;
};

// The error of an empty key for a download: domain "" and code -101.
PLOSSError PLOSSMissingKeyError();
