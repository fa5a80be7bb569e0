#include "tools/servers/FakeObjectStorage.h"

#include <httplib.h>
#include <openssl/evp.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "platform/device/ObjectStorageSigning.h"
#include "platform/os/Clock.h"
#include "platform/ui/Image.h"
#include "tools/servers/GrowingPool.h"
#include "tools/servers/ListenThread.h"

namespace sig = os::objectstorage;

namespace {

std::string lower(std::string text) {
  // std::tolower is undefined for negative values, which a plain char above 127 can be, hence the
  // cast to unsigned char.
  for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Works one character at a time, so the ampersands it inserts are not themselves escaped again.
std::string xmlEscape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Writes UTC and drops the fraction of a second: 0.9 gives 1970-01-01T00:00:00.000Z.
std::string isoDate(double seconds) {
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  // The reentrant form fills a local struct, so threads do not share a static result.
  gmtime_r(&t, &tm);
  char buffer[64];
  // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.000Z", tm.tm_year + 1900,
                tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buffer;
}

std::string md5Hex(const std::string& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    // The high half of the byte comes first: 0xAB is written as "AB".
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 15];
  }
  return out;
}

// The service's "image/resize,w_W,h_H" process (fit inside W x H, never enlarged, format kept);
// anything that is not an image is served as it is.
std::string processed(const std::string& bytes, const std::string& process) {
  if (process.rfind("image/resize", 0) != 0) return bytes;
  int w = 0, h = 0;
  // Every comma starts a parameter that runs to the next comma or the end, so
  // "image/resize,w_200,h_100" gives w = 200 and h = 100. A repeated parameter overrides the
  // earlier one.
  for (size_t at = 0; (at = process.find(',', at)) != std::string::npos; ++at) {
    std::string part = process.substr(at + 1, process.find(',', at + 1) - at - 1);
    if (part.rfind("w_", 0) == 0) w = std::atoi(part.c_str() + 2);
    if (part.rfind("h_", 0) == 0) h = std::atoi(part.c_str() + 2);
  }
  auto image = ui::Image::fromData(os::Data(bytes.begin(), bytes.end()));
  // Both limits are needed; a request with only a width gets the stored bytes back.
  if (!image || w <= 0 || h <= 0) return bytes;
  // The tighter side decides: 800 x 400 into 200 x 200 gives min(1, 0.25, 0.5) = 0.25, so 200 x
  // 100. The 1.0 keeps small images from growing.
  double factor =
      std::min({1.0, double(w) / image->pixelWidth(), double(h) / image->pixelHeight()});
  // An image that already fits is returned byte for byte instead of being encoded again.
  if (factor >= 1.0) return bytes;
  // A thin image could round to nothing: 1000 x 2 at a factor of 0.1 would be 100 x 0, so each
  // side is kept at 1 pixel or more.
  auto small = image->resized({std::max(1.0, std::round(image->pixelWidth() * factor)),
                               std::max(1.0, std::round(image->pixelHeight() * factor))},
                              1.0);
  // A PNG file has the letters PNG at bytes 1 to 3. Images of other formats are written as JPEG.
  bool png = bytes.size() > 4 && bytes.compare(1, 3, "PNG") == 0;
  os::Data out = png ? small->pngData() : small->jpegData(0.9);
  return std::string(out.begin(), out.end());
}

}  // namespace

// HTTP header names ignore case, so both sides are lowered; if a name is repeated the first value
// wins.
std::optional<std::string> FakeObjectStorage::Request::header(const std::string& name) const {
  for (const auto& [n, v] : headers) {
    if (lower(n) == lower(name)) return v;
  }
  return std::nullopt;
}

// A handler keeps the mutex from the bucket check to the log entry and gives it up only while its
// key is held, so requests otherwise take effect one after another.
struct FakeObjectStorage::Impl {
  std::string bucket;
  httplib::Server server;
  servers::ListenThread listener;
  int port = 0;

