#pragma once
// os::MediaDuration: the length of the media at an address, as the platform's media stack would
// read it from the file. A headless host decodes nothing: lengths are set per address (by the
// host or a test); a movie file on the device (os::MovieFile, by path or "file://" address)
// without one reads its own length, and any other address reads 0. An address is compared without
// its query, so a signed link of a stored object finds the length set for the object's plain
// address. Reset with the process. Any thread.
#include <map>
#include <mutex>
#include <string>

namespace os {

class MediaDuration final {
 public:
  static MediaDuration& shared();

  void setSeconds(const std::string& address, double seconds);
  // Seconds; 0 for an address without a length.
  double secondsOf(const std::string& address) const;

 private:
  static std::string withoutQuery(const std::string& address);

  mutable std::mutex mutex_;
  std::map<std::string, double> seconds_;
};

}  // namespace os
