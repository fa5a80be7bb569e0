#pragma once
// What a collection view must show of a layout's answer: the index paths of the elements whose
// frames meet a rectangle.
#include <set>
#include <span>

#include "platform/ui/CollectionViewLayout.h"

inline std::set<ui::IndexPath> meeting(std::span<const ui::LayoutAttributesPtr> attributes,
                                       const ui::Rect& rect) {
  std::set<ui::IndexPath> out;
  for (const auto& a : attributes)
    if (!a->frame.isEmpty() && a->frame.intersects(rect)) out.insert(a->indexPath);
  return out;
}