  mutable std::mutex mutex;
  // Notified by releaseKey(), clearFaults() and the destructor; each of them may end a wait.
  std::condition_variable released;
  // Mutable because waitUntilWaiting() is const and has to wait on it.
  mutable std::condition_variable arrived;
  bool stopping = false;
  std::string accessKeyId = "test-access-key-id";
  std::string secret = "test-access-key-secret";
  std::string token = "test-security-token";
  // The sorted order of the map is the listing order, and paging by marker depends on it.
  std::map<std::string, Object> objects;
  // Multipart uploads in progress by upload id: the key and the parts received by number.
  struct Upload {
    std::string key;
    std::map<int, std::string> parts;
  };
  std::map<std::string, Upload> uploads;
  // removeAll() does not reset this, so the id of a discarded upload is not given out again.
  int nextUpload = 0;
  // Status to answer by key. An entry applies to all methods and stays until clearFaults().
  std::map<std::string, int> failing;
  std::set<std::string> held;
  int waiting = 0;
  int listPagesUntilFailure = 0;  // 0: none scheduled
  int listFailureStatus = 0;
  std::optional<std::string> listFailureBody;  // the service's error body when unset
  // Counts down on PUT requests, uploads of parts included; 0 means no failure is scheduled.
  int putsUntilFailure = 0;
  int putFailureStatus = 0;
  // Entries are added when a request has been handled, refused ones included, so a held request
  // appears only after its release.
  std::vector<Request> log;
  int nextRequestId = 0;

  // Call with the mutex held, since it advances nextRequestId. The same id goes into the header
  // and the body.
  void errorReply(httplib::Response& res, int status, const std::string& code,
                  const std::string& message) {
    std::string id = "FAKE" + std::to_string(++nextRequestId);
    res.status = status;
    res.set_header("x-oss-request-id", id);
    res.set_content("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Error><Code>" + xmlEscape(code) +
                        "</Code><Message>" + xmlEscape(message) + "</Message><RequestId>" + id +
                        "</RequestId><HostId>127.0.0.1</HostId></Error>",
                    "application/xml");
  }

  // Checks the signature and the token; answers the refusal itself and returns false.
  bool authorise(const httplib::Request& req, const std::string& key,
                 const std::map<std::string, std::string>& query,
                 std::vector<std::pair<std::string, std::string>>& headers,
                 httplib::Response& res) {
    // The name passed in must already be lower case. A missing header yields an empty string,
    // which is also what goes into the string to sign.
    auto find = [&](const std::string& name) -> std::string {
      for (const auto& [n, v] : headers) {
        if (lower(n) == name) return v;
      }
      return "";
    };
    std::string id, signature, expected;
    std::string resource = sig::canonicalResource(bucket, key, query);
    std::string presentedToken;
    // This query parameter alone selects the signed URL form, even if the request also carries an
    // Authorization header.
    if (auto it = query.find("OSSAccessKeyId"); it != query.end()) {
      // A signed URL.
      id = it->second;
      signature = query.count("Signature") ? query.at("Signature") : "";
      std::string expires = query.count("Expires") ? query.at("Expires") : "";
      presentedToken = query.count("security-token") ? query.at("security-token") : "";
      // A missing or malformed Expires leaves this at 0, so the link is refused as expired by the
      // comparison with the current time.
      double until = 0;
      try {
        until = std::stod(expires);
      } catch (...) {
      }
      if (until < os::Clock::now()) {
        errorReply(res, 403, "AccessDenied", "Request has expired.");
        return false;
      }
      // A signed URL signs the text of Expires in the place of the date, exactly as received, with
      // no MD5, content type or headers.
      expected = sig::sign(secret, sig::stringToSign(req.method, "", "", expires, {}, resource));
    } else {
      std::string authorization = find("authorization");
      // Requires the form "OSS id:signature". The prefix contains no colon, so the one found lies
      // at index 4 or later and the lengths below cannot go negative.
      if (authorization.rfind("OSS ", 0) != 0 || authorization.find(':') == std::string::npos) {
        errorReply(res, 403, "AccessDenied", "You have no right to access this object.");
        return false;
      }
      size_t colon = authorization.rfind(':');
      // For "OSS abc:xyz" the colon is at 7, so the id is the 3 characters from index 4 and the
      // signature is "xyz".
      id = authorization.substr(4, colon - 4);
      signature = authorization.substr(colon + 1);
      presentedToken = find("x-oss-security-token");
      expected =
          sig::sign(secret, sig::stringToSign(req.method, find("content-md5"), find("content-type"),
                                              find("date"), headers, resource));
    }
    // The order decides which error a client sees: id, then token, then signature. A wrong token
    // is therefore reported as such even if the signature is wrong too.
    if (id != accessKeyId) {
      errorReply(res, 403, "InvalidAccessKeyId",
                 "The OSS Access Key Id you provided does not exist in our records.");
      return false;
    }
    // With an empty configured token no token is required, and one that is sent is not compared.
    if (!token.empty() && presentedToken != token) {
      errorReply(res, 403, "InvalidSecurityToken", "The security token you provided is invalid.");
      return false;
    }
    if (signature != expected) {
      errorReply(res, 403, "SignatureDoesNotMatch",
                 "The request signature we calculated does not match the signature you provided.");
      return false;
    }
    return true;
  }

