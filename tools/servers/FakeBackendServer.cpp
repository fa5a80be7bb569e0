// The HTTP server behind FakeBackend. The only sources that include <httplib.h> are compiled
// with its own flags (see the top CMakeLists.txt).
#include "tools/servers/FakeBackend.h"

#include "platform/os/MainQueue.h"
#include "tools/servers/GrowingPool.h"
#include "tools/servers/ListenThread.h"

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Requests carry this prefix on the wire and baseUrl() ends with it, while the scripted paths are
// written without it.
const std::string kApiRoot = "/api/v1/";

// The lookup keys all pass through here, so "/a/b" and "a/b" name the same script. A path of
// nothing but slashes becomes the empty string.
std::string trimLeadingSlashes(const std::string& path) {
  size_t i = 0;
  while (i < path.size() && path[i] == '/') ++i;
  return path.substr(i);
}

// A throw-away self-signed certificate for 127.0.0.1: no client that verifies peers trusts it.
struct SelfSigned {
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
  SelfSigned() {
    key = EVP_EC_gen("P-256");
    cert = X509_new();
    // The X.509 version field counts from zero, so 2 stands for version 3.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // The validity runs from an hour before construction to an hour after it, which leaves room
    // for clocks that differ a little.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, which together with signing by its own key makes the
    // certificate self-signed.
    X509_set_issuer_name(cert, name);
    // Signing comes last because the signature covers the fields set above; a change after it
    // would invalidate the certificate.
    X509_sign(cert, key, EVP_sha256());
  }
  // X509_set_pubkey took its own reference to the key, so both objects are freed here.
  ~SelfSigned() {
    X509_free(cert);
    EVP_PKEY_free(key);
  }
};

}  // namespace

struct FakeBackend::Impl {
  // Set for https only. Members are destroyed in reverse order, so the server goes before the
  // certificate it was built from.
  std::unique_ptr<SelfSigned> certificate;
  std::unique_ptr<httplib::Server> serverPtr;
  std::string scheme = "http";
  servers::ListenThread listener;
  int port = 0;

  mutable std::mutex mutex;
  // Notified by release() as well as by the destructor, so a waiter has to check its own condition
  // again when it wakes.
  std::condition_variable stopped;
  bool stopping = false;
  std::map<std::string, Reply> standing;
  std::map<std::string, Responder> responders;
  // Queues of single-use replies, which handle() consults before standing and responders.
  std::map<std::string, std::deque<Reply>> once;
  std::vector<Request> recorded;
  // The last number given out. Numbering starts at 1 because a held value of 0 marks a reply that
  // is not held.
  std::uint64_t lastHeld = 0;
  // Arrived requests whose answer waits for release() (by number) or for the server's stop.
  std::multiset<std::uint64_t> holdingHeld;
  size_t hanging = 0;
  // Numbers stay in here for good, so a release() that comes before its request lets that request
  // straight through.
  std::set<std::uint64_t> released;
  // PL_FAKE_BACKEND_JITTER_MS: each request waits up to that many milliseconds of real time before
  // it counts as arrived, so that requests on their way together arrive in any order. A tool for
  // finding tests that assume an order the network does not promise; off by default.
  int jitterMs = 0;

  void jitter() const {
    if (jitterMs <= 0) return;
    // One generator per thread needs no lock, and the thread id in the seed keeps threads that
    // start together from drawing the same delays.
    thread_local std::minstd_rand random(static_cast<unsigned>(
        std::hash<std::thread::id>()(std::this_thread::get_id()) ^
        static_cast<size_t>(std::chrono::steady_clock::now().time_since_epoch().count())));
    // The + 1 makes the upper limit reachable: a jitterMs of 5 gives 0 to 5000 microseconds.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (jitterMs * 1000 + 1)));
  }

