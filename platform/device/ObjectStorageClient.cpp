#include "platform/device/ObjectStorageClient.h"

#include <curl/curl.h>
#include <expat.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <deque>
#include <thread>
#include <utility>

#include "platform/device/ObjectStorageSigning.h"
#include "platform/os/Bundle.h"
#include "platform/os/Clock.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Log.h"
#include "platform/os/MainQueue.h"
#include "platform/os/Process.h"

namespace os {

namespace {

namespace sig = objectstorage;

// ---- settings ---------------------------------------------------------------------------------

// The service's public regional endpoint, used when the bundle configures none.
constexpr const char* kPublicEndpoint = "https://oss-cn-hangzhou.aliyuncs.com";

struct Settings {
  std::mutex mutex;
  std::optional<std::string> endpoint;
  double requestTimeout = 100;
  double resourceTimeout = 100;
};

Settings& settings() {
  static Settings s;
  static bool registered = [] {
    onEveryProcessReset([] {
      std::lock_guard<std::mutex> lock(settings().mutex);
      settings().endpoint.reset();
      settings().requestTimeout = 100;
      settings().resourceTimeout = 100;
    });
    return true;
  }();
  (void)registered;
  return s;
}

// ---- endpoint ---------------------------------------------------------------------------------

struct Endpoint {
  std::string scheme;
  std::string host;       // without port, IPv6 brackets kept
  std::string authority;  // host[:port]
};

std::string lower(std::string text) {
  for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::optional<Endpoint> parseEndpoint(const std::string& text) {
  Endpoint e;
  std::string rest = text;
  size_t sep = rest.find("://");
  if (sep == std::string::npos) {
    e.scheme = "https";
  } else {
    e.scheme = lower(rest.substr(0, sep));
    rest = rest.substr(sep + 3);
  }
  if (e.scheme != "http" && e.scheme != "https") return std::nullopt;
  e.authority = lower(rest.substr(0, rest.find('/')));
  if (e.authority.empty()) return std::nullopt;
  if (e.authority.front() == '[') {
    size_t close = e.authority.find(']');
    if (close == std::string::npos) return std::nullopt;
    e.host = e.authority.substr(0, close + 1);
  } else {
    e.host = e.authority.substr(0, e.authority.find(':'));
  }
  return e;
}

bool isIpHost(const std::string& host) {
  if (!host.empty() && host.front() == '[') return true;
  return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || c == '.';
  });
}

// Virtual-host style ("https://bucket.host/key"); path style for IP hosts and localhost, which
// cannot carry the bucket in their name ("http://127.0.0.1:8080/bucket/key").
std::string objectUrl(const Endpoint& e, const std::string& bucket, const std::string& key) {
  std::string url = e.scheme + "://";
  if (isIpHost(e.host) || e.host == "localhost") {
    url += e.authority + "/" + bucket + "/";
  } else {
    url += bucket + "." + e.authority + "/";
  }
  return url + objectstorage::percentEncode(key, true);
}

bool isLoopback(const std::string& host) {
  return host == "localhost" || host == "[::1]" || host.rfind("127.", 0) == 0;
}

// ---- XML replies ------------------------------------------------------------------------------

struct XmlNode {
  std::string name;
  std::string text;
  std::vector<XmlNode> children;

  const XmlNode* child(const std::string& n) const {
    for (const auto& c : children) {
      if (c.name == n) return &c;
    }
    return nullptr;
  }
  std::string childText(const std::string& n) const {
    const XmlNode* c = child(n);
    return c ? c->text : std::string();
  }
};

// The service's replies nest a few levels (ListBucketResult > Contents > Owner > ID). A reply
// nested deeper is refused while it is read: the node tree is copied and freed recursively, so an
// unbounded depth would exhaust the stack.
constexpr std::size_t kMaxXmlDepth = 32;

struct XmlBuilder {
  XmlNode root;
  std::vector<XmlNode*> stack;
  XML_Parser parser = nullptr;
  bool tooDeep = false;
};

std::optional<XmlNode> parseXml(const std::string& text) {
  XmlBuilder b;
  XML_Parser parser = XML_ParserCreate("UTF-8");
  if (!parser) return std::nullopt;
  b.parser = parser;
  XML_SetUserData(parser, &b);
  XML_SetElementHandler(
      parser,
      [](void* data, const XML_Char* name, const XML_Char**) {
        auto* builder = static_cast<XmlBuilder*>(data);
        if (builder->tooDeep) return;
        if (builder->stack.size() >= kMaxXmlDepth) {
          builder->tooDeep = true;
          XML_StopParser(builder->parser, XML_FALSE);
          return;
        }
        if (builder->stack.empty()) {
          builder->root.name = name;
          builder->stack.push_back(&builder->root);
        } else {
          builder->stack.back()->children.push_back(XmlNode{name, "", {}});
          builder->stack.push_back(&builder->stack.back()->children.back());
        }
      },
      [](void* data, const XML_Char*) {
        auto* builder = static_cast<XmlBuilder*>(data);
        if (!builder->tooDeep && !builder->stack.empty()) builder->stack.pop_back();
      });
  XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char* s, int len) {
    auto* builder = static_cast<XmlBuilder*>(data);
    if (!builder->stack.empty()) builder->stack.back()->text.append(s, static_cast<size_t>(len));
  });
  bool ok =
      XML_Parse(parser, text.data(), static_cast<int>(text.size()), XML_TRUE) == XML_STATUS_OK;
  XML_ParserFree(parser);
  if (!ok || b.tooDeep || b.root.name.empty()) return std::nullopt;
  return std::move(b.root);
}