  // Builds one page of the bucket listing from objects; the caller must hold the mutex.
  void listing(const std::map<std::string, std::string>& query, httplib::Response& res) {
    std::string prefix = query.count("prefix") ? query.at("prefix") : "";
    std::string marker = query.count("marker") ? query.at("marker") : "";
    int maxKeys = 100;
    if (query.count("max-keys")) {
      try {
        maxKeys = std::stoi(query.at("max-keys"));
      } catch (...) {
        maxKeys = 100;
      }
    }
    // A limit of 0 becomes 1 and 5000 becomes 1000. At least one key per page also guarantees that
    // last is set whenever the page is cut short.
    maxKeys = std::clamp(maxKeys, 1, 1000);
    std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ListBucketResult><Name>" +
                       xmlEscape(bucket) + "</Name><Prefix>" + xmlEscape(prefix) +
                       "</Prefix><Marker>" + xmlEscape(marker) + "</Marker><MaxKeys>" +
                       std::to_string(maxKeys) + "</MaxKeys><Delimiter></Delimiter>";
    std::string contents;
    int count = 0;
    bool truncated = false;
    std::string last;
    // Starts strictly after the marker, so a client that sends NextMarker back continues without
    // seeing a key twice.
    for (auto it = objects.upper_bound(marker); it != objects.end(); ++it) {
      // Keys that sort before the prefix come first in the map, so a mismatch must skip the key
      // and not end the loop.
      if (it->first.rfind(prefix, 0) != 0) continue;
      // Tested after the prefix filter, so the page counts as truncated only if another matching
      // key exists. With max-keys 2, three matches give two keys and a NextMarker naming the
      // second; two matches give a complete page.
      if (count == maxKeys) {
        truncated = true;
        break;
      }
      const Object& o = it->second;
      contents += "<Contents><Key>" + xmlEscape(it->first) + "</Key><LastModified>" +
                  isoDate(o.lastModified) + "</LastModified><ETag>&quot;" + md5Hex(o.bytes) +
                  "&quot;</ETag><Type>Normal</Type><Size>" + std::to_string(o.bytes.size()) +
                  "</Size><StorageClass>Standard</StorageClass><Owner><ID>1000</"
                  "ID><DisplayName>1000</DisplayName>"
                  "</Owner></Contents>";
      last = it->first;
      ++count;
    }
    body += std::string("<IsTruncated>") + (truncated ? "true" : "false") + "</IsTruncated>";
    if (truncated) body += "<NextMarker>" + xmlEscape(last) + "</NextMarker>";
    body += contents + "</ListBucketResult>";
    res.status = 200;
    res.set_content(body, "application/xml");
  }

