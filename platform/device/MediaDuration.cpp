#include "platform/device/MediaDuration.h"

#include "platform/os/Process.h"

namespace os {

MediaDuration& MediaDuration::shared() {
  return Singleton<MediaDuration>::get();
}

std::string MediaDuration::withoutQuery(const std::string& address) {
  return address.substr(0, address.find_first_of("?#"));
}

void MediaDuration::setSeconds(const std::string& address, double seconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  seconds_[withoutQuery(address)] = seconds;
}

double MediaDuration::secondsOf(const std::string& address) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = seconds_.find(withoutQuery(address));
  return it == seconds_.end() ? 0 : it->second;
}

}  // namespace os
