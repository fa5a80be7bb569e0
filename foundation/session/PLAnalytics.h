#pragma once
// The analytics facade that start-up and the base screens report to. It records nothing: every
// operation is a hook without effect, kept so callers need not change when a collector arrives.
#include <string>

#include "platform/os/Value.h"

class PLAnalytics final {
 public:
  PLAnalytics() = delete;

  static void analyticsStart() {}
  static void trackPageBegin(const std::string& /*page*/, const std::string& /*path*/) {}
  static void trackPageEnd(const std::string& /*page*/, const std::string& /*path*/) {}
  static void track(const std::string& /*event*/, const os::Value& /*properties*/) {}
  static void setLogEnabled(bool /*enabled*/) {}
};