  void handle(const httplib::Request& req, httplib::Response& res) {
    Request seen;
    seen.method = req.method;
    for (const auto& [n, v] : req.headers) seen.headers.emplace_back(n, v);

    // Path-style target: /<bucket>/<key>?<query>, all percent-encoded.
    std::string target = req.target;
    std::string rawQuery;
    // The query is split off before decoding, so an encoded question mark inside a key stays part
    // of the key.
    if (size_t q = target.find('?'); q != std::string::npos) {
      rawQuery = target.substr(q + 1);
      target = target.substr(0, q);
    }
    // A target that cannot be decoded becomes empty, fails the bucket check below and is answered
    // with a 404.
    std::string path = sig::percentDecode(target).value_or("");
    // Splits at the raw separators and decodes afterwards: "uploadId=a%26b" gives the single value
    // "a&b". A bare name such as "uploads" gets an empty value, and the last of repeated names
    // wins.
    for (size_t start = 0; start < rawQuery.size();) {
      size_t end = rawQuery.find('&', start);
      if (end == std::string::npos) end = rawQuery.size();
      std::string part = rawQuery.substr(start, end - start);
      size_t eq = part.find('=');
      std::string name = sig::percentDecode(part.substr(0, eq)).value_or("");
      std::string value =
          eq == std::string::npos ? "" : sig::percentDecode(part.substr(eq + 1)).value_or("");
      if (!name.empty()) seen.query[name] = value;
      start = end + 1;
    }
    std::string bucketPrefix = "/" + bucket + "/";
    std::string key;

    // A unique_lock because the wait on a held key has to unlock it. The parsing above needs no
    // lock.
    std::unique_lock<std::mutex> lock(mutex);
    // Copies the status out of the response, so it must run after the reply is set and before each
    // return.
    auto record = [&] {
      seen.status = res.status;
      log.push_back(seen);
    };
    // The bucket without a final slash is treated like the bucket with an empty key, which a GET
    // lists.
    if (path == "/" + bucket) path = bucketPrefix;
    if (path.rfind(bucketPrefix, 0) != 0) {
      errorReply(res, 404, "NoSuchBucket", "The specified bucket does not exist.");
      record();
      return;
    }
    key = path.substr(bucketPrefix.size());
    seen.key = key;
    if (!authorise(req, key, seen.query, seen.headers, res)) {
      record();
      return;
    }
    seen.authorised = true;

    // Only authorised requests are held, and bucket listings never are, since their key is empty.
    if (!key.empty() && held.count(key)) {
      ++waiting;
      arrived.notify_all();
      // The mutex is free during this wait, so other requests and the test's calls go on. Objects,
      // uploads and faults may change meanwhile and must be looked up only afterwards. On a stop
      // the request goes on and is answered normally.
      released.wait(lock, [&] { return stopping || !held.count(key); });
      --waiting;
    }
    if (!key.empty()) {
      // Checked after the hold, so a failure set while the request waits still applies. It also
      // returns before the PUT countdown, which it leaves untouched.
      if (auto it = failing.find(key); it != failing.end()) {
        if (it->second == 404) {
          errorReply(res, 404, "NoSuchKey", "The specified key does not exist.");
        } else {
          errorReply(res, it->second, "InternalError",
                     "We encountered an internal error. Please try again.");
        }
        record();
        return;
      }
    }

    const bool initiates = req.method == "POST" && seen.query.count("uploads");
    const bool completes = req.method == "POST" && seen.query.count("uploadId");
    const bool part = req.method == "PUT" && seen.query.count("uploadId");
    // The iterator stays valid through the branches below because the mutex is not released again.
    auto upload =
        seen.query.count("uploadId") ? uploads.find(seen.query.at("uploadId")) : uploads.end();
    // After failPut(2, 500) the first PUT lowers the count to 1 and goes through, the second
    // lowers it to 0 and fails, and later ones pass because the count stays at 0. The method is
    // tested first so that other requests do not count.
    if (req.method == "PUT" && putsUntilFailure > 0 && --putsUntilFailure == 0) {
      errorReply(res, putFailureStatus, "InternalError",
                 "We encountered an internal error. Please try again.");
    } else if (initiates) {
      const std::string id = "upload-" + std::to_string(++nextUpload);
      uploads[id] = Upload{key, {}};
      res.status = 200;
      res.set_content("<InitiateMultipartUploadResult><Bucket>" + xmlEscape(bucket) +
                          "</Bucket><Key>" + xmlEscape(key) + "</Key><UploadId>" + id +
                          "</UploadId></InitiateMultipartUploadResult>",
                      "application/xml");
    } else if ((part || completes) && (upload == uploads.end() || upload->second.key != key)) {
      // An id that exists but was opened for another key gets the same answer as an unknown id.
      errorReply(res, 404, "NoSuchUpload", "The specified upload does not exist.");
    } else if (part) {
      // A missing or non-numeric partNumber reads as 0 and falls to the range check.
      const int number =
          std::atoi(seen.query.count("partNumber") ? seen.query.at("partNumber").c_str() : "0");
      if (number < 1 || number > 10000) {
        errorReply(res, 400, "InvalidArgument", "Part number must be between 1 and 10000.");
      } else {
        // Sending a number again replaces the earlier part.
        upload->second.parts[number] = req.body;
        res.status = 200;
        res.set_header("ETag", "\"" + md5Hex(req.body) + "\"");
      }
    } else if (completes) {
      // The parts the body lists, in its order; each must have arrived.
      std::string bytes;
      bool complete = true;
      for (size_t at = 0; (at = req.body.find("<PartNumber>", at)) != std::string::npos;) {
        // Skips the 12 characters of the opening tag; atoi then reads the digits and stops at the
        // closing one.
        at += 12;
        auto it = upload->second.parts.find(std::atoi(req.body.c_str() + at));
        if (it == upload->second.parts.end()) {
          complete = false;
          break;
        }
        bytes += it->second;
      }
      // A refusal leaves the upload in place, so the client can send the lacking part and complete
      // again.
      if (!complete || upload->second.parts.empty()) {
        errorReply(res, 400, "InvalidPart",
                   "One or more of the specified parts could not be found.");
      } else {
        // The content type is that of the completing request, not of the one that opened the
        // upload.
        objects[key] = Object{bytes, req.get_header_value("Content-Type"), os::Clock::now()};
        // The id is used up from here on; another completion gets NoSuchUpload.
        uploads.erase(upload);
        res.status = 200;
        res.set_header("ETag", "\"" + md5Hex(bytes) + "\"");
      }
    } else if (req.method == "PUT") {
      std::string md5 = req.get_header_value("Content-MD5");
      // The checksum is optional and compared only if the client sent one; on a mismatch the
      // stored object is left as it was.
      if (!md5.empty() && md5 != sig::contentMd5(req.body)) {
        errorReply(res, 400, "InvalidDigest", "The Content-MD5 you specified is not valid.");
      } else {
        objects[key] = Object{req.body, req.get_header_value("Content-Type"), os::Clock::now()};
        res.status = 200;
        res.set_header("ETag", "\"" + md5Hex(req.body) + "\"");
      }
    } else if (req.method == "DELETE") {
      // Deleting a key that does not exist also answers 204.
      objects.erase(key);
      res.status = 204;
    } else if (req.method == "GET" && key.empty()) {
      // Counts listing pages the way the PUT countdown counts writes: only the page that brings it
      // to 0 gets the scripted answer.
      if (listPagesUntilFailure > 0 && --listPagesUntilFailure == 0) {
        if (listFailureBody) {
          res.status = listFailureStatus;
          res.set_content(*listFailureBody, "application/xml");
        } else {
          errorReply(res, listFailureStatus, "InternalError",
                     "We encountered an internal error. Please try again.");
        }
      } else {
        listing(seen.query, res);
      }
    } else if (req.method == "GET" || req.method == "HEAD") {
      auto it = objects.find(key);
      if (it == objects.end()) {
        errorReply(res, 404, "NoSuchKey", "The specified key does not exist.");
      } else {
        res.status = 200;
        // The tag is taken from the stored bytes, even when a resized image is sent.
        res.set_header("ETag", "\"" + md5Hex(it->second.bytes) + "\"");
        res.set_header("Last-Modified", sig::httpDate(it->second.lastModified));
        std::string type =
            it->second.contentType.empty() ? "application/octet-stream" : it->second.contentType;
        std::string process =
            seen.query.count("x-oss-process") ? seen.query.at("x-oss-process") : "";
        res.set_content(processed(it->second.bytes, process), type.c_str());
      }
    } else {
      errorReply(res, 405, "MethodNotAllowed",
                 "The specified method is not allowed against this resource.");
    }
    record();
  }
};