// ---- transport --------------------------------------------------------------------------------

struct TransferSpec {
  std::string url;
  std::string method;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::string uploadFile;
  std::string downloadFile;
  ObjectStorageProgress progress;
  bool progressIsUpload = false;
  double requestTimeout = 100;
  double resourceTimeout = 100;
};

struct TransferOutcome {
  int status = 0;
  std::map<std::string, std::string> headers;
  std::string body;
  std::optional<ObjectStorageError> error;  // client-side failure (network, time-out, file)
  bool shutdown = false;                    // the transport went away; deliver nothing
};

// Requests handed to a transport whose answer has not been posted yet (transfersInFlight()).
std::atomic<size_t> gTransfersInFlight{0};

ObjectStorageError clientError(std::int64_t code, std::string message) {
  return ObjectStorageError{kObjectStorageClientErrorDomain, code, std::move(message), "", ""};
}

enum class Abort { None = 0, Cancelled = 1, TimedOut = 2 };

class Transport final {
 public:
  using Done = std::function<void(TransferOutcome)>;

  Transport() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    worker_ = std::thread([this] { run(); });
  }

  ~Transport() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    worker_.join();
    for (auto& [id, active] : active_) {
      curl_multi_remove_handle(multi_, active->easy);
      finish(*active, CURLE_OK, true);
    }
    active_.clear();
    for (auto& p : pending_) {
      TransferOutcome o;
      o.shutdown = true;
      o.error = clientError(ObjectStorageErrorCode::Cancelled, "cancelled");
      p.second.done(std::move(o));
    }
    curl_multi_cleanup(multi_);
  }

  std::uint64_t start(TransferSpec spec, Done done) {
    std::uint64_t id;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      id = ++lastId_;
      pending_.emplace_back(id, Pending{std::move(spec), std::move(done)});
    }
    curl_multi_wakeup(multi_);
    return id;
  }

  void abort(std::uint64_t id, Abort reason) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      aborts_.emplace_back(id, reason);
    }
    curl_multi_wakeup(multi_);
  }

 private:
  struct Pending {
    TransferSpec spec;
    Done done;
  };
  struct Active {
    std::uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    TransferSpec spec;
    Done done;
    TransferOutcome outcome;
    size_t bodyOffset = 0;
    FILE* in = nullptr;
    FILE* out = nullptr;
    bool fileFailed = false;
    std::uint64_t lastProgress = 0;
    bool headersDone = false;
  };

  static size_t onHeader(char* buffer, size_t size, size_t count, void* data) {
    auto* a = static_cast<Active*>(data);
    std::string line(buffer, size * count);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    if (line.rfind("HTTP/", 0) == 0) {
      a->outcome.headers.clear();  // a new head (after "100 Continue" or a redirect)
    } else if (size_t colon = line.find(':'); colon != std::string::npos) {
      std::string value = line.substr(colon + 1);
      size_t b = value.find_first_not_of(" \t");
      value = b == std::string::npos ? "" : value.substr(b);
      a->outcome.headers[lower(line.substr(0, colon))] = value;
    }
    return size * count;
  }

  static size_t onWrite(char* buffer, size_t size, size_t count, void* data) {
    auto* a = static_cast<Active*>(data);
    size_t n = size * count;
    long status = 0;
    curl_easy_getinfo(a->easy, CURLINFO_RESPONSE_CODE, &status);
    if (!a->spec.downloadFile.empty() && status >= 200 && status < 300) {
      if (!a->out) {
        a->out = std::fopen(a->spec.downloadFile.c_str(), "wb");
        if (!a->out) {
          a->fileFailed = true;
          return 0;
        }
      }
      if (std::fwrite(buffer, 1, n, a->out) != n) {
        a->fileFailed = true;
        return 0;
      }
      return n;
    }
    a->outcome.body.append(buffer, n);
    return n;
  }

  static size_t onRead(char* buffer, size_t size, size_t count, void* data) {
    auto* a = static_cast<Active*>(data);
    size_t n = size * count;
    if (a->in) {
      size_t got = std::fread(buffer, 1, n, a->in);
      if (got == 0 && std::ferror(a->in)) {
        a->fileFailed = true;
        return CURL_READFUNC_ABORT;
      }
      return got;
    }
    size_t left = a->spec.body.size() - a->bodyOffset;
    n = std::min(n, left);
    std::copy_n(a->spec.body.data() + a->bodyOffset, n, buffer);
    a->bodyOffset += n;
    return n;
  }

  static int onProgress(void* data, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal,
                        curl_off_t ulNow) {
    auto* a = static_cast<Active*>(data);
    if (!a->spec.progress) return 0;
    auto now = static_cast<std::uint64_t>(a->spec.progressIsUpload ? ulNow : dlNow);
    auto total = static_cast<std::uint64_t>(a->spec.progressIsUpload ? ulTotal : dlTotal);
    if (now > a->lastProgress) {
      std::uint64_t step = now - a->lastProgress;
      a->lastProgress = now;
      a->spec.progress(step, now, total);
    }
    return 0;
  }

  void setUp(Active& a) {
    CURL* e = curl_easy_init();
    a.easy = e;
    curl_easy_setopt(e, CURLOPT_URL, a.spec.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PRIVATE, &a);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transport::onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &a);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transport::onWrite);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &a);
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Transport::onProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &a);
    if (!Clock::isVirtual()) {
      // Under a virtual clock the client measures the limits itself.
      curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(a.spec.resourceTimeout * 1000));
      curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                       static_cast<long>(a.spec.requestTimeout * 1000));
      curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
      curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME,
                       static_cast<long>(std::max(1.0, a.spec.requestTimeout)));
    }
    for (const auto& [name, value] : a.spec.headers) {
      a.headerList = curl_slist_append(a.headerList, (name + ": " + value).c_str());
    }
    a.headerList = curl_slist_append(a.headerList, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, a.headerList);

    if (a.spec.method == "HEAD") {
      curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else if (a.spec.method == "PUT") {
      curl_easy_setopt(e, CURLOPT_UPLOAD, 1L);
      curl_easy_setopt(e, CURLOPT_READFUNCTION, &Transport::onRead);
      curl_easy_setopt(e, CURLOPT_READDATA, &a);
      curl_off_t size = static_cast<curl_off_t>(a.spec.body.size());
      if (!a.spec.uploadFile.empty()) {
        a.in = std::fopen(a.spec.uploadFile.c_str(), "rb");
        size = static_cast<curl_off_t>(fs::fileSize(a.spec.uploadFile).value_or(0));
      }
      curl_easy_setopt(e, CURLOPT_INFILESIZE_LARGE, size);
    } else if (a.spec.method == "POST") {
      // Multipart uploads: the body (possibly empty) goes with its length.
      curl_easy_setopt(e, CURLOPT_POST, 1L);
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, a.spec.body.data());
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(a.spec.body.size()));
    } else if (a.spec.method != "GET") {
      curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, a.spec.method.c_str());
    }
  }

  // Ends a transfer: closes its files, removes a partial download, reports, frees the handle.
  void finish(Active& a, CURLcode code, bool shutdown, Abort abort = Abort::None) {
    long status = 0;
    curl_easy_getinfo(a.easy, CURLINFO_RESPONSE_CODE, &status);
    a.outcome.status = static_cast<int>(status);
    a.outcome.shutdown = shutdown;
    if (a.in) std::fclose(a.in);
    a.in = nullptr;
    bool wroteFile = a.out != nullptr;
    if (a.out && std::fclose(a.out) != 0) a.fileFailed = true;
    a.out = nullptr;

    if (shutdown || abort == Abort::Cancelled) {
      a.outcome.error = clientError(ObjectStorageErrorCode::Cancelled, "cancelled");
    } else if (abort == Abort::TimedOut || code == CURLE_OPERATION_TIMEDOUT) {
      a.outcome.error = clientError(ObjectStorageErrorCode::TimedOut, "the request timed out");
    } else if (a.fileFailed) {
      a.outcome.error = clientError(ObjectStorageErrorCode::FileError,
                                    "a local file could not be read or written");
    } else if (code != CURLE_OK) {
      a.outcome.error = clientError(ObjectStorageErrorCode::Network, curl_easy_strerror(code));
    }
    bool success = !a.outcome.error && status >= 200 && status < 300;
    if (!a.spec.downloadFile.empty()) {
      if (!success) {
        if (wroteFile) fs::removeItem(a.spec.downloadFile);
      } else if (!wroteFile) {
        // An empty object still makes its file.
        FILE* f = std::fopen(a.spec.downloadFile.c_str(), "wb");
        if (f) {
          std::fclose(f);
        } else {
          a.outcome.error =
              clientError(ObjectStorageErrorCode::FileError, "the local file could not be created");
        }
      }
    }
    curl_slist_free_all(a.headerList);
    curl_easy_cleanup(a.easy);
    a.easy = nullptr;
    a.headerList = nullptr;
    auto done = std::move(a.done);
    done(std::move(a.outcome));
  }

  void run() {
    for (;;) {
      std::deque<std::pair<std::uint64_t, Pending>> starting;
      std::vector<std::pair<std::uint64_t, Abort>> aborts;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_) return;
        starting.swap(pending_);
        aborts.swap(aborts_);
      }
      for (auto& [id, p] : starting) {
        auto a = std::make_unique<Active>();
        a->id = id;
        a->spec = std::move(p.spec);
        a->done = std::move(p.done);
        setUp(*a);
        if (!a->spec.uploadFile.empty() && !a->in) {
          a->fileFailed = true;
          finish(*a, CURLE_READ_ERROR, false);
          continue;
        }
        curl_multi_add_handle(multi_, a->easy);
        active_[id] = std::move(a);
      }
      for (auto [id, reason] : aborts) {
        auto it = active_.find(id);
        if (it == active_.end()) continue;
        curl_multi_remove_handle(multi_, it->second->easy);
        auto a = std::move(it->second);
        active_.erase(it);
        finish(*a, CURLE_OK, false, reason);
      }
      int running = 0;
      curl_multi_perform(multi_, &running);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Active* raw = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
        CURLcode code = msg->data.result;
        curl_multi_remove_handle(multi_, msg->easy_handle);
        auto it = active_.find(raw->id);
        auto a = std::move(it->second);
        active_.erase(it);
        finish(*a, code, false);
      }
      curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
  }

  std::mutex mutex_;
  bool stopping_ = false;
  std::uint64_t lastId_ = 0;
  std::deque<std::pair<std::uint64_t, Pending>> pending_;
  std::vector<std::pair<std::uint64_t, Abort>> aborts_;
  std::map<std::uint64_t, std::unique_ptr<Active>> active_;  // worker thread only
  CURLM* multi_ = nullptr;
  std::thread worker_;
};

