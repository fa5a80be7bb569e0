#pragma once
// What the step choosers (property, problem) share: the list beside the step column, and a
// loading indicator over the list only, so that the step column stays usable while a level
// loads. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/TableView.h"
#include "platform/ui/View.h"

namespace PLStepChooserParts {

// A thin line right of a `stepWidth` wide step column and a white table without separators,
// rows 48 high, filling the rest of the content view; both added to it.
struct List {
  std::shared_ptr<ui::View> middleLine;
  std::shared_ptr<ui::TableView> tableView;
};
List addList(ui::View& content, double stepWidth);

// Shows the light indicator with the text; its backdrop starts `stepWidth` right of the key
// window's safe left edge unless `besideSteps` is off.
void show(const std::string& text, double stepWidth, bool besideSteps = true);
// A failure block: dismisses the indicator and shows the message as a toast.
std::function<void(const std::optional<std::string>&)> toastFailure();

}  // namespace PLStepChooserParts