FakeObjectStorage::FakeObjectStorage(std::string bucket) : impl_(std::make_unique<Impl>()) {
  impl_->bucket = std::move(bucket);
  // Captures this, so the object has to stay at its address while the server runs.
  auto handler = [this](const httplib::Request& req, httplib::Response& res) {
    impl_->handle(req, res);
  };
  // cpp-httplib passes HEAD requests to the Get handlers as well, which is how they reach
  // handle().
  impl_->server.Get(".*", handler);
  impl_->server.Put(".*", handler);
  impl_->server.Delete(".*", handler);
  impl_->server.Post(".*", handler);
  // Each answer closes its connection: stopping the server then never waits out an idle
  // kept-alive connection (cpp-httplib's pool threads finish their keep-alive wait first).
  impl_->server.set_keep_alive_max_count(1);
  impl_->server.new_task_queue = [] {
    return new servers::GrowingPool(CPPHTTPLIB_THREAD_POOL_COUNT);
  };
  impl_->port = impl_->server.bind_to_any_port("127.0.0.1");
  impl_->listener.start(impl_->server);
  // stop() is a no-op until the accept loop runs, so the destructor could not end it otherwise.
  while (!impl_->server.is_running()) std::this_thread::yield();
}

FakeObjectStorage::~FakeObjectStorage() {
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // Set under the mutex so that a held request cannot test the flag just before it changes and
    // then miss the notification.
    impl_->stopping = true;
  }
  impl_->released.notify_all();
  impl_->listener.stop(impl_->server, impl_->port);
}