std::shared_ptr<Transport> transport() {
  return Singleton<Transport>::shared();
}

ObjectStorageError serverError(const TransferOutcome& o) {
  ObjectStorageError e{kObjectStorageServerErrorDomain, o.status, "", "", ""};
  if (auto it = o.headers.find("x-oss-request-id"); it != o.headers.end()) e.requestId = it->second;
  if (auto xml = parseXml(o.body); xml && xml->name == "Error") {
    e.serverCode = xml->childText("Code");
    e.message = xml->childText("Message");
    if (!xml->childText("RequestId").empty()) e.requestId = xml->childText("RequestId");
  }
  if (e.message.empty()) e.message = "the service answered with status " + std::to_string(o.status);
  return e;
}

std::int64_t toInteger(const std::string& text) {
  try {
    return std::stoll(text);
  } catch (...) {
    return 0;
  }
}

ObjectListing readListing(const ObjectStorageReply& reply) {
  ObjectListing result;
  if (reply.error) {
    result.error = reply.error;
    return result;
  }
  auto xml = parseXml(reply.data);
  if (!xml || xml->name != "ListBucketResult") {
    result.error =
        clientError(ObjectStorageErrorCode::InvalidResponse, "the listing could not be read");
    return result;
  }
  result.prefix = xml->childText("Prefix");
  result.marker = xml->childText("Marker");
  result.nextMarker = xml->childText("NextMarker");
  result.maxKeys = static_cast<int>(toInteger(xml->childText("MaxKeys")));
  result.isTruncated = xml->childText("IsTruncated") == "true";
  for (const auto& node : xml->children) {
    if (node.name != "Contents") continue;
    ObjectSummary s;
    s.key = node.childText("Key");
    s.lastModified = node.childText("LastModified");
    s.eTag = node.childText("ETag");
    s.type = node.childText("Type");
    s.size = toInteger(node.childText("Size"));
    s.storageClass = node.childText("StorageClass");
    if (const XmlNode* owner = node.child("Owner")) {
      s.ownerId = owner->childText("ID");
      s.ownerDisplayName = owner->childText("DisplayName");
    }
    result.objects.push_back(std::move(s));
  }
  return result;
}

}  // namespace

