#pragma once
// For now a stand-in for the preview of a maintenance letter: an empty screen. It keeps what it is
// given, for the screens that open it. The screen itself comes with its feature. Made from the
// storyboard "MissonProcess" with the identifier "PLMissionProcessPreviewLetterViewController".
// Main thread only.
#include <optional>
#include <string>

#include "platform/ui/ViewController.h"

class PLMissionProcessPreviewLetterViewController : public ui::ViewController {
 public:
  std::optional<std::string> mnCode;

  void viewDidLoad() override;
};