int FakeObjectStorage::port() const {
  return impl_->port;
}
// Has no final slash, so that fetch() can cut it off a link and keep a path that starts with one.
std::string FakeObjectStorage::endpoint() const {
  return "http://127.0.0.1:" + std::to_string(impl_->port);
}
// Returns a reference without locking, which works because the name is set before the server
// starts and not changed afterwards.
const std::string& FakeObjectStorage::bucket() const {
  return impl_->bucket;
}

// The three values change under one lock, so no request is checked against a mixture. Links signed
// with replaced values are refused from then on.
void FakeObjectStorage::setCredential(const std::string& accessKeyId, const std::string& secret,
                                      const std::string& token) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->accessKeyId = accessKeyId;
  impl_->secret = secret;
  impl_->token = token;
}

std::string FakeObjectStorage::accessKeyId() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->accessKeyId;
}
std::string FakeObjectStorage::secret() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->secret;
}
std::string FakeObjectStorage::securityToken() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->token;
}

// Stores directly, past signature checks, scripted faults and the log, and replaces an object
// already under the key.
void FakeObjectStorage::putObject(const std::string& key, const std::string& bytes,
                                  const std::string& contentType) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->objects[key] = Object{bytes, contentType, os::Clock::now()};
}

// Returns a copy, which stays usable if the object is later replaced or deleted.
std::optional<FakeObjectStorage::Object> FakeObjectStorage::object(const std::string& key) const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  auto it = impl_->objects.find(key);
  if (it == impl_->objects.end()) return std::nullopt;
  return it->second;
}

