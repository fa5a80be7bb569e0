#include "ui/widgets/PLShadowButton.h"

#include <memory>

#include "foundation/media/PLButton.h"
#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Image.h"
#include "ui/style/PLConstants.h"

PLShadowButton::PLShadowButton() : PLShadowButton(ui::Rect()) {}

PLShadowButton::PLShadowButton(const ui::Rect& frame) : ui::Button(ui::ButtonType::Custom) {
  setFrame(frame);
  setShadow();
}

std::shared_ptr<PLShadowButton> PLShadowButton::filterButton(const ui::Rect& frame,
                                                             const std::string& title,
                                                             const std::string& imageName,
                                                             ui::Color titleColor,
                                                             ui::Color background) {
  OS_ASSERT_MAIN_THREAD();
  auto button = std::make_shared<PLShadowButton>(frame);
  button->setTitle(title);
  button->setImage(ui::Image::named(imageName));
  button->setTitleColor(titleColor);
  button->setBackgroundColor(background);
  button->titleLabel().setFont(PLFontNamed("PingFangSC-Regular", 16));
  PLButton::layoutButtonWithEdgeInsetsStyle(*button, 1, 4);
  return button;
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
