#pragma once
// For now a stand-in for the web page with the second-line script bridge: an empty screen that
// keeps what it was given. The screen itself comes with its feature. Registered in the class
// registry as "PLRXWebViewController". Main thread only.
#include <optional>
#include <string>

#include "platform/ui/ViewController.h"

class PLRXWebViewController : public ui::ViewController {
 public:
  void viewDidLoad() override;
  // The page address, kept as given.
  std::optional<std::string> URLString() const { return URLString_; }
  void setURLString(std::optional<std::string> value) { URLString_ = std::move(value); }

  // Asks for the web views' stored data to be removed; records that it was asked.
  void deleteWebCache();
  bool didDeleteWebCache() const { return didDeleteWebCache_; }

 private:
  std::optional<std::string> URLString_{};
  bool didDeleteWebCache_ = false;
};
