#include "ui/widgets/PLShadowButton.h"

#include <memory>

#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "ui/style/PLConstants.h"

PLShadowButton::PLShadowButton() : PLShadowButton(ui::Rect()) {}

PLShadowButton::PLShadowButton(const ui::Rect& frame) : ui::Button(ui::ButtonType::Custom) {
  setFrame(frame);
  setShadow();
}

void PLShadowButton::setShadow() {
  layer().setShadowColor(PLColorFromHex(PLBlackHex));
  layer().setShadowOffset({0, -10});
  layer().setShadowOpacity(0.04);
}

void PLShadowButton::loadingIndicator(bool loading) {
  OS_ASSERT_MAIN_THREAD();
  if (loading) {
    setUserInteractionEnabled(false);
    setAlpha(0.5);
    auto indicator = std::make_shared<ui::ActivityIndicatorView>();
    indicator->setColor(PLColorFromHex(PLBlackHex));
    indicator->sizeToFit();
    indicator->setCenter({bounds().midX(), bounds().midY()});
    indicator->setTag(kLoadingIndicatorTag);
    addSubview(indicator);
    indicator->startAnimating();
    return;
  }
  setUserInteractionEnabled(true);
  setAlpha(1);
  if (auto* indicator =
          dynamic_cast<ui::ActivityIndicatorView*>(viewWithTag(kLoadingIndicatorTag))) {
    indicator->stopAnimating();
    indicator->removeFromSuperview();
  }
}
