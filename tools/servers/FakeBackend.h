#pragma once
// A real HTTP server on 127.0.0.1 (ephemeral port) that stands in for the back-end. Tests script a
// reply per path and read back every request the app sent. Replies are served from the server's
// own threads; everything here may be called from any thread.
//
// Paths are given relative to the API root ("uaa/app/base/auth/login"), with or without a leading
// "/"; the query never takes part in matching. A path answers with its standing reply (the last
// reply() or respond() for it); one-shot replies (replyOnce()) go first, in order. A path with
// neither gets HTTP 404. Each arriving request nudges the main queue, so os::MainQueue::runUntil()
// notices.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/os/Value.h"

class FakeBackend final {
 public:
  struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";  // empty: no Content-Type header
    std::vector<std::pair<std::string, std::string>> headers;
    double delay = 0;   // seconds of real time before answering (cut short when the server stops)
    bool hang = false;  // never answers; the connection stays open until the server stops
    bool drop = false;  // sends the head, then closes the connection in the middle of the body
    // Sends the body in chunks without a Content-Length, so the size is known only at its end.
    bool unstatedLength = false;
    std::uint64_t held = 0;  // from holdOnce() or newHold(): answered once released
  };

  struct Request {
    std::string method;
    std::string path;    // relative to the API root when under it, else the full path ("/x")
    std::string target;  // path and query exactly as sent
    std::string query;   // raw query text without "?"
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The first value of a header (names compare without case), nullopt when absent.
    std::optional<std::string> header(const std::string& name) const;
    std::vector<std::string> headerValues(const std::string& name) const;
    // The body parsed as JSON; null when it is not JSON.
    os::Value json() const;
  };

  enum class Scheme { Http, Https };

  // Https serves with a fresh self-signed certificate, which a verifying client must refuse.
  explicit FakeBackend(Scheme scheme = Scheme::Http);
  ~FakeBackend();
  FakeBackend(const FakeBackend&) = delete;
  FakeBackend& operator=(const FakeBackend&) = delete;

  int port() const;
  // The API root to use as the client's base URL: "http://127.0.0.1:<port>/api/v1/".
  std::string baseUrl() const;
  // The full URL of a path under the API root.
  std::string url(const std::string& path) const;

  void reply(const std::string& path, const std::string& json);  // HTTP 200, application/json
  void reply(const std::string& path, const char* json) { reply(path, std::string(json)); }
  void reply(const std::string& path, const os::Value& json);
  void reply(const std::string& path, Reply reply);
  // A standing reply made from each request (on a server thread), e.g. one that depends on the
  // body; it replaces the path's standing reply, and reply() replaces it.
  using Responder = std::function<Reply(const Request&)>;
  void respond(const std::string& path, Responder responder);
  // The next request of the path gets this reply, ahead of the standing one.
  void replyOnce(const std::string& path, Reply reply);
  // The same, but the answer waits until release() is called with the returned number (or the
  // server stops): a late answer without waiting on wall time.
  std::uint64_t holdOnce(const std::string& path, Reply reply);
  void release(std::uint64_t held);
  // A number for a reply that a responder holds back (its Reply::held); release() answers it.
  std::uint64_t newHold();
  // Requests that arrived and whose answer is held back (holdOnce, a hanging reply): they answer
  // only when released or when the server stops.
  size_t holding() const;
  // Forgets every scripted reply and recorded request.
  void reset();

  // Recorded requests in arrival order, all of them or those of one path.
  std::vector<Request> requests() const;
  std::vector<Request> requests(const std::string& path) const;
  std::optional<Request> lastRequest(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
