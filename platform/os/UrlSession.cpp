/*
 * Runs HTTP requests and file downloads through libcurl's multi interface, on one worker thread
 * per session. The calling thread checks the address and queues a Transfer under the mutex; the
 * worker's run loop configures it, drives it and hands it to complete, which builds the result and
 * calls the caller's block on the worker. Cancels and timeouts take the same road through a second
 * queue, so curl handles are touched by the worker alone while it runs. Stopping joins the worker
 * first and then lets go of the transfers it left behind.
 */
#include "platform/os/UrlSession.h"

#include <curl/curl.h>
#include <strings.h>

#include <cstdio>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <map>
#include <mutex>
#include <thread>

#include <unistd.h>

#include "platform/os/Log.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"
#include "platform/os/Sandbox.h"

namespace os {

// ---- headers ----

void HttpHeaders::set(const std::string& name, const std::string& value) {
  // Drops each field of that name, whatever its case, so one value is left; add keeps the earlier
  // ones, and get then answers with the first.
  remove(name);
  fields_.emplace_back(name, value);
}

void HttpHeaders::add(const std::string& name, const std::string& value) {
  fields_.emplace_back(name, value);
}

void HttpHeaders::remove(const std::string& name) {
  std::erase_if(fields_,
                [&](const auto& f) { return strcasecmp(f.first.c_str(), name.c_str()) == 0; });
}

std::optional<std::string> HttpHeaders::get(const std::string& name) const {
  for (const auto& [key, value] : fields_)
    if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
  return std::nullopt;
}

std::optional<std::string> UrlResponse::mimeType() const {
  auto type = headers.get("Content-Type");
  if (!type) return std::nullopt;
  // Parameters are cut off and the rest is trimmed and lowercased: " Text/HTML ; charset=utf-8"
  // becomes "text/html". Without a semicolon find gives npos and the whole value is kept.
  std::string t = type->substr(0, type->find(';'));
  auto notSpace = [](unsigned char c) { return !std::isspace(c); };
  t.erase(t.begin(), std::find_if(t.begin(), t.end(), notSpace));
  t.erase(std::find_if(t.rbegin(), t.rend(), notSpace).base(), t.end());
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
  return t;
}

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string percentDecoded(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Both hex digits must be there, otherwise the percent sign is copied as it stands: "a%20b"
    // becomes "a b", while "100%" and "%zz" stay unchanged.
    if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
        hexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The last component of a name from outside, cut at a NUL; "" when nothing usable is left.
std::string bareName(std::string name) {
  if (auto nul = name.find('\0'); nul != std::string::npos) name.resize(nul);
  // Both separators count, so neither "../x.zip" nor "..\x.zip" can carry a folder into the name.
  if (auto slash = name.find_last_of("/\\"); slash != std::string::npos)
    name = name.substr(slash + 1);
  if (name == "." || name == "..") return "";
  return name;
}

std::optional<std::string> dispositionFilename(const std::string& header) {
  // filename="a b.zip" or filename=a.zip; the extended filename* form is not offered by the
  // servers we talk to.
  std::string lower = header;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  size_t at = 0;
  while ((at = lower.find("filename", at)) != std::string::npos) {
    // Steps over the 8 letters of "filename". The search resumes from there when no equals sign
    // follows, which is how "filename*=" is passed over in favour of a later plain "filename=".
    // Lowercasing byte by byte keeps the length, so positions found in lower also fit header,
    // whose case is preserved in the result.
    size_t i = at + 8;
    at = i;
    while (i < header.size() && header[i] == ' ') ++i;
    if (i >= header.size() || header[i] != '=') continue;
    ++i;
    while (i < header.size() && header[i] == ' ') ++i;
    if (i < header.size() && header[i] == '"') {
      // Without a closing quote the rest of the header is the name.
      auto end = header.find('"', i + 1);
      return header.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
    }
    auto end = header.find(';', i);
    std::string value = header.substr(i, end == std::string::npos ? std::string::npos : end - i);
    while (!value.empty() && value.back() == ' ') value.pop_back();
    return value;
  }
  return std::nullopt;
}

}  // namespace

std::string UrlResponse::suggestedFilename() const {
  if (auto disposition = headers.get("Content-Disposition")) {
    if (auto name = dispositionFilename(*disposition)) {
      std::string bare = bareName(*name);
      if (!bare.empty()) return bare;
    }
  }
  std::string path = url;
  if (auto cut = path.find_first_of("?#"); cut != std::string::npos) path.resize(cut);
  if (auto scheme = path.find("://"); scheme != std::string::npos) {
    auto slash = path.find('/', scheme + 3);
    path = slash == std::string::npos ? "" : path.substr(slash);
  }
  // Decoding has to come before bareName: "/a%2Fb.txt" turns into "/a/b.txt" and yields "b.txt".
  // The other way round, the decoded slash would end up in the file name.
  std::string bare = bareName(percentDecoded(path));
  return bare.empty() ? "Unknown" : bare;
}

// ---- errors ----

std::string urlErrorDescription(std::int64_t code) {
  static const std::map<std::int64_t, std::string> texts = {
      {UrlErrorCode::Cancelled, "已取消"},
      {UrlErrorCode::BadURL, "URL 无效。"},
      {UrlErrorCode::TimedOut, "请求超时。"},
      {UrlErrorCode::UnsupportedURL, "不支持的 URL。"},
      {UrlErrorCode::CannotFindHost, "未能找到使用指定主机名的服务器。"},
      {UrlErrorCode::CannotConnectToHost, "未能连接到服务器。"},
      {UrlErrorCode::NetworkConnectionLost, "网络连接已中断。"},
      {UrlErrorCode::TooManyRedirects, "重定向过多。"},
      {UrlErrorCode::NotConnectedToInternet, "似乎已断开与互联网的连接。"},
      {UrlErrorCode::BadServerResponse, "服务器响应错误。"},
      {UrlErrorCode::FileDoesNotExist, "文件不存在。"},
      {UrlErrorCode::SecureConnectionRequired,
       "无法载入资源，因为应用传输安全策略要求使用安全连接。"},
      {UrlErrorCode::SecureConnectionFailed, "发生了 SSL 错误，无法建立与该服务器的安全连接。"},
      {UrlErrorCode::ServerCertificateUntrusted, "此服务器的证书无效。"},
  };
  auto it = texts.find(code);
  return it != texts.end() ? it->second : "未知错误。";
}

UrlError makeUrlError(std::int64_t code) {
  return UrlError{kUrlErrorDomain, code, urlErrorDescription(code)};
}

namespace {

std::int64_t errorCodeOf(CURLcode result) {
  // Covers failures of the transfer itself. An HTTP status such as 404 is no curl error here, so
  // it reaches the caller as a response with a status code. A failed write to the download file
  // has no case of its own and becomes Unknown.
  switch (result) {
    case CURLE_OPERATION_TIMEDOUT:
      return UrlErrorCode::TimedOut;
    case CURLE_URL_MALFORMAT:
      return UrlErrorCode::BadURL;
    case CURLE_UNSUPPORTED_PROTOCOL:
      return UrlErrorCode::UnsupportedURL;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
      return UrlErrorCode::CannotFindHost;
    case CURLE_COULDNT_CONNECT:
      return UrlErrorCode::CannotConnectToHost;
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
      return UrlErrorCode::NetworkConnectionLost;
    case CURLE_TOO_MANY_REDIRECTS:
      return UrlErrorCode::TooManyRedirects;
    case CURLE_PEER_FAILED_VERIFICATION:
      return UrlErrorCode::ServerCertificateUntrusted;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
      return UrlErrorCode::SecureConnectionFailed;
    default:
      return UrlErrorCode::Unknown;
  }
}

bool isLoopbackHost(std::string host) {
  std::transform(host.begin(), host.end(), host.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return host == "localhost" || host == "[::1]" || host == "::1" || host.rfind("127.", 0) == 0;
}

// Whether the request may go over plain HTTP although its host is not loopback.
bool plainHttpAllowed(const UrlRequest& request) {
  // The request's flag alone is not enough: a request that carries one of these headers is held to
  // HTTPS, so that credentials are not sent in the clear.
  if (!request.allowsPlainHTTP) return false;
  for (const char* name : {"Authorization", "Proxy-Authorization", "Cookie"})
    if (request.headers.get(name)) return false;
  return true;
}

// Checks the URL before anything is sent: well formed, http or https, and https unless loopback
// or plain HTTP is allowed (no user name in the address then). On success tells whether plain
// HTTP may be used.
std::optional<UrlError> parseAndCheckUrl(const std::string& url, bool plainAllowed,
                                         std::optional<bool>& plain) {
  CURLU* parsed = curl_url();
  std::optional<UrlError> error;
  char* scheme = nullptr;
  char* host = nullptr;
  char* user = nullptr;
  // No flags are passed, so libcurl does not guess a missing scheme: "example.com/x" ends as
  // BadURL. On this path plain keeps no value, which tells checkUrl that the address could not be
  // taken apart.
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK ||
      curl_url_get(parsed, CURLUPART_HOST, &host, 0) != CURLUE_OK) {
    error = makeUrlError(UrlErrorCode::BadURL);
  } else {
    std::string s = scheme;
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool hasUser = curl_url_get(parsed, CURLUPART_USER, &user, 0) == CURLUE_OK;
    // Set for https addresses too, because configure later uses it to decide whether a redirect
    // may lead to plain HTTP.
    plain = isLoopbackHost(host) || (plainAllowed && !hasUser);
    if (s != "http" && s != "https")
      error = makeUrlError(UrlErrorCode::UnsupportedURL);
    else if (s == "http" && !*plain)
      error = makeUrlError(UrlErrorCode::SecureConnectionRequired);
  }
  // The strings from curl_url_get belong to the caller. The ones never filled in are still null,
  // which curl_free accepts.
  curl_free(scheme);
  curl_free(host);
  curl_free(user);
  curl_url_cleanup(parsed);
  return error;
}

// The same, answered from the last check on this thread when it was of the same address under the
// same allowance: a screen that refreshes or saves again sends the same address again, and taking
// an address apart costs more than the rest of a start.
std::optional<UrlError> checkUrl(const UrlRequest& request, bool& plain) {
  struct Checked {
    std::string url;
    bool plainAllowed = false;
    std::optional<bool> plain;  // nullopt: the address could not be taken apart
    std::optional<UrlError> error;
  };
  // One remembered check per thread, so no lock is needed.
  thread_local std::optional<Checked> last;
  const bool plainAllowed = plainHttpAllowed(request);
  // The allowance is part of the key, because the same http address can be accepted without an
  // Authorization header and refused with one.
  if (!last || last->url != request.url || last->plainAllowed != plainAllowed) {
    Checked checked{request.url, plainAllowed, std::nullopt, std::nullopt};
    checked.error = parseAndCheckUrl(request.url, plainAllowed, checked.plain);
    last = std::move(checked);
  }
  // Left untouched when the address could not be taken apart, so the caller's initial value
  // stands.
  if (last->plain) plain = *last->plain;
  return last->error;
}

void initCurlOnce() {
  static std::once_flag once;
  // The global set-up is per process, while an Impl is made per session.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// ---- session ----

namespace {
std::mutex gObserverMutex;
UrlSession::TransferObserver gObserver;

UrlSession::TransferObserver currentObserver() {
  std::lock_guard<std::mutex> lock(gObserverMutex);
  // Returns a copy, so the observer runs without the lock held and may itself call
  // setTransferObserver.
  return gObserver;
}
}  // namespace

void UrlSession::setTransferObserver(TransferObserver observer) {
  std::lock_guard<std::mutex> lock(gObserverMutex);
  gObserver = std::move(observer);
}

struct UrlSession::Impl {
  // One request from queueing to its result. A single unique_ptr owns it and moves from toStart to
  // running and then into complete, or to abandoned when the session stops. The object itself
  // never moves in memory, which matters because libcurl holds raw pointers to it for its
  // callbacks.
  struct Transfer {
    TaskId id = 0;
    UrlRequest request;
    Completion completion;
    std::optional<UrlError> earlyError;  // refused before sending
    bool loopback = false;  // plain HTTP allowed: a loopback host or a request without credentials
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    UrlResponse response;
    bool sawHead = false;
    std::string body;
    // Downloads: the body goes to `file` at `filePath`; progress reports each new byte count.
    bool isDownload = false;
    DownloadCompletion downloadCompletion;
    DownloadProgress progress;
    std::FILE* file = nullptr;
    std::string filePath;
    // Starts at -1 so that a count of 0 bytes is reported as well.
    std::int64_t reported = -1;

    ~Transfer() {
      if (headerList) curl_slist_free_all(headerList);
      if (easy) curl_easy_cleanup(easy);
      if (file) std::fclose(file);
    }

    // For transfers that are dropped without a result when the session stops. Whichever of the two
    // completions is unused is dismissed along with the other.
    void dismiss() {
      completion.dismiss();
      downloadCompletion.dismiss();
    }
  };

  // Easy handles of finished transfers, reset and kept for the next ones (worker thread only):
  // making a handle per transfer costs more than the transfer itself on a local server.
  static constexpr std::size_t kKeptHandles = 8;
  std::vector<CURL*> idleHandles;

  CURL* takeHandle() {
    if (idleHandles.empty()) return curl_easy_init();
    CURL* easy = idleHandles.back();
    idleHandles.pop_back();
    return easy;
  }

  // Takes the finished transfer's handle back (already out of the multi handle).
  void keepHandle(Transfer& t) {
    // When eight handles are already kept, this one stays in the transfer and its destructor frees
    // it.
    if (!t.easy || idleHandles.size() >= kKeptHandles) return;
    // Clears the options, among them the pointers to this Transfer, which is about to be
    // destroyed. Open connections survive a reset, so the next request to the same server can
    // reuse one.
    curl_easy_reset(t.easy);
    idleHandles.push_back(t.easy);
    t.easy = nullptr;
  }

  CURLM* multi = nullptr;
  std::thread worker;
  // Guards stopping, toStart and toCancel, the state shared between callers and the worker.
  std::mutex mutex;
  bool stopping = false;
  std::vector<std::unique_ptr<Transfer>> toStart;
  std::vector<std::pair<TaskId, std::int64_t>> toCancel;
  std::map<TaskId, std::unique_ptr<Transfer>> running;  // worker thread only
  std::vector<std::unique_ptr<Transfer>> abandoned;     // left by the stopped worker
  std::atomic<TaskId> nextId{1};
  std::atomic<std::size_t> inFlight{0};  // started and not yet past their completion

  Impl() {
    initCurlOnce();
    multi = curl_multi_init();
  }

  ~Impl() {  // the worker has already removed its transfers
    // Kept handles belong to no Transfer, so they have to be freed here.
    for (CURL* easy : idleHandles) curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
  }

  // Can be called from any thread. A wake-up that arrives while the worker is not polling makes
  // its next poll return at once, so an item queued just before the poll does not wait out the
  // full second.
  void wake() { curl_multi_wakeup(multi); }

  void enqueueCancel(TaskId id, std::int64_t code) {
    {
      std::lock_guard<std::mutex> lock(mutex);
      // Once stopping is set the worker takes no more cancels, so there is nothing to queue.
      if (stopping) return;
      toCancel.emplace_back(id, code);
    }
    wake();
  }

  static size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    if (!t->isDownload) {
      t->body.append(data, size * count);
      return size * count;
    }
    // A short write (a full disk) ends the transfer with an error.
    return std::fwrite(data, 1, size * count, t->file);
  }

  static int onProgress(void* user, curl_off_t, curl_off_t now, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // libcurl also calls this when no new bytes have come, and repeated counts are filtered out
    // here. Returning 0 lets the transfer go on; another value would abort it.
    if (now == t->reported || !t->progress) return 0;
    t->reported = now;
    // Remains -1 when the server did not announce a length.
    curl_off_t expected = -1;
    curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    t->progress(static_cast<std::int64_t>(now), static_cast<std::int64_t>(expected));
    return 0;
  }

  static size_t onHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::string line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.rfind("HTTP/", 0) == 0) {
      // A new response head (after a redirect or an interim 1xx answer) replaces the last one.
      t->response.headers = HttpHeaders();
      t->sawHead = true;
      return size * count;
    }
    auto colon = line.find(':');
    // The blank line that ends a head lands here. Every path returns the full size, because
    // libcurl treats a smaller number as a failed write and ends the transfer.
    if (colon == std::string::npos) return size * count;
    std::string name = line.substr(0, colon);
    // Skips the spaces and tabs after the colon; a header with nothing behind it is stored with an
    // empty value.
    size_t start = line.find_first_not_of(" \t", colon + 1);
    t->response.headers.add(name, start == std::string::npos ? "" : line.substr(start));
    return size * count;
  }

