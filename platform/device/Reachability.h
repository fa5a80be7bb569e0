#pragma once
// os::Reachability: what the device says about its route to the internet (the flags of a route
// to any IPv4 address) and, over cellular, the radio access technology in use. A headless host
// has no radio: the values are set by the host or a test; the default is a Wi-Fi route.
// Reset with the process. Any thread.
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace os {

enum ReachabilityFlags : unsigned {
  ReachabilityTransientConnection = 1u << 0,
  ReachabilityReachable = 1u << 1,
  ReachabilityConnectionRequired = 1u << 2,
  ReachabilityIsWWAN = 1u << 18,
};

enum class RadioAccessTechnology {
  GPRS,
  Edge,
  WCDMA,
  HSDPA,
  HSUPA,
  CDMA1x,
  CDMAEVDORev0,
  CDMAEVDORevA,
  CDMAEVDORevB,
  eHRPD,
  LTE,
  NR,
};

class Reachability final {
 public:
  static Reachability& shared();

  // The route's flags; nullopt when they cannot be read.
  std::optional<unsigned> flags() const;
  void setFlags(std::optional<unsigned> flags);
  // The current radio access technology; nullopt when none is reported.
  std::optional<RadioAccessTechnology> radioAccessTechnology() const;
  void setRadioAccessTechnology(std::optional<RadioAccessTechnology> technology);

  // The flags of the route to one host: those set for that host, else the route's flags above.
  std::optional<unsigned> flagsForHost(const std::string& host) const;
  // nullopt (as the value) makes the host's flags unreadable; forgetHost() drops the setting.
  void setFlagsForHost(const std::string& host, std::optional<unsigned> flags);
  void forgetHost(const std::string& host);

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::optional<unsigned>> hosts_;
  std::optional<unsigned> flags_ = ReachabilityReachable;
  std::optional<RadioAccessTechnology> radio_;
};

}  // namespace os
