#pragma once
// What the request layer reads from the rest of the system, in one place: the session's token,
// company code and login phone, the request-timing log, and the push service that a lost session
// or maintenance stops. The session, the timing log and the push manager plug themselves in here;
// until they do, each slot gives the answer of "nobody signed in" and records nothing.
// Slots are set at start-up (or by tests) on the main thread and read from any thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

// The push service's part in ending a session: clear the device's push tags and alias.
class PLPushServiceHook {
 public:
  virtual ~PLPushServiceHook() = default;
  virtual void cancelPushService() = 0;
};

struct PLRequestContext {
  // The session token; "" without a session.
  std::function<std::string()> userToken;
  // The signed-in user's company code; nullopt without a user or a code.
  std::function<std::optional<std::string>()> companyCode;
  // "account_number__c" of the stored user info; nullopt when absent.
  std::function<std::optional<std::string>()> loginPhone;
  // Request-timing log: a request starts (full URL, reqid, start in whole milliseconds as text)
  // and its answer arrives (reqid, end time likewise). May be called from any thread.
  std::function<void(const std::string& url, const std::string& reqId, const std::string& startMs)> recordStart;
  std::function<void(const std::string& reqId, const std::string& endMs)> recordEnd;
  std::weak_ptr<PLPushServiceHook> pushService;

  // The process's context; dropped by a process reset.
  static PLRequestContext& shared();
};