  // Prepares the easy handle; false when libcurl refuses the request.
  bool configure(Transfer& t) {
    // Stored in the transfer at once, so that complete or the destructor takes care of the handle
    // if starting fails later.
    t.easy = takeHandle();
    if (!t.easy) return false;
    CURL* e = t.easy;
    const UrlRequest& r = t.request;
    // Lets run find the Transfer again from the bare handle in a finished message.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    // Unless plain HTTP is allowed, a redirect from https to http is refused instead of followed.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, t.loopback ? "http,https" : "https");
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its timeouts, which does not work well in a program
    // with several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Impl::onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    if (t.isDownload) {
      curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
      curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Impl::onProgress);
      curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
      // A download that moves less than 1 byte per second for 60 seconds ends with curl's timeout
      // error, which errorCodeOf turns into TimedOut. This catches a stalled download even when
      // the request sets no timeout.
      curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
      curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, 60L);
    }

    if (r.method == "GET") {
      // For GET and HEAD the request's body is not sent.
      curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    } else if (r.method == "HEAD") {
      curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else {
      if (r.method == "POST") {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
      } else {
        // Replaces just the word in the request line; the body options below make libcurl treat
        // the request as a POST otherwise. That is how PUT or DELETE send a body.
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
      }
      // The size must be set before the copy. Without it libcurl would measure the body as a C
      // string and cut binary data at its first zero byte.
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
      curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, r.body.c_str());
    }

    // No "Expect: 100-continue" round trip; an empty value is sent as "Name;".
    t.headerList = curl_slist_append(t.headerList, "Expect:");
    // Caches between here and the server must not answer for the origin.
    if (r.cachePolicy == UrlCachePolicy::ReloadIgnoringLocalAndRemoteCacheData &&
        !r.headers.get("Cache-Control")) {
      t.headerList = curl_slist_append(t.headerList, "Cache-Control: no-cache");
      t.headerList = curl_slist_append(t.headerList, "Pragma: no-cache");
    }
    for (const auto& [name, value] : r.headers.fields()) {
      std::string line = value.empty() ? name + ";" : name + ": " + value;
      t.headerList = curl_slist_append(t.headerList, line.c_str());
    }
    // libcurl keeps the pointer and does not copy the list, so the list lives in the Transfer
    // until the request is over.
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
    return true;
  }

  // Turns a finished, failed or cancelled transfer into its result. The caller has already taken
  // it out of running and its handle out of the multi handle, since the handle may be recycled
  // here.
  void complete(std::unique_ptr<Transfer> t, std::optional<UrlError> error) {
    UrlResult result;
    if (t->easy) {
      long status = 0;
      curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
      char* effective = nullptr;
      curl_easy_getinfo(t->easy, CURLINFO_EFFECTIVE_URL, &effective);
      // Without a response head the result carries no response, as with a refused address or a
      // failed connection. An error can still come with a response, for instance when the
      // connection breaks in the middle of the body.
      if (status > 0 && t->sawHead) {
        t->response.statusCode = static_cast<int>(status);
        // After redirects this is the address that answered in the end, and suggestedFilename
        // works from it.
        t->response.url = effective ? effective : t->request.url;
        result.response = std::move(t->response);
      }
    }
    result.body = std::move(t->body);
    result.error = std::move(error);
    // Called before a download's result is split off, so the observer sees both kinds in the same
    // form; a download's body is empty there, as its bytes went to the file.
    if (auto observer = currentObserver()) observer(t->request, result);
    if (t->isDownload) {
      UrlDownloadResult download;
      download.response = std::move(result.response);
      download.error = std::move(result.error);
      if (t->file) {
        // Closing flushes buffered bytes and can fail on a full disk, so an otherwise good
        // download still turns into an error. The first error is kept if there already is one.
        if (std::fclose(t->file) != 0 && !download.error)
          download.error = makeUrlError(UrlErrorCode::Unknown);
        // Cleared so that the destructor does not close the file a second time.
        t->file = nullptr;
      }
      if (download.error) {
        if (!t->filePath.empty()) std::remove(t->filePath.c_str());
      } else {
        // From here on the file is the receiver's; this class does not delete it any more.
        download.location = t->filePath;
      }
      auto completion = std::move(t->downloadCompletion);
      keepHandle(*t);
      // The transfer is gone and its handle is back in the pool before the caller's block runs, so
      // the block holds up none of them.
      t.reset();
      if (completion) completion(std::move(download));
      --inFlight;
      return;
    }
    auto completion = std::move(t->completion);
    keepHandle(*t);
    t.reset();
    if (completion) completion(std::move(result));
    // Lowered last, so a count of zero means that the completions have been called and have
    // returned.
    --inFlight;
  }

  TaskId enqueue(const std::shared_ptr<Impl>& self, std::unique_ptr<Transfer> t) {
    t->id = nextId++;
    const TaskId id = t->id;
    // Read now, because t is moved into the queue below.
    const double timeout = t->request.timeoutInterval;
    {
      std::lock_guard<std::mutex> lock(mutex);
      if (stopping) {
        t->dismiss();
        // Nothing will run this transfer, so its empty download file is removed here. The returned
        // id then names no transfer, and cancelling it has no effect.
        if (!t->filePath.empty()) std::remove(t->filePath.c_str());
        return id;
      }
      toStart.push_back(std::move(t));
      ++inFlight;
    }
    wake();
    // The time counts from queueing and covers the whole transfer, redirects and body included; 0
    // or less means no limit. A timeout is a cancel with another code. The weak pointer keeps a
    // pending timer from holding the session's state alive.
    if (timeout > 0) {
      std::weak_ptr<Impl> weak = self;
      MainQueue::after(timeout, [weak, id] {
        if (auto impl = weak.lock()) impl->enqueueCancel(id, UrlErrorCode::TimedOut);
      });
    }
    return id;
  }

  void run() {
    for (;;) {
      std::vector<std::unique_ptr<Transfer>> starts;
      std::vector<std::pair<TaskId, std::int64_t>> cancels;
      {
        std::lock_guard<std::mutex> lock(mutex);
        if (stopping) break;
        // The queues are emptied by swapping, and the lock is released before any completion runs.
        // A completion can therefore call start or cancel without a deadlock.
        starts.swap(toStart);
        cancels.swap(toCancel);
      }
      // Starts go before cancels: a transfer that is started and cancelled within one round is
      // already in running when its cancel is looked up.
      for (auto& t : starts) {
        if (t->earlyError) {
          // Copied out first, since t is moved away in the same call.
          auto error = t->earlyError;
          complete(std::move(t), error);
          continue;
        }
        if (!configure(*t) || curl_multi_add_handle(multi, t->easy) != CURLM_OK) {
          complete(std::move(t), makeUrlError(UrlErrorCode::Unknown));
          continue;
        }
        TaskId id = t->id;
        running.emplace(id, std::move(t));
      }
      for (auto [id, code] : cancels) {
        auto it = running.find(id);
        // The transfer has already finished, so a late cancel or timeout is ignored and the
        // completion is not called twice.
        if (it == running.end()) continue;
        auto t = std::move(it->second);
        running.erase(it);
        curl_multi_remove_handle(multi, t->easy);
        complete(std::move(t), makeUrlError(code));
      }

      int stillRunning = 0;
      // Moves all transfers as far as they can go without blocking; the finished ones are then
      // collected from the message queue.
      curl_multi_perform(multi, &stillRunning);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* raw = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
        // Must be read before the handle is removed, because the message does not outlive that
        // call.
        CURLcode code = msg->data.result;
        curl_multi_remove_handle(multi, msg->easy_handle);
        auto it = running.find(raw->id);
        if (it == running.end()) continue;
        auto t = std::move(it->second);
        running.erase(it);
        std::optional<UrlError> error;
        if (code != CURLE_OK) {
          error = makeUrlError(errorCodeOf(code));
          os::logDebug("url session: transfer %@ ended with curl error %d",
                       static_cast<std::int64_t>(t->id), static_cast<int>(code));
        }
        complete(std::move(t), error);
      }
      // Sleeps until a socket is ready, wake is called or a second has passed. No sockets of our
      // own are added.
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // The callers' blocks hold their owners (screens among them): they are let go by whoever
    // stops the session, after the join, never on this worker.
    for (auto& [id, t] : running) {
      // The handle leaves the multi handle first, so the Transfer can later be destroyed in any
      // order with it.
      curl_multi_remove_handle(multi, t->easy);
      abandoned.push_back(std::move(t));
    }
    running.clear();
  }
};

