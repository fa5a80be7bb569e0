#pragma once
// The timings of the ten newest back-end requests, for the request-id pop-up that a shake shows.
// They live in one property-list file, "requestId/status/requestIdTime.text" under Documents:
// an array of {"url", "Id", "time", "timeEnd"} texts, newest first, kept across sign-outs.
//
// Every request stamps it twice, so it stays off the request's way: the log is read from the file
// once per process and kept in memory, where every change and read happens (any thread, under one
// lock, so no update is lost), and the file is rewritten on a background serial queue a moment
// after a change, one write for however many changes came in meanwhile. waitForSavedFile() waits
// until the file holds every change made so far; a process reset waits for it too.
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

  // Blocks until the file holds every change made before the call.
  static void waitForSavedFile();

  // The log file's path.
  static std::string filePath();
};
