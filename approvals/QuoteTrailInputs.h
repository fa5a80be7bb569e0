#pragma once
// What a screen that opens a settlement quote's approval trail hands it before the push. The trail
// screen is created by class name ("PLApproveResultInfomationViewController"), so its openers reach
// its inputs through this interface alone. Main thread only.
#include <cstdint>
#include <optional>

class QuoteTrailInputs {
 public:
  static constexpr const char* kTrailClassName = "PLApproveResultInfomationViewController";

  virtual ~QuoteTrailInputs() = default;
  virtual void setOrderId(std::optional<std::int64_t> orderId) = 0;
  // Opened from the approval history.
  virtual void setIsApproveHistory(bool fromHistory) = 0;
};
