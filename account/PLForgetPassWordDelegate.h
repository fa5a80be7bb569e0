#pragma once
// What the first password step's form reports to its screen.
class PLForgetPassWordDelegate {
 public:
  virtual ~PLForgetPassWordDelegate() = default;
  // "下一步" was tapped with a complete phone and enterprise number.
  virtual void submitToGetCodeRequest() = 0;
};
