#pragma once
// For now a stand-in for the orders of a room and of its requester: an empty screen. It keeps what
// it is given, for the screens that open it. The screen itself comes with its feature. Created with
// its plain constructor and registered under its class name. Main thread only.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/ViewController.h"

class PLPropertyAllReportsController : public ui::ViewController {
 public:
  bool ismissionSameRoom = false;
  std::int64_t roomID = 0;
  std::optional<std::string> phoneNumber;

  void viewDidLoad() override;
};
