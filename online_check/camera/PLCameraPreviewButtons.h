#pragma once
// The two buttons both capture previews show over the capture: back (the picture "camera_back")
// at the top left and the green "确认" at the bottom centre. Main thread only.
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/View.h"

struct PLCameraPreviewButtons {
  std::shared_ptr<ui::Button> back;
  std::shared_ptr<ui::Button> confirm;

  // Makes both and adds them to `view`.
  static PLCameraPreviewButtons addTo(ui::View& view);
  // Places them in `view`'s bounds, above its bottom safe area.
  void layoutIn(const ui::View& view) const;
};
