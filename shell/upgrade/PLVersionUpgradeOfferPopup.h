#pragma once
// The pop-up that offers a newer version from the record of a version check: "版本升级提示" over
// the offer's hints (sized for "无" when there are none), "取消" and the confirm button, or the
// confirm button alone for a forced offer ("method" 0, also when missing). A tap closes it; the
// confirm button starts the upgrade 0.28 s later on the main queue. A tap outside does nothing.
// Main thread only.
#include <memory>

#include "platform/os/Value.h"
#include "platform/ui/PopupPresenter.h"
#include "platform/ui/View.h"

class PLVersionUpgradeOfferPopup final {
 public:
  // Shows the offer centred over `in` (the key window when null) with a 0.28 s spring in the
  // given style. The presenter keeps itself alive while shown.
  static std::shared_ptr<ui::PopupPresenter> show(const os::Value& record, ui::View* in,
                                                  ui::PopupSlideStyle style);
};
