/*
 * Holds the route flags, the per-host flags and the radio type behind one mutex, and hands out
 * copies. Each call locks separately, so two reads in a row may straddle a change.
 */
#include "platform/device/Reachability.h"

#include "platform/os/Process.h"

namespace os {

Reachability& Reachability::shared() {
  return Singleton<Reachability>::get();
}

std::optional<unsigned> Reachability::flags() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return flags_;
}

void Reachability::setFlags(std::optional<unsigned> flags) {
  std::lock_guard<std::mutex> lock(mutex_);
  flags_ = flags;
}

std::optional<RadioAccessTechnology> Reachability::radioAccessTechnology() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return radio_;
}

void Reachability::setRadioAccessTechnology(std::optional<RadioAccessTechnology> technology) {
  std::lock_guard<std::mutex> lock(mutex_);
  radio_ = technology;
}

std::optional<unsigned> Reachability::flagsForHost(const std::string& host) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = hosts_.find(host);
  // A host stored with nullopt is still found, so it answers nullopt and not the general flags.
  // Only forgetHost() brings the fallback back for that host.
  return it != hosts_.end() ? it->second : flags_;
}

void Reachability::setFlagsForHost(const std::string& host, std::optional<unsigned> flags) {
  std::lock_guard<std::mutex> lock(mutex_);
  hosts_[host] = flags;
}

void Reachability::forgetHost(const std::string& host) {
  std::lock_guard<std::mutex> lock(mutex_);
  hosts_.erase(host);
}

}  // namespace os