UrlSession& UrlSession::shared() {
  return Singleton<UrlSession>::get();
}

UrlSession::UrlSession() : impl_(std::make_shared<Impl>()) {
  // The worker gets a plain pointer: a shared one would keep the state alive from within its own
  // thread. It stays valid because the destructor joins the worker before impl_ is released.
  impl_->worker = std::thread([impl = impl_.get()] { impl->run(); });
}

UrlSession::~UrlSession() {
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // Set under the same lock that enqueue takes, so a transfer is either in toStart and dropped
    // here, or turned away by enqueue.
    impl_->stopping = true;
    for (auto& t : impl_->toStart) {
      t->dismiss();
      if (!t->filePath.empty()) std::remove(t->filePath.c_str());
    }
    impl_->toStart.clear();
  }
  impl_->wake();
  // Waits for a completion that is running at this moment, so the session must not be destroyed
  // from inside one.
  if (impl_->worker.joinable()) impl_->worker.join();
  // The worker has ended, so abandoned needs no lock. These transfers get no result, and their
  // partial files are deleted.
  for (auto& t : impl_->abandoned) {
    t->dismiss();
    if (!t->filePath.empty()) std::remove(t->filePath.c_str());
  }
  impl_->abandoned.clear();
}

UrlSession::TaskId UrlSession::start(UrlRequest request, Completion completion) {
  auto t = std::make_unique<Impl::Transfer>();
  // Comes before the move, as the check reads the request. A refused address is still queued, so
  // its completion is called from the worker like the others and not from inside start.
  t->earlyError = checkUrl(request, t->loopback);
  t->request = std::move(request);
  t->completion = std::move(completion);
  return impl_->enqueue(impl_, std::move(t));
}

