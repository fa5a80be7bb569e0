#pragma once
// What the second page lists for whoever debugs: the requests the application sent (method, URL
// without its query, status or error; never headers or bodies, which carry tokens and passwords)
// the toasts it showed, the screens the page opened and push messages it sent, and the shares the
// host could not pass on, newest last, at most `capacity` of each. Any thread.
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
  // `action`: "screen", "push" or "share" (to the chat app); `what`: the screen's class, the
  // message's caption or what was shared; `error`: why it did not happen, "" when it did.
  void addHostAction(const std::string& action, const std::string& what, const std::string& error);
  // {"requests":[{"time","method","url","status","error"}...],"toasts":[{"time","text"}...],
  //  "actions":[{"time","action","what","error"}...]}
  os::Value json() const;

 private:
  void trim(std::deque<os::Value>& list);

  const size_t capacity_;
  mutable std::mutex mutex_;
  std::deque<os::Value> requests_;
  std::deque<os::Value> toasts_;
  std::deque<os::Value> actions_;
};