namespace objectstorage {

ObjectListing readListingBody(const std::string& body) {
  ObjectStorageReply reply;
  reply.data = body;
  return readListing(reply);
}

ObjectStorageError readErrorBody(int status, const std::string& body) {
  TransferOutcome outcome;
  outcome.status = status;
  outcome.body = body;
  return serverError(outcome);
}

}  // namespace objectstorage

// ---- the client -------------------------------------------------------------------------------

struct ObjectStorageClient::Prepared {
  std::string verb = "GET";
  std::string key;  // empty for a bucket-level request
  std::map<std::string, std::string> query;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string contentType;
  std::string contentMd5;
  std::string body;
  std::string uploadFile;
  std::string downloadFile;
  ObjectStorageProgress progress;
  bool progressIsUpload = false;
  std::string url;  // set by prepare()
};

std::string ObjectStorageClient::defaultEndpoint() {
  {
    std::lock_guard<std::mutex> lock(settings().mutex);
    if (settings().endpoint) return *settings().endpoint;
  }
  const Value& configured = member(Bundle::main().config(), "OSSEndpoint");
  if (configured.is_string() && !configured.get<std::string>().empty())
    return configured.get<std::string>();
  return kPublicEndpoint;
}

void ObjectStorageClient::setDefaultEndpoint(const std::string& endpoint) {
  std::lock_guard<std::mutex> lock(settings().mutex);
  settings().endpoint = endpoint;
}