std::vector<std::string> FakeObjectStorage::keys() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  std::vector<std::string> out;
  for (const auto& [k, o] : impl_->objects) out.push_back(k);
  return out;
}

// Drops unfinished uploads too, but keeps credentials, faults and the request log.
void FakeObjectStorage::removeAll() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->objects.clear();
  impl_->uploads.clear();
}

// With 404 the error code is NoSuchKey; any other status is sent with the code InternalError.
void FakeObjectStorage::failKey(const std::string& key, int status) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->failing[key] = status;
}

// Counts from now: 1 means the next listing page, and 0 cancels a scheduled failure.
void FakeObjectStorage::failListPage(int n, int status) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->listPagesUntilFailure = n;
  impl_->listFailureStatus = status;
  // Clears a body left by answerListPage(), which would otherwise be sent in place of the standard
  // error.
  impl_->listFailureBody.reset();
}

// Shares its countdown with failListPage(), so the later of the two calls wins. The body is sent
// as it stands, with whatever status is given.
void FakeObjectStorage::answerListPage(int n, int status, const std::string& body) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->listPagesUntilFailure = n;
  impl_->listFailureStatus = status;
  impl_->listFailureBody = body;
}

// An n of 1 fails the next PUT that gets past the signature check and the per-key failures.
void FakeObjectStorage::failPut(int n, int status) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->putsUntilFailure = n;
  impl_->putFailureStatus = status;
}

// Affects requests that reach the hold check after this call; one already past it is not stopped.
void FakeObjectStorage::holdKey(const std::string& key) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->held.insert(key);
}

// Lets all requests waiting on the key go on, and later ones are no longer held.
void FakeObjectStorage::releaseKey(const std::string& key) {
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->held.erase(key);
  }
  impl_->released.notify_all();
}

int FakeObjectStorage::waitingCount() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->waiting;
}

// Blocks without a time limit until at least count requests are held at the same moment; requests
// that have come and gone do not add up.
void FakeObjectStorage::waitUntilWaiting(int count) const {
  std::unique_lock<std::mutex> lock(impl_->mutex);
  impl_->arrived.wait(lock, [&] { return impl_->waiting >= count; });
}

// Also frees the requests now held, which then proceed without the cleared failures. Objects,
// credentials and the log stay.
void FakeObjectStorage::clearFaults() {
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->failing.clear();
    impl_->held.clear();
    impl_->listPagesUntilFailure = 0;
    impl_->putsUntilFailure = 0;
  }
  impl_->released.notify_all();
}

std::vector<FakeObjectStorage::Request> FakeObjectStorage::requests() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->log;
}

// The method is compared exactly, so it has to be given in capitals as HTTP sends it.
std::vector<FakeObjectStorage::Request> FakeObjectStorage::requests(
    const std::string& method) const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  std::vector<Request> out;
  for (const auto& r : impl_->log) {
    if (r.method == method) out.push_back(r);
  }
  return out;
}

void FakeObjectStorage::clearRequests() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->log.clear();
}

// Performs a plain GET of a link over the network, without adding any signature. A link to another
// endpoint or a failed connection returns a default Fetched.
FakeObjectStorage::Fetched FakeObjectStorage::fetch(const std::string& url) const {
  std::string prefix = endpoint();
  if (url.rfind(prefix, 0) != 0) return {};
  // No lock is taken here: handle() needs the mutex to answer this very request, so holding it
  // would block both sides.
  httplib::Client client("127.0.0.1", impl_->port);
  client.set_url_encode(false);  // the link is already encoded
  auto result = client.Get(url.substr(prefix.size()));
  if (!result) return {};
  return Fetched{result->status, result->body};
}
