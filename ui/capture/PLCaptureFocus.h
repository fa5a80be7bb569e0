#pragma once
// Focus and exposure at a tapped point of a camera preview, shown by a square that grows and
// settles back before it hides. Shared by the watermark camera and the embeddable camera view.
// Main thread.
#include <memory>

#include "platform/device/Capture.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/View.h"

namespace PLCaptureFocus {

// Points `device` (when it can be locked) at `point` of a preview of `previewSize`, and plays
// the focus square `square` there. Nothing happens when the device is missing or refuses its lock.
void focusAt(const std::shared_ptr<os::CaptureDevice>& device, ui::Size previewSize,
             ui::Point point, const std::shared_ptr<ui::View>& square);

}  // namespace PLCaptureFocus
