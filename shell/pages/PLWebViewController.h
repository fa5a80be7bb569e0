#pragma once
// For now a stand-in for the web page screen: an empty screen that keeps what it was given. The
// screen itself comes with its feature. Registered in the class registry as "PLWebViewController".
// Main thread only.
#include <optional>
#include <string>

#include "platform/ui/ViewController.h"

class PLWebViewController : public ui::ViewController {
 public:
  void viewDidLoad() override;
  // The page address, kept as given.
  std::optional<std::string> URLString() const { return URLString_; }
  void setURLString(std::optional<std::string> value) { URLString_ = std::move(value); }

 private:
  std::optional<std::string> URLString_{};
};