void ObjectStorageClient::setDefaultTimeouts(double requestTimeout, double resourceTimeout) {
  std::lock_guard<std::mutex> lock(settings().mutex);
  settings().requestTimeout = requestTimeout;
  settings().resourceTimeout = resourceTimeout;
}

ObjectStorageClient::Configuration ObjectStorageClient::defaultConfiguration(
    const std::string& bucket) {
  Configuration c;
  c.endpoint = defaultEndpoint();
  c.bucket = bucket;
  std::lock_guard<std::mutex> lock(settings().mutex);
  c.requestTimeout = settings().requestTimeout;
  c.resourceTimeout = settings().resourceTimeout;
  return c;
}

ObjectStorageClient::ObjectStorageClient(Configuration configuration, CredentialProvider provider)
    : configuration_(std::move(configuration)), provider_(std::move(provider)) {}

ObjectStorageClient::ReplyTask ObjectStorageClient::missingKey(
    Completion<ObjectStorageReply> completion) {
  ObjectStorageReply reply;
  reply.error = clientError(ObjectStorageErrorCode::InvalidArgument, "an object key is required");
  auto task = std::make_shared<ObjectStorageTask<ObjectStorageReply>>();
  task->finish(reply);
  if (completion)
    MainQueue::async([completion = std::move(completion), reply] { completion(reply); });
  return task;
}

std::optional<ObjectStorageError> ObjectStorageClient::prepare(Prepared& r) const {
  auto endpoint = parseEndpoint(configuration_.endpoint);
  if (!endpoint || configuration_.bucket.empty()) {
    return clientError(ObjectStorageErrorCode::InvalidArgument,
                       "no endpoint or bucket is configured");
  }
  if (endpoint->scheme != "https" && !isLoopback(endpoint->host)) {
    return clientError(ObjectStorageErrorCode::SecureConnectionRequired,
                       "plain http is refused for this endpoint");
  }
  auto credential = provider_ ? provider_() : std::nullopt;
  if (!credential || credential->accessKeyId.empty() || credential->accessKeySecret.empty()) {
    return clientError(ObjectStorageErrorCode::CredentialMissing, "no credential to sign with");
  }
  std::vector<std::pair<std::string, std::string>> headers = r.headers;
  std::string date = sig::httpDate(Clock::now());
  headers.emplace_back("Date", date);
  if (!r.contentType.empty()) headers.emplace_back("Content-Type", r.contentType);
  if (!r.contentMd5.empty()) headers.emplace_back("Content-MD5", r.contentMd5);
  if (!credential->securityToken.empty())
    headers.emplace_back("x-oss-security-token", credential->securityToken);
  std::string resource = sig::canonicalResource(configuration_.bucket, r.key, r.query);
  std::string text =
      sig::stringToSign(r.verb, r.contentMd5, r.contentType, date, headers, resource);
  headers.emplace_back("Authorization", "OSS " + credential->accessKeyId + ":" +
                                            sig::sign(credential->accessKeySecret, text));
  r.headers = std::move(headers);

  std::string url = objectUrl(*endpoint, configuration_.bucket, r.key);
  char separator = '?';
  for (const auto& [name, value] : r.query) {
    url += separator + sig::percentEncode(name, false);
    if (!value.empty()) url += "=" + sig::percentEncode(value, false);
    separator = '&';
  }
  r.url = std::move(url);
  return std::nullopt;
}

