/*
 * Puts up the shared loading indicator, narrows its backdrop to the area beside the steps, and
 * supplies the failure block that takes it down again.
 */
#include "missions/list/choosers/PLChooserLoading.h"

#include "platform/ui/Application.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Window.h"
#include "ui/base/PLLoading.h"
#include "ui/base/PLToast.h"

namespace PLChooserLoading {

void show(const std::string& text, double stepWidth, bool besideSteps) {
  PLLoading::showLoadingHUD(text, 1);
  if (!besideSteps) return;
  auto back = PLLoading::sharedInstance().backView();
  auto* window = ui::Application::shared().keyWindow();
  // The new left edge refers to the key window, so a backdrop lying anywhere else keeps the
  // constraints it has.
  if (!back || !window || back->superview() != window) return;
  back->updateConstraints([&](ui::ConstraintMaker& make) {
    make.left().equalTo(window->safeAreaLayoutGuide()).offset(stepWidth);
  });
}

std::function<void(const std::optional<std::string>&)> toastFailure() {
  return [](const std::optional<std::string>& message) {
    PLLoading::dismissLoadingHUD();
    PLToast::shareInstance().showMessage(message.value_or(""));
  };
}

}  // namespace PLChooserLoading
