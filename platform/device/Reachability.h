#pragma once
// os::Reachability: what the device says about its route to the internet (the flags of a route
// to any IPv4 address) and, over cellular, the radio access technology in use. A headless host
// has no radio: the values are set by the host or a test; the default is a Wi-Fi route.
// Reset with the process. Any thread.
#include <mutex>
#include <optional>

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

 private:
  mutable std::mutex mutex_;
  std::optional<unsigned> flags_ = ReachabilityReachable;
  std::optional<RadioAccessTechnology> radio_;
};

}  // namespace os
