/*
 * Adds the hairline once, in the constructor; pinned to the sides and the bottom, it follows the
 * footer at any height.
 */
#include "customers/portrait/PLHomeBottomLineCollectionReusableView.h"

#include "platform/ui/Constraint.h"
#include "ui/style/PLConstants.h"

PLHomeBottomLineCollectionReusableView::PLHomeBottomLineCollectionReusableView(
    const ui::Rect& frame)
    : ui::CollectionReusableView(frame) {
  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(PLLightGrayBackgroundColor());
  addSubview(line);
  line->makeConstraints([&](ui::ConstraintMaker& make) {
    make.left().right().bottom().equalTo(*this);
    // Half a point is one pixel on a 2x screen.
    make.height().equalTo(0.5);
  });
}
