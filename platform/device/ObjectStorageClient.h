#pragma once
// os::ObjectStorageClient: the platform's client of the object-storage service, speaking its REST
// protocol over libcurl. One client works in one bucket of one endpoint with the credential its
// provider hands out at the moment each request is signed.
//
// Every operation answers exactly once: it returns a task at once, and when the transfer has
// ended the task holds the result and the completion (if any) runs on the main queue. A caller off
// the main thread may instead block on the task (waitUntilFinished), which needs no main queue.
// Invalid arguments (an empty key) and a missing credential are answered as errors too.
//
// Transport: one worker thread drives every transfer on a curl multi handle. TLS peer and host
// verification are always on; plain "http://" is accepted only for a loopback endpoint (the test
// server), any other plain endpoint fails with SecureConnectionRequired. A transfer fails with
// TimedOut when no byte moved for `requestTimeout` seconds or when it ran `resourceTimeout`
// seconds in all. Under a virtual os::Clock the limits are measured on that clock (through the
// main queue), so tests move past them with Clock::advance.
//
// Nothing here logs a signature, a secret, a security token or a signed URL.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace os {

struct ObjectStorageCredential {
  std::string accessKeyId;
  std::string accessKeySecret;
  std::string securityToken;  // sent as "x-oss-security-token" when not empty
};

inline constexpr const char* kObjectStorageClientErrorDomain = "ObjectStorageClientErrorDomain";
inline constexpr const char* kObjectStorageServerErrorDomain = "ObjectStorageServerErrorDomain";

// Codes of the client domain. Server errors carry the HTTP status as their code.
namespace ObjectStorageErrorCode {
inline constexpr std::int64_t InvalidArgument = 1;
inline constexpr std::int64_t CredentialMissing = 2;
inline constexpr std::int64_t Network = 3;
inline constexpr std::int64_t Cancelled = 4;
inline constexpr std::int64_t TimedOut = 5;
inline constexpr std::int64_t FileError = 6;
inline constexpr std::int64_t SecureConnectionRequired = 7;
inline constexpr std::int64_t InvalidResponse = 8;
}  // namespace ObjectStorageErrorCode

struct ObjectStorageError {
  std::string domain;
  std::int64_t code = 0;
  std::string message;
  std::string serverCode;  // the service's error code ("NoSuchKey", "SignatureDoesNotMatch", ...)
  std::string requestId;
};

// The answer of a put, get, head or delete.
struct ObjectStorageReply {
  int statusCode = 0;                          // 0 when no answer arrived
  std::map<std::string, std::string> headers;  // names in lower case
  std::string data;                            // the body of a get into memory
  std::optional<ObjectStorageError> error;
};

// One entry of a listing.
struct ObjectSummary {
  std::string key;
  std::string lastModified;  // as the service wrote it ("2026-01-01T00:00:00.000Z")
  std::string eTag;
  std::string type;
  std::int64_t size = 0;
  std::string storageClass;
  std::string ownerId;
  std::string ownerDisplayName;
};

// One page of a listing.
struct ObjectListing {
  std::string prefix;
  std::string marker;
  std::string nextMarker;  // where the next page starts; may be empty even when truncated
  int maxKeys = 0;
  bool isTruncated = false;
  std::vector<ObjectSummary> objects;
  std::optional<ObjectStorageError> error;
};

struct PresignedUrl {
  std::string url;
  std::optional<ObjectStorageError> error;
};

// Transfer progress: bytes of this step, bytes so far, bytes expected (0 when unknown). Runs on
// the transfer thread.
using ObjectStorageProgress = std::function<void(std::uint64_t, std::uint64_t, std::uint64_t)>;

struct ObjectStoragePutOptions {
  std::string contentType = "application/octet-stream";
  ObjectStorageProgress progress;
};

struct ObjectStorageGetOptions {
  std::string process;  // the image-processing parameter ("image/resize,w_600,h_600"); "" for none
  // When set, the body goes into this file (created or replaced; its folder must exist) instead
  // of the reply's data. A failed transfer leaves no file behind.
  std::string toFile;
  ObjectStorageProgress progress;
};

struct ObjectStorageListOptions {
  std::string prefix;
  std::string marker;  // the listing starts after this key
  int maxKeys = 100;   // the service serves at most 1000
};

// A running operation. The result is set once, before the completion is posted.
template <typename Result>
class ObjectStorageTask final {
 public:
  ObjectStorageTask() = default;
  ObjectStorageTask(const ObjectStorageTask&) = delete;
  ObjectStorageTask& operator=(const ObjectStorageTask&) = delete;

  bool isFinished() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return finished_;
  }
  // Any thread except inside the task's own completion path; returns at once when finished.
  void waitUntilFinished() const {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return finished_; });
  }
  // The result; default-constructed until finished.
  Result result() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return result_;
  }
  // Ends a running transfer with Cancelled; a finished task is left alone.
  void cancel() {
    std::function<void()> cancel;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (finished_) return;
      cancel = cancel_;
    }
    if (cancel) cancel();
  }

  // Used by the client: sets the result once; false when it was already set.
  bool finish(Result result) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (finished_) return false;
      result_ = std::move(result);
      finished_ = true;
      cancel_ = nullptr;
    }
    changed_.notify_all();
    return true;
  }
  void setCancel(std::function<void()> cancel) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!finished_) cancel_ = std::move(cancel);
  }

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool finished_ = false;
  Result result_{};
  std::function<void()> cancel_;
};

