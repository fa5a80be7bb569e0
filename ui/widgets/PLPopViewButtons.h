#pragma once
// The button row that the confirmation boxes share: a grey line 48 above the bottom, a grey
// divider below its middle, cancel on the left and confirm on the right. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/View.h"

struct PLPopViewButtons {
  std::shared_ptr<ui::View> horizontalLine;
  std::shared_ptr<ui::View> verticalLine;
  std::shared_ptr<ui::Button> cancelBtn;
  std::shared_ptr<ui::Button> confirmBtn;

  // Adds the lines, then the buttons (their constraints refer to both lines); each tap goes to
  // `click` with the tapped button.
  static PLPopViewButtons add(ui::View& box, const std::string& confirmTitle,
                              const std::function<void(ui::Button&)>& click);
  // Places the confirm button right of the divider, or across the whole row.
  void placeConfirm(ui::View& box, bool fullWidth) const;
};
