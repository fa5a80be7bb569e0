/*
 * Keeps at most one item open by undoing the previous opening before recording the next, so the
 * half turns of a triangle come in pairs.
 */
#include "missions/list/filters/FilterBarSelection.h"

#include <numbers>

namespace {

void turnHalf(ui::Button& triangle) {
  triangle.setTransform(triangle.transform().rotated(std::numbers::pi));
}

}  // namespace

bool FilterBarSelection::toggle(ui::Button& item, ui::Button* triangle, bool select) {
  if (triangle_) turnHalf(*triangle_);
  if (item_) item_->setSelected(false);
  if (triangle_) triangle_->setSelected(false);
  // The old item is already deselected here, so closing only has to drop both pointers.
  if (&item == item_) {
    item_ = nullptr;
    triangle_ = nullptr;
    return false;
  }
  item_ = &item;
  if (select) item.setSelected(true);
  triangle_ = triangle;
  if (triangle_) {
    triangle_->setSelected(true);
    turnHalf(*triangle_);
  }
  return true;
}

void FilterBarSelection::forget() {
  if (triangle_) turnHalf(*triangle_);
  item_ = nullptr;
  triangle_ = nullptr;
}
