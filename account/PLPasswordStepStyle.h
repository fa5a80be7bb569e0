#pragma once
// The look the three password steps share: the rounded "下一步" button that turns from grey to
// the green gradient once its step's input is complete, with a green shadow layer below it.
// Main thread only.
#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Layer.h"
#include "platform/ui/View.h"

namespace PLPasswordStepStyle {

// "下一步" in "PingFangSC-Regular" 16, corner radius 22, grey and disabled.
std::shared_ptr<ui::Button> makeNextButton(const ui::Rect& frame);
// The green shadow under the button, inserted below it in `parent` and hidden.
std::shared_ptr<ui::Layer> addShadowLayer(ui::View& parent, const ui::Button& button);
// On: white title over the gradient, shadow shown. Off: grey title on grey, no gradient, shadow
// hidden. The button's enabled state is the caller's (one step only stops touches).
void setNextLook(ui::Button& button, ui::Layer& shadow, bool on);
// A 1-point separator colour: green while its field is edited.
void paintSeparator(ui::View& separator, bool editing);

}  // namespace PLPasswordStepStyle
