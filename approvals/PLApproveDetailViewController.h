#pragma once
// For now a stand-in for the problem-transfer approval detail: an empty screen. It keeps what it is
// given, for the screens that open it. The screen itself comes with its feature. Registered in the
// class registry as "PLApproveDetailViewController". Main thread only.
#include <cstdint>

#include "platform/ui/ViewController.h"

class PLApproveDetailViewController : public ui::ViewController {
 public:
  std::int64_t problemId() const { return problemId_; }
  void setProblemId(std::int64_t value) { problemId_ = value; }
  std::int64_t VCType() const { return VCType_; }
  void setVCType(std::int64_t value) { VCType_ = value; }
  void viewDidLoad() override;

 private:
  std::int64_t problemId_ = 0;
  std::int64_t VCType_ = 0;
};