class ObjectStorageClient final : public std::enable_shared_from_this<ObjectStorageClient> {
 public:
  struct Configuration {
    std::string endpoint;  // "https://host[:port]"; virtual-host style, path style for IP hosts
    std::string bucket;
    double requestTimeout = 100;
    double resourceTimeout = 100;
  };
  // Answers the credential to sign with; nullopt fails the request with CredentialMissing.
  using CredentialProvider = std::function<std::optional<ObjectStorageCredential>()>;

  template <typename Result>
  using Completion = std::function<void(const Result&)>;
  using ReplyTask = std::shared_ptr<ObjectStorageTask<ObjectStorageReply>>;
  using ListingTask = std::shared_ptr<ObjectStorageTask<ObjectListing>>;

  // The endpoint new configurations start from: the "OSSEndpoint" of the bundle's "Config",
  // else the service's public regional endpoint. Tests point it at their server; dropped by
  // resetProcess().
  static std::string defaultEndpoint();
  static void setDefaultEndpoint(const std::string& endpoint);
  // Time-outs new configurations start from (100 s each unless changed); dropped by resetProcess().
  static void setDefaultTimeouts(double requestTimeout, double resourceTimeout);
  static Configuration defaultConfiguration(const std::string& bucket);
  // Any thread: requests of every client that have not ended yet; one leaves the count after its
  // answer was posted to the main queue. Tests wait for it to reach 0.
  static size_t transfersInFlight();

  ObjectStorageClient(Configuration configuration, CredentialProvider provider);
  ObjectStorageClient(const ObjectStorageClient&) = delete;
  ObjectStorageClient& operator=(const ObjectStorageClient&) = delete;

  const Configuration& configuration() const { return configuration_; }

  ReplyTask putObject(const std::string& key, std::string bytes,
                      ObjectStoragePutOptions options = {},
                      Completion<ObjectStorageReply> completion = nullptr);
  static constexpr std::size_t kResumablePartSize = 256 * 1024;
  // Sends a local file as a multipart upload that survives an interruption: the upload id and the
  // parts the service confirmed are kept in a record in `recordFolder` (one per key, path and
  // content), so a later call for the same file sends only the parts still missing. The record
  // goes once the object is complete, or when the service no longer knows the upload. Fails with
  // FileError when the file cannot be read. Blocks the calling thread (never the main thread)
  // until the object is complete or a step failed; progress counts the whole file.
  ObjectStorageReply putObjectFromFileResumably(const std::string& key, const std::string& path,
                                                const std::string& recordFolder,
                                                ObjectStoragePutOptions options = {},
                                                std::size_t partSize = kResumablePartSize);
  // Streams a local file; fails with FileError when it cannot be read.
  ReplyTask putObjectFromFile(const std::string& key, const std::string& path,
                              ObjectStoragePutOptions options = {},
                              Completion<ObjectStorageReply> completion = nullptr);

  ReplyTask getObject(const std::string& key, ObjectStorageGetOptions options = {},
                      Completion<ObjectStorageReply> completion = nullptr);
  // The object's head fields (404 comes back as a server error with code 404).
  ReplyTask headObject(const std::string& key, Completion<ObjectStorageReply> completion = nullptr);
  ReplyTask deleteObject(const std::string& key,
                         Completion<ObjectStorageReply> completion = nullptr);

  ListingTask listObjects(ObjectStorageListOptions options,
                          Completion<ObjectListing> completion = nullptr);

  // A GET URL for the key signed with the current credential, valid until now + `expiresIn`
  // seconds (os::Clock). Made locally; nothing is sent.
  PresignedUrl presignedGetUrl(const std::string& key, double expiresIn,
                               const std::string& process = "") const;

 private:
  struct Prepared;
  // Runs once with the reply, on the transfer thread (or at once when the request cannot be
  // made); `deliver` is false when the transport went away with the process.
  using Finished = std::function<void(ObjectStorageReply reply, bool deliver)>;
  static ReplyTask missingKey(Completion<ObjectStorageReply> completion);
  std::optional<ObjectStorageError> prepare(Prepared& request) const;
  // Signs and starts a request; returns how to cancel it (nullptr when it never started).
  std::function<void()> send(Prepared request, Finished finished);
  ReplyTask start(Prepared request, Completion<ObjectStorageReply> completion);

  Configuration configuration_;
  CredentialProvider provider_;
};

// The readers of the service's XML bodies that the client applies to every listing and every
// failed request, callable on their own so that any body can be put to them.
namespace objectstorage {
// A listing page; an InvalidResponse error when the body is not one.
ObjectListing readListingBody(const std::string& body);
// The error of a failed request with that status: the body's code, message and request id when
// it is an error document, a message naming the status otherwise.
ObjectStorageError readErrorBody(int status, const std::string& body);
}  // namespace objectstorage

}  // namespace os
