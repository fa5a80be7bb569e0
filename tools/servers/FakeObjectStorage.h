#pragma once
// A real HTTP server on 127.0.0.1 (ephemeral port) that stands in for the object-storage service:
// one bucket, addressed path-style ("/<bucket>/<key>"). It checks every request's signature and
// security token the way the service does (header authorisation and signed URLs), stores objects
// in memory, pages listings (max-keys, marker, NextMarker, IsTruncated) and serves the image
// resize process and multipart uploads (initiate, parts, complete). Tests inject per-key failures
// (404, 500, any status), a failing listing page, and delays: a held key's requests wait until the
// test releases them.
//
// Everything here may be called from any thread; requests are served on the server's threads.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class FakeObjectStorage final {
 public:
  struct Request {
    std::string method;
    std::string key;                           // decoded; "" for a bucket-level request (a listing)
    std::map<std::string, std::string> query;  // decoded
    std::vector<std::pair<std::string, std::string>> headers;
    bool authorised = false;  // the signature and the token were accepted
    int status = 0;           // what the server answered
    std::optional<std::string> header(const std::string& name) const;
  };

  struct Object {
    std::string bytes;
    std::string contentType;
    double lastModified = 0;  // os::Clock seconds when it was stored
  };

  explicit FakeObjectStorage(std::string bucket = "pl-test-bucket");
  ~FakeObjectStorage();
  FakeObjectStorage(const FakeObjectStorage&) = delete;
  FakeObjectStorage& operator=(const FakeObjectStorage&) = delete;

  int port() const;
  std::string endpoint() const;  // "http://127.0.0.1:<port>"
  const std::string& bucket() const;

  // The one credential the server accepts; an empty token accepts requests without one.
  // Defaults: "test-access-key-id", "test-access-key-secret", "test-security-token".
  void setCredential(const std::string& accessKeyId, const std::string& secret,
                     const std::string& token);
  std::string accessKeyId() const;
  std::string secret() const;
  std::string securityToken() const;

  // Objects.
  void putObject(const std::string& key, const std::string& bytes,
                 const std::string& contentType = "");
  std::optional<Object> object(const std::string& key) const;
  std::vector<std::string> keys() const;  // sorted
  // Every object and every multipart upload in progress.
  void removeAll();

  // Faults. A failing key answers `status` to every request for it (with the service's error
  // body: 404 "NoSuchKey", others "InternalError") until cleared.
  void failKey(const std::string& key, int status);
  // The `n`-th listing request from now (1 = the next one) answers `status`.
  void failListPage(int n, int status);
  // The `n`-th listing request from now answers `status` with `body` as it stands (a damaged or
  // hostile reply).
  void answerListPage(int n, int status, const std::string& body);
  // The `n`-th object put from now (1 = the next one, parts of multipart uploads included)
  // answers `status` and stores nothing.
  void failPut(int n, int status);
  // Requests for a held key wait (for ever) until it is released; the server's stop releases too.
  void holdKey(const std::string& key);
  void releaseKey(const std::string& key);
  // How many requests are waiting on held keys right now.
  int waitingCount() const;
  // Blocks until `count` requests are waiting on held keys (they arrive from the client's thread).
  void waitUntilWaiting(int count) const;
  void clearFaults();

  // Fetches a URL of this server with a plain GET, as a browser opening a signed link would.
  struct Fetched {
    int status = 0;
    std::string body;
  };
  Fetched fetch(const std::string& url) const;

  // Every request received, in arrival order.
  std::vector<Request> requests() const;
  std::vector<Request> requests(const std::string& method) const;
  void clearRequests();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