size_t ObjectStorageClient::transfersInFlight() {
  return gTransfersInFlight.load();
}

std::function<void()> ObjectStorageClient::send(Prepared request, Finished finished) {
  if (auto error = prepare(request)) {
    ObjectStorageReply reply;
    reply.error = error;
    finished(std::move(reply), true);
    return nullptr;
  }
  logDebug("object storage: %s \"%s\"", request.verb.c_str(), request.key.c_str());
  TransferSpec spec;
  spec.url = std::move(request.url);
  spec.method = request.verb;
  spec.headers = std::move(request.headers);
  spec.body = std::move(request.body);
  spec.uploadFile = std::move(request.uploadFile);
  spec.downloadFile = std::move(request.downloadFile);
  spec.progress = std::move(request.progress);
  spec.progressIsUpload = request.progressIsUpload;
  spec.requestTimeout = configuration_.requestTimeout;
  spec.resourceTimeout = configuration_.resourceTimeout;

  auto ended = std::make_shared<std::atomic<bool>>(false);
  std::string verb = request.verb, key = request.key;
  // Measured from before the transfer starts: the clock may move on while it is on its way.
  const double startedAt = Clock::now();
  auto t = transport();
  ++gTransfersInFlight;
  std::uint64_t id = t->start(std::move(spec), [finished, ended, verb, key](TransferOutcome o) {
    ended->store(true);
    ObjectStorageReply reply;
    reply.statusCode = o.status;
    if (o.error) {
      reply.error = o.error;
    } else if (o.status < 200 || o.status >= 300) {
      reply.error = serverError(o);
    } else {
      reply.data = std::move(o.body);
    }
    reply.headers = std::move(o.headers);
    if (reply.error && !o.shutdown) {
      logDebug("object storage: %s \"%s\" failed (%s %lld)", verb.c_str(), key.c_str(),
               reply.error->domain.c_str(), static_cast<long long>(reply.error->code));
    }
    finished(std::move(reply), !o.shutdown);
    --gTransfersInFlight;
  });
  std::weak_ptr<Transport> weak = t;
  if (Clock::isVirtual()) {
    double limit = std::min(configuration_.requestTimeout, configuration_.resourceTimeout);
    MainQueue::after(std::max(0.0, startedAt + limit - Clock::now()), [weak, id, ended] {
      if (ended->load()) return;
      if (auto t = weak.lock()) t->abort(id, Abort::TimedOut);
    });
  }
  return [weak, id] {
    if (auto t = weak.lock()) t->abort(id, Abort::Cancelled);
  };
}

ObjectStorageClient::ReplyTask ObjectStorageClient::start(
    Prepared request, Completion<ObjectStorageReply> completion) {
  auto task = std::make_shared<ObjectStorageTask<ObjectStorageReply>>();
  auto cancel =
      send(std::move(request), [task, completion](ObjectStorageReply reply, bool deliver) {
        if (!task->finish(reply) || !deliver || !completion) return;
        MainQueue::async([completion, reply = std::move(reply)] { completion(reply); });
      });
  task->setCancel(std::move(cancel));
  return task;
}

ObjectStorageClient::ReplyTask ObjectStorageClient::putObject(
    const std::string& key, std::string bytes, ObjectStoragePutOptions options,
    Completion<ObjectStorageReply> completion) {
  if (key.empty()) return missingKey(std::move(completion));
  Prepared p;
  p.verb = "PUT";
  p.key = key;
  p.contentType = options.contentType;
  p.contentMd5 = sig::contentMd5(bytes);
  p.body = std::move(bytes);
  p.progress = std::move(options.progress);
  p.progressIsUpload = true;
  return start(std::move(p), std::move(completion));
}

ObjectStorageClient::ReplyTask ObjectStorageClient::putObjectFromFile(
    const std::string& key, const std::string& path, ObjectStoragePutOptions options,
    Completion<ObjectStorageReply> completion) {
  if (key.empty() || path.empty()) return missingKey(std::move(completion));
  Prepared p;
  p.verb = "PUT";
  p.key = key;
  p.contentType = options.contentType;
  p.uploadFile = path;
  p.progress = std::move(options.progress);
  p.progressIsUpload = true;
  return start(std::move(p), std::move(completion));
}

