#pragma once
// A haptic tap of a given strength. The device here has no motor: every impact is recorded on the
// current device ("impact.light", "impact.medium", "impact.heavy"). Main thread only.
#include <string>

#include "platform/ui/Device.h"

namespace ui {

enum class ImpactFeedbackStyle { Light, Medium, Heavy };

class ImpactFeedbackGenerator final {
 public:
  explicit ImpactFeedbackGenerator(ImpactFeedbackStyle style = ImpactFeedbackStyle::Medium)
      : style_(style) {}

  void prepare() {}
  void impactOccurred() { Device::current().recordFeedback(kind()); }

  std::string kind() const {
    switch (style_) {
      case ImpactFeedbackStyle::Light:
        return "impact.light";
      case ImpactFeedbackStyle::Heavy:
        return "impact.heavy";
      default:
        return "impact.medium";
    }
  }

 private:
  ImpactFeedbackStyle style_;
};

}  // namespace ui
