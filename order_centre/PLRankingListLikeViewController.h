#pragma once
// For now a stand-in for the page of the engineers who liked a ranking entry: an empty screen. It
// keeps what it is given, for the screens that open it. The screen itself comes with its feature.
// Registered in the class registry as "PLRankingListLikeViewController". Main thread only.
#include <cstdint>

#include "platform/ui/ViewController.h"

class PLRankingListLikeViewController : public ui::ViewController {
 public:
  int64_t rankIdStr() const { return rankIdStr_; }
  void setRankIdStr(int64_t rankId) { rankIdStr_ = rankId; }
  void viewDidLoad() override;

 private:
  int64_t rankIdStr_ = 0;
};