namespace {

// A stable file name for the record of one upload: its identity's digest, made safe for a name.
std::string recordName(const std::string& identity) {
  return sig::percentEncode(sig::contentMd5(identity), false) + ".json";
}

std::string between(const std::string& text, const std::string& open, const std::string& close) {
  const auto start = text.find(open);
  if (start == std::string::npos) return "";
  const auto end = text.find(close, start + open.size());
  if (end == std::string::npos) return "";
  return text.substr(start + open.size(), end - start - open.size());
}

}  // namespace

ObjectStorageReply ObjectStorageClient::putObjectFromFileResumably(const std::string& key,
                                                                   const std::string& path,
                                                                   const std::string& recordFolder,
                                                                   ObjectStoragePutOptions options,
                                                                   std::size_t partSize) {
  ObjectStorageReply failed;
  if (key.empty() || path.empty()) {
    failed.error =
        clientError(ObjectStorageErrorCode::InvalidArgument, "an object key is required");
    return failed;
  }
  auto bytes = fs::readFile(path);
  if (!bytes || fs::isDirectory(path)) {
    failed.error = clientError(ObjectStorageErrorCode::FileError, "the file cannot be read");
    return failed;
  }
  if (partSize == 0) partSize = kResumablePartSize;
  const std::size_t partCount = std::max<std::size_t>(1, (bytes->size() + partSize - 1) / partSize);
  const std::string record =
      fs::join(recordFolder, recordName(key + "\n" + path + "\n" + sig::contentMd5(*bytes)));
  auto run = [this](Prepared p) {
    auto task = start(std::move(p), nullptr);
    task->waitUntilFinished();
    return task->result();
  };

  // The upload this file already began, with the parts the service confirmed.
  std::string uploadId;
  std::map<std::size_t, std::string> etags;
  if (auto saved = fs::readFile(record)) {
    if (auto value = parseJSON(*saved); value && value->is_object()) {
      uploadId = stringValue(member(*value, "uploadId")).value_or("");
      const Value& parts = member(*value, "parts");
      if (parts.is_object()) {
        for (const auto& [number, etag] : parts.items()) {
          const auto n = static_cast<std::size_t>(std::atoll(number.c_str()));
          if (n >= 1 && n <= partCount && etag.is_string()) etags[n] = etag.get<std::string>();
        }
      }
    }
  }
  auto save = [&] {
    Value value = Value::object();
    value["uploadId"] = uploadId;
    value["parts"] = Value::object();
    for (const auto& [n, etag] : etags) value["parts"][std::to_string(n)] = etag;
    fs::createDirectories(recordFolder);
    fs::writeFileAtomically(record, toJSON(value));
  };
  // A failure that the service no longer knows the upload starts the next call over.
  auto fail = [&](ObjectStorageReply reply) {
    if (reply.error && reply.error->serverCode == "NoSuchUpload") fs::removeItem(record);
    return reply;
  };

  if (uploadId.empty()) {
    Prepared p;
    p.verb = "POST";
    p.key = key;
    p.query["uploads"] = "";
    p.contentType = options.contentType;
    auto reply = run(std::move(p));
    if (reply.error) return reply;
    uploadId = between(reply.data, "<UploadId>", "</UploadId>");
    if (uploadId.empty()) {
      reply.error = clientError(ObjectStorageErrorCode::InvalidResponse, "no upload id");
      return reply;
    }
    etags.clear();
    save();
  }

  const std::uint64_t total = bytes->size();
  for (std::size_t n = 1; n <= partCount; ++n) {
    const std::size_t offset = (n - 1) * partSize;
    const std::size_t length = std::min(partSize, bytes->size() - std::min(offset, bytes->size()));
    if (etags.count(n)) {
      if (options.progress) options.progress(0, offset + length, total);
      continue;
    }
    Prepared p;
    p.verb = "PUT";
    p.key = key;
    p.query["partNumber"] = std::to_string(n);
    p.query["uploadId"] = uploadId;
    p.body = bytes->substr(std::min(offset, bytes->size()), length);
    p.contentMd5 = sig::contentMd5(p.body);
    if (options.progress) {
      p.progress = [progress = options.progress, offset, total](std::uint64_t step,
                                                                std::uint64_t sent, std::uint64_t) {
        progress(step, offset + sent, total);
      };
    }
    p.progressIsUpload = true;
    auto reply = run(std::move(p));
    if (reply.error) return fail(std::move(reply));
    auto etag = reply.headers.count("etag") ? reply.headers.at("etag") : std::string();
    etags[n] = etag;
    save();
  }

  std::string body = "<CompleteMultipartUpload>";
  for (const auto& [n, etag] : etags)
    body +=
        "<Part><PartNumber>" + std::to_string(n) + "</PartNumber><ETag>" + etag + "</ETag></Part>";
  body += "</CompleteMultipartUpload>";
  Prepared p;
  p.verb = "POST";
  p.key = key;
  p.query["uploadId"] = uploadId;
  p.contentType = "application/xml";
  p.body = std::move(body);
  auto reply = run(std::move(p));
  if (reply.error) return fail(std::move(reply));
  fs::removeItem(record);
  return reply;
}

