#pragma once
#include <string>

// What the code entry's view reports to its screen.
class PLForgetInputCodeDelegate {
 public:
  virtual ~PLForgetInputCodeDelegate() = default;
  // The count-down ended and the resend button was tapped.
  virtual void resendCodeRequest() = 0;
  // "下一步" with the typed code.
  virtual void pushNextViewController(const std::string& code) = 0;
};