UrlSession::TaskId UrlSession::download(UrlRequest request, DownloadProgress progress,
                                        DownloadCompletion completion) {
  auto t = std::make_unique<Impl::Transfer>();
  t->isDownload = true;
  t->earlyError = checkUrl(request, t->loopback);
  t->request = std::move(request);
  t->progress = std::move(progress);
  t->downloadCompletion = std::move(completion);
  if (!t->earlyError) {
    // A fresh file only this process can read, created before anything is sent.
    std::string pattern = Sandbox::tmp() + "/download-XXXXXX";
    // Creates the file and writes its real name over the X's in pattern.
    int fd = ::mkstemp(pattern.data());
    if (fd >= 0) t->file = ::fdopen(fd, "wb");
    if (t->file) {
      t->filePath = pattern;
    } else {
      if (fd >= 0) ::close(fd);
      t->earlyError = makeUrlError(UrlErrorCode::Unknown);
    }
  }
  return impl_->enqueue(impl_, std::move(t));
}

std::size_t UrlSession::transfersInFlight() const {
  return impl_->inFlight.load();
}

void UrlSession::cancel(TaskId task) {
  // Returns at once. The completion receives Cancelled when the worker gets to it, unless the
  // transfer ends first and delivers its own result.
  impl_->enqueueCancel(task, UrlErrorCode::Cancelled);
}

}  // namespace os
