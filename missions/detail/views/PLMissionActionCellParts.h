#pragma once
// What the plan, report and quote cells of the action lists share: the shadowed card they draw
// on, and their captions and values laid out as rows of the card. Main thread only.
#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Constraint.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

namespace PLMissionActionCellParts {

// A white card inset in the cell's content view, with a faint black shadow.
std::shared_ptr<ui::View> addCard(ui::View& content);
// A one-line label: grey captions, dark values.
std::shared_ptr<ui::Label> addCaption(ui::View& card, const std::string& text);
std::shared_ptr<ui::Label> addValue(ui::View& card);
// A value across the top of the card.
std::shared_ptr<ui::Label> addTopLine(ui::View& card);
// Places a caption and its value as one row whose top hangs below `above` by `gap`: the value
// starts 100 points after the caption's left edge, or further when the caption's text needs it,
// always after the text. Returns the top constraint of the row's caption, which the value follows.
ui::ConstraintPtr placeRow(ui::View& card, ui::Label& caption, ui::Label& value,
                           const ui::View& above, double gap);
// A caption and a new value (stored in `value`) placed as one row; answers the caption and the
// row's top constraint.
struct Row {
  std::shared_ptr<ui::Label> caption;
  ui::ConstraintPtr top;
};
Row addRow(ui::View& card, const std::string& title, std::shared_ptr<ui::Label>& value,
           const ui::View& above, double gap);
// A green text button across the card's foot.
std::shared_ptr<ui::Button> addFootButton(ui::View& card, const std::string& title);

}  // namespace PLMissionActionCellParts
