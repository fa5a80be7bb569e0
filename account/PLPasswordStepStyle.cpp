#include "account/PLPasswordStepStyle.h"

#include "foundation/media/PLButton.h"
#include "foundation/media/PLColor.h"
#include "platform/os/MainQueue.h"
#include "ui/style/PLConstants.h"

namespace PLPasswordStepStyle {

std::shared_ptr<ui::Button> makeNextButton(const ui::Rect& frame) {
  OS_ASSERT_MAIN_THREAD();
  auto button = ui::Button::make(ui::ButtonType::Custom);
  button->setFrame(frame);
  button->setTitle(std::string("下一步"));
  button->titleLabel().setFont(PLRegularFont(16));
  button->layer().setCornerRadius(22);
  button->setEnabled(false);
  button->setTitleColor(PLColorFromHex("#C8C8C8"));
  button->setBackgroundColor(PLColorFromHex("#F0F0F0"));
  return button;
}

std::shared_ptr<ui::Layer> addShadowLayer(ui::View& parent, const ui::Button& button) {
  OS_ASSERT_MAIN_THREAD();
  auto layer = std::make_shared<ui::Layer>();
  layer->setBackgroundColor(PLColorFromHex("#0DCCAE"));
  layer->setFrame(button.frame());
  layer->setShadowColor(PLColorFromHex("#0DCCAE"));
  layer->setShadowOffset({0, 2});
  layer->setShadowOpacity(0.18);
  layer->setCornerRadius(22);
  layer->setHidden(true);
  parent.layer().insertSublayerBelow(layer, &button.layer());
  return layer;
}

void setNextLook(ui::Button& button, ui::Layer& shadow, bool on) {
  OS_ASSERT_MAIN_THREAD();
  // Each gradient call adds a layer; drop the earlier one so looks never stack.
  auto sublayers = button.layer().sublayers();
  for (const auto& sub : sublayers)
    if (dynamic_cast<ui::GradientLayer*>(sub.get())) sub->removeFromSuperlayer();
  if (on) {
    button.setTitleColor(ui::Color::whiteColor());
    PLButton::createChangeColorWithStartColor(button, PLColorFromHex("#19DDC8"),
                                              PLColorFromHex("#00BA91"), false);
  } else {
    button.setTitleColor(PLColorFromHex("#C8C8C8"));
    button.setBackgroundColor(PLColorFromHex("#F0F0F0"));
  }
  shadow.setHidden(!on);
}

void paintSeparator(ui::View& separator, bool editing) {
  OS_ASSERT_MAIN_THREAD();
  separator.setBackgroundColor(PLColorFromHex(editing ? "#00BA91" : "#F0F0F0"));
}

}  // namespace PLPasswordStepStyle