  // Runs on the server's pool threads, several at a time. It takes the mutex only to pick a reply
  // or to wait, never while a responder runs.
  void handle(const httplib::Request& req, httplib::Response& res) {
    jitter();
    Request seen;
    seen.method = req.method;
    seen.target = req.target;
    auto q = req.target.find('?');
    std::string fullPath = req.target.substr(0, q);
    if (q != std::string::npos) seen.query = req.target.substr(q + 1);
    // "/api/v1/users/7" is recorded as "users/7". A target outside the root keeps its full path,
    // but its lookup key still loses the leading slash.
    seen.path = fullPath.rfind(kApiRoot, 0) == 0 ? fullPath.substr(kApiRoot.size()) : fullPath;
    for (const auto& [key, value] : req.headers) seen.headers.emplace_back(key, value);
    seen.body = req.body;

    Reply reply;
    bool found = false;
    Responder responder;
    {
      // Recording the request and taking its single-use reply happen under one lock, so concurrent
      // requests cannot take the same queued reply.
      std::lock_guard<std::mutex> lock(mutex);
      recorded.push_back(seen);
      const std::string key = trimLeadingSlashes(seen.path);
      // A used-up queue stays in the map, hence the check for empty before front().
      if (auto it = once.find(key); it != once.end() && !it->second.empty()) {
        reply = it->second.front();
        it->second.pop_front();
        found = true;
      } else if (auto st = standing.find(key); st != standing.end()) {
        reply = st->second;
        found = true;
      } else if (auto r = responders.find(key); r != responders.end()) {
        // Copied so that it can be called after unlocking, even if respond() or reset() replaces
        // the entry meanwhile.
        responder = r->second;
      }
    }
    // Outside the lock: a responder may take its time or look at the server.
    if (responder) {
      // The result then passes through the same hold, hang and delay steps as a scripted reply.
      reply = responder(seen);
      found = true;
    }
    os::MainQueue::async([] {});
    if (!found) {
      res.status = 404;
      res.set_content("no reply scripted for " + seen.path, "text/plain");
      return;
    }
    if (reply.held != 0) {
      std::unique_lock<std::mutex> lock(mutex);
      // Counted only if it really has to wait; release() takes the number out again.
      if (released.count(reply.held) == 0) holdingHeld.insert(reply.held);
      stopped.wait(lock, [&] { return stopping || released.count(reply.held) > 0; });
      if (stopping) return;
    }
    // A hang ends only when the server stops and takes precedence over a delay. The delay is in
    // seconds and is cut short by a stop.
    if (reply.hang || reply.delay > 0) {
      std::unique_lock<std::mutex> lock(mutex);
      auto done = [this] { return stopping; };
      if (reply.hang) {
        ++hanging;
        stopped.wait(lock, done);
        --hanging;
      } else {
        stopped.wait_for(lock, std::chrono::duration<double>(reply.delay), done);
      }
      if (stopping) return;
    }
    res.status = reply.status;
    for (const auto& [key, value] : reply.headers) res.set_header(key, value);
    if (reply.drop) {
      // Promise more than is ever sent: the provider gives up and the server closes the socket.
      res.set_content_provider(reply.body.size() + 1024,
                               reply.contentType.empty() ? "application/json" : reply.contentType,
                               [](size_t, size_t, httplib::DataSink&) { return false; });
      return;
    }
    if (reply.unstatedLength) {
      // The provider is called after this function has returned and reply is gone, so the lambda
      // shares ownership of a copy.
      auto body = std::make_shared<std::string>(reply.body);
      res.set_chunked_content_provider(
          reply.contentType.empty() ? "application/octet-stream" : reply.contentType,
          [body](size_t offset, httplib::DataSink& sink) {
            constexpr size_t kChunk = 16 * 1024;
            if (offset < body->size())
              sink.write(body->data() + offset, std::min(kChunk, body->size() - offset));
            // A body of 40000 bytes goes out at offsets 0, 16384 and 32768; the last call writes
            // 7232 bytes and ends the stream. An empty body ends on the first call.
            if (offset + kChunk >= body->size()) sink.done();
            return true;
          });
      return;
    }
    if (reply.contentType.empty()) {
      res.body = reply.body;
    } else {
      res.set_content(reply.body, reply.contentType);
    }
  }
};

