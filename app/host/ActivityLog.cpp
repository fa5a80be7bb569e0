#include "app/host/ActivityLog.h"

#include "platform/os/Clock.h"

void ActivityLog::addRequest(const std::string& method, const std::string& url, int status,
                             const std::string& error) {
  os::Value entry{{"time", os::Clock::now()},
                  {"method", method},
                  {"url", url.substr(0, url.find_first_of("?#"))},
                  {"status", status},
                  {"error", error}};
  std::lock_guard<std::mutex> lock(mutex_);
  requests_.push_back(std::move(entry));
  trim(requests_);
}

void ActivityLog::addToast(const std::string& text) {
  os::Value entry{{"time", os::Clock::now()}, {"text", text}};
  std::lock_guard<std::mutex> lock(mutex_);
  toasts_.push_back(std::move(entry));
  trim(toasts_);
}

void ActivityLog::addHostAction(const std::string& action, const std::string& what,
                                const std::string& error) {
  os::Value entry{{"time", os::Clock::now()}, {"action", action}, {"what", what}, {"error", error}};
  std::lock_guard<std::mutex> lock(mutex_);
  actions_.push_back(std::move(entry));
  trim(actions_);
}

void ActivityLog::trim(std::deque<os::Value>& list) {
  while (list.size() > capacity_) list.pop_front();
}

os::Value ActivityLog::json() const {
  std::lock_guard<std::mutex> lock(mutex_);
  os::Value out{{"requests", os::Value::array()},
                {"toasts", os::Value::array()},
                {"actions", os::Value::array()}};
  for (const auto& r : requests_) out["requests"].push_back(r);
  for (const auto& t : toasts_) out["toasts"].push_back(t);
  for (const auto& a : actions_) out["actions"].push_back(a);
  return out;
}
