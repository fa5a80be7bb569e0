/*
 * Looks a length up in a table filled by setSeconds and falls back to the movie file for local
 * addresses. Setting and looking up shorten the address in the same way, so their keys meet.
 */
#include "platform/device/MediaDuration.h"

#include "platform/device/MovieFile.h"
#include "platform/os/Process.h"

namespace os {

MediaDuration& MediaDuration::shared() {
  return Singleton<MediaDuration>::get();
}

std::string MediaDuration::withoutQuery(const std::string& address) {
  // Cuts at the first '?' or '#': "a.mp4?x=1#t" becomes "a.mp4". With neither, the whole address
  // is kept.
  return address.substr(0, address.find_first_of("?#"));
}

void MediaDuration::setSeconds(const std::string& address, double seconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  seconds_[withoutQuery(address)] = seconds;
}

double MediaDuration::secondsOf(const std::string& address) const {
  {
    // The inner scope releases the lock before the file is read, so other threads don't wait for
    // the disk.
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = seconds_.find(withoutQuery(address));
    if (it != seconds_.end()) return it->second;
  }
  // A movie on the device carries its own length.
  const bool local = address.rfind("file://", 0) == 0 || address.rfind("/", 0) == 0;
  if (!local) return 0;
  auto movie = MovieFile::fromFile(withoutQuery(address));
  // A file that can't be read or parsed gives 0, just like an unknown address.
  return movie ? movie->duration : 0;
}

}  // namespace os