FakeBackend::FakeBackend(Scheme scheme) : impl_(std::make_unique<Impl>()) {
  // Text that is not a number reads as 0, which leaves the jitter off.
  if (const char* jitter = std::getenv("PL_FAKE_BACKEND_JITTER_MS"))
    impl_->jitterMs = std::atoi(jitter);
  if (scheme == Scheme::Https) {
    impl_->certificate = std::make_unique<SelfSigned>();
    impl_->serverPtr =
        std::make_unique<httplib::SSLServer>(impl_->certificate->cert, impl_->certificate->key);
    impl_->scheme = "https";
  } else {
    impl_->serverPtr = std::make_unique<httplib::Server>();
  }
  auto handler = [impl = impl_.get()](const httplib::Request& req, httplib::Response& res) {
    impl->handle(req, res);
  };
  auto& s = *impl_->serverPtr;
  s.Get(".*", handler).Post(".*", handler).Put(".*", handler).Delete(".*", handler);
  s.Patch(".*", handler).Options(".*", handler);
  // Each answer closes its connection: stopping the server then never waits out an idle
  // kept-alive connection (cpp-httplib's pool threads finish their keep-alive wait first).
  s.set_keep_alive_max_count(1);
  s.set_tcp_nodelay(true);
  // Idle kept-alive connections and held replies each occupy a thread.
  s.new_task_queue = [] { return new servers::GrowingPool(32); };
  // The system picks a free port. It has to be known before the listener starts, since the URLs
  // are built from it.
  impl_->port = s.bind_to_any_port("127.0.0.1");
  if (impl_->port <= 0) throw std::runtime_error("fake back-end: cannot bind 127.0.0.1");
  impl_->listener.start(s);
  while (!s.is_running()) std::this_thread::yield();
}

// Waiting handlers are woken before the listener stops; otherwise they would still be blocking
// their pool threads.
FakeBackend::~FakeBackend() {
  {
    // Set under the mutex so that no handler can test the flag, miss the notification and then
    // sleep on.
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->stopping = true;
  }
  impl_->stopped.notify_all();
  impl_->listener.stop(*impl_->serverPtr, impl_->port);
}

int FakeBackend::port() const {
  return impl_->port;
}

std::string FakeBackend::baseUrl() const {
  return impl_->scheme + "://127.0.0.1:" + std::to_string(impl_->port) + kApiRoot;
}

// baseUrl() already ends in a slash, so the path must not bring another.
std::string FakeBackend::url(const std::string& path) const {
  return baseUrl() + trimLeadingSlashes(path);
}

// Replaces what respond() set for the path, but leaves queued single-use replies, which still go
// first.
void FakeBackend::reply(const std::string& path, Reply reply) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->responders.erase(trimLeadingSlashes(path));
  impl_->standing[trimLeadingSlashes(path)] = std::move(reply);
}

void FakeBackend::respond(const std::string& path, Responder responder) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  // handle() looks at standing first, so an entry left here would keep the responder from being
  // called.
  impl_->standing.erase(trimLeadingSlashes(path));
  impl_->responders[trimLeadingSlashes(path)] = std::move(responder);
}

void FakeBackend::replyOnce(const std::string& path, Reply reply) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->once[trimLeadingSlashes(path)].push_back(std::move(reply));
}

// Overwrites any number already in the reply with a fresh one, which the caller later passes to
// release().
std::uint64_t FakeBackend::holdOnce(const std::string& path, Reply reply) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  reply.held = ++impl_->lastHeld;
  impl_->once[trimLeadingSlashes(path)].push_back(reply);
  return reply.held;
}

// Reserves a number without queueing anything, for a reply that carries it in its held field.
std::uint64_t FakeBackend::newHold() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return ++impl_->lastHeld;
}

// Counts held and hanging requests that have arrived, but not those merely delayed.
size_t FakeBackend::holding() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->holdingHeld.size() + impl_->hanging;
}

void FakeBackend::release(std::uint64_t held) {
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->released.insert(held);
    // On its way from here: a wait for quiet must now wait for its answer.
    impl_->holdingHeld.erase(held);
  }
  impl_->stopped.notify_all();
}

// Requests already waiting are unaffected and still need their release(); hold numbers go on
// counting up.
void FakeBackend::reset() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->standing.clear();
  impl_->responders.clear();
  impl_->once.clear();
  impl_->recorded.clear();
}

std::vector<FakeBackend::Request> FakeBackend::requests() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->recorded;
}

// Compares paths without their query, in order of arrival; "users" finds both "/api/v1/users" and
// "/users".
std::vector<FakeBackend::Request> FakeBackend::requests(const std::string& path) const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  std::vector<Request> out;
  const std::string key = trimLeadingSlashes(path);
  for (const auto& r : impl_->recorded)
    if (trimLeadingSlashes(r.path) == key) out.push_back(r);
  return out;
}
