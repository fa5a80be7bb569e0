#pragma once
// The platform's shared URL session: HTTP and HTTPS transfers over libcurl, all driven by one
// worker thread on a multi handle.
//
// Transport security: the certificate chain and the host name are always verified; nothing is
// pinned and an invalid certificate is refused. Plain "http://" is accepted only for loopback hosts
// (the test servers) and for requests that ask for it and carry no credential (see UrlRequest);
// anything else fails with SecureConnectionRequired.
//
// Time-outs are measured on os::Clock through the main queue, so they need a running main queue
// and move with virtual time in tests.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/os/Completion.h"

namespace os {

// Header fields in the order they were set; names compare without regard to case.
class HttpHeaders final {
 public:
  // Replaces every field of that name (an empty value is still a field).
  void set(const std::string& name, const std::string& value);
  void add(const std::string& name, const std::string& value);
  void remove(const std::string& name);
  std::optional<std::string> get(const std::string& name) const;  // the first value
  const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

// Whether a load may be answered from a cache. Ignoring the caches asks every cache on the way,
// local and remote, for a fresh answer. Returning cache data takes a cached answer even when it is
// stale and loads only without one; the session keeps no local cache, so it loads as by default.
enum class UrlCachePolicy {
  UseProtocolCachePolicy,
  ReloadIgnoringLocalAndRemoteCacheData,
  ReturnCacheDataElseLoad,
};

struct UrlRequest {
  std::string url;
  std::string method = "GET";
  HttpHeaders headers;
  std::string body;
  double timeoutInterval = 60;  // seconds; 0 or less waits for ever
  UrlCachePolicy cachePolicy = UrlCachePolicy::UseProtocolCachePolicy;
  // Lets the request (and its redirects) use plain "http://" to any host, for public content
  // such as images. Honoured only while the request carries no credential: no Authorization,
  // Proxy-Authorization or Cookie header and no user name in the address.
  bool allowsPlainHTTP = false;
};

struct UrlResponse {
  std::string url;  // after redirects
  int statusCode = 0;
  HttpHeaders headers;
  // The content type without parameters, lower case; nullopt without a Content-Type header.
  std::optional<std::string> mimeType() const;
  // The file name the answer suggests for its body: the "filename" of Content-Disposition, else
  // the last component of the address's path (percent-decoded), else "Unknown". Always a bare
  // name: anything up to a "/" or "\\" is dropped, NUL ends it, and "", "." and ".." give
  // "Unknown".
  std::string suggestedFilename() const;
};

// Error codes of the URL-loading domain.
namespace UrlErrorCode {
inline constexpr std::int64_t Unknown = -1;
inline constexpr std::int64_t Cancelled = -999;
inline constexpr std::int64_t BadURL = -1000;
inline constexpr std::int64_t TimedOut = -1001;
inline constexpr std::int64_t UnsupportedURL = -1002;
inline constexpr std::int64_t CannotFindHost = -1003;
inline constexpr std::int64_t CannotConnectToHost = -1004;
inline constexpr std::int64_t NetworkConnectionLost = -1005;
inline constexpr std::int64_t TooManyRedirects = -1007;
inline constexpr std::int64_t NotConnectedToInternet = -1009;
inline constexpr std::int64_t BadServerResponse = -1011;
inline constexpr std::int64_t FileDoesNotExist = -1100;
inline constexpr std::int64_t SecureConnectionRequired = -1022;
inline constexpr std::int64_t SecureConnectionFailed = -1200;
inline constexpr std::int64_t ServerCertificateUntrusted = -1202;
}  // namespace UrlErrorCode

inline constexpr const char* kUrlErrorDomain = "NSURLErrorDomain";

struct UrlError {
  std::string domain = kUrlErrorDomain;
  std::int64_t code = UrlErrorCode::Unknown;
  std::string localizedDescription;
};

// The platform's localised description of a URL-loading error code.
std::string urlErrorDescription(std::int64_t code);
UrlError makeUrlError(std::int64_t code);

// What a finished transfer gives: a response when the server's head arrived (also next to an
// error that came later), the body bytes received, and an error when the transfer failed.
struct UrlResult {
  std::optional<UrlResponse> response;
  std::string body;
  std::optional<UrlError> error;
};

// What a finished download gives: the response when its head arrived, the temporary file that
// holds the body on success (the receiver moves or removes it; nullopt on failure, when the
// partial file is already gone), and an error when the transfer failed.
struct UrlDownloadResult {
  std::optional<UrlResponse> response;
  std::optional<std::string> location;
  std::optional<UrlError> error;
};

class UrlSession final {
 public:
  using TaskId = std::uint64_t;
  // Runs once per transfer, on the session's worker thread; hand work to another queue.
  using Completion = os::Completion<UrlResult>;
  using DownloadCompletion = os::Completion<UrlDownloadResult>;
  // Bytes written so far and the size the server stated (-1 while it states none). Runs on the
  // worker thread, each time more of the body has arrived.
  using DownloadProgress = std::function<void(std::int64_t written, std::int64_t expected)>;

  static UrlSession& shared();
  UrlSession();
  // Stops the worker; transfers still running end without calling their completion (they are
  // dismissed: nobody is left to hear them).
  ~UrlSession();
  UrlSession(const UrlSession&) = delete;
  UrlSession& operator=(const UrlSession&) = delete;

  // Any thread. Starts the transfer; its completion never runs before start() returns.
  TaskId start(UrlRequest request, Completion completion);
  // Any thread. A transfer whose body goes to a new file in the sandbox's tmp folder instead of
  // memory. A download stalled (nothing received) for 60 s of real time fails with TimedOut;
  // the request's own timeoutInterval still bounds the whole transfer when positive.
  TaskId download(UrlRequest request, DownloadProgress progress, DownloadCompletion completion);
  // Any thread. Ends a running transfer with Cancelled; a finished one is left alone.
  void cancel(TaskId task);
  // Any thread. Watches every transfer of every session as it finishes (a tool that lists the
  // requests sent): called on the finishing session's worker thread, just before the transfer's
  // completion; it must not block. nullptr stops watching.
  using TransferObserver = std::function<void(const UrlRequest&, const UrlResult&)>;
  static void setTransferObserver(TransferObserver observer);

  // Any thread. Transfers started whose completion has not yet returned; a completion that hands
  // its answer to the main queue has posted it once this count no longer includes it.
  std::size_t transfersInFlight() const;

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace os
