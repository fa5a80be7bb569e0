#pragma once
// The timings of the ten newest back-end requests, for the request-id pop-up that a shake shows.
// They live in one property-list file, "requestId/status/requestIdTime.text" under Documents:
// an array of {"url", "Id", "time", "timeEnd"} texts, newest first, kept across sign-outs.
//
// Changes come from any thread (starts on the starting thread, JSON ends on the transfer thread);
// each is made and written to the file under one lock, so no update is lost and the file holds
// every change once the call returns.
#include <optional>
#include <string>

#include "platform/os/Value.h"

class PLRequestStatusSaveHandle final {
 public:
  PLRequestStatusSaveHandle() = delete;

  // Puts an entry for a request at the front, dropping the oldest beyond ten. `time` is the start
  // in milliseconds since 1970 as whole-number text.
  static void plRequestIdStatusSaveHandle(const std::string& url, const std::string& requestId,
                                          const std::string& time);
  // Stamps "timeEnd" on the newest entry of `requestId`; nothing when it has been pushed out.
  static void plRequestIdStatusSaveHandle(const std::string& requestId, const std::string& endTime);
  // The log; an empty array when there is none (no file, or an unreadable one, and no request
  // since).
  static os::Value getPLNetworkingStatusReqIdAddress();
  // The log; nullopt when there is none.
  static std::optional<os::Value> plReadReqeustIdStatus();

  // The log file's path.
  static std::string filePath();
};
