#pragma once
// For now a stand-in for the house-inspection home: an empty screen that keeps what it was given.
// The screen itself comes with its feature. Made from the storyboard "Main" with the identifier
// "PLCheckHouseHomeViewController". Main thread only.
#include <cstdint>

#include "platform/ui/ViewController.h"

class PLCheckHouseHomeViewController : public ui::ViewController {
 public:
  void viewDidLoad() override;
  // The kind of inspection (1 formal handover, 2 site opening, 3 simulated acceptance).
  int64_t houseType() const { return houseType_; }
  void setHouseType(int64_t value) { houseType_ = std::move(value); }

 private:
  int64_t houseType_{0};
};
