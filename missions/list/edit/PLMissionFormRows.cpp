/*
 * Wires row taps and follows input growth on views the caller passes in, keeping no state.
 */
#include "missions/list/edit/PLMissionFormRows.h"

#include "platform/ui/GestureRecognizer.h"

namespace PLMissionFormRows {

void wireTaps(const std::vector<std::shared_ptr<ui::View>>& rows,
              const std::function<void(long tag)>& tapped) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    auto& row = rows[i];
    const long tag = static_cast<long>(i);
    row->setTag(tag);
    // Loops over a copy, because removing a recognizer changes the row's own list.
    for (auto recognizer : std::vector(row->gestureRecognizers()))
      row->removeGestureRecognizer(recognizer.get());
    row->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(
        [tapped, tag](ui::GestureRecognizer&) { tapped(tag); }));
  }
}

void grow(ui::ScrollView& form, double& constraint, double height) {
  const ui::Point offset = form.contentOffset();
  // Uses the old constraint, so it must run before the assignment: growing from 80 to 104 scrolls
  // by 24.
  form.setContentOffset({offset.x, offset.y + height - constraint});
  constraint = height;
  form.setNeedsLayout();
}

}  // namespace PLMissionFormRows
