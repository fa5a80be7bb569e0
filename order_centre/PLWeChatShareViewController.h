#pragma once
// For now a stand-in for the share screen of the user's own ranking: an empty screen. It keeps
// what it is given (the ranking and the score), for the screens that open it. The screen itself
// comes with its feature. Registered in the class registry as "PLWeChatShareViewController". Main
// thread only.
#include <cstdint>
#include <vector>

#include "platform/ui/ViewController.h"

class PLWeChatShareViewController : public ui::ViewController {
 public:
  const std::vector<int64_t>& wechatArrary() const { return wechatArrary_; }
  void setWechatArrary(std::vector<int64_t> values) { wechatArrary_ = std::move(values); }
  void viewDidLoad() override;

 private:
  std::vector<int64_t> wechatArrary_;
};