ObjectStorageClient::ReplyTask ObjectStorageClient::getObject(
    const std::string& key, ObjectStorageGetOptions options,
    Completion<ObjectStorageReply> completion) {
  if (key.empty()) return missingKey(std::move(completion));
  Prepared p;
  p.key = key;
  if (!options.process.empty()) p.query["x-oss-process"] = options.process;
  p.downloadFile = std::move(options.toFile);
  p.progress = std::move(options.progress);
  return start(std::move(p), std::move(completion));
}

ObjectStorageClient::ReplyTask ObjectStorageClient::headObject(
    const std::string& key, Completion<ObjectStorageReply> completion) {
  if (key.empty()) return missingKey(std::move(completion));
  Prepared p;
  p.verb = "HEAD";
  p.key = key;
  return start(std::move(p), std::move(completion));
}

ObjectStorageClient::ReplyTask ObjectStorageClient::deleteObject(
    const std::string& key, Completion<ObjectStorageReply> completion) {
  if (key.empty()) return missingKey(std::move(completion));
  Prepared p;
  p.verb = "DELETE";
  p.key = key;
  return start(std::move(p), std::move(completion));
}

ObjectStorageClient::ListingTask ObjectStorageClient::listObjects(
    ObjectStorageListOptions options, Completion<ObjectListing> completion) {
  Prepared p;
  p.query["prefix"] = options.prefix;
  if (!options.marker.empty()) p.query["marker"] = options.marker;
  p.query["max-keys"] = std::to_string(std::clamp(options.maxKeys, 1, 1000));
  auto task = std::make_shared<ObjectStorageTask<ObjectListing>>();
  auto cancel = send(std::move(p), [task, completion](ObjectStorageReply reply, bool deliver) {
    ObjectListing result = readListing(reply);
    if (!task->finish(result) || !deliver || !completion) return;
    MainQueue::async([completion, result = std::move(result)] { completion(result); });
  });
  task->setCancel(std::move(cancel));
  return task;
}

PresignedUrl ObjectStorageClient::presignedGetUrl(const std::string& key, double expiresIn,
                                                  const std::string& process) const {
  PresignedUrl out;
  if (key.empty()) {
    out.error = clientError(ObjectStorageErrorCode::InvalidArgument, "an object key is required");
    return out;
  }
  auto endpoint = parseEndpoint(configuration_.endpoint);
  if (!endpoint || configuration_.bucket.empty()) {
    out.error =
        clientError(ObjectStorageErrorCode::InvalidArgument, "no endpoint or bucket is configured");
    return out;
  }
  auto credential = provider_ ? provider_() : std::nullopt;
  if (!credential || credential->accessKeyId.empty() || credential->accessKeySecret.empty()) {
    out.error =
        clientError(ObjectStorageErrorCode::CredentialMissing, "no credential to sign with");
    return out;
  }
  std::string expires = std::to_string(static_cast<long long>(Clock::now() + expiresIn));
  std::map<std::string, std::string> subResources;
  if (!credential->securityToken.empty())
    subResources["security-token"] = credential->securityToken;
  if (!process.empty()) subResources["x-oss-process"] = process;
  std::string resource = sig::canonicalResource(configuration_.bucket, key, subResources);
  std::string signature = sig::sign(credential->accessKeySecret,
                                    sig::stringToSign("GET", "", "", expires, {}, resource));
  std::map<std::string, std::string> query = subResources;
  query["OSSAccessKeyId"] = credential->accessKeyId;
  query["Expires"] = expires;
  query["Signature"] = signature;

  std::string url = objectUrl(*endpoint, configuration_.bucket, key);
  char separator = '?';
  for (const auto& [name, value] : query) {
    url += separator + name + "=" + sig::percentEncode(value, false);
    separator = '&';
  }
  out.url = std::move(url);
  return out;
}

}  // namespace os
