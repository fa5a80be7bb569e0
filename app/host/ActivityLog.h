#pragma once
// What the second page lists for whoever debugs: the requests the application sent (method, URL
// without its query, status or error; never headers or bodies, which carry tokens and passwords)
// and the toasts it showed, newest last, at most `capacity` of each. Any thread.
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>

#include "platform/os/Value.h"

class ActivityLog final {
 public:
  explicit ActivityLog(size_t capacity = 500) : capacity_(capacity) {}

  void addRequest(const std::string& method, const std::string& url, int status,
                  const std::string& error);
  void addToast(const std::string& text);
  // {"requests":[{"time","method","url","status","error"}...],"toasts":[{"time","text"}...]}
  os::Value json() const;

 private:
  void trim(std::deque<os::Value>& list);

  const size_t capacity_;
  mutable std::mutex mutex_;
  std::deque<os::Value> requests_;
  std::deque<os::Value> toasts_;
};
