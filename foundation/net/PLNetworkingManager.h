#pragma once
// Sends one back-end request and turns the answer into a result or an error text. A request
// creates one per start and holds it until the answer has been handled; the manager keeps itself
// alive until then. Roads: form POST, GET (parameters in the query) and JSON POST.
//
// Every request carries the headers "version", "clientType", "Authorization", "currCompanyId" and
// a fresh "reqid"; JSON requests also "Content-Type" and "Accept". The answer's envelope is
// {"success", "result", "error"}. HTTP 403, and HTTP 503 with body "code" 999999 on the JSON
// road, end in the session notifications instead of the caller's block.
//
// Starts may come from any thread; the block always runs on the main queue, at most once.
#include <functional>
#include <optional>
#include <string>

#include "foundation/net/PLObject.h"
#include "platform/os/Completion.h"
#include "platform/os/UrlSession.h"
#include "platform/os/Value.h"

inline constexpr const char* kPLTokenInvalidNotification = "com.tokeninvalid.notification.pelor";
inline constexpr const char* kPLSystemMaintenanceNotification =
    "com.systemMaintenance.notification.pelor";

class PLNetworkingManager final : public PLObject {
 public:
  // Either a result or an error dictionary {"msg": text} ("msg" absent when there is no text).
  using Block = std::function<void(const std::optional<os::Value>& result,
                                   const std::optional<os::Value>& error)>;
  // What one send owes its caller: run at most once, on the main queue; dismissed instead when
  // the answer ends the session (HTTP 403, maintenance).
  using Answer = os::Completion<const std::optional<os::Value>&, const std::optional<os::Value>&>;
  // How a request travels: form POST, GET with the parameters in the query, or JSON POST.
  enum class Road { Form, Get, Json };

  // `path` is joined to the shared HTTP manager's base URL (see setupUrl). Own it by shared_ptr.
  explicit PLNetworkingManager(const std::optional<std::string>& path);

  // The full URL: the path itself when the base URL is "", else base URL and path joined with
  // exactly one "/"; nullopt without a path.
  static std::optional<std::string> setupUrl(const std::optional<std::string>& path);
  // Adds the entries of a dictionary to the parameters of the next send.
  void setupParameters(const os::Value& parameters);
  // "i" followed by 7 random letters and digits.
  static std::string requestId();
  // The "reqid" header of a response; nullopt without a response or header.
  static std::optional<std::string> requestIdFromTask(
      const std::optional<os::UrlResponse>& response);

  void postRequestWithParameters(const os::Value& parameters, Block block);  // form POST
  void getRequestWithParameters(const os::Value& parameters, Block block);   // GET
  void postRequestWithBodyStyle(const os::Value& body, Block block);         // JSON POST
  // The road every send takes: builds the request for `road` (a list body only travels as JSON;
  // without a path or with a list on another road nothing is sent and the answer is a failure
  // without text), stamps the timing log, sends, and answers once on the main queue.
  void send(Road road, const os::Value& parameters, Answer answer);

  // Main thread. Whether handling may go on (true) or the answer became a session notification.
  bool dealWithSystemMaintenance(const std::optional<os::Value>& body, int statusCode);
  // Main thread. Turn a decoded envelope, or a transport error, into the block's call (an empty
  // block is not called).
  void setupSuccessBlock(const Block& block, const std::optional<os::Value>& info,
                         const std::optional<std::string>& reqId);
  void setupFailureBlock(const Block& block, const os::UrlError& error,
                         const std::optional<std::string>& reqId);

  // No road of this manager hands its transfers over for pausing, so these have nothing to do.
  void allStart() {}
  void allPause() {}

  const std::optional<std::string>& url() const { return url_; }
  // The parameters of the send being built; empty again once it has been handed over.
  const os::Value& dic() const { return dic_; }

  // Body bytes to JSON: tabs and raw line breaks removed first; nullopt when empty, not UTF-8, not
  // JSON, or not an object or array.
  static std::optional<os::Value> decodeResponse(const std::string& bytes);

 private:
  struct Reply;
  os::UrlRequest buildRequest(Road road, const os::Value& parameters, const std::string& reqId);
  os::HttpHeaders commonHeaders(const std::string& reqId) const;
  void deliver(Reply& reply, Answer& answer);

  std::optional<std::string> url_;
  os::Value dic_ = os::Value::object();
};
