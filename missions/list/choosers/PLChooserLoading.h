#pragma once
// The loading indicator of the step choosers (property, problem): over the list only, so that
// the step column at the left stays usable while a level loads. Main thread only.
#include <functional>
#include <optional>
#include <string>

namespace PLChooserLoading {

// Shows the light indicator with the text; its backdrop starts `stepWidth` right of the key
// window's safe left edge unless `besideSteps` is off.
void show(const std::string& text, double stepWidth, bool besideSteps = true);
// A failure block: dismisses the indicator and shows the message as a toast.
std::function<void(const std::optional<std::string>&)> toastFailure();

}  // namespace PLChooserLoading
